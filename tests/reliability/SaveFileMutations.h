#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

namespace zorvella {

// The five save files of a user with some progress (lessons practised and passed, a ranking
// with a Japanese name, a chosen size, position and colour), by file name, as the data store
// writes them.
std::map<std::string, std::string> RealisticSaveFiles();

// One damaged version of a save file, and the kind of damage, for counting.
struct Mutation {
  std::string kind;
  std::string text;
};

// The ways a file gets damaged, by a broken disk or by a hostile hand: byte flips, truncation,
// inserted garbage, nesting thousands deep through every construct of XML, huge and negative
// numbers, NaN and infinities, invalid UTF-8, byte order marks, other declared encodings,
// entities internal and external (an external one names `externalFile`, which must never be
// read), and renamed, repeated or removed elements.
Mutation Mutate(const std::string& text, std::mt19937& random, const std::string& externalFile);

}  // namespace zorvella
