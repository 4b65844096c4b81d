#pragma once
// What a study dialog needs of the window that calls it up: the case the
// form shows, and a way to load a case, or some of its inputs, into the form.
// The main frame is one; a dialog needs nothing else of it.

#include <QString>
#include <optional>
#include <vector>

#include "engine/AnalysisParameters.h"

// The case the form shows, for the studies: the fourteen fields read by the
// run's own rules, or a message naming the field that holds a text that is
// not a number.
struct TFormCase {
    // The values as a run reads the fields now.
    std::optional<fluvane::TAnalysisParameters> shown;
    // Read back from its full-precision texts (ReadBackCase), so that every
    // case a study solves around it is one the fields can hold exactly.
    std::optional<fluvane::TAnalysisParameters> parameters;
    QString problem;  // why there is none
};

class TStudyHost {
public:
    // The case the form shows, read by the run's rules (ReadFormCase).
    virtual TFormCase ShownCase() const = 0;
    // Writes every input of the case into the form's fields at full precision
    // and shows note where the window tells what happened.
    virtual void LoadCase(const fluvane::TAnalysisParameters& parameters, const QString& note) = 0;
    // The same for the inputs at the given indices only.
    virtual void LoadInputs(const fluvane::TAnalysisParameters& parameters, const std::vector<int>& indices,
                            const QString& note) = 0;

protected:
    ~TStudyHost() = default;
};
