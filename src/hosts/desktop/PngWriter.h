#pragma once

#include <SDL.h>

#include <string>

namespace zorvella {

// Saves `surface` as an 8-bit RGBA PNG. Returns an empty string on success, else the reason.
std::string SavePng(SDL_Surface* surface, const std::string& path);

}  // namespace zorvella
