// The engine's results on a wide table of cases, compared with a golden file:
// per case the outcome, the error kind, the figures a study prints (full
// precision) and the result section's lines (with "." and with ","), each
// digest of what is printed. Any change to the engine that moves one printed
// digit of one case shows here. A second digest covers every double the solve
// leaves in its arrays, bit for bit.
//
// The table is built from a fixed seed with exact arithmetic only (no library
// functions), so it is the same on every machine. To rewrite the golden file
// after an intended change of the results:
//
//   FLUVANE_WRITE_GOLDEN=1 ./build/default/tests/core/core_tests --gtest_filter='EngineGolden.*'
//
// and review the changed lines with git diff.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "study/ParallelCases.h"
#include "engine/Errors.h"
#include "textfiles/ResultFileLines.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {
namespace {

using TCaseValues = std::array<double, kParameterCount>;  // Ain γ Pein Lin Lend W H λ α η0 γ0 n ρ Qin

constexpr TCaseValues kDefaults = {3.0, 0.1, 6.14, 3.0, 2.5, 66.0, 0.0254, 16.0, 1.3, 10.0, 1.0, 0.5, 1.2, 33.0};
constexpr int kIndexOfN = 11;

// ---- The table of cases

class TCaseRandom {
public:
    explicit TCaseRandom(std::uint64_t seed) : engine_(seed) {}
    double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }  // [0, 1)
    int Integer(int low, int high) { return low + static_cast<int>(engine_() % static_cast<std::uint64_t>(high - low + 1)); }
    bool Chance(double probability) { return Uniform() < probability; }
    // v · m · 2^e with m in [0.5, 1.5) and e in [−binades, binades]: spread over
    // decades without any library function.
    double Spread(double value, int binades) { return std::ldexp(value * (0.5 + Uniform()), Integer(-binades, binades)); }

    // n from 0.2 to 2, half of the time one whose 1/n or n − 1 is whole or simple.
    double PowerLawIndex() {
        static constexpr double kSpecial[] = {0.2, 0.25, 1.0 / 3, 0.4, 0.5, 0.6, 0.75, 1.0, 1.25, 1.5, 2.0};
        if (Chance(0.5)) return kSpecial[Integer(0, std::size(kSpecial) - 1)];
        return 0.2 + 1.8 * Uniform();
    }

private:
    std::mt19937_64 engine_;  // its sequence is fixed by the C++ standard
};

// Every input within ±25 % of the default case: the cases a design study meets.
TCaseValues NearDefaults(TCaseRandom& random) {
    TCaseValues v = kDefaults;
    for (double& value : v) value *= 0.75 + 0.5 * random.Uniform();
    v[kIndexOfN] = random.PowerLawIndex();
    return v;
}

// Every input over about ±2 decades around its default.
TCaseValues OverDecades(TCaseRandom& random) {
    TCaseValues v = kDefaults;
    for (double& value : v) value = random.Spread(value, 7);
    v[kIndexOfN] = random.PowerLawIndex();
    return v;
}

// Over about ±12 decades, with now and then an input that is zero or negative:
// the cases that fault, each kind, or give up.
TCaseValues FarAway(TCaseRandom& random) {
    TCaseValues v = kDefaults;
    for (double& value : v) {
        if (random.Chance(0.03)) value = 0;
        else if (random.Chance(0.04)) value = -random.Spread(value, 4);
        else value = random.Spread(value, 40);
    }
    if (random.Chance(0.5)) v[kIndexOfN] = random.PowerLawIndex();
    return v;
}

// The defaults with one or two inputs at the edges of the double range.
TCaseValues AtTheEdges(TCaseRandom& random) {
    static constexpr double kEdges[] = {0, 5e-324, 1e-300, 1e-150, 1e-30, 1e30, 1e150, 1e300,
                                        std::numeric_limits<double>::max(), -1e-30, -1, -1e30};
    TCaseValues v = NearDefaults(random);
    for (int count = random.Integer(1, 2); count > 0; --count) {
        v[random.Integer(0, kParameterCount - 1)] = kEdges[random.Integer(0, std::size(kEdges) - 1)];
    }
    return v;
}

// A very small n: the slot outflow of a segment can round away to nothing, and
// the slot viscosity of a segment that lets out nothing is 0 to a negative power.
TCaseValues TinyIndex(TCaseRandom& random) {
    TCaseValues v = OverDecades(random);
    v[kIndexOfN] = random.Spread(0.02, 4);
    return v;
}

std::vector<TCaseValues> GoldenCases() {
    TCaseRandom random(20240611);
    std::vector<TCaseValues> cases;
    auto add = [&](int count, TCaseValues (*make)(TCaseRandom&)) {
        for (int k = 0; k < count; ++k) cases.push_back(make(random));
    };
    add(1000, NearDefaults);
    add(900, OverDecades);
    add(700, FarAway);
    add(250, AtTheEdges);
    add(150, TinyIndex);
    // The sweep of the benchmark, corners and middle.
    for (double gamma : {0.05, 0.1, 0.15}) {
        for (double Lend : {2.3, 2.5, 2.7}) {
            TCaseValues v = kDefaults;
            v[1] = gamma;
            v[4] = Lend;
            cases.push_back(v);
        }
    }
    return cases;
}

// ---- What is printed of a case, and its digests

std::uint64_t Fnv1a(const void* data, std::size_t size, std::uint64_t hash = 14695981039346656037ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) hash = (hash ^ bytes[k]) * 1099511628211ull;
    return hash;
}

std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 14695981039346656037ull) {
    return Fnv1a(text.data(), text.size(), hash);
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string ErrorKind(const std::string& message) {
    if (message == EInvalidOp().message()) return "invalid";
    if (message == EZeroDivide().message()) return "zerodivide";
    if (message == EOverflow().message()) return "overflow";
    return "other(" + message + ")";
}

// The figures as a sweep row prints them.
std::string FiguresText(const TCaseFigures& f) {
    return std::string(OutcomeWord(f.outcome)) + "," + ShortestRoundTrip(f.entrancePressure) + "," +
           ShortestRoundTrip(f.uniformity) + "," + ShortestRoundTrip(f.qDiffMin) + "," +
           ShortestRoundTrip(f.qDiffMax) + "," + std::to_string(f.sweeps) + "," + f.message;
}

std::string ResultText(const TFlowSolution& s, SolveOutcome outcome, char separator) {
    std::string text;
    for (const std::string& line : ResultLines(s, outcome, separator)) text += line + "\n";
    return text;
}

std::uint64_t ArraysDigest(const TFlowSolution& s) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const TStationArray* array : {&s.x, &s.P, &s.Q, &s.A, &s.Ls, &s.H, &s.Pe, &s.VISc, &s.VISs, &s.SRc,
                                       &s.SRs, &s.Dh, &s.DelQ, &s.QDiff}) {
        hash = Fnv1a(array->data(), sizeof(double) * array->size(), hash);
    }
    hash = Fnv1a(&s.outflowStdDev, sizeof s.outflowStdDev, hash);
    return Fnv1a(&s.uniformity, sizeof s.uniformity, hash);
}

struct TGoldenLine {
    std::string printed;  // index, outcome, sweeps and the digest of what is printed
    std::string arrays;   // the digest of every array, bit for bit
    std::string figures;  // the figures of the case as a study prints them
};

TGoldenLine SolveGoldenCase(std::size_t index, const TCaseValues& values) {
    const TAnalysisParameters p = testing::CaseOf(values);
    TFlowSolution s;  // a fresh one: nothing left from another case
    ClearArithmeticFaults();
    const TCaseFigures figures = SolveCase(p, s);
    std::string outcome = OutcomeWord(figures.outcome);
    std::uint64_t printed = Fnv1a(FiguresText(figures));
    std::string arrays = "-";
    if (figures.HasFigures()) {
        const SolveOutcome solved =
            figures.outcome == CaseOutcome::Converged ? SolveOutcome::Converged : SolveOutcome::NotConverged;
        printed = Fnv1a(ResultText(s, solved, '.'), printed);
        printed = Fnv1a(ResultText(s, solved, ','), printed);
        arrays = Hex(ArraysDigest(s));
    } else {
        outcome += ":" + ErrorKind(figures.message);
    }
    char number[16];
    std::snprintf(number, sizeof number, "%04zu", index);
    return {std::string(number) + " " + outcome + " sweeps=" + std::to_string(figures.sweeps) + " " + Hex(printed),
            arrays, FiguresText(figures)};
}

// ---- The processor's transcendental arithmetic

// The engine's exponentials and logarithms run on the x87 unit (f2xm1, fyl2x),
// whose last bits are the processor maker's own. A digest of exp and log over a
// fixed set of arguments tells whether this processor gives the same bits as
// the one the golden file was written on.
std::string TranscendentalFingerprint() {
    std::uint64_t hash = 14695981039346656037ull;
    for (int k = -4096; k <= 4096; ++k) {
        const long double x = std::ldexp(static_cast<long double>(k) * 2718281828459045L, -60);  // about ±9.6
        const long double y = std::ldexp(static_cast<long double>(k + 4097) * 3141592653589793L, -40 - k / 64);
        // The 80 bits of each value, not the padding of its 16 bytes.
        for (const long double value : {std::exp(x), std::log(y)}) hash = Fnv1a(&value, 10, hash);
    }
    return Hex(hash);
}

// ---- The golden file

const char* const kGoldenPath = FLUVANE_GOLDEN_PATH;

bool WritingGolden() {
    const char* write = std::getenv("FLUVANE_WRITE_GOLDEN");
    return write != nullptr && std::string(write) == "1";
}

// Under the sanitizers a solve is many times slower: every seventh case there.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kCaseStride = 7;
#else
constexpr std::size_t kCaseStride = 1;
#endif

constexpr const char* kFingerprintLine = "# exp/log fingerprint of the processor: ";

struct TGoldenFile {
    std::string fingerprint;
    std::vector<TGoldenLine> lines;
};

TGoldenFile ReadGolden() {
    std::ifstream file(kGoldenPath);
    TGoldenFile golden;
    std::vector<TGoldenLine>& lines = golden.lines;
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(kFingerprintLine, 0) == 0) golden.fingerprint = line.substr(std::strlen(kFingerprintLine));
        if (line.empty() || line[0] == '#') continue;
        const std::size_t split = line.rfind(' ');
        lines.push_back({line.substr(0, split), line.substr(split + 1), ""});
    }
    return golden;
}

void WriteGolden(const std::vector<TGoldenLine>& lines) {
    std::ofstream file(kGoldenPath, std::ios::binary | std::ios::trunc);
    file << "# Engine results on the table of EngineGolden_test.cpp: case, outcome[:error kind], sweeps,\n"
            "# digest of the printed figures and result lines, digest of every array's bits.\n"
            "# Rewrite: FLUVANE_WRITE_GOLDEN=1 core_tests --gtest_filter='EngineGolden.*'\n"
         << kFingerprintLine << TranscendentalFingerprint() << "\n";
    for (const TGoldenLine& line : lines) file << line.printed << " " << line.arrays << "\n";
    ASSERT_TRUE(file.good()) << kGoldenPath;
}

// The table is solved once for both tests.
class EngineGolden : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cases_ = GoldenCases();
        const std::vector<TCaseValues>& cases = cases_;
        const std::size_t stride = WritingGolden() ? 1 : kCaseStride;
        solved_.assign(cases.size(), {});
        for (std::size_t index = 0; index < cases.size(); index += stride) {
            solved_[index] = SolveGoldenCase(index, cases[index]);
        }
    }
    static void TearDownTestSuite() {
        solved_.clear();
        cases_.clear();
    }

    void SetUp() override {
        if (WritingGolden()) {
            WriteGolden(solved_);
            GTEST_SKIP() << "rewrote " << kGoldenPath;
        }
        const TGoldenFile golden = ReadGolden();
        ASSERT_EQ(golden.lines.size(), solved_.size()) << kGoldenPath;
        golden_ = golden.lines;
        // Another maker's x87 unit may round exp and log otherwise in the last
        // bit; the digests then say nothing about the engine.
        if (golden.fingerprint != TranscendentalFingerprint()) {
            GTEST_SKIP() << "this processor's x87 exp and log differ in their last bits from those of the processor "
                            "the golden file was written on; rewrite it here to compare engine changes on this machine";
        }
    }

    template <class Field>
    void ExpectGoldenFields(Field field) {
        int mismatches = 0;
        for (std::size_t index = 0; index < solved_.size(); index += kCaseStride) {
            EXPECT_EQ(solved_[index].*field, golden_[index].*field) << golden_[index].printed;
            if (solved_[index].*field != golden_[index].*field && ++mismatches == 20) FAIL() << "and more";
        }
    }

    static inline std::vector<TCaseValues> cases_;
    static inline std::vector<TGoldenLine> solved_;
    std::vector<TGoldenLine> golden_;
};

// Outcome, error kind, sweeps and every printed digit of every case.
TEST_F(EngineGolden, PrintedResultsAreUnchanged) { ExpectGoldenFields(&TGoldenLine::printed); }

// A study solves its cases two at a time, their sweeps interleaved, on every
// thread: each case's figures are still those of the case solved alone, also
// when one of the two faults in a sweep they share.
TEST_F(EngineGolden, StudiesGiveEveryCaseItsOwnFigures) {
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < cases_.size(); index += kCaseStride) indices.push_back(index);
    for (int threads : {1, 2}) {
        TStudyOptions options;
        options.threads = threads;
        const std::vector<TCaseFigures> figures = SolveCases(
            indices.size(),
            [&](std::size_t k) { return testing::CaseOf(cases_[indices[k]]); },
            options);
        int mismatches = 0;
        for (std::size_t k = 0; k < indices.size() && mismatches < 20; ++k) {
            EXPECT_EQ(FiguresText(figures[k]), solved_[indices[k]].figures) << golden_[indices[k]].printed;
            if (FiguresText(figures[k]) != solved_[indices[k]].figures) ++mismatches;
        }
    }
}

// Every double of every array, for the development of the engine: a change that
// keeps the printed digits but moves a bit shows here first.
TEST_F(EngineGolden, ArraysAreUnchangedBitForBit) { ExpectGoldenFields(&TGoldenLine::arrays); }

}  // namespace
}  // namespace fluvane
