// This file counts the allocations of the whole test program (AllocationCounter.h); only the
// test below reads the count.
//
// The window loop's own work per frame, without a window: SDL events through the translator,
// the real scene stepped, the frame compared with the last one and drawn with feathered shapes
// and cached texts onto an offscreen software renderer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "hosts/desktop/DesktopRuntime.h"
#include "hosts/desktop/InputTranslator.h"
#include "hosts/desktop/SdlRenderer.h"
#include "hosts/headless/AllocationCounter.h"
#include "platform/FrameSnapshot.h"

namespace zorvella {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

TEST(DesktopFrameAllocationTest, ASteadyFrameOfTheWindowLoopAllocatesNothing) {
  char pattern[] = "/tmp/zorvella-desktop-alloc-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path folder = pattern;
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  {
    DesktopOptions options;
    options.dataDir = folder.string();
    DesktopRuntime runtime(options);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    std::optional<SdlRenderer> drawer;
    drawer.emplace(renderer.get(), runtime.log(), LocateFonts(runtime.log()));
    InputTranslator input;
    input.SetWindowGeometry({720.0f, 1280.0f}, {720.0f, 1280.0f});
    FrameSnapshot snapshot;
    int presented = 0;
    auto frame = [&] {
      const DrawList& list = runtime.Step(input.Collect(), 1.0f / 60.0f);
      input.Clear();
      if (snapshot.Matches(list)) return;
      drawer->Draw(list, PixelMapping::FromCamera(runtime.scene().camera()));
      snapshot.Take(list);
      ++presented;
    };

    // The mouse holds the units column's nearest one-bead and moves it up and down by a few
    // pixels, so every frame differs and is drawn.
    const Soroban* board = runtime.scene().Find("Soroban")->GetComponent<Soroban>();
    ASSERT_NE(board, nullptr);
    const Vector2 bead = runtime.scene().camera().WorldToScreenPoint(
        board->Column(0).IchienDama[0]->transform().position());
    const int x = static_cast<int>(bead.x);
    const int y = 1280 - static_cast<int>(bead.y);
    input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, x, y));
    for (int i = 0; i < 60; ++i) {
      input.Translate(Mouse(SDL_MOUSEMOTION, x, y - i % 3));
      frame();
    }
    const long long before = AllocationCount();
    presented = 0;
    for (int i = 0; i < 120; ++i) {
      input.Translate(Mouse(SDL_MOUSEMOTION, x, y - i % 3));
      frame();
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GT(presented, 60) << "the frames were drawn, not skipped as unchanged";
    drawer.reset();
  }
  TTF_Quit();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zorvella
