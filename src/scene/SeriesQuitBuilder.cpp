/*
 * Gives a window a quit button and a confirmation card, both driven by a SeriesQuit component on
 * that window. The cross calls OnClickQuit, and the card's two buttons call OnClickStop and
 * OnClickGoOn. The card is built complete and then disabled, so it stays out of sight until the
 * component needs it.
 */
#include "scene/SeriesQuitBuilder.h"

#include <string>

#include "core/EnglishText.h"
#include "core/Misc.h"
#include "guidance/SeriesQuit.h"
#include "lessons/HintShow.h"
#include "platform/SceneObject.h"
#include "scene/UiKit.h"

namespace zorvella {

using ui::Box;

namespace {

constexpr Color kVeil{0.19f, 0.13f, 0.09f, 0.45f};

}  // namespace

// `loss` supplies only the second line of the question; its strings are copied into new ones here.
// A null `hintBubble`, or one without a HintShow, simply adds no closeFirst listener.
SeriesQuit& BuildSeriesQuit(SceneObject& window, LabelButton& exit, SceneObject& result,
                            SceneObject* hintBubble, const QuitLoss& loss) {
  auto& quit = window.AddComponent<SeriesQuit>();
  quit.ExitButton = &exit;
  quit.ResultWindow = &result;
  // The bubble would stand over the card; the hint is the series' own and goes with it.
  if (auto* hint = hintBubble != nullptr ? hintBubble->GetComponent<HintShow>() : nullptr) {
    quit.closeFirst.AddListener([hint] {
      // Only a hint that is under way gets the click; an idle one is left alone.
      if (hint->IsProcessing()) hint->OnClick();
    });
  }
  LabelButton& cross = ui::AddButton(window, "QuitButton", "×", Box(606.0f, 1186.0f, 84.0f, 84.0f),
                                     ui::ButtonStyle::Secondary);
  cross.label().fontSize = 48.0f;
  ui::AddGroup(cross.gameObject());
  quit.QuitButton = &cross.gameObject();
  ui::OnClick(cross, [&quit] { quit.OnClickQuit(); });

  // Over the whole screen, board too: nothing else is tapped while it asks.
  SceneObject& card = ui::AddObject(window, "QuitConfirm", Rect{{0.0f, 0.0f}, {}});
  ui::AddGroup(card);
  ui::AddBackdrop(card, "Veil", Box(0.0f, 0.0f, ui::kScreenWidth, ui::kScreenHeight), kVeil);
  ui::AddCard(card, "Card", Box(60.0f, 640.0f, 600.0f, 360.0f));
  TextLabel& question =
      ui::AddLabel(card, "Text", std::string("とちゅうで　\u200bやめますか？\n") + loss.japanese,
                   Box(90.0f, 800.0f, 540.0f, 170.0f), ui::kBodyFont + 2.0f);
  LabelButton& stop =
      ui::AddLocalButton(card, "StopButton", "やめる", "Stop",
                         Box(90.0f, 670.0f, 255.0f, ui::kButtonHeight), ui::ButtonStyle::Secondary);
  LabelButton& goOn = ui::AddLocalButton(card, "GoOnButton", "つづける", "Keep going",
                                         Box(375.0f, 670.0f, 255.0f, ui::kButtonHeight));
  ui::OnClick(stop, [&quit] { quit.OnClickStop(); });
  ui::OnClick(goOn, [&quit] { quit.OnClickGoOn(); });
  // The label holds the Japanese question and this component the English one, so a change of
  // wording has to be made in both.
  question.gameObject().AddComponent<EnglishText>().Text =
      std::string("Stop now?\n") + loss.english;
  quit.ConfirmCard = &card;
  // Disabled last, once all its parts and handlers are in place.
  Misc::SetObjectDisable(&card);
  return quit;
}

}  // namespace zorvella
