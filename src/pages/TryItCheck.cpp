/*
 * Polls the board on each update, advancing through the earlier values in order and lighting the
 * mark while the last one shows.
 */
#include "pages/TryItCheck.h"

#include "abacus/Soroban.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"

namespace zorvella {

void TryItCheck::Start() {
  if (SceneObject* board = scene().Find("Soroban")) soroban_ = board->GetComponent<Soroban>();
  if (!soroban_) services().log->Warning("TryItCheck: no board named Soroban; the check stays dim");
}

void TryItCheck::Update(float) {
  if (soroban_ == nullptr) return;
  const int32_t value = soroban_->GetValue();
  // Progress never goes back, so other readings in between do no harm.
  if (passed_ < Before.size() && value == Before[passed_]) ++passed_;
  reached_ = passed_ == Before.size() && value == Value;
  if (CheckMark) CheckMark->color.a = reached_ ? 1.0f : kDimAlpha;
}

}  // namespace zorvella
