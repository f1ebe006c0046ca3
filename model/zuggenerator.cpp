// The pseudo-legal move generator. Moves that do not answer a check are dropped by a line test;
// pins and king steps along a checking line are left to the search.

#include <array>
#include <bit>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "model/board_detail.h"
#include "model/tiefe_brett.h"

using board_detail::inShield;
using board_detail::pawnShieldWeight;

void TTiefeBrett::GeneriereZuege(bool seite, int ply, int vorzugIndex, int epFeld, bool alleZuege,
                                 bool& KoenigSchlagbar, bool& KeinAusweg) {
    rebuildOccupancy();
    generateMoves(seite, ply, vorzugIndex, epFeld, alleZuege, KoenigSchlagbar, KeinAusweg);
}

void TTiefeBrett::generateMoves(bool seite, int ply, int vorzugIndex, int epFeld, bool alleZuege,
                                bool& KoenigSchlagbar, bool& KeinAusweg) {
    KoenigSchlagbar = false;
    KeinAusweg = false;
    if (ply < 0 || ply > MaxHalbzuege) {
        throw std::out_of_range("TTiefe.GeneriereZuege: ply " + std::to_string(ply));
    }
    if (vorzugIndex < -1 || vorzugIndex >= ZugStapelGroesse) {
        throw std::out_of_range("TTiefe.GeneriereZuege: move index " + std::to_string(vorzugIndex));
    }
    // Room for the most moves one position can have, so no move is ever dropped.
    if (AnzahlZuege < 0 || AnzahlZuege > ZugStapelGroesse - MaxZuegeProStellung) {
        throw std::length_error("TTiefe.GeneriereZuege: move stack full at " + std::to_string(AnzahlZuege));
    }

    genSide = seite;
    genSign = seite ? 1 : -1;
    genPly = ply;
    genAllMoves = alleZuege;
    genCapturesOnlyPly = Halbzuege[ply].NurSchlagen;
    genOwnKing = seite ? KoenigOben : KoenigUnten;
    genEnemyKing = seite ? KoenigUnten : KoenigOben;
    genQuietCount = 0;
    genNoEscape = false;

    if (isAttacked(seite, genEnemyKing, occupancy)) {
        KoenigSchlagbar = true;
        return;
    }
    if (!genCapturesOnlyPly) {
        BerechneBauernschild();
        genShield = seite ? SchildOben : SchildUnten;
    }
    genInCheck = (Zuege[vorzugIndex].Status & ST_SCHACH) != 0;
    if (genInCheck) {
        genNoEscape = true;
        SchachLinien();
    }
    if (epFeld > 0) {
        ZuegeEnPassant(epFeld);
    }

    // The side's pieces in increasing square order.
    for (uint64_t eigene = occupancy[seite ? 0 : 1]; eigene != 0; eigene &= eigene - 1) {
        const int feld = board_detail::lowestSquare(eigene);
        switch (Stellung[feld] * genSign) {
            case BAUER:
                ZuegeBauer(feld);
                break;
            case SPRINGER:
                ZuegeSpringer(feld);
                break;
            case LAEUFER:
                ZuegeLinie(feld, 4, 7);
                break;
            case TURM:
                ZuegeLinie(feld, 0, 3);
                if (genAllMoves && genPly < MaxTiefe && !genInCheck) {
                    ZuegeRochade(feld);
                }
                break;
            case DAME:
                ZuegeLinie(feld, 0, 7);
                break;
            case KOENIG:
                ZuegeKoenig(feld);
                break;
            default:
                break;
        }
    }

    for (int i = 0; i < genQuietCount; ++i) {
        const ZugEintrag& ruhig = RuhigeZuege[i];
        ZugEintrag& zug = Zuege[AnzahlZuege++];
        zug.Von = ruhig.Von;
        zug.Nach = ruhig.Nach;
        zug.Wert = ruhig.Wert;
        zug.Status = ruhig.Status;
    }
    KeinAusweg = genNoEscape;
}

// The single entry of every generated move: check filter, check test, then the list (captures,
// promotions, checks) or the quiet buffer.
void TTiefeBrett::ZugHinzufuegen(int von, int nach, int wert, uint16_t status) {
    if (genInCheck && (genAllMoves || genNoEscape || Stellung[nach] != LEER)) {
        bool antwort;
        if (von == genOwnKing) {
            antwort = !isAttacked(!genSide, nach, occupancy);
        } else {
            antwort = false;
            for (int i = 0; genEvasions[i] != 0; ++i) {
                if (genEvasions[i] == nach) {
                    antwort = true;
                    break;
                }
            }
            // En passant that takes the checking pawn.
            if (!antwort && status == ST_EN_PASSANT) {
                antwort = genSide ? (genOwnKing == nach - 19 || genOwnKing == nach - 21)
                                  : (genOwnKing == nach + 19 || genOwnKing == nach + 21);
            }
        }
        if (!antwort) {
            return;
        }
        genNoEscape = false;
    }
    if (genAllMoves && genPly <= MaxTiefe - 1 && PruefeSchachGebot(von, nach, status)) {
        status |= ST_SCHACH;
    }
    const int ziel = Stellung[nach];
    ZugEintrag* zug;
    if (ziel != LEER || (status & (ST_WANDLUNG | ST_SCHACH)) != 0) {
        if (std::abs(ziel) == BAUER) {
            wert += BauernWert(nach);
        }
        zug = &Zuege[AnzahlZuege++];
    } else if (genAllMoves) {
        zug = &RuhigeZuege[genQuietCount++];
    } else {
        return;
    }
    zug->Von = static_cast<int16_t>(von);
    zug->Nach = static_cast<int16_t>(nach);
    zug->Wert = static_cast<int16_t>(wert);
    zug->Status = status;
}

namespace {

// The line step from square a towards square b, 0 when they share no line.
int linienSchritt(int a, int b) {
    const int dr = b / 10 - a / 10;
    const int dc = b % 10 - a % 10;
    if (dr == 0) {
        return dc > 0 ? 1 : -1;
    }
    if (dc == 0) {
        return dr > 0 ? 10 : -10;
    }
    if (dr == dc) {
        return dr > 0 ? 11 : -11;
    }
    if (dr == -dc) {
        return dr > 0 ? 9 : -9;
    }
    return 0;
}

bool diagonal(int schritt) {
    return schritt == 9 || schritt == -9 || schritt == 11 || schritt == -11;
}

}  // namespace

// Does the move give check? A promotion is tested as a queen; an en-passant pawn stays on the
// board; a castling rook already stands on its new square.
bool TTiefeBrett::PruefeSchachGebot(int von, int nach, uint16_t status) {
    const int stueck = Stellung[von];
    const int ziel = Stellung[nach];
    Stellung[nach] = (status & ST_WANDLUNG) ? genSign * DAME : stueck;
    Stellung[von] = LEER;
    // Castling moves the rook too: the whole attack test, on the board as it stands now.
    const bool schach =
        (status & ST_ROCHADE) ? FeldAngegriffen(genSide, genEnemyKing) : SchachNachZug(von, nach);
    Stellung[von] = stueck;
    Stellung[nach] = ziel;
    return schach;
}

// The attack test of the enemy king after a move already made on the board. The generator
// starts only when no piece of the side attacks that king, so only the moved piece and a line
// opened through its from-square can attack it now.
bool TTiefeBrett::SchachNachZug(int von, int nach) const {
    const int k = genEnemyKing;
    if (!istBrettFeld(k)) {
        return false;
    }
    const int art = Stellung[nach] * genSign;
    const int diff = k - nach;
    switch (art) {
        case SPRINGER:
            for (int schritt : gc_SpringerSchritte) {
                if (diff == schritt) {
                    return true;
                }
            }
            break;
        case BAUER:
            if (genSide ? (diff == 9 || diff == 11) : (diff == -9 || diff == -11)) {
                return true;
            }
            break;
        case KOENIG:
            // Only a move next to the other king, which the search then finds illegal.
            for (int schritt : gc_Richtungen) {
                if (diff == schritt) {
                    return true;
                }
            }
            break;
        default: {
            const int d = linienSchritt(nach, k);
            if (d != 0 && (art == DAME || (art == TURM) != diagonal(d))) {
                int s = nach + d;
                while (s != k && Stellung[s] == LEER) {
                    s += d;
                }
                if (s == k) {
                    return true;
                }
            }
            break;
        }
    }
    const int d = linienSchritt(k, von);
    if (d == 0) {
        return false;
    }
    int s = k + d;
    while (Stellung[s] == LEER) {
        s += d;
    }
    const int code = Stellung[s];
    if (code == RAND || (code > 0) != genSide) {
        return false;
    }
    const int entdeckt = code * genSign;
    return entdeckt == DAME || (entdeckt == TURM && !diagonal(d)) || (entdeckt == LAEUFER && diagonal(d));
}

// The squares on which a move answers the check: each checking line piece with the squares
// between it and the own king, a checking pawn, checking knights. At most 27 line squares and
// 8 knight squares, so the list cannot overflow.
void TTiefeBrett::SchachLinien() {
    int n = 0;
    const int koenig = genOwnKing;
    if (istBrettFeld(koenig)) {
        for (int j = 0; j < 8; ++j) {
            const int d = gc_AlleRichtungen[j];
            int s = koenig + d;
            while (Stellung[s] == LEER) {
                s += d;
            }
            const int code = Stellung[s];
            if (code == RAND || (code > 0) == genSide) {
                continue;
            }
            const int art = std::abs(code);
            if (art == DAME || (art == TURM && j < 4) || (art == LAEUFER && j >= 4)) {
                for (int q = s; q != koenig; q -= d) {
                    genEvasions[n++] = q;
                }
            } else if (art == BAUER && j >= 4 && s == koenig + d && (genSide ? d > 0 : d < 0)) {
                genEvasions[n++] = s;
            }
        }
        for (int k = 8; k < 16; ++k) {
            const int s = koenig + gc_AlleRichtungen[k];
            if (Stellung[s] == -genSign * SPRINGER) {
                genEvasions[n++] = s;
            }
        }
    }
    genEvasions[n] = 0;
}

void TTiefeBrett::ZuegeEnPassant(int epFeld) {
    const int nach = genSide ? epFeld + 10 : epFeld - 10;
    if (!istBrettFeld(epFeld) || !istBrettFeld(nach)) {
        return;
    }
    for (int von : {epFeld + 1, epFeld - 1}) {
        if (Stellung[von] == genSign * BAUER) {
            ZugHinzufuegen(von, nach, 700, ST_EN_PASSANT);
        }
    }
}

namespace {

// What a pawn's row gives its moves: the base value, the status and whether it may double step.
struct PawnRow {
    int basis = 0;
    uint16_t status = 0;
    bool doppelschritt = false;
};

// By side (0: top, moving towards higher rows; 1: bottom) and row.
constexpr std::array<std::array<PawnRow, 10>, 2> pawnRows = [] {
    std::array<std::array<PawnRow, 10>, 2> t{};
    t[0][3].doppelschritt = true;
    t[0][6].basis = 100;
    t[0][7].basis = 200;
    t[0][8] = {4801, ST_WANDLUNG, false};
    t[1][8].doppelschritt = true;
    t[1][5].basis = 100;
    t[1][4].basis = 200;
    t[1][3] = {4801, ST_WANDLUNG, false};
    return t;
}();

}  // namespace

void TTiefeBrett::ZuegeBauer(int feld) {
    const int richtung = genSide ? 10 : -10;
    const PawnRow& reihe = pawnRows[genSide ? 0 : 1][feld / 10];
    const int basis = genPly > 2 ? reihe.basis / 2 : reihe.basis;
    const uint16_t status = reihe.status;
    if ((status != 0 || ruhigeZuegeNoetig()) && Stellung[feld + richtung] == LEER) {
        ZugHinzufuegen(feld, feld + richtung, basis, status);
        if (reihe.doppelschritt && Stellung[feld + 2 * richtung] == LEER && ruhigeZuegeNoetig()) {
            ZugHinzufuegen(feld, feld + 2 * richtung, 0, status);
        }
    }
    // Captures towards S + direction + 1, then S + direction - 1: the higher square first.
    uint64_t ziele =
        board_detail::squareTables.pawnCapture[genSide ? 0 : 1][board_detail::bitOfSquare(feld)] &
        occupancy[genSide ? 1 : 0];
    while (ziele != 0) {
        const uint64_t bit = board_detail::highestBit(ziele);
        ziele &= ~bit;
        const int nach = board_detail::lowestSquare(bit);
        const int ziel = Stellung[nach];
        if (ziel == RAND) {
            continue;
        }
        int wert = std::abs(ziel) + basis;
        // A pawn of the own king's shield that leaves it by capturing.
        if (!genCapturesOnlyPly && inShield(genShield, feld)) {
            wert -= genPly <= 1 ? pawnShieldWeight() : pawnShieldWeight() / 2;
        }
        ZugHinzufuegen(feld, nach, wert, status);
    }
}

void TTiefeBrett::ZuegeLinie(int feld, int erste, int letzte) {
    const std::array<uint64_t, 8>& strahlen = board_detail::squareTables.ray[board_detail::bitOfSquare(feld)];
    const uint64_t gegner = occupancy[genSide ? 1 : 0];
    for (int i = erste; i <= letzte; ++i) {
        int s;
        if (ruhigeZuegeNoetig()) {
            const int d = gc_Richtungen[i];
            s = feld + d;
            while (Stellung[s] == LEER) {
                ZugHinzufuegen(feld, s, 0, 0);
                s += d;
            }
        } else {
            // Only the first piece of the line matters, when it is an opposing one.
            const uint64_t belegt = strahlen[i] & occupied();
            if (belegt == 0 || (board_detail::nearestBit(belegt, i) & gegner) == 0) {
                continue;
            }
            s = board_detail::nearestSquare(belegt, i);
        }
        const int ziel = Stellung[s];
        if (ziel != RAND && (ziel > 0) != genSide) {
            ZugHinzufuegen(feld, s, std::abs(ziel), 0);
        }
    }
}

void TTiefeBrett::ZuegeSpringer(int feld) {
    if (!ruhigeZuegeNoetig()) {
        // Captures only, which stay so: the opposing pieces in step order, that is by square.
        for (uint64_t ziele = board_detail::squareTables.knight[board_detail::bitOfSquare(feld)] &
                              occupancy[genSide ? 1 : 0];
             ziele != 0; ziele &= ziele - 1) {
            const int s = board_detail::lowestSquare(ziele);
            const int ziel = Stellung[s];
            if (ziel != RAND) {
                ZugHinzufuegen(feld, s, std::abs(ziel), 0);
            }
        }
        return;
    }
    for (int schritt : gc_SpringerSchritte) {
        const int s = feld + schritt;
        const int ziel = Stellung[s];
        if (ziel == LEER) {
            if (ruhigeZuegeNoetig()) {
                ZugHinzufuegen(feld, s, 0, 0);
            }
        } else if (ziel != RAND && (ziel > 0) != genSide) {
            ZugHinzufuegen(feld, s, std::abs(ziel), 0);
        }
    }
}

void TTiefeBrett::ZuegeKoenig(int feld) {
    if (!ruhigeZuegeNoetig() && (board_detail::squareTables.king[board_detail::bitOfSquare(feld)] &
                                 occupancy[genSide ? 1 : 0]) == 0) {
        return;  // nothing to capture
    }
    for (int schritt : gc_Richtungen) {
        const int s = feld + schritt;
        const int ziel = Stellung[s];
        if (ziel == LEER) {
            if (ruhigeZuegeNoetig()) {
                ZugHinzufuegen(feld, s, 0, 0);
            }
        } else if (ziel != RAND && (ziel > 0) != genSide) {
            ZugHinzufuegen(feld, s, std::abs(ziel), 0);
        }
    }
}

// Castling with the rook on `turmFeld`, when that corner's right is open.
void TTiefeBrett::ZuegeRochade(int turmFeld) {
    bool offen;
    if (genSide) {
        if (turmFeld == 21) {
            offen = WeissUnten ? Rochade.posG : Rochade.posK;
        } else if (turmFeld == 28) {
            offen = WeissUnten ? Rochade.posK : Rochade.posG;
        } else {
            return;
        }
    } else {
        if (turmFeld == 91) {
            offen = WeissUnten ? Rochade.negG : Rochade.negK;
        } else if (turmFeld == 98) {
            offen = WeissUnten ? Rochade.negK : Rochade.negG;
        } else {
            return;
        }
    }
    if (!offen) {
        return;
    }
    const int d = (turmFeld == 21 || turmFeld == 91) ? 1 : -1;
    int koenig = turmFeld + d;
    while (Stellung[koenig] == LEER) {
        koenig += d;
    }
    if (Stellung[koenig] != KOENIG && Stellung[koenig] != -KOENIG) {
        return;
    }
    if (WeissUnten ? (koenig != 25 && koenig != 95) : (koenig != 24 && koenig != 94)) {
        return;
    }
    if (isAttacked(!genSide, koenig - d, occupancy) || isAttacked(!genSide, koenig - 2 * d, occupancy)) {
        return;
    }
    const int turm = Stellung[turmFeld];
    Stellung[koenig - d] = turm;
    Stellung[turmFeld] = LEER;
    ZugHinzufuegen(koenig, koenig - 2 * d, 0, ST_ROCHADE);
    Stellung[turmFeld] = turm;
    Stellung[koenig - d] = LEER;
}
