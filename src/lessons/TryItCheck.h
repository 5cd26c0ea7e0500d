#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace zorvella {

class Image;
class Soroban;

// A page's "try it": while the page is up, the check mark lights when the board below reads
// the value the page asks for, and dims again when it does not. It never holds the learner up.
class TryItCheck : public Component {
 public:
  int32_t Value = 0;
  Image* CheckMark = nullptr;  // set by the page builder

  static constexpr float kDimAlpha = 0.18f;

  bool reached() const { return reached_; }

  void Start() override;
  void Update(float dt) override;

 private:
  const Soroban* soroban_ = nullptr;
  bool reached_ = false;
};

}  // namespace zorvella
