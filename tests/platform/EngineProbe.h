#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Widget.h"

namespace zorvella::testing {

// Writes "<object>:<callback>" for each callback it gets into a shared journal, and runs an
// optional hook on Update, so tests can read the order in which the scene called things.
class Probe : public Widget {
 public:
  explicit Probe(std::vector<std::string>& journal) : journal_(journal) {}

  std::function<void(Probe&, float)> onUpdate;
  bool interactable = true;

  bool IsInteractable() const override { return interactable; }
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update(float dt) override {
    Note("Update");
    lastDt = dt;
    if (onUpdate) onUpdate(*this, dt);
  }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
  void OnPointerDown(const PointerEventData&) override { Note("Down"); }
  void OnPointerDrag(const PointerEventData&) override { Note("Drag"); }
  void OnPointerUp(const PointerEventData&) override { Note("Up"); }
  void OnPointerClick(const PointerEventData&) override { Note("Click"); }

  float lastDt = -1.0f;

 private:
  void Note(const char* what) { journal_.push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>& journal_;
};

// The journal entries that end in `suffix` (":Update", ":Click", ...), in order.
inline std::vector<std::string> Only(const std::vector<std::string>& journal,
                                     const std::string& suffix) {
  std::vector<std::string> kept;
  for (const std::string& entry : journal) {
    if (entry.size() >= suffix.size() &&
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0) {
      kept.push_back(entry);
    }
  }
  return kept;
}

}  // namespace zorvella::testing
