#include "hosts/desktop/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "hosts/desktop/SdlColor.h"
#include "platform/Log.h"
#include "platform/Utf8.h"

namespace zorvella {
namespace {

constexpr int kMaxPixelSize = 512;
constexpr float kMaxBoxPixels = 1.0e6f;
// A texture no presented frame has used for this many frames is dropped.
constexpr uint64_t kUnusedFrames = 600;
constexpr uint64_t kSweepEvery = 256;
// However fast texts change (a stopwatch makes new ones every frame), the cache holds at most
// this many; when full, the least recently used quarter goes.
constexpr size_t kMaxEntries = 256;
constexpr SDL_Color kWhite{255, 255, 255, 255};

template <class Style>
uint64_t HashOf(std::string_view text, const Style& style) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
  for (const char c : text) mix(static_cast<unsigned char>(c));
  mix(static_cast<uint64_t>(style.pixelSize) << 32 | static_cast<uint32_t>(style.wrapWidth));
  mix(static_cast<uint64_t>(style.align) << 8 | static_cast<uint64_t>(style.marks));
  return hash;
}

// The ideographic face's ink reaches this far above its baseline and below it, in ems; a
// reading sits this far above its base's ink.
constexpr float kInkAbove = 0.88f;
constexpr float kInkBelow = 0.12f;
constexpr float kReadingGap = 0.05f;

int AlignedOffset(HorizontalAlign align, int room) {
  switch (align) {
    case HorizontalAlign::Left:
      return 0;
    case HorizontalAlign::Center:
      return room / 2;
    case HorizontalAlign::Right:
      return room;
  }
  return 0;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

TextRenderer::~TextRenderer() {
  for (auto& [hash, entry] : cache_) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
  }
  if (fallback_ != nullptr) TTF_CloseFont(fallback_);
  if (primary_ != nullptr) TTF_CloseFont(primary_);
}

void TextRenderer::Open(const FontFaces& faces) {
  constexpr int kInitialSize = 32;
  primary_ = TTF_OpenFontIndex(faces.primary.file.c_str(), kInitialSize, faces.primary.index);
  if (primary_ == nullptr) {
    log_.Error("cannot open font " + faces.primary.file + ": " + TTF_GetError() +
               "; texts are not drawn");
    return;
  }
  if (faces.fallback) {
    fallback_ =
        TTF_OpenFontIndex(faces.fallback->file.c_str(), kInitialSize, faces.fallback->index);
    if (fallback_ == nullptr) {
      log_.Warning("cannot open fallback font " + faces.fallback->file + ": " + TTF_GetError());
    }
  }
  fontPixelSize_ = kInitialSize;
}

void TextRenderer::Draw(const DrawCommand& command, const PixelMapping& map) {
  if (primary_ == nullptr || (command.text.empty() && !command.caret) ||
      !(command.color.a > 0.0f)) {
    return;
  }
  const float pixels = command.fontSize * map.scale;
  if (!(pixels >= 0.5f)) return;  // too small to read, or not a number
  const int pixelSize =
      static_cast<int>(std::lround(std::min(pixels, static_cast<float>(kMaxPixelSize))));
  const float boxWidth = command.box.size.x * map.scale;
  const float boxHeight = command.box.size.y * map.scale;
  const SDL_FPoint topLeft = map({command.box.center.x - command.box.size.x * 0.5f,
                                  command.box.center.y + command.box.size.y * 0.5f});
  // A box that is not a number, or absurdly large, is bad data: its text is not drawn.
  for (const float value : {boxWidth, boxHeight, topLeft.x, topLeft.y}) {
    if (!(std::abs(value) < kMaxBoxPixels)) return;
  }
  const SDL_Color color = ToSdlColor(command.color);
  const Entry* entry = nullptr;
  if (!command.text.empty()) {
    const int wrapWidth = command.wrap ? std::max(1, static_cast<int>(boxWidth)) : 0;
    // A text without readings looks the same with them on or off: one texture serves both.
    const TextMarks marks = command.marks == TextMarks::Readings && !HasReadings(command.text)
                                ? TextMarks::Bases
                                : command.marks;
    entry = Find(command.text, {pixelSize, wrapWidth, command.align, marks});
  }
  const int width = entry != nullptr ? entry->width : 0;
  const int height =
      entry != nullptr && entry->height > 0 ? entry->height : TTF_FontLineSkip(primary_);
  float x = topLeft.x;
  if (command.align == HorizontalAlign::Center) x += (boxWidth - width) * 0.5f;
  if (command.align == HorizontalAlign::Right) x += boxWidth - width;
  float y = topLeft.y;
  if (command.verticalAlign == VerticalAlign::Middle) y += (boxHeight - height) * 0.5f;
  if (command.verticalAlign == VerticalAlign::Bottom) y += boxHeight - height;
  // Whole pixels: a texture drawn at a fraction of a pixel would be resampled and blurred.
  const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), width,
                        height};
  if (entry != nullptr && entry->texture != nullptr) {
    SDL_SetTextureColorMod(entry->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(entry->texture, color.a);
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &target);
  }
  if (command.caret) DrawCaret(target, pixelSize, color);
}

void TextRenderer::DrawCaret(const SDL_Rect& text, int pixelSize, SDL_Color color) {
  const int width = std::max(2, pixelSize / 14);
  const int inset = text.h / 8;
  const SDL_Rect caret{text.x + text.w + 1, text.y + inset, width, text.h - 2 * inset};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &caret);
}

const TextRenderer::Entry* TextRenderer::Find(std::string_view text, const Style& style) {
  const uint64_t hash = HashOf(text, style);
  const auto found = cache_.find(hash);
  if (found != cache_.end()) {
    Entry& entry = found->second;
    if (entry.text == text && entry.style == style) {
      entry.lastUsed = frame_;
      return &entry;
    }
    // A hash collision: the newer text takes the slot.
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    cache_.erase(found);
  }
  if (cache_.size() >= kMaxEntries) DropLeastRecentlyUsed();
  Entry entry{std::string(text), style, nullptr, 0, 0, frame_};
  // A text that cannot be drawn is remembered too, so it is not retried every frame.
  if (SDL_Surface* surface = Rasterise(text, style)) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture != nullptr) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    } else {
      log_.Warning(std::string("cannot create a text texture: ") + SDL_GetError());
    }
  }
  return &cache_.insert_or_assign(hash, std::move(entry)).first->second;
}

TTF_Font* TextRenderer::FaceFor(char32_t c) const {
  if (fallback_ != nullptr && !TTF_GlyphIsProvided32(primary_, c) &&
      TTF_GlyphIsProvided32(fallback_, c)) {
    return fallback_;
  }
  return primary_;
}

void TextRenderer::SetPixelSize(int pixelSize) {
  if (fontPixelSize_ == pixelSize) return;
  TTF_SetFontSize(primary_, pixelSize);
  if (fallback_ != nullptr) TTF_SetFontSize(fallback_, pixelSize);
  fontPixelSize_ = pixelSize;
}

float TextRenderer::Advance(char32_t c) const {
  if (c < 0x20) return 0.0f;
  int width = 0;
  TTF_GlyphMetrics32(FaceFor(c), c, nullptr, nullptr, nullptr, nullptr, &width);
  return static_cast<float>(width);
}

SDL_Surface* TextRenderer::Rasterise(std::string_view text, const Style& style) {
  SetPixelSize(style.pixelSize);
  BreakLines(
      text, static_cast<float>(style.wrapWidth), [this](char32_t c) { return Advance(c); }, lines_,
      style.marks);
  int width = 0;
  for (const TextLine& line : lines_) {
    width = std::max(width, LineWidth(text.substr(line.begin, line.end - line.begin), style.marks));
  }
  const int band = style.marks == TextMarks::Readings
                       ? static_cast<int>(std::lround(style.pixelSize * kReadingBand))
                       : 0;
  const int lineSkip = TTF_FontLineSkip(primary_) + band;
  const int height = lineSkip * static_cast<int>(lines_.size());
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  // Transparent white: blending white glyphs onto it keeps their edges white, not grey.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  int y = 0;
  for (const TextLine& line : lines_) {
    const std::string_view content = text.substr(line.begin, line.end - line.begin);
    const int x = AlignedOffset(style.align, width - LineWidth(content, style.marks));
    RenderLine(content, style, x, y, band, surface);
    y += lineSkip;
  }
  return surface;
}

template <class Fn>
void TextRenderer::ForEachRun(std::string_view line, Fn&& onRun) {
  size_t position = 0;
  while (position < line.size()) {
    TTF_Font* face = nullptr;
    run_.clear();
    // Gather a run of characters that one face draws; control characters are left out.
    while (position < line.size()) {
      size_t next = position;
      const char32_t c = DecodeUtf8(line, next).value_or(kReplacementCharacter);
      TTF_Font* charFace = FaceFor(c);
      if (face != nullptr && charFace != face) break;
      face = charFace;
      if (c >= 0x20) AppendUtf8(run_, c);
      position = next;
    }
    if (!run_.empty()) onRun(face, run_.c_str());
  }
}

int TextRenderer::RunWidth(std::string_view run) {
  int width = 0;
  ForEachRun(run, [&width](TTF_Font* face, const char* glyphs) {
    int runWidth = 0;
    if (TTF_SizeUTF8(face, glyphs, &runWidth, nullptr) == 0) width += runWidth;
  });
  return width;
}

int TextRenderer::LineWidth(std::string_view line, TextMarks marks) {
  int width = 0;
  ForEachPiece(
      line, [this](char32_t c) { return Advance(c); }, marks,
      [this, &width](const TextPiece& piece) {
        // A base run as the face shapes it; a reading as its advances say (plus a pixel for
        // rounding), since it is drawn at another size.
        const int extent =
            piece.reading ? static_cast<int>(std::ceil(piece.width)) + 1 : RunWidth(piece.text);
        width = std::max(width, static_cast<int>(std::lround(piece.x)) + extent);
      });
  return width;
}

void TextRenderer::RenderLine(std::string_view line, const Style& style, int x, int y, int band,
                              SDL_Surface* target) {
  const int readingSize =
      std::max(1, static_cast<int>(std::lround(style.pixelSize * kReadingScale)));
  // The reading's ink ends just above its base's ink.
  const int baseInkTop =
      y + band + TTF_FontAscent(primary_) - static_cast<int>(kInkAbove * style.pixelSize);
  ForEachPiece(
      line, [this](char32_t c) { return Advance(c); }, style.marks,
      [&](const TextPiece& piece) {
        const int at = x + static_cast<int>(std::lround(piece.x));
        if (!piece.reading) {
          RenderRun(piece.text, at, y + band, target);
          return;
        }
        SetPixelSize(readingSize);
        const int readingTop = baseInkTop - static_cast<int>(kReadingGap * style.pixelSize) -
                               TTF_FontAscent(primary_) - static_cast<int>(kInkBelow * readingSize);
        RenderRun(piece.text, at, std::max(y, readingTop), target);
        SetPixelSize(style.pixelSize);
      });
}

void TextRenderer::RenderRun(std::string_view run, int x, int y, SDL_Surface* target) {
  ForEachRun(run, [&x, y, target](TTF_Font* face, const char* glyphs) {
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(face, glyphs, kWhite)) {
      SDL_Rect at{x, y, surface->w, surface->h};
      SDL_BlitSurface(surface, nullptr, target, &at);
      x += surface->w;
      SDL_FreeSurface(surface);
    }
  });
}

void TextRenderer::DropLeastRecentlyUsed() {
  std::vector<uint64_t>& ages = ages_;
  ages.clear();
  for (const auto& item : cache_) ages.push_back(item.second.lastUsed);
  const size_t keep = kMaxEntries - kMaxEntries / 4;
  std::nth_element(ages.begin(), ages.end() - static_cast<std::ptrdiff_t>(keep), ages.end());
  const uint64_t oldestKept = *(ages.end() - static_cast<std::ptrdiff_t>(keep));
  std::erase_if(cache_, [oldestKept](const auto& item) {
    const Entry& entry = item.second;
    if (entry.lastUsed >= oldestKept) return false;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    return true;
  });
  // Many entries of one age (all of the last frame) may keep the cache full: then the oldest
  // of them go one by one until there is room.
  while (cache_.size() >= kMaxEntries) {
    auto oldest = cache_.begin();
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
      if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest->second.texture != nullptr) SDL_DestroyTexture(oldest->second.texture);
    cache_.erase(oldest);
  }
}

void TextRenderer::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(cache_, [this](const auto& item) {
    const Entry& entry = item.second;
    if (entry.lastUsed + kUnusedFrames >= frame_) return false;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    return true;
  });
}

}  // namespace zorvella
