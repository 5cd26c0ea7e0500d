#include "scene/SettingsBuilder.h"

#include <string>
#include <utility>

#include "core/EnglishText.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "scene/SceneContext.h"
#include "scene/UiKit.h"
#include "settings/SettingWindow.h"
#include "settings/SoundPreference.h"

namespace zorvella {
namespace {

using ui::Box;

constexpr float kLeft = ui::kMargin;
constexpr float kWidth = ui::kScreenWidth - 2.0f * ui::kMargin;
constexpr float kHalf = (kWidth - 20.0f) * 0.5f;
constexpr Color kBackdrop{0.97f, 0.95f, 0.91f, 1.0f};

SceneObject& AddHeading(SceneObject& window, const char* name, const char* text, float bottom) {
  return ui::AddLabel(window, name, text, Box(kLeft + 20.0f, bottom, kWidth - 40.0f, 44.0f),
                      ui::kBodyFont, HorizontalAlign::Left, ui::kMutedInk)
      .gameObject();
}

Slider& AddColorSlider(SceneObject& window, const char* name, const char* channel, float bottom,
                       Color fill) {
  ui::AddLabel(window, std::string(name) + "Label", channel,
               Box(kLeft + 20.0f, bottom, 50.0f, 56.0f), ui::kBodyFont);
  SceneObject& object =
      ui::AddObject(window, name, Box(kLeft + 90.0f, bottom, kWidth - 130.0f, 56.0f));
  auto& slider = object.AddComponent<Slider>();
  slider.size = {kWidth - 130.0f, 56.0f};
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
  settings.TitleText = &ui::AddLabel(window, "TitleText", "そろばんの設定",
                                     Box(kLeft, 1190.0f, kWidth, 70.0f), ui::kHeadingFont)
                            .gameObject();

  const auto pair = [&](const char* leftName, const char* leftCaption, const char* rightName,
                        const char* rightCaption, float bottom) {
    LabelButton& left = ui::AddButton(window, leftName, leftCaption,
                                      Box(kLeft + 10.0f, bottom, kHalf - 10.0f, ui::kButtonHeight),
                                      ui::ButtonStyle::Secondary);
    LabelButton& right =
        ui::AddButton(window, rightName, rightCaption,
                      Box(kLeft + 20.0f + kHalf, bottom, kHalf - 10.0f, ui::kButtonHeight),
                      ui::ButtonStyle::Secondary);
    return std::pair{&left, &right};
  };

  settings.SizeText = &AddHeading(window, "SizeText", "そろばんの大きさ", 1140.0f);
  const auto [down, up] = pair("SizeDownButton", "小さく", "SizeUpButton", "大きく", 1040.0f);
  settings.PosiText = &AddHeading(window, "PosiText", "そろばんの位置", 984.0f);
  const auto [left, right] = pair("PosiLeftButton", "左へ", "PosiRightButton", "右へ", 884.0f);
  settings.ColorText = &AddHeading(window, "ColorText", "そろばんの色", 828.0f);
  settings.RSlider = &AddColorSlider(window, "RSlider", "R", 770.0f, {0.80f, 0.20f, 0.15f, 1.0f});
  settings.GSlider = &AddColorSlider(window, "GSlider", "G", 710.0f, {0.25f, 0.65f, 0.30f, 1.0f});
  settings.BSlider = &AddColorSlider(window, "BSlider", "B", 650.0f, {0.25f, 0.40f, 0.85f, 1.0f});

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
      command("DefaultSettingButton", "初期設定", 0, ui::ButtonStyle::Secondary);
  LabelButton* saveExit = command("ExitWithSaveButton", "保存する", 1, ui::ButtonStyle::Primary);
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
  // The learner's own option, beside the board's: saved in its own file, not SettingData.xml.
  Toggle& sound = ui::AddToggle(window, "SoundToggle", "おと",
                                Box(kLeft + 20.0f + kHalf, 601.0f, kHalf - 10.0f, 44.0f), 28.0f);
  sound.gameObject().AddComponent<EnglishText>().Text = "Sound";
  auto& preference = parent.AddChild("SoundPreference").AddComponent<SoundPreference>();
  preference.AppData = context.appData;
  preference.SoundToggle = &sound;

  for (Slider* slider : {settings.RSlider, settings.GSlider, settings.BSlider}) {
    slider->onValueChanged.AddListener([&settings](float) { settings.OnSloderValueChanged(); });
  }
  return {&settings, &window, saveExit, exit};
}

}  // namespace zorvella
