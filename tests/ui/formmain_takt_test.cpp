// The scheduler's countdowns, tick by tick, and the cancel set and stop wait of analyseBeenden.

#include <QAction>
#include <QLineEdit>
#include <QProgressBar>

#include <functional>

#include "formmain_fixture.h"
#include "ui/engine/formuci.h"
#include "ui/setup/form_setzefiguren.h"

using namespace formmain_test;

namespace {
struct Countdown {
    const char* name;
    int TFormMain::*feld;
    int start;
    // 0 served on every tick, 1 only while no analysis runs, 2 on every tick but a due action
    // waits for the analysis to end (it changes the game)
    int bedienung;
};

const Countdown countdowns[] = {
    {"FStartVorschlag", &TFormMain::FStartVorschlag, 2, 1},
    {"FStartComputerBerechnug", &TFormMain::FStartComputerBerechnug, 2, 1},
    {"PStartMenschBerechnung", &TFormMain::PStartMenschBerechnung, 2, 1},
    {"FStartSpielSpeichern", &TFormMain::FStartSpielSpeichern, 2, 1},
    {"FStartSpielLaden", &TFormMain::FStartSpielLaden, 3, 1},
    {"StartbewegeFigurMensch", &TFormMain::StartbewegeFigurMensch, 4, 1},
    {"StartFelderFarbeZuruec", &TFormMain::StartFelderFarbeZuruec, 15, 0},
    {"FStartMarkStartZiel", &TFormMain::FStartMarkStartZiel, 10, 0},
    {"FStartSetzeFigur", &TFormMain::FStartSetzeFigur, 2, 2},
    {"FStartFigurentausch", &TFormMain::FStartFigurentausch, 2, 2},
    {"FStartTerminate", &TFormMain::FStartTerminate, 3, 0},
};

void PrintTo(const Countdown& c, std::ostream* os) {
    *os << c.name;
}

class TaktBasis : public FensterTest {
protected:
    // A game in which no request starts a thread: every request is refused at once.
    void ruhigesSpiel() {
        starte();
        fenster->PSpielEnde = true;
        for (const Countdown& c : countdowns) {
            fenster->*c.feld = -1;
        }
    }
    // Whether the countdown's action has run since the mark.
    bool gelaufen(const Countdown& c) {
        const QString name = c.name;
        const QStringList texte = spur();
        auto enthaelt = [&texte](const QString& anfang) {
            return std::any_of(texte.begin(), texte.end(),
                               [&](const QString& t) { return t.startsWith(anfang); });
        };
        if (name == "FStartVorschlag") {
            return enthaelt("Vorschlag_berechnen Erfolg");
        }
        if (name == "FStartComputerBerechnug") {
            return enthaelt("zuegeComp_berechnen Erfolg");
        }
        if (name == "PStartMenschBerechnung") {
            return enthaelt("zuegeMensch_berechnen Erfolg");
        }
        if (name == "FStartSpielSpeichern") {
            return enthaelt("Spielspeichern");
        }
        if (name == "FStartSpielLaden") {
            return enthaelt("Spielladen");
        }
        if (name == "StartbewegeFigurMensch") {
            return enthaelt("bewegeFigurMensch");
        }
        if (name == "StartFelderFarbeZuruec") {
            return FormBrett->MarkLetzterZugVon.Feld == 0;
        }
        if (name == "FStartMarkStartZiel") {
            return FormBrett->IM_MarkStart.Sichtbar;
        }
        if (name == "FStartSetzeFigur") {
            return !fenster->isVisible() && Form_SetzeFiguren->isVisible();
        }
        if (name == "FStartFigurentausch") {
            return enthaelt("Figurentausch");
        }
        return fenster->ProgrammBeendet();
    }
};

class TaktTest : public TaktBasis, public ::testing::WithParamInterface<std::tuple<Countdown, bool>> {};
class NullTest : public TaktBasis, public ::testing::WithParamInterface<Countdown> {};
}  // namespace

TEST_P(TaktTest, ActionRunsOnTheTickOfItsStartValue) {
    const auto [c, analyseLaeuft] = GetParam();
    // The termination waits for the thread's end: a real one, held until the due tick waits.
    const bool echterThread = analyseLaeuft && c.feld == &TFormMain::FStartTerminate;
    bool laeuftAmEnde = true;
    if (echterThread) {
        steuerung->halten = true;
        starte();
        ticks(2);  // the person's legal moves
        ASSERT_TRUE(fenster->analyseLaeuft());
        fenster->PSpielEnde = true;
        for (const Countdown& d : countdowns) {
            fenster->*d.feld = -1;
        }
        QObject::connect(fenster, &TFormMain::Programmende,
                         [this, &laeuftAmEnde] { laeuftAmEnde = fenster->analyseLaeuft(); });
    } else {
        ruhigesSpiel();
    }
    QColor alt;
    FormBrett->FeldFaerben(21, Qt::red, alt);
    FormBrett->MarkLetzterZugVon = {21, alt};
    fenster->MI_MarkiereLetztenZug->setChecked(true);
    if (!echterThread) {
        fenster->PAnalyseAktiv = analyseLaeuft;
    }

    fenster->*c.feld = c.start;
    const bool eingefroren = analyseLaeuft && c.bedienung == 1;
    const bool wartet = analyseLaeuft && c.bedienung == 2;
    for (int tick = 1; tick <= c.start; ++tick) {
        marke();
        if (echterThread) {
            EXPECT_TRUE(fenster->analyseLaeuft()) << "tick " << tick;
            EXPECT_EQ(steuerung->beendet.load(), 0) << "tick " << tick;
            if (tick == c.start) {
                freigabeBeimWarten();
            }
        }
        ticks(1);
        const bool erwartet = !eingefroren && !wartet && tick == c.start;
        EXPECT_EQ(gelaufen(c), erwartet) << c.name << " tick " << tick;
    }
    if (eingefroren || wartet) {
        EXPECT_EQ(fenster->*c.feld, eingefroren ? c.start : 1) << c.name;
        fenster->PAnalyseAktiv = false;
        const int rest = eingefroren ? c.start : 1;
        for (int tick = 1; tick <= rest; ++tick) {
            marke();
            ticks(1);
            EXPECT_EQ(gelaufen(c), tick == rest) << c.name << " after the analysis, tick " << tick;
        }
    }
    // The colour reset cancels its own countdown.
    EXPECT_EQ(fenster->*c.feld, c.feld == &TFormMain::StartFelderFarbeZuruec ? -1 : 0) << c.name;
    if (!fenster->ProgrammBeendet()) {
        ticks(1);
        EXPECT_EQ(fenster->*c.feld, -1) << c.name;
    }
    if (echterThread) {
        EXPECT_FALSE(laeuftAmEnde) << "the program ended while its thread ran";
        EXPECT_EQ(steuerung->beendet.load(), 1);
    } else {
        fenster->PAnalyseAktiv = false;
    }
}

TEST_P(NullTest, ZeroWhenTheTickBeginsNeverRuns) {
    const Countdown& c = GetParam();
    ruhigesSpiel();
    QColor alt;
    FormBrett->FeldFaerben(21, Qt::red, alt);
    FormBrett->MarkLetzterZugVon = {21, alt};
    fenster->*c.feld = 0;
    marke();
    ticks(1);
    EXPECT_FALSE(gelaufen(c)) << c.name;
    EXPECT_EQ(fenster->*c.feld, -1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Countdowns, TaktTest,
                         ::testing::Combine(::testing::ValuesIn(countdowns), ::testing::Bool()),
                         [](const auto& parameter) {
                             return std::string(std::get<0>(parameter.param).name) +
                                    (std::get<1>(parameter.param) ? "_WithAnalysis" : "_Idle");
                         });
INSTANTIATE_TEST_SUITE_P(Countdowns, NullTest, ::testing::ValuesIn(countdowns),
                         [](const auto& parameter) { return std::string(parameter.param.name); });

using TaktEinzelTest = FensterTest;

TEST_F(TaktEinzelTest, SetUpAndSwapDueWhileAnAnalysisRunsWaitForItsEnd) {
    starte();
    fenster->PSpielEnde = true;
    fenster->PStartMenschBerechnung = -1;
    fenster->PAnalyseAktiv = true;
    fenster->FStartSetzeFigur = 2;
    fenster->FStartFigurentausch = 2;
    marke();
    ticks(5);
    EXPECT_EQ(fenster->FStartSetzeFigur, 1);
    EXPECT_EQ(fenster->FStartFigurentausch, 1);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(spurZahl("Figurentausch"), 0);
    fenster->PAnalyseAktiv = false;
    ticks(1);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(spurZahl("Figurentausch"), 1);
}

TEST_F(TaktEinzelTest, CorrespondencePlayRunsTheComputerCountdownDownWithoutAction) {
    starte();
    fenster->PStartMenschBerechnung = -1;
    fenster->PspieltGegen = 3;
    fenster->PMenschAmZug = false;
    fenster->FStartComputerBerechnug = 2;
    marke();
    ticks(3);
    EXPECT_EQ(fenster->FStartComputerBerechnug, -1);
    EXPECT_EQ(spurZahl("zuegeComp_berechnen Erfolg: No"), 0);
    EXPECT_EQ(spurZahl("zuegeComp_berechnen Erfolg: Yes"), 0);
    EXPECT_EQ(steuerung->gestartet.load(), 0);
}

TEST_F(TaktEinzelTest, AutomaticSteppingServesNoCountdownAndEndsWithTheLegalMoves) {
    starte();
    fenster->PSpielEnde = true;
    fenster->PStartMenschBerechnung = -1;
    fenster->FStartSpielSpeichern = 1;
    // e2-e4 e7-e5 ahead of the start position, white at the bottom.
    gv_history.assign(2, HistoryEintrag{});
    gv_history[0].Von = 85;
    gv_history[0].Nach = 65;
    gv_history[0].Unten = 1;
    gv_history[1].Von = 35;
    gv_history[1].Nach = 55;
    gv_max_history = 1;
    gv_zaehler_history = 0;
    fenster->ZugAutoVor = true;
    marke();
    ticks(1);  // one step replays the pair
    EXPECT_EQ(spurZahl("ZugVor_History"), 1);
    EXPECT_EQ(fenster->ZugAutoZaehler, 1);
    EXPECT_EQ(gv_zaehler_history, 2);
    EXPECT_EQ(fenster->FStartSpielSpeichern, 1);
    EXPECT_EQ(spurZahl("Spielspeichern Start"), 0);

    marke();
    ticks(1);  // the end is reached: the tick goes on and serves the countdowns
    EXPECT_FALSE(fenster->ZugAutoVor);
    EXPECT_EQ(fenster->ZugAutoZaehler, 0);
    EXPECT_EQ(fenster->PStartMenschBerechnung, 1);  // set to 2 and served once
    EXPECT_EQ(spurZahl("Spielspeichern Start"), 1);

    fenster->ZugAutoZurueck = true;
    fenster->PspieltGegen = 4;
    marke();
    ticks(1);
    EXPECT_EQ(spurZahl("ToolButton_ZugZurueckClick"), 1);
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_EQ(fenster->PStartMenschBerechnung, 1);
    fenster->PspieltGegen = 0;
    ticks(1);  // one half-move is not enough outside person against person
    EXPECT_FALSE(fenster->ZugAutoZurueck);
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_EQ(fenster->PStartMenschBerechnung, 1);
}

TEST_F(TaktEinzelTest, LearningGameEndsTerminatesOnTheNinthTickAfter) {
    starte();
    fenster->PStartMenschBerechnung = -1;
    gv_lernen = 3;
    fenster->PSpielEnde = true;
    fenster->vPartiekopf.Ergebnis = QStringLiteral("1-0");
    marke();
    ticks(1);
    EXPECT_EQ(gv_lernen, 4);
    QFile ergebnisse(pfad("Lernergebnisse.csv"));
    ASSERT_TRUE(ergebnisse.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = ergebnisse.readAll().split('\n');
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith("1;0;50;200;")) << zeilen[0].toStdString();
    EXPECT_EQ(fenster->FStartTerminate, 9);
    ticks(8);
    EXPECT_FALSE(fenster->ProgrammBeendet());
    ticks(1);
    EXPECT_TRUE(fenster->ProgrammBeendet());
}

TEST_F(TaktEinzelTest, LearningModeOpensTheUciDialogOnTheFirstIdleTick) {
    konfiguriere([](gt_cfg_type& cfg) {
        cfg.UCI_File_Name = "/usr/bin/python3 \"" TAVREL_SOURCE_DIR "/tests/uci/fake_engine.py\"";
    });
    starte({"lerne", "1_2_3"});
    fenster->PStartMenschBerechnung = -1;
    // The UCI dialog opens modally; the test closes it.
    bool offen = false;
    QTimer::singleShot(0, [&] {
        offen = FormUCI != nullptr && FormUCI->isVisible();
        if (FormUCI != nullptr) {
            FormUCI->close();
        }
    });
    ticks(1);
    EXPECT_EQ(gv_lernen, 2);
    EXPECT_TRUE(offen);
    EXPECT_EQ(FormUCI, nullptr);
}

TEST_F(TaktEinzelTest, AnalyseBeendenCancelsAllButSaveLoadAndTerminate) {
    starte();
    QColor alt;
    FormBrett->FeldFaerben(33, Qt::red, alt);
    FormBrett->MarkLetzterZugVon = {33, alt};
    FormBrett->FeldStart = 85;
    fenster->FStartVorschlag = 5;
    fenster->PStartMenschBerechnung = 5;
    fenster->StartbewegeFigurMensch = 5;
    fenster->StartFelderFarbeZuruec = 5;
    fenster->FStartSetzeFigur = 5;
    fenster->FStartMarkStartZiel = 5;
    fenster->FStartFigurentausch = 5;
    fenster->FStartComputerBerechnug = 5;
    fenster->FStartSpielSpeichern = 5;
    fenster->FStartSpielLaden = 5;
    fenster->FStartTerminate = 5;
    marke();
    EXPECT_TRUE(fenster->analyseBeenden("Test"));
    for (int TFormMain::*feld :
         {&TFormMain::FStartVorschlag, &TFormMain::PStartMenschBerechnung, &TFormMain::StartbewegeFigurMensch,
          &TFormMain::StartFelderFarbeZuruec, &TFormMain::FStartSetzeFigur, &TFormMain::FStartMarkStartZiel,
          &TFormMain::FStartFigurentausch, &TFormMain::FStartComputerBerechnug}) {
        EXPECT_EQ(fenster->*feld, -1);
    }
    EXPECT_EQ(fenster->FStartSpielSpeichern, 5);
    EXPECT_EQ(fenster->FStartSpielLaden, 5);
    EXPECT_EQ(fenster->FStartTerminate, 5);
    EXPECT_EQ(FormBrett->FeldStart, 0);
    EXPECT_EQ(FormBrett->MarkLetzterZugVon.Feld, 0);
    EXPECT_EQ(FormBrett->Feldfarbe(33), alt);
    EXPECT_EQ(spur(), QStringList{"analyseBeenden Test"});
    fenster->FStartTerminate = -1;
}

TEST_F(TaktEinzelTest, AnalyseBeendenStopsARunningAnalysisAndWaitsForIt) {
    starte();
    steuerung->blockieren = true;
    ticks(2);  // the person's legal moves
    ASSERT_TRUE(fenster->analyseLaeuft());
    marke();
    EXPECT_TRUE(fenster->analyseBeenden("ToolButton_StopClick"));
    EXPECT_FALSE(fenster->analyseLaeuft());
    EXPECT_EQ(fenster->PThrAnalyse, nullptr);
    const QStringList texte = spur();
    EXPECT_TRUE(texte.contains("analyseBeenden i=1"));
    EXPECT_FALSE(texte.contains("analyseBeenden i=10"));
    EXPECT_TRUE(texte.contains("ThreadDone Mensch"));
    EXPECT_FALSE(fenster->PTermAnalyseMain);  // a stopped legal-move calculation has no effect
    // The stopped result wrote nothing: the board has no moves to offer.
    EXPECT_EQ(FormBrett->ErlaubteZuege.size(), 1u);
    EXPECT_EQ(fenster->FStartVorschlag, -1);
}

TEST_F(TaktEinzelTest, ThreadThatDoesNotEndInTimeKeepsTheGameUntilItHas) {
    starte();
    ticks(2);
    analyseAbwarten();
    const Stellung vorher = gv_Stellung;
    const int runde = gv_Runde;
    // The computer's calculation, which goes on after the stop only when the test lets it.
    steuerung->blockieren = true;
    steuerung->halten = true;
    Stellung falsch = vorher;
    falsch[55] = DAME;
    AnalyseErgebnis ergebnis;
    ergebnis.Stellung = falsch;
    ergebnis.IdxZuege = 1;
    ergebnis.Zuege[0] = ZugEintrag{85, 65, 0, 0, 0, 0, 0, 0};
    steuerung->vorgabe = ergebnis;
    fenster->PMenschAmZug = false;
    fenster->FobenAmZug = true;
    fenster->zuegeComp_berechnen(0);
    ASSERT_TRUE(fenster->analyseLaeuft());
    const int beendet = steuerung->beendet.load();

    marke();
    fenster->MI_StartClick();  // waits about one second, then refuses
    EXPECT_TRUE(fenster->analyseLaeuft());
    EXPECT_EQ(gv_Runde, runde);
    EXPECT_TRUE(spur().contains("analyseBeenden i=10"));

    EXPECT_EQ(steuerung->beendet.load(), beendet);

    marke();
    steuerung->freigabe = true;
    analyseAbwarten();
    EXPECT_EQ(gv_Stellung, vorher);  // the late result of the stopped request is dropped
    EXPECT_TRUE(
        spur().contains("SetzeErgebnis dropped, request " + QString::number(fenster->vAnalyseNummer)));
    // The game is still the one the calculation was started for: the stop completes.
    EXPECT_EQ(spurZahl("ToolButton_ZugZurueckClick"), 1);
    EXPECT_FALSE(fenster->PTermAnalyseMain);
}

// The computer's clock shows its thinking time while it thinks; a stopped calculation leaves that
// time on the clock, so no clock ever runs backwards.
TEST_F(TaktEinzelTest, StoppedThinkingTimeStaysOnTheComputersClock) {
    starte();
    ticks(2);
    analyseAbwarten();
    fenster->VorschlagAbbrechen();
    FormBrett->ZugMensch = 0;
    fenster->StartbewegeFigurMensch = 1;
    ticks(1);
    ASSERT_EQ(gv_zaehler_history, 1);
    steuerung->blockieren = true;
    ticks(2);
    ASSERT_TRUE(fenster->analyseLaeuft());
    ASSERT_FALSE(fenster->PMenschAmZug);
    // The computer has been thinking for 39 seconds.
    fenster->ZugStartzeit = QDateTime::currentDateTime().addSecs(-39);
    ticks(1);
    ASSERT_EQ(fenster->EditZeitComp->text(), "0:00:39");
    fenster->ToolButton_StopClick();
    analyseAbwarten();
    steuerung->blockieren = false;
    ASSERT_EQ(gv_zaehler_history, 0);  // the stop took the person's move back
    EXPECT_GE(fenster->ZeitComputer, 39000);
    EXPECT_GE(fenster->EditZeitComp->text(), "0:00:39");
    ticks(3);
    analyseAbwarten();
    EXPECT_GE(fenster->EditZeitComp->text(), "0:00:39");
    EXPECT_LT(fenster->EditZeitComp->text(), "0:01:00");
}
