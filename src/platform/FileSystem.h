#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zorvella {

// The outcome of a file operation: ok, or the reason it failed, fit for a log line.
struct FileResult {
  bool ok = true;
  std::string error;
  bool taken = false;  // failed because something already is at the path it was to create

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string why) { return {false, std::move(why)}; }
  static FileResult Taken(const std::string& path) {
    return {false, "cannot create " + path + ": something is there already", true};
  }
  explicit operator bool() const { return ok; }
};

// What tells one version of a file from another without reading it: a file written again, in
// place or by a rename over it, has another stamp.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t modifiedNanoseconds = 0;
  int64_t changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

// What a path names, a symbolic link standing for its target.
enum class FileKind { Missing, File, Folder, Other };

class FileSystem {
 public:
  static std::string TooLarge(const std::string& path, size_t mostBytes) {
    return "cannot read " + path + ": it is larger than " + std::to_string(mostBytes) + " bytes";
  }

  virtual ~FileSystem() = default;
  virtual bool FolderExists(const std::string& path) const = 0;
  // Creates the folder and any missing parents.
  virtual FileResult CreateFolder(const std::string& path) = 0;
  // A regular file.
  virtual bool FileExists(const std::string& path) const = 0;
  virtual FileKind KindOf(const std::string& path) const = 0;
  // Reads a regular file; anything else (a folder, a pipe, a device) fails at once, unread.
  virtual FileResult ReadFile(const std::string& path, std::string& contents) const = 0;
  // The stamp of the regular file at `path` (through links); none when there is no such file, or
  // when this file system keeps no stamps, and then a reader must read the file to know it.
  virtual std::optional<FileStamp> StampOf(const std::string& path) const {
    (void)path;
    return std::nullopt;
  }
  // As ReadFile, but a file of more than `mostBytes` bytes fails, read no further than that.
  virtual FileResult ReadFileOfAtMost(const std::string& path, size_t mostBytes,
                                      std::string& contents) const {
    std::string read;
    if (FileResult result = ReadFile(path, read); !result) return result;
    if (read.size() > mostBytes) return FileResult::Failure(TooLarge(path, mostBytes));
    contents = std::move(read);
    return FileResult::Success();
  }
  // Writes a temporary file of its own beside `path`, flushes it to disk and renames it over
  // `path`, so a crash leaves either the old file or the new one whole, never a half-written
  // one, and two writers never share a temporary file. A symbolic link at `path` stays: its
  // target is replaced.
  virtual FileResult ReplaceFile(const std::string& path, const std::string& contents) = 0;
  // Writes a file the application makes for someone to open (an exported page, a screenshot, a
  // lesson page), whole or not at all: at a new name, or over a regular file that can be
  // written, which keeps its permissions. Anything else at `path` is refused and left as it is:
  // a symbolic link (never written through), a folder, a device, a pipe or a socket (never
  // opened, so nothing blocks), a read-only file.
  virtual FileResult WriteOutputFile(const std::string& path, const std::string& contents) {
    if (const FileKind kind = KindOf(path); kind != FileKind::Missing && kind != FileKind::File) {
      return FileResult::Failure("cannot write " + path + ": it is not a regular file");
    }
    return ReplaceFile(path, contents);
  }
  // Whether `path` itself is a symbolic link, whatever it points at.
  virtual bool IsLink(const std::string& path) const {
    (void)path;
    return false;
  }
  // Moves a file, replacing whatever `to` held.
  virtual FileResult RenameFile(const std::string& from, const std::string& to) = 0;
  // Creates `path` as a new regular file holding `contents`, whole or not at all, with the
  // permissions of the file `modeOf` (its copy, say). It never writes through a symbolic link
  // and never replaces anything: when anything is at `path`, a dangling link included, it fails
  // with `taken`.
  virtual FileResult CreateNewFile(const std::string& path, const std::string& contents,
                                   const std::string& modeOf) {
    (void)modeOf;
    if (KindOf(path) != FileKind::Missing) return FileResult::Taken(path);
    return ReplaceFile(path, contents);
  }
  // Moves `from` (a symbolic link stays a link) to `to`, failing with `taken` when anything is
  // at `to`.
  virtual FileResult MoveToNewName(const std::string& from, const std::string& to) {
    if (KindOf(to) != FileKind::Missing) return FileResult::Taken(to);
    return RenameFile(from, to);
  }
  // Removes the temporary files that replaces of `path` cut short by a crash left behind, and
  // returns how many: only regular files under the names this file system gives them, in the
  // folder of `path` itself (never in the folder of a link's target). Only the process that owns
  // the folder may call it: it cannot tell a stale temporary file from one that another writer is
  // still filling.
  virtual int RemoveTemporariesOf(const std::string& path) = 0;
};

}  // namespace zorvella
