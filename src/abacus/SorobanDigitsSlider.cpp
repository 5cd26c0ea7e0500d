/*
 * Logs the slider's current value as short %g text; a hook that fires with no slider bound throws
 * instead of reading through a null pointer.
 */
#include "abacus/SorobanDigitsSlider.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Slider.h"

namespace zorvella {

void SorobanDigitsSlider::OnValueChanged() {
  if (!slider) throw std::logic_error("digits slider hook without a slider");
  char value[32];
  std::snprintf(value, sizeof value, "%g", static_cast<double>(slider->value()));
  services().log->Info(std::string("digits slider value ") + value);
}

}  // namespace zorvella
