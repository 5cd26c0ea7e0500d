/*
 * Compares the board's value with the asked one on every Update and sets the mark's opacity from
 * the outcome; the board is looked up once, in Start.
 */
#include "lessons/TryItCheck.h"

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
  reached_ = soroban_ && soroban_->GetValue() == Value;
  if (CheckMark) CheckMark->color.a = reached_ ? 1.0f : kDimAlpha;
}

}  // namespace zorvella
