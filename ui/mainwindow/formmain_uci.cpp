// The game of the person against the external engine from the main window, the opening of the
// UCI dialog and the engine's move made as the person's move.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "records/spiel_zuege.h"
#include "uci/uci_zeilen.h"
#include "ui/board/formbrett.h"
#include "ui/engine/formuci.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"

namespace {
void nachrichtenVerarbeiten() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
}  // namespace

int TFormMain::UciWartezeit() const {
    return std::max(gv_cfg.UCI_Zeit, 0) + UciNachfrist;
}

Uci::Stand TFormMain::UciStand() const {
    return Uci::Stand{vPartieNummer, gv_zaehler_history, gv_mensch_hat_weiss};
}

void TFormMain::UciSitzungAnlegen() {
    vDosCommand = new TUciSitzung(this);
    vDosCommand->Spurname = QStringLiteral("Main");
    vDosCommand->AktuellerStand = [this]() -> std::optional<Uci::Stand> {
        if (PspieltGegen != Spielmodus::MenschGegenUci) {
            return std::nullopt;
        }
        return UciStand();
    };
    connect(vDosCommand, &TUciSitzung::NewLine, this, &TFormMain::cmdNewLine);
    connect(vDosCommand, &TUciSitzung::Beendet, this, [this](const QString& grund) {
        if (MI_MenschUCI->isChecked() || PspieltGegen == Spielmodus::MenschGegenUci) {
            UciSpielAus("UCI " + gv_cfg.UCI_Name + " ended: " + grund);
        }
    });
    connect(vDosCommand, &TUciSitzung::KeineAntwort, this,
            [this] { UciSpielAus("UCI " + gv_cfg.UCI_Name + ": no answer"); });
    connect(vDosCommand, &TUciSitzung::ZeileZuLang, this, [this] {
        if (MI_MenschUCI->isChecked() || PspieltGegen == Spielmodus::MenschGegenUci) {
            UciSpielAus("UCI " + gv_cfg.UCI_Name + TUciSitzung::ZeileZuLangText());
        }
    });
}

void TFormMain::PMI_UCIClick() {
    if (MI_MenschUCI->isEnabled() && MI_MenschUCI->isChecked()) {
        PMI_MenschUCIClick();
        nachrichtenVerarbeiten();
    }
    {
        TFormUCI dialog(this);
        FormUCI = &dialog;
        try {
            dialog.Ausfuehren();
        } catch (const std::exception& fehler) {
            TraceEintrag("PMI_UCIClick " + QString::fromLocal8Bit(fehler.what()));
        }
        FormUCI = nullptr;
    }
    if (ObenAmZugInDerPartie() && !PSpielEnde && !analyseLaeuft()) {
        // The own engine's side is to move (the dialog's game stopped before its move): it
        // makes that move.
        FStartComputerBerechnug = 2;
    } else {
        PStartMenschBerechnung = 2;
    }
    Label_Mensch->setText(gv_cfg.NameMensch);
    KlammernPlatzieren();
}

void TFormMain::PMI_MenschUCIClick() {
    if (MI_MenschUCI->isChecked()) {
        const bool zugOffen = vDosCommand->AnfrageGilt();
        Label_TVR->setText(TFrmLgTexte::Text(9531, "Tavrel"));
        MI_MenschUCI->setChecked(false);  // also PMI_MenschUCI
        vDosCommand->Stop();
        PspieltGegen = Spielmodus::EigeneEngine;
        KomponentenSetzen(0);
        Meldung(false, true,
                TFrmLgTexte::Text(560, "Mensch spielt gegen") + ' ' + TFrmLgTexte::Text(9531, "Tavrel"));
        if (zugOffen && !PSpielEnde) {
            // The move the engine owed: the own engine makes it.
            FStartComputerBerechnug = 2;
        }
    } else {
        Meldung(false, true, TFrmLgTexte::Text(560, "Mensch spielt gegen") + ' ' + gv_cfg.UCI_Name);
        Label_TVR->setText(gv_cfg.UCI_Name);
        KlammernPlatzieren();
        // Until "readyok" the engine has its time to answer; play mode 2 begins with it.
        if (!vDosCommand->Starten(gv_cfg.UCI_File_Name, TUciSitzung::Begruessung::Sofort, UciWartezeit())) {
            Meldung(true, true, "UCI " + gv_cfg.UCI_Name + ": " + vDosCommand->FehlerText());
            Label_TVR->setText(TFrmLgTexte::Text(9531, "Tavrel"));
            KlammernPlatzieren();
            return;
        }
        if (!vDosCommand->Laeuft()) {
            return;  // it ended meanwhile, and that was reported
        }
        MI_MenschUCI->setChecked(true);
    }
    KlammernPlatzieren();
}

void TFormMain::UciSpielAus(const QString& grund) {
    TraceEintrag("Main.UciSpielAus " + grund);
    Meldung(true, true, grund);
    if (MI_MenschUCI->isChecked()) {
        PMI_MenschUCIClick();
    } else {
        vDosCommand->Stop();
    }
}

void TFormMain::cmdNewLine(const Uci::Zeile& zeile) {
    if (zeile.Typ == Uci::Art::ReadyOk) {
        PspieltGegen = Spielmodus::MenschGegenUci;
        PartiekopfNeu(false);
        KomponentenSetzen(0);
        // The engine's side is to move and nothing will make that move: the engine is asked. A
        // pending move of the own engine (the first move of the game) is left to it.
        if (ObenAmZugInDerPartie() && !PSpielEnde && !vDosCommand->AnfrageGilt() && !analyseLaeuft() &&
            !AnimationLaeuft() && FStartComputerBerechnug < 0 && !m_uciAufschub.Aktiv) {
            SendeZugAnUCI();
        }
        return;
    }
    if (zeile.Typ != Uci::Art::Zug && zeile.Typ != Uci::Art::ZugUnlesbar &&
        zeile.Typ != Uci::Art::Verworfen) {
        return;
    }
    TraceEintrag("Main.cmdNewLine " + zeile.Text);
    Meldung(false, false, zeile.Text);
    if (zeile.Typ == Uci::Art::Verworfen) {
        return;  // an answer to no request, or to a position that is no longer on the board
    }
    // A move that cannot be made will not be followed by another: as with a silent engine, the
    // game against it ends and the own engine makes the move owed.
    if (zeile.Typ == Uci::Art::ZugUnlesbar) {
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, "UCI draw  " + zeile.Text + " not found. 2");
        UciSpielAus("UCI " + gv_cfg.UCI_Name + ": no move in " + zeile.Text);
        return;
    }
    const int index = Uci::ZugIndex(m_uciZuege.Zuege, m_uciZuege.Anzahl, zeile.Felder.Von, zeile.Felder.Nach);
    if (index < 0) {
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, "UCI draw " + zeile.Text + " not found. 3");
        UciSpielAus("UCI " + gv_cfg.UCI_Name + ": illegal move " + zeile.Text);
        return;
    }
    if (!BrettFrei()) {
        UciZugAufschieben(false, index, zeile.Anfrage);
        return;
    }
    UciZugMachen(false, index, zeile.Anfrage);
}

void TFormMain::UciZugMachen(bool dialog, int index, quint64 anfrage) {
    if (dialog) {
        if (FormBrett == nullptr) {
            return;
        }
        FormBrett->ZugMensch = index;
        bewegeFigurMensch();
        return;
    }
    if (!vDosCommand->AnfrageGilt(anfrage)) {
        TraceEintrag("Main.cmdNewLine: the position has changed, move dropped");
        return;
    }
    vDosCommand->AnfrageErledigt();
    gv_Zuege = m_uciZuege.Zuege;
    gv_IdxZuege = m_uciZuege.Anzahl;
    FobenAmZug = true;
    bewegeFigurComputer(index);
}

void TFormMain::UciZugAufschieben(bool dialog, int index, quint64 anfrage) {
    TraceEintrag("UCI move kept: the board is busy");
    m_uciAufschub = UciZugAufschub{true, dialog, vPartieNummer, gv_zaehler_history, index, anfrage};
    if (m_aufschubUhr == nullptr) {
        m_aufschubUhr = new QTimer(this);
        m_aufschubUhr->setSingleShot(true);
        connect(m_aufschubUhr, &QTimer::timeout, this, &TFormMain::UciZugNachholen);
    }
    m_aufschubUhr->start(100);
}

void TFormMain::UciZugNachholen() {
    if (!m_uciAufschub.Aktiv) {
        return;
    }
    const UciZugAufschub aufschub = m_uciAufschub;
    const bool gilt = !m_endet && aufschub.Partie == vPartieNummer &&
                      aufschub.Zaehler == gv_zaehler_history &&
                      (aufschub.Dialog ? PspieltGegen == Spielmodus::EngineGegenUci && FormUCI != nullptr
                                       : vDosCommand->AnfrageGilt(aufschub.Anfrage));
    if (!gilt) {
        m_uciAufschub = UciZugAufschub{};
        TraceEintrag("UCI move kept for a position that is gone, dropped");
        return;
    }
    if (analyseLaeuft() || AnimationLaeuft()) {
        m_aufschubUhr->start(100);
        return;
    }
    m_uciAufschub = UciZugAufschub{};
    TraceEintrag("UCI move made after the wait");
    UciZugMachen(aufschub.Dialog, aufschub.Index, aufschub.Anfrage);
}

void TFormMain::UciStoppen() {
    TraceEintrag("Main.UciStoppen");
    AnimationAbschliessen();
    m_uciAufschub = UciZugAufschub{};
    vDosCommand->AnfrageAbbrechen();
    ProgrBar_Warte->setValue(0);
    Meldung(false, true, TFrmLgTexte::Text(520, "Berechnung abgebrochen"));
    ToolButton_ZugZurueckClick();
    PStartMenschBerechnung = 2;
}

void TFormMain::SendeZugAnUCI() {
    TraceEintrag("Main.SendeZugAnUCI");
    const LegalMoveList liste = LegalMovesOfGame(true, vEPFeld);
    gv_Zuege = liste.Zuege;
    gv_IdxZuege = liste.Anzahl;
    if (gv_zaehler_history >= 1 && gv_zaehler_history - 1 < static_cast<int>(gv_history.size())) {
        FobenAmZug = gv_history[gv_zaehler_history - 1].Unten != 0;
    } else {
        FobenAmZug = !gv_mensch_hat_weiss;
    }
    if (liste.KeinZug) {
        // Mate or stalemate of the engine's side: the game ends here, nothing to ask.
        SchachMatt = true;
        Patt = liste.Patt;
        PMenschAmZug = false;
        MattOderPattBeenden();
        return;
    }
    m_uciZuege = liste;
    if (!vDosCommand->ZugAnfordern(UciStand(), gv_history, gv_cfg.UCI_Zeit, UciWartezeit())) {
        UciSpielAus("UCI " + gv_cfg.UCI_Name + ": not running");
    }
}

bool TFormMain::ObenAmZugInDerPartie() const {
    const int z = gv_zaehler_history;
    if (z >= 1 && z - 1 < static_cast<int>(gv_history.size())) {
        return gv_history[z - 1].Unten != 0;
    }
    // No half-move on the board: white begins (the game against an engine has no set-up).
    return !gv_mensch_hat_weiss;
}

bool TFormMain::BrettFrei() {
    AnimationAbschliessen();
    // A thread that has just ended is collected; a proposal still running is stopped.
    if (analyseLaeuft()) {
        AnalyseEndeAbwarten(1000);
    }
    if (analyseLaeuft()) {
        VorschlagAbbrechen();
        AnalyseEndeAbwarten(2000);
    }
    return !analyseLaeuft();
}

void TFormMain::ZugPruefenAusfuehren(int von, int nach) {
    int index = -1;
    if (FormBrett != nullptr) {
        const std::vector<BrettZugEintrag>& liste = FormBrett->ErlaubteZuege;
        for (int i = 0; i < static_cast<int>(liste.size()) && liste[i].Nach != 0; ++i) {
            if (liste[i].Von == von && liste[i].Nach == nach) {
                index = i;
                break;
            }
        }
    }
    if (index >= 0) {
        if (!BrettFrei()) {
            UciZugAufschieben(true, index);
            return;
        }
        UciZugMachen(true, index);
        return;
    }
    ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok,
                     TTools::FeldName(von) + ' ' + TTools::FeldName(nach) + ' ' +
                         TFrmLgTexte::Text(630, "Dieser Zug ist nicht erlaubt!"));
    gv_lernen = -2;
    PSpielEnde = true;
}
