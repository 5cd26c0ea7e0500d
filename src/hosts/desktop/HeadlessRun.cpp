#include "hosts/desktop/HeadlessRun.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/PngWriter.h"
#include "hosts/desktop/SdlRenderer.h"

namespace zorvella {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

bool SaveScreenshot(DesktopRuntime& runtime, const DrawList& list, const std::string& path) {
  Log& log = runtime.log();
  if (TTF_Init() != 0) log.Error(std::string("SDL_ttf: ") + TTF_GetError());
  const Vector2 size = runtime.scene().camera().screenSize();
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
      surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  std::string error;
  if (renderer) {
    {
      SdlRenderer drawer(renderer.get(), log, LocateFonts(log));
      drawer.Draw(list, PixelMapping::FromCamera(runtime.scene().camera()));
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
    return false;
  }
  log.Info("screenshot saved to " + path);
  return true;
}

}  // namespace

int RunHeadless(const DesktopOptions& options) {
  DesktopRuntime runtime(options);
  const FrameInput input;  // no pointers, the reference screen size
  const DrawList* list = nullptr;
  for (int frame = 0; frame < options.frames && !runtime.quitRequested(); ++frame) {
    list = &runtime.Step(input, kFrameSeconds);
  }
  if (options.screenshot.empty() || list == nullptr) return 0;
  return SaveScreenshot(runtime, *list, options.screenshot) ? 0 : 1;
}

}  // namespace zorvella
