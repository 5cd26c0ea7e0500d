#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/DataFolderLock.h"
#include "platform/FileSystem.h"

namespace zorvella {

// The files of the real disk, by absolute path. A replace writes "<path>.tmp.<pid>.<n>" beside
// `path`, created exclusively and never through a link, syncs it, renames it over the target and
// syncs the folder, so after a crash or a power cut the target is either the old file or the new
// one, whole. A replaced file keeps its permissions; a new one is readable by its owner only.
class DiskFileSystem : public FileSystem {
 public:
  DiskFileSystem() = default;

  // From now on, a write in `lock`'s folder first makes sure that this process holds the lock of
  // the folder as it is then (see DataFolderLock::Reassert) and fails while another process
  // does; a folder made again takes its lock at once. `lock` outlives this file system's use.
  void GuardWritesWith(DataFolderLock& lock) { lock_ = &lock; }

  bool FolderExists(const std::string& path) const override;
  FileResult CreateFolder(const std::string& path) override;
  bool FileExists(const std::string& path) const override;
  FileKind KindOf(const std::string& path) const override;
  FileResult ReadFile(const std::string& path, std::string& contents) const override;
  std::optional<FileStamp> StampOf(const std::string& path) const override;
  FileResult ReadFileOfAtMost(const std::string& path, size_t mostBytes,
                              std::string& contents) const override;
  FileResult ReplaceFile(const std::string& path, const std::string& contents) override;
  FileResult RenameFile(const std::string& from, const std::string& to) override;
  FileResult CreateNewFile(const std::string& path, const std::string& contents,
                           const std::string& modeOf) override;
  FileResult MoveToNewName(const std::string& from, const std::string& to) override;
  int RemoveTemporariesOf(const std::string& path) override;
  // Also removes first what earlier writes of `path` by processes that have ended left behind.
  FileResult WriteOutputFile(const std::string& path, const std::string& contents) override;
  bool IsLink(const std::string& path) const override;

  // The files whose last replace failed, by path, in the order they first failed: what the
  // disk does not hold of what was written.
  const std::vector<std::string>& unsaved() const { return unsaved_; }

  // Whether `name` (a file name, without its folder) is a temporary file of a replace of a file
  // named `target`: "<target>.tmp", as earlier versions named it, or "<target>.tmp.<pid>.<n>".
  static bool IsTemporaryOf(const std::string& name, const std::string& target);

 private:
  // Creates, exclusively and never through a link, a temporary file beside `path` holding
  // `contents`, synced, with the permission bits `mode`; `temporary` is its name.
  FileResult WriteTemporary(const std::string& path, const std::string& contents, mode_t mode,
                            std::string& temporary);

  FileResult Replace(const std::string& linkOrPath, const std::string& contents);
  // Renames the synced temporary file over `path` and syncs the folder; the temporary file is
  // removed when that fails.
  FileResult Publish(const std::string& temporary, const std::string& path);
  // Removes the temporary files of `path` whose names `removable` accepts; returns how many.
  int RemoveTemporaries(const std::string& path, bool (*removable)(const std::string& name));
  // Fails while another process holds the lock of the folder `path` lies in.
  FileResult MayWrite(const std::string& path) const;

  int writes_ = 0;  // makes each temporary name of this process new
  DataFolderLock* lock_ = nullptr;
  std::vector<std::string> unsaved_;
};

}  // namespace zorvella
