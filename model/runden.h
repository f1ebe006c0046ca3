#pragma once
// Rounding as every formula of the program rounds: to the nearest integer, halves to the even
// neighbour.

#include <cmath>

// Relies on the default rounding mode (to nearest, ties to even).
inline int roundHalfEven(long double x) {
    return static_cast<int>(std::nearbyintl(x));
}
