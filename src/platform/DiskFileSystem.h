#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace zorvella {

// The files of the real disk, by absolute path. A replace writes "<path>.tmp" beside the target,
// syncs it, renames it over the target and syncs the folder, so after a crash or a power cut the
// target is either the old file or the new one, whole.
class DiskFileSystem : public FileSystem {
 public:
  DiskFileSystem() = default;

  bool FolderExists(const std::string& path) const override;
  FileResult CreateFolder(const std::string& path) override;
  bool FileExists(const std::string& path) const override;
  FileResult ReadFile(const std::string& path, std::string& contents) const override;
  FileResult ReplaceFile(const std::string& path, const std::string& contents) override;
  FileResult RenameFile(const std::string& from, const std::string& to) override;

  // The name of the temporary file that a replace of `path` writes first.
  static std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }
};

}  // namespace zorvella
