// History navigation: take-back, forward, the automatic runs, Stop and the jump to a protocol
// line.

#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

#include "model/notation.h"
#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/navigationsregeln.h"

namespace {

void ZugInListe(const HistoryEintrag& e) {
    gv_Zuege[0].Von = e.Von;
    gv_Zuege[0].Nach = e.Nach;
    gv_Zuege[0].Status = e.Status;
}

}  // namespace

void TFormMain::ZuegeSperren() {
    if (FormBrett != nullptr) {
        FormBrett->ErlaubteZuege.assign(1, BrettZugEintrag{});
    }
}

void TFormMain::ToolButton_ZugZurueckClick() {
    TraceEintrag("ToolButton_ZugZurueckClick");
    Timer_ZugAuto->stop();
    FvorschlagSetzen = false;
    if (!ZugAutoZurueck && !PTermAnalyseMain) {
        analyseBeenden("ToolButton_ZugZurueckClick");
    }
    ZuegeSperren();
    const int anzahl = static_cast<int>(gv_history.size());
    if (gv_zaehler_history >= 1 && gv_zaehler_history <= anzahl) {
        Aktion_ZugZurueck->setEnabled(false);
        Aktion_ZugVor->setEnabled(false);
        vVorschlagText.clear();
        FRemisMoeglich = false;
        vRemisHinweisZug = 0;
        const bool einzeln = Navigation::EinzelSchritt(PTermAnalyseMain, FVorschlagRechnen,
                                                       gv_zaehler_history, gv_history, PspieltGegen);
        if (!fremdePartieAbspielen) {
            EditMeldung->clear();
        }
        if (PSpielEnde) {
            PSpielEnde = false;
            if (FormBrett != nullptr) {
                FormBrett->MarkierungenLoeschen();
            }
        }
        int letzterVon = 0;
        int letzterNach = 0;
        for (int durchgang = 0; durchgang < 2 && gv_zaehler_history >= 1; ++durchgang) {
            if (durchgang == 1 && einzeln && (gv_history[gv_zaehler_history].Status & ST_MATT) == 0) {
                break;
            }
            const int z = gv_zaehler_history;
            const HistoryEintrag& e = gv_history[z - 1];
            PMenschAmZug = e.Unten != 0;
            if (e.Von > 0) {
                ZugInListe(e);
                TTools::ZugZuruecksetzen(gv_Stellung, gv_Zuege, e.Geschlagen, 0);
                if (z - 1 < static_cast<int>(vProtokollIndex.size())) {
                    LB_Meldungen->setCurrentRow(vProtokollIndex[z - 1]);
                }
                if (FormBrett != nullptr) {
                    const int blinken = Navigation::BlinkAnzahl(ZugAutoZaehler);
                    if (blinken > 0) {
                        FormBrett->FeldBlinken(e.Von, e.Nach, blinken);
                    }
                    FormBrett->FigurenSetzen();
                }
                letzterVon = e.Von;
                letzterNach = e.Nach;
            }
            gv_zaehler_history = static_cast<uint16_t>(z - 1);
        }
        // The rights before the half-moves taken back, of both sides.
        TTools::setCastlingStateOfGame(TTools::castlingStateAfter(
            gv_history, gv_zaehler_history, gameStartCastlingState, gv_mensch_hat_weiss));
        if (letzterVon > 0 && FormBrett != nullptr) {
            FormBrett->LetzterZugMarken(letzterNach, letzterVon);
        }
        FStartMarkStartZiel = 4;
        vEPFeld = Navigation::EPFeld(gv_Stellung, gv_history, gv_zaehler_history);
    }
    if (gv_zaehler_history == 0) {
        vEPFeld = Navigation::StartEPFeld(vPartiekopf.FEN.text(), gv_mensch_hat_weiss);
        if (!gv_history.empty() && gv_max_history >= 0) {
            FobenAmZug = gv_history[0].Unten == 0;
        }
    }
    ZugStartzeit = QDateTime::currentDateTime();
    KomponentenSetzen(0);
    TraceEintrag("ButtonZugZurück2 StartSpielSpeich=" + QString::number(FStartSpielSpeichern) +
                 " PAnalyseAktiv= " + (PAnalyseAktiv ? "Yes" : "No"));
    FMenschBaldMatt = false;
    PMenschAmZug = false;
    if (!ZugAutoZurueck && FStartSpielSpeichern == -1 && FStartSpielLaden == -1) {
        PStartMenschBerechnung = 2;
    }
    Timer_ZugAuto->start();
}

void TFormMain::ZugVor_History() {
    TraceEintrag("ZugVor_History");
    Timer_ZugAuto->stop();
    const bool hinweis = gv_zaehler_history == gv_max_history && gv_max_history >= 0 &&
                         gv_max_history < static_cast<int>(gv_history.size()) &&
                         gv_history[gv_max_history].Unten != 0 &&
                         PspieltGegen != Spielmodus::MenschGegenMensch;
    if (!ZugAutoVor) {
        analyseBeenden("ZugVor_History");
    }
    ZuegeSperren();
    const auto voraus = [] {
        return gv_zaehler_history <= gv_max_history && gv_zaehler_history < gv_history.size();
    };
    if (!voraus() || PAnalyseAktiv || gv_history[gv_zaehler_history].Von <= 0) {
        if (!PAnalyseAktiv) {
            // Nothing to replay (or only the closing entry of a mate or stalemate, before which
            // a run ends): the person's moves, emptied above, are computed again.
            if (ZugAutoVor) {
                ZugAutoVor = false;
                ZugAutoZaehler = 0;
                KomponentenSetzen(0);
            }
            PStartMenschBerechnung = 2;
        }
        Timer_ZugAuto->start();
        return;
    }
    Aktion_ZugVor->setEnabled(false);
    Aktion_ZugZurueck->setEnabled(false);
    vVorschlagText.clear();
    if (fremdePartieAbspielen && !vPartiekopf.NameWeiss.isEmpty() && !vPartiekopf.NameSchwarz.isEmpty()) {
        Meldung(false, false,
                TFrmLgTexte::Text(9500, "Weiß") + ": " + vPartiekopf.NameWeiss.text().left(20) + "; " +
                    TFrmLgTexte::Text(9501, "Schwarz") + ": " + vPartiekopf.NameSchwarz.text());
    } else {
        EditMeldung->clear();
    }
    bool remis = false;
    bool patt = false;
    bool gewinn = false;
    QString sieger;
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        if (!voraus() || hinweis) {
            break;
        }
        const HistoryEintrag& e = gv_history[gv_zaehler_history];
        if (durchgang == 1 && (e.Unten != 0 || PspieltGegen == Spielmodus::MenschGegenMensch)) {
            break;
        }
        if (e.Von <= 0) {
            break;
        }
        ZugInListe(e);
        if ((e.Status & ST_WANDLUNG) != 0) {
            gv_WandlungsFigur = e.WandlungsFigur;
        }
        remis = remis || (e.Status & ST_REMIS) != 0;
        patt = patt || (e.Status & ST_PATT) != 0;
        if ((e.Status & ST_GEWINN) != 0) {
            gewinn = true;
            sieger = TTools::SiegerText(e.Unten == 0);
        }
        TTools::ZugSetzen(gv_Stellung, gv_Zuege, 0);
        gv_WandlungsFigur = DAME;
        if (gv_zaehler_history < vProtokollIndex.size()) {
            LB_Meldungen->setCurrentRow(vProtokollIndex[gv_zaehler_history]);
        }
        if (FormBrett != nullptr) {
            const int blinken = Navigation::BlinkAnzahl(ZugAutoZaehler);
            if (blinken > 0) {
                FormBrett->FeldBlinken(e.Von, e.Nach, blinken);
            }
            FormBrett->FigurenSetzen();
            FormBrett->LetzterZugMarken(e.Von, e.Nach);
        }
        FStartMarkStartZiel = 4;
        ++gv_zaehler_history;
        TTools::setCastlingStateOfGame(TTools::castlingStateAfter(
            gv_history, gv_zaehler_history, gameStartCastlingState, gv_mensch_hat_weiss));
    }
    if (remis) {
        Meldung(false, true, patt ? TFrmLgTexte::Text(340, "Patt, Remis") : TFrmLgTexte::Text(341, "Remis"));
        PSpielEnde = true;
    } else if (gewinn) {
        Meldung(false, true, sieger);
        PSpielEnde = true;
    }
    if (hinweis) {
        const HistoryEintrag& e = gv_history[gv_max_history];
        if (FormBrett != nullptr) {
            FormBrett->LetztenZugFaerben(e.Von, e.Nach, 1000000);
        }
        ZugAutoVor = false;
    }
    if (!ZugAutoVor) {
        vEPFeld = Navigation::EPFeld(gv_Stellung, gv_history, gv_zaehler_history);
        PStartMenschBerechnung = 2;
    }
    ZugStartzeit = QDateTime::currentDateTime();
    KomponentenSetzen(0);
    Timer_ZugAuto->start();
}

void TFormMain::ToolButton_ZugVorClick() {
    if (!FvorschlagSetzen) {
        ZugVor_History();
        return;
    }
    if (FormBrett == nullptr) {
        return;
    }
    const auto& liste = FormBrett->ErlaubteZuege;
    for (size_t i = 0; i < liste.size() && liste[i].Nach != 0; ++i) {
        if (liste[i].Von == m_vorschlagVon && liste[i].Nach == m_vorschlagNach) {
            FormBrett->ZugMensch = static_cast<int>(i);
            if (StartFelderFarbeZuruec > 3) {
                StartFelderFarbeZuruec = 3;
            } else if (StartFelderFarbeZuruec < 0) {
                FormBrett->LetztenZugFaerben(liste[i].Von, liste[i].Nach, 3);
            }
            StartbewegeFigurMensch = 4;
            return;
        }
    }
}

void TFormMain::AutoLaufStarten(bool zurueck) {
    TraceEintrag(zurueck ? "ButtonAnfang" : "ButtonEnde");
    const bool lief = Timer_ZugAuto->isActive();
    Timer_ZugAuto->stop();
    Meldung(false, false,
            zurueck ? TFrmLgTexte::Text(517, "Züge bis Anfang (ESC=Abbruch)")
                    : TFrmLgTexte::Text(518, "Züge bis Ende (ESC=Abbruch)"));
    analyseBeenden(zurueck ? "ToolButton_AnfangClick" : "ToolButton_EndeClick");
    (zurueck ? ZugAutoZurueck : ZugAutoVor) = true;
    KomponentenSetzen(0);
    if (lief) {
        Timer_ZugAuto->start();
    }
}

void TFormMain::ToolButton_AnfangClick() {
    AutoLaufStarten(true);
}

void TFormMain::ToolButton_EndeClick() {
    AutoLaufStarten(false);
}

void TFormMain::AndenAnfang1Click() {
    ZugAutoZaehler = 1001;
    ToolButton_AnfangClick();
}

void TFormMain::AndasEnde1Click() {
    ZugAutoZaehler = 1001;
    ToolButton_EndeClick();
}

void TFormMain::ToolButton_StopClick() {
    TraceEintrag("ButtonStop");
    if (ZugAutoVor || ZugAutoZurueck) {
        ZugAutoVor = false;
        ZugAutoZurueck = false;
        ZugAutoZaehler = 0;
        KomponentenSetzen(0);
        PStartMenschBerechnung = 2;
    } else if (PspieltGegen == Spielmodus::MenschGegenUci && vDosCommand->AnfrageOffen() &&
               !analyseLaeuft()) {
        UciStoppen();
    } else if (!PMenschAmZug) {
        analyseBeenden("ToolButton_StopClick");
        ProgrBar_Warte->setValue(0);
        Meldung(false, true, TFrmLgTexte::Text(520, "Berechnung abgebrochen"));
        PStartMenschBerechnung = 2;
    }
}

void TFormMain::LB_MeldungenClick() {
    if (ZugAutoVor || ZugAutoZurueck) {
        return;
    }
    if (!Aktion_ZugZurueck->isEnabled() && !Aktion_ZugVor->isEnabled()) {
        return;
    }
    analyseBeenden("LB_MeldungenClick");
    TraceEintrag("Sprung Protokoll Auswahl");
    const int ziel = Navigation::ProtokollZiel(vProtokollIndex, gv_max_history, LB_Meldungen->currentRow());
    if (ziel < 0) {
        return;
    }
    ZugAutoZaehler = -1;
    while (ziel < gv_zaehler_history - 1) {
        const int vorher = gv_zaehler_history;
        ToolButton_ZugZurueckClick();
        if (gv_zaehler_history == vorher) {
            break;
        }
    }
    while (gv_zaehler_history < ziel) {
        const int vorher = gv_zaehler_history;
        ZugVor_History();
        if (gv_zaehler_history == vorher) {
            break;
        }
    }
    ZugAutoZaehler = 0;
}
