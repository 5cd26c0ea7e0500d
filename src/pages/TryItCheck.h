#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace zorvella {

class Image;
class Soroban;

// A page's "try it": while the page is up, the check mark lights when the board below reads
// the value the page asks for last, once it has read each of the values before it in turn
// ("set 58, then clear the board" lights at 0 after 58), and dims again when it does not. It
// never holds the learner up.
class TryItCheck : public Component {
 public:
  std::vector<int32_t> Before;
  int32_t Value = 0;
  Image* CheckMark = nullptr;  // set by the page builder

  static constexpr float kDimAlpha = 0.18f;

  bool reached() const { return reached_; }

  void Start() override;
  void Update(float dt) override;

 private:
  const Soroban* soroban_ = nullptr;
  bool reached_ = false;
  size_t passed_ = 0;  // of Before
};

}  // namespace zorvella
