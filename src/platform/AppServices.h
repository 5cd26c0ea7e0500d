#pragma once

#include <string>
#include <string_view>

namespace zorvella {

enum class RuntimePlatform { Android, IPhone, Other };

// The languages a device may report; anything but Japanese is shown in English.
enum class SystemLanguage {
  Unknown,
  Japanese,
  English,
  Chinese,
  Korean,
  French,
  German,
  Spanish,
  Other
};

// What the application asks of the device it runs on.
class AppServices {
 public:
  virtual ~AppServices() = default;
  virtual RuntimePlatform platform() const = 0;
  // The folder that survives reinstalls on a phone.
  virtual std::string persistentDataPath() const = 0;
  // The application's own data folder.
  virtual std::string dataPath() const = 0;
  virtual SystemLanguage systemLanguage() const = 0;
  virtual void Quit() = 0;
  // Whether Quit can end the application: a page in a browser cannot close its own tab.
  virtual bool CanQuit() const { return true; }
  virtual void OpenURL(std::string_view url) = 0;
};

}  // namespace zorvella
