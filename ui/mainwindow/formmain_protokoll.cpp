// The move protocol, the message line, the trace log's window side and the clipboard copy.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>

#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/navigationsregeln.h"
#include "ui/mainwindow/protokollzeile.h"
#include "ui/mainwindow/tastenregeln.h"

void TFormMain::Sink::Meldung(bool fehler, bool protokoll, const QString& text) {
    // ::Meldung has traced the text already.
    m_fenster->MeldungAnzeigen(fehler, protokoll, text);
}

void TFormMain::Sink::TraceProtokoll(const QString& text) {
    TFormMain* fenster = m_fenster;
    if (QThread::currentThread() == fenster->thread()) {
        fenster->ProtokollZeile(text);
    } else {
        QMetaObject::invokeMethod(
            fenster, [fenster, text] { fenster->ProtokollZeile(text); }, Qt::QueuedConnection);
    }
}

void TFormMain::TraceEintrag(const QString& text) {
    ::TraceEintrag(text);
}

void TFormMain::Meldung(bool fehler, bool protokoll, const QString& text) {
    ::TraceEintrag("Meldung: " + text);
    MeldungAnzeigen(fehler, protokoll, text);
}

void TFormMain::MeldungAnzeigen(bool fehler, bool protokoll, const QString& text) {
    const int zeilen = LB_Meldungen->count();
    const bool schonDa = zeilen >= 2 && LB_Meldungen->item(zeilen - 1)->text() == text;
    if (fehler) {
        EditMeldung->setStyleSheet(
            "QLineEdit { background-color: #FF0000; color: #FFFFFF; font-weight: bold; }");
    } else {
        EditMeldung->setStyleSheet(QString());
    }
    EditMeldung->setText(text);
    if (protokoll && !text.isEmpty() && !schonDa && Navigation::AmEnde(gv_zaehler_history, gv_max_history)) {
        ProtokollZeile(text);
    }
}

void TFormMain::ProtokollZeile(const QString& text) {
    LB_Meldungen->addItem(text);
    LB_Meldungen->setCurrentRow(LB_Meldungen->count() - 1);
}

void TFormMain::ZugProtokollieren(int halbzug, int zugIndex, int figur, int geschlagen, bool oben) {
    ZugProtokollieren(halbzug, zugIndex, figur, geschlagen, oben, TTools::castlingStateOfGame());
}

void TFormMain::ZugProtokollieren(int halbzug, int zugIndex, int figur, int geschlagen, bool oben,
                                  const TTools::CastlingState& rechte) {
    const ZugEintrag& zug = gv_Zuege[zugIndex];
    const QString zeile = ZugZeile(halbzug, zug.Von, zug.Nach, GemerkterStatus(halbzug, zug.Status), figur,
                                   geschlagen, oben, gv_cfg.Sprache);
    ProtokollZeile(zeile);
    TraceEintrag(zeile);
    if (halbzug >= 0) {
        while (static_cast<int>(vProtokollIndex.size()) <= halbzug) {
            vProtokollIndex.resize(vProtokollIndex.size() + 50, 0);
        }
        vProtokollIndex[halbzug] = LB_Meldungen->currentRow();
    }

    // The opening's code, once, with the first half-move that leaves the book.
    const QString eco = vPartiekopf.ECO.text();
    const bool buchzug = halbzug >= 0 && halbzug < static_cast<int>(gv_history.size()) &&
                         (gv_history[halbzug].Status & ST_BUCH) != 0;
    if (v_ECO_Code_vorher != eco && gv_Eroeffnungsbuch.size() > 3 && gv_Eroeffnungsbuch[1] != 0 && !buchzug) {
        ProtokollZeile("  " + TFrmLgTexte::Text(392, "Eröffnung (ECO-Code)") + " = " + eco);
        v_ECO_Code_vorher = eco;
    }

    QString rochade;
    if (rechte.posG != v_roch_posG_offen_vorh || rechte.posK != v_roch_posK_offen_vorh) {
        rochade = TTools::RochadeText(true, rechte.posG, rechte.posK);
    }
    if (rechte.negG != v_roch_negG_offen_vorh || rechte.negK != v_roch_negK_offen_vorh) {
        rochade = TTools::RochadeText(false, rechte.negG, rechte.negK);
    }
    if (!rochade.isEmpty()) {
        ProtokollZeile("  " + rochade);
    }
    v_roch_posG_offen_vorh = rechte.posG;
    v_roch_posK_offen_vorh = rechte.posK;
    v_roch_negG_offen_vorh = rechte.negG;
    v_roch_negK_offen_vorh = rechte.negK;
}

void TFormMain::ProtokollHistorie(bool seite) {
    if (gv_max_history < 0 || gv_history.empty()) {
        return;
    }
    bool oben = gv_history[0].Unten != 0 ? seite : !seite;
    const int letzter = std::min(gv_max_history, static_cast<int>(gv_history.size()) - 1);
    // The rights as they were after each half-move, starting from those last reported (a new
    // position's). A game from a position reports none: its header lines give the state.
    TTools::CastlingState rechte;
    rechte.posG = v_roch_posG_offen_vorh;
    rechte.posK = v_roch_posK_offen_vorh;
    rechte.negG = v_roch_negG_offen_vorh;
    rechte.negK = v_roch_negK_offen_vorh;
    const TTools::CastlingState gemeldet = rechte;
    for (int i = 0; i <= letzter; ++i) {
        const HistoryEintrag& eintrag = gv_history[i];
        gv_Zuege[0].Von = eintrag.Von;
        gv_Zuege[0].Nach = eintrag.Nach;
        gv_Zuege[0].Status = eintrag.Status;
        // A promotion names the piece the pawn became.
        const int figur = eintrag.WandlungsFigur != 0
                              ? (eintrag.Figur < 0 ? -eintrag.WandlungsFigur : eintrag.WandlungsFigur)
                              : eintrag.Figur;
        if (!gv_Figuren_versetzt) {
            RechteNachHalbzug(rechte, eintrag, gv_mensch_hat_weiss);
        }
        ZugProtokollieren(i, 0, figur, eintrag.Geschlagen, oben, gv_Figuren_versetzt ? gemeldet : rechte);
        oben = !oben;
    }
    const TTools::CastlingState spiel = TTools::castlingStateOfGame();
    v_roch_posG_offen_vorh = spiel.posG;
    v_roch_posK_offen_vorh = spiel.posK;
    v_roch_negG_offen_vorh = spiel.negG;
    v_roch_negK_offen_vorh = spiel.negK;
    LB_Meldungen->setCurrentRow(0);
    if (!vProtokollIndex.empty()) {
        LB_Meldungen->setCurrentRow(vProtokollIndex[0]);
    }
}

void TFormMain::MI_ClipboardClick() {
    QString text;
    for (int i = 0; i < LB_Meldungen->count(); ++i) {
        text += LB_Meldungen->item(i)->text() + "\r\n";
    }
    QGuiApplication::clipboard()->setText(text);
    Meldung(false, false, TFrmLgTexte::Text(516, "Protokoll in die Zwischenablage kopiert"));
}

bool TFormMain::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        // Ctrl+C copies the protocol wherever in this window the key arrives.
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        auto* empfaenger = qobject_cast<QWidget*>(objekt);
        if (empfaenger != nullptr && empfaenger->window() == this &&
            Tasten::ProtokollKopieren(taste->key(), taste->modifiers(), taste->text())) {
            MI_ClipboardClick();
            return true;
        }
    }
    if (ereignis->type() == QEvent::KeyPress) {
        // The shortcuts see a key once, at its first receiver in this window.
        auto* w = qobject_cast<QWidget*>(objekt);
        QWidget* fokus = QApplication::focusWidget();
        if (w != nullptr && w->window() == this && (w == fokus || (fokus == nullptr && w == this)) &&
            FormShortCut(static_cast<QKeyEvent*>(ereignis))) {
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}
