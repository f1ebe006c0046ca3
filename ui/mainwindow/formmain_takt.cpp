// The scheduler: the 300 ms tick with its countdowns, and the stop of a running analysis.

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QThread>
#include <QToolButton>

#include <algorithm>

#include "engine/lernen.h"
#include "engine/thr_analyse.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/engine/formuci.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"
#include "ui/setup/form_setzefiguren.h"

namespace {
// The countdown rule: a field of 0 or more goes down by one, and its action is due when it
// has reached 0. A field that is 0 when the tick begins becomes idle without action.
bool faellig(int& feld) {
    if (feld < 0) {
        return false;
    }
    --feld;
    return feld == 0;
}

// The bottom side made the half-move with that index.
bool untenGezogen(int index) {
    return index >= 0 && index < static_cast<int>(gv_history.size()) && gv_history[index].Unten != 0;
}
}  // namespace

bool TFormMain::analyseLaeuft() const {
    return PAnalyseAktiv || PThrAnalyse != nullptr;
}

void TFormMain::Timer_ZugAutoTimer() {
    if (ZugAutoVor) {
        if (gv_zaehler_history <= gv_max_history) {
            ZugVor_History();
            ++ZugAutoZaehler;
            return;
        }
        ZugAutoVor = false;
        ZugAutoZaehler = 0;
        PStartMenschBerechnung = 2;
    }
    if (ZugAutoZurueck) {
        const int noetig = PspieltGegen == Spielmodus::MenschGegenMensch ? 1 : 2;
        if (gv_zaehler_history >= noetig) {
            ToolButton_ZugZurueckClick();
            ++ZugAutoZaehler;
            return;
        }
        ZugAutoZurueck = false;
        ZugAutoZaehler = 0;
        PStartMenschBerechnung = 2;
    }

    const QDateTime jetzt = QDateTime::currentDateTime();
    const qint64 seitZugstart = ZugStartzeit.isValid() ? ZugStartzeit.msecsTo(jetzt) : 0;
    if (!PSpielEnde) {
        if (PMenschAmZug || PspieltGegen == Spielmodus::Fernschach) {
            if (gv_zaehler_history >= 1 && !fremdePartieAbspielen) {
                Lbl_Stoppuhr->setText(ZeitText(seitZugstart));
            } else {
                ZugStartzeit = jetzt;
            }
        } else if (analyseLaeuft()) {
            ToolButton_Stop->setDown(!ToolButton_Stop->isDown());
            if (PThrAnalyse != nullptr) {
                PzaehlerTiefe1 = PThrAnalyse->ZaehlerTiefe1();
            }
            if (!FWartebalkenAktiv && PAnzahlZuegeTiefe1 > 0) {
                FWartebalkenAktiv = true;
                ProgrBar_Warte->setRange(1, PAnzahlZuegeTiefe1);
                QPalette farben = ProgrBar_Warte->palette();
                farben.setColor(QPalette::Highlight, DelphiFarbe(0xFF0000));
                ProgrBar_Warte->setPalette(farben);
                StatusPanel(2)->setText(PPruefeSinnvoll ? POptimierungText : QString());
                StatusPanel(1)->setText(TTools::AnalyseKurz(PSpielinfo));
            }
            if (FWartebalkenAktiv) {
                ProgrBar_Warte->setValue(PzaehlerTiefe1);
            }
            EditZeitComp->setText(ZeitText(ZeitComputer + seitZugstart));
        }
    }

    // While the computer's move is animated nothing waits for the analysis either.
    if (!analyseLaeuft() && !AnimationLaeuft()) {
        // The own engine's game against the UCI dialog's engine is over: the dialog gets ready
        // for the next one (a learning game ends the program instead).
        if (PSpielEnde && PspieltGegen == Spielmodus::EngineGegenUci && FormUCI != nullptr &&
            !m_lernProgramm) {
            FormUCI->PartieZuEnde();
        }
        if (gv_lernen == 1) {
            gv_lernen = 2;
            PMI_UCIClick();
        }
        const qint64 minuten = seitZugstart / 60000 % 60;
        const bool ohneSchlagen = gv_zaehler_history >= 1 &&
                                  gv_zaehler_history - 1 < static_cast<int>(gv_history.size()) &&
                                  gv_history[gv_zaehler_history - 1].Geschlagen == 0;
        // A learning game that the engine's failure ended (-1, -2) is recorded as well, so that
        // the program still ends.
        const bool lernSpiel = gv_lernen == 3 || (m_lernProgramm && gv_lernen < 0 && PSpielEnde);
        if (lernSpiel && (PSpielEnde || (gv_max_history >= 60 && ohneSchlagen) || minuten > 15)) {
            const bool engineFehler = gv_lernen < 0;
            gv_lernen = 4;
            const QString ergebnis = engineFehler   ? TTools::LernEngineFehler
                                     : minuten > 15 ? QStringLiteral("F01")
                                                    : vPartiekopf.Ergebnis.text();
            TTools::LernErgebnis(ergebnis, snapshotOfGame());
            PSpielEnde = true;
            FStartTerminate = 10;
        }
        if (gv_lernen == 4 && FStartTerminate == 3 && FormUCI != nullptr) {
            FormUCI->vDosCommand->Stop();
        }

        if (faellig(FStartVorschlag)) {
            PMenschAmZug = true;
            Vorschlag_berechnen(vEPFeld);
            vEPFeld = 0;
        }
        if (faellig(FStartComputerBerechnug) && PspieltGegen != Spielmodus::Fernschach) {
            PMenschAmZug = false;
            if (gv_zaehler_history >= 1) {
                FobenAmZug = untenGezogen(gv_zaehler_history - 1);
            }
            zuegeComp_berechnen(vEPFeld);
        }
        if (faellig(PStartMenschBerechnung)) {
            if (!v_StartePartie.isEmpty()) {
                vDateinamePartie = v_StartePartie;
                Spielladen();
                v_StartePartie.clear();
            } else {
                PMenschAmZug = true;
                if (gv_zaehler_history >= 1) {
                    FobenAmZug = untenGezogen(gv_zaehler_history - 1);
                } else if (gv_max_history > 0) {
                    FobenAmZug = !untenGezogen(0);
                }
                zuegeMensch_berechnen(vEPFeld);
                KomponentenSetzen(-1);
                ZugStartzeit = QDateTime::currentDateTime();
            }
        }
        if (faellig(FStartSpielSpeichern)) {
            Spielspeichern();
        }
        if (faellig(FStartSpielLaden)) {
            Spielladen();
        }
        if (faellig(StartbewegeFigurMensch)) {
            bewegeFigurMensch();
        }
    }

    if (faellig(StartFelderFarbeZuruec) && FormBrett != nullptr) {
        FormBrett->MarkierungenLoeschen();
    }
    if (faellig(FStartMarkStartZiel) && MI_MarkiereLetztenZug->isChecked() && FormBrett != nullptr) {
        FormBrett->LetzteZugMarkenZeigen();
    }
    // The set-up and the swap change the game: when due while an analysis still runs, they
    // wait for its end.
    if (!(FStartSetzeFigur == 1 && analyseLaeuft()) && faellig(FStartSetzeFigur)) {
        hide();
        if (Form_SetzeFiguren != nullptr) {
            Form_SetzeFiguren->FormShow();
        }
    }
    if (!(FStartFigurentausch == 1 && analyseLaeuft()) && faellig(FStartFigurentausch)) {
        Figurentausch();
    }
    if (faellig(FStartTerminate)) {
        Beenden();
    }
}

bool TFormMain::analyseBeenden(const QString& grund) {
    AnimationAbschliessen();
    FStartVorschlag = -1;
    PStartMenschBerechnung = -1;
    StartbewegeFigurMensch = -1;
    if (StartFelderFarbeZuruec >= 0 && FormBrett != nullptr) {
        FormBrett->MarkierungenLoeschen();
    }
    StartFelderFarbeZuruec = -1;
    FStartSetzeFigur = -1;
    FStartMarkStartZiel = -1;
    FStartFigurentausch = -1;
    FStartComputerBerechnug = -1;
    if (FormBrett != nullptr) {
        FormBrett->FeldStart = 0;
    }
    TraceEintrag("analyseBeenden " + grund);
    if (analyseLaeuft() && !PMenschAmZug && !FVorschlagRechnen) {
        RechenzeitVerbuchen();
    }
    if (analyseLaeuft()) {
        if (PThrAnalyse != nullptr) {
            PThrAnalyse->Terminate();
        }
        PTermAnalyseMain = true;
        ProgrBar_Warte->reset();
        for (int versuch = 1; versuch <= 10; ++versuch) {
            TraceEintrag("analyseBeenden i=" + QString::number(versuch));
            QThread::msleep(100);
            // Timers and the thread's hand-offs run; input waits.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (!analyseLaeuft()) {
                break;
            }
        }
    }
    return !analyseLaeuft();
}

void TFormMain::RechenzeitVerbuchen() {
    const QDateTime jetzt = QDateTime::currentDateTime();
    if (ZugStartzeit.isValid()) {
        ZeitComputer += std::max<qint64>(0, ZugStartzeit.msecsTo(jetzt));
    }
    ZugStartzeit = jetzt;
    EditZeitComp->setText(ZeitText(ZeitComputer));
}

void TFormMain::AnalyseLaeuftNoch(const QString& befehl) {
    TraceEintrag(befehl + ": the analysis has not ended, the game stays");
    Meldung(true, false, TFrmLgTexte::Text(4520, "Bitte warten ..."));
}

bool TFormMain::AnalyseEndeAbwarten(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (analyseLaeuft() && uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (analyseLaeuft()) {
            QThread::msleep(5);
        }
    }
    return !analyseLaeuft();
}
