// The person's game against the external engine from the main window.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>

#include "uci_test_helfer.h"
#include "ui/mainwindow/anzeigeregeln.h"

using namespace uci_test;

namespace {

class MenschUciTest : public UciSpielTest {
protected:
    // A new game with the person as white (or black) and the engine game switched on.
    void starteGegen(const QString& befehl, bool menschHatWeiss = true) {
        gv_cfg.UCI_File_Name = befehl;
        neuesSpiel(menschHatWeiss);
        haupt->PMI_MenschUCIClick();
        ASSERT_TRUE(haupt->MI_MenschUCI->isChecked());
        ASSERT_TRUE(warteBis([&] { return haupt->PspieltGegen == Spielmodus::MenschGegenUci; }));
    }
    // The person's move, then the wait for the engine's answer (or an error box).
    void zieheUndWarte(const QString& zug) {
        const int kaesten = static_cast<int>(box.texte.size());
        ziehe(zug);
        const int nachher = gv_zaehler_history;
        warteBis([&] {
            return gv_zaehler_history > nachher || box.texte.size() > kaesten || haupt->PSpielEnde ||
                   haupt->PspieltGegen != Spielmodus::MenschGegenUci;
        });
    }
};

TEST_F(MenschUciTest, TheEngineGetsTheGameAsUciLinesAndAnswersInBothOrientations) {
    starteGegen(fake({"bestmove e7e5", "bestmove b8c6"}));
    EXPECT_EQ(haupt->Label_TVR->text(), "Fake");
    zieheUndWarte("e2e4");
    ASSERT_EQ(gv_zaehler_history, 2) << boxen().toStdString();
    zieheUndWarte("g1f3");
    ASSERT_EQ(gv_zaehler_history, 4) << boxen().toStdString();
    EXPECT_EQ(partieZuege(), (QStringList{"e2e4", "e7e5", "g1f3", "b8c6"}));
    const QStringList zeilen = empfangen();
    EXPECT_EQ(zeilen.mid(0, 2), (QStringList{"uci", "isready"}));
    EXPECT_TRUE(zeilen.contains("position startpos moves e2e4 e7e5 g1f3 ")) << zeilen.join('/').toStdString();
    EXPECT_EQ(zeilen.count("go movetime 100"), 2);
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
    protokollPasstZurHistorie();

    // Switched off: "Tavrel" again, and the process is gone.
    haupt->PMI_MenschUCIClick();
    EXPECT_FALSE(haupt->MI_MenschUCI->isChecked());
    EXPECT_EQ(haupt->PspieltGegen, 0);
    EXPECT_EQ(haupt->EditMeldung->text(), "Mensch spielt gegen Tavrel");
    EXPECT_FALSE(haupt->vDosCommand->Laeuft());
}

TEST_F(MenschUciTest, WithTheBoardTurnedTheEngineMoveIsMirrored) {
    // The own engine opens for white; the engine answers for white from then on, with a move
    // that the test picks once it has seen the opening.
    starteGegen(fake({"@wait:z"}), false);
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(gv_zaehler_history, 1);
    const QString eroeffnung = partieZuege().first();
    const QString antwort = eroeffnung.startsWith("b1") ? "g1f3" : "b1c3";
    ziehe("g8f6");
    ASSERT_TRUE(warteAufEmpfang("go movetime 100"));
    EXPECT_TRUE(empfangen().contains("position startpos moves " + eroeffnung + " g8f6 "))
        << empfangen().join('/').toStdString();
    EXPECT_EQ(gv_zaehler_history, 2);
    freigeben("z", {"bestmove " + antwort});
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history == 3; })) << boxen().toStdString();
    EXPECT_EQ(partieZuege().last(), antwort);
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::MenschGegenUci);
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
    protokollPasstZurHistorie();
}

TEST_F(MenschUciTest, MatingTheEngineEndsTheGameWithoutAskingIt) {
    starteGegen(fake({"bestmove e7e5", "bestmove b8c6", "bestmove g8f6"}));
    for (const char* zug : {"e2e4", "f1c4", "d1h5"}) {
        zieheUndWarte(zug);
    }
    ASSERT_EQ(gv_zaehler_history, 6) << boxen().toStdString();
    ASSERT_TRUE(warteAufZug());
    klicke(spiel_test::feld("h5", true));
    klicke(spiel_test::feld("f7", true));
    ASSERT_TRUE(warteBis([&] { return haupt->PSpielEnde; }));
    EXPECT_EQ(gv_zaehler_history, 8);  // with the closing entry
    EXPECT_EQ(gv_history[7].Status, ST_MATT);
    EXPECT_EQ(haupt->vPartiekopf.Ergebnis.text(), "1-0");
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_TRUE(box.texte.first().startsWith("Sie haben mit 4 Zügen gewonnen!")) << boxen().toStdString();
    warteBis([] { return false; }, 300);
    EXPECT_EQ(empfangen().count("go movetime 100"), 3);
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    EXPECT_TRUE(urteil["checkmate"].toBool());
}

// A move that cannot be made is refused, and as no other will come, the own engine makes the
// move owed, as for a dead engine. Junk and long lines are no answer; a long answer is one.
TEST_F(MenschUciTest, BrokenAnswersAreRefusedAndTheOwnEngineMakesTheMoveOwed) {
    struct Fall {
        const char* antwort;
        const char* box;      // the error box, empty for none
        const char* zug;      // the engine's move made, empty for none
        const char* meldung;  // the message when the engine is switched off, empty when it plays on
    };
    const Fall faelle[] = {
        {"bestmove a7a1", "UCI draw bestmove a7a1 not found. 3", "", "UCI Fake: illegal move bestmove a7a1"},
        {"bestmove e2e4", "UCI draw bestmove e2e4 not found. 3", "", "UCI Fake: illegal move bestmove e2e4"},
        {"bestmove (none)", "UCI draw  bestmove (none) not found. 2", "",
         "UCI Fake: no move in bestmove (none)"},
        {"@huge+bestmove e7e5", "", "", "UCI Fake: a line longer than 1048576 characters"},
        {"@junk+bestmove e7e5", "", "e7e5", ""},
        {"@half:bestmove e7|e5", "", "e7e5", ""},
        {"@long:bestmove e7e5 ponder g1f3", "", "e7e5", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        // A watchdog far beyond the test's waits: only the engine's own lines decide here.
        haupt->UciNachfrist = 600000;
        starteGegen(fake({f.antwort}));
        box.texte.clear();  // the question before the new game
        zieheUndWarte("e2e4");
        EXPECT_EQ(boxen().toStdString(), f.box);
        if (*f.zug != 0) {
            EXPECT_EQ(partieZuege(), (QStringList{"e2e4", f.zug}));
            EXPECT_EQ(haupt->PspieltGegen, Spielmodus::MenschGegenUci);
            haupt->PMI_MenschUCIClick();
            continue;
        }
        EXPECT_EQ(haupt->PspieltGegen, 0);
        EXPECT_FALSE(haupt->MI_MenschUCI->isChecked());
        EXPECT_FALSE(haupt->vDosCommand->Laeuft());
        const QStringList zeilen = protokoll();
        EXPECT_EQ(zeilen.filter(f.meldung).size(), 1) << zeilen.join('/').toStdString();
        // The own engine answers in the engine's place; the game goes on.
        ASSERT_TRUE(warteAufZug());
        EXPECT_EQ(gv_zaehler_history, 2);
        EXPECT_EQ(partieZuege().first(), "e2e4");
        EXPECT_FALSE(haupt->PSpielEnde);
    }
}

TEST_F(MenschUciTest, ADeadOrSilentEngineHandsTheMoveToTheOwnEngine) {
    for (const char* antwort : {"@crash", "@kill", "@silent"}) {
        SCOPED_TRACE(antwort);
        haupt->UciNachfrist = 500;
        starteGegen(fake({antwort}));
        zieheUndWarte("e2e4");
        EXPECT_EQ(haupt->PspieltGegen, 0);
        EXPECT_FALSE(haupt->MI_MenschUCI->isChecked());
        EXPECT_FALSE(haupt->vDosCommand->Laeuft());
        const QStringList zeilen = protokoll();
        EXPECT_TRUE(zeilen.filter("UCI Fake").size() == 1) << zeilen.join('/').toStdString();
        // The own engine answers in the engine's place.
        ASSERT_TRUE(warteAufZug());
        EXPECT_EQ(gv_zaehler_history, 2);
        EXPECT_FALSE(haupt->PSpielEnde);
    }
}

TEST_F(MenschUciTest, AnEngineThatIsNeverReadyOrCannotStartIsNotShownAsPlaying) {
    haupt->UciNachfrist = 300;
    gv_cfg.UCI_File_Name = fake({"--noready"});
    neuesSpiel(true);
    haupt->PMI_MenschUCIClick();
    EXPECT_TRUE(haupt->MI_MenschUCI->isChecked());
    ASSERT_TRUE(warteBis([&] { return !haupt->MI_MenschUCI->isChecked(); }, 5000));
    EXPECT_EQ(haupt->PspieltGegen, 0);
    EXPECT_EQ(haupt->Label_TVR->text(), "Tavrel");

    gv_cfg.UCI_File_Name = "/no/such/engine";
    haupt->PMI_MenschUCIClick();
    EXPECT_FALSE(haupt->MI_MenschUCI->isChecked());
    EXPECT_TRUE(protokoll().last().startsWith("UCI Fake: ")) << protokoll().last().toStdString();
    EXPECT_EQ(haupt->PspieltGegen, 0);
}

TEST_F(MenschUciTest, AnAnswerAfterATakeBackIsDropped) {
    starteGegen(fake({"@wait:a", "bestmove d7d5"}));
    const auto arten = zugzeilenMitschreiben(haupt->vDosCommand);
    ziehe("e2e4");
    ASSERT_TRUE(warteAufEmpfang("go movetime 100"));
    // Taken back before the answer comes: the answer belongs to no position on the board.
    haupt->ToolButton_ZugZurueckClick();
    ASSERT_EQ(gv_zaehler_history, 0);
    freigeben("a", {"bestmove e7e5"});
    ASSERT_TRUE(warteOhneTakt([&] { return !arten->empty(); }));
    EXPECT_EQ(*arten, std::vector<Uci::Art>{Uci::Art::Verworfen});
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
    // The engine did answer: it is not taken for one that hangs, and it answers the next move.
    EXPECT_FALSE(haupt->vDosCommand->WacheAktiv());
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::MenschGegenUci);
    zieheUndWarte("d2d4");
    EXPECT_EQ(partieZuege(), (QStringList{"d2d4", "d7d5"})) << boxen().toStdString();
    EXPECT_EQ(arten->size(), 2u);
}

// Taken back and moved again before the engine answered: its late answer belongs to the move
// taken back, not to the new one.
TEST_F(MenschUciTest, TheLateAnswerToAMoveTakenBackIsNotMadeForTheNextMove) {
    starteGegen(fake({"@wait:a", "bestmove d7d5"}));
    const auto arten = zugzeilenMitschreiben(haupt->vDosCommand);
    ziehe("e2e4");
    ASSERT_TRUE(warteAufEmpfang("go movetime 100"));
    haupt->ToolButton_ZugZurueckClick();
    ASSERT_EQ(gv_zaehler_history, 0);
    ziehe("d2d4");
    // The engine still thinks about e2e4 when d2d4 is asked for.
    EXPECT_TRUE(arten->empty());
    EXPECT_EQ(gv_zaehler_history, 1);
    freigeben("a", {"bestmove e7e5"});
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history == 2; })) << boxen().toStdString();
    EXPECT_EQ(partieZuege(), (QStringList{"d2d4", "d7d5"})) << boxen().toStdString();
    EXPECT_EQ(*arten, (std::vector<Uci::Art>{Uci::Art::Veraltet, Uci::Art::Zug}));
    EXPECT_TRUE(empfangen().contains("stop"));
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::MenschGegenUci);
}

TEST_F(MenschUciTest, AnAnswerWhileTheBoardIsBusyIsMadeWhenItIsFree) {
    starteGegen(fake({"@wait:a"}));
    ziehe("e2e4");
    ASSERT_TRUE(warteAufEmpfang("go movetime 100"));
    brettBeschaeftigen();
    freigeben("a", {"bestmove e7e5"});
    // The answer comes while the board is busy: it is kept, not made and not dropped.
    ASSERT_TRUE(warteOhneTakt([&] { return haupt->UciZugWartet(); })) << boxen().toStdString();
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_TRUE(haupt->analyseLaeuft());
    brettFreigeben();
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history == 2; })) << boxen().toStdString();
    EXPECT_EQ(partieZuege(), (QStringList{"e2e4", "e7e5"}));
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::MenschGegenUci);
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
}

// Stop while the engine thinks: "stop", its answer dropped, the person's move taken back.
TEST_F(MenschUciTest, StopWhileTheEngineThinksTakesThePersonsMoveBack) {
    starteGegen(fake({"@half:bestmove e7|e5", "bestmove d7d5"}));
    ziehe("e2e4");
    ASSERT_FALSE(haupt->PMenschAmZug);
    EXPECT_TRUE(haupt->Aktion_Stop->isEnabled());
    haupt->ToolButton_StopClick();
    EXPECT_EQ(gv_zaehler_history, 0);
    warteBis([] { return false; }, 1000);
    EXPECT_EQ(gv_zaehler_history, 0);  // the late answer was dropped
    EXPECT_TRUE(empfangen().contains("stop"));
    ziehe("d2d4");
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history == 2; })) << boxen().toStdString();
    EXPECT_EQ(partieZuege(), (QStringList{"d2d4", "d7d5"}));
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
}

// Stop right after the engine's move, before the person's turn has begun: nothing thinks, so
// nothing is taken back.
TEST_F(MenschUciTest, StopJustAfterTheEnginesMoveTakesNothingBack) {
    starteGegen(fake({"bestmove e7e5", "bestmove b8c6"}));
    zieheUndWarte("e2e4");
    ASSERT_EQ(gv_zaehler_history, 2) << boxen().toStdString();
    ASSERT_FALSE(haupt->PMenschAmZug);  // the scheduler has not served the person's turn yet
    haupt->ToolButton_StopClick();
    EXPECT_EQ(gv_zaehler_history, 2);
    EXPECT_FALSE(empfangen().contains("stop"));
    zieheUndWarte("g1f3");
    EXPECT_EQ(partieZuege(), (QStringList{"e2e4", "e7e5", "g1f3", "b8c6"})) << boxen().toStdString();
}

// Switched on when the own engine is to make the game's first move: that move is the own
// engine's; the engine answers the person's moves from then on.
TEST_F(MenschUciTest, SwitchedOnBeforeTheFirstMoveTheOwnEngineMakesIt) {
    gv_cfg.UCI_File_Name = fake({"@wait:z"});
    neuesSpiel(false);  // the top side, white, begins
    ASSERT_FALSE(haupt->PMenschAmZug);
    ASSERT_EQ(haupt->FStartComputerBerechnug, 2);
    haupt->PMI_MenschUCIClick();
    // "readyok" before the first tick.
    ASSERT_TRUE(warteOhneTakt([&] { return haupt->PspieltGegen == Spielmodus::MenschGegenUci; }));
    EXPECT_FALSE(haupt->vDosCommand->AnfrageOffen());
    EXPECT_EQ(haupt->FStartComputerBerechnug, 2);
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(gv_zaehler_history, 1);
    EXPECT_FALSE(empfangen().contains("go movetime 100"));
    const QString eroeffnung = partieZuege().first();
    ziehe("g8f6");
    ASSERT_TRUE(warteAufEmpfang("go movetime 100"));
    const QString antwort = eroeffnung.startsWith("b1") ? "g1f3" : "b1c3";
    freigeben("z", {"bestmove " + antwort});
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history == 3; })) << boxen().toStdString();
    EXPECT_EQ(partieZuege().last(), antwort);
}

// Switched on just after the own engine's move, before the person's turn has begun: the
// person is to move, so the engine is not asked.
TEST_F(MenschUciTest, SwitchedOnJustAfterTheOwnEnginesMoveTheEngineWaitsForThePerson) {
    gv_cfg.UCI_File_Name = fake({"@wait:z"});
    neuesSpiel(true);
    ziehe("e2e4");
    // Ticks only until the own engine's answer is on the board.
    for (int i = 0; i < 40 && gv_zaehler_history < 2; ++i) {
        takt();
    }
    ASSERT_EQ(gv_zaehler_history, 2);
    ASSERT_FALSE(haupt->PMenschAmZug);  // the scheduler has not served the person's turn yet
    haupt->PMI_MenschUCIClick();
    ASSERT_TRUE(warteOhneTakt([&] { return haupt->PspieltGegen == Spielmodus::MenschGegenUci; }));
    EXPECT_FALSE(haupt->vDosCommand->AnfrageOffen());
    const QString antwortSchwarz = partieZuege()[1];
    ziehe("g1f3");
    ASSERT_TRUE(warteAufEmpfang("go movetime 100"));
    EXPECT_EQ(empfangen().count("go movetime 100"), 1);
    EXPECT_TRUE(empfangen().contains("position startpos moves e2e4 " + antwortSchwarz + " g1f3 "));
    const QString antwort = antwortSchwarz.startsWith("b8") ? "g8f6" : "b8c6";
    freigeben("z", {"bestmove " + antwort});
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history == 4; })) << boxen().toStdString();
    EXPECT_EQ(partieZuege().last(), antwort);
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
}

// Switched on while the engine's side is to move and nothing else will move it (after a move
// of two persons at one board): when it is ready, the engine moves.
TEST_F(MenschUciTest, SwitchedOnWhileTheEnginesSideIsToMoveTheEngineMoves) {
    gv_cfg.UCI_File_Name = fake({"@wait:z"});
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ziehe("e2e4");
    ASSERT_TRUE(warteAufZug());
    ASSERT_TRUE(haupt->PMenschAmZug);
    haupt->PMI_MenschUCIClick();
    ASSERT_TRUE(warteOhneTakt([&] { return haupt->PspieltGegen == Spielmodus::MenschGegenUci; }));
    ASSERT_TRUE(warteOhneTakt([&] { return empfangen().contains("go movetime 100"); }));
    EXPECT_TRUE(haupt->vDosCommand->AnfrageOffen());
    freigeben("z", {"bestmove e7e5"});
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history == 2; })) << boxen().toStdString();
    EXPECT_TRUE(empfangen().contains("position startpos moves e2e4 "));
    EXPECT_EQ(partieZuege(), (QStringList{"e2e4", "e7e5"}));
}

TEST_F(MenschUciTest, APersonPlaysAWholeGameAgainstStockfish) {
    if (!QFile::exists(Stockfish)) {
        GTEST_SKIP() << "no stockfish";
    }
    starteGegen(Stockfish);
    QRandomGenerator zufall(4711);
    while (!haupt->PSpielEnde && gv_zaehler_history < 300) {
        ASSERT_TRUE(warteAufZug());
        if (haupt->PSpielEnde) {
            break;
        }
        // A random move of the person, no promotion (its dialog would wait).
        std::vector<BrettZugEintrag> zuege;
        for (const BrettZugEintrag& z : brett->ErlaubteZuege) {
            if (z.Nach != 0 && (z.Status & ST_WANDLUNG) == 0) {
                zuege.push_back(z);
            }
        }
        if (zuege.empty()) {
            break;
        }
        const BrettZugEintrag z = zuege[zufall.bounded(static_cast<int>(zuege.size()))];
        const QString name = TTools::FeldName(z.Von).toLower() + TTools::FeldName(z.Nach).toLower();
        const int vorher = gv_zaehler_history;
        zieheUndWarte(name);
        ASSERT_TRUE(haupt->PSpielEnde || gv_zaehler_history == vorher + 2) << boxen().toStdString();
        ASSERT_EQ(haupt->PspieltGegen, Spielmodus::MenschGegenUci);
    }
    ASSERT_TRUE(haupt->PSpielEnde);
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    ASSERT_TRUE(urteil["legal"].toBool()) << partieZuege().join(' ').toStdString();
    stellungWieSchachJs(urteil);
    protokollPasstZurHistorie();
    if (haupt->vPartiekopf.Ergebnis.text() == "0-1") {
        EXPECT_TRUE(urteil["checkmate"].toBool());
    }
}

}  // namespace
