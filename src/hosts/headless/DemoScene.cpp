/*
 * Fills a scene with windows of rows under its root, then adds one slider beside them. Three small
 * components do the moving: on each Update they look up another component on their own object and
 * change its alpha, number or fill. None of them checks the lookup, so each must sit on an object
 * that carries its FadeGroup, TextLabel or Image. The object count comes from arithmetic on the
 * same sizes rather than from the scene, so it has to change together with the builder.
 */
#include "hosts/headless/DemoScene.h"

#include <string>

#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/LabelButton.h"
#include "platform/Scene.h"
#include "platform/Slider.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

// Fades its group in and out over `period` seconds, as windows do when they switch.
class PingPongFade : public Component {
 public:
  float period = 0.6f;
  void Update(float dt) override {
    time_ += dt;
    // The fractional part of the elapsed periods, from 0 up to 1: after 0.75 s with a period of
    // 0.6 s, 1.25 - 1 gives 0.25.
    const float phase = time_ / period - static_cast<float>(static_cast<int>(time_ / period));
    // Rises to 1 over the first half and falls back over the second, so phases 0.25 and 0.75 both
    // give 0.5.
    GetComponent<FadeGroup>()->alpha = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
  }

 private:
  float time_ = 0.0f;
};

// Rewrites its label with a running count, as a stopwatch read-out does every frame.
class FrameCounter : public Component {
 public:
  void Update(float) override { GetComponent<TextLabel>()->SetNumber(++count_); }

 private:
  long long count_ = 0;
};

// Draws its mark again and again, as result marks fill.
class RepeatingFill : public Component {
 public:
  float seconds = 0.7f;
  void Update(float dt) override {
    Image* image = GetComponent<Image>();
    image->fillAmount += dt / seconds;
    // The overshoot is dropped, not carried over, so each round starts from exactly 0.
    if (image->fillAmount > 1.0f) image->fillAmount = 0.0f;
  }
};

// BuildRow adds the first four by name; the caption is the one counted for the LabelButton.
constexpr int kObjectsPerRow = 5;     // row, mark, read-out, button, caption
constexpr int kObjectsPerWindow = 2;  // window, title

void BuildRow(SceneObject& window, int index, float y) {
  SceneObject& row = window.AddChild("Row" + std::to_string(index));
  row.transform().SetLocalPosition({0, y, 0});

  SceneObject& mark = row.AddChild("Mark");
  mark.transform().SetLocalPosition({-250, 0, 0});
  Image& image = mark.AddComponent<Image>();
  image.size = {60, 60};
  image.shape = index % 2 == 0 ? ImageShape::Ring : ImageShape::Circle;
  image.fillMethod = FillMethod::Radial;
  // Staggers the marks so they do not fill in step: row 2 starts at 0.25, row 7 at 0.875.
  image.fillAmount = static_cast<float>(index) / 8.0f;
  image.color = {0.85f, 0.2f, 0.2f, 1.0f};
  mark.AddComponent<RepeatingFill>();

  SceneObject& readOut = row.AddChild("ReadOut");
  TextLabel& label = readOut.AddComponent<TextLabel>();
  label.size = {240, 60};
  readOut.AddComponent<FrameCounter>();

  SceneObject& buttonObject = row.AddChild("Button");
  buttonObject.transform().SetLocalPosition({220, 0, 0});
  LabelButton& button = buttonObject.AddComponent<LabelButton>();
  button.size = {180, 60};
  button.shape = ImageShape::RoundedRectangle;
  button.SetCaption(index % 2 == 0 ? "Answer" : "答え合わせ");
}

}  // namespace

int DemoSceneObjectCount(DemoSceneSize size) {
  // The final 1 is the slider. The default size gives 24 * (2 + 8 * 5) + 1 = 1009; the scene's
  // root is not counted.
  return size.windows * (kObjectsPerWindow + size.rowsPerWindow * kObjectsPerRow) + 1;
}

void BuildDemoScene(Scene& scene, DemoSceneSize size) {
  for (int w = 0; w < size.windows; ++w) {
    SceneObject& window = scene.root().AddChild("Window" + std::to_string(w));
    window.transform().SetLocalPosition({360, 640, static_cast<float>(w)});
    FadeGroup& group = window.AddComponent<FadeGroup>();
    // A third of the windows fade, a quarter stay hidden, the rest stay shown.
    if (w % 3 == 0) {
      // Periods run from 0.4 to 0.6 s, so the windows drift apart: window 3 takes 0.55 s, window 9
      // takes 0.6 s.
      window.AddComponent<PingPongFade>().period = 0.4f + 0.05f * static_cast<float>(w % 5);
    } else if (w % 4 == 1) {
      // Reached only when w is no multiple of 3: windows 1 and 5 are hidden, while window 9 fades
      // although 9 % 4 is 1.
      group.alpha = 0.0f;
      group.blocksInput = false;
    }
    Image& background = window.AddComponent<Image>();
    background.size = {680, 1200};
    background.shape = ImageShape::RoundedRectangle;
    background.color = {0.96f, 0.94f, 0.90f, 1.0f};

    SceneObject& title = window.AddChild("Title");
    title.transform().SetLocalPosition({0, 520, 0});
    TextLabel& titleLabel = title.AddComponent<TextLabel>();
    titleLabel.size = {600, 80};
    titleLabel.SetText("そろばん練習 " + std::to_string(w + 1));

    for (int r = 0; r < size.rowsPerWindow; ++r) {
      BuildRow(window, r, 400.0f - 110.0f * static_cast<float>(r));
    }
  }
  SceneObject& sliderObject = scene.root().AddChild("Slider");
  sliderObject.transform().SetLocalPosition({360, 80, 0});
  Slider& slider = sliderObject.AddComponent<Slider>();
  slider.size = {600, 60};
  slider.onValueChanged.AddListener([](float) {});
}

}  // namespace zorvella
