#pragma once

#include <cstdint>

namespace zorvella {

class Log;

// Frame times of the window loop, logged once a second: how many frames were stepped and
// presented, and the mean and worst time spent stepping the scene and drawing plus presenting.
class FrameStats {
 public:
  explicit FrameStats(Log& log) : log_(log) {}

  // One frame: seconds in Scene::Frame, and in drawing and presenting (0 when not presented).
  void Record(double stepSeconds, double drawSeconds, bool presented);
  // Logs and restarts when a second of frames has gone by.
  void MaybeReport(double now);

 private:
  struct Sum {
    double total = 0.0;
    double worst = 0.0;
    void Add(double seconds);
  };

  Log& log_;
  double windowStart_ = -1.0;
  int frames_ = 0;
  int presented_ = 0;
  Sum step_;
  Sum draw_;
};

}  // namespace zorvella
