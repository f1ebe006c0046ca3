// Stand-ins for the routines that later work builds: the history navigation, the keyboard
// shortcuts, the colour swap, loading and saving games and the UCI dialog. They keep their final
// interfaces; most only leave a trace line.

#include <QKeyEvent>
#include <QListWidget>

#include "model/spielzuege.h"
#include "ui/formbrett.h"
#include "ui/formmain.h"

// Stand-in for the take-back of the history navigation: it takes back the last half-move (the
// person's move whose reply was stopped) and lets the person move again.
void TFormMain::ToolButton_ZugZurueckClick() {
    TraceEintrag("ToolButton_ZugZurueckClick");
    if (!PTermAnalyseMain) {
        analyseBeenden("ToolButton_ZugZurueckClick");
    }
    if (FormBrett != nullptr) {
        FormBrett->ErlaubteZuege.assign(1, BrettZugEintrag{});
    }
    const int z = gv_zaehler_history;
    if (z >= 1 && z - 1 < static_cast<int>(gv_history.size())) {
        vVorschlagText.clear();
        FRemisMoeglich = false;
        PSpielEnde = false;
        const HistoryEintrag& eintrag = gv_history[z - 1];
        if (eintrag.Von > 0) {
            gv_Zuege[0].Von = eintrag.Von;
            gv_Zuege[0].Nach = eintrag.Nach;
            gv_Zuege[0].Status = eintrag.Status;
            TTools::ZugZuruecksetzen(gv_Stellung, gv_Zuege, eintrag.Geschlagen, 0);
            const HistoryEintrag& rechte = z >= 3 ? gv_history[z - 3] : eintrag;
            const bool lang = (rechte.Rochade & RO_LANG_OFFEN) != 0;
            const bool kurz = (rechte.Rochade & RO_KURZ_OFFEN) != 0;
            const bool erledigt = (rechte.Rochade & RO_ERLEDIGT) != 0;
            if (gv_Stellung[eintrag.Von] < 0) {
                gv_rochade_negG_offen = lang;
                gv_rochade_negK_offen = kurz;
                gv_rochade_neg_erledigt = erledigt;
            } else {
                gv_rochade_posG_offen = lang;
                gv_rochade_posK_offen = kurz;
                gv_rochade_pos_erledigt = erledigt;
            }
            if (z - 1 < static_cast<int>(vProtokollIndex.size())) {
                LB_Meldungen->setCurrentRow(vProtokollIndex[z - 1]);
            }
        }
        gv_zaehler_history = static_cast<uint16_t>(z - 1);
        vEPFeld = 0;
        if (gv_zaehler_history >= 1) {
            const HistoryEintrag& letzter = gv_history[gv_zaehler_history - 1];
            if (letzter.Von > 0 && std::abs(gv_Stellung[letzter.Nach]) == BAUER &&
                std::abs(letzter.Nach - letzter.Von) == 20) {
                vEPFeld = letzter.Nach;
            }
        }
        if (FormBrett != nullptr) {
            FormBrett->FigurenSetzen();
        }
    }
    ZugStartzeit = QDateTime::currentDateTime();
    KomponentenSetzen(0);
    FMenschBaldMatt = false;
    PMenschAmZug = false;
    if (FStartSpielSpeichern == -1 && FStartSpielLaden == -1) {
        PStartMenschBerechnung = 2;
    }
}

// Stand-in for the keyboard shortcuts: no key has a command yet.
void TFormMain::TasteAusfuehren(QKeyEvent* taste, bool& behandelt) {
    TraceEintrag("TasteAusfuehren " + QString::number(taste->key()));
    behandelt = false;
}

void TFormMain::ZugVor_History() {
    TraceEintrag("ZugVor_History");
}

void TFormMain::Figurentausch() {
    TraceEintrag("Figurentausch");
}

void TFormMain::Spielladen() {
    TraceEintrag("Spielladen " + vDateinamePartie);
}

void TFormMain::Spielspeichern() {
    TraceEintrag("Spielspeichern");
}

void TFormMain::PMI_UCIClick() {
    TraceEintrag("PMI_UCIClick");
}
