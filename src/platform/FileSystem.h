#pragma once

#include <string>

namespace zorvella {

// The outcome of a file operation: ok, or the reason it failed, fit for a log line.
struct FileResult {
  bool ok = true;
  std::string error;

  static FileResult Success() { return {}; }
  static FileResult Failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool FolderExists(const std::string& path) const = 0;
  // Creates the folder and any missing parents.
  virtual FileResult CreateFolder(const std::string& path) = 0;
  virtual bool FileExists(const std::string& path) const = 0;
  virtual FileResult ReadFile(const std::string& path, std::string& contents) const = 0;
  // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a
  // crash leaves either the old file or the new one whole, never a half-written one.
  virtual FileResult ReplaceFile(const std::string& path, const std::string& contents) = 0;
  // Moves a file, replacing whatever `to` held.
  virtual FileResult RenameFile(const std::string& from, const std::string& to) = 0;
};

}  // namespace zorvella
