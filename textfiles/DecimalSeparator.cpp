#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "textfiles/NumberText.h"

namespace fluvane {

char decimalSeparator = '.';

// A locale object of its own, so that neither the process's global locale nor
// the C library's number formatting elsewhere in the program changes.
char LocaleDecimalSeparator() {
    locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (userLocale == static_cast<locale_t>(nullptr)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, userLocale);
    char separator = (radix != nullptr && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(userLocale);
    return separator;
}

void RefreshDecimalSeparator() { decimalSeparator = LocaleDecimalSeparator(); }

}  // namespace fluvane
