#include "ui/mainwindow/navigationsregeln.h"

#include <algorithm>
#include <cstdlib>

#include "model/fen.h"
#include "model/spielstand.h"
#include "ui/mainwindow/anzeigeregeln.h"

namespace Navigation {

int BlinkAnzahl(int autoZaehler) {
    if (autoZaehler < 0 || autoZaehler > 1000) {
        return 0;
    }
    return autoZaehler <= 4 ? 2 : 1;
}

bool EinzelSchritt(bool termAnalyseMain, bool vorschlagRechnen, int zaehler, const typ_history& history,
                   int spieltGegen) {
    bool einzeln = termAnalyseMain && !vorschlagRechnen;
    if (zaehler == 1) {
        einzeln = true;
    }
    if (zaehler >= 1 && zaehler - 1 < static_cast<int>(history.size()) && history[zaehler - 1].Unten != 0) {
        einzeln = true;
    }
    if (spieltGegen == Spielmodus::MenschGegenMensch) {
        einzeln = true;
    }
    return einzeln;
}

int EPFeld(const Stellung& stellung, const typ_history& history, int zaehler) {
    if (zaehler < 1 || zaehler - 1 >= static_cast<int>(history.size())) {
        return 0;
    }
    const HistoryEintrag& e = history[zaehler - 1];
    if (e.Von <= 0 || e.Nach <= 0 || !istBrettFeld(e.Nach)) {
        return 0;
    }
    if (std::abs(stellung[e.Nach]) == BAUER && std::abs(e.Nach - e.Von) == 20) {
        return e.Nach;
    }
    return 0;
}

int StartEPFeld(const QString& fen, bool weissUnten) {
    if (fen.isEmpty()) {
        return 0;
    }
    Stellung stellung = gc_Grundstellung;
    bool untenAmZug = true, untenK = false, untenG = false, obenK = false, obenG = false;
    int ep = 0;
    if (TTools::FenLesen(weissUnten, untenAmZug, stellung, fen, untenK, untenG, obenK, obenG,
                         TTools::FenCheck::Lenient, &ep) != 0) {
        return 0;
    }
    return ep;
}

bool ObenAmZug(const typ_history& history, int zaehler, bool obenAmStart) {
    for (int i = std::min(zaehler, static_cast<int>(history.size())) - 1; i >= 0; --i) {
        if (history[i].Von > 0) {
            return history[i].Unten != 0;
        }
    }
    return obenAmStart;
}

bool AmEnde(int zaehler, int maxHistory) {
    return zaehler >= maxHistory;
}

int ProtokollZiel(const std::vector<int>& protokollIndex, int maxHistory, int zeile) {
    for (int i = 0; i <= maxHistory && i < static_cast<int>(protokollIndex.size()); ++i) {
        if (protokollIndex[i] >= zeile) {
            return i;
        }
    }
    return -1;
}

}  // namespace Navigation
