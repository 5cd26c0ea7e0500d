#include "timeattack/Timer.h"

#include <stdexcept>

#include "core/SceneRefs.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"

namespace zorvella {
namespace {

// Writes `value` with at least two digits, without allocating: the watch does it every frame.
void ShowTwoDigits(TextLabel& label, int value) {
  if (value >= 0 && value < 100) {
    const char digits[2] = {static_cast<char>('0' + value / 10),
                            static_cast<char>('0' + value % 10)};
    label.SetText(std::string_view(digits, 2));
  } else {
    label.SetNumber(value);
  }
}

}  // namespace

void Timer::Start() {
  _minText = &RequireComponent<TextLabel>(MinText, "Timer.MinText");
  _secText = &RequireComponent<TextLabel>(SecText, "Timer.SecText");
  _msecText = &RequireComponent<TextLabel>(MsecText, "Timer.MsecText");
}

void Timer::StartTimer() {
  _isTimerStarted = true;
  _timetmp = 0.0;
  _time10ms = 0;
}

void Timer::Update(float dt) {
  if (!_isTimerStarted) return;
  // Two frames within one hundredth of a second show the same time: the clock runs on.
  scene().KeepStepping();
  _timetmp += static_cast<double>(dt);
  _time10ms = static_cast<int32_t>(_timetmp * 100.0);
  if (_timetmp > kLongestRunSeconds) {
    _minText->SetText("99");
    _secText->SetText("99");
    _msecText->SetText("99");
    _isTimerStarted = false;
    return;
  }
  const int remainder = _time10ms % 6000;
  ShowTwoDigits(*_minText, _time10ms / 6000);
  ShowTwoDigits(*_secText, remainder / 100);
  ShowTwoDigits(*_msecText, remainder % 100);
}

}  // namespace zorvella
