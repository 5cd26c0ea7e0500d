#include "abacus/SorobanValueText.h"

#include <stdexcept>

#include "abacus/Soroban.h"
#include "platform/FadeGroup.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

template <class T>
T* Require(const SceneObject* object, const char* what) {
  T* found = object ? object->GetComponent<T>() : nullptr;
  if (!found) throw std::logic_error(what);
  return found;
}

}  // namespace

// Wired whole or not at all: a read-out missing any of its three parts does nothing.
void SorobanValueText::Awake() {
  auto* board = Require<zorvella::Soroban>(Soroban, "value read-out: Soroban has no board");
  auto* window = Require<FadeGroup>(ThisWindow, "value read-out: ThisWindow has no FadeGroup");
  auto* label = Require<TextLabel>(ValueText, "value read-out: ValueText has no TextLabel");
  board_ = board;
  window_ = window;
  label_ = label;
}

void SorobanValueText::Update(float) {
  if (!window_ || !window_->interactable) return;
  label_->SetNumber(board_->ValueAtUnitRod());
}

}  // namespace zorvella
