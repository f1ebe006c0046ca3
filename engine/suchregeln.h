#pragma once
// The small decision rules of the node search, kept apart so their boundaries can be tested.

#include <cmath>
#include <cstdint>

#include "engine/suchtypen.h"
#include "model/bewertungsgewichte.h"

namespace search_rules {

// Round to the nearest integer, halves to the even neighbour.
inline int roundHalfEven(long double x) {
    return static_cast<int>(std::nearbyintl(x));
}

// Distances from the root at which the table is probed and filled.
inline bool tableDistance(int callerPly, int maxTiefe) {
    return callerPly == 3 || callerPly == 4 || (callerPly == 5 && maxTiefe >= 8);
}

enum class ChildKind {
    Full,
    CapturesLastPly,  // the last ply of every line
    CapturesCut,      // two quiet plies in a row under the optimise rule
};

// What the node after a move at ply p is. halbzugP and halbzugVorher are the Halbzuege values
// of plies p and p - 1 (gain plus check and threat marks).
inline ChildKind childKind(int p, int maxTiefe, bool optimiere, int halbzugP, int halbzugVorher) {
    if (p >= maxTiefe - 1) {
        return ChildKind::CapturesLastPly;
    }
    if (optimiere && p >= 3 && halbzugP == 0 && halbzugVorher == 0) {
        return ChildKind::CapturesCut;
    }
    return ChildKind::Full;
}

// The line through plies p - 2 .. p lost the side that moved at p - 2 more than two pawns.
inline bool senselessLine(bool optimiere, int p, int halbzugVorVorher, int best, int halbzugVorher) {
    return optimiere && p >= 4 && halbzugVorVorher + best - halbzugVorher < -1200;
}

// The value of a move that stalemates the opponent, for the side that made it.
inline int stalemateValue(bool obenZieht, int materialUnten, int materialOben, int materialbilanz) {
    if (obenZieht) {
        return (materialUnten < 7204 || materialbilanz > 3000) ? -WERT_PATT : WERT_PATT;
    }
    return (materialOben < 7204 || materialbilanz < 3000) ? -WERT_PATT : WERT_PATT;
}

// Growth of a capture's or promotion's gain at plies 1 and 2, in 16-bit arithmetic.
inline int16_t captureBonus(int16_t wert) {
    return static_cast<int16_t>(wert + wert / 32 + 200);
}

// Pressure on the replies by the best of the bad replies' values (weights 26 to 29).
inline int replyPressure(int besterSchlechter) {
    if (besterSchlechter < -3600) {
        return Gewicht(29);
    }
    if (besterSchlechter < -2400) {
        return Gewicht(28);
    }
    if (besterSchlechter < -1200) {
        return Gewicht(27);
    }
    if (besterSchlechter < -300) {
        return Gewicht(26);
    }
    return 0;
}

// Share of good replies in percent; fewer than 11 scored moves count as 20.
inline int goodShare(int gute, int alle) {
    if (alle < 11) {
        return 20;
    }
    return roundHalfEven(static_cast<long double>(gute) / alle * 100);
}

// Threat level by the smallest exposure of the unsafe moves.
inline int threatLevel(int kleinsteGefahr) {
    if (kleinsteGefahr > 3600) {
        return Gewicht(29);
    }
    if (kleinsteGefahr > 2400) {
        return Gewicht(28);
    }
    if (kleinsteGefahr > 1200) {
        return Gewicht(27);
    }
    if (kleinsteGefahr > 300) {
        return Gewicht(26);
    }
    return 0;
}

}  // namespace search_rules
