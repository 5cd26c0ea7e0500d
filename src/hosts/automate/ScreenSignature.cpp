/*
 * Folds the last frame's text commands, in draw order, and then the keyboard focus into one
 * running 64-bit FNV-1a hash, so the same texts drawn in another order give another value.
 */
#include "hosts/automate/ScreenSignature.h"

#include <cmath>
#include <cstring>

#include "platform/Scene.h"

namespace zorvella {
namespace {

// Opacities within one step read the same; a step is the screen's threshold of seeing a text.
constexpr float kAlphaSteps = 20.0f;

class Fnv {
 public:
  void Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
  }
  void Add(long long value) { Add(&value, sizeof value); }
  void Add(const Rect& box) {
    Add(std::lround(box.center.x));
    Add(std::lround(box.center.y));
    Add(std::lround(box.size.x));
    Add(std::lround(box.size.y));
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

uint64_t ScreenSignature(const Scene& scene) {
  Fnv fnv;
  for (const DrawCommand& command : scene.drawList().commands()) {
    if (command.kind != DrawKind::Text) continue;
    fnv.Add(command.text.data(), command.text.size());
    fnv.Add(command.box);
    // Floors to a step number: opacities 0.52 and 0.54 both give 10, while 0.56 gives 11.
    fnv.Add(std::lround(std::floor(command.color.a * kAlphaSteps)));
  }
  const SceneObject* focus = scene.keyboardFocus();
  // Hashes the pointer's own bytes, so focus moving between two objects with equal boxes still
  // changes the result.
  fnv.Add(&focus, sizeof focus);
  fnv.Add(scene.keyboardFocusBox());
  return fnv.value();
}

}  // namespace zorvella
