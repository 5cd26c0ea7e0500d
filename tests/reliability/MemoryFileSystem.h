#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/FileSystem.h"

namespace zorvella {

// Files and folders held in memory: what the data store sees of a disk, without the disk's
// cost, for the mutation test, the fuzz target and the model of the kill test. A replace is
// atomic by construction, so it never leaves a temporary file.
class MemoryFileSystem : public FileSystem {
 public:
  bool FolderExists(const std::string& path) const override { return folders_.count(path) > 0; }
  FileResult CreateFolder(const std::string& path) override;
  bool FileExists(const std::string& path) const override { return files_.count(path) > 0; }
  FileKind KindOf(const std::string& path) const override;
  FileResult ReadFile(const std::string& path, std::string& contents) const override;
  FileResult ReplaceFile(const std::string& path, const std::string& contents) override;
  FileResult RenameFile(const std::string& from, const std::string& to) override;
  int RemoveTemporariesOf(const std::string&) override { return 0; }

  // Every file, by path.
  const std::map<std::string, std::string>& files() const { return files_; }
  int writes() const { return writes_; }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> folders_;
  int writes_ = 0;
};

}  // namespace zorvella
