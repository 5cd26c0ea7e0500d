#pragma once

#include <string>

#include "platform/AppServices.h"

namespace zorvella {

class FileSystem;
class Log;

// The browser as the application sees it: platform Other (no store review, no adverts), one
// data folder in the page's local storage, the language the page was opened in, and links
// opened in a new tab. A page cannot close itself, so Quit is only remembered.
//
// A page has no files to open: the file address of a lesson page that the application wrote
// for the browser opens the copy of that page bundled beside the application (lessons/...), and
// the parent's progress page, written to local storage, opens from there in a new tab.
class WebAppServices : public AppServices {
 public:
  static constexpr const char* kDataFolder = "/zorvella";

  WebAppServices(SystemLanguage language, const FileSystem& files, Log& log)
      : language_(language), files_(files), log_(log) {}

  // The address to open for `url`: itself, the bundled copy of a lesson page for its file
  // address, or empty for any other file address.
  static std::string PageAddressFor(std::string_view url);
  // The local-storage path of the progress page at its file address, or empty for any other.
  static std::string WrittenPageFor(std::string_view url);

  RuntimePlatform platform() const override { return RuntimePlatform::Other; }
  std::string persistentDataPath() const override { return kDataFolder; }
  std::string dataPath() const override { return kDataFolder; }
  SystemLanguage systemLanguage() const override { return language_; }
  void Quit() override { quitRequested_ = true; }
  // A page cannot close its tab: the title offers no Exit App.
  bool CanQuit() const override { return false; }
  void OpenURL(std::string_view url) override;

  bool quitRequested() const { return quitRequested_; }

 private:
  SystemLanguage language_;
  const FileSystem& files_;
  Log& log_;
  bool quitRequested_ = false;
};

}  // namespace zorvella
