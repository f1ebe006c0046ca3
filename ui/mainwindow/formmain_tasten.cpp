// Keyboard shortcuts, dropped game files, the colour swap and minimising the whole program.

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/navigationsregeln.h"
#include "ui/mainwindow/tastenregeln.h"
#include "ui/setup/setzregeln.h"

// A key acts only when the menu item or button of its command is enabled.
void TFormMain::TasteAusfuehren(QKeyEvent* taste, bool& behandelt) {
    using Tasten::Befehl;
    const Befehl befehl = Tasten::BefehlDerTaste(taste->key(), taste->modifiers());
    behandelt = befehl != Befehl::Keiner && befehl != Befehl::Beenden;
    switch (befehl) {
        case Befehl::Keiner:
            break;
        case Befehl::Stop:
            if (ZugAutoVor || ZugAutoZurueck) {
                ToolButton_StopClick();
            }
            break;
        case Befehl::Ende:
            if (Aktion_Ende->isEnabled()) {
                ZugAutoZaehler = 1001;
                ToolButton_EndeClick();
            }
            break;
        case Befehl::Anfang:
            if (Aktion_Anfang->isEnabled()) {
                ZugAutoZaehler = 1001;
                ToolButton_AnfangClick();
            }
            break;
        case Befehl::Zurueck:
            if (Aktion_ZugZurueck->isEnabled()) {
                ToolButton_ZugZurueckClick();
            }
            break;
        case Befehl::Vor:
            if (Aktion_ZugVor->isEnabled()) {
                ToolButton_ZugVorClick();
            }
            break;
        case Befehl::FenExport:
            if (MI_ExpFENinAblage->isEnabled()) {
                MI_ExpFENinAblageClick();
            }
            break;
        case Befehl::SetzeFiguren:
            if (MI_SetzeFiguren->isEnabled()) {
                MI_SetzeFigurenClick();
            }
            break;
        case Befehl::LadenSchnell:
            if (PMI_Laden->isEnabled()) {
                Spielladenschnell1Click();
            }
            break;
        case Befehl::SpeichernSchnell:
            if (SpielspeichernschnellS1->isEnabled()) {
                SpielspeichernschnellS1Click();
            }
            break;
        case Befehl::Hinweise:
            if (MI_Hinweise->isEnabled()) {
                HinweiseZeigen();
            }
            break;
        case Befehl::NeuesSpiel:
            if (Start1->isEnabled()) {
                MI_StartClick();
            }
            break;
        case Befehl::Figurentausch:
            if (MI_Figurentausch->isEnabled()) {
                MI_FigurentauschClick();
            }
            break;
        case Befehl::Beenden:
            MI_BeendenClick();
            break;
    }
}

bool TFormMain::FormShortCut(QKeyEvent* taste) {
    if (!isVisible()) {
        return false;
    }
    bool behandelt = false;
    TasteAusfuehren(taste, behandelt);
    return behandelt;
}

void TFormMain::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (ereignis->mimeData()->hasUrls()) {
        ereignis->acceptProposedAction();
    }
}

void TFormMain::dropEvent(QDropEvent* ereignis) {
    DateienFallengelassen(ereignis->mimeData()->urls());
    ereignis->acceptProposedAction();
}

void TFormMain::DateienFallengelassen(const QList<QUrl>& dateien) {
    for (const QUrl& url : dateien) {
        if (!url.isLocalFile()) {
            continue;
        }
        FStartSpielLaden = 3;
        analyseBeenden("WMDROPFILES");
        vDateinamePartie = url.toLocalFile();
    }
}

void TFormMain::changeEvent(QEvent* ereignis) {
    if (ereignis->type() == QEvent::WindowStateChange && FormBrett != nullptr) {
        // The board window follows: the program is minimised and restored as a whole.
        if (isMinimized()) {
            FormBrett->showMinimized();
        } else if (FormBrett->isMinimized()) {
            FormBrett->showNormal();
        }
    }
    QMainWindow::changeEvent(ereignis);
}

void TFormMain::MI_FigurentauschClick() {
    if (FormBrett != nullptr) {
        FormBrett->MarkierungenLoeschen();
    }
    analyseBeenden("MI_FigurentauschClick");
    FStartFigurentausch = 2;
}

void TFormMain::BrettDrehen() {
    gv_mensch_hat_weiss = !gv_mensch_hat_weiss;
    std::swap(gv_rochade_posG_offen, gv_rochade_negG_offen);
    std::swap(gv_rochade_posK_offen, gv_rochade_negK_offen);
    std::swap(v_roch_posG_offen_vorh, v_roch_negG_offen_vorh);
    std::swap(v_roch_posK_offen_vorh, v_roch_negK_offen_vorh);
    std::swap(gv_rochade_pos_erledigt, gv_rochade_neg_erledigt);
    TTools::CastlingState& start = gameStartCastlingState;
    std::swap(start.posG, start.negG);
    std::swap(start.posK, start.negK);
    std::swap(start.posErledigt, start.negErledigt);
    Setzen::StellungDrehen(gv_Stellung);
    if (FormBrett != nullptr) {
        FormBrett->Koordinaten();
        FormBrett->FigurenSetzen();
    }
    if (!fremdePartieAbspielen && PspieltGegen != Spielmodus::Fernschach) {
        Meldung(false, true, TFrmLgTexte::Text(530, "Figuren getauscht"));
    }
}

void TFormMain::Figurentausch() {
    TraceEintrag("Figurentausch");
    BrettDrehen();
    BuchSpiegeln();
    for (int i = 0; i <= gv_max_history && i < static_cast<int>(gv_history.size()); ++i) {
        HistoryEintrag& e = gv_history[i];
        // A closing entry (from-square 0) keeps its zero squares.
        if (e.Von > 0) {
            e.Von = static_cast<int16_t>(119 - e.Von);
        }
        if (e.Nach > 0) {
            e.Nach = static_cast<int16_t>(119 - e.Nach);
        }
        e.Geschlagen = static_cast<int16_t>(-e.Geschlagen);
        e.Figur = static_cast<int16_t>(-e.Figur);
        e.Unten = static_cast<int16_t>(e.Unten == 1 ? 0 : 1);
    }
    if (gv_zaehler_history > gv_max_history) {
        vVorschlagText.clear();
        PMenschAmZug = false;
        const QDateTime jetzt = QDateTime::currentDateTime();
        if (ZugStartzeit.isValid()) {
            ZeitMensch += ZugStartzeit.msecsTo(jetzt);
        }
        ZugStartzeit = jetzt;
        // The side to move keeps its en-passant capture (the turned board's square).
        vEPFeld = gv_zaehler_history == 0
                      ? Navigation::StartEPFeld(vPartiekopf.FEN.text(), gv_mensch_hat_weiss)
                      : Navigation::EPFeld(gv_Stellung, gv_history, gv_zaehler_history);
        if (gv_zaehler_history == 0) {
            FobenAmZug = !gv_mensch_hat_weiss;
        }
        FStartComputerBerechnug = 2;
    } else if (gv_zaehler_history < gv_history.size() && gv_history[gv_zaehler_history].Unten == 0) {
        ZugVor_History();
    }
    if (gv_max_history == -1) {
        std::swap(vPartiekopf.NameWeiss, vPartiekopf.NameSchwarz);
    }
    if (PspieltGegen == Spielmodus::MenschGegenMensch) {
        const QString tvr = Label_TVR->text();
        Label_TVR->setText(Label_Mensch->text());
        Label_Mensch->setText(tvr);
        KlammernPlatzieren();
        std::swap(ZeitMensch, ZeitComputer);
    }
}
