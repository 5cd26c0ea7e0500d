#include "hosts/desktop/SdlRenderer.h"

#include <cmath>

#include "platform/DrawList.h"

namespace zorvella {
namespace {

// The bars beside a letterboxed frame, and the reference area under whatever the scene draws.
constexpr SDL_Color kLetterbox{24, 24, 28, 255};
constexpr SDL_Color kBackground{245, 241, 232, 255};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Log& log, const std::optional<FontFaces>& fonts)
    : renderer_(renderer), texts_(renderer, log) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (fonts) texts_.Open(*fonts);
}

void SdlRenderer::Draw(const DrawList& list, const PixelMapping& map) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(renderer_);

  const SDL_FPoint topLeft = map({0.0f, Camera::kReferenceHeight});
  const SDL_FPoint bottomRight = map({Camera::kReferenceWidth, 0.0f});
  const SDL_Rect area{static_cast<int>(std::lround(topLeft.x)),
                      static_cast<int>(std::lround(topLeft.y)),
                      static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                      static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
  SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
  SDL_RenderFillRect(renderer_, &area);
  SDL_RenderSetClipRect(renderer_, &area);

  for (const DrawCommand& command : list.commands()) {
    if (command.kind == DrawKind::Text) {
      // Texts are drawn in their place in the order, so what lies above them still covers them.
      shapes_.Flush(renderer_);
      texts_.Draw(command, map);
    } else {
      shapes_.Add(command, list.vertices(), map);
    }
  }
  shapes_.Flush(renderer_);
  texts_.EndFrame();
}

}  // namespace zorvella
