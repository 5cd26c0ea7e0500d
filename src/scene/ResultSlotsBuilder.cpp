/*
 * Lays out numbered result slots in rows of five, each with a caption and three stacked marks that
 * start hidden. BuildResultSlots returns the slots and captions in matching order, as pointers to
 * objects it has added under the parent.
 */
#include "scene/ResultSlotsBuilder.h"

#include <algorithm>
#include <string>

#include "lessons/ResultMaruBatsu.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

constexpr int kPerRow = 5;
constexpr float kMarkSize = 92.0f;
constexpr float kCaptionHeight = 34.0f;

SceneObject& AddMark(SceneObject& slot, const char* name, const Rect& box, ImageShape shape,
                     Color color) {
  Image& mark = AddImage(slot, name, box, shape, color);
  mark.thickness = 11.0f;
  // Nothing is filled and the group is fully transparent, so both values must be raised before the
  // mark can be seen.
  mark.fillAmount = 0.0f;
  AddGroup(mark.gameObject()).alpha = 0.0f;
  return mark.gameObject();
}

}  // namespace

ResultSlots BuildResultSlots(SceneObject& parent, int count, const Rect& area) {
  ResultSlots built;
  // Rounds up: 7 slots give (7 + 4) / 5 = 2 rows. A count of 0 gives 0 rows, and the max below
  // then prevents a division by zero.
  const int rows = (count + kPerRow - 1) / kPerRow;
  const float pitchX = area.size.x / kPerRow;
  const float pitchY = area.size.y / static_cast<float>(std::max(rows, 1));
  const float left = area.center.x - area.size.x * 0.5f;
  const float top = area.center.y + area.size.y * 0.5f;
  for (int i = 0; i < count; ++i) {
    // Slot i = 6 sits in column 1, row 1, so its centre is 1.5 pitches from the left. Columns are
    // a fifth of the width even when fewer slots are asked for.
    const float x = left + pitchX * (static_cast<float>(i % kPerRow) + 0.5f);
    const float rowTop = top - pitchY * static_cast<float>(i / kPerRow);
    // Names and captions count from 1, the returned vectors from 0: "Slot1" is slots[0].
    const std::string number = std::to_string(i + 1);

    TextLabel& caption =
        AddLabel(parent, "Caption" + number, number,
                 Rect{{x, rowTop - kCaptionHeight * 0.5f}, {pitchX, kCaptionHeight}}, 26.0f,
                 HorizontalAlign::Center, kMutedInk);
    built.captions.push_back(&caption.gameObject());

    // The mark ends 34 + 8 + 92 = 134 below the row's top, so rows need a pitch of at least that
    // much to stay apart.
    const Rect box{{x, rowTop - kCaptionHeight - 8.0f - kMarkSize * 0.5f}, {kMarkSize, kMarkSize}};
    SceneObject& slot = AddObject(parent, "Slot" + number, box);
    AddGroup(slot);
    auto& marks = slot.AddComponent<ResultMaruBatsu>();
    // BuildResultDetails looks this child up by the name "Maru" to size its tap area.
    marks.MaruImage = &AddMark(slot, "Maru", box, ImageShape::Ring, kCorrect);
    marks.MaruImageE = &AddMark(slot, "MaruE", box, ImageShape::Check, kCorrect);
    marks.BatsuImage = &AddMark(slot, "Batsu", box, ImageShape::Cross, kWrong);
    built.slots.push_back(&slot);
  }
  return built;
}

}  // namespace zorvella
