#include "scene/ExplanationPagesBuilder.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Misc.h"
#include "guidance/TryItCoach.h"
#include "pages/AbacusFigure.h"
#include "pages/LessonContentFiles.h"
#include "pages/TryItCheck.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/TextLayout.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

constexpr float kPadding = 16.0f;
// Sizes a child reads on a phone 390 pixels wide (720 units): nothing under 26 units.
constexpr float kHeadingFont = 40.0f;
// A line with readings above it.
constexpr float kHeadingHeight = 80.0f;
constexpr float kCounterFont = 26.0f;
constexpr float kCounterWidth = 90.0f;
constexpr float kTextFont = 28.0f;
constexpr float kCaptionFont = 26.0f;
constexpr float kGap = 8.0f;
// A single figure stands beside the text, a third of the card wide, its caption under it.
constexpr float kSideColumnWidth = 232.0f;
constexpr float kSideFigureWidth = 220.0f;
// Two figures stand side by side under the text, a step arrow between them, each as wide as the
// single figure, the captions under them. Three or four are shown two to a screen, so that each
// stays a third of the card wide.
constexpr size_t kFiguresPerRow = 2;
constexpr float kTryHeight = 58.0f;
// A problem written as the practice shows it stands at the right of the words.
constexpr float kStackWidth = 150.0f;
constexpr float kStackFont = 36.0f;
constexpr float kStackLine = kStackFont * 1.5f;
constexpr float kCheckSize = 38.0f;
// The small board's frame: its figure is a third of the card wide.
const Vector2 kSmallFrame = FigureDrawing::Of(FigureBeads{}).bounds.size;

struct Edges {
  float left, bottom, right, top;
  float width() const { return right - left; }
  float height() const { return top - bottom; }
};

Rect BoxOf(const Edges& e) { return ui::Box(e.left, e.bottom, e.width(), e.height()); }

void AddFigure(SceneObject& page, int index, const Figure& figure, const Rect& box,
               const Rect& captionBox, const std::shared_ptr<Material>& material) {
  SceneObject& object = ui::AddObject(page, "Figure" + std::to_string(index), box);
  auto& drawn = object.AddComponent<AbacusFigure>();
  drawn.size = box.size;
  drawn.material = material;
  drawn.SetBeads(FigureBeads::Mark(figure).drawn);
  ui::AddLabel(object, "Caption", figure.caption, captionBox, kCaptionFont, HorizontalAlign::Center,
               ui::kInk)
      .verticalAlign = VerticalAlign::Top;
}

void AddTryIt(SceneObject& page, const TryIt& tryIt, const Edges& strip) {
  SceneObject& object = ui::AddObject(page, "TryIt", BoxOf(strip));
  Image& check =
      ui::AddImage(object, "Check",
                   ui::Box(strip.left, strip.bottom + (strip.height() - kCheckSize) * 0.5f,
                           kCheckSize, kCheckSize),
                   ImageShape::Check, ui::kCorrect);
  check.thickness = 7.0f;
  check.color.a = TryItCheck::kDimAlpha;
  const float textLeft = strip.left + kCheckSize + 12.0f;
  TextLabel& label =
      ui::AddLabel(object, "Instruction", tryIt.instruction,
                   ui::Box(textLeft, strip.bottom, strip.right - textLeft, strip.height()),
                   kTextFont, HorizontalAlign::Left, ui::kAccentDark);
  label.wrap = false;
  auto& behaviour = object.AddComponent<TryItCheck>();
  behaviour.Before.assign(tryIt.before.begin(), tryIt.before.end());
  behaviour.Value = tryIt.value;
  behaviour.CheckMark = &check;
  const std::vector<int> rows = tryIt.Rows();
  object.AddComponent<TryItCoach>().Rows.assign(rows.begin(), rows.end());
}

// How high a text stands when laid out `width` wide, estimated as the app's faces draw it: the
// Japanese faces draw kana and kanji a full em wide, Latin letters and digits at most about
// two thirds of one, and a line is 1.45 em (more with readings). The page-fit test measures the
// real faces against the boxes this gives.
float EstimatedHeight(std::string_view text, float width, float fontSize) {
  if (text.empty()) return 0.0f;
  std::vector<TextLine> lines;
  BreakLines(
      text, width / fontSize, [](char32_t c) { return c < 0x2E80 ? 0.66f : 1.0f; }, lines);
  const float line = 1.45f + (HasReadings(text) ? kReadingBand : 0.0f);
  return static_cast<float>(lines.size()) * line * fontSize;
}

std::string JoinedParagraphs(const Page& content) {
  std::string paragraphs;
  for (const std::string& paragraph : content.paragraphs) {
    paragraphs += (paragraphs.empty() ? "" : "\n") + paragraph;
  }
  return paragraphs;
}

// One screen of a page: its words, its figures, or both. A page whose words and figures do
// not fit together at a readable size is shown as a screen of words and then its figures, two
// to a screen, and then its task on a screen of its own: set beside a figure of the page's
// examples, a task would read as if that figure were its answer.
// Figures split over screens keep their step arrows: out at the right of a screen whose last
// figure's moves lead to the next screen's first, and in at the left of that one.
struct Screen {
  const Page* page = nullptr;
  bool words = true;
  std::span<const Figure> figures;
  bool task = true;
  bool stepsIn = false;
  bool stepsOut = false;
  // A single figure stands in a column of its own: beside the words, or alone in the middle.
  // Otherwise the figures stand in a row under the words.
  bool column = false;
  // The column's caption runs across the card, under the words and the figure both.
  bool captionAcross = false;
};

// Whether `figure`'s moves lead to the one drawn after it.
bool LeadsTo(const Figure& figure, const Figure& next) {
  return !figure.moves.empty() && figure.after == next.value;
}

constexpr float kStepWidth = 18.0f;
constexpr float kStepHeight = 24.0f;

void AddStep(SceneObject& page, const std::string& name, float centreX, float centreY) {
  ui::AddImage(
      page, name,
      ui::Box(centreX - kStepWidth * 0.5f, centreY - kStepHeight * 0.5f, kStepWidth, kStepHeight),
      ImageShape::TriangleRight, ui::kMutedInk);
}

struct Body {
  Edges inner;
  float headingBottom;
};

Body BodyOf(const Rect& area) {
  const Edges inner{
      area.center.x - area.size.x * 0.5f + kPadding, area.center.y - area.size.y * 0.5f + kPadding,
      area.center.x + area.size.x * 0.5f - kPadding, area.center.y + area.size.y * 0.5f - kPadding};
  return {inner, inner.top - kHeadingHeight};
}

// How large a page's figures stand. A wide board's figure keeps its beads as large as the small
// board's, as far as the card allows; the figures of a page share the widest one's proportions.
struct FigureSizes {
  Vector2 frame;
  bool wide = false;
  float sideWidth = kSideFigureWidth;  // a single figure in its column
  float columnWidth = kSideColumnWidth;
  // What a figure in a row leaves of its slot: a wide figure that would fill its slot still
  // leaves room for the step arrows in the margins beside it.
  float slotGap = 24.0f;
  // A wide figure alone in a row is no wider than one of two, so that the words above it and
  // the task stay on its screen.
  float rowWidth = kSideFigureWidth;

  float HeightFor(float width) const { return width * frame.y / frame.x; }
};

FigureSizes SizesOf(const Page& content, const Edges& inner) {
  int rods = FigureBeads::kRods;
  for (const Figure& figure : content.figures) rods = std::max(rods, figure.rods);
  if (rods == FigureBeads::kRods) return {kSmallFrame, false};
  const Vector2 frame = FigureDrawing::Of(FigureBeads::OfValue(0, rods)).bounds.size;
  const float side = std::min(kSideFigureWidth * frame.x / kSmallFrame.x, inner.width() - 24.0f);
  constexpr float kWideSlotGap = 40.0f;
  return {frame, true, side, side + kSideColumnWidth - kSideFigureWidth, kWideSlotGap,
          inner.width() / static_cast<float>(kFiguresPerRow) - kWideSlotGap};
}

float RowFigureWidth(const Edges& inner, size_t figures, const FigureSizes& sizes) {
  const float slot = inner.width() / static_cast<float>(figures);
  return std::min({sizes.sideWidth, sizes.rowWidth, slot - sizes.slotGap});
}

// Room for the longest caption of a row, in lines of the caption font.
float RowCaptionHeight(std::span<const Figure> row, const Edges& inner) {
  const float slot = inner.width() / static_cast<float>(row.size());
  float height = 0.0f;
  for (const Figure& figure : row) {
    height = std::max(height, EstimatedHeight(figure.caption, slot - 4.0f, kCaptionFont));
  }
  return height + kGap;
}

float StackHeight(const Page& content) {
  return content.stack.empty()
             ? 0.0f
             : static_cast<float>(content.stack.size() + 1) * kStackLine + 3.0f * kGap;
}

// The rows from the top, the line, and the total under it, as the practice's panels show them.
void AddStack(SceneObject& page, const Page& content, float right, float top) {
  const float left = right - kStackWidth;
  const float height = StackHeight(content);
  SceneObject& object =
      ui::AddCard(page, "Stack", ui::Box(left, top - height, kStackWidth, height));
  std::string rows;
  int total = 0;
  for (const int row : content.stack) {
    rows += std::to_string(row) + "\n";
    total += row;
  }
  rows.pop_back();
  const float rowsHeight = static_cast<float>(content.stack.size()) * kStackLine;
  const float rowsBottom = top - kGap - rowsHeight;
  TextLabel& drawn = ui::AddLabel(
      object, "Rows", rows, ui::Box(left + kGap, rowsBottom, kStackWidth - 3.0f * kGap, rowsHeight),
      kStackFont, HorizontalAlign::Right);
  drawn.minusSign = true;
  drawn.wrap = false;
  ui::AddImage(object, "Rule",
               ui::Box(left + kGap, rowsBottom - kGap, kStackWidth - 2.0f * kGap, 4.0f),
               ImageShape::Rectangle, ui::kInk);
  ui::AddLabel(
      object, "Total", std::to_string(total),
      ui::Box(left + kGap, rowsBottom - kGap - kStackLine, kStackWidth - 3.0f * kGap, kStackLine),
      kStackFont, HorizontalAlign::Right, ui::kAccentDark)
      .wrap = false;
}

// The room left for the words under the heading, and the task if there is one.
float WordsRoom(const Page& content, const Body& body) {
  const float room = body.headingBottom - kGap - body.inner.bottom;
  return content.tryIt ? room - (kTryHeight + kGap) : room;
}

float WordsWidth(const Page& content, float width) {
  return width - (content.stack.empty() ? 0.0f : kStackWidth + 2.0f * kGap);
}

// How high the words stand beside a single figure's column that begins at `columnLeft`.
float WordsBesideHeight(const Page& content, const Edges& inner, float columnLeft) {
  return EstimatedHeight(JoinedParagraphs(content),
                         WordsWidth(content, columnLeft - 2.0f * kGap - inner.left), kTextFont);
}

// How a page's single figure fits beside its words on one screen of `area`: its caption under
// it in its column, or, when that column is too narrow for it, across the card under both.
enum class Beside { DoesNotFit, CaptionInColumn, CaptionAcross };

Beside FitsBeside(const Page& content, const Rect& area) {
  const Body body = BodyOf(area);
  const FigureSizes sizes = SizesOf(content, body.inner);
  // Words squeezed beside a figure wider than half the card read worse than words above it.
  if (sizes.wide && sizes.columnWidth > body.inner.width() * 0.5f) return Beside::DoesNotFit;
  const float room = WordsRoom(content, body);
  const float wordsHeight =
      WordsBesideHeight(content, body.inner, body.inner.right - sizes.columnWidth);
  if (wordsHeight > room) return Beside::DoesNotFit;
  const float figureHeight = sizes.HeightFor(sizes.sideWidth);
  const std::string& caption = content.figures[0].caption;
  if (EstimatedHeight(caption, sizes.columnWidth, kCaptionFont) <=
      room - figureHeight - 2.0f * kGap) {
    return Beside::CaptionInColumn;
  }
  const float acrossRoom = room - std::max(wordsHeight, figureHeight) - 2.0f * kGap;
  return EstimatedHeight(caption, body.inner.width(), kCaptionFont) <= acrossRoom
             ? Beside::CaptionAcross
             : Beside::DoesNotFit;
}

// Whether the page's words, its task and its figures in a row under them fit on one screen of
// `area`.
bool FitsUnder(const Page& content, const Rect& area) {
  const Body body = BodyOf(area);
  const size_t figures = content.figures.size();
  if (figures > kFiguresPerRow) return false;
  float room = WordsRoom(content, body);
  if (figures > 0) {
    const FigureSizes sizes = SizesOf(content, body.inner);
    room -= RowCaptionHeight(content.figures, body.inner) + kGap +
            sizes.HeightFor(RowFigureWidth(body.inner, figures, sizes)) + kGap;
  }
  return EstimatedHeight(JoinedParagraphs(content), WordsWidth(content, body.inner.width()),
                         kTextFont) <= room &&
         StackHeight(content) <= room;
}

// Lays one screen out in `area` and builds it.
SceneObject& BuildScreen(SceneObject& window, const Screen& screen, int index, int count,
                         const Rect& area, const std::shared_ptr<Material>& material) {
  const Page& content = *screen.page;
  SceneObject& page = ui::AddObject(window, "Page" + std::to_string(index), area);
  ui::AddGroup(page);
  ui::AddCard(page, "Card", area);

  const Body body = BodyOf(area);
  const Edges& inner = body.inner;
  const FigureSizes sizes = SizesOf(content, inner);
  const float headingBottom = body.headingBottom;
  ui::AddLabel(page, "Heading", content.heading,
               ui::Box(inner.left, headingBottom, inner.width() - kCounterWidth, kHeadingHeight),
               kHeadingFont, HorizontalAlign::Left, ui::kAccentDark)
      .wrap = false;
  ui::AddLabel(page, "Counter", std::to_string(index + 1) + " / " + std::to_string(count),
               ui::Box(inner.right - kCounterWidth, headingBottom, kCounterWidth, kHeadingHeight),
               kCounterFont, HorizontalAlign::Right, ui::kMutedInk);

  Edges text{inner.left, inner.bottom, inner.right, headingBottom - kGap};
  const std::span<const Figure> shown = screen.figures;
  const size_t figures = shown.size();
  if (screen.column) {
    // Beside the text, at the top of the body; on a screen of its own, in the middle.
    const float columnWidth = sizes.columnWidth;
    const float figureWidth = sizes.sideWidth;
    const float columnLeft = screen.words ? inner.right - columnWidth
                                          : inner.left + (inner.width() - columnWidth) * 0.5f;
    const float figureHeight = sizes.HeightFor(figureWidth);
    const float figureTop = text.top - kGap - (content.tryIt ? kTryHeight + kGap : 0.0f);
    const Rect figureBox = ui::Box(columnLeft + (columnWidth - figureWidth) * 0.5f,
                                   figureTop - figureHeight, figureWidth, figureHeight);
    float captionTop = figureTop - figureHeight - kGap;
    // A caption across the card begins under the figure and under the words beside it, which
    // then end above it; alone on its screen, the figure's caption takes the card's width too.
    if (screen.words && screen.captionAcross) {
      const float wordsTop = figureTop + kGap;
      captionTop =
          std::min(captionTop, wordsTop - WordsBesideHeight(content, inner, columnLeft) - kGap);
      text.bottom = captionTop + kGap;
    }
    const Rect captionBox =
        screen.words && !screen.captionAcross
            ? ui::Box(columnLeft, inner.bottom, columnWidth, captionTop - inner.bottom)
            : ui::Box(inner.left, inner.bottom, inner.width(), captionTop - inner.bottom);
    AddFigure(page, 0, shown[0], figureBox, captionBox, material);
    // Alone on a screen of figures, it may follow from the screen before or lead to the next.
    const float reach = figureWidth * 0.5f + 3.0f * kGap;
    if (screen.stepsIn) AddStep(page, "StepIn", figureBox.center.x - reach, figureBox.center.y);
    if (screen.stepsOut) AddStep(page, "StepOut", figureBox.center.x + reach, figureBox.center.y);
    text.right = columnLeft - 2.0f * kGap;
  } else if (figures > 0) {
    const float figureWidth = RowFigureWidth(inner, figures, sizes);
    const float figureHeight = sizes.HeightFor(figureWidth);
    const float slot = inner.width() / static_cast<float>(figures);
    const float captionHeight = RowCaptionHeight(shown, inner);
    // Under the words, or in the middle of a screen of their own (with the task above them).
    float figureBottom = inner.bottom + captionHeight + kGap;
    if (!screen.words) {
      const float block = captionHeight + kGap + figureHeight +
                          (content.tryIt && screen.task ? kTryHeight + kGap : 0.0f);
      figureBottom += std::max(0.0f, (text.top - inner.bottom - block) * 0.5f);
    }
    for (size_t j = 0; j < figures; ++j) {
      const float slotLeft = inner.left + slot * static_cast<float>(j);
      const Rect figureBox =
          ui::Box(slotLeft + (slot - figureWidth) * 0.5f, figureBottom, figureWidth, figureHeight);
      const Rect captionBox =
          ui::Box(slotLeft + 2.0f, figureBottom - kGap - captionHeight, slot - 4.0f, captionHeight);
      AddFigure(page, static_cast<int>(j), shown[j], figureBox, captionBox, material);
      // A step arrow where this figure's moves lead to the next one, in the gap between them
      // or, to and from the screens beside, in the margin of the card.
      const float middle = figureBottom + figureHeight * 0.5f;
      const float margin = (slot - figureWidth) * 0.25f;
      if (j + 1 < figures && LeadsTo(shown[j], shown[j + 1])) {
        AddStep(page, "Step" + std::to_string(j), slotLeft + slot, middle);
      }
      if (j == 0 && screen.stepsIn) AddStep(page, "StepIn", slotLeft + margin, middle);
      if (j + 1 == figures && screen.stepsOut) {
        AddStep(page, "StepOut", slotLeft + slot - margin, middle);
      }
    }
    text.bottom = figureBottom + figureHeight + kGap;
  }
  // The task stands with the figures, under the words that lead to it; on a screen of its own,
  // in the middle.
  if (content.tryIt && screen.task) {
    if (!screen.words && figures == 0) {
      const float middle = (text.top + text.bottom) * 0.5f;
      AddTryIt(page, *content.tryIt,
               {text.left, middle - kTryHeight * 0.5f, text.right, middle + kTryHeight * 0.5f});
    } else if (screen.column) {
      AddTryIt(page, *content.tryIt, {inner.left, text.top - kTryHeight, inner.right, text.top});
      text.top -= kTryHeight + kGap;
    } else {
      AddTryIt(page, *content.tryIt,
               {text.left, text.bottom, text.right, text.bottom + kTryHeight});
      text.bottom += kTryHeight + kGap;
    }
  }

  if (screen.words && !content.stack.empty()) {
    AddStack(page, content, text.right, text.top);
    text.right -= kStackWidth + 2.0f * kGap;
  }
  if (screen.words) {
    ui::AddLabel(page, "Text", JoinedParagraphs(content), BoxOf(text), kTextFont,
                 HorizontalAlign::Left, ui::kInk)
        .verticalAlign = VerticalAlign::Top;
  }
  return page;
}

// The pages' texts carry the readings their content files give them: a word has its reading
// where it is first used on a page, and none is added.
void KeepReadingsAsWritten(SceneObject& object) {
  if (auto* label = object.GetComponent<TextLabel>()) label->SetReadingsAsWritten(true);
  for (int i = 0; i < object.childCount(); ++i) KeepReadingsAsWritten(*object.child(i));
}

}  // namespace

std::vector<SceneObject*> BuildExplanationPages(SceneObject& window, int lessonIndex, bool japanese,
                                                Rect area,
                                                std::shared_ptr<Material> boardMaterial) {
  const LessonContent content =
      LessonContentFiles::LoadOrNotice(lessonIndex, japanese, *window.scene().services().log);
  std::vector<Screen> screens;
  for (const Page& page : content.pages) {
    const std::span<const Figure> figures = page.figures;
    // A single figure beside the words where they fit so, else the figures under the words.
    const Beside beside = figures.size() == 1 ? FitsBeside(page, area) : Beside::DoesNotFit;
    if (beside != Beside::DoesNotFit) {
      screens.push_back(
          {&page, true, figures, true, false, false, true, beside == Beside::CaptionAcross});
      continue;
    }
    if (FitsUnder(page, area)) {
      screens.push_back({&page, true, figures, true});
      continue;
    }
    screens.push_back({&page, true, {}, false});
    for (size_t first = 0; first < figures.size(); first += kFiguresPerRow) {
      const size_t count = std::min(kFiguresPerRow, figures.size() - first);
      const size_t end = first + count;
      screens.push_back({&page, false, figures.subspan(first, count), false,
                         first > 0 && LeadsTo(figures[first - 1], figures[first]),
                         end < figures.size() && LeadsTo(figures[end - 1], figures[end]),
                         count == 1, count == 1});
    }
    if (page.tryIt) screens.push_back({&page, false, {}, true});
  }
  std::vector<SceneObject*> pages;
  const int count = static_cast<int>(screens.size());
  for (int i = 0; i < count; ++i) {
    SceneObject& page =
        BuildScreen(window, screens[static_cast<size_t>(i)], i, count, area, boardMaterial);
    KeepReadingsAsWritten(page);
    if (i > 0) Misc::SetObjectDisable(&page);
    pages.push_back(&page);
  }
  return pages;
}

}  // namespace zorvella
