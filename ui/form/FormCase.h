#pragma once
// The case the form shows, read from its fields for the studies (TFormCase).

#include "ui/studies/StudyHost.h"

class TForm1;

TFormCase ReadFormCase(const TForm1& form);
