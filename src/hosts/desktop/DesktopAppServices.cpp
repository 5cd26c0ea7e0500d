/*
 * Works out a data folder from environment values passed in by the caller, and opens web addresses
 * through SDL, logging a failure rather than returning it.
 */
#include "hosts/desktop/DesktopAppServices.h"

#include <SDL.h>

#include <string_view>
#include <utility>

#include "platform/Log.h"

namespace zorvella {

DesktopAppServices::DesktopAppServices(std::string dataFolder, SystemLanguage language, Log& log)
    : dataFolder_(std::move(dataFolder)), language_(language), log_(log) {}

std::string DesktopAppServices::DefaultDataFolder(const char* xdgDataHome, const char* home) {
  // Relative values of XDG_DATA_HOME are to be ignored, as the base-directory convention says.
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
    return std::string(xdgDataHome) + "/zorvella";
  }
  // An empty HOME counts as unset; otherwise the result would be /.local/share/zorvella at the
  // root.
  if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/zorvella";
  return {};
}

void DesktopAppServices::OpenURL(std::string_view url) {
  // SDL_OpenURL takes a null-terminated string, which a string_view does not promise, hence the
  // copy.
  const std::string address(url);
  if (SDL_OpenURL(address.c_str()) != 0) {
    log_.Warning("could not open " + address + ": " + SDL_GetError());
  }
}

}  // namespace zorvella
