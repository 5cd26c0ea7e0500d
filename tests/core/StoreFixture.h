#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "FaultyFileSystem.h"
#include "core/ApplicationData.h"
#include "hosts/headless/FakeAppServices.h"
#include "hosts/headless/MemoryLog.h"
#include "platform/Services.h"

namespace zorvella {

// A data store on a fresh temporary data folder of the desktop platform, with a disk that can
// be made to fail and a log to read. Start() is a start of the application: a new store that
// loads the folder as the last one left it.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zorvella-store-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    app_.dataFolder = root_ + "/data";
    app_.persistentDataFolder = root_ + "/persistent";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  ApplicationData& Start() {
    store_ = std::make_unique<ApplicationData>();
    store_->Load(Services{&app_, &files_, &log_, nullptr, nullptr});
    return *store_;
  }

  std::string PathOf(const char* file) const { return store_->BasePath() + file; }
  std::string FileText(const char* file) const {
    std::string text;
    EXPECT_TRUE(files_.ReadFile(PathOf(file), text)) << file;
    return text;
  }
  void WriteData(const char* file, const std::string& text) {
    ASSERT_TRUE(files_.CreateFolder(app_.dataFolder));
    ASSERT_TRUE(files_.ReplaceFile(app_.dataFolder + file, text));
  }

  std::string root_;
  FakeAppServices app_;
  FaultyFileSystem files_;
  MemoryLog log_;
  std::unique_ptr<ApplicationData> store_;
};

}  // namespace zorvella
