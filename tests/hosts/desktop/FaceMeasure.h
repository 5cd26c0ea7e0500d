#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/TextLayout.h"

namespace zorvella {

class SceneObject;
class TextLabel;

// Every TextLabel at and below `object`, with its path from `path`.
void CollectLabels(const SceneObject& object, const std::string& path,
                   std::vector<std::pair<std::string, const TextLabel*>>& labels);

// The first of `lines` (after the first) that begins inside a phrase of `text`: one that does
// not follow a line end, a space or a break mark. A text without marks breaks beside any CJK
// character, so each of its wrapped lines counts. `lines.size()` when every line begins between
// phrases.
size_t LineBeginningInsidePhrase(std::string_view text, const std::vector<TextLine>& lines);

// Lays labels out as the desktop's text renderer does, with its fonts (reference units are
// pixels at the 720 x 1280 reference size), so tests can check that texts fit their boxes.
class FaceMeasure {
 public:
  struct Layout {
    std::vector<TextLine> lines;
    int lineSkip = 0;  // with the readings' band when the text has readings
    int widest = 0;
  };

  // False when no font is found (the test skips) or it cannot be opened.
  bool Open();
  ~FaceMeasure();
  Layout Measure(const TextLabel& label);

 private:
  struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
  };
  std::unique_ptr<TTF_Font, FontCloser> primary_;
  std::unique_ptr<TTF_Font, FontCloser> fallback_;
  bool initialised_ = false;
};

// Checks that `label`'s text stands in its box. A line's leading may stand out of a tight box
// (the ink is centred in it); a line more than the box holds would stand over what is next to it.
void ExpectFits(FaceMeasure& faces, const TextLabel& label);

}  // namespace zorvella
