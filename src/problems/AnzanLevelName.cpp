/*
 * Builds a level's display name from the ladder's plain strings, adding readings to the Japanese
 * one.
 */
#include "problems/AnzanLevelName.h"

#include <string_view>

#include "problems/AnzanLadder.h"

namespace zorvella::anzan_text {

std::string LevelName(const AnzanLevel& level, bool japanese) {
  if (!japanese) return level.english;
  const std::string_view name = level.japanese;
  if (name == "初段") return "{初段|しょだん}";
  // The digits end at the first byte of the kanji: "10級" gives "10".
  const std::string_view number = name.substr(0, name.find_first_not_of("0123456789"));
  const bool grade = name.ends_with("級");
  return std::string(number) + (grade ? "{級|きゅう}" : "{段|だん}");
}

}  // namespace zorvella::anzan_text
