#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zorvella {

class Material;
class SettingSwitch;
class Slider;

// The abacus settings: size, horizontal position and colour, previewed on the board at once and
// kept only by "Save & Exit"; "Exit" undoes them. The window's switches (readings, sound, ...)
// follow the same rule. At start-up it applies the saved appearance to the board, so its
// object must be active from the start (hidden only through its FadeGroup).
//
//   board local scale    = scene scale * _scale / 10     (_scale 5..10, 10 as built)
//   board local position = scene position + (_posi, 0, 0) (_posi -100..100 in steps of 10)
//   material colour      = _color
//
// Saved values that no button could have produced (a scale of 12, a position of 37, a colour
// channel that is not a number) are brought into those ranges before they reach the board.
class SettingWindow : public Component {
 public:
  static constexpr int kMinScale = 5;
  static constexpr int kMaxScale = 10;
  static constexpr int kPosiLimit = 100;
  static constexpr int kPosiStep = 10;

  SceneObject* ThisWindow = nullptr;
  SceneObject* SizeUoButton = nullptr;
  SceneObject* SizeDownButton = nullptr;
  SceneObject* PosiRightButton = nullptr;
  SceneObject* PosiLeftButton = nullptr;
  SceneObject* DefaultSettingButton = nullptr;
  SceneObject* ExitWithSaveButton = nullptr;
  SceneObject* ExitButton = nullptr;
  SceneObject* Soroban = nullptr;
  SceneObject* AppData = nullptr;
  SceneObject* TitleText = nullptr;
  SceneObject* SizeText = nullptr;
  SceneObject* PosiText = nullptr;
  SceneObject* ColorText = nullptr;
  SceneObject* SizeUpButtonText = nullptr;
  SceneObject* SizeDownButtonText = nullptr;
  SceneObject* PosiLeftButtonText = nullptr;
  SceneObject* PosiRightButtonText = nullptr;
  SceneObject* SetDefaultButtonText = nullptr;
  SceneObject* SaveExitButtonText = nullptr;
  SceneObject* ExitButtonText = nullptr;
  Slider* RSlider = nullptr;
  Slider* GSlider = nullptr;
  Slider* BSlider = nullptr;
  std::shared_ptr<Material> SorobanMaterial;
  // Kept by "Save & Exit" and undone by "Exit" with the abacus's look.
  std::vector<SettingSwitch*> Switches;

  void EnableWindow();
  void OnClickSizeUp();
  void OnClickSizeDown();
  void OnClickRightButton();
  void OnClickLeftButton();
  void OnClickDefault();
  void OnClickExitWithSaveButton();
  void OnClickExitButton();
  void OnSloderValueChanged();

  int32_t EditedScale() const { return _scale; }
  int32_t EditedPosi() const { return _posi; }
  Color EditedColor() const { return _color; }

  // What the window makes of saved values, before they reach the board.
  static int ClampScale(int scale);
  static int ClampPosi(int posi);
  static Color ClampColor(Color color);

  void Start() override;

 private:
  void setLocality();
  void ApplyScale();
  void ApplyPosi();
  void ApplyColor();
  void ShowOnSliders(Color color);
  int SavedScale();
  int SavedPosi();
  Color SavedColor();

  int32_t _posi = 0;
  int32_t _scale = kMaxScale;
  Color _color;
  Color32 defaultColor{142, 35, 5, 255};
  Vector3 _orgscale = Vector3::one();
  Vector3 _orgposi;
};

}  // namespace zorvella
