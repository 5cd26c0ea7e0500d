/*
 * Draws a finished draw list into a surface in memory and saves that as a PNG. It uses the same
 * SdlRenderer class as any other SDL target, here over a software renderer. The surface is
 * declared before the renderer drawing into it, and so outlives it.
 */
#include "hosts/desktop/OffscreenShot.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/PngWriter.h"
#include "hosts/desktop/SdlRenderer.h"

namespace zorvella {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

std::string SaveOffscreenShot(DesktopRuntime& runtime, const DrawList& list,
                              const std::string& path) {
  Log& log = runtime.log();
  // A failure here is only logged; the shot is still attempted.
  if (TTF_Init() != 0) log.Error(std::string("SDL_ttf: ") + TTF_GetError());
  const Vector2 size = runtime.scene().camera().screenSize();
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  std::string error;
  if (renderer) {
    {
      // The inner block destroys the drawer, with its cached text textures, while the renderer and
      // SDL_ttf are still up.
      SdlRenderer drawer(renderer.get(), log, LocateFonts(log));
      drawer.Draw(list, PixelMapping::FromCamera(runtime.scene().camera()));
      // SDL may queue draw calls, so they are carried out before the surface's pixels are read.
      SDL_RenderFlush(renderer.get());
    }
    error = SavePng(surface.get(), path);
  } else {
    error = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
  }
  renderer.reset();
  TTF_Quit();
  if (!error.empty()) {
    log.Error("screenshot failed: " + error);
    return error;
  }
  log.Info("screenshot saved to " + path);
  return {};
}

}  // namespace zorvella
