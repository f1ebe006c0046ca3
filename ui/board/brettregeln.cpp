#include "ui/board/brettregeln.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace Brett {

QRect FeldRechteck(int feld) {
    const int reihe = feld / 10;
    const int spalte = feld % 10;
    return QRect(Links + Feldgroesse * (spalte - 1), Oben + Feldgroesse * (reihe - 2), Feldgroesse,
                 Feldgroesse);
}

bool FeldDunkel(int feld) {
    return (feld / 10 + feld % 10) % 2 == 0;
}

QColor Grundfarbe(int feld) {
    return FeldDunkel(feld) ? Dunkel : Hell;
}

int FeldBeiPunkt(int x, int y) {
    const int spalte = static_cast<int>(std::floor((x - Links) / static_cast<double>(Feldgroesse)));
    const int reihe = static_cast<int>(std::floor((y - Oben) / static_cast<double>(Feldgroesse)));
    if (spalte < 0 || spalte > 7 || reihe < 0 || reihe > 7) {
        return 0;
    }
    return 21 + 10 * reihe + spalte;
}

QString SpaltenText(int spalte, bool weissUnten) {
    return QString(QChar(weissUnten ? 'A' + spalte : 'H' - spalte));
}

QString ReihenText(int reihe, bool weissUnten) {
    return QString(QChar(weissUnten ? '8' - reihe : '1' + reihe));
}

QColor Markierfarbe(const QColor& bisher, const QColor& farbe) {
    if (DelphiWert(bisher) == DelphiWert(Dunkel)) {
        return DelphiFarbe(DelphiWert(farbe) & 0xDDEEEE);
    }
    return farbe;
}

QColor SituationFarbe(int wert, const QColor& bisher) {
    static constexpr std::array<uint32_t, 9> farben{0x6666FF, 0x8888FF, 0xBBBBFF, 0x00FFFF, 0x44FFFF,
                                                    0x88FFFF, 0xBBFFBB, 0x88FF88, 0x00FF00};
    if (wert < 1 || wert > 9) {
        return bisher;
    }
    return DelphiFarbe(farben[wert - 1]);
}

namespace {
// A blank and the first letter of the name; a blank alone for an empty name.
QString steinText(const QString& name) {
    return name.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" ") + name.at(0);
}
}  // namespace

Stein ZugStein(bool obenAmZug, bool spielEnde, int spieltGegen, bool weissUnten, const QString& nameMensch,
               const QString& gegnerName) {
    Stein stein;
    if (spielEnde) {
        return stein;
    }
    stein.Sichtbar = true;
    if (obenAmZug) {
        stein.Top = 31;
        stein.Text = spieltGegen == 3 ? steinText(gegnerName) : QStringLiteral(" C");
        stein.Schwarz = weissUnten;
    } else {
        stein.Top = 523;
        stein.Text = nameMensch.startsWith(QLatin1Char('C')) ? QStringLiteral(" M") : steinText(nameMensch);
        stein.Schwarz = !weissUnten;
    }
    return stein;
}

int BildartVon(int figur) {
    switch (std::abs(figur)) {
        case BAUER:
            return BildBauer;
        case SPRINGER:
            return BildPferd;
        case LAEUFER:
            return BildLaeufer;
        case TURM:
            return BildTurm;
        case DAME:
            return BildDame;
        case KOENIG:
            return BildKoenig;
        default:
            return -1;
    }
}

bool FigurWeiss(int figur, bool weissUnten) {
    return (figur < 0) == weissUnten;
}

std::vector<FigurBild> FigurenAufBrett(const Stellung& stellung, bool weissUnten) {
    std::vector<FigurBild> bilder;
    for (int feld = 21; feld <= 98; ++feld) {
        const int figur = stellung[feld];
        if (!istBrettFeld(feld) || figur == LEER || figur == RAND) {
            continue;
        }
        const int art = BildartVon(figur);
        if (art < 0) {
            continue;
        }
        const QRect feldRechteck = FeldRechteck(feld);
        bilder.push_back(
            {BildIndex(art, FigurWeiss(figur, weissUnten)), feldRechteck.topLeft(), feldRechteck});
    }
    return bilder;
}

std::vector<FigurBild> ParkplatzFiguren(const Stellung& stellung, bool weissUnten) {
    // Counts per colour (0 white, 1 black) and kind.
    std::array<std::array<int, 6>, 2> anzahl{};
    for (int feld = 21; feld <= 98; ++feld) {
        const int figur = stellung[feld];
        const int art = BildartVon(figur);
        if (istBrettFeld(feld) && art >= 0) {
            ++anzahl[FigurWeiss(figur, weissUnten) ? 0 : 1][art];
        }
    }
    struct Platz {
        int art;
        int mindestens;  // parked when the count is below this
        int x;           // white's left; black's is 60 or 56 further right
        int y;
        int stelle;  // the drawn place: a row of the pieces, or pawn row * 2 + left/right
    };
    static constexpr std::array<Platz, 15> plaetze{{
        {BildDame, 1, 580, 0, 0},
        {BildTurm, 2, 580, 53, 1},
        {BildTurm, 1, 580, 109, 2},
        {BildPferd, 2, 580, 277, 5},
        {BildPferd, 1, 580, 333, 6},
        {BildLaeufer, 2, 580, 165, 3},
        {BildLaeufer, 1, 580, 221, 4},
        {BildBauer, 8, 574, 378, 0},
        {BildBauer, 7, 594, 378, 1},
        {BildBauer, 6, 574, 423, 2},
        {BildBauer, 5, 594, 423, 3},
        {BildBauer, 4, 574, 468, 4},
        {BildBauer, 3, 594, 468, 5},
        {BildBauer, 2, 574, 513, 6},
        {BildBauer, 1, 594, 513, 7},
    }};
    // The drawn column lies right of the board's outer frame (x 585) and below the chances box
    // (y 0 to 20): pieces 48 pixels high in rows of 50, pawns 28 wide, two per side in a row.
    const auto bereich = [](const Platz& platz, int seite) {
        if (platz.art == BildBauer) {
            const int x = 590 + 56 * seite + 28 * (platz.stelle % 2);
            return QRect(x, 380 + 30 * (platz.stelle / 2), 28, 28);
        }
        return QRect(592 + 56 * seite, 24 + 50 * platz.stelle, 48, 48);
    };
    std::vector<FigurBild> bilder;
    for (int seite = 0; seite < 2; ++seite) {
        for (const Platz& platz : plaetze) {
            if (anzahl[seite][platz.art] < platz.mindestens) {
                const int x = seite == 0 ? platz.x : platz.x + (platz.art == BildBauer ? 56 : 60);
                bilder.push_back(
                    {BildIndex(platz.art, seite == 0), QPoint(x, platz.y), bereich(platz, seite)});
            }
        }
    }
    return bilder;
}

int ListenEnde(const std::vector<BrettZugEintrag>& liste) {
    const int groesse = static_cast<int>(liste.size());
    for (int i = 0; i < groesse; ++i) {
        if (liste[i].Nach == 0) {
            return i;
        }
    }
    return groesse;
}

bool ZugIndexGueltig(const std::vector<BrettZugEintrag>& liste, int index) {
    return index >= 0 && index < ListenEnde(liste);
}

Klick KlickAuswerten(const std::vector<BrettZugEintrag>& liste, int feldStart, int feld) {
    const int ende = ListenEnde(liste);
    if (ende == 0 || feld <= 0) {
        return {};
    }
    for (int i = 0; i < ende; ++i) {
        if (liste[i].Von == feld) {
            return {Klick::Auswahl, -1};
        }
    }
    if (feldStart <= 0) {
        return {};
    }
    for (int i = 0; i < ende; ++i) {
        if (liste[i].Von == feldStart && liste[i].Nach == feld) {
            return {Klick::Zug, i};
        }
    }
    return {Klick::Unerlaubt, -1};
}

}  // namespace Brett
