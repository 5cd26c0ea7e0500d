#pragma once

#include <string>

namespace zorvella {

struct AnzanLevel;

namespace anzan_text {

// A level of the flash-anzan ladder as the screens name it, with readings over its kanji:
// "10{級|きゅう}", "{初段|しょだん}", "3{段|だん}"; "Grade 10", "1st dan".
std::string LevelName(const AnzanLevel& level, bool japanese);

}  // namespace anzan_text
}  // namespace zorvella
