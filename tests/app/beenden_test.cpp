// The built program in its own event loop ends when asked, in every state, and a learning game
// ends the program by itself: the exit code and the time to exit.

#include "programm_lauf.h"
#include "ui/board/brettregeln.h"

using namespace programm_test;

namespace {

// The exit after the Quit input; 3 s is the goal, the bound leaves room for a loaded machine.
constexpr int Ausstiegsgrenze = 10000;

// The program's own Alt+F4 is pressed in-process (eigene_schleife_test.cpp): a key sent from
// outside past the window manager is not delivered reliably.
enum class Weg { Menue, Tastatur, Fenstermanager };

class Beenden : public ::testing::Test {
protected:
    void SetUp() override {
        XServer& x = XServer::instanz();
        if (!x.bereit()) {
            GTEST_SKIP() << "no X test server: " << x.fehlt().toStdString();
        }
    }

    // Starts the program on the X server and waits for its main and board windows.
    void starte(const std::function<void(gt_cfg_type&)>& aendern = {}) {
        lauf.konfiguriere([&](gt_cfg_type& cfg) {
            cfg.Eroeffnung = false;  // the computer calculates from the first move on
            if (aendern) {
                aendern(cfg);
            }
        });
        lauf.starte({}, true);
        haupt = fenster(lauf.pid(), "^Tavrel");
        brett = fenster(lauf.pid(), "^Chessboard");
        ASSERT_FALSE(haupt.isEmpty()) << lauf.warteAufEnde(1000).code << lauf.ausgabe().toStdString();
        ASSERT_FALSE(brett.isEmpty());
        warte(1500);  // the person's legal moves are computed on the second tick
    }

    // Opens the "File" menu by a click into the menu bar and waits for its popup; keys go on
    // from there.
    void dateiMenue() {
        xdo({"windowactivate", "--sync", haupt});
        const int vorher = sichtbareFenster(lauf.pid());
        xdo({"mousemove", "--window", haupt, "15", "10", "click", "1"});
        ASSERT_TRUE(warteBis([&] { return sichtbareFenster(lauf.pid()) > vorher; }, 20000))
            << "the menu did not open";
    }

    void beende(Weg weg) {
        switch (weg) {
            case Weg::Menue:
                dateiMenue();
                xdo({"key", "Up", "Return"});  // the last item: Quit
                break;
            case Weg::Tastatur:
                // Sent to the window itself: the program's own shortcut, past the window manager.
                xdo({"key", "--window", haupt, "alt+F4"});
                break;
            case Weg::Fenstermanager:
                xdo({"windowactivate", "--sync", haupt});
                xdo({"key", "alt+F4"});  // openbox closes the active window
                break;
        }
    }

    void erwarteEnde() {
        const Ende ende = lauf.warteAufEnde(Ausstiegsgrenze);
        EXPECT_TRUE(ende.beendet) << "still running " << Ausstiegsgrenze << " ms after Quit";
        EXPECT_EQ(ende.code, 0) << lauf.ausgabe().toStdString();
        std::cout << "exit after " << ende.ms << " ms\n";
    }

    // A click on the square of that column (0 = a) and row (0 = 8th rank) with white at the bottom.
    void klicke(int spalte, int reihe) {
        const int x = Brett::Links + Brett::Feldgroesse * spalte + Brett::Feldgroesse / 2;
        const int y = Brett::Oben + Brett::Feldgroesse * reihe + Brett::Feldgroesse / 2;
        xdo({"mousemove", "--window", brett, QString::number(x), QString::number(y), "click", "1"});
        warte(300);
    }
    void zieheE2E4() {
        klicke(4, 6);
        klicke(4, 4);
    }

    ProgrammLauf lauf;
    QString haupt;
    QString brett;
};

void PrintTo(Weg weg, std::ostream* os) {
    *os << (weg == Weg::Menue ? "menu" : weg == Weg::Tastatur ? "Alt+F4" : "window manager");
}

class BeendenAufJedemWeg : public Beenden, public ::testing::WithParamInterface<Weg> {};

TEST_P(BeendenAufJedemWeg, RightAfterTheStart) {
    starte();
    beende(GetParam());
    erwarteEnde();
}

INSTANTIATE_TEST_SUITE_P(Wege, BeendenAufJedemWeg, ::testing::Values(Weg::Menue, Weg::Fenstermanager));

TEST_F(Beenden, DuringAGameAgainstStockfishAndTheEngineEndsToo) {
    if (!QFile::exists("/usr/games/stockfish")) {
        GTEST_SKIP() << "no stockfish";
    }
    starte([](gt_cfg_type& cfg) {
        cfg.UCI_File_Name = "/usr/games/stockfish";
        cfg.UCI_Name = "Stockfish";
        cfg.UCI_Laeuft = true;
        cfg.UCI_Zeit = 20000;  // it is still thinking at the Quit
    });
    // Game, "Man against Stockfish": the third item from the end.
    dateiMenue();
    xdo({"key", "Right", "Up", "Up", "Up", "Return"});
    ASSERT_TRUE(warteBis([this] { return !kinder(lauf.pid()).isEmpty(); }, 30000))
        << "the engine does not run";
    const QList<qint64> engines = kinder(lauf.pid());
    ASSERT_EQ(engines.size(), 1);
    // The engine answers e2-e4 and is thinking when Quit comes; a move played before the board
    // had its legal moves is played again.
    qint64 ruhig = -1;
    ASSERT_TRUE(warteBis(
        [&] {
            const qint64 vorher = prozessorZeit(engines.first());
            warte(1000);
            ruhig = prozessorZeit(engines.first());
            return ruhig == vorher;
        },
        30000))
        << "the engine does not come to rest after its start";
    bool denkt = false;
    for (int versuch = 0; versuch < 5 && !denkt; ++versuch) {
        zieheE2E4();
        denkt = warteBis([&] { return prozessorZeit(engines.first()) > ruhig + 50; }, 10000);
    }
    ASSERT_TRUE(denkt) << "the engine is not thinking";
    beende(Weg::Menue);
    // The game is not saved: Yes to the question.
    const QString frage = fenster(lauf.pid(), "^Schach$", 10000);
    ASSERT_FALSE(frage.isEmpty()) << "no question for the unsaved game";
    xdo({"windowactivate", "--sync", frage});
    xdo({"key", "Return"});
    erwarteEnde();
    QElapsedTimer uhr;
    uhr.start();
    while (!prozessWeg(engines.first()) && uhr.elapsed() < 5000) {
        warte(100);
    }
    EXPECT_TRUE(prozessWeg(engines.first())) << "the engine outlived the program";
}

TEST_F(Beenden, WithTheCorrespondenceWindowOpen) {
    starte();
    // Game, "Correspondence chess": the last item.
    dateiMenue();
    xdo({"key", "Right", "Up", "Return"});
    ASSERT_FALSE(fenster(lauf.pid(), "^Telechess").isEmpty()) << "the correspondence window did not open";
    beende(Weg::Menue);
    erwarteEnde();
}

// The driver of the learning mode: two games one after the other, each ending the program by
// itself and adding its line to the results file.
TEST(Lernspiel, TwoLearningGamesAgainstStockfishInARowEachEndTheProgram) {
    if (!QFile::exists("/usr/games/stockfish")) {
        GTEST_SKIP() << "no stockfish";
    }
    ProgrammLauf lauf;
    lauf.konfiguriere([](gt_cfg_type& cfg) {
        cfg.UCI_File_Name = "/usr/games/stockfish";
        cfg.UCI_Name = "Stockfish";
        cfg.UCI_Laeuft = true;
        cfg.UCI_Zeit = 100;
        cfg.schwierigkeit = 1;
    });
    for (int spiel = 1; spiel <= 2; ++spiel) {
        lauf.starte({"lerne", "81_0_41_15_7_203_9_41_71_51_81_151_151_51_4"}, false);
        const Ende ende = lauf.warteAufEnde(600000);
        ASSERT_TRUE(ende.beendet) << "learning game " << spiel << " did not end the program";
        EXPECT_EQ(ende.code, 0) << lauf.ausgabe().toStdString();
        std::cout << "learning game " << spiel << ": " << ende.ms << " ms\n";
        QFile datei(lauf.daten("Lernergebnisse.csv"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromLatin1(datei.readAll()).split("\r\n", Qt::SkipEmptyParts).size(), spiel);
    }
}

}  // namespace
