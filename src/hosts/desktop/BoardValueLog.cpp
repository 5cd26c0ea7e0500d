#include "hosts/desktop/BoardValueLog.h"

#include <string>

#include "abacus/Soroban.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace zorvella {

BoardValueLog::BoardValueLog(Scene& scene, Log& log) : log_(log) {
  if (SceneObject* object = scene.Find("Soroban")) board_ = object->GetComponent<Soroban>();
  if (board_ == nullptr)
    log_.Warning("the scene has no board named Soroban; its value is not logged");
}

void BoardValueLog::Update() {
  if (board_ == nullptr) return;
  const int32_t value = board_->GetValue();
  if (last_ == value) return;
  last_ = value;
  log_.Info("board value " + std::to_string(value));
}

}  // namespace zorvella
