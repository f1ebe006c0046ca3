// The analysis requests and the main window's side of their hand-off: legal moves, proposal,
// the computer's calculation, mate and stalemate, stopped and outdated results.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "formmain_fixture.h"
#include "model/fen.h"
#include "model/notation.h"
#include "ui/mainwindow/anzeigeregeln.h"

using namespace formmain_test;

namespace {
class AnalyseTest : public FensterTest {
protected:
    // A FEN position for the board as it stands (white at the bottom unless turned).
    void stellung(const char* fen) {
        bool untenAmZug = false;
        bool uk = false, ug = false, ok = false, og = false;
        Stellung s = gc_Grundstellung;
        ASSERT_EQ(TTools::FenLesen(gv_mensch_hat_weiss, untenAmZug, s, fen, uk, ug, ok, og), 0) << fen;
        gv_Stellung = s;
        gv_rochade_negK_offen = uk;
        gv_rochade_negG_offen = ug;
        gv_rochade_posK_offen = ok;
        gv_rochade_posG_offen = og;
    }
    // The game has gone on for that many half-moves, the bottom side starting.
    void halbzuege(int anzahl) {
        gv_history.assign(anzahl, HistoryEintrag{});
        for (int i = 0; i < anzahl; ++i) {
            gv_history[i].Unten = i % 2 == 0 ? 1 : 0;
            gv_history[i].Von = 85;
            gv_history[i].Nach = 65;
        }
        gv_max_history = anzahl - 1;
        gv_zaehler_history = static_cast<uint16_t>(anzahl);
    }
    void menschRechnet() {
        fenster->PMenschAmZug = true;
        fenster->zuegeMensch_berechnen(0);
        analyseAbwarten();
    }
    // The computer's request; person against person its result goes to the board instead of
    // being played, so the hand-off's values stay to be read.
    void computerRechnet() {
        fenster->PspieltGegen = Spielmodus::MenschGegenMensch;
        fenster->PMenschAmZug = false;
        fenster->FobenAmZug = true;
        fenster->zuegeComp_berechnen(0);
        analyseAbwarten();
    }
};
}  // namespace

TEST_F(AnalyseTest, LegalMovesGoToTheBoardThenTheProposalIsAsked) {
    starte();
    marke();
    ticks(2);
    analyseAbwarten();
    const QStringList texte = spur();
    EXPECT_TRUE(texte.contains("TThrAnalyse.Create bfreund=No"));
    EXPECT_TRUE(texte.contains("ThreadDone Mensch"));
    ASSERT_EQ(FormBrett->ErlaubteZuege.size(), 21u);
    EXPECT_EQ(FormBrett->ErlaubteZuege.back().Nach, 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_LT(gv_Stellung[FormBrett->ErlaubteZuege[i].Von], 0) << i;  // the bottom side's pieces
    }
    EXPECT_TRUE(FormBrett->PBrettMausAktiv);
    EXPECT_EQ(fenster->FStartVorschlag, 2);
    EXPECT_EQ(fenster->PAnzahlZuegeTiefe1, 0);  // only the top side's calculation sets it
    EXPECT_EQ(fenster->PSpielinfo.ZuegeTiefe1, 20);
    EXPECT_FALSE(fenster->analyseLaeuft());

    // Two ticks later the proposal; "Vorschlag" is off, so it waits for the proposal button.
    ticks(2);
    EXPECT_EQ(steuerung->letzteStufe.load(), 3);
    analyseAbwarten();
    const ZugEintrag& bester = gv_Zuege[0];
    const QString text = "Vorschlag " + TTools::FeldName(bester.Von) + '-' + TTools::FeldName(bester.Nach);
    EXPECT_EQ(fenster->vVorschlagText, text);
    EXPECT_FALSE(fenster->FvorschlagSetzen);
    EXPECT_FALSE(protokoll().contains(text));
    EXPECT_TRUE(fenster->Aktion_Vorschlag->isEnabled());
    EXPECT_FALSE(fenster->FVorschlagRechnen);
}

TEST_F(AnalyseTest, ProposalWithVorschlagCheckedIsShownAndPlayable) {
    starte();
    fenster->MI_Vorschlag->setChecked(true);
    ticks(2);
    analyseAbwarten();
    ticks(2);
    analyseAbwarten();
    EXPECT_TRUE(fenster->vVorschlagText.isEmpty());
    EXPECT_TRUE(fenster->FvorschlagSetzen);
    EXPECT_TRUE(protokoll().last().startsWith("Vorschlag "));
    EXPECT_EQ(fenster->EditMeldung->text(), protokoll().last());

    // While the person has stepped back: on the message line only, not playable.
    fenster->FvorschlagSetzen = false;
    halbzuege(4);
    gv_zaehler_history = 2;
    const int zeilen = static_cast<int>(protokoll().size());
    fenster->FVorschlagRechnen = true;
    fenster->PMenschAmZug = true;
    fenster->PAnalyseAktiv = true;
    fenster->ThreadDone();
    fenster->PAnalyseAktiv = false;
    EXPECT_EQ(protokoll().size(), zeilen);
    EXPECT_TRUE(fenster->EditMeldung->text().startsWith("Vorschlag "));
    EXPECT_FALSE(fenster->FvorschlagSetzen);
}

TEST_F(AnalyseTest, ProposalButtonMarksAndPlaysTheProposedMove) {
    starte();
    ticks(2);
    analyseAbwarten();
    ticks(2);
    analyseAbwarten();
    ASSERT_FALSE(fenster->vVorschlagText.isEmpty());
    const ZugEintrag bester = gv_Zuege[0];
    ASSERT_TRUE(
        fenster->vVorschlagText.endsWith(TTools::FeldName(bester.Von) + '-' + TTools::FeldName(bester.Nach)));
    // The move list changes before the click (a navigation step writes its first entry).
    gv_Zuege[0] = gv_Zuege[2];

    fenster->ToolButton_VorschlagClick();
    EXPECT_EQ(FormBrett->MarkLetzterZugVon.Feld, bester.Von);
    EXPECT_EQ(FormBrett->MarkLetzterZugNach.Feld, bester.Nach);
    EXPECT_TRUE(fenster->FvorschlagSetzen);

    // The forward button plays the proposed move.
    fenster->ToolButton_ZugVorClick();
    ASSERT_GE(FormBrett->ZugMensch, 0);
    const BrettZugEintrag& gewaehlt = FormBrett->ErlaubteZuege[FormBrett->ZugMensch];
    EXPECT_EQ(gewaehlt.Von, bester.Von);
    EXPECT_EQ(gewaehlt.Nach, bester.Nach);
}

TEST_F(AnalyseTest, EveryProposalCallerTakesTheSameEndOfTheHistory) {
    enum class Weg { ThreadDone, Menue, Knopf };
    struct Fall {
        int zaehler;  // half-moves on the board, of 4 in the history
        bool spielbar;
    };
    const Fall faelle[] = {{4, true}, {3, true}, {2, false}};
    for (Weg weg : {Weg::ThreadDone, Weg::Menue, Weg::Knopf}) {
        for (const Fall& fall : faelle) {
            starte();
            halbzuege(4);
            gv_zaehler_history = static_cast<uint16_t>(fall.zaehler);
            fenster->PMenschAmZug = true;
            fenster->FvorschlagSetzen = false;
            fenster->vVorschlagText = "Vorschlag E2-E4";
            const qsizetype zeilen = protokoll().size();
            switch (weg) {
                case Weg::ThreadDone:
                    fenster->MI_Vorschlag->setChecked(true);
                    fenster->FVorschlagRechnen = true;
                    fenster->PAnalyseAktiv = true;
                    fenster->ThreadDone();
                    fenster->PAnalyseAktiv = false;
                    break;
                case Weg::Menue:
                    fenster->MI_Vorschlag->setChecked(false);
                    fenster->MI_VorschlagClick();
                    break;
                case Weg::Knopf:
                    fenster->ToolButton_VorschlagClick();
                    break;
            }
            const std::string name =
                std::to_string(static_cast<int>(weg)) + " at " + std::to_string(fall.zaehler);
            EXPECT_EQ(fenster->FvorschlagSetzen, fall.spielbar) << name;
            EXPECT_EQ(protokoll().size() > zeilen, fall.spielbar) << name;
            EXPECT_TRUE(fenster->EditMeldung->text().startsWith("Vorschlag ")) << name;
            programm.reset();
        }
    }
}

TEST_F(AnalyseTest, RequestWhileAnAnalysisRunsStartsNothing) {
    starte();
    steuerung->blockieren = true;
    ticks(2);
    ASSERT_TRUE(fenster->analyseLaeuft());
    marke();
    fenster->Vorschlag_berechnen(0);
    fenster->zuegeMensch_berechnen(0);
    fenster->PMenschAmZug = false;
    fenster->zuegeComp_berechnen(0);
    EXPECT_EQ(
        spur().filter("Erfolg").join('|').toStdString(),
        "Vorschlag_berechnen Erfolg: No|zuegeMensch_berechnen Erfolg: No|zuegeComp_berechnen Erfolg: No");
    EXPECT_EQ(steuerung->gestartet.load(), 1);
    fenster->PThrAnalyse->Terminate();
    analyseAbwarten();

    // An ended game refuses every request.
    fenster->PSpielEnde = true;
    fenster->PMenschAmZug = true;
    marke();
    fenster->zuegeMensch_berechnen(0);
    EXPECT_EQ(spur().filter("Erfolg"), QStringList{"zuegeMensch_berechnen Erfolg: No"});
}

TEST_F(AnalyseTest, ComputerRequestTakesOptimiseAndSnapshotFromTheWindow) {
    starte();
    fenster->Schnappschuss_Comp = true;
    fenster->MI_Optimieren->setChecked(false);
    marke();
    computerRechnet();
    EXPECT_FALSE(fenster->PPruefeSinnvoll);
    EXPECT_FALSE(fenster->Schnappschuss_Comp);
    EXPECT_EQ(fenster->PAnzahlZuegeTiefe1, 20);
    EXPECT_TRUE(spur().contains("TThrAnalyse.Create bfreund=Yes"));

    fenster->MI_Optimieren->setChecked(true);
    computerRechnet();
    EXPECT_TRUE(fenster->PPruefeSinnvoll);
    EXPECT_EQ(fenster->POptimierungText.toStdString(), "opt 20/20");
    fenster->FMenschBaldMatt = true;
    computerRechnet();
    EXPECT_FALSE(fenster->PPruefeSinnvoll);
}

TEST_F(AnalyseTest, ComputerMatedAfterTwentyFiveHalfMoves) {
    starte();
    halbzuege(25);
    // The top side (black) is mated: white queen on g7 guarded by the king.
    stellung("6k1/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    computerRechnet();
    EXPECT_TRUE(fenster->SchachMatt);
    EXPECT_FALSE(fenster->Patt);
    EXPECT_TRUE(fenster->PSpielEnde);
    EXPECT_TRUE(fenster->PMenschAmZug);
    EXPECT_EQ(fenster->vPartiekopf.Ergebnis.text().toStdString(), "1-0");
    ASSERT_EQ(gv_history.size(), 26u);
    EXPECT_EQ(gv_max_history, 25);
    EXPECT_EQ(gv_zaehler_history, 26);
    EXPECT_EQ(gv_history[25].Von, 0);
    EXPECT_EQ(gv_history[25].Status, ST_MATT);
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_EQ(box.texte[0].toStdString(), "Sie haben mit 13 Zügen gewonnen!\rGlückwunsch!");
    EXPECT_TRUE(protokoll().contains("Sie haben mit 13 Zügen gewonnen!"));
}

TEST_F(AnalyseTest, ComputerStalematedGetsTheClosingDrawEntry) {
    for (int anzahl : {23, 24}) {
        starte();
        halbzuege(anzahl);
        stellung("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1");
        computerRechnet();
        EXPECT_TRUE(fenster->Patt);
        EXPECT_EQ(fenster->vPartiekopf.Ergebnis.text().toStdString(), "1/2-1/2");
        ASSERT_EQ(static_cast<int>(gv_history.size()), anzahl + 1);
        EXPECT_EQ(gv_history[anzahl].Status, ST_REMIS | ST_PATT);
        EXPECT_EQ(gv_history[anzahl].Von, 0);
        ASSERT_EQ(box.texte.size(), 1);
        EXPECT_EQ(box.texte[0].toStdString(), "Patt Remis mit 12 Züge") << anzahl;
        box.texte.clear();
        programm.reset();
    }
}

TEST_F(AnalyseTest, PersonMatedOrStalematedHasNoClosingEntry) {
    struct Fall {
        bool menschWeiss;
        const char* fen;
        const char* ergebnis;
        const char* text;
    };
    const Fall faelle[] = {
        // The person has white and is mated by the black queen.
        {true, "8/8/8/8/8/6k1/6q1/6K1 w - - 0 1", "0-1", "Sie haben mit 10 Zügen verloren!"},
        // The person has black (the board turned) and is mated.
        {false, "6k1/6Q1/6K1/8/8/8/8/8 b - - 0 1", "1-0", "Sie haben mit 10 Zügen verloren!"},
        // A stalemated person: a draw, never a loss.
        {true, "8/8/8/8/8/5k2/5q2/7K w - - 0 1", "1/2-1/2", "Patt Remis mit 10 Züge"},
    };
    for (const Fall& fall : faelle) {
        starte();
        if (!fall.menschWeiss) {
            fenster->MI_Computer_faengt_anClick();
            ASSERT_FALSE(gv_mensch_hat_weiss);
        }
        halbzuege(20);
        stellung(fall.fen);
        fenster->FobenAmZug = false;
        menschRechnet();
        EXPECT_TRUE(fenster->SchachMatt) << fall.fen;
        EXPECT_TRUE(fenster->PSpielEnde);
        EXPECT_EQ(fenster->vPartiekopf.Ergebnis.text().toStdString(), fall.ergebnis) << fall.fen;
        EXPECT_EQ(gv_history.size(), 20u);
        EXPECT_EQ(gv_zaehler_history, 20);
        ASSERT_EQ(box.texte.size(), 1);
        EXPECT_EQ(box.texte[0].toStdString(), fall.text);
        EXPECT_EQ(fenster->FStartVorschlag, -1);
        box.texte.clear();
        programm.reset();
    }
}

TEST_F(AnalyseTest, PersonAgainstPersonTopPlayerMatedGivesTheBottomColourTheWin) {
    starte();
    fenster->PspieltGegen = 4;
    halbzuege(9);
    stellung("6k1/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    fenster->FobenAmZug = true;  // the top player (black) is to move
    menschRechnet();
    EXPECT_EQ(fenster->vPartiekopf.Ergebnis.text().toStdString(), "1-0");
    fenster->PspieltGegen = 0;
}

TEST_F(AnalyseTest, MovesThatRunIntoMateAreNotOffered) {
    starte();
    AnalyseErgebnis ergebnis;
    ergebnis.Stellung = gv_Stellung;
    ergebnis.IdxZuege = 3;
    ergebnis.Zuege[0] = ZugEintrag{85, 65, 0, 0, 0, 0, 0, 0};
    ergebnis.Zuege[1] = ZugEintrag{86, 66, 0, 0, 0, 0, 0, ST_MATT};
    ergebnis.Zuege[2] = ZugEintrag{84, 64, 0, 0, 0, 0, 0, ST_SCHACH};
    steuerung->vorgabe = ergebnis;
    menschRechnet();
    ASSERT_EQ(FormBrett->ErlaubteZuege.size(), 3u);
    EXPECT_EQ(FormBrett->ErlaubteZuege[0].Von, 85);
    EXPECT_EQ(FormBrett->ErlaubteZuege[1].Von, 84);
    EXPECT_EQ(FormBrett->ErlaubteZuege[1].Status, ST_SCHACH);
    EXPECT_EQ(FormBrett->ErlaubteZuege[2].Nach, 0);
}

TEST_F(AnalyseTest, EveryLegalMoveIsOfferedBeyondEightyFour) {
    starte();
    // The known position with 218 legal moves for white, more than the old list had room for.
    const char* brett = "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1";
    int feld = 21;
    for (const char* c = brett; *c != 0; ++c) {
        if (*c == '/') {
            feld += 2;
            continue;
        }
        if (*c >= '1' && *c <= '8') {
            for (int i = 0; i < *c - '0'; ++i) {
                gv_Stellung[feld++] = LEER;
            }
            continue;
        }
        const int art = QString("pnbrqk").indexOf(QChar(*c).toLower());
        const int code = std::array<int, 6>{BAUER, SPRINGER, LAEUFER, TURM, DAME, KOENIG}[art];
        gv_Stellung[feld++] = QChar(*c).isUpper() ? -code : code;
    }
    menschRechnet();
    EXPECT_EQ(gv_IdxZuege, 218);
    EXPECT_EQ(static_cast<int>(FormBrett->ErlaubteZuege.size()), gv_IdxZuege + 1);
}

// The request holds the game as it was when it was made: the GUI may change its globals before
// the thread runs, and the analysis still works on the copy. Its counted material comes back
// and the GUI thread stores it where the draw rules read it.
TEST_F(AnalyseTest, TheAnalysisWorksOnTheGameAsItWasWhenAskedAndItsMaterialIsStored) {
    starte();
    analyseAbwarten();
    stellung("r3k2r/pp6/8/8/8/8/6PP/R3K2R w KQkq - 0 1");
    fenster->AnalyseFabrik = [](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger,
                                QObject* objekt) -> TThrAnalyse* {
        auto* thread = new TThrAnalyse(auftrag, empfaenger, objekt);
        // After the request, before the thread starts.
        gv_rochade_negG_offen = gv_rochade_negK_offen = false;
        gv_rochade_posG_offen = gv_rochade_posK_offen = false;
        gv_MaterialUnten = gv_MaterialOben = 1;
        return thread;
    };
    const auto hatZug = [](int von, int nach) {
        for (int i = 0; i < gv_IdxZuege; ++i) {
            if (gv_Zuege[i].Von == von && gv_Zuege[i].Nach == nach) {
                return true;
            }
        }
        return false;
    };
    menschRechnet();
    EXPECT_TRUE(hatZug(95, 97));  // both castlings of the copied rights
    EXPECT_TRUE(hatZug(95, 93));
    EXPECT_EQ(gv_MaterialUnten, 10800);  // as every level -1 analysis counts
    EXPECT_EQ(gv_MaterialOben, 10800);

    // The computer's calculation counts the pieces without the kings.
    stellung("r3k2r/pp6/8/8/8/8/6PP/R3K2R b KQkq - 0 1");
    computerRechnet();
    EXPECT_TRUE(hatZug(25, 27));
    EXPECT_EQ(gv_MaterialUnten, 2 * TURM + 2 * BAUER);
    EXPECT_EQ(gv_MaterialOben, 2 * TURM + 2 * BAUER);
}

TEST_F(AnalyseTest, OutdatedOrStoppedHandOffsNeverWriteTheGame) {
    starte();
    menschRechnet();
    const Stellung vorher = gv_Stellung;
    AnalyseErgebnis ergebnis;
    ergebnis.Stellung = vorher;
    ergebnis.Stellung[55] = DAME;
    ergebnis.IdxZuege = 7;
    ergebnis.SchachMatt = true;
    ergebnis.Nummer = fenster->vAnalyseNummer + 5;
    fenster->SetzeErgebnis(ergebnis);
    EXPECT_EQ(gv_Stellung, vorher);
    EXPECT_NE(gv_IdxZuege, 7);
    EXPECT_FALSE(fenster->SchachMatt);

    ergebnis.Nummer = fenster->vAnalyseNummer;
    fenster->PTermAnalyseMain = true;
    fenster->SetzeErgebnis(ergebnis);
    EXPECT_EQ(gv_Stellung, vorher);
    fenster->PTermAnalyseMain = false;

    marke();
    fenster->ExecuteEnde(fenster->vAnalyseNummer + 5);
    EXPECT_TRUE(
        spur().contains("ThreadDone dropped, request " + QString::number(fenster->vAnalyseNummer + 5)));
    EXPECT_FALSE(fenster->PSpielEnde);

    // A current, unstopped hand-off writes.
    fenster->SetzeErgebnis(ergebnis);
    EXPECT_EQ(gv_Stellung, ergebnis.Stellung);
    EXPECT_EQ(gv_IdxZuege, 7);
}

TEST_F(AnalyseTest, TimeOutShortensTheProgressBarOnlyForTheCurrentRequest) {
    starte();
    menschRechnet();
    QProgressBar* balken = fenster->ProgrBar_Warte;
    balken->setRange(1, 30);
    const QColor vorher = balken->palette().color(QPalette::Highlight);

    fenster->Zeitabbruch(fenster->vAnalyseNummer + 1, 12);  // outdated
    EXPECT_EQ(balken->maximum(), 30);
    EXPECT_EQ(balken->palette().color(QPalette::Highlight), vorher);

    fenster->Zeitabbruch(fenster->vAnalyseNummer, 12);
    EXPECT_EQ(balken->maximum(), 12);
    EXPECT_EQ(fenster->PAnzahlZuegeTiefe1, 12);
    EXPECT_EQ(balken->palette().color(QPalette::Highlight), QColor(0, 128, 0));
}

TEST_F(AnalyseTest, StoppedComputerCalculationTakesBackOnlyInItsOwnGame) {
    starte();
    steuerung->blockieren = true;
    fenster->PMenschAmZug = false;
    fenster->FobenAmZug = true;
    fenster->zuegeComp_berechnen(0);
    QColor alt;
    FormBrett->FeldFaerben(25, Qt::red, alt);
    FormBrett->MarkSchach = {25, alt};
    marke();
    EXPECT_TRUE(fenster->analyseBeenden("ToolButton_StopClick"));
    EXPECT_EQ(spurZahl("ToolButton_ZugZurueckClick"), 1);
    EXPECT_EQ(FormBrett->MarkSchach.Feld, 0);
    EXPECT_EQ(FormBrett->Feldfarbe(25), alt);
    EXPECT_FALSE(fenster->PTermAnalyseMain);

    // The thread ends only after a new game has started: the stop is dropped.
    steuerung->halten = true;
    fenster->PMenschAmZug = false;
    fenster->zuegeComp_berechnen(0);
    marke();
    EXPECT_FALSE(fenster->analyseBeenden("ToolButton_StopClick"));
    ++fenster->vPartieNummer;  // as if another game had been started meanwhile
    steuerung->freigabe = true;
    analyseAbwarten();
    EXPECT_EQ(spurZahl("ToolButton_ZugZurueckClick"), 0);
    EXPECT_TRUE(spur().contains("ThreadDone dropped, request " + QString::number(fenster->vAnalyseNummer)));
    EXPECT_FALSE(fenster->PTermAnalyseMain);
}

TEST_F(AnalyseTest, ThreadFailureIsShownInABox) {
    starte();
    stellung("8/8/8/8/8/8/8/8 w - - 0 1");
    // A failure of the thread is reported by its name; a position without kings still analyses.
    fenster->AnalyseFehler("TThrAnalyse.Execute\rkaputt");
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_EQ(box.texte[0].toStdString(), "TThrAnalyse.Execute\rkaputt");
    menschRechnet();
    EXPECT_TRUE(fenster->SchachMatt);
    EXPECT_TRUE(fenster->Patt);
}

// A failed analysis never leaves the game waiting for a move that will not come.
TEST_F(AnalyseTest, AFailedComputerCalculationTakesBackThePersonsMoveAfterItsBox) {
    starte();
    ticks(2);
    analyseAbwarten();
    ASSERT_FALSE(FormBrett->ErlaubteZuege.empty());
    // The person plays the first legal move (the board's choice cancels the proposal); the
    // computer's calculation fails.
    fenster->VorschlagAbbrechen();
    FormBrett->ZugMensch = 0;
    fenster->StartbewegeFigurMensch = 1;
    ticks(1);
    ASSERT_EQ(gv_zaehler_history, 1);
    steuerung->scheitern = true;
    ticks(2);
    marke();
    analyseAbwarten();
    EXPECT_EQ(box.texte, QStringList{"TThrAnalyse.Execute\rkaputt"});
    EXPECT_EQ(spurZahl("ToolButton_ZugZurueckClick"), 1);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_FALSE(fenster->PTermAnalyseMain);
    // The person's legal moves come again, and the game goes on.
    steuerung->scheitern = false;
    ticks(2);
    analyseAbwarten();
    EXPECT_TRUE(fenster->PMenschAmZug);
    EXPECT_FALSE(FormBrett->ErlaubteZuege.empty());
    EXPECT_FALSE(fenster->PSpielEnde);
}

TEST_F(AnalyseTest, AFailedAnalysisInLearningModeRecordsTheGameAndEndsTheProgram) {
    starte({"lerne", "81_0_41_15_7_203_9_41_71_51_81_151_151_51_4"}, false);
    gv_lernen = 3;  // the learning game runs
    fenster->FormShow();
    steuerung->scheitern = true;
    fenster->MI_Computer_faengt_anClick();
    ticks(2);
    analyseAbwarten();
    EXPECT_TRUE(box.texte.isEmpty()) << box.texte.join('|').toStdString();
    EXPECT_TRUE(fenster->PSpielEnde);
    for (int i = 0; i < 12 && !fenster->ProgrammBeendet(); ++i) {
        ticks(1);
    }
    EXPECT_TRUE(fenster->ProgrammBeendet());
    QFile datei(pfad("Lernergebnisse.csv"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().startsWith("11;"));  // a failed game, not one cut short (0)
}
