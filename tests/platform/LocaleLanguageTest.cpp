/*
 * Checks how three locale variables are reduced to one system language. Each table row passes its
 * strings straight to SystemLanguageFromLocale, so the tests neither read nor change the process
 * environment. One table covers precedence and spelling, the other the two results that name no
 * particular language.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/LocaleLanguage.h"

namespace zorvella {
namespace {

// The strings are in order of precedence, highest first. A null stands for a variable that is not
// set, an empty string for one that is set to nothing.
struct LocaleCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  SystemLanguage expected;
};

TEST(LocaleLanguageTest, FirstNonEmptyVariableDecides) {
  const std::vector<LocaleCase> cases = {
      {nullptr, nullptr, "ja_JP.UTF-8", SystemLanguage::Japanese},
      {nullptr, nullptr, "ja", SystemLanguage::Japanese},
      {nullptr, nullptr, "JA_jp", SystemLanguage::Japanese},
      {nullptr, nullptr, "en_GB.UTF-8", SystemLanguage::English},
      {nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::Chinese},
      {nullptr, nullptr, "ko_KR", SystemLanguage::Korean},
      {nullptr, nullptr, "fr_CA@euro", SystemLanguage::French},
      {nullptr, nullptr, "de_DE.ISO-8859-1", SystemLanguage::German},
      {nullptr, nullptr, "es", SystemLanguage::Spanish},
      // LC_ALL overrides LC_MESSAGES, which overrides LANG.
      {"en_US.UTF-8", "ja_JP.UTF-8", "ja_JP.UTF-8", SystemLanguage::English},
      {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", SystemLanguage::Japanese},
      // An empty variable counts as unset.
      {"", "", "ja_JP.UTF-8", SystemLanguage::Japanese},
      {"", "de_AT", "", SystemLanguage::German},
  };
  for (const LocaleCase& c : cases) {
    // A null is printed as (unset), which keeps it apart from an empty string in a failure
    // message.
    SCOPED_TRACE(testing::Message() << (c.lcAll ? c.lcAll : "(unset)") << " / "
                                    << (c.lcMessages ? c.lcMessages : "(unset)") << " / "
                                    << (c.lang ? c.lang : "(unset)"));
    EXPECT_EQ(SystemLanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

// Other means that a locale was given but its language has no value of its own; Unknown needs all
// three variables to be null or empty. The whole code before the separator must match, so "jam" is
// not read as "ja".
TEST(LocaleLanguageTest, UnnamedLanguagesAreOtherAndNoLocaleIsUnknown) {
  const std::vector<LocaleCase> cases = {
      {nullptr, nullptr, "C", SystemLanguage::Other},
      {nullptr, nullptr, "POSIX", SystemLanguage::Other},
      {nullptr, nullptr, "C.UTF-8", SystemLanguage::Other},
      {nullptr, nullptr, "pt_BR.UTF-8", SystemLanguage::Other},
      // A code that merely starts with a known one is another language.
      {nullptr, nullptr, "jam_JM", SystemLanguage::Other},
      {nullptr, nullptr, "english", SystemLanguage::Other},
      {nullptr, nullptr, nullptr, SystemLanguage::Unknown},
      {"", "", "", SystemLanguage::Unknown},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(unset)");
    EXPECT_EQ(SystemLanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
  }
}

}  // namespace
}  // namespace zorvella
