#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorvella {

// What became of the save files in a start of the application.
struct TrialResult {
  enum class Outcome { Read, Repaired, SetAside };
  Outcome outcome = Outcome::Read;    // the worst of the files
  std::vector<std::string> problems;  // what went wrong; empty when all held
};

// Starts the data store on a folder holding `files` (by name: "/LessonList.xml", ...), then
// once more, and checks what must hold whatever the files held: every value the application
// reads is in its range; the first lesson is open, a passed lesson's successor is open and a
// finished practice has its count of five, which opens its test; a file that the first start
// changed has a byte-exact copy beside it; a file it did not mention is unchanged; `forbidden`
// (what an external entity would bring in) appears in no file and no log line; the second start
// says nothing and changes nothing.
TrialResult RunStoreTrial(const std::map<std::string, std::string>& files,
                          const std::string& forbidden);

}  // namespace zorvella
