#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace zorvella {

class TextLabel;

// The run's stopwatch: minutes, seconds and hundredths in three labels, recounted from the
// accumulated frame times once per frame step, so its resolution is one frame.
//
//   frame step while started         _time10ms                   labels
//   _timetmp <= 6000 s               _timetmp * 100, truncated   MM SS HH of it, two digits each
//   first step above 6000 s          that step's count, kept     "99" "99" "99"; the watch stops
class Timer : public Component {
 public:
  static constexpr double kLongestRunSeconds = 6000.0;

  SceneObject* MinText = nullptr;
  SceneObject* SecText = nullptr;
  SceneObject* MsecText = nullptr;

  void StartTimer();
  // Stops counting; the time and the display keep their values.
  void StopTimer() { _isTimerStarted = false; }
  void ResetTimer() {}
  int32_t GetTime() const { return _time10ms; }
  bool IsStarted() const { return _isTimerStarted; }

  void Start() override;
  void Update(float dt) override;

 private:
  bool _isTimerStarted = false;
  TextLabel* _minText = nullptr;
  TextLabel* _secText = nullptr;
  TextLabel* _msecText = nullptr;
  // Seconds since the start, summed in double precision: a float sum of 1/60 s frames is 0.1 s
  // short after ten minutes and 12 s short after a hundred.
  double _timetmp = 0.0;
  int32_t _time10ms = 0;
};

}  // namespace zorvella
