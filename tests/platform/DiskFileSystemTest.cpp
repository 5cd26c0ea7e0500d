#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

  // The names in the test's folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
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
    EXPECT_EQ(Names(), std::set<std::string>{"Data.xml"});
  }
}

// Temporary files that a crash left behind, under the names of this version and of earlier
// ones, are removed on request; other files beside them stay.
TEST_F(DiskFileSystemTest, TemporariesLeftByACrashAreRemovedAndNothingElse) {
  const std::string path = Path("Data.xml");
  for (const char* name :
       {"Data.xml", "Data.xml.tmp", "Data.xml.tmp.123.4", "Data.xml.tmp.9.1", "Data.xml.unreadable",
        "Data.xml.tmpx", "Other.xml.tmp", "Data.xml.tmp.old", "Data.xml.tmp.1.x"}) {
    ASSERT_TRUE(files_.ReplaceFile(Path(name), "x"));
  }
  ASSERT_TRUE(files_.CreateFolder(Path("Data.xml.tmp.folder")));
  EXPECT_EQ(files_.RemoveTemporariesOf(path), 3);
  EXPECT_EQ(Names(), (std::set<std::string>{"Data.xml", "Data.xml.unreadable", "Data.xml.tmpx",
                                            "Other.xml.tmp", "Data.xml.tmp.folder",
                                            "Data.xml.tmp.old", "Data.xml.tmp.1.x"}));
  EXPECT_EQ(files_.RemoveTemporariesOf(path), 0);
}

// Two writers of one file each write a temporary file of their own, so the file is always one
// writer's whole contents, never a mix.
TEST_F(DiskFileSystemTest, TwoWritersOfOneFileNeverTearIt) {
  const std::string path = Path("Data.xml");
  const std::string a(20000, 'a');
  const std::string b(30000, 'b');
  ASSERT_TRUE(files_.ReplaceFile(path, a));
  std::atomic<bool> failed = false;
  const auto writer = [&](const std::string& contents) {
    DiskFileSystem own;
    for (int i = 0; i < 100; ++i) {
      if (!own.ReplaceFile(path, contents)) failed = true;
    }
  };
  std::thread first(writer, a);
  std::thread second(writer, b);
  int torn = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string read = Read(path);
    torn += read != a && read != b;
  }
  first.join();
  second.join();
  EXPECT_FALSE(failed);
  EXPECT_EQ(torn, 0);
  EXPECT_EQ(Names(), std::set<std::string>{"Data.xml"});
}

// A save file linked elsewhere stays a link; the write lands in its target, and the temporary
// file beside the link, so nothing but the target changes outside the folder.
TEST_F(DiskFileSystemTest, AReplaceThroughASymbolicLinkReplacesItsTarget) {
  ASSERT_TRUE(files_.CreateFolder(Path("elsewhere")));
  ASSERT_TRUE(files_.ReplaceFile(Path("elsewhere/Data.xml"), "old"));
  fs::create_symlink("elsewhere/Data.xml", Path("Data.xml"));
  fs::create_symlink("Data.xml", Path("Link2.xml"));
  ASSERT_TRUE(files_.ReplaceFile(Path("Link2.xml"), "new"));
  EXPECT_TRUE(fs::is_symlink(Path("Data.xml")));
  EXPECT_TRUE(fs::is_symlink(Path("Link2.xml")));
  EXPECT_EQ(Read(Path("elsewhere/Data.xml")), "new");
  EXPECT_EQ(Read(Path("Data.xml")), "new");
  EXPECT_EQ(files_.KindOf(Path("Data.xml")), FileKind::File);
  // A dangling link is written through too: its target is created.
  fs::create_symlink("elsewhere/Later.xml", Path("Later.xml"));
  ASSERT_TRUE(files_.ReplaceFile(Path("Later.xml"), "later"));
  EXPECT_TRUE(fs::is_symlink(Path("Later.xml")));
  EXPECT_EQ(Read(Path("elsewhere/Later.xml")), "later");
}

// A new file appears whole where nothing was, with the permissions of the file it copies, and
// never through a link or over anything: a dangling link is something too.
TEST_F(DiskFileSystemTest, ANewFileIsCreatedOnlyWhereNothingIs) {
  ASSERT_TRUE(files_.ReplaceFile(Path("Data.xml"), "original"));
  ASSERT_EQ(::chmod(Path("Data.xml").c_str(), 0640), 0);
  ASSERT_TRUE(files_.ReplaceFile(Path("Existing"), "existing"));
  ASSERT_TRUE(files_.CreateFolder(Path("Folder")));
  fs::create_symlink(Path("Outside"), Path("Dangling"));
  fs::create_symlink(Path("Existing"), Path("Linked"));
  for (const char* name : {"Existing", "Folder", "Dangling", "Linked"}) {
    const FileResult created = files_.CreateNewFile(Path(name), "copy", Path("Data.xml"));
    EXPECT_TRUE(!created && created.taken) << name << ": " << created.error;
    const FileResult moved = files_.MoveToNewName(Path("Data.xml"), Path(name));
    EXPECT_TRUE(!moved && moved.taken) << name << ": " << moved.error;
  }
  EXPECT_FALSE(fs::exists(Path("Outside")));
  EXPECT_EQ(Read(Path("Existing")), "existing");
  EXPECT_EQ(Read(Path("Data.xml")), "original");

  ASSERT_TRUE(files_.CreateNewFile(Path("Copy"), "copy", Path("Data.xml")));
  EXPECT_EQ(Read(Path("Copy")), "copy");
  struct stat info {};
  ASSERT_EQ(::stat(Path("Copy").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // A moved link stays a link.
  ASSERT_TRUE(files_.MoveToNewName(Path("Linked"), Path("Moved")));
  EXPECT_TRUE(fs::is_symlink(Path("Moved")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Path("Linked"))));
  EXPECT_EQ(Names(),
            (std::set<std::string>{"Data.xml", "Existing", "Folder", "Dangling", "Copy", "Moved"}));
}

// A pipe in place of a file would block a plain open and read for ever.
TEST_F(DiskFileSystemTest, ReadingAnythingButARegularFileFailsAtOnce) {
  ASSERT_EQ(::mkfifo(Path("Pipe.xml").c_str(), 0644), 0);
  ASSERT_TRUE(files_.CreateFolder(Path("Folder.xml")));
  fs::create_symlink("Pipe.xml", Path("LinkToPipe.xml"));
  struct Case {
    std::string path;
    FileKind kind;
    std::string error;
  };
  const std::vector<Case> cases = {
      {Path("Pipe.xml"), FileKind::Other, "not a regular file"},
      {Path("LinkToPipe.xml"), FileKind::Other, "not a regular file"},
      {Path("Folder.xml"), FileKind::Folder, "a folder"},
      {"/dev/null", FileKind::Other, "not a regular file"},
      {Path("Missing.xml"), FileKind::Missing, "No such file"},
  };
  for (const Case& c : cases) {
    std::string contents = "untouched";
    const FileResult read = files_.ReadFile(c.path, contents);
    EXPECT_FALSE(read) << c.path;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    EXPECT_EQ(contents, "untouched");
    EXPECT_EQ(files_.KindOf(c.path), c.kind) << c.path;
  }
}

// An output (an exported page, a screenshot, a lesson page) goes only to a new name or over a
// writable regular file. Whatever else is there stays as it was, and nothing blocks: a pipe is
// never opened, a link never written through.
TEST_F(DiskFileSystemTest, AnOutputIsWrittenOnlyToANewNameOrOverAWritableRegularFile) {
  ASSERT_EQ(::mkfifo(Path("pipe.html").c_str(), 0644), 0);
  ASSERT_TRUE(files_.ReplaceFile(Path("elsewhere.html"), "someone else's"));
  fs::create_symlink("pipe.html", Path("link-to-pipe.html"));
  fs::create_symlink("elsewhere.html", Path("link.html"));
  fs::create_symlink("gone.html", Path("dangling.html"));
  ASSERT_TRUE(files_.CreateFolder(Path("folder.html")));
  ASSERT_TRUE(files_.ReplaceFile(Path("read-only.html"), "kept"));
  ::chmod(Path("read-only.html").c_str(), 0444);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = Path("socket.html");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string name;
    std::string error;
  };
  const Case refused[] = {
      {"pipe.html", "a pipe"},          {"link-to-pipe.html", "a symbolic link"},
      {"link.html", "a symbolic link"}, {"dangling.html", "a symbolic link"},
      {"folder.html", "a folder"},      {"socket.html", "a socket"},
      {"read-only.html", "read-only"},
  };
  for (const Case& c : refused) {
    const FileResult written = files_.WriteOutputFile(Path(c.name), "page");
    EXPECT_FALSE(written) << c.name;
    EXPECT_NE(written.error.find(c.error), std::string::npos) << written.error;
  }
  ::close(socket);
  EXPECT_EQ(Read(Path("elsewhere.html")), "someone else's");
  EXPECT_EQ(Read(Path("read-only.html")), "kept");
  EXPECT_TRUE(fs::is_fifo(Path("pipe.html")));
  EXPECT_FALSE(fs::exists(Path("gone.html")));

  // A writable file is replaced and keeps its mode; a new one gets the umask's.
  ASSERT_TRUE(files_.ReplaceFile(Path("old.html"), "old"));
  ::chmod(Path("old.html").c_str(), 0640);
  EXPECT_TRUE(files_.WriteOutputFile(Path("old.html"), "page"));
  EXPECT_EQ(Read(Path("old.html")), "page");
  struct stat info {};
  ASSERT_EQ(::stat(Path("old.html").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  const mode_t mask = ::umask(022);
  EXPECT_TRUE(files_.WriteOutputFile(Path("new.html"), "page"));
  ::umask(mask);
  ASSERT_EQ(::stat(Path("new.html").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  // A umask that shuts everyone out still leaves the owner a file it can write over next time.
  ::umask(0777);
  EXPECT_TRUE(files_.WriteOutputFile(Path("shut.html"), "page"));
  EXPECT_TRUE(files_.WriteOutputFile(Path("shut.html"), "again"));
  ::umask(mask);
  ASSERT_EQ(::stat(Path("shut.html").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(Read(Path("shut.html")), "again");
}

// A save file linked to a pipe (a learner's sync folder gone wrong) is refused at once rather
// than replaced or waited on.
TEST_F(DiskFileSystemTest, AReplaceThroughALinkToAPipeFailsWithoutBlocking) {
  ASSERT_EQ(::mkfifo(Path("pipe.xml").c_str(), 0644), 0);
  fs::create_symlink("pipe.xml", Path("Data.xml"));
  const FileResult written = files_.ReplaceFile(Path("Data.xml"), "data");
  EXPECT_FALSE(written);
  EXPECT_NE(written.error.find("a pipe"), std::string::npos) << written.error;
  EXPECT_TRUE(fs::is_fifo(Path("pipe.xml")));
}

// Temporaries of an output left by a process that has ended go at its next write; those of a
// process still running stay, as it may be filling them.
TEST_F(DiskFileSystemTest, AnOutputsTemporariesOfEndedWritersAreRemovedAtItsNextWrite) {
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string ended = "page.html.tmp." + std::to_string(child) + ".1";
  const std::string running = "page.html.tmp." + std::to_string(::getpid()) + ".900";
  ASSERT_TRUE(files_.ReplaceFile(Path(ended), "cut short"));
  ASSERT_TRUE(files_.ReplaceFile(Path(running), "being written"));
  EXPECT_TRUE(files_.WriteOutputFile(Path("page.html"), "page"));
  EXPECT_EQ(Names(), (std::set<std::string>{"page.html", running}));
}

TEST_F(DiskFileSystemTest, AReplaceFailingBeforeTheRenameLeavesTheOldFileWhole) {
  const std::string path = Path("Data.xml");
  ASSERT_TRUE(files_.ReplaceFile(path, "old progress"));
  FailingRenameFileSystem failing;
  const FileResult result = failing.ReplaceFile(path, "new progress");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, "rename refused");
  EXPECT_EQ(Read(path), "old progress");
  EXPECT_EQ(Names(), std::set<std::string>{"Data.xml"});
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
