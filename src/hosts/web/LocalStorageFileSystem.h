#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace zorvella {

// Files kept in the page's localStorage, one item per file under "zorvella:file:" + path, and
// one marker item per folder. Writing an item is synchronous and whole, so a replace is atomic
// by itself and a closed tab loses nothing. A full quota, or storage that the browser refuses
// (private modes, blocked site data), makes the operation fail with the browser's reason; the
// application then goes on in memory, and `writeFailed` tells the host to say so.
class LocalStorageFileSystem : public FileSystem {
 public:
  bool FolderExists(const std::string& path) const override;
  FileResult CreateFolder(const std::string& path) override;
  bool FileExists(const std::string& path) const override;
  FileKind KindOf(const std::string& path) const override;
  FileResult ReadFile(const std::string& path, std::string& contents) const override;
  FileResult ReplaceFile(const std::string& path, const std::string& contents) override;
  FileResult RenameFile(const std::string& from, const std::string& to) override;
  // An item is written whole or not at all: no replace leaves a temporary behind.
  int RemoveTemporariesOf(const std::string&) override { return 0; }

  // Whether any write has failed since the page was opened.
  bool writeFailed() const { return writeFailed_; }

 private:
  FileResult Written(FileResult result);

  bool writeFailed_ = false;
};

}  // namespace zorvella
