#include "uci/dos_command.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "uci/uci_test_support.h"

using namespace uci_test;

namespace {

struct Empfang {
    QStringList zeilen;    // complete lines
    QStringList anfaenge;  // beginnings of unfinished lines
    QStringList enden;
    int zuLang = 0;  // lines reported as longer than the limit

    void verbinde(TDosCommand& dos) {
        QObject::connect(&dos, &TDosCommand::ZeileZuLang, [this] { ++zuLang; });
        QObject::connect(&dos, &TDosCommand::NewLine, [this](const QString& z, TDosCommand::Ausgabe art) {
            (art == TDosCommand::otEntireLine ? zeilen : anfaenge) << z;
        });
        QObject::connect(&dos, &TDosCommand::Beendet, [this](const QString& g) { enden << g; });
    }
};

class DosCommandTest : public ::testing::Test {
protected:
    void SetUp() override { empfang.verbinde(dos); }
    bool starte(const QStringList& argumente) {
        dos.CommandLine = fakeEngine(argumente);
        return dos.Execute();
    }
    TDosCommand dos;
    Empfang empfang;
};

TEST_F(DosCommandTest, LinesGoInOrderAndComeBackWhole) {
    ASSERT_TRUE(starte({"bestmove e7e5 ponder g1f3"}));
    dos.SendLine("uci");
    dos.SendLine("isready");
    dos.SendLine("go movetime 100");
    ASSERT_TRUE(warteBis([&] { return empfang.zeilen.size() >= 5; }));
    EXPECT_EQ(empfang.zeilen, (QStringList{"id name Fake", "id author Tavrel tests", "uciok", "readyok",
                                           "bestmove e7e5 ponder g1f3"}));
    EXPECT_TRUE(dos.Laeuft());
    dos.Stop();
    EXPECT_FALSE(dos.Laeuft());
    QCoreApplication::processEvents();
    EXPECT_TRUE(empfang.enden.isEmpty()) << "a stop is no end of its own";
}

TEST_F(DosCommandTest, ArgumentsAreNotInterpretedByAShell) {
    QTemporaryDir ordner;
    const QString log = ordner.filePath("log.txt");
    const QString spur = ordner.filePath("spur");
    // A shell would run the touch; here it is one argument of the engine.
    ASSERT_TRUE(starte({"--log", log, "bestmove e7e5; touch " + spur, "$(touch " + spur + ")"}));
    dos.SendLine("go");
    ASSERT_TRUE(warteBis([&] { return !empfang.zeilen.isEmpty(); }));
    EXPECT_EQ(empfang.zeilen.first().toStdString(), ("bestmove e7e5; touch " + spur).toStdString());
    EXPECT_FALSE(QFile::exists(spur));
}

TEST_F(DosCommandTest, AnUnfinishedLineComesAsItsBeginningThenWhole) {
    ASSERT_TRUE(starte({"@half:bestmove e7|e5"}));
    dos.SendLine("go");
    ASSERT_TRUE(warteBis([&] { return !empfang.zeilen.isEmpty(); }));
    EXPECT_EQ(empfang.anfaenge, QStringList{"bestmove e7"});
    EXPECT_EQ(empfang.zeilen, QStringList{"bestmove e7e5"});
}

TEST_F(DosCommandTest, JunkIsCleanedAndOverlongLinesAreDroppedWholeAndReported) {
    ASSERT_TRUE(starte({"@junk+@huge+@junk+bestmove e7e5"}));
    dos.SendLine("go");
    ASSERT_TRUE(warteBis([&] { return empfang.zeilen.contains("bestmove e7e5"); }));
    for (const QString& z : empfang.zeilen + empfang.anfaenge) {
        EXPECT_LE(z.size(), TDosCommand::MaxZeile);
        for (const QChar c : z) {
            EXPECT_FALSE(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                << z.left(80).toStdString();
        }
        EXPECT_FALSE(z.contains("a2a4")) << "a piece of the over-long line was handed on";
    }
    EXPECT_EQ(empfang.zuLang, 1);
    // The long lines below the limit, before and after the dropped one, come whole.
    EXPECT_EQ(empfang.zeilen.count("info string " + QString(200000, 'x')), 2);
    EXPECT_EQ(empfang.zeilen.count("info depth 1 score cp 20 pv zz99"), 2);
}

// An engine's bestmove with a long tail (its ponder line, info) is one line like any other.
TEST_F(DosCommandTest, ALongLineBelowTheLimitComesWhole) {
    ASSERT_TRUE(starte({"@long:bestmove e7e5 ponder g1f3+bestmove d7d5"}));
    dos.SendLine("go");
    ASSERT_TRUE(warteBis([&] { return empfang.zeilen.size() >= 2; }));
    ASSERT_EQ(empfang.zeilen.size(), 2);
    EXPECT_EQ(empfang.zeilen.first(), "bestmove e7e5 ponder g1f3 " + QString(200000, 'x'));
    EXPECT_EQ(empfang.zeilen.last(), "bestmove d7d5");
    EXPECT_EQ(empfang.zuLang, 0);
}

TEST_F(DosCommandTest, ACrashOrAnExitIsReportedOnce) {
    for (const QString& art : {QStringLiteral("@crash"), QStringLiteral("@kill")}) {
        empfang = Empfang{};
        Empfang neu;
        TDosCommand d;
        neu.verbinde(d);
        d.CommandLine = fakeEngine({art});
        ASSERT_TRUE(d.Execute());
        d.SendLine("go");
        ASSERT_TRUE(warteBis([&] { return !neu.enden.isEmpty(); })) << art.toStdString();
        EXPECT_EQ(neu.enden.size(), 1);
        EXPECT_EQ(neu.enden.first(), art == "@crash" ? QString("exit code 3") : QString("crashed"));
        EXPECT_FALSE(d.Laeuft());
        d.SendLine("go");  // nothing happens
        d.Stop();
    }
}

TEST_F(DosCommandTest, AProgramThatCannotStartIsReported) {
    for (const QString& zeile :
         {QString(), QString("  "), QString("/no/such/engine --x"), QString("/etc/passwd")}) {
        dos.CommandLine = zeile;
        EXPECT_FALSE(dos.Execute()) << zeile.toStdString();
        EXPECT_FALSE(dos.FehlerText().isEmpty());
        EXPECT_FALSE(dos.Laeuft());
        dos.SendLine("uci");
        dos.Stop();
    }
}

TEST_F(DosCommandTest, AHandlerMayRestartOrStopTheEngine) {
    // The first line restarts the engine: lines of the old process that were still buffered
    // are not handed on afterwards.
    int neustarts = 0;
    QObject::connect(&dos, &TDosCommand::NewLine, [&](const QString& z, TDosCommand::Ausgabe art) {
        if (art == TDosCommand::otEntireLine && z == "id name Fake" && neustarts++ == 0) {
            ASSERT_TRUE(dos.Execute());
            dos.SendLine("isready");
        }
    });
    ASSERT_TRUE(starte({}));
    dos.SendLine("uci");
    ASSERT_TRUE(warteBis([&] { return empfang.zeilen.contains("readyok"); }));
    EXPECT_EQ(empfang.zeilen, (QStringList{"id name Fake", "readyok"}));

    TDosCommand zweiter;
    int gesehen = 0;
    QObject::connect(&zweiter, &TDosCommand::NewLine, [&](const QString&, TDosCommand::Ausgabe) {
        ++gesehen;
        zweiter.Stop();
    });
    zweiter.CommandLine = fakeEngine({});
    ASSERT_TRUE(zweiter.Execute());
    zweiter.SendLine("uci");
    ASSERT_TRUE(warteBis([&] { return gesehen > 0; }));
    warteBis([] { return false; }, 300);
    EXPECT_EQ(gesehen, 1);
    EXPECT_FALSE(zweiter.Laeuft());
}

TEST_F(DosCommandTest, StockfishAnswersTheDialogue) {
    if (!QFile::exists(Stockfish)) {
        GTEST_SKIP() << "no stockfish";
    }
    dos.CommandLine = Stockfish;
    ASSERT_TRUE(dos.Execute());
    dos.SendLine("uci");
    dos.SendLine("isready");
    dos.SendLine("position startpos moves e2e4 ");
    dos.SendLine("go movetime 100");
    ASSERT_TRUE(warteBis([&] { return !empfang.zeilen.filter("bestmove").isEmpty(); }));
    EXPECT_TRUE(empfang.zeilen.contains("uciok"));
    EXPECT_TRUE(empfang.zeilen.contains("readyok"));
    EXPECT_TRUE(empfang.zeilen.filter("bestmove").first().startsWith("bestmove "));
}

}  // namespace
