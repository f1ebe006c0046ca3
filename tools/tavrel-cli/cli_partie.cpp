#include "cli_partie.h"

#include <cmath>
#include <cstdlib>

#include "cli_position.h"
#include "engine/buchsuche.h"
#include "engine/legale_zuege.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"

namespace cli {

bool neuePartie(const QString& fen, Partie& partie, QString& fehler) {
    Position p;
    if (!lesePosition(fen, p, fehler)) {
        return false;
    }
    // The main window's new game, then the position and rights of the FEN on an empty history.
    gv_mensch_hat_weiss = true;
    setUpNewGame(false);
    gv_Stellung = p.brett->Stellung;
    TTools::CastlingState rechte = p.wurzel.rechte;
    rechte.posErledigt = false;
    rechte.negErledigt = false;
    TTools::setCastlingStateOfGame(rechte);
    gv_history.clear();
    gv_max_history = -1;
    const bool anfang = gv_Stellung == gc_Grundstellung && p.untenAmZug && rechte.negK && rechte.negG &&
                        rechte.posK && rechte.posG;
    gv_Figuren_versetzt = !anfang;
    partie.obenAmZug = !p.untenAmZug;
    partie.epFeld = p.wurzel.epFeld;
    return true;
}

bool spieleZug(Partie& partie, const QString& zug, QString& fehler) {
    const QString text = zug.toLower();
    auto feld = [&](int i) {
        const int spalte = text[i].unicode() - 'a' + 1;
        const int reihe = text[i + 1].unicode() - '0';
        return (spalte >= 1 && spalte <= 8 && reihe >= 1 && reihe <= 8) ? spalte + 10 * (10 - reihe) : 0;
    };
    const bool form = (text.size() == 4 || text.size() == 5) && feld(0) != 0 && feld(2) != 0;
    int figur = DAME;
    if (form && text.size() == 5) {
        const char c = text[4].toLatin1();
        figur = c == 'q' ? DAME : c == 'r' ? TURM : c == 'b' ? LAEUFER : c == 'n' ? SPRINGER : 0;
    }
    if (!form || figur == 0) {
        fehler = QString("not a move in coordinate form: \"%1\"").arg(zug);
        return false;
    }
    const LegalMoveList liste =
        LegalMoves(gv_Stellung, true, partie.obenAmZug, partie.epFeld, TTools::castlingStateOfGame());
    storeAnalysisResult(liste.MaterialUnten, liste.MaterialOben);
    for (int i = 0; i < liste.Anzahl; ++i) {
        const ZugEintrag& z = liste.Zuege[i];
        if (z.Von != feld(0) || z.Nach != feld(2) || ((z.Status & ST_WANDLUNG) != 0) != (text.size() == 5)) {
            continue;
        }
        const bool bauer = std::abs(gv_Stellung[z.Von]) == BAUER;
        gv_WandlungsFigur = figur;
        TTools::ZugMerken(gv_Stellung, liste.Zuege, 0, partie.obenAmZug, i);
        // The book flag, as the moves of a book line carry it in a game.
        if (!gv_Figuren_versetzt &&
            BuchDurchsuchen(gv_Eroeffnungsbuch, gv_history.data(), gv_zaehler_history).Folgt) {
            gv_history[gv_zaehler_history - 1].Status |= ST_BUCH;
        }
        partie.epFeld = bauer && std::abs(z.Nach - z.Von) == 20 ? z.Nach : 0;
        partie.obenAmZug = !partie.obenAmZug;
        return true;
    }
    fehler = QString("illegal move: \"%1\"").arg(zug);
    return false;
}

std::optional<QString> nimmOption(QStringList& args, const QString& name, QString& fehler) {
    const int i = args.indexOf(name);
    if (i < 0) {
        return std::nullopt;
    }
    if (i + 1 >= args.size()) {
        fehler = QString("%1 needs a value").arg(name);
        args.removeAt(i);
        return std::nullopt;
    }
    const QString wert = args[i + 1];
    args.remove(i, 2);
    return wert;
}

int zahl(const QString& text, int min, int max, const QString& name, QString& fehler) {
    bool ok = false;
    const int wert = text.toInt(&ok);
    if (!ok || wert < min || wert > max) {
        fehler = QString("%1 must be %2 to %3: \"%4\"").arg(name).arg(min).arg(max).arg(text);
        return min;
    }
    return wert;
}

bool anAus(const QString& text, const QString& name, QString& fehler) {
    if (text != "on" && text != "off") {
        fehler = QString("%1 must be on or off: \"%2\"").arg(name, text);
    }
    return text == "on";
}

bool suchArt(const QString& text, QString& fehler) {
    if (text != "bounded" && text != "full") {
        fehler = QString("--search must be bounded or full: \"%1\"").arg(text);
    }
    return text != "full";
}

}  // namespace cli
