#pragma once

#include "platform/Component.h"

namespace zorvella {

// One result slot's mark: a correct or a wrong mark that draws itself over a given time.
class ResultMaruBatsu : public Component {
 public:
  SceneObject* MaruImage = nullptr;
  SceneObject* MaruImageE = nullptr;
  SceneObject* BatsuImage = nullptr;

  void InitImage();
  void SetMaru(float seconds);
  void SetBatsu(float seconds);
  bool IsProcessing() const { return isProcessing; }

  void Start() override;
  void Update(float dt) override;

 private:
  void Begin(bool correct, float seconds);

  SceneObject* _correctImage = nullptr;
  bool isProcessing = false;
  float animationTime = 0.0f;
  float deltaTime = 0.0f;
};

}  // namespace zorvella
