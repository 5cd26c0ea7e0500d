#include "lessons/ResultMaruBatsu.h"

#include "core/SceneRefs.h"
#include "core/SceneTexts.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"
#include "platform/Scene.h"

namespace zorvella {
namespace {

void SetMark(SceneObject* mark, float alpha, float fill) {
  RequireComponent<FadeGroup>(mark, "mark").alpha = alpha;
  RequireComponent<Image>(mark, "mark").fillAmount = fill;
}

}  // namespace

void ResultMaruBatsu::Start() { CorrectImage(); }

SceneObject* ResultMaruBatsu::CorrectImage() {
  if (_correctImage == nullptr) {
    const bool japanese = TextsAreJapanese(scene());
    _correctImage = japanese ? MaruImage : MaruImageE;
    // The other language's mark is never drawn; keep it out of sight whatever the scene gave it.
    if (SceneObject* unused = japanese ? MaruImageE : MaruImage) {
      if (auto* group = unused->GetComponent<FadeGroup>()) group->alpha = 0.0f;
    }
  }
  return _correctImage;
}

void ResultMaruBatsu::InitImage() {
  SetMark(CorrectImage(), 0.0f, 0.0f);
  SetMark(BatsuImage, 0.0f, 0.0f);
}

void ResultMaruBatsu::SetMaru(float seconds) { Begin(1.0f, 0.0f, seconds); }

void ResultMaruBatsu::SetBatsu(float seconds) { Begin(0.0f, 1.0f, seconds); }

void ResultMaruBatsu::Begin(float correctAlpha, float batsuAlpha, float seconds) {
  isProcessing = true;
  Wake();
  SetMark(CorrectImage(), correctAlpha, 0.0f);
  SetMark(BatsuImage, batsuAlpha, 0.0f);
  animationTime = seconds;
  deltaTime = 0.0f;
}

void ResultMaruBatsu::Update(float dt) {
  // Still until the next mark is begun: a result window's slots are then passed by.
  if (!isProcessing) {
    Sleep();
    return;
  }
  scene().KeepStepping();
  deltaTime += dt;
  // A zero drawing time draws the mark full at once.
  float fill = animationTime > 0.0f ? deltaTime / animationTime : 2.0f;
  if (fill > 1.0f) {
    fill = 1.0f;
    isProcessing = false;
  }
  SceneObject* drawn = RequireComponent<FadeGroup>(CorrectImage(), "mark").alpha == 1.0f
                           ? _correctImage
                           : BatsuImage;
  RequireComponent<Image>(drawn, "mark").fillAmount = fill;
}

}  // namespace zorvella
