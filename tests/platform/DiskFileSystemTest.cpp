#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/DiskFileSystem.h"

namespace zorvella {
namespace {

namespace fs = std::filesystem;

class DiskFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zorvella-disk-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (fs::path(folder_) / name).string(); }
  std::string Read(const std::string& path) const {
    std::string contents;
    EXPECT_TRUE(files_.ReadFile(path, contents)) << path;
    return contents;
  }

  std::string folder_;
  DiskFileSystem files_;
};

// Fails the rename step, as a full disk or a dying process would between the write and the
// rename.
class FailingRenameFileSystem : public DiskFileSystem {
 public:
  FileResult RenameFile(const std::string&, const std::string&) override {
    return FileResult::Failure("rename refused");
  }
};

TEST_F(DiskFileSystemTest, ReplaceCreatesAndReplacesWholeFilesAndLeavesNoTemporary) {
  const std::string path = Path("Data.xml");
  const std::string binary("a\0b\xFF\n", 5);
  for (const std::string& contents : {std::string("first, longer contents"), std::string("2nd"),
                                      std::string(), binary, std::string(100000, 'x')}) {
    ASSERT_TRUE(files_.ReplaceFile(path, contents));
    EXPECT_EQ(Read(path), contents);
    EXPECT_FALSE(fs::exists(DiskFileSystem::TemporaryPathFor(path)));
  }
}

TEST_F(DiskFileSystemTest, ReplaceOverwritesATemporaryLeftByACrash) {
  const std::string path = Path("Data.xml");
  ASSERT_TRUE(files_.ReplaceFile(DiskFileSystem::TemporaryPathFor(path), "half-writ"));
  ASSERT_TRUE(files_.ReplaceFile(path, "new"));
  EXPECT_EQ(Read(path), "new");
  EXPECT_FALSE(fs::exists(DiskFileSystem::TemporaryPathFor(path)));
}

TEST_F(DiskFileSystemTest, AReplaceFailingBeforeTheRenameLeavesTheOldFileWhole) {
  const std::string path = Path("Data.xml");
  ASSERT_TRUE(files_.ReplaceFile(path, "old progress"));
  FailingRenameFileSystem failing;
  const FileResult result = failing.ReplaceFile(path, "new progress");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, "rename refused");
  EXPECT_EQ(Read(path), "old progress");
  EXPECT_FALSE(fs::exists(DiskFileSystem::TemporaryPathFor(path)));
}

TEST_F(DiskFileSystemTest, FailuresNameThePathAndTheReason) {
  const std::string missing = Path("no/such/folder/Data.xml");
  const FileResult replaced = files_.ReplaceFile(missing, "x");
  EXPECT_FALSE(replaced);
  EXPECT_NE(replaced.error.find(missing), std::string::npos) << replaced.error;
  EXPECT_NE(replaced.error.find("No such file or directory"), std::string::npos);

  std::string contents = "untouched";
  const FileResult read = files_.ReadFile(missing, contents);
  EXPECT_FALSE(read);
  EXPECT_NE(read.error.find(missing), std::string::npos) << read.error;
  EXPECT_EQ(contents, "untouched");

  // A folder where the file should be cannot be read or replaced.
  ASSERT_TRUE(files_.CreateFolder(Path("Data.xml")));
  EXPECT_FALSE(files_.ReadFile(Path("Data.xml"), contents));
  EXPECT_FALSE(files_.ReplaceFile(Path("Data.xml"), "x"));
  EXPECT_TRUE(files_.FolderExists(Path("Data.xml")));
}

TEST_F(DiskFileSystemTest, FoldersAreCreatedWithTheirParentsAndToldFromFiles) {
  const std::string nested = Path("a/b/c");
  EXPECT_FALSE(files_.FolderExists(nested));
  ASSERT_TRUE(files_.CreateFolder(nested));
  EXPECT_TRUE(files_.CreateFolder(nested)) << "creating an existing folder is not a failure";
  EXPECT_TRUE(files_.FolderExists(nested));
  EXPECT_FALSE(files_.FileExists(nested));

  ASSERT_TRUE(files_.ReplaceFile(nested + "/f", "x"));
  EXPECT_TRUE(files_.FileExists(nested + "/f"));
  EXPECT_FALSE(files_.FolderExists(nested + "/f"));
  EXPECT_FALSE(files_.CreateFolder(nested + "/f/g"));

  ASSERT_TRUE(files_.RenameFile(nested + "/f", nested + "/g"));
  EXPECT_FALSE(files_.FileExists(nested + "/f"));
  EXPECT_EQ(Read(nested + "/g"), "x");
}

}  // namespace
}  // namespace zorvella
