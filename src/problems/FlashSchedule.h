#pragma once

namespace zorvella {

// How a run of flashed numbers falls on display frames. Every number stands the same whole
// number of frames, then a short blank follows it, so that two equal numbers in a row are seen
// as two. The blanks take up what the frames of the numbers leave of the run's time, one frame
// more for the first few where it does not divide evenly, so the run lasts its time to within
// half a frame however many frames a second the display shows.
//
//   slot        frames
//   number i    shown
//   blank i     blank, or blank + 1 for i < longBlanks
class FlashSchedule {
 public:
  // `count` numbers in `milliseconds` at `framesPerSecond`. Throws std::invalid_argument when
  // there are no numbers, or the time gives fewer than two frames a number.
  FlashSchedule(int count, int milliseconds, int framesPerSecond);

  int count() const { return count_; }
  int shown() const { return shown_; }
  int blank() const { return blank_; }
  int longBlanks() const { return longBlanks_; }
  int totalFrames() const { return total_; }

  // What the `frame`-th frame of the run (0 the first) shows: the index of a number, or -1 for
  // a blank or a frame past the end.
  int NumberAt(int frame) const;

 private:
  int count_;
  int shown_;
  int blank_;
  int longBlanks_;
  int total_;
};

}  // namespace zorvella
