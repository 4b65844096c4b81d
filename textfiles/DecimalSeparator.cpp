#include "textfiles/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <atomic>
#include <cstring>

namespace fluvane {

namespace {

// Written by the window's thread on a locale change; atomic, so that a reader
// on another thread sees the old or the new separator and never a torn value.
std::atomic<char> programSeparator{'.'};

}  // namespace

char ProgramDecimalSeparator() { return programSeparator.load(std::memory_order_relaxed); }

void SetProgramDecimalSeparator(char separator) { programSeparator.store(separator, std::memory_order_relaxed); }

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

void RefreshDecimalSeparator() { SetProgramDecimalSeparator(LocaleDecimalSeparator()); }

}  // namespace fluvane
