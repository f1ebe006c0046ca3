#pragma once
// The set-up dialog opened from a running game, driven by board clicks, keys and its buttons.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "spiel_fixture.h"
#include "ui/setup/form_setzefiguren.h"

inline void PrintTo(const QColor& farbe, std::ostream* os) {
    *os << farbe.name().toStdString();
}

namespace setzen_test {

class SetzenTest : public spiel_test::BrettSpielTest {
protected:
    void SetUp() override {
        BrettSpielTest::SetUp();
        // The language window's start tick shows the main window once; here it would come
        // while the dialog is open.
        sprache->Timer1->stop();
    }

    // The set-up command of the main window and the ticks until the dialog shows.
    void oeffnen() {
        haupt->MI_SetzeFigurenClick();
        for (int i = 0; i < 6 && !setzen->isVisible(); ++i) {
            takt();
        }
        ASSERT_TRUE(setzen->isVisible());
        ASSERT_FALSE(haupt->isVisible());
    }

    // A key pressed while the window has the focus (the board window unless said); true when
    // the key was taken.
    bool taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier, QWidget* ziel = nullptr) {
        QKeyEvent druck(QEvent::KeyPress, key, mod);
        QCoreApplication::sendEvent(ziel != nullptr ? ziel : brett.get(), &druck);
        return druck.isAccepted();
    }

    void ablage(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    QString ablage() const { return QGuiApplication::clipboard()->text(); }
    QString memo() const { return setzen->Memo_FEN->toPlainText(); }
    QColor memoFarbe() const { return setzen->Memo_FEN->palette().color(QPalette::Base); }

    // The FEN text imported from the clipboard with the import button, its pause ended.
    void importieren(const QString& fen) {
        ablage(fen);
        setzen->BitBtn_FEN_impClick();
        setzen->PauseBeenden();
    }

    // Fertig accepted: the dialog closes and the main window shows again.
    void fertig() {
        setzen->BitBtn_FertigClick();
        ASSERT_FALSE(setzen->isVisible());
        ASSERT_TRUE(haupt->isVisible());
    }

    // The piece placement of the game position, as white sees it.
    static QString brettFen() {
        return TTools::FenSchreiben(gv_Stellung, gv_mensch_hat_weiss, true, 0, false, false, false, false,
                                    true)
            .section(' ', 0, 0);
    }
};

}  // namespace setzen_test
