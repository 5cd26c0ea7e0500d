/*
 * Text commands are drawn through a TextRenderer into an in-memory surface, and the tests judge
 * the result by counting dark pixels there, so no window is needed. The fixture stacks surface,
 * software renderer and text renderer in that order and takes them down in reverse. A test clears
 * to white, draws, then counts; without the clear, pixels from an earlier draw would be counted
 * too.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "hosts/desktop/DesktopLog.h"
#include "hosts/desktop/FontLocator.h"
#include "hosts/desktop/PixelMapping.h"
#include "hosts/desktop/TextRenderer.h"

namespace zorvella {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

class TextRendererTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, but TearDown still runs, so it must
  // cope with members that are still empty.
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(surface);
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer);
    const std::optional<FontFaces> faces = LocateFonts(log);
    ASSERT_TRUE(faces.has_value());
    texts.emplace(renderer.get(), log);
    texts->Open(*faces);
  }
  // The text renderer holds the raw renderer pointer and the renderer draws on the surface, so
  // each goes before what it depends on, and TTF_Quit comes last.
  void TearDown() override {
    texts.reset();
    renderer.reset();
    surface.reset();
    TTF_Quit();
  }

  DrawCommand Text(std::string_view text) const {
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.box = {{360.0f, 640.0f}, {400.0f, 80.0f}};
    command.color = {0.0f, 0.0f, 0.0f, 1.0f};
    command.fontSize = 40.0f;
    command.align = HorizontalAlign::Left;
    command.text = text;
    return command;
  }
  // Dark pixels in the command's box row band.
  int DarkPixels() const {
    int dark = 0;
    const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
    for (int y = 600; y < 680; ++y) {
      for (int x = 0; x < 720; ++x) {
        // The pitch is in bytes, so a quarter of it is the row length in 32-bit pixels. The low
        // byte of ARGB8888 is blue, enough to tell black text from white ground.
        if ((pixels[y * (surface->pitch / 4) + x] & 0xFFu) < 0x40u) ++dark;
      }
    }
    return dark;
  }
  void Clear() {
    SDL_SetRenderDrawColor(renderer.get(), 255, 255, 255, 255);
    SDL_RenderClear(renderer.get());
  }

  DesktopLog log;
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::optional<TextRenderer> texts;
  // The command's box is centred at 640, half of this 1280 height, and is 80 high, which puts it
  // on the rows 600 to 679 that DarkPixels scans.
  PixelMapping map{1.0f, {0.0f, 0.0f}, 1280.0f};
};

TEST_F(TextRendererTest, ATextThatChangesEveryFrameKeepsTheCacheBounded) {
  char text[16];
  size_t most = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    // Each frame gives a text not seen before: frame 1234 is "00:12:34". With 3000 of them, a
    // cache that never evicted would far exceed 256.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", frame / 6000, frame / 100 % 60, frame % 100);
    texts->Draw(Text(text), map);
    texts->Draw(Text("Answer"), map);  // a steady text drawn every frame
    texts->EndFrame();
    most = std::max(most, texts->cachedTexts());
  }
  EXPECT_LE(most, 256u);
  Clear();
  texts->Draw(Text("Answer"), map);
  EXPECT_GT(DarkPixels(), 0);  // the steady text survived every eviction
}

TEST_F(TextRendererTest, ACaretStandsAfterTheTextAndAloneInAnEmptyField) {
  Clear();
  texts->Draw(Text("Ann"), map);
  const int text = DarkPixels();
  Clear();
  DrawCommand withCaret = Text("Ann");
  withCaret.caret = true;
  texts->Draw(withCaret, map);
  // The text and box are unchanged, so extra dark pixels can only come from the caret.
  EXPECT_GT(DarkPixels(), text);
  Clear();
  DrawCommand empty = Text("");
  empty.caret = true;
  texts->Draw(empty, map);
  EXPECT_GT(DarkPixels(), 0);
}

}  // namespace
}  // namespace zorvella
