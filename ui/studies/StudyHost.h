#pragma once
// What a study dialog needs of the window that calls it up: the case the
// form shows, and a way to load a case into the form. The main frame is one;
// a dialog needs nothing else of it.

#include <QString>

#include "engine/AnalysisParameters.h"
#include "ui/form/FormCase.h"

class TStudyHost {
public:
    // The case the form shows, read by the run's rules (ReadFormCase).
    virtual TFormCase ShownCase() const = 0;
    // Writes every input of the case into the form's fields at full precision
    // and shows note where the window tells what happened.
    virtual void LoadCase(const fluvane::TAnalysisParameters& parameters, const QString& note) = 0;

protected:
    ~TStudyHost() = default;
};
