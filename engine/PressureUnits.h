#pragma once
// Pressures are solved in Pa and shown to people in MPa.

namespace fluvane {

// Exact in double and in long double alike, so a quotient taken in extended
// precision is the same whichever type the constant is written in.
inline constexpr double kPascalsPerMegapascal = 1e6;

}  // namespace fluvane
