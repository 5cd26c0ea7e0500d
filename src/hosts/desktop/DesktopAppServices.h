#pragma once

#include <string>

#include "platform/AppServices.h"

namespace zorvella {

class Log;

// The desktop as the application sees it: platform Other (no store review, no adverts), one
// data folder for both the persistent and the application data, the locale's language, and
// the browser through SDL.
class DesktopAppServices : public AppServices {
 public:
  DesktopAppServices(std::string dataFolder, SystemLanguage language, Log& log);

  // $XDG_DATA_HOME/zorvella, or ~/.local/share/zorvella when XDG_DATA_HOME is unset or not an
  // absolute path; empty when neither variable gives a folder. Null means unset.
  static std::string DefaultDataFolder(const char* xdgDataHome, const char* home);

  RuntimePlatform platform() const override { return RuntimePlatform::Other; }
  std::string persistentDataPath() const override { return dataFolder_; }
  std::string dataPath() const override { return dataFolder_; }
  SystemLanguage systemLanguage() const override { return language_; }
  void Quit() override { quitRequested_ = true; }
  void OpenURL(std::string_view url) override;

  bool quitRequested() const { return quitRequested_; }

 private:
  std::string dataFolder_;
  SystemLanguage language_;
  Log& log_;
  bool quitRequested_ = false;
};

}  // namespace zorvella
