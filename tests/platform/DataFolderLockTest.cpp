#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/DataFolderLock.h"
#include "platform/DiskFileSystem.h"

namespace zorvella {
namespace {

namespace fs = std::filesystem;

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvella-lock-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The state a lock taken in a child process gets, as a second copy of the application would.
  DataFolderLock::State StateInAnotherProcess() const {
    const pid_t child = ::fork();
    if (child == 0) _exit(static_cast<int>(DataFolderLock(folder_).state()));
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<DataFolderLock::State>(WEXITSTATUS(status));
  }

  std::string folder_;
};

TEST_F(DataFolderLockTest, OneProcessAtATimeHoldsAFolderAndTheLockGoesWithIt) {
  {
    DataFolderLock lock(folder_);
    EXPECT_EQ(lock.state(), DataFolderLock::State::Held);
    EXPECT_TRUE(lock.problem().empty());
    EXPECT_EQ(StateInAnotherProcess(), DataFolderLock::State::Busy);
    DataFolderLock second(folder_);
    EXPECT_EQ(second.state(), DataFolderLock::State::Busy);
    EXPECT_NE(second.problem().find("another copy of the application is using the data folder " +
                                    folder_),
              std::string::npos);
  }
  EXPECT_EQ(StateInAnotherProcess(), DataFolderLock::State::Held);
  // A process that dies holding the lock leaves none behind.
  const pid_t child = ::fork();
  if (child == 0) {
    DataFolderLock lock(folder_);
    ::kill(::getpid(), SIGKILL);
  }
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(DataFolderLock(folder_).state(), DataFolderLock::State::Held);
}

// Anything in place of the lock file that cannot be locked, in a folder that can be written,
// counts as a lock taken: otherwise two copies would share the folder unguarded.
TEST_F(DataFolderLockTest, ALockFileThatCannotBeTakenInAWritableFolderCountsAsTaken) {
  const std::string path = folder_ + "/.lock";
  const std::vector<std::function<void()>> planted = {
      [&] { fs::create_directory(path); },
      [&] { fs::create_symlink(folder_ + "/nowhere", path); },
      [&] { fs::create_symlink("/etc/hostname", path); },
      [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
  };
  for (size_t i = 0; i < planted.size(); ++i) {
    fs::remove_all(path);
    planted[i]();
    DataFolderLock lock(folder_);
    EXPECT_EQ(lock.state(), DataFolderLock::State::Busy) << i;
    EXPECT_NE(lock.problem().find("is treated as in use"), std::string::npos) << lock.problem();
    EXPECT_FALSE(fs::exists(folder_ + "/nowhere"));
  }
}

// The lock lives in the folder: a folder removed and made again while the application runs is
// locked again by its next write, and a write into a folder that another copy locked meanwhile
// fails rather than writing beside it.
TEST_F(DataFolderLockTest, AFolderMadeAgainIsLockedAgainBeforeItIsWritten) {
  DataFolderLock lock(folder_);
  ASSERT_EQ(lock.state(), DataFolderLock::State::Held);
  DiskFileSystem files;
  files.GuardWritesWith(lock);
  const std::string file = folder_ + "/Data.xml";

  fs::remove_all(folder_);
  EXPECT_FALSE(files.ReplaceFile(file, "x"));
  ASSERT_TRUE(files.CreateFolder(folder_));
  EXPECT_EQ(StateInAnotherProcess(), DataFolderLock::State::Busy);
  EXPECT_TRUE(files.ReplaceFile(file, "written"));

  fs::remove_all(folder_);
  fs::create_directory(folder_);
  {
    DataFolderLock other(folder_);  // another copy, started meanwhile
    ASSERT_EQ(other.state(), DataFolderLock::State::Held);
    const FileResult refused = files.ReplaceFile(file, "beside the other copy");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("another copy of the application is using the data folder"),
              std::string::npos)
        << refused.error;
    EXPECT_FALSE(files.CreateNewFile(folder_ + "/Copy", "x", file));
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_TRUE(files.ReplaceFile(file, "once the other copy is gone"));
  EXPECT_EQ(StateInAnotherProcess(), DataFolderLock::State::Busy);
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldALockFileIsNotGuarded) {
  DataFolderLock lock(folder_ + "/missing");
  EXPECT_EQ(lock.state(), DataFolderLock::State::Unavailable);
  EXPECT_NE(lock.problem().find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace zorvella
