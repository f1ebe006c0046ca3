// The UCI dialog: the engine's program and name, one move at a time, continuous play against
// stockfish, and the engine's failures in the own engine's game against it.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "uci_test_helfer.h"
#include "ui/engine/formuci.h"
#include "ui/mainwindow/anzeigeregeln.h"

using namespace uci_test;

namespace {

class UciDialogTest : public UciSpielTest {
protected:
    void SetUp() override {
        UciSpielTest::SetUp();
        haupt->show();
        haupt->MI_Mensch_faengt_anClick();
    }
    void TearDown() override {
        dialog.reset();
        UciSpielTest::TearDown();
    }
    // The dialog as PMI_UCIClick shows it, without its modal loop.
    void oeffne(const QString& befehl) {
        gv_cfg.UCI_File_Name = befehl;
        dialog = std::make_unique<TFormUCI>(haupt.get());
        FormUCI = dialog.get();
        dialog->FormShow();
        dialog->show();
    }
    QStringList memo() const { return dialog->Memo1->toPlainText().split('\n'); }
    bool knoepfeZurueck() const {
        return dialog->BitBtn_EinZug->isEnabled() && dialog->BitBtn_Endlos->isEnabled();
    }

    // The dialog waits for the next game: both play buttons and "Tavrel hat schwarz" can be
    // used, Pause cannot, and no engine runs.
    bool bereitFuerNeuesSpiel() const {
        return knoepfeZurueck() && dialog->CheckBox_TVR_hat_sw->isEnabled() &&
               !dialog->BitBtn_Pause->isEnabled() && !dialog->vDosCommand->Laeuft() &&
               !dialog->GegnerHatGezogen;
    }

    std::unique_ptr<TFormUCI> dialog;
};

TEST_F(UciDialogTest, AChosenProgramNamesTheEngineAndEnablesPlay) {
    oeffne("/no/such/engine");
    EXPECT_TRUE(memo().contains("Gegnerisches Schachprogramm nicht gefunden!"));
    EXPECT_TRUE(memo().contains("Bitte geben Sie oben den Dateinamen ein."));
    EXPECT_FALSE(dialog->BitBtn_EinZug->isEnabled());
    EXPECT_FALSE(dialog->BitBtn_Endlos->isEnabled());
    EXPECT_FALSE(gv_cfg.UCI_Laeuft);

    const QString datei = QDir(ordner.path()).filePath("engine_x.exe");
    dialog->DateiWaehlen = [&] { return datei; };
    dialog->BitBtn_AuswahlSchachProgrClick();
    EXPECT_EQ(dialog->Edit_NameSchachPrgm->text(), datei);
    EXPECT_EQ(gv_cfg.UCI_File_Name, datei);
    EXPECT_EQ(dialog->EditNameUCI->text(), "Engine_x");
    EXPECT_TRUE(knoepfeZurueck());

    // A path with a blank stays one word of the command line.
    const QString mitLeerzeichen = QDir(ordner.path()).filePath("my engine");
    dialog->DateiWaehlen = [&] { return mitLeerzeichen; };
    dialog->BitBtn_AuswahlSchachProgrClick();
    EXPECT_EQ(QProcess::splitCommand(gv_cfg.UCI_File_Name), QStringList{mitLeerzeichen});
    EXPECT_EQ(dialog->EditNameUCI->text(), "My engine");
}

TEST_F(UciDialogTest, OneEngineMoveAtATime) {
    dialog = nullptr;
    oeffne(fake({"bestmove e2e4", "bestmove d2d4"}));
    dialog->CheckBox_TVR_hat_sw->setChecked(true);  // the engine has white
    dialog->BitBtn_EinZugClick();
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::EngineGegenUci);
    EXPECT_EQ(gv_cfg.NameMensch, "Fake");
    EXPECT_FALSE(dialog->CheckBox_TVR_hat_sw->isEnabled());
    // The engine's move, then the own engine's answer; then the buttons come back.
    ASSERT_TRUE(warteBis([&] { return gv_zaehler_history >= 2 && knoepfeZurueck(); }))
        << boxen().toStdString();
    EXPECT_EQ(partieZuege().first(), "e2e4");
    EXPECT_FALSE(dialog->BitBtn_AuswahlSchachProgr->isEnabled());
    EXPECT_TRUE(gv_cfg.UCI_Laeuft);
    warteBis([] { return false; }, 500);
    EXPECT_EQ(gv_zaehler_history, 2);
    EXPECT_EQ(empfangen().count("go movetime 100"), 1);

    dialog->BitBtn_EinZugClick();
    ASSERT_TRUE(warteBis([&] { return gv_zaehler_history >= 4 && knoepfeZurueck(); }))
        << boxen().toStdString();
    EXPECT_EQ(partieZuege()[2], "d2d4");
    const QStringList zeilen = empfangen();
    EXPECT_TRUE(zeilen.contains("position startpos moves e2e4 " + partieZuege()[1] + ' '));
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();

    // Closing: the name of two characters becomes "UCI", the items name the engine.
    dialog->EditNameUCI->setText("ab");
    dialog->close();
    EXPECT_FALSE(dialog->vDosCommand->Laeuft());
    EXPECT_EQ(gv_cfg.UCI_Name, "UCI");
    EXPECT_EQ(gv_cfg.NameMensch, "Anna");
    EXPECT_EQ(haupt->MI_UCI->text(), "UCI gegen Tavrel");
    EXPECT_EQ(haupt->MI_MenschUCI->text(), "UCI gegen Anna");
    EXPECT_TRUE(haupt->MI_MenschUCI->isVisible());
    EXPECT_EQ(haupt->PspieltGegen, 0);
    gt_cfg_type geschrieben;
    std::swap(geschrieben, gv_cfg);
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_TRUE(gv_cfg.UCI_Laeuft);
    EXPECT_EQ(gv_cfg.UCI_Name, "Uci");  // the reader capitalises
}

TEST_F(UciDialogTest, AnEngineMoveWhileTheBoardIsBusyIsMadeWhenItIsFree) {
    oeffne(fake({"@wait:a"}));
    dialog->CheckBox_TVR_hat_sw->setChecked(true);  // the engine has white
    dialog->BitBtn_EinZugClick();
    ASSERT_TRUE(warteAufEmpfang("go movetime 100"));
    brettBeschaeftigen();
    freigeben("a", {"bestmove e2e4"});
    ASSERT_TRUE(warteOhneTakt([&] { return haupt->UciZugWartet(); })) << boxen().toStdString();
    EXPECT_EQ(gv_zaehler_history, 0);
    brettFreigeben();
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history >= 1; })) << boxen().toStdString();
    EXPECT_EQ(partieZuege().first(), "e2e4");
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
}

TEST_F(UciDialogTest, EngineFailuresEndTheGameWithoutAMoveOfTheirs) {
    struct Fall {
        const char* antwort;
        const char* box;
        int lernen;
    };
    const Fall faelle[] = {
        {"bestmove a7a1", "A7 A1 Dieser Zug ist nicht erlaubt!", -2},
        {"bestmove (none)", "Draw of the adversarial chess program bestmove (none) not found.", -1},
        {"@crash", "", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.antwort);
        box.texte.clear();
        gv_lernen = 0;
        oeffne(fake({f.antwort}));
        dialog->CheckBox_TVR_hat_sw->setChecked(true);
        dialog->BitBtn_EndlosClick();
        ASSERT_TRUE(warteBis([&] { return haupt->PSpielEnde || !box.texte.isEmpty(); }, 10000));
        EXPECT_EQ(boxen().toStdString(), f.box);
        EXPECT_EQ(gv_lernen, f.lernen);
        EXPECT_EQ(gv_zaehler_history, 0);
        if (*f.box == 0) {
            EXPECT_TRUE(memo().contains("Fake ended: exit code 3")) << memo().join('/').toStdString();
            EXPECT_TRUE(knoepfeZurueck());
            EXPECT_TRUE(haupt->PSpielEnde);
        }
        dialog->close();
        haupt->MI_Mensch_faengt_anClick();
    }
}

// An engine that hangs or dies ends the game with a message in the main window.
TEST_F(UciDialogTest, AHangingOrDeadEngineEndsTheGameWithAMessage) {
    haupt->UciNachfrist = 500;
    const std::pair<const char*, const char*> faelle[] = {
        {"@silent", "Fake: no answer"},
        {"@crash", "Fake ended: exit code 3"},
    };
    for (const auto& [antwort, text] : faelle) {
        SCOPED_TRACE(antwort);
        oeffne(fake({antwort}));
        dialog->CheckBox_TVR_hat_sw->setChecked(true);
        dialog->BitBtn_EndlosClick();
        ASSERT_TRUE(warteBis([&] { return haupt->PSpielEnde; }, 10000));
        EXPECT_EQ(haupt->EditMeldung->text(), text);
        EXPECT_FALSE(dialog->vDosCommand->Laeuft());
        EXPECT_TRUE(knoepfeZurueck());
        EXPECT_EQ(gv_zaehler_history, 0);
        EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
        dialog->close();
        haupt->MI_Mensch_faengt_anClick();
    }
}

// After an illegal engine move the game is over and the dialog starts the next one.
TEST_F(UciDialogTest, AfterAnIllegalEngineMoveTheNextGameCanStart) {
    oeffne(fake({"bestmove a7a1"}));
    dialog->CheckBox_TVR_hat_sw->setChecked(true);  // the engine has white
    dialog->BitBtn_EndlosClick();
    ASSERT_TRUE(warteBis([&] { return haupt->PSpielEnde && bereitFuerNeuesSpiel(); }))
        << boxen().toStdString();
    EXPECT_EQ(boxen().toStdString(), "A7 A1 Dieser Zug ist nicht erlaubt!");
    EXPECT_EQ(gv_zaehler_history, 0);

    // Another engine for the next game, as the person may choose it in the dialog.
    box.texte.clear();
    gv_lernen = 0;
    dialog->Edit_NameSchachPrgm->setText(fake({"bestmove e2e4", "bestmove d2d4"}));
    dialog->BitBtn_EndlosClick();
    EXPECT_TRUE(dialog->BitBtn_Pause->isEnabled());
    EXPECT_FALSE(dialog->CheckBox_TVR_hat_sw->isEnabled());
    ASSERT_TRUE(warteBis([] { return gv_zaehler_history >= 3; })) << boxen().toStdString();
    EXPECT_FALSE(haupt->PSpielEnde);
    EXPECT_EQ(partieZuege()[0], "e2e4");
    EXPECT_EQ(partieZuege()[2], "d2d4");
    EXPECT_TRUE(box.texte.isEmpty()) << boxen().toStdString();
}

// Abort in the question about the unsaved game: no game against the engine, the dialog as it
// was before the click, the main game untouched.
TEST_F(UciDialogTest, AbortInTheNewGameQuestionLeavesEverythingAsItWas) {
    ziehe("e2e4");
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(gv_zaehler_history, 2);
    const QStringList vorher = partieZuege();
    oeffne(fake({"bestmove e7e5"}));
    box.antwortAbbruch = true;
    dialog->BitBtn_EinZugClick();
    EXPECT_TRUE(box.texte.join('|').contains("Neue Partie starten:")) << boxen().toStdString();
    EXPECT_TRUE(bereitFuerNeuesSpiel());
    EXPECT_TRUE(dialog->BitBtn_AuswahlSchachProgr->isEnabled());
    EXPECT_EQ(haupt->PspieltGegen, 0);
    EXPECT_EQ(gv_cfg.NameMensch, "Anna");
    EXPECT_EQ(partieZuege(), vorher);

    // A second click, answered Yes, starts the game.
    box.antwortAbbruch = false;
    dialog->BitBtn_EinZugClick();
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::EngineGegenUci);
    EXPECT_TRUE(dialog->vDosCommand->Laeuft());
    ASSERT_TRUE(warteBis([&] { return gv_zaehler_history >= 1; })) << boxen().toStdString();
}

// After a finished game (mate, stalemate or a draw by the rules, its box answered) the dialog
// starts the next one.
TEST_F(UciDialogTest, AfterAFinishedGameAgainstStockfishTheNextGameCanStart) {
    if (!QFile::exists(Stockfish)) {
        GTEST_SKIP() << "no stockfish";
    }
    oeffne(Stockfish);
    dialog->BitBtn_EndlosClick();
    ASSERT_TRUE(warteBis([&] { return haupt->PSpielEnde; }, 600000)) << partieZuege().join(' ').toStdString();
    ASSERT_TRUE(warteBis([&] { return bereitFuerNeuesSpiel(); }));
    EXPECT_FALSE(box.texte.isEmpty());  // the end of the game was told
    dialog->BitBtn_EndlosClick();
    EXPECT_TRUE(dialog->vDosCommand->Laeuft());
    EXPECT_FALSE(haupt->PSpielEnde);
    ASSERT_TRUE(warteBis([&] { return gv_zaehler_history >= 4; }, 60000)) << boxen().toStdString();
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    EXPECT_TRUE(urteil["legal"].toBool()) << partieZuege().join(' ').toStdString();
}

// The engine ends while the own engine's first move is still to come; Cancel: the main game
// goes on, the own engine makes that move and the person can answer it.
TEST_F(UciDialogTest, CancelAfterTheEngineEndedLeavesTheMainGamePlayable) {
    gv_cfg.UCI_File_Name = fake({"--exit", "bestmove e7e5"});
    bool geklickt = false;
    bool beendet = false;
    QTimer treiber;
    QObject::connect(&treiber, &QTimer::timeout, [&] {
        if (FormUCI == nullptr) {
            return;
        }
        if (!geklickt) {
            geklickt = true;
            FormUCI->BitBtn_EndlosClick();  // Tavrel has white and begins
            return;
        }
        if (FormUCI->Memo1->toPlainText().contains("Fake ended: exit code 0")) {
            beendet = gv_zaehler_history == 0 && haupt->FStartComputerBerechnug >= 0;
            FormUCI->close();
        }
    });
    treiber.start(10);
    QTimer::singleShot(60000, [&] {
        if (FormUCI != nullptr) {
            FormUCI->close();
        }
    });
    haupt->PMI_UCIClick();
    treiber.stop();
    ASSERT_TRUE(beendet) << "the engine did not end before the own engine's first move";
    EXPECT_EQ(haupt->PspieltGegen, 0);
    EXPECT_FALSE(haupt->PSpielEnde);
    ASSERT_TRUE(warteAufZug());
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_FALSE(haupt->PSpielEnde);
    const QString eroeffnung = partieZuege().first();
    ziehe(eroeffnung.startsWith("b1") || eroeffnung.startsWith("g1") ? "d7d6" : "g8f6");
    ASSERT_TRUE(warteAufZug());
    EXPECT_EQ(gv_zaehler_history, 3);
}

TEST_F(UciDialogTest, TheOwnEnginePlaysAWholeGameAgainstStockfishWithAPause) {
    if (!QFile::exists(Stockfish)) {
        GTEST_SKIP() << "no stockfish";
    }
    oeffne(Stockfish);
    dialog->BitBtn_EndlosClick();  // Tavrel has white and starts
    EXPECT_TRUE(dialog->BitBtn_Pause->isEnabled());
    ASSERT_TRUE(warteBis([&] { return gv_zaehler_history >= 4; }, 60000));
    dialog->BitBtn_PauseClick();
    ASSERT_TRUE(warteBis([&] { return knoepfeZurueck(); }, 60000));
    const int angehalten = gv_zaehler_history;
    warteBis([] { return false; }, 1000);
    EXPECT_EQ(gv_zaehler_history, angehalten);
    dialog->BitBtn_EndlosClick();
    ASSERT_TRUE(warteBis([&] { return haupt->PSpielEnde; }, 600000)) << partieZuege().join(' ').toStdString();
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    ASSERT_TRUE(urteil["legal"].toBool()) << partieZuege().join(' ').toStdString();
    stellungWieSchachJs(urteil);
    protokollPasstZurHistorie();
    const QString ergebnis = haupt->vPartiekopf.Ergebnis.text();
    if (ergebnis == "1-0" || ergebnis == "0-1") {
        EXPECT_TRUE(urteil["checkmate"].toBool()) << ergebnis.toStdString();
    }
}

}  // namespace
