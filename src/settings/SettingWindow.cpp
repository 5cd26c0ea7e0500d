/*
 * Edits the abacus's size, position and colour on the live board while the data store keeps the
 * last saved values. Start captures the board's built transform, applies the saved look and hides
 * the window; each button or slider then changes an edited field and re-applies it. Saving writes
 * those fields to the store, while leaving reloads them from it, and both pass the same decision
 * on to the switches. Stored values are read through the Saved... methods, which bring them into
 * range and log a warning if they had to change.
 */
#include "settings/SettingWindow.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/ApplicationData.h"
#include "core/Misc.h"
#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Services.h"
#include "platform/Slider.h"
#include "settings/SettingSwitch.h"

namespace zorvella {
namespace {

ApplicationData& StoreOf(SceneObject* appData) {
  return RequireComponent<ApplicationData>(appData, "SettingWindow.AppData");
}

Slider& Need(Slider* slider) {
  if (slider == nullptr) throw std::invalid_argument("SettingWindow: a colour slider is not wired");
  return *slider;
}

// NaN needs its own test: its comparisons are all false, so std::clamp would return it unchanged.
float ClampChannel(float value, float fallback) {
  if (std::isnan(value)) return fallback;
  return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

int SettingWindow::ClampScale(int scale) { return std::clamp(scale, kMinScale, kMaxScale); }

int SettingWindow::ClampPosi(int posi) {
  // Limiting first also keeps std::abs within range, as the most negative int has no positive
  // counterpart.
  const int clamped = std::clamp(posi, -kPosiLimit, kPosiLimit);
  // To the nearest step, so that the buttons can still reach either end and stop there.
  const int steps = (std::abs(clamped) + kPosiStep / 2) / kPosiStep;
  // Rounding works on the magnitude, so both sides behave alike: 37 gives (37 + 5) / 10 = 4 steps,
  // hence 40, and -37 gives -40. A tie moves away from zero, so 35 also becomes 40.
  return (clamped < 0 ? -steps : steps) * kPosiStep;
}

Color SettingWindow::ClampColor(Color color) {
  const Color fallback = ApplicationData::kDefaultSorobanColor;
  return {ClampChannel(color.r, fallback.r), ClampChannel(color.g, fallback.g),
          ClampChannel(color.b, fallback.b), ClampChannel(color.a, fallback.a)};
}

// Reads the store afresh on every call, so it serves both to start and to discard edits. The store
// itself is not corrected: an out-of-range value is logged again at each read until a save
// replaces it.
int SettingWindow::SavedScale() {
  const int saved = StoreOf(AppData).GetSorobanScale();
  const int scale = ClampScale(saved);
  if (scale != saved && services().log != nullptr) {
    services().log->Warning("saved abacus size " + std::to_string(saved) + " is out of range; " +
                            std::to_string(scale) + " used");
  }
  return scale;
}

int SettingWindow::SavedPosi() {
  const int saved = StoreOf(AppData).GetSorobanPosi();
  const int posi = ClampPosi(saved);
  if (posi != saved && services().log != nullptr) {
    services().log->Warning("saved abacus position " + std::to_string(saved) +
                            " is out of range; " + std::to_string(posi) + " used");
  }
  return posi;
}

Color SettingWindow::SavedColor() {
  const Color saved = StoreOf(AppData).GetSorobanColor();
  const Color color = ClampColor(saved);
  // NaN compares unequal to itself, so a colour with a NaN channel is reported too.
  if (!(color == saved) && services().log != nullptr) {
    services().log->Warning("saved abacus colour is out of range; clamped");
  }
  return color;
}

void SettingWindow::Start() {
  if (Soroban == nullptr) throw std::invalid_argument("SettingWindow: Soroban is not wired");
  const Color saved = SavedColor();
  Need(RSlider).SetValue(saved.r);
  Need(GSlider).SetValue(saved.g);
  Need(BSlider).SetValue(saved.b);
  // Assigned after the sliders, so that the saved colour stands with its own alpha even if setting
  // them ran OnSloderValueChanged, which writes alpha 1.
  _color = saved;
  ApplyColor();

  // Must be captured before the first ApplyScale and ApplyPosi, which compute from these values;
  // taken later, they would already contain the saved size and offset, and both would count twice.
  _orgscale = Soroban->transform().localScale();
  _orgposi = Soroban->transform().localPosition();

  _scale = SavedScale();
  // Only a value at an end of the range touches the buttons here; in between they keep their state
  // until EnableWindow sets both.
  if (_scale == kMinScale) {
    SetButtonInteractable(SizeDownButton, false);
    SetButtonInteractable(SizeUoButton, true);
  } else if (_scale == kMaxScale) {
    SetButtonInteractable(SizeDownButton, true);
    SetButtonInteractable(SizeUoButton, false);
  }
  ApplyScale();

  _posi = SavedPosi();
  if (_posi == -kPosiLimit) {
    SetButtonInteractable(PosiRightButton, true);
    SetButtonInteractable(PosiLeftButton, false);
  } else if (_posi == kPosiLimit) {
    SetButtonInteractable(PosiRightButton, false);
    SetButtonInteractable(PosiLeftButton, true);
  }
  ApplyPosi();

  setLocality();
  Misc::SetObjectDisable(ThisWindow);
}

void SettingWindow::setLocality() {
  // Japanese captions are left as the scene has them; any other language gets the English ones
  // below.
  if (TextsAreJapanese(scene())) return;
  SetLabelText(TitleText, "Settines");
  SetLabelText(SizeText, "Abacus Size");
  SetButtonCaption(SizeUpButtonText, "Up");
  SetButtonCaption(SizeDownButtonText, "Down");
  SetLabelText(PosiText, "Abacus Position");
  SetButtonCaption(PosiLeftButtonText, "Left");
  SetButtonCaption(PosiRightButtonText, "Right");
  SetLabelText(ColorText, "Abacus Color");
  SetButtonCaption(SetDefaultButtonText, "Set Default");
  SetButtonCaption(SaveExitButtonText, "Save & Exit");
  SetButtonCaption(ExitButtonText, "Exit");
}

// Reloads the edited size and position and matches the four buttons to them. The board is not
// touched, since Start and both exits leave it showing the saved look.
void SettingWindow::EnableWindow() {
  _scale = SavedScale();
  SetButtonInteractable(SizeDownButton, _scale != kMinScale);
  SetButtonInteractable(SizeUoButton, _scale != kMaxScale);
  _posi = SavedPosi();
  SetButtonInteractable(PosiRightButton, _posi != kPosiLimit);
  SetButtonInteractable(PosiLeftButton, _posi != -kPosiLimit);
  Misc::SetObjectEnable(ThisWindow);
}

// Computed from the captured scale rather than the current one, so repeated calls do not
// accumulate: _scale 7 always gives 0.7 of the built size.
void SettingWindow::ApplyScale() {
  const float factor = static_cast<float>(_scale);
  Soroban->transform().SetLocalScale(
      {_orgscale.x * factor / 10.0f, _orgscale.y * factor / 10.0f, _orgscale.z * factor / 10.0f});
}

void SettingWindow::ApplyPosi() {
  Soroban->transform().SetLocalPosition(
      {_orgposi.x + static_cast<float>(_posi), _orgposi.y, _orgposi.z});
}

void SettingWindow::ApplyColor() {
  if (SorobanMaterial == nullptr) throw std::invalid_argument("SettingWindow: no SorobanMaterial");
  SorobanMaterial->color = _color;
}

// There is no range check here: the disabled button is what stops the value at kMaxScale. The
// equality test is enough because _scale starts within range and moves by one.
void SettingWindow::OnClickSizeUp() {
  _scale += 1;
  if (_scale == kMaxScale) SetButtonInteractable(SizeUoButton, false);
  SetButtonInteractable(SizeDownButton, true);
  ApplyScale();
}

void SettingWindow::OnClickSizeDown() {
  _scale -= 1;
  if (_scale == kMinScale) SetButtonInteractable(SizeDownButton, false);
  SetButtonInteractable(SizeUoButton, true);
  ApplyScale();
}

// The equality test relies on _posi being a multiple of kPosiStep, which ClampPosi ensures.
// Starting from 37, the steps would run 97, 107 and miss the limit of 100.
void SettingWindow::OnClickRightButton() {
  _posi += kPosiStep;
  if (_posi == kPosiLimit) SetButtonInteractable(PosiRightButton, false);
  SetButtonInteractable(PosiLeftButton, true);
  ApplyPosi();
}

void SettingWindow::OnClickLeftButton() {
  _posi -= kPosiStep;
  if (_posi == -kPosiLimit) SetButtonInteractable(PosiLeftButton, false);
  SetButtonInteractable(PosiRightButton, true);
  ApplyPosi();
}

// Reads all three sliders whichever one moved, and makes the colour opaque.
void SettingWindow::OnSloderValueChanged() {
  _color = {Need(RSlider).value(), Need(GSlider).value(), Need(BSlider).value(), 1.0f};
  ApplyColor();
}

// Silent setting keeps OnSloderValueChanged from running between the three calls, when it would
// read a mix of old and new channels.
void SettingWindow::ShowOnSliders(Color color) {
  Need(RSlider).SetValueWithoutNotify(color.r);
  Need(GSlider).SetValueWithoutNotify(color.g);
  Need(BSlider).SetValueWithoutNotify(color.b);
}

// Writes the captured transform directly, which equals ApplyScale at 10 and ApplyPosi at 0. This
// is still only an edit: nothing is stored until the save, and the switches keep their state.
void SettingWindow::OnClickDefault() {
  _posi = 0;
  _scale = kMaxScale;
  Soroban->transform().SetLocalScale(_orgscale);
  Soroban->transform().SetLocalPosition(_orgposi);
  SetButtonInteractable(SizeUoButton, false);
  SetButtonInteractable(SizeDownButton, true);
  SetButtonInteractable(PosiRightButton, true);
  SetButtonInteractable(PosiLeftButton, true);
  _color = defaultColor.ToColor();
  ShowOnSliders(_color);
  ApplyColor();
}

void SettingWindow::OnClickExitWithSaveButton() {
  StoreOf(AppData).SetSorobanParam(_posi, _scale, _color);
  for (SettingSwitch* setting : Switches) setting->Keep();
  Misc::SetObjectDisable(ThisWindow);
}

// The buttons may still match the discarded values afterwards; EnableWindow sets them again at the
// next opening.
void SettingWindow::OnClickExitButton() {
  _scale = SavedScale();
  ApplyScale();
  _posi = SavedPosi();
  ApplyPosi();
  _color = SavedColor();
  ShowOnSliders(_color);
  ApplyColor();
  for (SettingSwitch* setting : Switches) setting->Undo();
  Misc::SetObjectDisable(ThisWindow);
}

}  // namespace zorvella
