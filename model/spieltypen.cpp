#include "model/spieltypen.h"

Stellung grundstellung() {
    Stellung s;
    s.Feld.fill(RAND);
    constexpr std::array<int32_t, 8> offiziere{TURM,   SPRINGER, LAEUFER,  DAME,
                                               KOENIG, LAEUFER,  SPRINGER, TURM};
    for (int spalte = 1; spalte <= 8; ++spalte) {
        s[20 + spalte] = offiziere[spalte - 1];
        s[30 + spalte] = BAUER;
        for (int reihe = 4; reihe <= 7; ++reihe) {
            s[reihe * 10 + spalte] = LEER;
        }
        s[80 + spalte] = -BAUER;
        s[90 + spalte] = -offiziere[spalte - 1];
    }
    return s;
}

Stellung startPosition(bool weissUnten) {
    Stellung s = gc_Grundstellung;
    if (!weissUnten) {
        s[24] = KOENIG;
        s[25] = DAME;
        s[94] = -KOENIG;
        s[95] = -DAME;
    }
    return s;
}
