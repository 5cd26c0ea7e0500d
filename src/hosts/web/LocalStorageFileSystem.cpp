/*
 * Stores files and folder markers as localStorage items through three JavaScript calls, whose
 * returned strings are owned by JsString. StorageGet answers with the value, while StorageSet and
 * StorageRemove answer with an error text or null, which Outcome turns into a FileResult. Results
 * of changes to the storage pass through Written, which remembers a failure.
 */
#include "hosts/web/LocalStorageFileSystem.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace zorvella {
namespace {

// clang-format off
// Each call returns a string the caller frees, or null. The storage object is looked up on
// every call: reading window.localStorage itself throws where the browser disables it.
EM_JS(char*, StorageGet, (const char* key), {
  try {
    const value = window.localStorage.getItem(UTF8ToString(key));
    // Only a missing item gives null. An empty value still yields a one-byte copy, so empty files
    // and folder markers count as existing.
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
  } catch (e) {
    // Storage that refuses access reads as a missing item; the browser's reason comes back only
    // from a set or a remove.
    return 0;
  }
});

// Null on success, else the browser's reason.
EM_JS(char*, StorageSet, (const char* key, const char* value, int length), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value, length));
    return 0;
  } catch (e) {
    const why = (e && e.name ? e.name + ": " : "") + (e && e.message ? e.message : String(e));
    const size = lengthBytesUTF8(why) + 1;
    const copy = _malloc(size);
    stringToUTF8(why, copy, size);
    return copy;
  }
});

// Removing a key that is not there is no error and returns null as well.
EM_JS(char*, StorageRemove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
    return 0;
  } catch (e) {
    const why = String(e && e.message ? e.message : e);
    const size = lengthBytesUTF8(why) + 1;
    const copy = _malloc(size);
    stringToUTF8(why, copy, size);
    return copy;
  }
});
// clang-format on

struct FreeChars {
  // The strings come from _malloc on the module's heap, so they go back through free, not delete.
  void operator()(char* text) const { std::free(text); }
};
using JsString = std::unique_ptr<char, FreeChars>;

// Separate prefixes keep a file and a folder of the same path in different items.
std::string FileKey(const std::string& path) { return "zorvella:file:" + path; }
std::string FolderKey(const std::string& path) { return "zorvella:folder:" + path; }

// Takes over the error text and frees it on return, after the message has copied it.
FileResult Outcome(JsString error, const std::string& what) {
  if (!error) return FileResult::Success();
  return FileResult::Failure("cannot " + what + ": " + error.get());
}

}  // namespace

bool LocalStorageFileSystem::FolderExists(const std::string& path) const {
  return JsString(StorageGet(FolderKey(path).c_str())) != nullptr;
}

FileResult LocalStorageFileSystem::CreateFolder(const std::string& path) {
  // Parents are implied: a folder's items are found by their full path alone.
  const std::string key = FolderKey(path);
  // The marker's value is empty because its key alone says the folder exists; creating a folder
  // again just rewrites it.
  return Written(Outcome(JsString(StorageSet(key.c_str(), "", 0)), "create folder " + path));
}

bool LocalStorageFileSystem::FileExists(const std::string& path) const {
  return JsString(StorageGet(FileKey(path).c_str())) != nullptr;
}

FileKind LocalStorageFileSystem::KindOf(const std::string& path) const {
  // A path that has both items is reported as a file.
  if (FileExists(path)) return FileKind::File;
  return FolderExists(path) ? FileKind::Folder : FileKind::Missing;
}

FileResult LocalStorageFileSystem::ReadFile(const std::string& path, std::string& contents) const {
  const JsString value(StorageGet(FileKey(path).c_str()));
  if (!value) return FileResult::Failure("no file " + path + " in the browser's storage");
  contents.assign(value.get());
  return FileResult::Success();
}

FileResult LocalStorageFileSystem::ReplaceFile(const std::string& path,
                                               const std::string& contents) {
  const std::string key = FileKey(path);
  return Written(
      Outcome(JsString(StorageSet(key.c_str(), contents.data(), static_cast<int>(contents.size()))),
              "write " + path));
}

FileResult LocalStorageFileSystem::RenameFile(const std::string& from, const std::string& to) {
  std::string contents;
  if (FileResult read = ReadFile(from, contents); !read) return read;
  // The copy is written before the source is removed, so a full quota leaves the source as it was.
  // If the removal fails, both remain.
  if (FileResult written = ReplaceFile(to, contents); !written) return written;
  return Written(Outcome(JsString(StorageRemove(FileKey(from).c_str())), "remove " + from));
}

FileResult LocalStorageFileSystem::Written(FileResult result) {
  // The flag is never lowered here: a later write that succeeds does not undo it.
  if (!result) writeFailed_ = true;
  return result;
}

}  // namespace zorvella
