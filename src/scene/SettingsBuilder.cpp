#include "scene/SettingsBuilder.h"

#include <string>
#include <utility>

#include "core/EnglishText.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"
#include "settings/MotionPreference.h"
#include "settings/ReadingsToggle.h"
#include "settings/SettingWindow.h"
#include "settings/SoundPreference.h"

namespace zorvella {
namespace {

using ui::Box;

constexpr float kLeft = ui::kMargin;
constexpr float kWidth = ui::kScreenWidth - 2.0f * ui::kMargin;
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

}  // namespace

SettingsObjects BuildSettings(SceneObject& parent, const SceneContext& context) {
  SceneObject& window = ui::AddWindow(parent, "SettingWindow");
  auto& settings = window.AddComponent<SettingWindow>();
  settings.ThisWindow = &window;
  settings.Soroban = context.soroban;
  settings.AppData = context.appData;
  settings.SorobanMaterial = context.boardMaterial;

  // Above the board only: the board stays in sight for the preview.
  ui::AddBackdrop(window, "Backdrop", ui::kAboveBoard, kBackdrop);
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
  const auto [left, right] =
      pair("PosiLeftButton", "{左|ひだり}へ", "PosiRightButton", "{右|みぎ}へ", kRightHalf - 10.0f);
  settings.ColorText =
      &AddHeading(window, "ColorText", "そろばんの\u200b{色|いろ}", kLeft, 1004.0f, kWidth);
  settings.RSlider = &AddColorSlider(window, "RSlider", "R", 916.0f, {0.80f, 0.20f, 0.15f, 1.0f});
  settings.GSlider = &AddColorSlider(window, "GSlider", "G", 828.0f, {0.25f, 0.65f, 0.30f, 1.0f});
  settings.BSlider = &AddColorSlider(window, "BSlider", "B", 740.0f, {0.25f, 0.40f, 0.85f, 1.0f});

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
  // The learner's own options, in one row under the abacus's: saved in their own file, not
  // SettingData.xml.
  constexpr float kOptionsBottom = 620.0f;
  constexpr float kOptionHeight = 72.0f;
  constexpr float kOptionFont = 30.0f;
  constexpr float kThird = (kWidth - 20.0f - 2.0f * 10.0f) / 3.0f;
  const auto option = [&](int slot) {
    return Box(kLeft + 10.0f + static_cast<float>(slot) * (kThird + 10.0f), kOptionsBottom, kThird,
               kOptionHeight);
  };
  Toggle& readings = ui::AddToggle(window, "ReadingsToggle", "ふりがな", option(0), kOptionFont);
  readings.gameObject().AddComponent<EnglishText>().Text = "Furigana";
  auto& readingsSetting = readings.gameObject().AddComponent<ReadingsToggle>();
  readingsSetting.AppData = context.appData;
  readingsSetting.Switch = &readings;
  readings.onValueChanged.AddListener(
      [&readingsSetting](bool shown) { readingsSetting.OnValueChanged(shown); });
  Toggle& sound = ui::AddToggle(window, "SoundToggle", "おと", option(1), kOptionFont);
  sound.gameObject().AddComponent<EnglishText>().Text = "Sound";
  auto& soundSetting = sound.gameObject().AddComponent<SoundPreference>();
  soundSetting.AppData = context.appData;
  soundSetting.Switch = &sound;
  sound.onValueChanged.AddListener([&soundSetting](bool on) { soundSetting.OnValueChanged(on); });
  // Two short lines: the caption is longer than the others.
  Toggle& motion =
      ui::AddToggle(window, "MotionToggle", "うごきを\u200bへらす", option(2), kOptionFont - 4.0f);
  motion.gameObject().AddComponent<EnglishText>().Text = "Less motion";
  motion.gameObject().GetComponent<LabelButton>()->label().wrap = true;
  auto& motionSetting = motion.gameObject().AddComponent<MotionPreference>();
  motionSetting.AppData = context.appData;
  motionSetting.Switch = &motion;
  motion.onValueChanged.AddListener(
      [&motionSetting](bool reduced) { motionSetting.OnValueChanged(reduced); });

  for (Slider* slider : {settings.RSlider, settings.GSlider, settings.BSlider}) {
    slider->onValueChanged.AddListener([&settings](float) { settings.OnSloderValueChanged(); });
  }
  return {&settings, &window, saveExit, exit};
}

}  // namespace zorvella
