#pragma once
// The texts that choose what a study varies: NAME=START:STOP:COUNT and
// NAME=V1,V2,… for sweeps, NAME=LOW:HIGH for the optimiser's bounds. NAME is one
// of the fourteen short input names. Numbers are written with "." whatever the
// locale, like the CSV the studies write.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Errors.h"

namespace fluvane {

// An axis text that cannot be used, with a message that says why.
class EStudyInputError : public EFluvaneError {
public:
    using EFluvaneError::EFluvaneError;
};

// An input named by more than one axis; which one, for callers that word it
// their own way.
class EInputGivenTwice : public EStudyInputError {
public:
    EInputGivenTwice(int parameter, const std::string& message) : EStudyInputError(message), parameter_(parameter) {}
    int Parameter() const { return parameter_; }

private:
    int parameter_;
};

struct TSweepAxis {
    int parameter = 0;           // entry-field index, 0 … 13
    std::vector<double> values;  // in the order they are swept
};

struct TBoundsAxis {
    int parameter = 0;
    double low = 0;
    double high = 0;
};

// The most cases one sweep may hold: far beyond what is solved in minutes, and
// small enough that the figures of every case fit in memory.
constexpr std::size_t kMostSweepCases = 1'000'000;

// COUNT values START + (STOP − START)·k/(COUNT − 1), k = 0 … COUNT − 1, worked
// out in extended precision, both ends exactly as given (START alone for
// COUNT = 1). COUNT is at least 1. The values between are what a user would
// type: each is the shortest decimal within kGridValueTolerance (relative) of
// the exact value (2.615, not 2.6149999999999998), and that is what a study
// solves and writes. The window's studies and the command line's share it.
std::vector<double> EvenlySpacedValues(double start, double stop, std::size_t count);

inline constexpr long double kGridValueTolerance = 1e-12L;

// The double of the decimal with the fewest significant digits within
// kGridValueTolerance of value (relative); the double nearest value when none
// shorter than 17 digits is.
double ShortestDecimalNear(long double value);

// NAME=START:STOP:COUNT gives EvenlySpacedValues(START, STOP, COUNT);
// NAME=V1,V2,… gives the values as listed. Throws EStudyInputError.
TSweepAxis ParseSweepAxis(std::string_view axisText);

// An axis of a case-file sweep: NAME is a case file's dotted name ("fluid.n",
// "die.land.end_cm"), left for the caller to check; the values as above.
struct TNamedSweepAxis {
    std::string name;
    std::vector<double> values;
};
TNamedSweepAxis ParseNamedSweepAxis(std::string_view axisText);

// NAME=LOW:HIGH with LOW < HIGH. Throws EStudyInputError.
TBoundsAxis ParseBoundsAxis(std::string_view axisText);

// A finite number written with "." (as in the axis texts); throws EStudyInputError
// naming what the number is for.
double ParseStudyNumber(std::string_view text, std::string_view what);

// Rejects grids of more than kMostSweepCases cases (sweeps; EStudyInputError)
// and then an input named twice (EInputGivenTwice, for the first input named again).
void CheckSweepAxes(const std::vector<TSweepAxis>& axes);
void CheckBoundsAxes(const std::vector<TBoundsAxis>& axes);

// "Ain gamma Pein … Qin": the names an axis text may use.
std::string ValidInputNames();

}  // namespace fluvane
