// The general model's CSV and JSON of a hand-made solution: the header, the
// rows with the shortest round-trip numbers, empty cells and nulls where a
// value has none, and the report's keys.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/core/casefile/CaseFileText.h"
#include "textfiles/GeneralCaseJson.h"
#include "textfiles/GeneralSolutionCsv.h"
#include "textfiles/GeneralSolutionJson.h"

namespace fluvane {
namespace {

using Json = nlohmann::ordered_json;

// The CSV column order; the JSON check below rebuilds this same string from each station's keys.
const char* const kHeader =
    "station,x_cm,P_Pa,Q_cm3_s,q_cm2_s,Q_DIFF_pct,tau_cavity_Pa,tau_slot_Pa,SR_C_1_s,SR_S_1_s,VIS_C_Pa_s,"
    "VIS_S_Pa_s,A_cm2,Pe_cm,Ls_cm,H_cm,T_C,residence_time_s\n";

// A feed station with every value, and a closed end where Γ, the apparent
// cavity viscosity and the residence time have none.
model::TGeneralSolution HandMadeSolution() {
    model::TGeneralSolution solution;
    // The entrance pressure equals the feed station's P, as a solved case would give.
    solution.entrancePressure = 174352.5;
    solution.uniformity = 0.92;
    solution.maxDeviationPct = 15.75;
    solution.meanResidenceTime = 5.5;
    solution.deadZone = 0.25;
    model::TGeneralStation feed;
    feed.x = 0;
    feed.P = 174352.5;
    feed.Q = 33;
    // 0.1 + 0.2 shows the shortest round-trip form 0.30000000000000004 in both the CSV and the
    // JSON.
    feed.q = 0.1 + 0.2;
    feed.QDiff = -12.5;
    feed.tauCavity = 75;
    feed.tauSlot = 738;
    feed.SRc = 45;
    feed.SRs = 5447.75;
    // 1e-5 is written as "1e-05" in the CSV row and compared as 1e-5 in the JSON.
    feed.VISc = 1e-5;
    feed.VISs = 0.125;
    feed.A = 3;
    feed.Pe = 6.14;
    feed.Ls = 3;
    feed.H = 0.0254;
    feed.T = 25;
    feed.residenceTime = 0.17;
    // The closed end copies the feed, then differs in x, Q, A and Pe, and in three optionals that
    // are reset.
    model::TGeneralStation end = feed;
    end.x = 66;
    end.Q = 0;
    end.A = 0;
    end.Pe = 0;
    // A reset optional becomes an empty CSV cell and a JSON null.
    end.SRc.reset();
    end.VISc.reset();
    end.residenceTime.reset();
    solution.stations = {feed, end};
    return solution;
}

TEST(GeneralSolutionCsv, HeaderAndRowsAsWritten) {
    // Stations are numbered from 1, and an integral double is written bare here (0, 33), unlike
    // the case file's ".0". Empty optionals give adjacent commas, and an empty last cell leaves a
    // comma before the newline.
    EXPECT_EQ(GeneralSolutionCsv(HandMadeSolution()),
              std::string(kHeader) +
                  "1,0,174352.5,33,0.30000000000000004,-12.5,75,738,45,5447.75,1e-05,0.125,3,6.14,3,0.0254,25,0.17\n"
                  "2,66,174352.5,0,0.30000000000000004,-12.5,75,738,,5447.75,,0.125,0,0,3,0.0254,25,\n");
}

TEST(GeneralSolutionCsv, AnInfiniteResidenceTimeIsAnEmptyCell) {
    model::TGeneralSolution solution = HandMadeSolution();
    // Only the feed row is kept, so the tail checked below is that row's.
    solution.stations.resize(1);
    // Infinity has no CSV number; ",25,\n" is T followed by an empty residence time.
    solution.stations[0].residenceTime = std::numeric_limits<double>::infinity();
    const std::string csv = GeneralSolutionCsv(solution);
    EXPECT_EQ(csv.substr(csv.size() - 5), ",25,\n");
}

TEST(GeneralSolutionJson, TheReportHoldsTheCaseTheFiguresAndTheStations) {
    const model::TGeneralCase generalCase = ReadGeneralCase(testing::ExampleCase().dump());
    // The program name and version are copied into the report as given.
    const Json report = Json::parse(GeneralSolutionJson({"fluvane-cli", "9.9"}, generalCase, HandMadeSolution()));
    std::string keys;
    // ordered_json keeps insertion order, so the joined keys check the written order as well as
    // the names.
    for (const auto& [key, value] : report.items()) keys += key + " ";
    EXPECT_EQ(keys,
              "program version model case outcome message entrance_pressure_Pa uniformity max_deviation_pct "
              "mean_residence_time_s dead_zone_cm stations ");
    EXPECT_EQ(report["program"], "fluvane-cli");
    EXPECT_EQ(report["version"], "9.9");
    EXPECT_EQ(report["model"], "general");
    // The case is embedded as the same object GeneralCaseText writes, with defaults filled in.
    EXPECT_EQ(report["case"], Json::parse(GeneralCaseText(generalCase)));
    EXPECT_EQ(report["outcome"], "converged");
    // A converged report still carries the message key, set to null.
    EXPECT_TRUE(report["message"].is_null());
    EXPECT_EQ(report["entrance_pressure_Pa"], 174352.5);
    EXPECT_EQ(report["uniformity"], 0.92);
    EXPECT_EQ(report["max_deviation_pct"], 15.75);
    EXPECT_EQ(report["mean_residence_time_s"], 5.5);
    EXPECT_EQ(report["dead_zone_cm"], 0.25);
    ASSERT_EQ(report["stations"].size(), 2u);
    const Json& end = report["stations"][1];
    std::string stationKeys;
    // Joining keys with commas, and ending at residence_time_s with a newline, rebuilds the CSV
    // header, so station objects share the columns' keys and order.
    for (const auto& [key, value] : end.items()) stationKeys += key + (key == "residence_time_s" ? "\n" : ",");
    EXPECT_EQ(stationKeys, kHeader);
    EXPECT_EQ(end["station"], 2);
    EXPECT_EQ(end["q_cm2_s"].get<double>(), 0.1 + 0.2);
    // Q is compared with the integer 0; nlohmann compares numbers across integer and floating
    // types.
    EXPECT_EQ(end["Q_cm3_s"], 0);
    EXPECT_TRUE(end["SR_C_1_s"].is_null());
    EXPECT_TRUE(end["VIS_C_Pa_s"].is_null());
    EXPECT_TRUE(end["residence_time_s"].is_null());
    EXPECT_EQ(report["stations"][0]["VIS_C_Pa_s"], 1e-5);
}

TEST(GeneralSolutionJson, AnErrorReportHasItsMessageAndNoFigures) {
    const model::TGeneralCase generalCase = ReadGeneralCase(testing::ExampleCase().dump());
    // The error report takes the same case but no solution.
    const Json report = Json::parse(GeneralErrorJson({"fluvane-cli", "9.9"}, generalCase, "backflow at x = 3 cm"));
    EXPECT_EQ(report["outcome"], "error");
    EXPECT_EQ(report["message"], "backflow at x = 3 cm");
    EXPECT_EQ(report["case"]["name"], "Line 3, anode slurry");
    for (const char* figure :
         {"entrance_pressure_Pa", "uniformity", "max_deviation_pct", "mean_residence_time_s", "dead_zone_cm"}) {
        // Each summary figure is null rather than a number.
        EXPECT_TRUE(report[figure].is_null()) << figure;
    }
    // The stations are an empty array, not null.
    EXPECT_EQ(report["stations"], Json::array());
}

}  // namespace
}  // namespace fluvane
