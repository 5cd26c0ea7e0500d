#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/DataFolderLock.h"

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

TEST_F(DataFolderLockTest, AFolderThatCannotHoldALockFileIsNotGuarded) {
  DataFolderLock lock(folder_ + "/missing");
  EXPECT_EQ(lock.state(), DataFolderLock::State::Unavailable);
  EXPECT_NE(lock.problem().find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace zorvella
