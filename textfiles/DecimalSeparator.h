#pragma once
// The program's decimal separator: "." until set from the user's locale, at
// start and whenever the locale changes. A run or a study takes it once when
// it starts and passes that value down, so that a locale change while it runs
// (on the window's thread, or on a worker) changes nothing it writes or reads.

namespace fluvane {

// The separator as the program holds it now. Safe to call from any thread.
char ProgramDecimalSeparator();

// Sets the program's separator (the window on a locale change, tests).
void SetProgramDecimalSeparator(char separator);

// The user's locale's decimal separator if it is exactly one byte, else ".".
char LocaleDecimalSeparator();

// Sets the program's separator from the user's locale.
void RefreshDecimalSeparator();

}  // namespace fluvane
