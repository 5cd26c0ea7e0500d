#pragma once

namespace zorvella {

class LabelButton;
class SceneObject;
class SettingWindow;
struct SceneContext;

// What the application scene binds to the settings: the title's Settings button opens
// `window`; either exit (`saveExitButton`, `exitButton`) closes it, and the scene brings the
// title back.
struct SettingsObjects {
  SettingWindow* window = nullptr;
  SceneObject* windowObject = nullptr;
  LabelButton* saveExitButton = nullptr;
  LabelButton* exitButton = nullptr;
};

// Builds "SettingWindow" under `parent`, above the board and never over it, so every change is
// seen on the board at once. Its object is active from the start: its first activation applies
// the saved appearance to the board.
SettingsObjects BuildSettings(SceneObject& parent, const SceneContext& context);

}  // namespace zorvella
