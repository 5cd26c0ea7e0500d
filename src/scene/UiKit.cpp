/*
 * Builds the scene's interface elements from boxes given in absolute coordinates. Each new object
 * is made by AddObject, which turns its box into a position relative to the parent; cards and
 * backdrops build on AddImage, local buttons and toggles on AddButton. The parent's position is
 * read at that moment, so a parent should be in place before its children are added: moving it
 * later carries them away from their boxes.
 */
#include "scene/UiKit.h"

#include <algorithm>

#include "core/EnglishText.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "platform/Toggle.h"
#include "platform/Transform.h"

namespace zorvella::ui {

SceneObject& AddObject(SceneObject& parent, std::string name, const Rect& box) {
  SceneObject& object = parent.AddChild(std::move(name));
  const Vector3 parentAt = parent.transform().position();
  // Under a parent at (100, 200), a box centred at (160, 250) gives the local position (60, 50).
  // Only the centre is used here; callers hand box.size to the element they add.
  object.transform().SetLocalPosition({box.center.x - parentAt.x, box.center.y - parentAt.y, 0.0f});
  return object;
}

SceneObject& AddWindow(SceneObject& parent, std::string name) {
  // The centre (0, 0) puts the root at the origin even when the parent stands elsewhere.
  SceneObject& window = AddObject(parent, std::move(name), Rect{{0.0f, 0.0f}, {}});
  AddGroup(window);
  return window;
}

FadeGroup& AddGroup(SceneObject& object) {
  // A group already there is reused, so a second call on the same object adds nothing.
  if (FadeGroup* group = object.GetComponent<FadeGroup>()) return *group;
  return object.AddComponent<FadeGroup>();
}

Image& AddImage(SceneObject& parent, std::string name, const Rect& box, ImageShape shape,
                Color color) {
  SceneObject& object = AddObject(parent, std::move(name), box);
  auto& image = object.AddComponent<Image>();
  image.size = box.size;
  image.shape = shape;
  image.color = color;
  return image;
}

SceneObject& AddCard(SceneObject& parent, std::string name, const Rect& box, Color color) {
  // The edge is 4 units wider and higher than the card, so 2 show on each side; its corner radius
  // is 2 larger than the face's to keep the rim even round the corners.
  Image& edge = AddImage(parent, std::move(name), Rect{box.center, box.size + Vector2{4.0f, 4.0f}},
                         ImageShape::RoundedRectangle, kCardEdge);
  edge.cornerRadius = 24.0f;
  Image& face = AddImage(edge.gameObject(), "Face", box, ImageShape::RoundedRectangle, color);
  face.cornerRadius = 22.0f;
  return edge.gameObject();
}

SceneObject& AddBackdrop(SceneObject& parent, std::string name, const Rect& box, Color color) {
  Image& image = AddImage(parent, std::move(name), box, ImageShape::Rectangle, color);
  image.touchTarget = true;
  return image.gameObject();
}

TextLabel& AddLabel(SceneObject& parent, std::string name, std::string_view text, const Rect& box,
                    float fontSize, HorizontalAlign align, Color color) {
  SceneObject& object = AddObject(parent, std::move(name), box);
  auto& label = object.AddComponent<TextLabel>();
  label.size = box.size;
  label.fontSize = fontSize;
  label.align = align;
  label.color = color;
  label.SetText(text);
  return label;
}

LabelButton& AddButton(SceneObject& parent, std::string name, std::string_view caption,
                       const Rect& box, ButtonStyle style) {
  SceneObject& object = AddObject(parent, std::move(name), box);
  AddGroup(object);
  auto& button = object.AddComponent<LabelButton>();
  button.size = box.size;
  button.shape = ImageShape::RoundedRectangle;
  // Half the height makes the ends full half circles: a button 92 high gets a radius of 46.
  button.cornerRadius = box.size.y * 0.5f;
  button.SetCaption(caption);
  button.label().fontSize = kButtonFont;
  SetButtonStyle(button, style);
  return button;
}

void SetButtonStyle(LabelButton& button, ButtonStyle style) {
  const bool primary = style == ButtonStyle::Primary;
  // Every colour is set for both styles, so restyling a button leaves nothing of its former look.
  button.color = primary ? kAccent : kSecondary;
  button.label().color = primary ? kOnAccent : kInk;
  // White on the pale face of a primary button that cannot be pressed would hardly show.
  button.label().dimmedColor = primary ? kAccentDark : Color{};
}

LabelButton& AddLocalButton(SceneObject& parent, std::string name, std::string_view japanese,
                            std::string english, const Rect& box, ButtonStyle style) {
  LabelButton& button = AddButton(parent, std::move(name), japanese, box, style);
  button.gameObject().AddComponent<EnglishText>().Text = std::move(english);
  return button;
}

Toggle& AddToggle(SceneObject& parent, std::string name, std::string_view caption, const Rect& box,
                  float fontSize) {
  LabelButton& button = AddButton(parent, std::move(name), caption, box, ButtonStyle::Secondary);
  button.label().fontSize = fontSize;
  // The caption is centred in the room right of the check box, so a narrow switch keeps its
  // whole caption clear of the box.
  const float side = box.size.y * 0.56f;
  // For a box 400 x 100 centred at x = 200, side is 56 and inset 35: the check box spans 35 to 91
  // and the caption 101.5 to 389.5, 288 wide.
  const float inset = box.size.y * 0.35f;
  const float boxLeft = box.center.x - box.size.x * 0.5f + inset;
  const Rect square = Box(boxLeft, box.center.y - side * 0.5f, side, side);
  TextLabel& label = button.label();
  const float captionLeft = boxLeft + side + inset * 0.3f;
  const float captionRight = box.center.x + box.size.x * 0.5f - inset * 0.3f;
  label.size = {captionRight - captionLeft, box.size.y};
  // The label's position is relative to the button, so the button's centre is taken off: 245.5 -
  // 200 = 45.5 in that example.
  label.gameObject().transform().SetLocalPosition(
      {(captionLeft + captionRight) * 0.5f - box.center.x, 0.0f, 0.0f});
  Image& frame =
      AddImage(button.gameObject(), "Box", square, ImageShape::RoundedRectangle, kMutedInk);
  frame.cornerRadius = side * 0.2f;
  // Being 6 units smaller, the face leaves 3 of the frame visible on each side.
  Image& face =
      AddImage(frame.gameObject(), "Face", Rect{square.center, square.size - Vector2{6.0f, 6.0f}},
               ImageShape::RoundedRectangle, kCard);
  face.cornerRadius = side * 0.16f;
  Image& check = AddImage(frame.gameObject(), "Check", Rect{square.center, square.size * 0.72f},
                          ImageShape::Check, kAccent);
  check.thickness = side * 0.14f;
  auto& toggle = button.gameObject().AddComponent<Toggle>();
  toggle.Checkmark = &check.gameObject();
  // The listener keeps a reference to the Toggle, which sits on the button's own object.
  OnClick(button, [&toggle] { toggle.Flip(); });
  return toggle;
}

}  // namespace zorvella::ui
