/*
 * Sums frame times until at least a second has passed, then logs them and starts afresh. The
 * window loop calls Record before MaybeReport, so the frame that ends an interval is counted in
 * it.
 */
#include "hosts/desktop/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "platform/Log.h"

namespace zorvella {

void FrameStats::Sum::Add(double seconds) {
  total += seconds;
  worst = std::max(worst, seconds);
}

void FrameStats::Record(double stepSeconds, double drawSeconds, bool presented) {
  ++frames_;
  step_.Add(stepSeconds);
  // Unpresented frames stay out of the draw mean: 10 presented of 60, taking 0.02 s together, give
  // 2 ms.
  if (presented) {
    ++presented_;
    draw_.Add(drawSeconds);
  }
}

void FrameStats::MaybeReport(double now) {
  // A negative start means no interval has begun, so the first call only sets it.
  if (windowStart_ < 0.0) windowStart_ = now;
  if (now - windowStart_ < 1.0) return;
  char line[192];
  std::snprintf(line, sizeof line,
                "frames %d presented %d | step mean %.3f ms max %.3f ms | draw+present mean "
                "%.3f ms max %.3f ms",
                frames_, presented_, frames_ > 0 ? step_.total * 1000.0 / frames_ : 0.0,
                step_.worst * 1000.0, presented_ > 0 ? draw_.total * 1000.0 / presented_ : 0.0,
                draw_.worst * 1000.0);
  log_.Info(line);
  windowStart_ = now;
  frames_ = 0;
  presented_ = 0;
  step_ = {};
  draw_ = {};
}

}  // namespace zorvella
