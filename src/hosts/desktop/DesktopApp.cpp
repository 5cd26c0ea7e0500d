#include "hosts/desktop/DesktopApp.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/FontLocator.h"
#include "hosts/desktop/FrameStats.h"
#include "hosts/desktop/ImeSpot.h"
#include "hosts/desktop/InputTranslator.h"
#include "hosts/desktop/SdlRenderer.h"
#include "hosts/desktop/WindowKeyboard.h"
#include "platform/FrameSnapshot.h"
#include "platform/TouchList.h"

namespace zorvella {

namespace {

constexpr int kFallbackRefreshRate = 60;
// The window opens at this size, or smaller when the display is smaller.
constexpr int kInitialWidth = 450;
constexpr int kInitialHeight = 800;
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;
// After a second without a change, a frame every sixth display period (ten a second at 60 Hz).
constexpr int kRestAfterFrames = 60;
constexpr uint64_t kRestingPeriods = 6;

struct SdlSession {
  bool ok = false;
  SdlSession() { ok = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0; }
  ~SdlSession() {
    TTF_Quit();
    SDL_Quit();
  }
};

// The largest size of the reference aspect that fits 90 % of the display, at most the default.
void InitialWindowSize(int& width, int& height) {
  width = kInitialWidth;
  height = kInitialHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  const float fit =
      std::min({1.0f, usable.w * 0.9f / kInitialWidth, usable.h * 0.9f / kInitialHeight});
  width = std::max(kMinimumWidth, static_cast<int>(kInitialWidth * fit));
  height = std::max(kMinimumHeight, static_cast<int>(kInitialHeight * fit));
}

// Tells the translator how window coordinates map to drawable pixels, after any resize.
// Tells the translator the window's size in points and in pixels; returns points per pixel.
Vector2 UpdateGeometry(SDL_Window* window, SDL_Renderer* renderer, InputTranslator& input) {
  int windowWidth = 0;
  int windowHeight = 0;
  int pixelWidth = 0;
  int pixelHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
  const Vector2 points{static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
  const Vector2 pixels{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  input.SetWindowGeometry(points, pixels);
  if (pixels.x <= 0.0f || pixels.y <= 0.0f) return {1.0f, 1.0f};
  return {points.x / pixels.x, points.y / pixels.y};
}

double Seconds(uint64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

struct DesktopApp::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  uint64_t period = 0;
  Vector2 pointsPerPixel{1.0f, 1.0f};
  ~Window() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
  }
};

uint64_t DesktopApp::FramePeriod(SDL_Window* window) {
  SDL_DisplayMode mode;
  int rate = kFallbackRefreshRate;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    rate = mode.refresh_rate;
  }
  return SDL_GetPerformanceFrequency() / static_cast<uint64_t>(rate);
}

int DesktopApp::Run() {
  // Touches reach the engine as touches and the mouse as finger 0, each once: SDL makes no
  // mouse events from touches nor touches from the mouse, and the translator drops any
  // synthesised event that a platform sends all the same.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // Long compositions (a Japanese name is typed as several kana) arrive whole, not cut short.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SdlSession sdl;
  DesktopLog startupLog;
  if (!sdl.ok) {
    startupLog.Error(std::string("cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  Window window;
  int width = 0;
  int height = 0;
  InitialWindowSize(width, height);
  window.window = SDL_CreateWindow("Zorvella", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window.window == nullptr) {
    startupLog.Error(std::string("cannot open the window: ") + SDL_GetError());
    return 1;
  }
  SDL_SetWindowMinimumSize(window.window, kMinimumWidth, kMinimumHeight);
  window.renderer =
      SDL_CreateRenderer(window.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (window.renderer == nullptr)
    window.renderer = SDL_CreateRenderer(window.window, -1, SDL_RENDERER_SOFTWARE);
  if (window.renderer == nullptr) {
    startupLog.Error(std::string("cannot create a renderer: ") + SDL_GetError());
    return 1;
  }
  window.period = FramePeriod(window.window);
  std::optional<DesktopRuntime> runtime;
  try {
    runtime.emplace(options_);
  } catch (const std::runtime_error& e) {  // DataFolderInUse, StartUpFailed
    // A windowed application's standard error is seldom seen: the user is told in a dialog.
    startupLog.Error(e.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zorvella", e.what(), window.window);
    return 1;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(window.renderer, &info) == 0) {
    runtime->log().Info(std::string("renderer ") + info.name);
  }
  return Loop(window, *runtime);
}

bool DesktopApp::Handle(const SDL_Event& event, Window& window, InputTranslator& input,
                        WindowKeyboard& keys, FrameSnapshot& snapshot) {
  if (event.type == SDL_QUIT) return false;
  if (event.type == SDL_KEYDOWN) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window.renderer, &width, &height);
    const Vector2 pixels{static_cast<float>(width), static_cast<float>(height)};
    if (keys.Handle(event.key, pixels)) return true;
  }
  if (event.type != SDL_WINDOWEVENT) {
    input.Translate(event);
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);  // ours to free
    return true;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
      input.CancelAll();
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      window.period = FramePeriod(window.window);
      snapshot.Invalidate();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Events after this one in the queue are already in the new size's coordinates.
      window.pointsPerPixel = UpdateGeometry(window.window, window.renderer, input);
      snapshot.Invalidate();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      // The window's pixels were lost or rescaled: the next frame is drawn even if unchanged.
      snapshot.Invalidate();
      break;
    default:
      break;
  }
  return true;
}

int DesktopApp::Loop(Window& window, DesktopRuntime& runtime) {
  const std::optional<FontFaces> fonts = LocateFonts(runtime.log());
  SdlRenderer drawer(window.renderer, runtime.log(), fonts);
  InputTranslator input;
  WindowKeyboard keys(runtime, runtime.log());
  FrameSnapshot snapshot;
  FrameStats stats(runtime.log());
  ImeSpot ime;
  window.pointsPerPixel = UpdateGeometry(window.window, window.renderer, input);
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  uint64_t lastStep = SDL_GetPerformanceCounter() - window.period;
  uint64_t deadline = SDL_GetPerformanceCounter();
  bool running = true;
  bool presentedOnce = false;
  Vector2 presentedSize;
  int unchangedFrames = 0;
  bool resting = false;
  while (running) {
    // Sleep in the event wait until the frame is due, taking events as they come; at rest the
    // first event ends the sleep, so a touch is answered at once.
    SDL_Event event;
    for (;;) {
      const uint64_t now = SDL_GetPerformanceCounter();
      if (now >= deadline) break;
      const int waitMs = static_cast<int>((deadline - now) * 1000 / frequency) + 1;
      if (SDL_WaitEventTimeout(&event, waitMs) != 0) {
        running = Handle(event, window, input, keys, snapshot) && running;
        if (resting) break;
      }
    }
    while (SDL_PollEvent(&event) != 0)
      running = Handle(event, window, input, keys, snapshot) && running;
    if (!running) break;

    const uint64_t frameStart = SDL_GetPerformanceCounter();
    const float dt = static_cast<float>(Seconds(frameStart - lastStep));
    lastStep = frameStart;
    const DrawList& list = runtime.Step(input.Collect(), dt);
    input.Clear();
    ime.Follow(runtime.scene().root(), ScreenMapping::FromCamera(runtime.scene().camera()),
               window.pointsPerPixel);
    const uint64_t stepped = SDL_GetPerformanceCounter();
    const bool present = !snapshot.Matches(list);
    if (present) {
      drawer.Draw(list, PixelMapping::FromCamera(runtime.scene().camera()));
      SDL_RenderPresent(window.renderer);
      // Start-up measurements watch for this line.
      if (options_.frameStats && !presentedOnce) runtime.log().Info("first frame presented");
      presentedOnce = true;
      // Scripts that drive the window wait for this line before they touch it: the window is
      // mapped, start-up is over, and the bead positions logged for this size are on screen.
      if (const Vector2 size = runtime.scene().camera().screenSize();
          options_.logBoard && size != presentedSize) {
        presentedSize = size;
        runtime.log().Info("frame presented at " + std::to_string(std::lround(size.x)) + "x" +
                           std::to_string(std::lround(size.y)));
      }
      snapshot.Take(list);
    }
    const uint64_t done = SDL_GetPerformanceCounter();
    if (options_.frameStats) {
      stats.Record(Seconds(stepped - frameStart), Seconds(done - stepped), present);
      stats.MaybeReport(Seconds(done));
    }
    if (runtime.quitRequested()) running = false;

    // A screen unchanged for a while with no finger down is stepped at a fraction of the
    // display rate: its timers still run on the true elapsed time, well under the scene's
    // frame clamp, and an event wakes the loop at once.
    unchangedFrames = present ? 0 : unchangedFrames + 1;
    resting = unchangedFrames >= kRestAfterFrames && runtime.scene().touches().count() == 0;
    if (resting && deadline < done) deadline = done;

    // The next frame is due one period after this one was; a loop that fell behind (a slow
    // frame, a blocked window) starts counting again from now rather than racing to catch up.
    deadline += resting ? window.period * kRestingPeriods : window.period;
    if (deadline + window.period < done) deadline = done;
  }
  return 0;
}

}  // namespace zorvella
