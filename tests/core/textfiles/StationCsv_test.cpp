// The station table as CSV: the fixed header, fifty rows, and numbers that read
// back as the very same doubles whatever the program's decimal separator.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/support/SeparatorGuard.h"
#include "textfiles/StationColumns.h"
#include "textfiles/StationCsv.h"

namespace fluvane {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

// Every field of every station a different double, from all over the range,
// with the values that have no number text among them.
TResultRecord RandomRecord() {
    std::mt19937_64 random(20261212);
    TResultRecord record;
    for (TStationRow& row : record.stations) {
        for (const TStationColumn& column : kStationColumns) {
            const std::uint64_t bits = random();
            std::memcpy(&(row.*column.field), &bits, sizeof(double));
        }
    }
    record.stations[3].P = std::numeric_limits<double>::infinity();
    record.stations[4].Q = -std::numeric_limits<double>::infinity();
    record.stations[5].x = 0.1;
    record.stations[6].Ls = -0.0;
    return record;
}

bool SameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(StationCsv, HoldsTheHeaderAndFiftyStationsWithTheirExactDoubles) {
    testing::SeparatorGuard comma(',');
    const TResultRecord record = RandomRecord();
    const std::string csv = StationCsv(record);
    EXPECT_EQ(csv.find('\r'), std::string::npos);
    ASSERT_EQ(csv.back(), '\n');

    const std::vector<std::string> lines = Split(csv, '\n');
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0],
              "station,x_cm,P_Pa,Q_cm3_s,DelQ_cm3_s,Q_DIFF_pct,APP_SR_C_1_s,SR_S_1_s,APP_VIS_C_Pa_s,VIS_S_Pa_s,"
              "A_cm2,Dh_cm,H_cm,Ls_cm");
    for (int i = 1; i <= 50; ++i) {
        const std::vector<std::string> fields = Split(lines[i], ',');
        ASSERT_EQ(fields.size(), 14u) << lines[i];
        EXPECT_EQ(fields[0], std::to_string(i));
        for (std::size_t j = 0; j < kStationColumns.size(); ++j) {
            const double expected = record.stations[i - 1].*kStationColumns[j].field;
            EXPECT_TRUE(SameDouble(std::strtod(fields[j + 1].c_str(), nullptr), expected))
                << "station " << i << " " << kStationColumns[j].name << ": " << fields[j + 1];
        }
    }
    EXPECT_EQ(Split(lines[4], ',')[2], "inf");
    EXPECT_EQ(Split(lines[6], ',')[1], "0.1");
}

}  // namespace
}  // namespace fluvane
