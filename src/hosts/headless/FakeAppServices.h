#pragma once

#include <string>
#include <vector>

#include "platform/AppServices.h"

namespace zorvella {

// A device whose answers a test sets, and which records what the application asked of it.
// (The fields cannot share the interface's method names, hence runtimePlatform and the
// folder names.)
class FakeAppServices : public AppServices {
 public:
  RuntimePlatform runtimePlatform = RuntimePlatform::Other;
  SystemLanguage language = SystemLanguage::English;
  std::string persistentDataFolder;
  std::string dataFolder;
  std::vector<std::string> openedUrls;
  bool quitRequested = false;
  bool canQuit = true;

  RuntimePlatform platform() const override { return runtimePlatform; }
  std::string persistentDataPath() const override { return persistentDataFolder; }
  std::string dataPath() const override { return dataFolder; }
  SystemLanguage systemLanguage() const override { return language; }
  void Quit() override { quitRequested = true; }
  bool CanQuit() const override { return canQuit; }
  void OpenURL(std::string_view url) override { openedUrls.emplace_back(url); }
};

}  // namespace zorvella
