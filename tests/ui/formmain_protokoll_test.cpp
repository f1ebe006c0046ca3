// The protocol through the main window: move lines with their table entries, the ECO and
// castling lines, the history rebuild, the message line and its protocol rules, the trace
// lines in debug mode, the clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "formmain_fixture.h"
#include "model/notation.h"

using namespace formmain_test;

namespace {
class ProtokollTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        starte();
        gv_cfg.Sprache = "German";
        fenster->LB_Meldungen->clear();
    }
    // Sets move 0 of the list and protocols it as half-move n.
    void zug(int halbzug, int von, int nach, uint16_t status, int figur, int geschlagen, bool oben) {
        gv_Zuege[0] =
            ZugEintrag{static_cast<int16_t>(von), static_cast<int16_t>(nach), 0, 0, 0, 0, 0, status};
        fenster->ZugProtokollieren(halbzug, 0, figur, geschlagen, oben);
    }
};
}  // namespace

TEST_F(ProtokollTest, MoveLinesAndTheirTableEntries) {
    zug(0, 85, 65, 0, -BAUER, 0, false);
    zug(1, 35, 55, 0, BAUER, 0, true);
    EXPECT_EQ(protokoll(), (QStringList{" 1 weiß Bauer  E2-E4", " 1 schw Bauer  E7-E5"}));
    EXPECT_EQ(fenster->vProtokollIndex.size(), 50u);
    EXPECT_EQ(fenster->vProtokollIndex[0], 0);
    EXPECT_EQ(fenster->vProtokollIndex[1], 1);
    EXPECT_EQ(fenster->LB_Meldungen->currentRow(), 1);
    zug(120, 85, 65, 0, -BAUER, 0, false);
    EXPECT_EQ(fenster->vProtokollIndex.size(), 150u);
    EXPECT_EQ(fenster->vProtokollIndex[120], 2);
}

TEST_F(ProtokollTest, DebugShowsEveryLineTwiceAndTheTablePointsToTheCopy) {
    gv_cfg.Debug = true;
    TraceLog::instanz().setDebug(true);
    zug(0, 85, 65, 0, -BAUER, 0, false);
    EXPECT_EQ(protokoll(), (QStringList{" 1 weiß Bauer  E2-E4", " 1 weiß Bauer  E2-E4"}));
    EXPECT_EQ(fenster->vProtokollIndex[0], 1);

    // The message's trace line comes before the message itself.
    fenster->LB_Meldungen->clear();
    fenster->Meldung(false, true, "Hallo");
    EXPECT_EQ(protokoll(), (QStringList{"Meldung: Hallo", "Hallo"}));
    TraceLog::instanz().setDebug(false);
}

TEST_F(ProtokollTest, TraceLinesOfOtherThreadsReachTheProtocolInTheGuiThread) {
    TraceLog::instanz().setDebug(true);
    QThread* fremd = QThread::create([] {
        TraceEintrag("aus dem Thread 1");
        TraceEintrag("aus dem Thread 2");
    });
    fremd->start();
    fremd->wait();
    delete fremd;
    EXPECT_TRUE(protokoll().isEmpty());  // handed over, not yet appended
    QCoreApplication::processEvents();
    EXPECT_EQ(protokoll(), (QStringList{"aus dem Thread 1", "aus dem Thread 2"}));
    TraceLog::instanz().setDebug(false);
}

TEST_F(ProtokollTest, EcoLineOnceWhenTheGameLeavesTheBook) {
    fenster->vPartiekopf.ECO = QStringLiteral("C20");
    gv_Eroeffnungsbuch.assign(8, 0);
    gv_Eroeffnungsbuch[1] = 'C';
    gv_history.assign(3, HistoryEintrag{});
    gv_history[0].Status = ST_BUCH;
    gv_history[1].Status = ST_BUCH;
    gv_max_history = 1;
    gv_zaehler_history = 2;
    zug(1, 35, 55, ST_BUCH, BAUER, 0, true);
    EXPECT_EQ(protokoll().size(), 1);  // still in the book
    gv_max_history = 2;
    gv_zaehler_history = 3;
    zug(2, 96, 63, 0, -SPRINGER, 0, false);
    EXPECT_EQ(protokoll().last().toStdString(), "  Eröffnung (ECO-Code) = C20");
    zug(3, 22, 43, 0, SPRINGER, 0, true);
    EXPECT_EQ(protokoll().size(), 4);  // the code was reported already

    // A book without its slots gives no line and no fault.
    fenster->LB_Meldungen->clear();
    fenster->v_ECO_Code_vorher.clear();
    gv_Eroeffnungsbuch.assign(1, 1);
    zug(4, 97, 76, 0, -SPRINGER, 0, false);
    EXPECT_EQ(protokoll().size(), 1);
}

TEST_F(ProtokollTest, HistoryRebuildWritesTheEcoLineAfterTheFirstMoveOutOfTheBook) {
    fenster->vPartiekopf.ECO = QStringLiteral("C40");
    fenster->v_ECO_Code_vorher.clear();
    gv_Eroeffnungsbuch.assign(8, 0);
    gv_Eroeffnungsbuch[1] = 'C';
    gv_history.assign(4, HistoryEintrag{});
    const int felder[4][2] = {{85, 65}, {35, 55}, {97, 76}, {22, 43}};
    for (int i = 0; i < 4; ++i) {
        gv_history[i].Von = static_cast<int16_t>(felder[i][0]);
        gv_history[i].Nach = static_cast<int16_t>(felder[i][1]);
        gv_history[i].Unten = static_cast<int16_t>(i % 2 == 0);
        gv_history[i].Figur =
            static_cast<int16_t>(i < 2 ? (i % 2 ? BAUER : -BAUER) : (i % 2 ? SPRINGER : -SPRINGER));
        gv_history[i].Rochade = RO_LANG_OFFEN | RO_KURZ_OFFEN;
    }
    gv_history[0].Status = ST_BUCH;
    gv_history[1].Status = ST_BUCH;
    gv_max_history = 3;
    gv_zaehler_history = 4;
    fenster->ProtokollHistorie(false);
    const QStringList zeilen = protokoll();
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[3].toStdString(), "  Eröffnung (ECO-Code) = C40");
    EXPECT_EQ(fenster->vProtokollIndex[2], 2);
    EXPECT_EQ(fenster->vProtokollIndex[3], 4);
}

TEST_F(ProtokollTest, CastlingLineAfterARightChangesMinusSideWins) {
    gv_rochade_posG_offen = gv_rochade_posK_offen = gv_rochade_negG_offen = gv_rochade_negK_offen = true;
    fenster->v_roch_posG_offen_vorh = fenster->v_roch_posK_offen_vorh = true;
    fenster->v_roch_negG_offen_vorh = fenster->v_roch_negK_offen_vorh = true;
    gv_rochade_negK_offen = false;
    zug(0, 95, 96, 0, -KOENIG, 0, false);
    ASSERT_EQ(protokoll().size(), 2);
    EXPECT_EQ(protokoll()[1], "  " + TTools::RochadeText(false));
    EXPECT_FALSE(fenster->v_roch_negK_offen_vorh);

    // A rook takes a rook on its home square: both sides change, only the minus side's line.
    fenster->LB_Meldungen->clear();
    gv_rochade_posG_offen = false;
    gv_rochade_negG_offen = false;
    zug(1, 91, 21, 0, -TURM, TURM, false);
    ASSERT_EQ(protokoll().size(), 2);
    EXPECT_EQ(protokoll()[1].toStdString(), "  Rochaden weiß gesperrt");
    EXPECT_FALSE(fenster->v_roch_posG_offen_vorh);
    zug(2, 21, 22, 0, -TURM, 0, false);
    EXPECT_EQ(protokoll().size(), 3);  // nothing changed
}

TEST_F(ProtokollTest, HistoryRebuildNamesThePieceAPawnBecame) {
    gv_history.assign(2, HistoryEintrag{});
    const int16_t offen = RO_LANG_OFFEN | RO_KURZ_OFFEN;
    gv_history[0] = HistoryEintrag{85, 65, 0, 0, 1, offen, 0, -BAUER, 0};
    gv_history[1] = HistoryEintrag{32, 91, -TURM, ST_WANDLUNG, 0, offen, DAME, BAUER, 0};
    gv_max_history = 1;
    gv_zaehler_history = 2;
    fenster->ProtokollHistorie(false);
    // The rook taken on a1 takes white's long castling with it.
    EXPECT_EQ(protokoll(), (QStringList{" 1 weiß Bauer  E2-E4", " 1 schw Dame   B7xA1 schlägt Turm",
                                        "  Nur noch Rochade klein weiß offen"}));
    EXPECT_EQ(fenster->LB_Meldungen->currentRow(), 0);

    // A history begun by the top side flips the caller's flag for the first line.
    fenster->LB_Meldungen->clear();
    std::swap(gv_history[0], gv_history[1]);
    gv_history[0].Unten = 0;
    gv_history[1].Unten = 1;
    fenster->ProtokollHistorie(false);
    EXPECT_TRUE(protokoll()[0].startsWith(" 1 schw")) << protokoll()[0].toStdString();
    EXPECT_TRUE(protokoll().value(2).startsWith(" 1 weiß")) << protokoll().join('|').toStdString();
}

TEST_F(ProtokollTest, MessageLineStylesAndProtocolRules) {
    fenster->Meldung(true, false, "Fehler 120");
    EXPECT_EQ(fenster->EditMeldung->text().toStdString(), "Fehler 120");
    EXPECT_TRUE(fenster->EditMeldung->styleSheet().contains("#FF0000"));
    EXPECT_TRUE(protokoll().isEmpty());

    fenster->ProtokollZeile("eins");
    fenster->Meldung(false, true, "zwei");
    fenster->Meldung(false, true, "zwei");  // twice in a row: written once
    EXPECT_TRUE(fenster->EditMeldung->styleSheet().isEmpty());
    EXPECT_EQ(protokoll(), (QStringList{"eins", "zwei"}));

    fenster->Meldung(false, true, "");
    EXPECT_TRUE(fenster->EditMeldung->text().isEmpty());
    EXPECT_EQ(protokoll().size(), 2);

    // One half-move before the end still writes; two or more before it, not.
    gv_max_history = 5;
    gv_zaehler_history = 5;
    fenster->Meldung(false, true, "drei");
    gv_zaehler_history = 4;
    fenster->Meldung(false, true, "vier");
    EXPECT_EQ(protokoll(), (QStringList{"eins", "zwei", "drei"}));
    EXPECT_EQ(fenster->EditMeldung->text().toStdString(), "vier");

    // Reports of the model reach the window through the sink, traced once.
    gv_zaehler_history = 6;
    marke();
    TTools::Meldung(180, "Fehler EroeffnungBIN laden 1");
    EXPECT_EQ(protokoll().last().toStdString(), "180 Fehler EroeffnungBIN laden 1");
    EXPECT_EQ(spurZahl("Meldung: 180 Fehler EroeffnungBIN laden 1"), 1);
}

TEST_F(ProtokollTest, ClipboardGetsEveryLineWithCrLf) {
    fenster->ProtokollZeile("eins");
    fenster->ProtokollZeile("zwei");
    fenster->MI_ClipboardClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "eins\r\nzwei\r\n");
    EXPECT_EQ(fenster->EditMeldung->text().toStdString(), "Protokoll in die Zwischenablage kopiert");
    EXPECT_EQ(protokoll().size(), 2);

    fenster->LB_Meldungen->clear();
    QGuiApplication::clipboard()->setText("alt");
    QKeyEvent strgC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
    QCoreApplication::sendEvent(fenster->LB_Meldungen, &strgC);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "");
}

// Ctrl+C copies the protocol wherever the keys are in the main window or the board window, as
// the menu item's caption says, not only in the protocol list.
TEST_F(ProtokollTest, CtrlCCopiesTheProtocolFromTheMainWindowAndTheBoardWindow) {
    fenster->ProtokollZeile("eins");
    fenster->ProtokollZeile("zwei");
    FormBrett->show();
    const std::vector<std::pair<const char*, QWidget*>> ziele = {
        {"main window", fenster},
        {"clock of the main window", fenster->EditZeitMensch},
        {"message line", fenster->EditMeldung},
        {"board window", FormBrett},
    };
    for (const auto& [name, ziel] : ziele) {
        QGuiApplication::clipboard()->setText("alt");
        fenster->EditMeldung->clear();
        QKeyEvent strgC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(3)));
        QCoreApplication::sendEvent(ziel, &strgC);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "eins\r\nzwei\r\n") << name;
        EXPECT_EQ(fenster->EditMeldung->text().toStdString(), "Protokoll in die Zwischenablage kopiert")
            << name;
    }
    // A plain C copies nothing.
    QGuiApplication::clipboard()->setText("alt");
    QKeyEvent c(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c");
    QCoreApplication::sendEvent(FormBrett, &c);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "alt");
}
