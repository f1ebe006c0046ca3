// The program block run in this process, in its own event loop (exec() must return), driven by
// key and mouse events: the exit while the computer calculates, and a whole game by mouse; the
// question for the unsaved game at Quit is answered Yes.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "model/meldung.h"
#include "model/spielstand.h"
#include "programm_lauf.h"
#include "ui/board/brettregeln.h"
#include "ui/board/formbrett.h"
#include "ui/common/programm.h"
#include "ui/mainwindow/formmain.h"

using namespace programm_test;

namespace {

class EigeneSchleife : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TAVREL_HOME", lauf.daten().toLocal8Bit());
        qputenv("TAVREL_KEY_HOME", (lauf.daten() + "keys").toLocal8Bit());
    }
    void TearDown() override {
        qunsetenv("TAVREL_HOME");
        qunsetenv("TAVREL_KEY_HOME");
    }

    // Runs the program until its event loop returns; schritt runs every few milliseconds in it.
    // A program that has not ended after grenzeMs is ended with 99.
    int laufe(const std::function<void()>& schritt, int grenzeMs) {
        QTimer treiber;
        QObject::connect(&treiber, &QTimer::timeout, schritt);
        treiber.start(5);
        QTimer wache;
        wacheStarten(wache, grenzeMs);
        return ProgrammLaufen({});
    }

    // The person may click: the legal moves are on the board and nothing runs.
    static bool menschKannZiehen() {
        return FormMain != nullptr && FormMain->isVisible() && FormBrett != nullptr &&
               FormMain->PMenschAmZug && !FormMain->PSpielEnde && !FormMain->analyseLaeuft() &&
               !FormMain->AnimationLaeuft() && FormBrett->PBrettMausAktiv &&
               !FormBrett->ErlaubteZuege.empty() && FormBrett->ErlaubteZuege.front().Nach != 0;
    }

    static void klicke(int feld) {
        const QPoint punkt(Brett::Links + Brett::Feldgroesse * (feld % 10 - 1) + Brett::Feldgroesse / 2,
                           Brett::Oben + Brett::Feldgroesse * (feld / 10 - 2) + Brett::Feldgroesse / 2);
        QTest::mouseClick(FormBrett, Qt::LeftButton, Qt::NoModifier, punkt);
    }

    // The first of the board's legal moves, by two clicks.
    static void zieheErstenZug() {
        const BrettZugEintrag zug = FormBrett->ErlaubteZuege.front();
        klicke(zug.Von);
        klicke(zug.Nach);
    }

    // Yes to the question whether the unsaved game may go, once it shows.
    static void beendenBestaetigen() {
        if (auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (QAbstractButton* ja = frage->button(QMessageBox::Yes)) {
                ja->click();
            }
        }
    }

    // Alt+F4 where the keys go.
    static void beende() {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus != nullptr ? fokus : FormMain, Qt::Key_F4, Qt::AltModifier);
    }

    ProgrammLauf lauf;
};

TEST_F(EigeneSchleife, QuitWhileTheComputerCalculatesAtLevelThreeEndsTheProgram) {
    lauf.konfiguriere([](gt_cfg_type& cfg) {
        cfg.schwierigkeit = 3;
        cfg.Eroeffnung = false;
    });
    // The computer may answer within a few milliseconds, and the input waits while its move is
    // shown; the person moves on until Quit meets a calculation with the keys free.
    bool beendet = false;
    int zuege = 0;
    QElapsedTimer uhr;
    const int code = laufe(
        [&] {
            if (beendet) {
                beendenBestaetigen();
                return;
            }
            if (menschKannZiehen() && zuege < 20) {
                zieheErstenZug();
                ++zuege;
            } else if (zuege > 0 && FormMain->analyseLaeuft() && !FormMain->PMenschAmZug &&
                       !FormMain->AnimationLaeuft()) {
                uhr.start();
                // From a timer of its own, so the driver answers the question meanwhile.
                QTimer::singleShot(0, [] { beende(); });
                beendet = true;
            }
        },
        60000);
    EXPECT_TRUE(beendet) << zuege << " moves";
    EXPECT_EQ(code, 0);
    EXPECT_LT(uhr.elapsed(), 10000);
    std::cout << zuege << " moves, exit after " << uhr.elapsed() << " ms\n";
}

// A game against the own engine at level 1, the person playing the first of the board's legal
// moves, from the first click to mate, a draw or 60 moves each, then Quit.
TEST_F(EigeneSchleife, AWholeGameByMouseEndsWithQuit) {
    lauf.konfiguriere([](gt_cfg_type& cfg) { cfg.schwierigkeit = 1; });
    int zuege = 0;
    int boxen = 0;
    int gezogenBei = -1;  // the half-move count of the last clicks: one move per position
    bool beendet = false;
    QElapsedTimer uhr;
    const int code = laufe(
        [&] {
            if (beendet) {
                beendenBestaetigen();
                return;
            }
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // The end of the game's box, or the promotion dialog with its preset piece.
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    ++boxen;
                    dialog->accept();
                }
                return;
            }
            if (FormMain == nullptr) {
                return;
            }
            if (FormMain->PSpielEnde || gv_zaehler_history >= 120) {
                uhr.start();
                // File, Quit: after the game's box the keys may be with any window.
                QTimer::singleShot(0, [] { FormMain->MI_Beenden->trigger(); });
                beendet = true;
            } else if (menschKannZiehen() && gv_zaehler_history != gezogenBei) {
                gezogenBei = gv_zaehler_history;
                zieheErstenZug();
                ++zuege;
            }
        },
        600000);
    EXPECT_TRUE(beendet);
    EXPECT_EQ(code, 0);
    EXPECT_GE(zuege, 2);
    std::cout << zuege << " moves by mouse, " << boxen << " boxes, exit after " << uhr.elapsed() << " ms\n";
}

}  // namespace
