#pragma once

#include <SDL.h>

#include <optional>

#include "hosts/desktop/FontLocator.h"
#include "hosts/desktop/PixelMapping.h"
#include "hosts/desktop/ShapeBatch.h"
#include "hosts/desktop/TextRenderer.h"

namespace zorvella {

class DrawList;
class Log;

// Draws a frame's draw list with an SDL_Renderer: shapes as feathered triangles in batches,
// texts as cached textures, back to front, inside the letterboxed reference area.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, Log& log, const std::optional<FontFaces>& fonts);

  // Clears the target and draws `list`; the caller presents.
  void Draw(const DrawList& list, const PixelMapping& map);

 private:
  SDL_Renderer* renderer_;
  ShapeBatch shapes_;
  TextRenderer texts_;
};

}  // namespace zorvella
