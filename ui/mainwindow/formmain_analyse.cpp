// The three analysis requests, the main window's side of the result hand-off and ThreadDone.

#include <QAction>
#include <QLabel>
#include <QProgressBar>

#include <exception>

#include "engine/thr_analyse.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/brettregeln.h"
#include "ui/board/formbrett.h"
#include "ui/correspondence/formfern.h"
#include "ui/engine/formuci.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"

void TFormMain::AnalyseStarten(int stufe, bool optimieren, bool schnappschuss, int epFeld) {
    AnalyseAuftrag auftrag;
    auftrag.Nummer = ++vAnalyseNummer;
    m_analysePartie = vPartieNummer;
    auftrag.Stellung = gv_Stellung;
    auftrag.EPFeld = epFeld;
    auftrag.Stufe = stufe;
    auftrag.Optimieren = optimieren;
    auftrag.Schnappschuss = schnappschuss;
    auftrag.bfreund = FobenAmZug;
    auftrag.WeissUnten = gv_mensch_hat_weiss;
    auftrag.Spiel = snapshotOfGame();
    auftrag.Tabelle = PHashTabelle;
    auftrag.ErgebnisSperre = PErgebnisSperre;
    TraceEintrag("TThrAnalyse.Create bfreund=" + TTools::JaNeinText(FobenAmZug));
    PAnalyseAktiv = true;
    PTermAnalyseMain = false;
    PzaehlerTiefe1 = 0;
    TThrAnalyse* thread = AnalyseFabrik(auftrag, this, this);
    PThrAnalyse = thread;
    connect(
        thread, &QThread::finished, this, [this, thread] { AnalyseThreadFertig(thread); },
        Qt::QueuedConnection);
    thread->start();
}

void TFormMain::Vorschlag_berechnen(int epFeld) {
    const bool start = !PSpielEnde && PMenschAmZug && !analyseLaeuft();
    if (start) {
        FVorschlagRechnen = true;
        PPruefeSinnvoll = true;
        AnalyseStarten(3, true, false, epFeld);
    }
    TraceEintrag("Vorschlag_berechnen Erfolg: " + TTools::JaNeinText(start));
}

void TFormMain::zuegeMensch_berechnen(int epFeld) {
    const bool start = !PSpielEnde && PMenschAmZug && !analyseLaeuft();
    if (start) {
        FVorschlagRechnen = false;
        PPruefeSinnvoll = false;
        AnalyseStarten(-1, false, false, epFeld);
    }
    TraceEintrag("zuegeMensch_berechnen Erfolg: " + TTools::JaNeinText(start));
}

void TFormMain::zuegeComp_berechnen(int epFeld) {
    bool start = !PSpielEnde && !PMenschAmZug;
    if (start) {
        StatusPanel(1)->clear();
        KomponentenSetzen(0);
        start = !analyseLaeuft();
    }
    if (start) {
        FVorschlagRechnen = false;
        PPruefeSinnvoll = FMenschBaldMatt ? false : MI_Optimieren->isChecked();
        AnalyseStarten(vSchwierigkeit, PPruefeSinnvoll, Schnappschuss_Comp, epFeld);
        Schnappschuss_Comp = false;
    }
    TraceEintrag("zuegeComp_berechnen Erfolg: " + TTools::JaNeinText(start));
}

void TFormMain::SetzeErgebnis(const AnalyseErgebnis& ergebnis) {
    if (ergebnis.Nummer != vAnalyseNummer || m_analysePartie != vPartieNummer || PTermAnalyseMain ||
        m_endet) {
        TraceEintrag("SetzeErgebnis dropped, request " + QString::number(ergebnis.Nummer));
        return;
    }
    SchachMatt = ergebnis.SchachMatt;
    Patt = ergebnis.Patt;
    PSpielinfo = ergebnis.Spielinfo;
    gv_Stellung = ergebnis.Stellung;
    gv_Zuege = ergebnis.Zuege;
    gv_IdxZuege = ergebnis.IdxZuege;
    storeAnalysisResult(ergebnis.MaterialUnten, ergebnis.MaterialOben, &ergebnis.BuchKopf);
    if (ergebnis.bfreund) {
        PAnzahlZuegeTiefe1 = ergebnis.AnzahlZuegeTiefe1;
        if (ergebnis.Optimieren) {
            POptimierungText = ergebnis.OptimierungText.left(20);
        }
        PBerechneteZuege = ergebnis.BerechneteZuege;
    }
}

void TFormMain::ExecuteEnde(quint64 nummer) {
    if (nummer != vAnalyseNummer || m_analysePartie != vPartieNummer) {
        // Outdated, or the game is no longer the one it was started for.
        TraceEintrag("ThreadDone dropped, request " + QString::number(nummer));
        PTermAnalyseMain = false;
        FVorschlagRechnen = false;
        return;
    }
    ThreadDone();
}

void TFormMain::AnalyseEnde(quint64 nummer) {
    if (nummer == vAnalyseNummer) {
        PAnalyseAktiv = false;
    }
}

void TFormMain::AnalyseFehler(const QString& text) {
    TraceEintrag(text);
    ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, text);
}

void TFormMain::AnalyseFehlgeschlagen(quint64 nummer) {
    const bool vorschlag = FVorschlagRechnen;
    FVorschlagRechnen = false;
    if (nummer != vAnalyseNummer || m_analysePartie != vPartieNummer || m_endet) {
        TraceEintrag("AnalyseFehlgeschlagen dropped, request " + QString::number(nummer));
        return;
    }
    TraceEintrag("AnalyseFehlgeschlagen request " + QString::number(nummer));
    if (m_lernProgramm) {
        // Recorded as a failed game, then the program ends (the scheduler's learning step).
        gv_lernen = -1;
        PSpielEnde = true;
        return;
    }
    if (vorschlag || PMenschAmZug) {
        // The proposal or the person's legal moves: the person keeps the move.
        PTermAnalyseMain = false;
        KomponentenSetzen(0);
        return;
    }
    // As a stop: the take-back once the thread has ended.
    RechenzeitVerbuchen();
    PTermAnalyseMain = true;
    m_stopAbschluss = StopAbschluss{true, nummer, m_analysePartie};
}

void TFormMain::Zeitabbruch(quint64 nummer, int anzahl) {
    if (nummer != vAnalyseNummer || m_analysePartie != vPartieNummer || m_endet || anzahl < 1) {
        return;
    }
    TraceEintrag("Zeitabbruch nach " + QString::number(anzahl));
    PAnzahlZuegeTiefe1 = anzahl;
    ProgrBar_Warte->setMaximum(anzahl);
    QPalette farben = ProgrBar_Warte->palette();
    farben.setColor(QPalette::Highlight, DelphiFarbe(0x008000));
    ProgrBar_Warte->setPalette(farben);
}

void TFormMain::AnalyseThreadFertig(TThrAnalyse* thread) {
    if (thread == PThrAnalyse) {
        PThrAnalyse = nullptr;
        PAnalyseAktiv = false;
        StopAbschliessen();
    }
    delete thread;
}

// The stop of a computer calculation takes the person's last move back once its thread has
// ended, and only in the game it was started for.
void TFormMain::StopAbschliessen() {
    if (!m_stopAbschluss.Aktiv) {
        return;
    }
    const StopAbschluss abschluss = m_stopAbschluss;
    m_stopAbschluss = StopAbschluss{};
    if (abschluss.Partie != vPartieNummer || m_endet) {
        TraceEintrag("ThreadDone stop dropped");
        PTermAnalyseMain = false;
        return;
    }
    if (FormBrett != nullptr && FormBrett->MarkSchach.Feld != 0) {
        QColor alt;
        FormBrett->FeldFaerben(FormBrett->MarkSchach.Feld, FormBrett->MarkSchach.Farbe, alt);
        FormBrett->MarkSchach.Feld = 0;
    }
    ToolButton_ZugZurueckClick();
    PTermAnalyseMain = false;
}

void TFormMain::MattOderPattBeenden() {
    PSpielEnde = true;
    const int z = gv_zaehler_history;
    const int n = (z + 1) / 2;
    const QString zuege = QString::number(n);
    const QString pattText =
        TFrmLgTexte::Text(561, "Patt Remis mit") + ' ' + zuege + ' ' + TFrmLgTexte::Text(562, "Züge");
    if (!PMenschAmZug) {
        gv_history.resize(z + 1);
        gv_max_history = z;
        HistoryEintrag& schluss = gv_history[z];
        schluss = HistoryEintrag{};
        schluss.Von = 0;
        QString text;
        if (Patt) {
            vPartiekopf.Ergebnis = QStringLiteral("1/2-1/2");
            schluss.Status = ST_REMIS | ST_PATT;
            Meldung(false, true, pattText);
            ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, pattText);
        } else {
            vPartiekopf.Ergebnis = gv_mensch_hat_weiss ? QStringLiteral("1-0") : QStringLiteral("0-1");
            schluss.Status = ST_MATT;
            text = TFrmLgTexte::Text(550, "Sie haben mit") + ' ' + zuege + ' ' +
                   TFrmLgTexte::Text(551, "Zügen gewonnen!");
            Meldung(false, true, text);
            ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok,
                             text + '\r' + TFrmLgTexte::Text(552, "Glückwunsch!"));
        }
        gv_zaehler_history = static_cast<uint16_t>(z + 1);
    } else if (Patt) {
        vPartiekopf.Ergebnis = QStringLiteral("1/2-1/2");
        Meldung(false, true, pattText);
        ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, pattText);
    } else {
        const bool weissAmZug = FobenAmZug != gv_mensch_hat_weiss;
        vPartiekopf.Ergebnis = weissAmZug ? QStringLiteral("0-1") : QStringLiteral("1-0");
        const QString text = TFrmLgTexte::Text(553, "Sie haben mit") + ' ' + zuege + ' ' +
                             TFrmLgTexte::Text(554, "Zügen verloren!");
        Meldung(false, true, text);
        ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, text);
    }
    PMenschAmZug = true;
    KomponentenSetzen(0);
}

void TFormMain::ThreadDone() {
    try {
        if (!PAnalyseAktiv || FStartTerminate > 0 || m_endet) {
            TraceEintrag("ThreadDone Else Zweig PAnalyseAktiv=" + TTools::JaNeinText(PAnalyseAktiv));
        } else {
            TraceEintrag(FVorschlagRechnen ? "ThreadDone Vorschlag"
                         : PMenschAmZug    ? "ThreadDone Mensch"
                                           : "ThreadDone Computer");
            if (PTermAnalyseMain) {
                // Only a stopped computer calculation takes the person's move back, never a
                // stopped proposal.
                if (!PMenschAmZug && !FVorschlagRechnen) {
                    // Done when the thread has ended: no move is taken back while it runs.
                    m_stopAbschluss = StopAbschluss{true, vAnalyseNummer, m_analysePartie};
                } else {
                    PTermAnalyseMain = false;
                }
            } else if (SchachMatt) {
                MattOderPattBeenden();
            } else if (!PMenschAmZug && PspieltGegen != Spielmodus::MenschGegenMensch) {
                StatusPanel(1)->setText(TTools::AnalyseKurz(PSpielinfo));
                bewegeFigurComputer(0);
            } else if (FVorschlagRechnen) {
                const ZugEintrag& besterZug = gv_Zuege[0];
                vVorschlagText = TFrmLgTexte::Text(532, "Vorschlag") + ' ' + TTools::FeldName(besterZug.Von) +
                                 '-' + TTools::FeldName(besterZug.Nach);
                m_vorschlagVon = besterZug.Von;
                m_vorschlagNach = besterZug.Nach;
                if (MI_Vorschlag->isChecked()) {
                    VorschlagZeigen();
                    if (PspieltGegen == Spielmodus::Fernschach && OffenesFernfenster() != nullptr &&
                        OffenesFernfenster()->VorschlagErwartet()) {
                        OffenesFernfenster()->SendeVorschlag(vVorschlagText);
                    }
                    vVorschlagText.clear();
                }
                KomponentenSetzen(-1);
            } else {
                if (FormBrett != nullptr) {
                    std::vector<BrettZugEintrag>& liste = FormBrett->ErlaubteZuege;
                    liste.clear();
                    for (int i = 0; i < gv_IdxZuege; ++i) {
                        const ZugEintrag& zug = gv_Zuege[i];
                        if ((zug.Status & ST_MATT) == 0) {
                            liste.push_back(BrettZugEintrag{zug.Von, zug.Nach, zug.Status, QColor()});
                        }
                    }
                    liste.push_back(BrettZugEintrag{});
                    FormBrett->FeldStart = 0;
                    FormBrett->PBrettMausAktiv = true;
                }
                if (PspieltGegen == Spielmodus::EngineGegenUci) {
                    if (FormUCI != nullptr) {
                        FormUCI->SendeZug();
                    }
                } else {
                    FStartVorschlag = 2;
                }
            }
            gv_Hinweis.clear();
        }
        FVorschlagRechnen = false;
    } catch (const std::exception& fehler) {
        const QString text = "TFormMain.ThreadDone\r" + QString::fromLocal8Bit(fehler.what());
        TraceEintrag(text);
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, text);
    }
}
