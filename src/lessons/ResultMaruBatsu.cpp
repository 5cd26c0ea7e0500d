#include "lessons/ResultMaruBatsu.h"

#include "core/SceneTexts.h"
#include "platform/FadeGroup.h"
#include "platform/Image.h"

namespace zorvella {
namespace {

void Look(SceneObject* image, float alpha, float fill) {
  if (image == nullptr) return;
  if (auto* group = image->GetComponent<FadeGroup>()) group->alpha = alpha;
  if (auto* picture = image->GetComponent<Image>()) picture->fillAmount = fill;
}

}  // namespace

void ResultMaruBatsu::Start() {
  _correctImage = TextsAreJapanese(scene()) ? MaruImage : MaruImageE;
}

void ResultMaruBatsu::InitImage() {
  if (_correctImage == nullptr) Start();
  Look(_correctImage, 0.0f, 0.0f);
  Look(BatsuImage, 0.0f, 0.0f);
}

void ResultMaruBatsu::Begin(bool correct, float seconds) {
  if (_correctImage == nullptr) Start();
  isProcessing = true;
  Look(_correctImage, correct ? 1.0f : 0.0f, 0.0f);
  Look(BatsuImage, correct ? 0.0f : 1.0f, 0.0f);
  animationTime = seconds;
  deltaTime = 0.0f;
}

void ResultMaruBatsu::SetMaru(float seconds) { Begin(true, seconds); }
void ResultMaruBatsu::SetBatsu(float seconds) { Begin(false, seconds); }

void ResultMaruBatsu::Update(float dt) {
  if (!isProcessing) return;
  deltaTime += dt;
  float f = animationTime > 0.0f ? deltaTime / animationTime : 1.0f;
  if (f > 1.0f) {
    f = 1.0f;
    isProcessing = false;
  }
  auto* group = _correctImage != nullptr ? _correctImage->GetComponent<FadeGroup>() : nullptr;
  SceneObject* target = group != nullptr && group->alpha == 1.0f ? _correctImage : BatsuImage;
  if (target != nullptr) {
    if (auto* picture = target->GetComponent<Image>()) picture->fillAmount = f;
  }
}

}  // namespace zorvella
