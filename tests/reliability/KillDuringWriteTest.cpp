// A child process changes the save files in a loop and is killed at random moments, and every
// fourth time at the worst one: a replace's temporary file written and synced, the real file
// not yet replaced. After each kill the store starts cleanly, and each file is as it was before
// or after the operation that the kill interrupted, as a model of the same operations in memory
// says.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "MemoryFileSystem.h"
#include "core/ApplicationData.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/DiskFileSystem.h"
#include "platform/Services.h"

namespace zorvella {
namespace {

namespace fs = std::filesystem;
using Store = ApplicationData;
using Files = std::map<std::string, std::string>;  // by file name

constexpr auto kAllFiles = Store::kSaveFiles;

// Operation `i` of the loop; each changes and writes exactly one file.
void Operate(Store& store, uint32_t i) {
  const int round = static_cast<int>(i / 5);
  switch (i % 5) {
    case 0:
      if (store.GetLessonPracticeCnt(round % 8) >= 5) {
        store.ClearLessonPracticeCnt(round % 8);
      } else {
        store.IncLessonPracticeCnt(round % 8);
      }
      break;
    case 1:
      store.SetSorobanParam((round % 21 - 10) * 10, 5 + round % 6,
                            Color{static_cast<float>(round % 256) / 255.0f, 0.5f, 0.25f, 1.0f});
      break;
    case 2:
      store.AddRanking(round % 3, "そろばん" + std::to_string(i),
                       1000 + static_cast<int>((i * 7919u) % 5000u));
      break;
    case 3:
      store.IncExecCnt();
      break;
    default: {
      Progress progress = store.GetProgress();
      ++progress.answers;
      if (progress.days.empty() || round % 3 == 0) {
        progress.days.emplace_back();
        progress.days.back().day = round;
      }
      progress.days.back().problems += 1;
      std::string& techniques = progress.days.back().techniques;
      techniques += (techniques.empty() ? "t" : ",t") + std::to_string(round) + " 1 " +
                    std::to_string(round % 2);
      store.SetProgress(std::move(progress));
      break;
    }
  }
}

// The files after each number of operations, computed on a disk in memory.
class Model {
 public:
  Model() {
    app_.dataFolder = "/data";
    store_.Load(Services{&app_, &files_, &log_, nullptr, nullptr});
    states_.push_back(Snapshot());
  }
  const Files& After(size_t operations) {
    while (states_.size() <= operations) {
      Operate(store_, static_cast<uint32_t>(states_.size() - 1));
      states_.push_back(Snapshot());
    }
    return states_[operations];
  }

 private:
  Files Snapshot() const {
    Files files;
    for (const char* file : kAllFiles) files[file] = files_.files().at(app_.dataFolder + file);
    return files;
  }
  FakeAppServices app_;
  MemoryFileSystem files_;
  MemoryLog log_;
  Store store_;
  std::vector<Files> states_;
};

Files Read(const std::string& folder) {
  Files files;
  DiskFileSystem disk;
  for (const char* file : kAllFiles) disk.ReadFile(folder + file, files[file]);
  return files;
}

// Said on the pipe in place of an operation's number: the disk holds before a rename.
constexpr uint32_t kHolding = UINT32_MAX;

// The real disk, which can be told to stop in the next replace after the temporary file is
// written and synced and before it is renamed over the real file. It says so on the pipe and
// waits there to be killed.
class HoldingDisk : public DiskFileSystem {
 public:
  explicit HoldingDisk(int pipe) : pipe_(pipe) {}
  bool holdAtRename = false;

  FileResult RenameFile(const std::string& from, const std::string& to) override {
    if (holdAtRename) {
      if (::write(pipe_, &kHolding, sizeof kHolding) != sizeof kHolding) _exit(1);
      for (;;) ::pause();
    }
    return DiskFileSystem::RenameFile(from, to);
  }

 private:
  int pipe_;
};

int Temporaries(const std::string& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    count += entry.path().filename().string().find(".tmp") != std::string::npos;
  }
  return count;
}

TEST(KillDuringWriteTest, AfterEveryKillTheFilesAreWholeAndTheStoreStartsCleanly) {
  constexpr int kKills = 40;
  std::string pattern = (fs::temp_directory_path() / "zorvella-kill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::string root = pattern;
  std::mt19937 random(424242);
  int operations = 0, interrupted = 0, temporaries = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    // Every fourth child holds in the replace of operation `holdAt`, and is killed there.
    const bool hold = kill % 4 == 3;
    const uint32_t holdAt = std::uniform_int_distribution<uint32_t>(0, 15)(random);
    const std::string folder = root + "/" + std::to_string(kill);
    FakeAppServices app;
    app.dataFolder = folder;
    DiskFileSystem disk;
    MemoryLog log;
    Store().Load(Services{&app, &disk, &log, nullptr, nullptr});

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      HoldingDisk childDisk(pipeEnds[1]);
      MemoryLog childLog;
      Store store;
      store.Load(Services{&app, &childDisk, &childLog, nullptr, nullptr});
      for (uint32_t i = 0;; ++i) {
        // Said before the operation starts: the parent then knows which one a kill cut short.
        if (::write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
        childDisk.holdAtRename = hold && i == holdAt;
        Operate(store, i);
      }
    }
    ::close(pipeEnds[1]);
    // The clock starts when the first operation does, so the kills fall among the writes rather
    // than in the child's start-up; now and then one comes before any.
    int64_t started = -1;  // the operation in progress at the kill, -1 for none
    uint32_t first = 0;
    bool holding = false;
    if (hold) {
      // Up to the hold; an operation past it means the replace renamed without holding.
      for (uint32_t i = 0;
           !holding && started <= holdAt && ::read(pipeEnds[0], &i, sizeof i) == sizeof i;) {
        if (i == kHolding) {
          holding = true;
        } else {
          started = i;
        }
      }
      EXPECT_TRUE(holding) << "kill " << kill << ": operation " << holdAt
                           << " never held before its rename";
    } else {
      if (kill % 8 != 0 && ::read(pipeEnds[0], &first, sizeof first) == sizeof first) started = 0;
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died otherwise";
    for (uint32_t i = 0; ::read(pipeEnds[0], &i, sizeof i) == sizeof i;) started = i;
    ::close(pipeEnds[0]);
    operations += static_cast<int>(started + 1);

    Model model;
    const size_t done = static_cast<size_t>(started < 0 ? 0 : started);
    const Files before = model.After(done);
    const Files after = model.After(started < 0 ? 0 : done + 1);
    const Files found = Read(folder);
    bool wasNew = false;
    for (const char* file : kAllFiles) {
      const std::string& text = found.at(file);
      EXPECT_TRUE(text == before.at(file) || text == after.at(file))
          << "kill " << kill << " during operation " << started << ": " << file << " holds\n"
          << text;
      wasNew = wasNew || (text != before.at(file));
    }
    interrupted += started >= 0 && !wasNew;
    temporaries += Temporaries(folder);
    if (holding) {
      EXPECT_FALSE(wasNew) << "kill " << kill << ": a file was replaced before its rename";
      EXPECT_GE(Temporaries(folder), 1)
          << "kill " << kill << ": the held replace left no temporary file";
    }

    MemoryLog again;
    Store().Load(Services{&app, &disk, &again, nullptr, nullptr});
    EXPECT_EQ(again.CountAtLeast(LogLevel::Warning), 0)
        << "kill " << kill << ": " << again.entries().front().message;
    EXPECT_EQ(Temporaries(folder), 0) << "kill " << kill;
    EXPECT_EQ(Read(folder), found) << "kill " << kill;
  }
  EXPECT_GE(interrupted, kKills / 4) << "at least the held kills cut a replace short";
  std::cout << kKills << " kills after " << operations << " operations in all; " << interrupted
            << " kills before the interrupted operation's file was replaced, " << temporaries
            << " temporary files left behind and removed at the next start\n";
  fs::remove_all(root);
}

}  // namespace
}  // namespace zorvella
