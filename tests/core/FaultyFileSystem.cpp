/*
 * Wraps the real disk file system so that a test can make chosen operations fail and count reads
 * and replaces. Each override first checks whether a fault is armed for its path and otherwise
 * passes the call on to the base class. Faults stay armed until Heal() clears them.
 */
#include "FaultyFileSystem.h"

namespace zorvella {

// Disarms the faults but keeps the counts, so a test can compare them across a failure.
void FaultyFileSystem::Heal() {
  failingRenames_.clear();
  failingReads_.clear();
  failFolderCreation_ = false;
}

int FaultyFileSystem::replaceCount(const std::string& path) const {
  // A path that was not touched counts as 0, and looking it up adds no entry to the map.
  const auto found = replaces_.find(path);
  return found == replaces_.end() ? 0 : found->second;
}

int FaultyFileSystem::readCount(const std::string& path) const {
  const auto found = reads_.find(path);
  return found == reads_.end() ? 0 : found->second;
}

std::optional<FileStamp> FaultyFileSystem::StampOf(const std::string& path) const {
  if (failingReads_.count(path)) return std::nullopt;
  return DiskFileSystem::StampOf(path);
}

FileResult FaultyFileSystem::CreateFolder(const std::string& path) {
  if (failFolderCreation_) return FileResult::Failure("injected: cannot create folder " + path);
  return DiskFileSystem::CreateFolder(path);
}

FileResult FaultyFileSystem::ReadFileOfAtMost(const std::string& path, size_t mostBytes,
                                              std::string& contents) const {
  // Counted before the fault check, so a read that fails counts as an attempt too.
  ++reads_[path];
  if (failingReads_.count(path)) return FileResult::Failure("injected: cannot read " + path);
  return DiskFileSystem::ReadFileOfAtMost(path, mostBytes, contents);
}

FileResult FaultyFileSystem::ReplaceFile(const std::string& path, const std::string& contents) {
  // Counts attempts, including those that fail. An armed rename fault is not checked here; it
  // strikes in RenameFile during the base class's replace.
  ++replaces_[path];
  return DiskFileSystem::ReplaceFile(path, contents);
}

FileResult FaultyFileSystem::RenameFile(const std::string& from, const std::string& to) {
  // The fault is matched against the destination, so moving the same file elsewhere still works.
  if (failingRenames_.count(to)) return FileResult::Failure("injected: cannot rename onto " + to);
  return DiskFileSystem::RenameFile(from, to);
}

FileResult FaultyFileSystem::CreateNewFile(const std::string& path, const std::string& contents,
                                           const std::string& modeOf) {
  // Uses the same set as renames, so one armed path blocks each way in which a file could appear
  // under it.
  if (failingRenames_.count(path)) return FileResult::Failure("injected: cannot create " + path);
  return DiskFileSystem::CreateNewFile(path, contents, modeOf);
}

FileResult FaultyFileSystem::MoveToNewName(const std::string& from, const std::string& to) {
  if (failingRenames_.count(to)) return FileResult::Failure("injected: cannot move onto " + to);
  return DiskFileSystem::MoveToNewName(from, to);
}

}  // namespace zorvella
