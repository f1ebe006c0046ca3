// Making and taking back moves, and the pawn shields of the kings.

#include "model/tiefe_brett.h"

#include "model/board_detail.h"

using board_detail::inShield;
using board_detail::pawnShieldWeight;

namespace {

constexpr int vorzeichen(int code) {
    return code < 0 ? -1 : 1;
}

}  // namespace

void TTiefeBrett::rebuildOccupancy() {
    occupancy = occupancyOfBoard();
    pawnMask = 0;
    for (int b = 0; b < 64; ++b) {
        const int code = Stellung[board_detail::squareOfBit(b)];
        pawnMask |= code == BAUER || code == -BAUER ? uint64_t{1} << b : 0;
    }
}

std::array<uint64_t, 2> TTiefeBrett::occupancyOfBoard() const {
    std::array<uint64_t, 2> belegung{};
    for (int b = 0; b < 64; ++b) {
        const int code = Stellung[board_detail::squareOfBit(b)];
        belegung[0] |= code > 0 ? uint64_t{1} << b : 0;
        belegung[1] |= code < 0 ? uint64_t{1} << b : 0;
    }
    return belegung;
}

// Every write to Stellung is followed by the same change of the occupancy.
void TTiefeBrett::ZugAusfuehren(int index) {
    const ZugEintrag& zug = Zuege[index];
    const int von = zug.Von;
    const int nach = zug.Nach;
    const int stueck = Stellung[von];
    if (stueck == KOENIG) {
        KoenigOben = nach;
    } else if (stueck == -KOENIG) {
        KoenigUnten = nach;
    }
    Stellung[nach] = stueck;
    Stellung[von] = LEER;
    setOccupancy2(von, LEER, nach, stueck);
    const uint16_t status = zug.Status;
    if (status == 0) {
        return;
    }
    if (status & ST_WANDLUNG) {
        Stellung[nach] = vorzeichen(Stellung[nach]) * DAME;
        setOccupancy(nach, Stellung[nach]);
    }
    if (status & ST_ROCHADE) {
        const int ecke = von > 90 ? 91 : 21;
        const int turmVon = nach < von ? ecke : ecke + 7;
        const int turmNach = nach < von ? nach + 1 : nach - 1;
        Stellung[turmNach] = Stellung[turmVon];
        Stellung[turmVon] = LEER;
        setOccupancy(turmNach, Stellung[turmNach]);
        setOccupancy(turmVon, LEER);
    }
    if (status & ST_EN_PASSANT) {
        const int bauer = Stellung[nach] < 0 ? nach + 10 : nach - 10;
        Stellung[bauer] = LEER;
        setOccupancy(bauer, LEER);
    }
}

void TTiefeBrett::ZugZuruecknehmen(int index, int geschlagen) {
    const ZugEintrag& zug = Zuege[index];
    const int von = zug.Von;
    const int nach = zug.Nach;
    const int stueck = Stellung[nach];
    if (stueck == KOENIG) {
        KoenigOben = von;
    } else if (stueck == -KOENIG) {
        KoenigUnten = von;
    }
    Stellung[von] = stueck;
    Stellung[nach] = geschlagen;
    setOccupancy2(von, stueck, nach, geschlagen);
    const uint16_t status = zug.Status;
    if (status == 0) {
        return;
    }
    if (status & ST_WANDLUNG) {
        Stellung[von] = vorzeichen(Stellung[von]) * BAUER;
        setOccupancy(von, Stellung[von]);
    }
    if (status & ST_ROCHADE) {
        const int grundreihe = von > 90 ? 90 : 20;
        const int turmVon = nach < von ? nach + 1 : nach - 1;
        const int turmNach = nach < von ? grundreihe + 1 : grundreihe + 8;
        Stellung[turmNach] = Stellung[turmVon];
        Stellung[turmVon] = LEER;
        setOccupancy(turmNach, Stellung[turmNach]);
        setOccupancy(turmVon, LEER);
    }
    if (status & ST_EN_PASSANT) {
        const int bauer = Stellung[von] < 0 ? nach + 10 : nach - 10;
        Stellung[bauer] = Stellung[von] < 0 ? BAUER : -BAUER;
        setOccupancy(bauer, Stellung[bauer]);
    }
}

// Appends to `schild` the shield pawns of the king: per wing the first own pawn of each of its
// three columns in the search rows; a wing with a column without a pawn adds nothing.
void TTiefeBrett::SucheBauernschild(int koenig, int bauer, int ersteReihe, int letzteReihe,
                                    std::array<int, 7>& schild) const {
    const int spalteKoenig = koenig % 10;
    int fluegel[2] = {0, 0};  // first column of each wing, 0 for none
    if (spalteKoenig >= 1 && spalteKoenig <= 3) {
        fluegel[0] = 1;
    } else if (spalteKoenig >= 4 && spalteKoenig <= 5) {
        fluegel[0] = 1;
        fluegel[1] = 6;
    } else if (spalteKoenig >= 6 && spalteKoenig <= 8) {
        fluegel[0] = 6;
    }
    int anzahl = 0;
    for (int erste : fluegel) {
        if (erste == 0) {
            continue;
        }
        const int vorher = anzahl;
        for (int spalte = erste; spalte < erste + 3; ++spalte) {
            int gefunden = 0;
            for (int reihe = ersteReihe; reihe <= letzteReihe; ++reihe) {
                if (Stellung[reihe * 10 + spalte] == bauer) {
                    gefunden = reihe * 10 + spalte;
                    break;
                }
            }
            if (gefunden == 0) {
                anzahl = vorher;
                break;
            }
            schild[anzahl++] = gefunden;
        }
    }
    schild[anzahl] = 0;
}

void TTiefeBrett::BerechneBauernschild() {
    SchildOben.fill(0);
    SchildUnten.fill(0);
    if (board_detail::onBoard(KoenigOben) && KoenigOben <= 38) {
        SucheBauernschild(KoenigOben, BAUER, 3, 6, SchildOben);
    }
    if (board_detail::onBoard(KoenigUnten) && KoenigUnten >= 81) {
        SucheBauernschild(KoenigUnten, -BAUER, 6, 9, SchildUnten);
    }
}
