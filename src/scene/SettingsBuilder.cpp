/*
 * Builds the settings window above the board: size and position buttons, three colour sliders,
 * four option switches and a row of three commands. A SettingWindow component on the window gets
 * the board, the data store and the board's material from the context, and then the objects of the
 * controls. Each control forwards its event to that component, or, for an option, to the option's
 * own component, which is also listed in Switches. The two ways out are returned too, so that the
 * scene can react to them.
 */
#include "scene/SettingsBuilder.h"

#include <string>
#include <utility>

#include "core/EnglishText.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"
#include "settings/AnswerLogToggle.h"
#include "settings/MotionPreference.h"
#include "settings/ReadingsToggle.h"
#include "settings/SettingWindow.h"
#include "settings/SoundPreference.h"

namespace zorvella {
namespace {

using ui::Box;

constexpr float kLeft = ui::kMargin;
constexpr float kWidth = ui::kScreenWidth - 2.0f * ui::kMargin;
// Half of the card's inner width, and then half of that less a gap of 10. Two quarters and their
// gap fill a half exactly, so the buttons in `pair` end where the half ends.
constexpr float kHalf = (kWidth - 20.0f) * 0.5f;
constexpr float kQuarter = (kHalf - 10.0f) * 0.5f;
// Knobs a finger takes hold of without aiming.
constexpr float kSliderHeight = 80.0f;
constexpr float kRowHeight = 84.0f;
constexpr Color kBackdrop{0.97f, 0.95f, 0.91f, 1.0f};

SceneObject& AddHeading(SceneObject& window, const char* name, const char* text, float left,
                        float bottom, float width) {
  return ui::AddLabel(window, name, text, Box(left + 10.0f, bottom, width - 10.0f, 44.0f),
                      ui::kBodyFont, HorizontalAlign::Left, ui::kMutedInk)
      .gameObject();
}

// The three sliders differ only in name, channel letter, height and colour. Each runs from 0 to 1,
// the range of one colour component, and the handle takes the fill's colour to show which channel
// it moves.
Slider& AddColorSlider(SceneObject& window, const char* name, const char* channel, float bottom,
                       Color fill) {
  ui::AddLabel(window, std::string(name) + "Label", channel,
               Box(kLeft + 20.0f, bottom, 50.0f, kSliderHeight), ui::kBodyFont);
  SceneObject& object =
      ui::AddObject(window, name, Box(kLeft + 110.0f, bottom, kWidth - 150.0f, kSliderHeight));
  auto& slider = object.AddComponent<Slider>();
  slider.size = {kWidth - 150.0f, kSliderHeight};
  slider.minValue = 0.0f;
  slider.maxValue = 1.0f;
  slider.fillColor = fill;
  slider.handleColor = fill;
  slider.trackColor = ui::kCardEdge;
  return slider;
}

// One of the learner's own options: a switch that the window keeps on "Save & Exit" and undoes
// on "Exit", saved in its own file, not SettingData.xml.
template <class Setting>
void AddSettingSwitch(SceneObject& window, SettingWindow& settings, const SceneContext& context,
                      const char* name, const char* japanese, const char* english,
                      const Rect& box) {
  constexpr float kOptionFont = 26.0f;
  Toggle& toggle = ui::AddToggle(window, name, japanese, box, kOptionFont);
  toggle.gameObject().AddComponent<EnglishText>().Text = english;
  auto& setting = toggle.gameObject().AddComponent<Setting>();
  setting.AppData = context.appData;
  setting.Switch = &toggle;
  // The component is captured by reference; it sits on the toggle's own object, next to the event
  // that calls it.
  toggle.onValueChanged.AddListener([&setting](bool on) { setting.OnValueChanged(on); });
  // An option missing from this list would still react to its switch, but the window could not
  // keep or undo it with the others.
  settings.Switches.push_back(&setting);
}

}  // namespace

SettingsObjects BuildSettings(SceneObject& parent, const SceneContext& context) {
  SceneObject& window = ui::AddWindow(parent, "SettingWindow");
  auto& settings = window.AddComponent<SettingWindow>();
  settings.ThisWindow = &window;
  settings.Soroban = context.soroban;
  settings.AppData = context.appData;
  // The material is shared, not copied, so a colour set on it here shows on the board at once.
  settings.SorobanMaterial = context.boardMaterial;

  // Above the board only: the board stays in sight for the preview.
  ui::AddBackdrop(window, "Backdrop", ui::kAboveBoard, kBackdrop);
  // Leaves 8 free at both ends: it starts 8 above the board and ends 8 below the top of the
  // screen.
  ui::AddCard(window, "Card",
              Box(kLeft - 10.0f, ui::kBoardTop + 8.0f, kWidth + 20.0f,
                  ui::kScreenHeight - ui::kBoardTop - 16.0f));
  settings.TitleText = &ui::AddLabel(window, "TitleText", "そろばんの\u200b{設定|せってい}",
                                     Box(kLeft, 1190.0f, kWidth, 70.0f), ui::kHeadingFont)
                            .gameObject();

  // The size and the position side by side, each heading over its two buttons.
  const auto pair = [&](const char* leftName, const char* leftCaption, const char* rightName,
                        const char* rightCaption, float left) {
    LabelButton& first =
        ui::AddButton(window, leftName, leftCaption,
                      Box(left + 10.0f, 1060.0f, kQuarter, kRowHeight), ui::ButtonStyle::Secondary);
    LabelButton& second = ui::AddButton(window, rightName, rightCaption,
                                        Box(left + 20.0f + kQuarter, 1060.0f, kQuarter, kRowHeight),
                                        ui::ButtonStyle::Secondary);
    return std::pair{&first, &second};
  };
  constexpr float kRightHalf = kLeft + 20.0f + kHalf;
  settings.SizeText =
      &AddHeading(window, "SizeText", "そろばんの\u200b{大|おお}きさ", kLeft, 1150.0f, kHalf);
  const auto [down, up] =
      pair("SizeDownButton", "{小|ちい}さく", "SizeUpButton", "{大|おお}きく", kLeft);
  settings.PosiText = &AddHeading(window, "PosiText", "そろばんの\u200b{位置|いち}",
                                  kRightHalf - 10.0f, 1150.0f, kHalf);
  // The extra -10 cancels the inset that `pair` adds again: the left pair ends at kLeft + 10 +
  // kHalf and this one starts 10 further right, the same gap as between two buttons of a pair.
  const auto [left, right] =
      pair("PosiLeftButton", "{左|ひだり}へ", "PosiRightButton", "{右|みぎ}へ", kRightHalf - 10.0f);
  settings.ColorText =
      &AddHeading(window, "ColorText", "そろばんの\u200b{色|いろ}", kLeft, 1016.0f, kWidth);
  // The bottoms are 82 apart for sliders 80 high, so the touch areas come close but do not
  // overlap.
  settings.RSlider = &AddColorSlider(window, "RSlider", "R", 936.0f, {0.80f, 0.20f, 0.15f, 1.0f});
  settings.GSlider = &AddColorSlider(window, "GSlider", "G", 854.0f, {0.25f, 0.65f, 0.30f, 1.0f});
  settings.BSlider = &AddColorSlider(window, "BSlider", "B", 772.0f, {0.25f, 0.40f, 0.85f, 1.0f});

  // The three commands share one row; their captions are the longest, so a smaller font.
  constexpr float kCommandWidth = (kWidth - 20.0f - 2.0f * 12.0f) / 3.0f;
  const auto command = [&](const char* name, const char* caption, int slot, ui::ButtonStyle style) {
    LabelButton& button =
        ui::AddButton(window, name, caption,
                      Box(kLeft + 10.0f + static_cast<float>(slot) * (kCommandWidth + 12.0f),
                          505.0f, kCommandWidth, ui::kButtonHeight),
                      style);
    button.label().fontSize = 30.0f;
    return &button;
  };
  LabelButton* byDefault =
      command("DefaultSettingButton", "{初期設定|しょきせってい}", 0, ui::ButtonStyle::Secondary);
  LabelButton* saveExit =
      command("ExitWithSaveButton", "{保存|ほぞん}する", 1, ui::ButtonStyle::Primary);
  LabelButton* exit = command("ExitButton", "もどる", 2, ui::ButtonStyle::Secondary);

  // The pointers from `pair` and `command` become the component's fields here. The text fields
  // below copy these, so this block has to run first.
  settings.SizeUoButton = &up->gameObject();
  settings.SizeDownButton = &down->gameObject();
  settings.PosiRightButton = &right->gameObject();
  settings.PosiLeftButton = &left->gameObject();
  settings.DefaultSettingButton = &byDefault->gameObject();
  settings.ExitWithSaveButton = &saveExit->gameObject();
  settings.ExitButton = &exit->gameObject();
  // The captions are the buttons' own.
  settings.SizeUpButtonText = settings.SizeUoButton;
  settings.SizeDownButtonText = settings.SizeDownButton;
  settings.PosiLeftButtonText = settings.PosiLeftButton;
  settings.PosiRightButtonText = settings.PosiRightButton;
  settings.SetDefaultButtonText = settings.DefaultSettingButton;
  settings.SaveExitButtonText = settings.ExitWithSaveButton;
  settings.ExitButtonText = settings.ExitButton;

  ui::OnClick(*up, [&settings] { settings.OnClickSizeUp(); });
  ui::OnClick(*down, [&settings] { settings.OnClickSizeDown(); });
  ui::OnClick(*right, [&settings] { settings.OnClickRightButton(); });
  ui::OnClick(*left, [&settings] { settings.OnClickLeftButton(); });
  ui::OnClick(*byDefault, [&settings] { settings.OnClickDefault(); });
  ui::OnClick(*saveExit, [&settings] { settings.OnClickExitWithSaveButton(); });
  ui::OnClick(*exit, [&settings] { settings.OnClickExitButton(); });
  // The learner's own options, two rows of two under the abacus's: saved in their own file, not
  // SettingData.xml. The rows keep apart by more than a finger's target grows a switch.
  constexpr float kUpperOptions = 688.0f;
  // The lower row ends at 606 + 72 = 678, which leaves 10 to the upper one; that one ends at 760,
  // 12 below the blue slider.
  constexpr float kLowerOptions = 606.0f;
  constexpr float kOptionHeight = 72.0f;
  constexpr float kOptionWidth = (kWidth - 20.0f) * 0.5f;
  constexpr float kRightOption = kLeft + 20.0f + kOptionWidth;
  const auto option = [&](float left, float bottom) {
    return Box(left, bottom, kOptionWidth, kOptionHeight);
  };
  AddSettingSwitch<ReadingsToggle>(window, settings, context, "ReadingsToggle", "ふりがな",
                                   "Furigana", option(kLeft + 10.0f, kUpperOptions));
  AddSettingSwitch<SoundPreference>(window, settings, context, "SoundToggle", "おと", "Sound",
                                    option(kRightOption, kUpperOptions));
  AddSettingSwitch<AnswerLogToggle>(window, settings, context, "AnswerLogToggle", "こたえを のこす",
                                    "Answer log", option(kLeft + 10.0f, kLowerOptions));
  AddSettingSwitch<MotionPreference>(window, settings, context, "MotionToggle", "うごきを へらす",
                                     "Less motion", option(kRightOption, kLowerOptions));

  // Has to come after the slider fields are set, since it reads them back. The handler drops the
  // value it is passed, so one method serves all three sliders.
  for (Slider* slider : {settings.RSlider, settings.GSlider, settings.BSlider}) {
    slider->onValueChanged.AddListener([&settings](float) { settings.OnSloderValueChanged(); });
  }
  // Both exits already call the component through the handlers above; the default button is not
  // returned, as it does not leave the window.
  return {&settings, &window, saveExit, exit};
}

}  // namespace zorvella
