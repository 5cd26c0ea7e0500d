#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/DiskFileSystem.h"

namespace zorvella {

// The real disk, with faults a test can arm: a rename onto a path that fails (so a replace of
// that path fails after its temporary file was written and synced, before it is renamed over
// the old file, and no new file or moved one appears under that path), reads that fail, a folder
// that cannot be created. It also counts replaces and reads.
class FaultyFileSystem : public DiskFileSystem {
 public:
  void FailRenamesOnto(const std::string& path) { failingRenames_.insert(path); }
  void FailReadsOf(const std::string& path) { failingReads_.insert(path); }
  void FailFolderCreation() { failFolderCreation_ = true; }
  void Heal();

  int replaceCount(const std::string& path) const;
  int readCount(const std::string& path) const;

  FileResult CreateFolder(const std::string& path) override;
  // Every read, of any size, goes through here.
  // A file whose reads fail has no stamp either, so a reader has to try.
  std::optional<FileStamp> StampOf(const std::string& path) const override;
  FileResult ReadFileOfAtMost(const std::string& path, size_t mostBytes,
                              std::string& contents) const override;
  FileResult ReplaceFile(const std::string& path, const std::string& contents) override;
  FileResult RenameFile(const std::string& from, const std::string& to) override;
  FileResult CreateNewFile(const std::string& path, const std::string& contents,
                           const std::string& modeOf) override;
  FileResult MoveToNewName(const std::string& from, const std::string& to) override;

 private:
  std::set<std::string> failingRenames_;
  std::set<std::string> failingReads_;
  bool failFolderCreation_ = false;
  std::map<std::string, int> replaces_;
  mutable std::map<std::string, int> reads_;
};

}  // namespace zorvella
