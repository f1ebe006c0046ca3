#include "records/eroeffnung_nachspielen.h"

#include <cmath>

#include "model/eroeffnungsbuch.h"
#include "model/fehlermeldungen.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"
#include "records/pgn_nachspielen.h"
#include "records/spiel_zuege.h"

std::vector<Partiekopf> Eroeffnungsliste(const std::vector<uint8_t>& buchWeissUnten,
                                         const QString& nameMensch, double datum) {
    std::vector<Partiekopf> liste;
    const std::vector<uint8_t>& b = buchWeissUnten;
    size_t i = BuchLinienStart;
    while (i < b.size() && b[i] != 0) {
        size_t trenner = i;
        while (trenner < b.size() && b[trenner] != BuchTrenner) {
            ++trenner;
        }
        if (trenner >= b.size()) {
            break;
        }
        Partiekopf k;
        QString felder;
        for (size_t j = i; j < trenner; ++j) {
            felder += QChar(b[j]);
        }
        k.Ereignis = felder + QChar(BuchTrenner);
        QString eco;
        for (size_t j = trenner + 1; j < trenner + 4 && j < b.size(); ++j) {
            eco += QChar(b[j]);
        }
        k.ECO = eco;
        k.Datum = datum;
        k.Runde = QString::number(std::lround(static_cast<double>(trenner - i) / 4 + 0.4));
        k.NameWeiss = nameMensch;
        k.NameSchwarz = QStringLiteral("Tavrel 3.49");
        liste.push_back(k);
        i = trenner + 4;
    }
    return liste;
}

namespace TTools {

bool EroeffnungNachspielen(const std::vector<Partiekopf>& liste, int a, PgnSpiel& spiel) {
    int ep = 0;
    gv_mensch_hat_weiss = true;
    bool oben = false;  // white, at the bottom, moves first
    gv_max_history = -1;
    spiel.StellungNeu(true);
    bool ok = a >= 0 && a < static_cast<int>(liste.size());
    const QString felder = ok ? liste[a].Ereignis.text() : QString();
    for (int k = 0; ok && k < felder.size() && felder[k] != QChar(BuchTrenner); k += 2) {
        if (k + 1 >= felder.size() || felder[k + 1] == QChar(BuchTrenner)) {
            ok = false;
            break;
        }
        const int von = felder[k].unicode();
        const int nach = felder[k + 1].unicode();
        const LegalMoveList legal = LegalMovesOfGame(oben, ep);
        gv_Zuege = legal.Zuege;
        gv_IdxZuege = legal.Anzahl;
        int index = -1;
        for (int i = 0; i < legal.Anzahl && index < 0; ++i) {
            if (legal.Zuege[i].Von == von && legal.Zuege[i].Nach == nach) {
                index = i;
            }
        }
        if (index < 0) {
            ok = false;
            break;
        }
        ZugMerken(gv_Stellung, legal.Zuege, 0, oben, index);
        gv_history[gv_max_history].Status |= ST_BUCH;
        ep = istDoppelschritt(gv_Stellung, von, nach) ? nach : 0;
        oben = !oben;
    }
    spiel.StellungNeu(true);
    spiel.SpielInitialisieren();
    if (!ok) {
        reportOpeningMoveNotFound();
    }
    return ok;
}

}  // namespace TTools
