#include "uci/uci_sitzung.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "model/notation.h"
#include "uci/uci_test_support.h"

using namespace uci_test;

namespace {

HistoryEintrag zug(const char* von, const char* nach, bool weissUnten) {
    HistoryEintrag e;
    int f = -1;
    TTools::FeldNummer(QString::fromLatin1(von), f);
    e.Von = static_cast<int16_t>(weissUnten ? f : 119 - f);
    TTools::FeldNummer(QString::fromLatin1(nach), f);
    e.Nach = static_cast<int16_t>(weissUnten ? f : 119 - f);
    return e;
}

// The true name of a display square ("e7e5" from two of them).
QString zugName(const Uci::ZugFelder& felder, bool weissUnten) {
    return (TTools::FeldName(felder.Von, weissUnten) + TTools::FeldName(felder.Nach, weissUnten)).toLower();
}

// What the session told.
struct Mitschrift {
    std::vector<Uci::Zeile> zeilen;
    QList<QStringList> anfragen;
    int keineAntwort = 0;
    QStringList enden;

    void verbinde(TUciSitzung& s) {
        QObject::connect(&s, &TUciSitzung::NewLine, [this](const Uci::Zeile& z) { zeilen.push_back(z); });
        QObject::connect(&s, &TUciSitzung::AnfrageGesendet, [this](const QStringList& z) { anfragen << z; });
        QObject::connect(&s, &TUciSitzung::KeineAntwort, [this] { ++keineAntwort; });
        QObject::connect(&s, &TUciSitzung::Beendet, [this](const QString& g) { enden << g; });
    }
    std::vector<Uci::Zeile> von(Uci::Art art) const {
        std::vector<Uci::Zeile> treffer;
        for (const Uci::Zeile& z : zeilen) {
            if (z.Typ == art) {
                treffer.push_back(z);
            }
        }
        return treffer;
    }
    bool hat(Uci::Art art) const { return !von(art).empty(); }
    void leeren() {
        zeilen.clear();
        anfragen.clear();
        keineAntwort = 0;
        enden.clear();
    }
};

class UciSitzungTest : public ::testing::Test {
protected:
    void SetUp() override {
        mit.verbinde(sitzung);
        sitzung.AktuellerStand = [this] { return jetzt; };
    }
    // The fake engine with its log of the lines received.
    QString fake(const QStringList& argumente) const {
        return fakeEngine(QStringList{"--log", log()} + argumente);
    }
    QString log() const { return QDir(ordner.path()).filePath("log"); }
    QStringList empfangen() const {
        QFile f(log());
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Started with "uci" and "isready" at once, and ready.
    void starteBereit(const QStringList& antworten) {
        ASSERT_TRUE(sitzung.Starten(fake(antworten), TUciSitzung::Begruessung::Sofort));
        ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::ReadyOk); }));
    }
    // Asks for the move after these half-moves; the game on the board is that point.
    void frage(const typ_history& partie, int wartezeit = 10000) {
        jetzt = Uci::Stand{1, static_cast<int>(partie.size()), weissUnten};
        ASSERT_TRUE(sitzung.ZugAnfordern(*jetzt, partie, 100, wartezeit));
    }

    QTemporaryDir ordner;
    TUciSitzung sitzung;
    Mitschrift mit;
    bool weissUnten = true;
    std::optional<Uci::Stand> jetzt = Uci::Stand{};
};

TEST_F(UciSitzungTest, StockfishIsGreetedAndAnswersTheRequestInBothOrientations) {
    if (!QFile::exists(Stockfish)) {
        GTEST_SKIP() << "no stockfish";
    }
    for (const bool unten : {true, false}) {
        SCOPED_TRACE(unten);
        mit.leeren();
        weissUnten = unten;
        ASSERT_TRUE(sitzung.Starten(Stockfish, TUciSitzung::Begruessung::Sofort, 20000));
        ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::ReadyOk); }));
        EXPECT_TRUE(mit.hat(Uci::Art::UciOk));
        EXPECT_TRUE(sitzung.Bereit());
        // After 1. f3 e5 2. g4 the only good move mates: Qh4.
        frage({zug("f2", "f3", unten), zug("e7", "e5", unten), zug("g2", "g4", unten)});
        EXPECT_EQ(mit.anfragen.value(0),
                  (QStringList{"position startpos moves f2f3 e7e5 g2g4 ", "go movetime 100"}));
        ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::Zug); }, 20000));
        const Uci::Zeile antwort = mit.von(Uci::Art::Zug).front();
        EXPECT_EQ(zugName(antwort.Felder, unten), "d8h4") << antwort.Text.toStdString();
        EXPECT_EQ(antwort.Anfrage, sitzung.AnfrageNummer());
        EXPECT_TRUE(sitzung.AnfrageGilt(antwort.Anfrage));
        sitzung.AnfrageErledigt();
        EXPECT_FALSE(sitzung.AnfrageOffen());
        sitzung.Stop();
        EXPECT_FALSE(sitzung.Laeuft());
    }
    warteBis([] { return false; }, 300);
    EXPECT_TRUE(mit.enden.isEmpty()) << "a stop is no end of its own";
    EXPECT_EQ(mit.keineAntwort, 0);
}

TEST_F(UciSitzungTest, AfterUciokTheWaitingRequestGoesOutOnceTheEngineIsGreeted) {
    if (!QFile::exists(Stockfish)) {
        GTEST_SKIP() << "no stockfish";
    }
    ASSERT_TRUE(sitzung.Starten(Stockfish, TUciSitzung::Begruessung::NachUciok));
    // Asked at once: the request waits for "uciok", then comes as position and go.
    frage({zug("e2", "e4", true)});
    EXPECT_TRUE(mit.anfragen.isEmpty());
    ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::Zug); }, 20000));
    ASSERT_EQ(mit.anfragen.size(), 1);
    EXPECT_EQ(mit.anfragen.first(), (QStringList{"position startpos moves e2e4 ", "go movetime 100"}));
    EXPECT_TRUE(mit.hat(Uci::Art::UciOk));
    EXPECT_TRUE(mit.hat(Uci::Art::ReadyOk));  // "isready" was sent in reply to "uciok"
}

// A late answer of an earlier request is never taken for the answer of the current one.
TEST_F(UciSitzungTest, TheStaleAnswerOfAReplacedOrStoppedRequestIsDropped) {
    starteBereit({"@half:bestmove e7|e5", "bestmove d7d5", "@half:bestmove c7|c5", "bestmove g8f6"});
    frage({zug("e2", "e4", true)});
    // Asked again before the engine answered: the first answer comes all the same.
    frage({zug("d2", "d4", true)});
    ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::Zug); }));
    ASSERT_EQ(mit.von(Uci::Art::Veraltet).size(), 1u);
    EXPECT_EQ(mit.von(Uci::Art::Veraltet).front().Text, "bestmove e7e5");
    ASSERT_EQ(mit.von(Uci::Art::Zug).size(), 1u);
    EXPECT_EQ(zugName(mit.von(Uci::Art::Zug).front().Felder, true), "d7d5");
    EXPECT_TRUE(empfangen().contains("stop"));
    sitzung.AnfrageErledigt();

    // Stopped: "stop", and its answer is dropped.
    frage({zug("c2", "c4", true)});
    sitzung.AnfrageAbbrechen();
    EXPECT_FALSE(sitzung.AnfrageOffen());
    ASSERT_TRUE(warteBis([&] { return mit.von(Uci::Art::Veraltet).size() == 2; }));
    EXPECT_EQ(mit.von(Uci::Art::Veraltet).back().Text, "bestmove c7c5");
    frage({zug("g1", "f3", true)});
    ASSERT_TRUE(warteBis([&] { return mit.von(Uci::Art::Zug).size() == 2; }));
    EXPECT_EQ(zugName(mit.von(Uci::Art::Zug).back().Felder, true), "g8f6");
    EXPECT_TRUE(mit.von(Uci::Art::Verworfen).empty());
    EXPECT_EQ(mit.keineAntwort, 0);
}

TEST_F(UciSitzungTest, AnAnswerForAPointNoLongerOnTheBoardIsDroppedButCountsAsAnAnswer) {
    starteBereit({"@half:bestmove e7|e5", "bestmove d7d5"});
    frage({zug("e2", "e4", true)}, 500);
    jetzt->Zaehler = 0;  // taken back
    ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::Verworfen); }));
    EXPECT_FALSE(sitzung.AnfrageGilt());
    // The engine answered: its time to answer does not run out later.
    warteBis([] { return false; }, 1000);
    EXPECT_EQ(mit.keineAntwort, 0);
    EXPECT_FALSE(mit.hat(Uci::Art::Zug));

    // Another game, or no game against the engine at all: dropped as well.
    for (const std::optional<Uci::Stand> anders :
         {std::optional<Uci::Stand>(Uci::Stand{2, 1, true}), std::optional<Uci::Stand>()}) {
        frage({zug("d2", "d4", true)});
        jetzt = anders;
        const size_t vorher = mit.von(Uci::Art::Verworfen).size();
        ASSERT_TRUE(warteBis([&] { return mit.von(Uci::Art::Verworfen).size() > vorher; }));
    }
    EXPECT_FALSE(mit.hat(Uci::Art::Zug));
    EXPECT_EQ(mit.von(Uci::Art::Verworfen).size(), 3u);
}

TEST_F(UciSitzungTest, ASilentEngineRunsOutOfTimeWithTheRequestStillVisible) {
    starteBereit({"@silent"});
    frage({zug("e2", "e4", true)}, 300);
    bool offen = false;
    QObject::connect(&sitzung, &TUciSitzung::KeineAntwort, [&] { offen = sitzung.AnfrageGilt(); });
    ASSERT_TRUE(warteBis([&] { return mit.keineAntwort > 0; }));
    EXPECT_TRUE(offen);
    EXPECT_TRUE(sitzung.Laeuft());
    warteBis([] { return false; }, 500);
    EXPECT_EQ(mit.keineAntwort, 1);
}

TEST_F(UciSitzungTest, AnEngineThatIsNeverReadyRunsOutOfTime) {
    ASSERT_TRUE(sitzung.Starten(fake({"--noready"}), TUciSitzung::Begruessung::Sofort, 300));
    ASSERT_TRUE(warteBis([&] { return mit.keineAntwort > 0; }));
    EXPECT_TRUE(mit.hat(Uci::Art::UciOk));
    EXPECT_FALSE(mit.hat(Uci::Art::ReadyOk));
    EXPECT_EQ(empfangen().mid(0, 2), (QStringList{"uci", "isready"}));
}

// An engine that does not speak UCI: after the wait for "uciok" it gets the last half-move
// alone, and a line with "computer spielt" is its move.
TEST_F(UciSitzungTest, WithoutUciokTheEngineGetsTheLastMoveAlone) {
    sitzung.UciFrist = 300;
    ASSERT_TRUE(
        sitzung.Starten(fake({"--nouci", "computer spielt e7-e5"}), TUciSitzung::Begruessung::NachUciok));
    frage({zug("e2", "e4", true)});
    ASSERT_TRUE(warteBis([&] { return !mit.anfragen.isEmpty(); }));
    EXPECT_EQ(mit.anfragen.first(), QStringList{"E2E4"});
    EXPECT_FALSE(sitzung.Bereit());
    ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::Zug); }));
    EXPECT_EQ(zugName(mit.von(Uci::Art::Zug).front().Felder, true), "e7e5");
    EXPECT_EQ(empfangen(), (QStringList{"uci", "E2E4"}));
}

TEST_F(UciSitzungTest, AnswersAreReadInTheOrientationOfTheRequest) {
    struct Fall {
        const char* antwort;
        bool weissUnten;
        Uci::Art art;
        const char* zug;
    };
    const Fall faelle[] = {
        {"bestmove e7e5 ponder g1f3", true, Uci::Art::Zug, "e7e5"},
        {"bestmove e7e5", false, Uci::Art::Zug, "e7e5"},
        {"bestmove (none)", true, Uci::Art::ZugUnlesbar, ""},
        {"info depth 1 pv e7e5", true, Uci::Art::Sonstige, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        mit.leeren();
        weissUnten = f.weissUnten;
        starteBereit({QString::fromLatin1(f.antwort) + "+readyok"});
        frage({zug("e2", "e4", f.weissUnten)});
        // The fake engine's "readyok" after the answer marks its end.
        ASSERT_TRUE(warteBis([&] { return mit.von(Uci::Art::ReadyOk).size() == 2; }));
        const auto treffer = mit.von(f.art);
        ASSERT_FALSE(treffer.empty());
        const Uci::Zeile& z = treffer.back();
        EXPECT_EQ(z.Text, f.antwort);
        if (f.art == Uci::Art::Zug) {
            EXPECT_EQ(zugName(z.Felder, f.weissUnten), f.zug);
            // The display squares: mirrored when white is at the top.
            int e7 = -1;
            TTools::FeldNummer("e7", e7);
            EXPECT_EQ(z.Felder.Von, f.weissUnten ? e7 : 119 - e7);
        }
        if (f.art == Uci::Art::Zug || f.art == Uci::Art::ZugUnlesbar) {
            EXPECT_EQ(z.Anfrage, sitzung.AnfrageNummer());
        }
        sitzung.Stop();
    }
}

TEST_F(UciSitzungTest, ACrashIsReportedOnceWithTheRequestStillVisible) {
    const std::pair<const char*, const char*> faelle[] = {{"@crash", "exit code 3"}, {"@kill", "crashed"}};
    for (const auto& [art, grund] : faelle) {
        SCOPED_TRACE(art);
        mit.leeren();
        starteBereit({art});
        bool offen = false;
        const QMetaObject::Connection c =
            QObject::connect(&sitzung, &TUciSitzung::Beendet, [&] { offen = sitzung.AnfrageOffen(); });
        frage({zug("e2", "e4", true)});
        ASSERT_TRUE(warteBis([&] { return !mit.enden.isEmpty(); }));
        QObject::disconnect(c);
        EXPECT_EQ(mit.enden, QStringList{grund});
        EXPECT_TRUE(offen);
        EXPECT_FALSE(sitzung.Laeuft());
        EXPECT_FALSE(sitzung.AnfrageOffen());
        EXPECT_FALSE(sitzung.Bereit());
        // Asking a dead engine: refused, though the request is open for the caller to see.
        EXPECT_FALSE(sitzung.ZugAnfordern(*jetzt, {}, 100, 1000));
        EXPECT_TRUE(sitzung.AnfrageOffen());
        warteBis([] { return false; }, 1200);
        EXPECT_EQ(mit.keineAntwort, 0);
        sitzung.Stop();
    }
}

TEST_F(UciSitzungTest, AProgramThatCannotStartIsReported) {
    for (const auto art : {TUciSitzung::Begruessung::Sofort, TUciSitzung::Begruessung::NachUciok}) {
        EXPECT_FALSE(sitzung.Starten("/no/such/engine", art, 300));
        EXPECT_FALSE(sitzung.FehlerText().isEmpty());
        EXPECT_FALSE(sitzung.Laeuft());
    }
    warteBis([] { return false; }, 500);
    EXPECT_EQ(mit.keineAntwort, 0);
    EXPECT_TRUE(mit.enden.isEmpty());
}

// A handler that restarts the engine on its first line: nothing more of the old engine's
// lines is acted on.
TEST_F(UciSitzungTest, AHandlerMayRestartTheEngine) {
    int neustarts = 0;
    QObject::connect(&sitzung, &TUciSitzung::NewLine, [&](const Uci::Zeile&) {
        if (neustarts++ == 0) {
            ASSERT_TRUE(sitzung.Starten(fake({}), TUciSitzung::Begruessung::NachUciok));
        }
    });
    ASSERT_TRUE(sitzung.Starten(fake({}), TUciSitzung::Begruessung::NachUciok));
    ASSERT_TRUE(warteBis([&] { return mit.hat(Uci::Art::ReadyOk); }));
    EXPECT_EQ(mit.von(Uci::Art::UciOk).size(), 1u);
    EXPECT_EQ(empfangen(), (QStringList{"uci", "uci", "isready"}));
}

}  // namespace
