#pragma once
// A hash over what a pool run found for every root move: its squares, Wert, status, Drohe, Drohe2,
// Sturm1, Sturm2 and its best line. Two searches that agree on all of these give the same hash.

#include <cstdint>

class TAnalyse;

namespace cli {

constexpr uint64_t HashAnfang = 1469598103934665603ULL;

// Folds the root moves 0 .. PIdxZuege1 - 1 of the analysis and their lines into h.
uint64_t wurzelHash(const TAnalyse& analyse, uint64_t h = HashAnfang);

}  // namespace cli
