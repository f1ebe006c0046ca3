// The exit sequence: the farewell, the stop of a running analysis, the configuration written
// only when something changed, the end three ticks later.

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>

#include "formmain_fixture.h"
#include "ui/help/forminfo.h"
#include "ui/setup/form_setzefiguren.h"

using namespace formmain_test;

namespace {
class BeendenTest : public FensterTest {
protected:
    QByteArray dateiInhalt() {
        QFile datei(pfad("Schach-Konfig.cfg"));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
};
}  // namespace

// The exit asks the computer's calculation to stop; the thread ends before the last tick or
// only in that tick's wait: either way nothing is taken back and the program ends three ticks
// later.
class BeendenWaehrendRechnung : public BeendenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BeendenWaehrendRechnung, ExitWhileTheComputerThinksEndsThreeTicksLaterWithoutTakeBack) {
    const bool spaet = GetParam();
    starte();
    fenster->MI_Computer_faengt_anClick();
    steuerung->blockieren = true;
    steuerung->halten = true;
    ticks(2);
    ASSERT_TRUE(fenster->analyseLaeuft());
    TThrAnalyse* thread = fenster->PThrAnalyse;
    const int beendet = steuerung->beendet.load();

    marke();
    fenster->MI_BeendenClick();
    EXPECT_TRUE(thread->Terminated());
    EXPECT_TRUE(fenster->PTermAnalyseMain);
    EXPECT_EQ(protokoll(), QStringList{"  Bye Bye"});
    EXPECT_TRUE(fenster->LB_Meldungen->font().bold());
    EXPECT_EQ(fenster->FStartTerminate, 3);
    EXPECT_TRUE(fenster->Timer_ZugAuto->isActive());
    for (int TFormMain::*feld : {&TFormMain::FStartVorschlag, &TFormMain::PStartMenschBerechnung,
                                 &TFormMain::StartbewegeFigurMensch, &TFormMain::StartFelderFarbeZuruec,
                                 &TFormMain::FStartSpielSpeichern, &TFormMain::FStartSpielLaden}) {
        EXPECT_EQ(fenster->*feld, -1);
    }

    ticks(2);
    EXPECT_FALSE(fenster->ProgrammBeendet());
    EXPECT_TRUE(fenster->analyseLaeuft());
    EXPECT_EQ(steuerung->beendet.load(), beendet);
    if (spaet) {
        freigabeBeimWarten();
    } else {
        steuerung->freigabe = true;
        analyseAbwarten();
        EXPECT_EQ(spurZahl("ToolButton_ZugZurueckClick"), 0);
    }
    bool amEndeLaeuft = true;
    QObject::connect(fenster, &TFormMain::Programmende, [&] { amEndeLaeuft = fenster->analyseLaeuft(); });
    ticks(1);
    EXPECT_TRUE(fenster->ProgrammBeendet());
    EXPECT_FALSE(amEndeLaeuft);  // the last tick waited for the thread
    EXPECT_EQ(fenster->PThrAnalyse, nullptr);
    EXPECT_EQ(steuerung->beendet.load(), beendet + 1);
    const QStringList texte = spur();
    EXPECT_TRUE(texte.contains("ThreadDone Else Zweig PAnalyseAktiv=Yes"));
    EXPECT_EQ(texte.count("ToolButton_ZugZurueckClick"), 0);
    EXPECT_EQ(texte.count("bewegeFigurComputer 0"), 0);
    EXPECT_EQ(protokoll(), QStringList{"  Bye Bye"});
}

INSTANTIATE_TEST_SUITE_P(Ende, BeendenWaehrendRechnung, ::testing::Bool(), [](const auto& parameter) {
    return std::string(parameter.param ? "InTheLastTicksWait" : "BeforeTheLastTick");
});

// Nothing starts on the way out: a set-up, a swap, a calculation or a mark asked for just before
// the exit never comes, and the last tick asks the program block to end with 0.
TEST_F(BeendenTest, ExitCancelsEveryCountdownButTheTermination) {
    starte();
    ticks(2);
    analyseAbwarten();
    const int gestartet = steuerung->gestartet.load();
    for (int TFormMain::*feld :
         {&TFormMain::FStartComputerBerechnug, &TFormMain::FStartSetzeFigur, &TFormMain::FStartFigurentausch,
          &TFormMain::FStartMarkStartZiel, &TFormMain::FStartVorschlag}) {
        fenster->*feld = 1;
    }
    int code = -1;
    QObject::connect(fenster, &TFormMain::Programmende, [&code](int c) { code = c; });
    fenster->MI_BeendenClick();
    for (int TFormMain::*feld : {&TFormMain::FStartComputerBerechnug, &TFormMain::FStartSetzeFigur,
                                 &TFormMain::FStartFigurentausch, &TFormMain::FStartMarkStartZiel}) {
        EXPECT_EQ(fenster->*feld, -1);
    }
    EXPECT_EQ(fenster->FStartTerminate, 3);
    ticks(3);
    EXPECT_TRUE(fenster->ProgrammBeendet());
    EXPECT_EQ(code, 0);
    EXPECT_EQ(steuerung->gestartet.load(), gestartet);
    EXPECT_TRUE(fenster->isVisible());  // the set-up did not hide it
    EXPECT_FALSE(Form_SetzeFiguren->isVisible());
}

// The windows go only after the analysis thread has ended: the thread ends while all five are
// still there, and each goes after that.
TEST_F(BeendenTest, WindowsGoOnlyAfterTheThreadHasEnded) {
    std::atomic<int> weg{0};
    std::atomic<int> wegBeimEnde{-1};
    steuerung->beimEnde = [&weg, &wegBeimEnde] { wegBeimEnde = weg.load(); };
    starte();
    steuerung->blockieren = true;
    steuerung->halten = true;
    ticks(2);
    ASSERT_TRUE(fenster->analyseLaeuft());
    QStringList zuFrueh;
    int gegangen = 0;
    for (QObject* f : std::initializer_list<QObject*>{
             programm->FrmLg.get(), programm->FormBrett.get(), programm->FormInfo.get(),
             programm->Form_SetzeFiguren.get(), programm->FormMain.get()}) {
        const QString name = QString::fromLatin1(f->metaObject()->className());
        QObject::connect(f, &QObject::destroyed, [&, name] {
            ++gegangen;
            ++weg;
            if (steuerung->beendet.load() == 0) {
                zuFrueh << name;
            }
        });
    }
    // Held after the stop, the thread goes on once the program waits for it.
    freigabeBeimWarten();
    programm.reset();
    fenster = nullptr;
    EXPECT_EQ(gegangen, 5);
    EXPECT_EQ(steuerung->beendet.load(), 1);
    EXPECT_EQ(wegBeimEnde.load(), 0) << "windows gone while the thread ran";
    EXPECT_TRUE(zuFrueh.isEmpty()) << "gone before the thread ended: " << zuFrueh.join(", ").toStdString();
}

TEST_F(BeendenTest, ClosingTheWindowRunsTheExitSequence) {
    starte();
    QCloseEvent schliessen;
    QCoreApplication::sendEvent(fenster, &schliessen);
    EXPECT_FALSE(schliessen.isAccepted());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->FStartTerminate, 3);
    EXPECT_EQ(protokoll(), QStringList{"  Bye Bye"});
}

// The board has no close of its own: the window manager's close is refused until the exit.
TEST_F(BeendenTest, TheBoardWindowRefusesTheWindowManagersClose) {
    starte();
    FormBrett->show();
    QCloseEvent schliessen;
    QCoreApplication::sendEvent(FormBrett, &schliessen);
    EXPECT_FALSE(schliessen.isAccepted());
    EXPECT_TRUE(FormBrett->isVisible());
    fenster->MI_BeendenClick();
    ticks(3);
    ASSERT_TRUE(fenster->ProgrammBeendet());
    QCloseEvent amEnde;
    QCoreApplication::sendEvent(FormBrett, &amEnde);
    EXPECT_TRUE(amEnde.isAccepted());
}

TEST_F(BeendenTest, ConfigurationIsWrittenOnlyWhenSomethingChangedAndTheFileExists) {
    // The stored default height is below the window's minimum height: the first exit stores
    // the height the window really has.
    starte();
    fenster->MI_BeendenClick();
    programm.reset();
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.Fenster1_Hoehe, 453);

    // Now the window stands where the configuration says: nothing to write.
    starte();
    const QByteArray vorher = dateiInhalt();
    ASSERT_FALSE(vorher.isEmpty());
    const QDateTime zeit = QFileInfo(pfad("Schach-Konfig.cfg")).lastModified();
    fenster->MI_BeendenClick();
    EXPECT_EQ(dateiInhalt(), vorher);
    EXPECT_EQ(QFileInfo(pfad("Schach-Konfig.cfg")).lastModified(), zeit);
    programm.reset();

    starte();
    fenster->move(111, 122);
    FormBrett->move(33, 44);
    fenster->MI_BeendenClick();
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.Fenster1_X, 111);
    EXPECT_EQ(gv_cfg.Fenster1_Y, 122);
    EXPECT_EQ(gv_cfg.Fenster2_X, 33);
    EXPECT_EQ(gv_cfg.Fenster2_Y, 44);
    programm.reset();

    // A missing file is not created at exit.
    starte();
    ASSERT_TRUE(TTools::KonfigLoeschen());
    fenster->bKonfigGeaendert = true;
    fenster->MI_BeendenClick();
    EXPECT_FALSE(QFile::exists(pfad("Schach-Konfig.cfg")));
}

// Quit with a game that can be saved asks as a new game does; Abort keeps the program as it was.
TEST_F(BeendenTest, QuitWithAnUnsavedGameAsksAndAbortKeepsTheProgramRunning) {
    enum class Weg { Menue, Taste, Schliessen };
    for (const Weg weg : {Weg::Menue, Weg::Taste, Weg::Schliessen}) {
        SCOPED_TRACE(static_cast<int>(weg));
        starte();
        ticks(2);
        analyseAbwarten();
        fenster->VorschlagAbbrechen();
        FormBrett->ZugMensch = 0;
        fenster->StartbewegeFigurMensch = 1;
        ticks(1);
        ASSERT_EQ(gv_zaehler_history, 1);
        ticks(2);  // the computer's reply
        analyseAbwarten();
        fenster->AnimationAbschliessen();
        ASSERT_EQ(gv_zaehler_history, 2);
        ticks(2);  // the person's legal moves
        analyseAbwarten();
        ASSERT_TRUE(fenster->Spielspeichern1->isEnabled());
        const auto beende = [&] {
            switch (weg) {
                case Weg::Menue:
                    fenster->MI_Beenden->trigger();
                    break;
                case Weg::Taste: {
                    // Where the keys go.
                    QWidget* fokus = QApplication::focusWidget();
                    QKeyEvent taste(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
                    QCoreApplication::sendEvent(fokus != nullptr ? fokus : fenster, &taste);
                    break;
                }
                case Weg::Schliessen: {
                    QCloseEvent schliessen;
                    QCoreApplication::sendEvent(fenster, &schliessen);
                    EXPECT_FALSE(schliessen.isAccepted());
                    break;
                }
            }
        };
        const QStringList vorher = protokoll();
        box.texte.clear();
        box.antwort = BoxAntwort::Abbruch;
        beende();
        ASSERT_EQ(box.texte.size(), 1);
        EXPECT_EQ(
            box.texte[0].toStdString(),
            "Programm beenden:\rSie haben Ihr laufendes Spiel nicht gespeichert!\rTrotzdem fortfahren?");
        EXPECT_EQ(fenster->FStartTerminate, -1);
        EXPECT_EQ(protokoll(), vorher);
        ticks(5);
        EXPECT_FALSE(fenster->ProgrammBeendet());
        EXPECT_EQ(gv_zaehler_history, 2);

        box.texte.clear();
        box.antwort = BoxAntwort::Ja;
        beende();
        EXPECT_EQ(box.texte.size(), 1);
        EXPECT_EQ(fenster->FStartTerminate, 3);
        // The exit has begun: a further close asks nothing.
        QCloseEvent nochmal;
        QCoreApplication::sendEvent(fenster, &nochmal);
        EXPECT_EQ(box.texte.size(), 1);
        ticks(3);
        EXPECT_TRUE(fenster->ProgrammBeendet());
        programm.reset();
        fenster = nullptr;
    }
}

// No question when nothing can be saved: right after a new game, after saving, in learning mode.
TEST_F(BeendenTest, QuitAsksNothingWhenNothingCanBeSaved) {
    starte();
    EXPECT_FALSE(fenster->Spielspeichern1->isEnabled());
    fenster->MI_BeendenClick();
    EXPECT_TRUE(box.texte.isEmpty());
    EXPECT_EQ(fenster->FStartTerminate, 3);
    programm.reset();

    // Learning mode plays its game and ends by itself without anyone to ask.
    starte({"lerne", "81_0_41_15_7_203_9_41_71_51_81_151_151_51_4"});
    fenster->bPartieGesichert = false;
    fenster->KomponentenSetzen(0);
    ASSERT_TRUE(fenster->Spielspeichern1->isEnabled());
    box.texte.clear();
    fenster->MI_BeendenClick();
    EXPECT_TRUE(box.texte.isEmpty()) << box.texte.join('|').toStdString();
    EXPECT_EQ(fenster->FStartTerminate, 3);
}
