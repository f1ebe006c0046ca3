#include "model/fen.h"

#include "model/notation.h"
#include "model/spielstand.h"

#include <algorithm>

namespace {

// FEN works in white's view; display squares and codes of a turned board are mirrored.
int anzeigeFeld(int weissSicht, bool weissUnten) {
    return weissUnten ? weissSicht : 119 - weissSicht;
}

// White's pieces are the negative codes in white's view.
int anzeigeCode(int weissSichtCode, bool weissUnten) {
    return weissUnten ? weissSichtCode : -weissSichtCode;
}

bool istTrenner(QChar c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The code of a FEN piece letter (ASCII, either case), 0 for any other character.
int figurAusBuchstabe(QChar c) {
    char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z') {
        u += 'a' - 'A';
    }
    switch (u) {
        case 'p':
            return BAUER;
        case 'n':
            return SPRINGER;
        case 'b':
            return LAEUFER;
        case 'r':
            return TURM;
        case 'q':
            return DAME;
        case 'k':
            return KOENIG;
        default:
            return 0;
    }
}

// The pieces of one colour that promotions can reach from the start: one king, and every pawn
// plus every piece beyond its start count (one queen, two of each other kind) at most eight.
bool promotionsErreichbar(const int (&anzahl)[6]) {
    static constexpr int start[6] = {0, 2, 2, 2, 1, 1};
    int wandlungen = 0;
    for (int art = 1; art < 5; ++art) {
        wandlungen += std::max(0, anzahl[art] - start[art]);
    }
    return anzahl[5] <= 1 && anzahl[0] + wandlungen <= 8;
}

int artIndex(int figur) {
    switch (figur) {
        case BAUER:
            return 0;
        case SPRINGER:
            return 1;
        case LAEUFER:
            return 2;
        case TURM:
            return 3;
        case DAME:
            return 4;
        default:
            return 5;
    }
}

// The four castling rights that the placement of kings and rooks allows, in the order of the
// castling field: white short, white long, black short, black long.
struct FenRechte {
    bool weissK, weissQ, schwarzK, schwarzQ;
};

FenRechte erlaubteRochaden(const Stellung& s, bool weissUnten, FenRechte gewuenscht) {
    auto steht = [&](int code, int feld) {
        return s[anzeigeFeld(feld, weissUnten)] == anzeigeCode(code, weissUnten);
    };
    const bool weissKoenig = steht(-KOENIG, 95);
    const bool schwarzKoenig = steht(KOENIG, 25);
    return {gewuenscht.weissK && weissKoenig && steht(-TURM, 98),
            gewuenscht.weissQ && weissKoenig && steht(-TURM, 91),
            gewuenscht.schwarzK && schwarzKoenig && steht(TURM, 28),
            gewuenscht.schwarzQ && schwarzKoenig && steht(TURM, 21)};
}

// Maps bottom/top rights to white/black and back.
FenRechte nachFarbe(bool weissUnten, bool untenK, bool untenG, bool obenK, bool obenG) {
    return weissUnten ? FenRechte{untenK, untenG, obenK, obenG} : FenRechte{obenK, obenG, untenK, untenG};
}

// The pawn square of a double step behind the en-passant square, when the step can have been
// made: the pawn of the side not to move stands there and the square behind it is empty.
int epPruefen(const Stellung& s, int bauernFeld, bool untenAmZug) {
    if (!istBrettFeld(bauernFeld)) {
        return 0;
    }
    const int reihe = bauernFeld / 10;
    const int hinter = untenAmZug ? bauernFeld - 10 : bauernFeld + 10;
    const int bauer = untenAmZug ? BAUER : -BAUER;
    if (reihe != (untenAmZug ? 5 : 6) || s[bauernFeld] != bauer || s[hinter] != LEER) {
        return 0;
    }
    return bauernFeld;
}

}  // namespace

namespace TTools {

int FenLesen(bool weissUnten, bool& untenAmZug, Stellung& stellung, const QString& fen, bool& untenK,
             bool& untenG, bool& obenK, bool& obenG, FenCheck pruefung, int* epFeld) {
    const qsizetype n = fen.size();
    const bool streng = pruefung == FenCheck::Strict;
    const bool keinRandbauer = pruefung != FenCheck::Lenient;
    auto fehler = [](qsizetype index) { return static_cast<int>(index + 1); };

    // Placement, in white's view: the first rank read (rank 8) fills row 2.
    Stellung weiss = stellung;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            weiss[feld] = LEER;
        }
    }
    int anzahl[2][6] = {};
    int reihe = 2;
    int spalte = 1;
    qsizetype p = 0;
    for (; p < n && !istTrenner(fen[p]); ++p) {
        const QChar c = fen[p];
        if (c == '/') {
            if (spalte != 9 || reihe == 9) {
                return fehler(p);
            }
            ++reihe;
            spalte = 1;
        } else if (c >= '1' && c <= '8') {
            spalte += c.unicode() - '0';
            if (spalte > 9) {
                return fehler(p);
            }
        } else if (const int figur = figurAusBuchstabe(c); figur != 0) {
            const bool istWeiss = c.unicode() < 'a';
            int(&farbe)[6] = anzahl[istWeiss ? 0 : 1];
            ++farbe[artIndex(figur)];
            if (spalte > 8 || !promotionsErreichbar(farbe)) {
                return fehler(p);
            }
            if (keinRandbauer && figur == BAUER && (reihe == 2 || reihe == 9)) {
                return fehler(p);
            }
            weiss[reihe * 10 + spalte] = istWeiss ? -figur : figur;
            ++spalte;
        } else {
            return fehler(p);
        }
    }
    if (reihe != 9 || spalte != 9) {
        return fehler(p);
    }
    if (streng && (anzahl[0][5] != 1 || anzahl[1][5] != 1)) {
        return fehler(p);
    }

    // The fields after the placement: side to move (required), castling, en passant, the clocks.
    qsizetype start[5] = {};
    qsizetype ende[5] = {};
    int felder = 0;
    while (true) {
        while (p < n && istTrenner(fen[p])) {
            ++p;
        }
        if (p >= n) {
            break;
        }
        if (felder == 5) {
            return fehler(p);
        }
        start[felder] = p;
        while (p < n && !istTrenner(fen[p])) {
            ++p;
        }
        ende[felder++] = p;
    }
    if (felder == 0) {
        return fehler(n);
    }
    const QStringView text(fen);
    auto feldText = [&](int i) { return text.mid(start[i], ende[i] - start[i]); };

    const QStringView seite = feldText(0);
    const char16_t seiteZeichen = seite[0].unicode();
    const bool weissAmZug = seiteZeichen == 'w' || seiteZeichen == 'W';
    if (!weissAmZug && seiteZeichen != 'b' && seiteZeichen != 'B') {
        return fehler(start[0]);
    }
    if (seite.size() != 1) {
        return fehler(start[0] + 1);
    }

    FenRechte buchstaben{false, false, false, false};
    const auto keineRochade = [&](QStringView feld) {
        if (streng) {
            return feld == u"-";
        }
        return std::all_of(feld.begin(), feld.end(), [](QChar c) { return c == '-'; });
    };
    if (felder > 1 && !keineRochade(feldText(1))) {
        const QStringView rochade = feldText(1);
        for (qsizetype i = 0; i < rochade.size(); ++i) {
            switch (rochade[i].unicode()) {
                case 'K':
                    buchstaben.weissK = true;
                    break;
                case 'Q':
                    buchstaben.weissQ = true;
                    break;
                case 'k':
                    buchstaben.schwarzK = true;
                    break;
                case 'q':
                    buchstaben.schwarzQ = true;
                    break;
                default:
                    return fehler(start[1] + i);
            }
        }
    }

    int epWeissSicht = 0;
    if (felder > 2 && feldText(2) != u"-") {
        const QStringView ep = feldText(2);
        int ziel = -1;
        if (ep.size() != 2 || !FeldNummer(ep.toString(), ziel) || !ep[0].isLower()) {
            return fehler(start[2]);
        }
        // Rank 3 behind a white pawn with black to move, rank 6 behind a black pawn.
        if (ep[1] == '3' && !weissAmZug) {
            epWeissSicht = ziel - 10;
        } else if (ep[1] == '6' && weissAmZug) {
            epWeissSicht = ziel + 10;
        } else {
            return fehler(start[2] + 1);
        }
    }

    for (int i = 3; i < felder; ++i) {
        const QStringView zahl = feldText(i);
        for (qsizetype k = 0; k < zahl.size(); ++k) {
            if (zahl[k] < '0' || zahl[k] > '9') {
                return fehler(start[i] + k);
            }
        }
    }

    // Success: turn the placement for the orientation and write the outputs.
    Stellung neu = stellung;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            neu[feld] = anzeigeCode(weiss[anzeigeFeld(feld, weissUnten)], weissUnten);
        }
    }
    const FenRechte rechte = erlaubteRochaden(neu, weissUnten, buchstaben);
    stellung = neu;
    untenAmZug = weissAmZug == weissUnten;
    untenK = weissUnten ? rechte.weissK : rechte.schwarzK;
    untenG = weissUnten ? rechte.weissQ : rechte.schwarzQ;
    obenK = weissUnten ? rechte.schwarzK : rechte.weissK;
    obenG = weissUnten ? rechte.schwarzQ : rechte.weissQ;
    if (epFeld) {
        *epFeld = epWeissSicht ? epPruefen(neu, anzeigeFeld(epWeissSicht, weissUnten), untenAmZug) : 0;
    }
    return 0;
}

QString FenRochaden(const Stellung& stellung, bool weissUnten, bool untenK, bool untenG, bool obenK,
                    bool obenG) {
    const FenRechte r =
        erlaubteRochaden(stellung, weissUnten, nachFarbe(weissUnten, untenK, untenG, obenK, obenG));
    QString feld;
    if (r.weissK) {
        feld += 'K';
    }
    if (r.weissQ) {
        feld += 'Q';
    }
    if (r.schwarzK) {
        feld += 'k';
    }
    if (r.schwarzQ) {
        feld += 'q';
    }
    return feld.isEmpty() ? QStringLiteral("-") : feld;
}

QString FenRochaden(bool weissUnten, bool untenK, bool untenG, bool obenK, bool obenG) {
    return FenRochaden(gv_Stellung, weissUnten, untenK, untenG, obenK, obenG);
}

QString FenSchreiben(const Stellung& stellung, bool weissUnten, bool untenAmZug, int halbzuege, bool untenK,
                     bool untenG, bool obenK, bool obenG, bool weissBegann, int epFeld) {
    QString fen;
    for (int reihe = 2; reihe <= 9; ++reihe) {
        if (reihe > 2) {
            fen += '/';
        }
        int leer = 0;
        for (int spalte = 1; spalte <= 8; ++spalte) {
            const int code = anzeigeCode(stellung[anzeigeFeld(reihe * 10 + spalte, weissUnten)], weissUnten);
            const int art = code < 0 ? -code : code;
            const QString buchstabe = art == BAUER ? QStringLiteral("P") : FigurBuchstabe(art);
            if (buchstabe.isEmpty()) {
                ++leer;
                continue;
            }
            if (leer > 0) {
                fen += QString::number(leer);
                leer = 0;
            }
            fen += code < 0 ? buchstabe : buchstabe.toLower();
        }
        if (leer > 0) {
            fen += QString::number(leer);
        }
    }

    const bool weissAmZug = untenAmZug == weissUnten;
    QString ep = QStringLiteral("-");
    if (epPruefen(stellung, epFeld, untenAmZug) != 0) {
        const int bauer = untenAmZug ? -BAUER : BAUER;
        if (stellung[epFeld + 1] == bauer || stellung[epFeld - 1] == bauer) {
            ep = FeldName(untenAmZug ? epFeld - 10 : epFeld + 10, weissUnten).toLower();
        }
    }
    const int h = halbzuege < 0 ? 0 : halbzuege;
    // The full-move number grows after each black half-move.
    const int zugnummer = weissBegann ? h / 2 + 1 : (h + 1) / 2 + 1;
    return fen + ' ' + (weissAmZug ? 'w' : 'b') + ' ' +
           FenRochaden(stellung, weissUnten, untenK, untenG, obenK, obenG) + ' ' + ep + " 0 " +
           QString::number(zugnummer);
}

QString FenSchreiben(bool weissUnten, bool untenAmZug, int halbzuege, bool untenK, bool untenG, bool obenK,
                     bool obenG, bool weissBegann, int epFeld) {
    return FenSchreiben(gv_Stellung, weissUnten, untenAmZug, halbzuege, untenK, untenG, obenK, obenG,
                        weissBegann, epFeld);
}

}  // namespace TTools
