// The learning mode from the command line: the weights, the game of the own engine against the
// external one inside the UCI dialog, the result line and the program's end.

#include <QLineEdit>
#include <QTimer>

#include "formmain_fixture.h"
#include "model/bewertungsgewichte.h"
#include "ui/engine/formuci.h"

using namespace formmain_test;

namespace {

const QString Gewichte = QStringLiteral("81_0_41_15_7_203_9_41_71_51_81_151_151_51_4");
const QString Textform = QStringLiteral("81_41_15_7_203_9_41_71_51_81_151_151_51_4");

class LernmodusTest : public FensterTest {
protected:
    void TearDown() override {
        Bewertungsgewichte = gc_BewertungsgewichteStandard;
        FensterTest::TearDown();
    }
    // Starts the program in learning mode against that engine and runs its scheduler (inside
    // the UCI dialog's modal loop) until the program ends; the lines of the results file.
    QStringList lernspiel(const QString& engine, int ms) {
        konfiguriere([&](gt_cfg_type& cfg) {
            cfg.UCI_File_Name = engine;
            cfg.UCI_Name = "Gegner";
            cfg.UCI_Laeuft = true;
            cfg.UCI_Zeit = 100;
            cfg.schwierigkeit = 1;
        });
        starte({"lerne", Gewichte});
        EXPECT_EQ(gv_lernen, 1);
        QTimer treiber;
        QElapsedTimer uhr;
        uhr.start();
        bool dialogGesehen = false;
        QObject::connect(&treiber, &QTimer::timeout, [&] {
            dialogGesehen = dialogGesehen || FormUCI != nullptr;
            if (fenster->ProgrammBeendet()) {
                // The application's quit ends the dialog's loop only in a running program.
                treiber.stop();
                if (FormUCI != nullptr) {
                    FormUCI->close();
                }
                return;
            }
            if (uhr.elapsed() > ms && FormUCI != nullptr) {
                ADD_FAILURE() << "the learning game did not end: "
                              << TraceLog::instanz().kopie().mid(0, 30).join('\n').toStdString();
                treiber.stop();
                FormUCI->close();
                return;
            }
            if (fenster->AnimationLaeuft()) {
                fenster->AnimationAbschliessen();
            }
            fenster->Timer_ZugAutoTimer();
        });
        treiber.start(10);
        ticks(1);
        EXPECT_TRUE(dialogGesehen);
        EXPECT_TRUE(fenster->ProgrammBeendet());
        QFile datei(pfad("Lernergebnisse.csv"));
        if (!datei.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromLatin1(datei.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
};

TEST_F(LernmodusTest, AnEngineThatDiesEndsTheLearningGameWithItsResult) {
    const QString engine =
        "/usr/bin/python3 \"" + QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/uci/fake_engine.py\" @crash";
    const QStringList zeilen = lernspiel(engine, 15000);
    ASSERT_EQ(zeilen.size(), 1);
    const QStringList felder = zeilen.first().split(';');
    ASSERT_EQ(felder.size(), 5);
    EXPECT_EQ(felder[0], "11");  // the engine failed, not a game cut short (0)
    EXPECT_EQ(felder[1], "1");   // the own engine's first move
    EXPECT_EQ(felder[4], Textform);
    EXPECT_EQ(gv_lernen, 4);
}

// A driver runs games one after the other: no box may wait for a click.
TEST_F(LernmodusTest, AnIllegalEngineMoveShowsNoBoxAndEndsTheProgram) {
    const QString engine = "/usr/bin/python3 \"" + QStringLiteral(TAVREL_SOURCE_DIR) +
                           "/tests/uci/fake_engine.py\" \"bestmove e2e5\"";
    const QStringList zeilen = lernspiel(engine, 15000);
    EXPECT_TRUE(box.texte.isEmpty()) << box.texte.join('|').toStdString();
    EXPECT_TRUE(fenster->EditMeldung->text().contains("Dieser Zug ist nicht erlaubt!"))
        << fenster->EditMeldung->text().toStdString();
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_EQ(zeilen.first().split(';').value(0), "11");  // the engine failed
}

TEST_F(LernmodusTest, AMissingEngineEndsTheLearningGameWithoutAResult) {
    const QStringList zeilen = lernspiel(QStringLiteral("/nonexistent/engine"), 15000);
    ASSERT_EQ(zeilen.size(), 1);
    const QStringList felder = zeilen.first().split(';');
    ASSERT_EQ(felder.size(), 5);
    EXPECT_EQ(felder[0], "11");  // the engine failed, not a game cut short (0)
    EXPECT_EQ(felder[4], Textform);
    EXPECT_EQ(gv_lernen, 4);
}

TEST_F(LernmodusTest, ALearningGameAgainstStockfishIsRecorded) {
    if (!QFile::exists("/usr/games/stockfish")) {
        GTEST_SKIP() << "no stockfish";
    }
    const QStringList zeilen = lernspiel("/usr/games/stockfish", 600000);
    ASSERT_EQ(zeilen.size(), 1);
    const QStringList felder = zeilen.first().split(';');
    ASSERT_EQ(felder.size(), 5);
    EXPECT_TRUE(QStringList({"0", "1", "2", "3"}).contains(felder[0])) << zeilen.first().toStdString();
    EXPECT_EQ(felder[1].toInt(), gv_zaehler_history);
    EXPECT_GE(felder[1].toInt(), 2);
    EXPECT_EQ(felder[4], Textform);
}

}  // namespace
