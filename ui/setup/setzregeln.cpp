#include "ui/setup/setzregeln.h"

#include <QRegularExpression>

#include "model/fen.h"
#include "model/spielzuege.h"
#include "ui/board/brettregeln.h"

namespace Setzen {

Figurenzahl FigurenZaehlen(const Stellung& stellung, bool weissUnten) {
    Figurenzahl zahl;
    for (int feld = 21; feld <= 98; ++feld) {
        if (!istBrettFeld(feld)) {
            continue;
        }
        const int code = stellung[feld];
        const int art = Brett::BildartVon(code);
        if (art < 0) {
            continue;
        }
        ++(Brett::FigurWeiss(code, weissUnten) ? zahl.Weiss : zahl.Schwarz)[art];
    }
    return zahl;
}

bool FigurSetzbar(const Figurenzahl& zahl, int art, bool weiss, bool feldAufGrundreihe) {
    if (art < 0 || art > ArtKoenig) {
        return false;
    }
    const int n = (weiss ? zahl.Weiss : zahl.Schwarz)[art];
    if (art == 0) {
        return n <= 7 && !feldAufGrundreihe;
    }
    return art == ArtKoenig ? n == 0 : n < 2;
}

bool FeldKlick(Stellung& stellung, int& aufgenommen, int feld) {
    if (aufgenommen == 0) {
        if (istBrettFeld(feld) && stellung[feld] != LEER) {
            aufgenommen = feld;
        }
        return false;
    }
    const int von = aufgenommen;
    aufgenommen = 0;
    const int figur = stellung[von];
    const bool bauerAufRand = (figur == BAUER || figur == -BAUER) && (feld < 31 || feld > 89);
    if (feld == von || bauerAufRand || !istBrettFeld(feld) || figur == LEER) {
        return false;
    }
    stellung[feld] = figur;
    stellung[von] = LEER;
    return true;
}

void StellungDrehen(Stellung& stellung) {
    const Stellung alt = stellung;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            stellung[feld] = -alt[119 - feld];
        }
    }
}

Rochaden BoxenAusFlaggen(bool weissUnten, bool posG, bool posK, bool negG, bool negK) {
    if (weissUnten) {
        return {negG, negK, posG, posK};
    }
    return {posG, posK, negG, negK};
}

void FlaggenAusBoxen(const Rochaden& boxen, bool weissUnten, bool& posG, bool& posK, bool& negG, bool& negK) {
    // White's boxes belong to the bottom side when white is at the bottom.
    bool& weissG = weissUnten ? negG : posG;
    bool& weissK = weissUnten ? negK : posK;
    bool& schwarzG = weissUnten ? posG : negG;
    bool& schwarzK = weissUnten ? posK : negK;
    weissG = boxen.WeissGross;
    weissK = boxen.WeissKlein;
    schwarzG = boxen.SchwarzGross;
    schwarzK = boxen.SchwarzKlein;
}

Rochaden MoeglicheRochaden(const Stellung& stellung, bool weissUnten) {
    const QString feld = TTools::FenRochaden(stellung, weissUnten, true, true, true, true);
    return {feld.contains('Q'), feld.contains('K'), feld.contains('q'), feld.contains('k')};
}

Tastenaktion AktionDerTaste(int taste, Qt::KeyboardModifiers modifikatoren) {
    if ((modifikatoren & Qt::KeypadModifier) != 0) {
        return {};
    }
    if (taste >= Qt::Key_1 && taste <= Qt::Key_9) {
        return {Aktion::Testposition, taste - Qt::Key_0};
    }
    switch (taste) {
        case Qt::Key_Space:
        case Qt::Key_Delete:
            return {Aktion::Freifeld};
        case Qt::Key_Left:
            return {Aktion::Links};
        case Qt::Key_Right:
            return {Aktion::Rechts};
        case Qt::Key_Up:
            return {Aktion::Hoch};
        case Qt::Key_Down:
            return {Aktion::Runter};
        case Qt::Key_B:
            return {Aktion::Figur, 0};
        case Qt::Key_P:
        case Qt::Key_N:
            return {Aktion::Figur, 1};
        case Qt::Key_L:
            return {Aktion::Figur, 2};
        case Qt::Key_T:
        case Qt::Key_R:
            return {Aktion::Figur, 3};
        case Qt::Key_D:
        case Qt::Key_Q:
            return {Aktion::Figur, 4};
        case Qt::Key_K:
            return {Aktion::Figur, 5};
        case Qt::Key_S:
            return {Aktion::Schwarz};
        case Qt::Key_W:
            return {Aktion::Weiss};
        case Qt::Key_E:
            return {Aktion::Export};
        case Qt::Key_I:
            return {Aktion::Import};
        case Qt::Key_F1:
            return {Aktion::Hinweise};
        default:
            return {};
    }
}

int FeldNachPfeil(int feld, Aktion pfeil) {
    switch (pfeil) {
        case Aktion::Links:
            --feld;
            return feld % 10 == 0 ? feld + 8 : feld;
        case Aktion::Rechts:
            ++feld;
            return feld % 10 == 9 ? feld - 8 : feld;
        case Aktion::Hoch:
            feld -= 10;
            return feld < 21 ? feld + 80 : feld;
        case Aktion::Runter:
            feld += 10;
            return feld > 98 ? feld - 80 : feld;
        default:
            return feld;
    }
}

Import FenImportieren(const QString& text, bool weissUnten, const Stellung& rahmen, bool untenAmZug) {
    Import ergebnis;
    ergebnis.Brett = rahmen;
    ergebnis.UntenAmZug = untenAmZug;
    qsizetype vorne = 0;
    while (vorne < text.size() && text[vorne].isSpace()) {
        ++vorne;
    }
    // A placement alone names no side: the box's side goes with it.
    QString fen = text.trimmed();
    if (!fen.isEmpty() && !fen.contains(QRegularExpression(QStringLiteral("\\s")))) {
        fen += untenAmZug == weissUnten ? QStringLiteral(" w") : QStringLiteral(" b");
    }
    bool untenK = false, untenG = false, obenK = false, obenG = false;
    const int fehler = TTools::FenLesen(weissUnten, ergebnis.UntenAmZug, ergebnis.Brett, fen, untenK, untenG,
                                        obenK, obenG, TTools::FenCheck::SetUp, &ergebnis.EPFeld);
    if (fehler != 0) {
        ergebnis.Fehler = fehler + static_cast<int>(vorne);
        ergebnis.Brett = rahmen;
        ergebnis.EPFeld = 0;
        return ergebnis;
    }
    ergebnis.Boxen = BoxenAusFlaggen(weissUnten, obenG, obenK, untenG, untenK);
    return ergebnis;
}

Pruefung StellungPruefen(const Stellung& stellung, bool untenAmZug) {
    int unten = 0;
    int oben = 0;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            unten += stellung[feld] == -KOENIG;
            oben += stellung[feld] == KOENIG;
        }
    }
    if (unten != 1 || oben != 1) {
        return Pruefung::KoenigFehlt;
    }
    // The king of the side that is not to move must not stand in check.
    return TTools::KoenigImSchach(stellung, untenAmZug) ? Pruefung::GegnerImSchach : Pruefung::Ok;
}

}  // namespace Setzen
