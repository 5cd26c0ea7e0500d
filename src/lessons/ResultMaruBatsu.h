#pragma once

#include "platform/Component.h"

namespace zorvella {

class Image;

// One result slot's mark: a correct mark (a circle in Japanese, a tick in English) or a wrong
// mark, drawn progressively as its image's fill amount grows from 0 to 1 over a given time.
//
//   call / step       correct mark         wrong mark           isProcessing
//   InitImage         alpha 0, fill 0      alpha 0, fill 0      unchanged
//   SetMaru(t)        alpha 1, fill 0      alpha 0, fill 0      true
//   SetBatsu(t)       alpha 0, fill 0      alpha 1, fill 0      true
//   each step         fill = elapsed / t of the shown one; above 1 it is drawn full and ends
class ResultMaruBatsu : public Component {
 public:
  SceneObject* MaruImage = nullptr;   // set in the scene: the correct mark in Japanese
  SceneObject* MaruImageE = nullptr;  // set in the scene: the correct mark in English
  SceneObject* BatsuImage = nullptr;  // set in the scene: the wrong mark

  float animationTime = 0.0f;
  float deltaTime = 0.0f;

  void Start() override;
  void Update(float dt) override;

  void InitImage();
  void SetMaru(float seconds);
  void SetBatsu(float seconds);
  bool IsProcessing() const { return isProcessing; }

 private:
  // The correct mark of the language, chosen at first activation (or at the first mark asked
  // for before it).
  SceneObject* CorrectImage();
  void Begin(float correctAlpha, float batsuAlpha, float seconds);

  SceneObject* _correctImage = nullptr;
  bool isProcessing = false;
};

}  // namespace zorvella
