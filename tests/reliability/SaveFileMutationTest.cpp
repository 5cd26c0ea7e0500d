// Damaged save files, a few hundred of each of the five, through the data store's start-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "SaveFileMutations.h"
#include "SaveFileTrial.h"

namespace zorvella {
namespace {

constexpr int kMutationsPerFile = 250;
constexpr const char* kCanary = "contents of a file that no save file may bring in";

// The undamaged files go through the same trial first, so a problem found later comes from the
// damage and not from the saved files themselves.
TEST(SaveFileMutationTest, EveryDamagedFileStartsKeepsACopyAndStartsCleanlyAgain) {
  // The canary is a real file on disk because the external entities name a real path, while the
  // store works in memory. The process id in its name keeps test runs in parallel apart.
  const std::string canary =
      (std::filesystem::temp_directory_path() / ("zorvella-canary-" + std::to_string(::getpid())))
          .string();
  std::ofstream(canary) << kCanary;
  const std::map<std::string, std::string> saved = RealisticSaveFiles();
  ASSERT_EQ(saved.size(), 5u);
  EXPECT_TRUE(RunStoreTrial(saved, kCanary).problems.empty());

  // One generator serves all five files, so a given mutation comes back only when the loops run
  // from the start with this seed.
  std::mt19937 random(20261224);
  int failures = 0;
  for (const auto& [name, text] : saved) {
    std::map<TrialResult::Outcome, int> outcomes;
    std::map<std::string, int> kinds;
    for (int i = 0; i < kMutationsPerFile; ++i) {
      const Mutation mutation = Mutate(text, random, canary);
      std::map<std::string, std::string> files = saved;
      // Only one file is damaged in each trial, so the outcome counted below is that of this file
      // beside four intact ones.
      files[name] = mutation.text;
      const TrialResult result = RunStoreTrial(files, kCanary);
      ++outcomes[result.outcome];
      ++kinds[mutation.kind];
      for (const std::string& problem : result.problems) {
        // The count runs over all files. Problems past the tenth are counted but not printed, and
        // by then the test has already failed.
        if (++failures <= 10) {
          ADD_FAILURE() << name << ", " << mutation.kind << " #" << i << ": " << problem
                        << "\n--- the damaged file ---\n"
                        << mutation.text.substr(0, 2000);
        }
      }
    }
    std::cout << name << ": " << kMutationsPerFile << " mutations; "
              << outcomes[TrialResult::Outcome::Read] << " read as they were, "
              << outcomes[TrialResult::Outcome::Repaired] << " repaired, "
              << outcomes[TrialResult::Outcome::SetAside] << " set aside as unreadable (";
    for (const auto& [kind, count] : kinds) std::cout << kind << " " << count << ", ";
    std::cout << ")\n";
  }
  std::filesystem::remove(canary);
}

}  // namespace
}  // namespace zorvella
