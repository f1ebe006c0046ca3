// The opening viewer from the main window: the book's lines in the list, the chosen line in the
// history as the redo tail with the protocol lines, and the board turned on request.

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "dialog_antwort.h"
#include "spiel_fixture.h"
#include "uci_test_helfer.h"
#include "ui/board/brettregeln.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/records/form_pgn_auswahl.h"

namespace {

using dialog_test::beantworte;
using spiel_test::BrettSpielTest;

class EroeffnungsansichtTest : public BrettSpielTest {
protected:
    QStringList protokoll() const {
        QStringList z;
        for (int i = 0; i < haupt->LB_Meldungen->count(); ++i) {
            z << haupt->LB_Meldungen->item(i)->text();
        }
        return z;
    }

    // Opens the viewer and picks the row, with "white below" as given.
    std::shared_ptr<int> waehle(int zeile, bool weissUnten, QStringList* ersteZuege = nullptr) {
        auto gezeigt = beantworte<TForm_PGN_Auswahl>([=](TForm_PGN_Auswahl& d) {
            EXPECT_TRUE(d.Eroeffnungsmodus);
            EXPECT_EQ(d.StringGrid1->rowCount(), 517);
            EXPECT_EQ(d.Lbl_Dateiname->text(),
                      QString::fromUtf8("Auswahl Eröffnung und Figuren mit Pfeil-Tasten/Buttons ziehen."));
            if (ersteZuege != nullptr) {
                for (int r = 0; r < d.StringGrid1->rowCount(); ++r) {
                    *ersteZuege << d.StringGrid1->item(r, 10)->text();
                }
            }
            d.StringGrid1->setCurrentCell(zeile, 0);
            d.CB_WS_unten->setChecked(weissUnten);
            d.BitBtn_Fertig->click();
        });
        haupt->MI_EroeffnClick();
        return gezeigt;
    }
};

// A loaded game names its file in the caption; an opening line played after it is no game of
// that file, so the caption names the program again.
TEST_F(EroeffnungsansichtTest, APlayedLineTakesTheFileNameOutOfTheCaption) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ASSERT_TRUE(warteAufZug());
    const QString pfad = QDir(ordner.path()).filePath("partie.pgn");
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Event \"E\"]\r\n[White \"A\"]\r\n[Black \"B\"]\r\n\r\n1. e4 e5 *\r\n");
    }
    haupt->vDateinamePartie = pfad;
    haupt->Spielladen();
    ASSERT_EQ(haupt->windowTitle(), TTools::PfadKurz(pfad, 26));
    ASSERT_TRUE(warteAufZug());
    auto gezeigt = waehle(20, true);
    EXPECT_EQ(*gezeigt, 1);
    EXPECT_EQ(haupt->windowTitle().toStdString(), "Tavrel 3.49");
    EXPECT_TRUE(haupt->vDateinamePartie.isEmpty());
}

TEST_F(EroeffnungsansichtTest, ChosenLineStandsInTheHistoryAsBookMoves) {
    // Two persons: the navigation steps single half-moves.
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ASSERT_TRUE(warteAufZug());
    ASSERT_TRUE(haupt->MI_Eroeffn->isEnabled());
    std::vector<uint8_t> buch = gv_Eroeffnungsbuch;
    const int zeile = 20;
    auto gezeigt = waehle(zeile, true);
    EXPECT_EQ(*gezeigt, 1);
    EXPECT_TRUE(haupt->vPartieliste.empty());
    ASSERT_GE(gv_max_history, 1);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_TRUE(gv_Stellung == gc_Grundstellung);
    EXPECT_TRUE(gv_mensch_hat_weiss);
    const QStringList z = protokoll();
    ASSERT_GE(z.size(), 6);
    EXPECT_EQ(z[0], QString::fromUtf8("Eröffnung geladen:"));
    EXPECT_TRUE(z[1].startsWith(QString::fromUtf8("Anzahl Züge   : ")));
    EXPECT_TRUE(z[2].startsWith("ECO           : "));
    EXPECT_FALSE(z[3].isEmpty());  // the opening's name
    EXPECT_EQ(z[4], QString(45, '_'));
    EXPECT_EQ(haupt->EditMeldung->text(), "Mit Pfeil-buttons oder -tasten navigieren");
    EXPECT_TRUE(haupt->vPartiekopf.Ereignis.text().startsWith(QString::fromUtf8("Eröffnung ")));
    EXPECT_EQ(haupt->vPartiekopf.ECO.text(), z[2].mid(16));
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    // The first move's squares are marked.
    EXPECT_NE(brett->Feldfarbe(gv_history[0].Von), Brett::Grundfarbe(gv_history[0].Von));
    EXPECT_NE(brett->Feldfarbe(gv_history[0].Nach), Brett::Grundfarbe(gv_history[0].Nach));

    // Forward plays the line's moves, each a book move, and chess.js agrees with them.
    QStringList zuege;
    for (int i = 0; i <= gv_max_history; ++i) {
        EXPECT_TRUE(gv_history[i].Status & ST_BUCH) << i;
        zuege << spiel_test::uciZug(gv_history[i], true);
    }
    const QJsonObject urteil = spiel_test::schachJsPruefung(zuege);
    EXPECT_TRUE(urteil["legal"].toBool());
    haupt->ZugVor_History();
    EXPECT_EQ(gv_zaehler_history, 1);
    haupt->AndasEnde1Click();
    for (int i = 0; i < 60 && haupt->ZugAutoVor; ++i) {
        takt();
    }
    EXPECT_EQ(gv_zaehler_history, gv_max_history + 1);
    stellungWieSchachJs(urteil);
    // The book itself is in the board's orientation again.
    EXPECT_EQ(gv_Eroeffnungsbuch[0], buch[0]);
}

TEST_F(EroeffnungsansichtTest, TurnedBoardListsTheSameLinesAndBlackBelowTurnsTheReplay) {
    neuesSpiel(true);
    ASSERT_TRUE(warteAufZug());
    QStringList weissUnten;
    waehle(0, true, &weissUnten);
    const typ_history linieWeiss(gv_history.begin(), gv_history.begin() + gv_max_history + 1);

    // The person has black now: the list and the replay are the same.
    neuesSpiel(false);
    ASSERT_FALSE(gv_mensch_hat_weiss);
    QStringList schwarzUnten;
    box.texte.clear();
    waehle(0, true, &schwarzUnten);
    EXPECT_EQ(schwarzUnten, weissUnten);
    EXPECT_TRUE(gv_mensch_hat_weiss);
    ASSERT_EQ(gv_max_history + 1, static_cast<int>(linieWeiss.size()));
    for (size_t i = 0; i < linieWeiss.size(); ++i) {
        EXPECT_EQ(gv_history[i].Von, linieWeiss[i].Von);
        EXPECT_EQ(gv_history[i].Nach, linieWeiss[i].Nach);
    }

    // "White below" unticked: the line is shown from black's side, white's first move made.
    const int zeile = 30;
    waehle(zeile, false);
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_GE(gv_max_history, 1);
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_EQ(gv_history[0].Unten, 0);
    EXPECT_TRUE(protokoll().value(0).startsWith(QString::fromUtf8("Eröffnung geladen:")));
}

TEST_F(EroeffnungsansichtTest, ALineThatCannotStopTheAnalysisSaysSo) {
    neuesSpiel(true);
    ASSERT_TRUE(warteAufZug());
    haupt->AnalyseFabrik = [](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger,
                              QObject* fenster) {
        return new uci_test::ZaeheAnalyse(auftrag, empfaenger, fenster);
    };
    // The analysis holds on until the test is done, also when an assertion ends it early.
    uci_test::ZaeheAnalyse::frei = false;
    const std::shared_ptr<void> freigabe(nullptr, [](void*) { uci_test::ZaeheAnalyse::frei = true; });
    haupt->Vorschlag_berechnen(0);
    ASSERT_TRUE(haupt->analyseLaeuft());
    waehle(0, true);
    EXPECT_EQ(haupt->EditMeldung->text(), "Bitte warten ...");
    EXPECT_EQ(gv_max_history, -1);  // nothing was replayed
    uci_test::ZaeheAnalyse::frei = true;
    EXPECT_TRUE(haupt->AnalyseEndeAbwarten(10000));
}

TEST_F(EroeffnungsansichtTest, CancelledListChangesNothing) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ziehe("e2e4");
    ASSERT_TRUE(warteAufZug());
    const QStringList vorher = protokoll();
    const int maxVorher = gv_max_history;
    const Stellung stellung = gv_Stellung;
    auto gezeigt = beantworte<TForm_PGN_Auswahl>([](TForm_PGN_Auswahl& d) { d.BitBtn_Abbruch->click(); });
    haupt->MI_EroeffnClick();
    EXPECT_EQ(*gezeigt, 1);
    EXPECT_EQ(protokoll(), vorher);
    EXPECT_EQ(gv_max_history, maxVorher);
    EXPECT_TRUE(gv_Stellung == stellung);
    EXPECT_TRUE(haupt->vPartieliste.empty());
    // A double click on the header row is no choice either.
    beantworte<TForm_PGN_Auswahl>(
        [](TForm_PGN_Auswahl& d) { emit d.StringGrid1->horizontalHeader()->sectionDoubleClicked(0); });
    haupt->MI_EroeffnClick();
    EXPECT_EQ(gv_max_history, maxVorher);
    EXPECT_TRUE(gv_Stellung == stellung);
}

}  // namespace
