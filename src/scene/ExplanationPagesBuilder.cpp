#include "scene/ExplanationPagesBuilder.h"

#include <algorithm>
#include <string>

#include "core/Misc.h"
#include "lessons/AbacusFigure.h"
#include "lessons/LessonContentFiles.h"
#include "lessons/TryItCheck.h"
#include "lessons/TryItCoach.h"
#include "platform/FadeGroup.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

constexpr float kPadding = 16.0f;
constexpr float kHeadingFont = 40.0f;
constexpr float kHeadingHeight = 58.0f;
constexpr float kCounterFont = 24.0f;
constexpr float kCounterWidth = 90.0f;
constexpr float kTextFont = 28.0f;
constexpr float kCaptionFont = 22.0f;
constexpr float kGap = 8.0f;
// A single figure stands beside the text, a larger board with room for a long caption.
constexpr float kSideColumnWidth = 200.0f;
constexpr float kSideFigureWidth = 180.0f;
constexpr float kSideCaptionHeight = 128.0f;
// Two to four figures stand in a row under the text, a step arrow between them.
constexpr float kRowFigureHeight = 128.0f;
constexpr float kRowFigureHeightOfFour = 120.0f;
constexpr float kRowCaptionHeight = 62.0f;
constexpr float kTryHeight = 42.0f;
constexpr float kCheckSize = 38.0f;
// The frame's proportions, so a figure's box can be given from its height or width.
const Vector2 kFrameSize = FigureDrawing::Of(FigureBeads{}).bounds.size;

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
  behaviour.Value = tryIt.value;
  behaviour.CheckMark = &check;
  const std::vector<int> rows = tryIt.Rows();
  object.AddComponent<TryItCoach>().Rows.assign(rows.begin(), rows.end());
}

// Lays one page out in `area` and builds it.
SceneObject& BuildPage(SceneObject& window, const Page& content, int index, int count,
                       const Rect& area, const std::shared_ptr<Material>& material) {
  SceneObject& page = ui::AddObject(window, "Page" + std::to_string(index), area);
  ui::AddGroup(page);
  ui::AddCard(page, "Card", area);

  const Edges inner{
      area.center.x - area.size.x * 0.5f + kPadding, area.center.y - area.size.y * 0.5f + kPadding,
      area.center.x + area.size.x * 0.5f - kPadding, area.center.y + area.size.y * 0.5f - kPadding};
  const float headingBottom = inner.top - kHeadingHeight;
  ui::AddLabel(page, "Heading", content.heading,
               ui::Box(inner.left, headingBottom, inner.width() - kCounterWidth, kHeadingHeight),
               kHeadingFont, HorizontalAlign::Left, ui::kAccentDark)
      .wrap = false;
  ui::AddLabel(page, "Counter", std::to_string(index + 1) + " / " + std::to_string(count),
               ui::Box(inner.right - kCounterWidth, headingBottom, kCounterWidth, kHeadingHeight),
               kCounterFont, HorizontalAlign::Right, ui::kMutedInk);

  Edges text{inner.left, inner.bottom, inner.right, headingBottom - kGap};
  const size_t figures = content.figures.size();
  if (figures == 1) {
    // Beside the text, at the top of the body.
    const float columnLeft = inner.right - kSideColumnWidth;
    const float figureHeight = kSideFigureWidth * kFrameSize.y / kFrameSize.x;
    const float figureTop = text.top - kGap;
    const Rect figureBox = ui::Box(columnLeft + (kSideColumnWidth - kSideFigureWidth) * 0.5f,
                                   figureTop - figureHeight, kSideFigureWidth, figureHeight);
    const Rect captionBox =
        ui::Box(columnLeft, figureTop - figureHeight - kGap - kSideCaptionHeight, kSideColumnWidth,
                kSideCaptionHeight);
    AddFigure(page, 0, content.figures[0], figureBox, captionBox, material);
    text.right = columnLeft - 2.0f * kGap;
  } else if (figures > 1) {
    const float figureHeight = figures >= 4 ? kRowFigureHeightOfFour : kRowFigureHeight;
    const float figureWidth = figureHeight * kFrameSize.x / kFrameSize.y;
    const float slot = inner.width() / static_cast<float>(figures);
    const float figureBottom = inner.bottom + kRowCaptionHeight + kGap;
    for (size_t j = 0; j < figures; ++j) {
      const float slotLeft = inner.left + slot * static_cast<float>(j);
      const Rect figureBox =
          ui::Box(slotLeft + (slot - figureWidth) * 0.5f, figureBottom, figureWidth, figureHeight);
      const Rect captionBox =
          ui::Box(slotLeft + 2.0f, inner.bottom, slot - 4.0f, kRowCaptionHeight);
      AddFigure(page, static_cast<int>(j), content.figures[j], figureBox, captionBox, material);
      // A step arrow where this figure's moves lead to the next one.
      const Figure& figure = content.figures[j];
      if (j + 1 < figures && !figure.moves.empty() &&
          figure.after == content.figures[j + 1].value) {
        ui::AddImage(page, "Step" + std::to_string(j),
                     ui::Box(slotLeft + slot - 9.0f, figureBottom + figureHeight * 0.5f - 12.0f,
                             18.0f, 24.0f),
                     ImageShape::TriangleRight, ui::kMutedInk);
      }
    }
    text.bottom = figureBottom + figureHeight + kGap;
  }
  if (content.tryIt) {
    AddTryIt(page, *content.tryIt, {text.left, text.bottom, text.right, text.bottom + kTryHeight});
    text.bottom += kTryHeight + kGap;
  }

  std::string paragraphs;
  for (const std::string& paragraph : content.paragraphs) {
    paragraphs += (paragraphs.empty() ? "" : "\n") + paragraph;
  }
  TextLabel& body = ui::AddLabel(page, "Text", paragraphs, BoxOf(text), kTextFont,
                                 HorizontalAlign::Left, ui::kInk);
  body.verticalAlign = VerticalAlign::Top;
  return page;
}

}  // namespace

std::vector<SceneObject*> BuildExplanationPages(SceneObject& window, int lessonIndex, bool japanese,
                                                Rect area,
                                                std::shared_ptr<Material> boardMaterial) {
  const LessonContent content =
      LessonContentFiles::LoadOrNotice(lessonIndex, japanese, *window.scene().services().log);
  std::vector<SceneObject*> pages;
  const int count = static_cast<int>(content.pages.size());
  for (int i = 0; i < count; ++i) {
    SceneObject& page =
        BuildPage(window, content.pages[static_cast<size_t>(i)], i, count, area, boardMaterial);
    if (i > 0) Misc::SetObjectDisable(&page);
    pages.push_back(&page);
  }
  return pages;
}

}  // namespace zorvella
