#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/DrawList.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "platform/Math.h"
#include "platform/TextLabel.h"

namespace zorvella {

class FadeGroup;
class SceneObject;
class Toggle;

// The look every window shares, and the small builders the window builders are written with.
// Boxes are in reference units (720 x 1280, origin bottom-left, y up); a window's root stands at
// the origin, so its elements' boxes are screen boxes.
namespace ui {

// The board stands below this line on every screen; windows use the space above it.
constexpr float kBoardTop = 470.0f;
constexpr float kScreenWidth = 720.0f;
constexpr float kScreenHeight = 1280.0f;
constexpr float kMargin = 30.0f;
// Buttons a finger hits without aiming.
constexpr float kButtonHeight = 92.0f;
// The top row of the windows over the board: a small button in each corner, the name between.
constexpr float kTopRow = 1196.0f;
constexpr float kCornerWidth = 170.0f;
constexpr float kCornerHeight = 64.0f;
// A grid of levels to choose from, four a row.
constexpr int kLevelColumns = 4;
constexpr float kLevelGap = 12.0f;
constexpr float kLevelWidth = (kScreenWidth - 2.0f * kMargin - 3.0f * kLevelGap) / kLevelColumns;
constexpr float kLevelHeight = 68.0f;
constexpr float kLevelPitch = 76.0f;

constexpr Color kInk{0.19f, 0.13f, 0.09f, 1.0f};
constexpr Color kMutedInk{0.42f, 0.36f, 0.31f, 1.0f};
constexpr Color kAccent{0.62f, 0.17f, 0.05f, 1.0f};  // the board's lacquer red
constexpr Color kAccentDark{0.45f, 0.11f, 0.03f, 1.0f};
constexpr Color kSecondary{0.96f, 0.93f, 0.87f, 1.0f};  // light buttons
constexpr Color kCard{1.0f, 0.995f, 0.98f, 1.0f};
constexpr Color kCardEdge{0.86f, 0.80f, 0.71f, 1.0f};
constexpr Color kCorrect{0.80f, 0.12f, 0.10f, 1.0f};  // a teacher's red circle
constexpr Color kWrong{0.16f, 0.35f, 0.75f, 1.0f};
constexpr Color kOnAccent{1.0f, 1.0f, 1.0f, 1.0f};

enum class ButtonStyle { Primary, Secondary };

// Font sizes by role.
constexpr float kTitleFont = 64.0f;
constexpr float kHeadingFont = 44.0f;
constexpr float kBodyFont = 32.0f;
constexpr float kButtonFont = 34.0f;

// A box from its left, bottom, width and height.
constexpr Rect Box(float left, float bottom, float width, float height) {
  return Rect{{left + width * 0.5f, bottom + height * 0.5f}, {width, height}};
}

// The whole screen above the board, where the windows live.
constexpr Rect kAboveBoard = Box(0.0f, kBoardTop, kScreenWidth, kScreenHeight - kBoardTop);

// An object placed so that its element's box is `box`.
SceneObject& AddObject(SceneObject& parent, std::string name, const Rect& box);
// A part of a window shown and hidden as one: an object with its own FadeGroup.
SceneObject& AddPanel(SceneObject& window, std::string name);
// A window root at the origin, with its FadeGroup.
SceneObject& AddWindow(SceneObject& parent, std::string name);
// A FadeGroup on `object`, so windows can show and hide it.
FadeGroup& AddGroup(SceneObject& object);

Image& AddImage(SceneObject& parent, std::string name, const Rect& box, ImageShape shape,
                Color color);
// A card: a rounded panel with a thin edge, behind whatever is put on it.
SceneObject& AddCard(SceneObject& parent, std::string name, const Rect& box, Color color = kCard);
// A full-screen backdrop that takes every touch on it, so what lies beneath gets none.
SceneObject& AddBackdrop(SceneObject& parent, std::string name, const Rect& box, Color color);

TextLabel& AddLabel(SceneObject& parent, std::string name, std::string_view text, const Rect& box,
                    float fontSize = kBodyFont, HorizontalAlign align = HorizontalAlign::Center,
                    Color color = kInk);

// A caption button with its own FadeGroup (windows show and hide their buttons).
LabelButton& AddButton(SceneObject& parent, std::string name, std::string_view caption,
                       const Rect& box, ButtonStyle style = ButtonStyle::Primary);

// An on/off option: a light button the width of `box` with `caption` and a check box at its
// left, ticked while on. A tap flips it; listen on the Toggle's onValueChanged.
Toggle& AddToggle(SceneObject& parent, std::string name, std::string_view caption, const Rect& box,
                  float fontSize = kBodyFont);

// Gives `button` the look of `style`: the accent for the one thing to do, light for the rest.
void SetButtonStyle(LabelButton& button, ButtonStyle style);
// A caption button of the scene's own, with its English caption for English texts.
LabelButton& AddLocalButton(SceneObject& parent, std::string name, std::string_view japanese,
                            std::string english, const Rect& box,
                            ButtonStyle style = ButtonStyle::Primary);

// A light caption button of the scene's own in the small type of the corners and the title's
// side entries.
LabelButton& AddSmallButton(SceneObject& parent, std::string name, std::string_view japanese,
                            std::string english, const Rect& box);

// Calls `fn` on every tap of `button`.
template <class Fn>
void OnClick(Button& button, Fn&& fn) {
  button.onClick.AddListener(std::forward<Fn>(fn));
}

}  // namespace ui
}  // namespace zorvella
