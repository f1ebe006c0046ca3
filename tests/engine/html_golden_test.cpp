// Whole evaluation pages of real analyses against committed pages: one worker, no table, a seeded
// random source, a clock that stands still, a fixed date and a fixed program path. After a
// change to the search or the evaluation, TAVREL_UPDATE_GOLDEN=1 rewrites the committed pages.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

#include "engine/analyse.h"
#include "engine/uhr.h"
#include "engine/zufall.h"
#include "engine_test_support.h"
#include "html_test_support.h"

namespace {

struct Fixture {
    const char* name;
    const char* fen;
    bool weissUnten;
    int stufe;
};

const Fixture fixtures[] = {
    // Black, the top side, to move in the middlegame: the computer's page.
    {"mittelspiel", "r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8", true, 2},
    // White, the bottom side, to move in a pawn ending: the proposal's page.
    {"bauernendspiel", "8/8/4k3/8/8/3K4/4P3/8 w - - 0 1", true, 2},
    // The board turned, white at the top to move, at level 1.
    {"gedreht", "r1k1r3/p1p1qpp1/2p4p/Q4b2/P3pB2/2P5/2P2PPP/R2R2K1 w - - 0 18", false, 1},
};

class GoldenSeite : public html_test::SeitenTest, public ::testing::WithParamInterface<Fixture> {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        SetEngineClock(&uhr);
        gv_Figuren_versetzt = true;  // a position set up from a FEN
        gv_history.clear();
        gv_max_history = -1;
        gv_Grenze2_Hochschalten = 850;
    }
    void TearDown() override {
        SetEngineClock(nullptr);
        gv_Figuren_versetzt = altVersetzt;
        gv_history = altHistory;
        gv_max_history = altMax;
        gv_Grenze2_Hochschalten = altGrenze2;
        SeitenTest::TearDown();
    }

    ManualClock uhr;
    engine_test::CastlingGuard rochaden;

private:
    bool altVersetzt = gv_Figuren_versetzt;
    typ_history altHistory = gv_history;
    int altMax = gv_max_history;
    int altGrenze2 = gv_Grenze2_Hochschalten;
};

TEST_P(GoldenSeite, PageOfTheAnalysis) {
    const Fixture& f = GetParam();
    gv_mensch_hat_weiss = f.weissUnten;
    const engine_test::Position p = engine_test::fromFen(f.fen, f.weissUnten);
    RandomSource zufall(20240305);
    auto a = std::make_unique<TAnalyse>();
    a->Spiel = snapshotOfGame();
    a->Settings.MultiThread = 1;
    a->Settings.Hash = false;
    a->Settings.HashSize = 30;
    a->Settings.HtmlWertetab = true;
    a->Zufallsquelle = &zufall;
    festlegen(a->Html);
    a->Stellung = p.stellung;
    a->WeissUnten = f.weissUnten;
    a->PruefeSinnvoll = true;
    a->Schwierigkeit = f.stufe;
    a->EPFeld = p.ep;
    a->bfreund = p.obenAmZug;
    a->Run({});
    ASSERT_FALSE(a->Failed()) << a->FailureText().toStdString();
    EXPECT_TRUE(boxen.gezeigt().empty());

    const QString datei = pfad(p.obenAmZug);
    EXPECT_FALSE(QFile::exists(pfad(!p.obenAmZug)));
    const QByteArray seite = html_test::lesen(datei);
    html_test::pruefeZeilenenden(seite);
    // Latin-1: the umlauts are single bytes.
    EXPECT_TRUE(seite.contains("<title>Bewertung aller Z\xFCge</title>"));
    EXPECT_FALSE(seite.contains("\xC3\xBC"));
    EXPECT_TRUE(seite.endsWith("</table>\r\n</body>\r\n</html>\r\n"));
    const html_test::TidyBericht tidy = html_test::tidy(datei);
    if (tidy.gelaufen) {
        EXPECT_TRUE(tidy.fehler.isEmpty()) << tidy.fehler.join('\n').toStdString();
        EXPECT_TRUE(html_test::unerwartet(tidy.warnungen).isEmpty())
            << html_test::unerwartet(tidy.warnungen).join('\n').toStdString();
    }

    const QString golden = QStringLiteral(TAVREL_SOURCE_DIR "/tests/engine/data/html/") + f.name + ".html";
    if (qEnvironmentVariableIntValue("TAVREL_UPDATE_GOLDEN") == 1) {
        QFile aus(golden);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly | QIODevice::Truncate));
        aus.write(seite);
        return;
    }
    const QByteArray erwartet = html_test::lesen(golden);
    if (seite != erwartet) {
        const QList<QByteArray> a1 = seite.split('\n');
        const QList<QByteArray> b1 = erwartet.split('\n');
        for (qsizetype i = 0; i < std::max(a1.size(), b1.size()); ++i) {
            const QByteArray x = i < a1.size() ? a1[i] : QByteArray("(none)");
            const QByteArray y = i < b1.size() ? b1[i] : QByteArray("(none)");
            if (x != y) {
                ADD_FAILURE() << f.name << " line " << i + 1 << "\n  page:   " << x.toStdString()
                              << "\n  golden: " << y.toStdString();
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenSeite, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<Fixture>& parameter) {
                             return std::string(parameter.param.name);
                         });

}  // namespace
