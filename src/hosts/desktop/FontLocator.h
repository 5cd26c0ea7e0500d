#pragma once

#include <optional>
#include <string>

namespace zorvella {

class Log;

// A font face: its file and its index within the file (CJK fonts come as .ttc collections).
struct FontFace {
  std::string file;
  int index = 0;
};

struct FontFaces {
  FontFace primary;
  // Another face for the glyphs that the primary lacks; absent when fontconfig knows no other.
  std::optional<FontFace> fallback;
};

// Finds the fonts through fontconfig: a sans-serif face that covers Japanese, and a fallback.
// Absent, with a log line, when fontconfig finds no font at all.
std::optional<FontFaces> LocateFonts(Log& log);

}  // namespace zorvella
