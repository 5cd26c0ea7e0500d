#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "hosts/desktop/FontLocator.h"
#include "hosts/desktop/PixelMapping.h"
#include "platform/DrawList.h"
#include "platform/TextLayout.h"

namespace zorvella {

class Log;

// Draws text commands with SDL2_ttf. Each distinct text (with its pixel size, wrap width,
// alignment and how its marks are taken) is laid out and rasterised once, in white, into a
// texture that is then tinted by the command's colour; redrawing a frame only looks textures up,
// and textures unused for a while are dropped, as are the least recently used ones when the cache
// is full, so a text that changes every frame keeps memory flat. Glyphs that the primary face lacks
// come from the fallback face. A command's caret is a bar after the text.
class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, Log& log);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Opens the faces; without them (or after a failure, which is logged) texts are skipped.
  void Open(const FontFaces& faces);

  void Draw(const DrawCommand& command, const PixelMapping& map);
  // Called once per presented frame: drops the textures no frame has used for a while.
  void EndFrame();
  size_t cachedTexts() const { return cache_.size(); }

 private:
  // How a text is laid out; with the text, what a cached texture is found by.
  struct Style {
    int pixelSize = 0;
    int wrapWidth = 0;
    HorizontalAlign align = HorizontalAlign::Center;
    TextMarks marks = TextMarks::Literal;

    bool operator==(const Style&) const = default;
  };
  struct Entry {
    std::string text;
    Style style;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    uint64_t lastUsed = 0;
  };

  const Entry* Find(std::string_view text, const Style& style);
  SDL_Surface* Rasterise(std::string_view text, const Style& style);
  void SetPixelSize(int pixelSize);
  float Advance(char32_t c) const;
  TTF_Font* FaceFor(char32_t c) const;
  void DrawCaret(const SDL_Rect& text, int pixelSize, SDL_Color color);
  void DropLeastRecentlyUsed();
  // Blits one line's pieces, each in runs of characters of one face, the line's box at row `y`
  // of `target` below a band of `band` pixels for the readings.
  void RenderLine(std::string_view line, const Style& style, int x, int y, int band,
                  SDL_Surface* target);
  void RenderRun(std::string_view run, int x, int y, SDL_Surface* target);
  int LineWidth(std::string_view line, TextMarks marks);
  int RunWidth(std::string_view run);
  // Calls onRun(face, utf8) for each stretch of `line` that one face draws.
  template <class Fn>
  void ForEachRun(std::string_view line, Fn&& onRun);

  SDL_Renderer* renderer_;
  Log& log_;
  TTF_Font* primary_ = nullptr;
  TTF_Font* fallback_ = nullptr;
  int fontPixelSize_ = 0;
  std::unordered_map<uint64_t, Entry> cache_;
  uint64_t frame_ = 0;
  std::vector<TextLine> lines_;
  std::string run_;
  std::vector<uint64_t> ages_;
};

}  // namespace zorvella
