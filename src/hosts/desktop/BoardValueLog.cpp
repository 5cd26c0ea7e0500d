/*
 * Reports the abacus and the touches on it as log lines, comparing each frame with what was last
 * logged. The constructor looks the board up once and keeps the pointer, so the object must not
 * outlive that scene's board. Update then writes bead positions, touches and the board's value, in
 * that order.
 */
#include "hosts/desktop/BoardValueLog.h"

#include <cmath>
#include <string>

#include "abacus/Soroban.h"
#include "abacus/SorobanParts.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/TouchList.h"

namespace zorvella {

BoardValueLog::BoardValueLog(Scene& scene, Log& log) : scene_(scene), log_(log) {
  if (SceneObject* object = scene.Find("Soroban")) board_ = object->GetComponent<Soroban>();
  // Also reached when the object exists but carries no Soroban. Update then returns at once, so
  // touches are not logged either.
  if (board_ == nullptr)
    log_.Warning("the scene has no board named Soroban; its value is not logged");
}

void BoardValueLog::Update() {
  if (board_ == nullptr) return;
  if (const Vector2 size = scene_.camera().screenSize();
      size != lastScreenSize_ && board_->ColumnCount() > 0) {
    // Remembered only once the board has a column, so until then the positions are tried again on
    // the next frame.
    lastScreenSize_ = size;
    const SorobanParts& units = board_->Column(0);
    if (units.IchienDama[0] != nullptr)
      LogBeadPosition("one-bead", units.IchienDama[0]->transform().position());
    if (units.GoenDama != nullptr)
      LogBeadPosition("five-bead", units.GoenDama->transform().position());
  }
  LogTouchEdges();
  const int32_t value = board_->GetValue();
  // An empty optional equals no number, so the first call logs even a value of 0.
  if (lastValue_ == value) return;
  lastValue_ = value;
  log_.Info("board value " + std::to_string(value));
}

void BoardValueLog::LogTouchEdges() {
  // Indexed by the number of the TouchPhase, so the order here must match the enum's.
  static constexpr const char* kPhases[] = {"began", "moved", "stationary", "ended", "canceled"};
  const float height = scene_.camera().screenSize().y;
  for (const Touch& touch : scene_.touches().touches()) {
    if (touch.phase == TouchPhase::Stationary) continue;
    log_.Info("touch " + std::to_string(touch.fingerId) + " " +
              kPhases[static_cast<int>(touch.phase)] + " at " +
              std::to_string(static_cast<int>(std::floor(touch.position.x))) + " " +
              std::to_string(static_cast<int>(std::floor(height - touch.position.y))));
  }
}

void BoardValueLog::LogBeadPosition(const char* bead, Vector3 world) {
  const Camera& camera = scene_.camera();
  const Vector2 screen = camera.WorldToScreenPoint(world);
  log_.Info(std::string("board ") + bead + " at " + std::to_string(std::lround(screen.x)) + " " +
            std::to_string(std::lround(camera.screenSize().y - screen.y)));
}

}  // namespace zorvella
