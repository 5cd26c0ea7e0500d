// A second copy of the application on a data folder in use is told so and stops before it
// touches a file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/DataFolderLock.h"

namespace zorvella {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error
};

Outcome RunHeadless(const std::string& folder) {
  const std::string command = std::string(ZORVELLA_DESKTOP_BINARY) +
                              " --headless --frames 2 --data-dir '" + folder + "' 2>&1";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  const int status = ::pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(DesktopDataFolderLockTest, ASecondCopyOnAFolderInUseSaysSoAndExitsWithoutWriting) {
  std::string pattern = (fs::temp_directory_path() / "zorvella-locked-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::string folder = pattern;
  {
    const DataFolderLock first(folder);  // the copy already running
    ASSERT_EQ(first.state(), DataFolderLock::State::Held);
    const Outcome second = RunHeadless(folder);
    EXPECT_NE(second.exitCode, 0);
    EXPECT_NE(second.output.find("Another Zorvella window is using the data folder " + folder),
              std::string::npos)
        << second.output;
    EXPECT_FALSE(fs::exists(folder + "/LessonList.xml"));
  }
  const Outcome alone = RunHeadless(folder);
  EXPECT_EQ(alone.exitCode, 0) << alone.output;
  EXPECT_TRUE(fs::exists(folder + "/LessonList.xml"));
  fs::remove_all(folder);
}

// A lock file that cannot be taken (a folder or a dangling link put in its place) guards the
// folder as a lock taken would: the copy refuses with the same message.
TEST(DesktopDataFolderLockTest, ALockFileThatCannotBeTakenRefusesLikeAFolderInUse) {
  for (const bool folderInPlace : {true, false}) {
    std::string pattern = (fs::temp_directory_path() / "zorvella-badlock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    if (folderInPlace) {
      fs::create_directory(folder + "/.lock");
    } else {
      fs::create_symlink(folder + "/nowhere", folder + "/.lock");
    }
    const Outcome run = RunHeadless(folder);
    EXPECT_NE(run.exitCode, 0) << folderInPlace;
    EXPECT_NE(run.output.find("Another Zorvella window is using the data folder " + folder),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(folder + "/LessonList.xml"));
    EXPECT_FALSE(fs::exists(folder + "/nowhere"));
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace zorvella
