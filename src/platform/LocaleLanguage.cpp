/*
 * Maps POSIX locale variables to a SystemLanguage: the deciding variable's leading letters are
 * lower-cased into a small stack buffer and looked up in a table of two-letter codes.
 */
#include "platform/LocaleLanguage.h"

#include <array>
#include <cctype>
#include <string_view>

namespace zorvella {
namespace {

struct LanguageCode {
  std::string_view code;
  SystemLanguage language;
};

constexpr std::array<LanguageCode, 7> kLanguageCodes{{
    {"ja", SystemLanguage::Japanese},
    {"en", SystemLanguage::English},
    {"zh", SystemLanguage::Chinese},
    {"ko", SystemLanguage::Korean},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"es", SystemLanguage::Spanish},
}};

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// The language part of "language[_territory][.codeset][@modifier]", lower-cased in place.
std::string_view LanguagePart(std::string_view locale, std::array<char, 8>& buffer) {
  // Stops at the first non-letter or when the buffer is full: "ja_JP.UTF-8" gives "ja", and "C"
  // gives "c", which no entry matches. The returned view points into `buffer`, so the caller must
  // keep that alive.
  size_t length = 0;
  while (length < locale.size() && length < buffer.size() &&
         std::isalpha(static_cast<unsigned char>(locale[length]))) {
    buffer[length] = static_cast<char>(std::tolower(static_cast<unsigned char>(locale[length])));
    ++length;
  }
  return {buffer.data(), length};
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(const char* lcAll, const char* lcMessages,
                                        const char* lang) {
  const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : lang;
  if (!IsSet(locale)) return SystemLanguage::Unknown;
  std::array<char, 8> buffer{};
  const std::string_view language = LanguagePart(locale, buffer);
  for (const LanguageCode& entry : kLanguageCodes) {
    // The whole part has to match, so "eng" ends as Other, not English.
    if (language == entry.code) return entry.language;
  }
  return SystemLanguage::Other;
}

}  // namespace zorvella
