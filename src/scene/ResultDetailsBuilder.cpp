/*
 * Adds the details of a result to an existing card: a tap target on each slot, a count label and a
 * panel with text, replay controls and a close mark. ResultDetails on the card receives the taps
 * and holds the objects it works with. CoachReplay sits on the panel and is given the board and
 * the phrase label. The handlers keep a reference to ResultDetails, so that component has to
 * outlive the buttons.
 */
#include "scene/ResultDetailsBuilder.h"

#include "guidance/CoachReplay.h"
#include "guidance/ResultDetails.h"
#include "platform/Button.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "scene/UiKit.h"

namespace zorvella {
namespace {

using namespace ui;

// Spans 44 to 676 across and 612 to 870 up. The panel's parts are placed from its left and bottom
// edges, so they follow if this box moves.
constexpr Rect kPanel = Box(44.0f, 612.0f, 632.0f, 258.0f);
constexpr Color kPanelPaper{1.0f, 0.97f, 0.84f, 1.0f};
constexpr float kDetailFont = 28.0f;
// The replay's phrase stands beside its controls: its longest, with readings, in two lines.
constexpr float kReplayFont = 24.0f;
// Pause and step share Show me's room, so their words are a little smaller.
constexpr float kControlFont = 28.0f;

}  // namespace

// `slots` should hold no null, since each entry is used directly. Its order matters too: a slot's
// position is the number OnClickSlot receives.
void BuildResultDetails(SceneObject& card, const std::vector<SceneObject*>& slots,
                        SceneObject& notice, SceneObject& board, const Rect& countBox) {
  auto& details = card.AddComponent<ResultDetails>();
  details.NoticeText = &notice;
  TextLabel& count =
      AddLabel(card, "CountText", "", countBox, 30.0f, HorizontalAlign::Center, kAccent);
  count.announced = true;
  details.CountText = &count.gameObject();
  for (size_t i = 0; i < slots.size(); ++i) {
    // The whole slot is the tap target; the marks are drawn over a clear button.
    Button& tap = slots[i]->AddComponent<Button>();
    const SceneObject* mark = slots[i]->Find("Maru");
    // The target takes the size of the slot's "Maru" image; a slot without that child, or without
    // an image on it, gets 92 by 92.
    const Image* image = mark != nullptr ? mark->GetComponent<Image>() : nullptr;
    tap.size = image != nullptr ? image->size : Vector2{92.0f, 92.0f};
    tap.color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    // The index is copied, so each slot keeps its own number after the loop.
    OnClick(tap, [&details, i] { details.OnClickSlot(static_cast<int>(i)); });
    details.Slots.push_back(slots[i]);
  }

  SceneObject& panel = AddCard(card, "Details", kPanel, kPanelPaper);
  AddGroup(panel);
  const float left = kPanel.center.x - kPanel.size.x * 0.5f;
  const float bottom = kPanel.center.y - kPanel.size.y * 0.5f;
  // Ends at left + 560, short of the close mark that starts at left + 572, so long text does not
  // run under it.
  TextLabel& text = AddLabel(panel, "DetailText", "",
                             Box(left + 24.0f, bottom + 112.0f, kPanel.size.x - 96.0f, 134.0f),
                             kDetailFont, HorizontalAlign::Left, kInk);
  text.verticalAlign = VerticalAlign::Top;
  TextLabel& replay =
      AddLabel(panel, "ReplayText", "", Box(left + 24.0f, bottom + 12.0f, 364.0f, 104.0f),
               kReplayFont, HorizontalAlign::Left, kAccentDark);
  replay.verticalAlign = VerticalAlign::Top;
  LabelButton& showMe = AddButton(panel, "ShowMeButton", "やってみせて",
                                  Box(left + 400.0f, bottom + 16.0f, 216.0f, kButtonHeight));
  // While the replay plays, these two stand where Show me stood.
  LabelButton& pause =
      AddButton(panel, "PauseButton", "とめる",
                Box(left + 388.0f, bottom + 16.0f, 120.0f, kButtonHeight), ButtonStyle::Secondary);
  // Pause and step end at left + 616, the same right edge as Show me, with a gap of 6 between
  // them.
  LabelButton& step =
      AddButton(panel, "StepButton", "すすむ",
                Box(left + 514.0f, bottom + 16.0f, 102.0f, kButtonHeight), ButtonStyle::Secondary);
  for (LabelButton* control : {&pause, &step}) control->label().fontSize = kControlFont;
  TextLabel& close =
      AddLabel(panel, "Close", "×",
               Box(left + kPanel.size.x - 60.0f, bottom + kPanel.size.y - 56.0f, 48.0f, 48.0f),
               40.0f, HorizontalAlign::Center, kMutedInk);
  Button& closeTap = close.gameObject().AddComponent<Button>();
  // Larger than the 48 by 48 box of the mark, so a tap slightly beside it still closes the panel.
  closeTap.size = {64.0f, 64.0f};
  closeTap.color = Color{0.0f, 0.0f, 0.0f, 0.0f};

  auto& player = panel.AddComponent<CoachReplay>();
  player.Soroban = &board;
  player.PhraseText = &replay.gameObject();
  details.Panel = &panel;
  details.PanelText = &text.gameObject();
  details.ShowMeButton = &showMe.gameObject();
  details.PauseButton = &pause.gameObject();
  details.StepButton = &step.gameObject();
  OnClick(pause, [&details] { details.OnClickPause(); });
  OnClick(step, [&details] { details.OnClickStep(); });
  details.ReplayText = &replay.gameObject();
  // Holds the object that carries CoachReplay, which is the panel itself.
  details.Replay = &panel;
  OnClick(showMe, [&details] { details.OnClickShowMe(); });
  OnClick(closeTap, [&details] { details.Close(); });
}

}  // namespace zorvella
