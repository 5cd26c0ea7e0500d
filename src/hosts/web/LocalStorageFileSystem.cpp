#include "hosts/web/LocalStorageFileSystem.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zorvella {
namespace {

// clang-format off
// Each call returns a string the caller frees, or null. The storage object is looked up on
// every call: reading window.localStorage itself throws where the browser disables it. A
// value's bytes are counted, not ended at a NUL, so a value holding U+0000 comes back whole.
EM_JS(char*, StorageGet, (const char* key, int* length), {
  try {
    const value = window.localStorage.getItem(UTF8ToString(key));
    if (value === null) return 0;
    const bytes = new TextEncoder().encode(value);
    const copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAPU8[copy + bytes.length] = 0;
    HEAP32[length >> 2] = bytes.length;
    return copy;
  } catch (e) {
    return 0;
  }
});

// Null on success, else the browser's reason.
EM_JS(char*, StorageSet, (const char* key, const char* value, int length), {
  try {
    const text = new TextDecoder().decode(HEAPU8.subarray(value, value + length));
    window.localStorage.setItem(UTF8ToString(key), text);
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

// The value stored under `key`, or nothing.
std::optional<std::string> StoredValue(const std::string& key) {
  int length = 0;
  const JsString value(StorageGet(key.c_str(), &length));
  if (!value) return std::nullopt;
  return std::string(value.get(), static_cast<size_t>(length));
}

}  // namespace

bool LocalStorageFileSystem::FolderExists(const std::string& path) const {
  return StoredValue(FolderKey(path)).has_value();
}

FileResult LocalStorageFileSystem::CreateFolder(const std::string& path) {
  // Parents are implied: a folder's items are found by their full path alone.
  const std::string key = FolderKey(path);
  // The marker's value is empty because its key alone says the folder exists; creating a folder
  // again just rewrites it.
  return Written(Outcome(JsString(StorageSet(key.c_str(), "", 0)), "create folder " + path));
}

bool LocalStorageFileSystem::FileExists(const std::string& path) const {
  return StoredValue(FileKey(path)).has_value();
}

FileKind LocalStorageFileSystem::KindOf(const std::string& path) const {
  // A path that has both items is reported as a file.
  if (FileExists(path)) return FileKind::File;
  return FolderExists(path) ? FileKind::Folder : FileKind::Missing;
}

FileResult LocalStorageFileSystem::ReadFile(const std::string& path, std::string& contents) const {
  std::optional<std::string> value = StoredValue(FileKey(path));
  if (!value) return FileResult::Failure("no file " + path + " in the browser's storage");
  contents = std::move(*value);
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
