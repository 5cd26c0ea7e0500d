#pragma once

#include <string>

#include "platform/AppServices.h"

namespace zorvella {

// The browser as the application sees it: platform Other (no store review, no adverts), one
// data folder in the page's local storage, the language the page was opened in, and links
// opened in a new tab. A page cannot close itself, so Quit is only remembered.
class WebAppServices : public AppServices {
 public:
  static constexpr const char* kDataFolder = "/zorvella";

  explicit WebAppServices(SystemLanguage language) : language_(language) {}

  RuntimePlatform platform() const override { return RuntimePlatform::Other; }
  std::string persistentDataPath() const override { return kDataFolder; }
  std::string dataPath() const override { return kDataFolder; }
  SystemLanguage systemLanguage() const override { return language_; }
  void Quit() override { quitRequested_ = true; }
  void OpenURL(std::string_view url) override;

  bool quitRequested() const { return quitRequested_; }

 private:
  SystemLanguage language_;
  bool quitRequested_ = false;
};

}  // namespace zorvella
