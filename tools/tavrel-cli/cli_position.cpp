#include "cli_position.h"

#include "model/fen.h"
#include "model/notation.h"
#include "model/spielstand.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace cli {

bool lesePosition(const QString& eingabe, Position& position, QString& fehler) {
    const QString fen = eingabe.trimmed() == "startpos"
                            ? QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1")
                            : eingabe;
    auto brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = gc_Grundstellung;
    bool untenAmZug = true;
    TTools::CastlingState rechte;
    int ep = 0;
    const int stelle = TTools::FenLesen(true, untenAmZug, brett->Stellung, fen, rechte.negK, rechte.negG,
                                        rechte.posK, rechte.posG, TTools::FenCheck::Strict, &ep);
    if (stelle != 0) {
        fehler = QString("invalid FEN at character %1").arg(stelle);
        // The strict reading also wants both kings and no pawn on the first or last rank.
        Stellung locker = gc_Grundstellung;
        if (TTools::FenLesen(true, untenAmZug, locker, fen, rechte.negK, rechte.negG, rechte.posK,
                             rechte.posG) == 0) {
            int unten = 0;
            int oben = 0;
            TTools::KoenigeSuchen(locker, unten, oben);
            fehler += unten == 0  ? QStringLiteral(" (no white king)")
                      : oben == 0 ? QStringLiteral(" (no black king)")
                                  : QStringLiteral(" (a pawn on the first or last rank)");
        }
        fehler += QString(": \"%1\"").arg(fen);
        return false;
    }
    const QStringList felder = fen.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    int zugnummer = 1;
    if (felder.size() >= 6) {
        bool ok = false;
        zugnummer = felder[5].toInt(&ok);
        if (!ok || zugnummer > 1000000) {
            fehler = QString("move number out of range: \"%1\"").arg(felder[5]);
            return false;
        }
        zugnummer = std::max(zugnummer, 1);
    }
    brett->WeissUnten = true;
    brett->MaxTiefe = MaxHalbzuege;
    TTools::KoenigeSuchen(brett->Stellung, brett->KoenigUnten, brett->KoenigOben);
    const bool obenAmZug = !untenAmZug;
    // The side that is not to move must not be in check.
    if (brett->FeldAngegriffen(obenAmZug, obenAmZug ? brett->KoenigUnten : brett->KoenigOben)) {
        fehler = QString("illegal position, the side not to move is in check: \"%1\"").arg(fen);
        return false;
    }
    gv_mensch_hat_weiss = true;
    position.brett = std::move(brett);
    position.untenAmZug = untenAmZug;
    position.zugnummer = zugnummer;
    position.wurzel = Knoten{obenAmZug, 1, -1, ep, rechte};
    return true;
}

QString zugText(const ZugEintrag& zug) {
    QString text = (TTools::FeldName(zug.Von, true) + TTools::FeldName(zug.Nach, true)).toLower();
    if (zug.Status & ST_WANDLUNG) {
        text += 'q';
    }
    return text;
}

}  // namespace cli
