#pragma once

#include "platform/AppServices.h"

namespace zorvella {

// The language of a POSIX locale environment: the first non-empty of LC_ALL, LC_MESSAGES and
// LANG decides ("ja_JP.UTF-8" is Japanese). A locale of a language the application does not
// name is Other; no locale at all is Unknown. Null means the variable is unset.
SystemLanguage SystemLanguageFromLocale(const char* lcAll, const char* lcMessages,
                                        const char* lang);

}  // namespace zorvella
