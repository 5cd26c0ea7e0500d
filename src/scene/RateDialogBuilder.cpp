/*
 * Builds the dialog that asks for a store rating and wires it to its RateDialogWindow component.
 * The layout is worked out at compile time from the card's edges inwards, so a change to one size
 * moves the parts that depend on it. BuildRateDialog then creates the backdrop, the card, the
 * component with its texts, the buttons and last the object that carries RateManager. Both button
 * handlers go to the dialog component, which must therefore outlive them.
 */
#include "scene/RateDialogBuilder.h"

#include "core/EnglishText.h"
#include "platform/SceneObject.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"
#include "services/RateDialogWindow.h"
#include "services/RateManager.h"

namespace zorvella {
namespace {

constexpr Color kDimmed{0.08f, 0.05f, 0.03f, 0.55f};

// The card, centred in the windows' space above the board; every box below lies on it.
constexpr float kCardLeft = 60.0f;
constexpr float kCardWidth = ui::kScreenWidth - 2.0f * kCardLeft;
constexpr float kCardHeight = 480.0f;
// Half of the free height goes below the card and half above it. The space above the board must be
// at least kCardHeight; with less, the difference turns negative and the card would reach down
// over the board.
constexpr float kCardBottom =
    ui::kBoardTop + (ui::kScreenHeight - ui::kBoardTop - kCardHeight) * 0.5f;
constexpr float kPadding = 32.0f;
constexpr float kInnerLeft = kCardLeft + kPadding;
constexpr float kInnerWidth = kCardWidth - 2.0f * kPadding;
constexpr float kButtonGap = 24.0f;
// Two buttons and the gap fill the inner width exactly, so the right one ends on the card's
// padding.
constexpr float kButtonWidth = (kInnerWidth - kButtonGap) * 0.5f;
constexpr float kButtonBottom = kCardBottom + kPadding;
constexpr float kTitleHeight = 64.0f;
constexpr float kTitleBottom = kCardBottom + kCardHeight - kPadding - kTitleHeight;
constexpr float kMessageBottom = kButtonBottom + ui::kButtonHeight + 28.0f;
// The message takes what the other parts leave. Of the card's 480, the paddings use 64, the title
// 64 and the gaps 20 and 28, which leaves 304 less the button height. Taller buttons or a taller
// title therefore shrink the room for the text.
constexpr float kMessageHeight = kTitleBottom - 20.0f - kMessageBottom;

// One of a pair of texts that the dialog shows by language, with the group it is shown by.
SceneObject& AddLanguageText(SceneObject& card, const char* name, const char* text, const Rect& box,
                             float fontSize, Color color) {
  TextLabel& label = ui::AddLabel(card, name, text, box, fontSize, HorizontalAlign::Center, color);
  ui::AddGroup(label.gameObject());
  return label.gameObject();
}

}  // namespace

RateDialogWindow& BuildRateDialog(SceneObject& parent, const SceneContext& context) {
  SceneObject& window = ui::AddWindow(parent, "RateDialog");
  ui::AddBackdrop(window, "Backdrop", ui::Box(0.0f, 0.0f, ui::kScreenWidth, ui::kScreenHeight),
                  kDimmed);
  SceneObject& card =
      ui::AddCard(window, "Card", ui::Box(kCardLeft, kCardBottom, kCardWidth, kCardHeight));

  // The Japanese and the English text of a pair share one box, so they would overprint each other
  // if both were shown at once.
  const Rect titleBox = ui::Box(kInnerLeft, kTitleBottom, kInnerWidth, kTitleHeight);
  const Rect messageBox = ui::Box(kInnerLeft, kMessageBottom, kInnerWidth, kMessageHeight);
  auto& dialog = window.AddComponent<RateDialogWindow>();
  dialog.ThisWindow = &window;
  // These pointers are copied from the context as they are, with no check for null, so the context
  // must be filled in before this call.
  dialog.TitleWindow = context.titleWindow;
  dialog.AppData = context.appData;
  dialog.TitleText = &AddLanguageText(card, "TitleText", "アプリの\u200b{評価|ひょうか}", titleBox,
                                      ui::kHeadingFont, ui::kAccent);
  dialog.TitleTextE = &AddLanguageText(card, "TitleTextE", "Enjoying Zorvella?", titleBox,
                                       ui::kHeadingFont, ui::kAccent);
  dialog.DialogText =
      &AddLanguageText(card, "DialogText",
                       "ここまで\u200bよく\u200bがんばりましたね！\nよろしければ、\u200bストアで\n"
                       "この\u200bアプリの\u200b{評価|ひょうか}を\u200bお{願|ねが}いします。",
                       messageBox, ui::kBodyFont, ui::kInk);
  dialog.DialogTextE = &AddLanguageText(
      card, "DialogTextE", "You have come a long way! Would you rate this app in the store?",
      messageBox, ui::kBodyFont, ui::kInk);

  LabelButton& back =
      ui::AddButton(card, "BackButton", "あとで",
                    ui::Box(kInnerLeft, kButtonBottom, kButtonWidth, ui::kButtonHeight),
                    ui::ButtonStyle::Secondary);
  // A button's caption has no twin label; its English wording is kept in a component on the button
  // itself.
  back.gameObject().AddComponent<EnglishText>().Text = "Later";
  LabelButton& rate = ui::AddButton(card, "RateButton", "{評価|ひょうか}する",
                                    ui::Box(kInnerLeft + kButtonWidth + kButtonGap, kButtonBottom,
                                            kButtonWidth, ui::kButtonHeight));
  dialog.BackButton = &back.gameObject();
  dialog.RateButton = &rate.gameObject();
  ui::OnClick(back, [&dialog] { dialog.OnClickBack(); });
  ui::OnClick(rate, [&dialog] { dialog.OnClickRateStart(); });

  SceneObject& manager = window.AddChild("RateManager");
  manager.AddComponent<RateManager>();
  dialog.RateManager = &manager;
  return dialog;
}

}  // namespace zorvella
