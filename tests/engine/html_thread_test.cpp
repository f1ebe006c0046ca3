// The pages of an analysis that runs in its own thread: the page is written there, and a failing
// page's box, which the GUI thread shows, does not hold the analysis up while nobody answers it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "engine/analyse_uebergabe.h"
#include "engine/thr_analyse.h"
#include "engine_test_support.h"
#include "html_test_support.h"

namespace {

class Empfaenger : public QObject, public AnalyseEmpfaenger {
public:
    int ergebnisse = 0;
    bool analyseEnde = false;
    void SetzeErgebnis(const AnalyseErgebnis&) override { ++ergebnisse; }
    void ExecuteEnde(quint64) override {}
    void AnalyseEnde(quint64) override { analyseEnde = true; }
    void AnalyseFehler(const QString& text) override { ADD_FAILURE() << text.toStdString(); }
};

// A box that nobody closes until the analysis has ended (or half a minute has passed); the GUI
// thread goes on serving events meanwhile, as a modal box does.
class OffeneBox final : public MeldungsBox {
public:
    explicit OffeneBox(const Empfaenger& empfaenger) : e(empfaenger) {}
    BoxAntwort Zeige(BoxArt, BoxKnoepfe, const QString& text) override {
        texte << text;
        QElapsedTimer uhr;
        uhr.start();
        while (!e.analyseEnde && uhr.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        endeWaehrendBox = e.analyseEnde;
        return BoxAntwort::Ok;
    }
    QStringList texte;
    bool endeWaehrendBox = false;

private:
    const Empfaenger& e;
};

class HtmlThread : public html_test::SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        gv_cfg.MultiThread = 1;
        gv_Figuren_versetzt = true;
    }
    void TearDown() override {
        gv_Figuren_versetzt = altVersetzt;
        SeitenTest::TearDown();
    }

    // Runs a level-2 analysis of the position in its thread until the thread has finished.
    void analysieren(Empfaenger& e, const char* fen) {
        const engine_test::Position p = engine_test::fromFen(fen);
        AnalyseAuftrag a;
        a.Spiel = snapshotOfGame();
        a.Nummer = 3;
        a.Stellung = p.stellung;
        a.Stufe = 2;
        a.bfreund = p.obenAmZug;
        a.WeissUnten = true;
        auto* thread = new TThrAnalyse(a, &e, &e);
        QEventLoop schleife;
        QObject::connect(thread, &QThread::finished, &schleife, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(120000, &schleife, &QEventLoop::quit);
        thread->start();
        schleife.exec();
        ASSERT_TRUE(thread->isFinished());
        delete thread;
        QCoreApplication::processEvents();
    }

    engine_test::CastlingGuard rochaden;

private:
    bool altVersetzt = gv_Figuren_versetzt;
};

const char* const stellung = "r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8";

TEST_F(HtmlThread, TheAnalysisThreadWritesThePage) {
    Empfaenger e;
    analysieren(e, stellung);
    EXPECT_EQ(e.ergebnisse, 1);
    const QByteArray seite = html_test::lesen(pfad(true));
    html_test::pruefeZeilenenden(seite);
    EXPECT_TRUE(seite.contains("<h2>Tabelle Bewertungen</h2>"));
    EXPECT_TRUE(seite.endsWith("</table>\r\n</body>\r\n</html>\r\n"));
    EXPECT_TRUE(boxen.gezeigt().empty());
    EXPECT_EQ(sanduhren.gezeigt, sanduhren.zurueck);
    EXPECT_GT(sanduhren.gezeigt, 0);
}

TEST_F(HtmlThread, AnUnansweredFailureBoxDoesNotHoldTheAnalysisUp) {
    ASSERT_TRUE(QFile::link("/dev/full", pfad(true)));
    Empfaenger e;
    OffeneBox box(e);
    setMeldungsBox(&box);
    analysieren(e, stellung);
    QElapsedTimer uhr;
    uhr.start();
    while (box.texte.isEmpty() && uhr.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    setMeldungsBox(&boxen);
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_TRUE(box.texte[0].startsWith("HtmlShow.SchreibeHTML_Kopf: \r"));
    EXPECT_TRUE(box.endeWaehrendBox);  // the analysis ended although nobody closed the box
    EXPECT_EQ(e.ergebnisse, 1);
    EXPECT_TRUE(gv_fehler_HTML_werte);
}

}  // namespace
