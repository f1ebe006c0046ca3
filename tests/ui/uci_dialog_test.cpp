// The UCI dialog: the engine's program and name, one move at a time, continuous play against
// stockfish, and the engine's failures in the own engine's game against it.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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
