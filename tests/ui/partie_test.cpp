// Whole games of two persons on the board window, the promotion dialog, refused choices and the
// choice of a move while the proposal is computed.

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <functional>
#include <memory>

#include "engine/thr_analyse.h"
#include "model/spielzuege.h"
#include "spiel_fixture.h"
#include "ui/board/form_wandlung.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "zuege_helfer.h"

namespace {

using spiel_test::BrettSpielTest;
using spiel_test::feld;
using spiel_test::schachJsPruefung;

// Answers the promotion dialog once it is shown.
void beantworteWandlung(std::function<void(TForm_Wandlung&)> antwort) {
    auto* uhr = new QTimer;
    uhr->setInterval(10);
    auto runden = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, [uhr, antwort, runden] {
        auto* dialog = qobject_cast<TForm_Wandlung*>(QApplication::activeModalWidget());
        if (dialog != nullptr || ++*runden > 500) {
            uhr->stop();
            uhr->deleteLater();
        }
        if (dialog != nullptr) {
            antwort(*dialog);
        }
    });
    uhr->start();
}

QStringList zeilen(const QListWidget* liste) {
    QStringList z;
    for (int i = 0; i < liste->count(); ++i) {
        z << liste->item(i)->text();
    }
    return z;
}

TEST_F(BrettSpielTest, FoolsMateBetweenTwoPersons) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    for (const char* zug : {"f2f3", "e7e5", "g2g4"}) {
        ziehe(zug);
    }
    ziehe("d8h4");
    // The mating move says no check: the end follows from the next calculation.
    EXPECT_TRUE(haupt->EditMeldung->text().isEmpty()) << haupt->EditMeldung->text().toStdString();
    ASSERT_TRUE(warteAufZug());
    ASSERT_TRUE(haupt->PSpielEnde);
    EXPECT_EQ(haupt->vPartiekopf.Ergebnis.text().toStdString(), "0-1");
    EXPECT_TRUE(box.texte.contains(QString::fromUtf8("Sie haben mit 2 Zügen verloren!")))
        << box.texte.join('|').toStdString();
    EXPECT_EQ(gv_zaehler_history, 4);
    protokollPasstZurHistorie();
    const QJsonObject urteil = schachJsPruefung(partieZuege());
    ASSERT_FALSE(urteil.isEmpty());
    EXPECT_TRUE(urteil["legal"].toBool());
    EXPECT_TRUE(urteil["checkmate"].toBool());
    stellungWieSchachJs(urteil);
    // The board takes no more moves.
    const int auswahl = brett->FeldStart;
    klicke(feld("e2", true));
    EXPECT_EQ(brett->FeldStart, auswahl);
    EXPECT_FALSE(brett->EditStein->isVisible());
}

TEST_F(BrettSpielTest, StalemateBetweenTwoPersonsWithTheCheckOnTheWay) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    // Loyd's ten-move stalemate.
    const QStringList zuege{"e2e3", "a7a5", "d1h5", "a8a6", "h5a5", "h7h5", "h2h4", "a6h6", "a5c7", "f7f6",
                            "c7d7", "e8f7", "d7b7", "d8d3", "b7b8", "d3h7", "b8c8", "f7g6", "c8e6"};
    for (const QString& zug : zuege) {
        ziehe(zug);
        if (zug == "c7d7") {
            // A check with a reply: the king's square in light red and the message line only.
            EXPECT_EQ(haupt->EditMeldung->text().toStdString(), "Anna sagt Schach");
            EXPECT_EQ(brett->MarkSchach.Feld, feld("e8", true));
            EXPECT_EQ(brett->Feldfarbe(feld("e8", true)), DelphiFarbe(0x8888FF));
            EXPECT_FALSE(zeilen(haupt->LB_Meldungen).contains("Anna sagt Schach"));
        }
    }
    ASSERT_TRUE(warteAufZug());
    ASSERT_TRUE(haupt->PSpielEnde);
    EXPECT_EQ(haupt->vPartiekopf.Ergebnis.text().toStdString(), "1/2-1/2");
    EXPECT_TRUE(box.texte.contains(QString::fromUtf8("Patt Remis mit 10 Züge")))
        << box.texte.join('|').toStdString();
    EXPECT_EQ(gv_zaehler_history, 19);
    protokollPasstZurHistorie();
    const QJsonObject urteil = schachJsPruefung(partieZuege());
    ASSERT_FALSE(urteil.isEmpty());
    EXPECT_TRUE(urteil["legal"].toBool());
    EXPECT_TRUE(urteil["stalemate"].toBool());
    stellungWieSchachJs(urteil);
}

TEST_F(BrettSpielTest, ClicksWithTheMainWindowMoveTheSelectionAndWarn) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ASSERT_TRUE(warteAufZug());
    const int e2 = feld("e2", true), e3 = feld("e3", true), g1 = feld("g1", true);
    klicke(e2);
    EXPECT_EQ(haupt->StartFelderFarbeZuruec, 15);  // the marks go after 15 ticks
    EXPECT_NE(brett->Feldfarbe(e3), Brett::Grundfarbe(e3));
    klicke(g1);  // another piece: the marks move with the selection
    EXPECT_EQ(brett->FeldStart, g1);
    EXPECT_EQ(brett->Feldfarbe(e3), Brett::Grundfarbe(e3));
    EXPECT_NE(brett->Feldfarbe(feld("f3", true)), Brett::Grundfarbe(feld("f3", true)));
    klicke(e2);
    klicke(feld("e5", true));  // no target
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_EQ(box.texte[0].toStdString(), "Dieser Zug ist nicht erlaubt!");
    EXPECT_EQ(brett->FeldStart, e2);
    // The marks go after their ticks; the selection stays and its target can still be chosen.
    for (int i = 0; i < 15; ++i) {
        takt();
    }
    EXPECT_EQ(brett->Feldfarbe(e3), Brett::Grundfarbe(e3));
    EXPECT_EQ(brett->FeldStart, e2);
    klicke(feld("e4", true));
    EXPECT_EQ(haupt->StartbewegeFigurMensch, 2);
    takt();
    takt();
    EXPECT_EQ(gv_zaehler_history, 1);
}

TEST_F(BrettSpielTest, PromotionAsksForThePieceFirstAndACancelLeavesEverythingAsItWas) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ASSERT_TRUE(warteAufZug());
    ASSERT_TRUE(haupt->analyseBeenden("test"));
    // A white pawn on a7 after two recorded half-moves with a redo tail; the half-move before
    // the current point was a book move.
    gv_Stellung = zuege_test::stellung("4k3/P7/8/8/8/8/8/4K3");
    gv_history.assign(4, HistoryEintrag{});
    for (int i = 0; i < 4; ++i) {
        gv_history[i].Von = static_cast<int16_t>(i % 2 ? 35 : 85);
        gv_history[i].Nach = static_cast<int16_t>(i % 2 ? 55 : 65);
        gv_history[i].Unten = static_cast<int16_t>(i % 2 == 0);
        gv_history[i].Figur = static_cast<int16_t>(i % 2 ? BAUER : -BAUER);
    }
    gv_history[1].Status = ST_BUCH;
    gv_rochade_posG_offen = gv_rochade_posK_offen = gv_rochade_negG_offen = gv_rochade_negK_offen = false;
    haupt->v_roch_posG_offen_vorh = haupt->v_roch_posK_offen_vorh = false;
    haupt->v_roch_negG_offen_vorh = haupt->v_roch_negK_offen_vorh = false;
    gv_zaehler_history = 2;
    gv_max_history = 3;
    haupt->FobenAmZug = false;
    brett->ErlaubteZuege.assign(1, BrettZugEintrag{});
    brett->PBrettMausAktiv = false;
    haupt->PStartMenschBerechnung = 2;
    ASSERT_TRUE(warteAufZug());
    haupt->vProtokollIndex.resize(50, 0);
    haupt->vProtokollIndex[2] = haupt->LB_Meldungen->count() - 1;
    haupt->Meldung(false, false, "vorher");
    haupt->FRemisMoeglich = true;
    haupt->v_ECO_Code_vorher = "C20";
    haupt->vPartiekopf.ECO = QString("C20");
    gv_Eroeffnungsbuch[1] = 'C';
    const QStringList protokoll = zeilen(haupt->LB_Meldungen);
    const Stellung stellung = gv_Stellung;

    bool gezeigt = false;
    beantworteWandlung([&gezeigt](TForm_Wandlung& dialog) {
        gezeigt = true;
        EXPECT_TRUE(dialog.BB_ws_Dame->isVisible());
        EXPECT_FALSE(dialog.BB_sw_Dame->isVisible());
        dialog.reject();
    });
    klicke(feld("a7", true));
    klicke(feld("a8", true));
    takt();
    takt();
    EXPECT_TRUE(gezeigt);
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_EQ(box.texte[0].toStdString(), "No free chessman");
    EXPECT_EQ(gv_Stellung, stellung);
    EXPECT_EQ(gv_zaehler_history, 2);
    EXPECT_EQ(gv_max_history, 3);
    EXPECT_EQ(zeilen(haupt->LB_Meldungen), protokoll);
    EXPECT_EQ(haupt->EditMeldung->text().toStdString(), "vorher");
    EXPECT_TRUE(haupt->FRemisMoeglich);
    EXPECT_EQ(haupt->v_ECO_Code_vorher.toStdString(), "C20");
    EXPECT_EQ(haupt->vPartiekopf.ECO.text().toStdString(), "C20");
    EXPECT_EQ(gv_Eroeffnungsbuch[1], 'C');
    // The board takes a move again at once.
    EXPECT_TRUE(brett->PBrettMausAktiv);

    // Now a knight: the lines of the replaced half-moves go, the ECO state is cleared.
    beantworteWandlung([](TForm_Wandlung& dialog) { dialog.BB_WS_Pferd->click(); });
    klicke(feld("a7", true));
    klicke(feld("a8", true));
    takt();
    takt();
    ASSERT_EQ(gv_zaehler_history, 3);
    EXPECT_EQ(gv_Stellung[feld("a8", true)], -SPRINGER);
    EXPECT_EQ(gv_history[2].WandlungsFigur, SPRINGER);
    EXPECT_EQ(gv_history[2].Status & ST_BUCH, ST_BUCH);
    EXPECT_EQ(gv_max_history, 2);
    EXPECT_EQ(gv_WandlungsFigur, DAME);
    EXPECT_FALSE(haupt->FRemisMoeglich);
    EXPECT_TRUE(haupt->v_ECO_Code_vorher.isEmpty());
    EXPECT_TRUE(haupt->vPartiekopf.ECO.isEmpty());
    EXPECT_EQ(gv_Eroeffnungsbuch[1], 0);
    const QStringList nachher = zeilen(haupt->LB_Meldungen);
    ASSERT_EQ(nachher.size(), protokoll.size());  // one line gone, the new one written
    EXPECT_TRUE(nachher.last().contains("A7-A8")) << nachher.last().toStdString();
    EXPECT_TRUE(nachher.last().contains(TTools::FigurName(SPRINGER).trimmed()))
        << nachher.last().toStdString();
}

TEST_F(BrettSpielTest, PromotionCheckMarkComesFromThePieceChosen) {
    struct Fall {
        const char* stellung;
        bool schach;  // the knight on a8 gives check (a queen there would give it on e8 only)
    };
    const Fall faelle[] = {{"4k3/P7/8/8/8/8/8/4K3", false}, {"8/P1k5/8/8/8/8/8/4K3", true}};
    for (const Fall& fall : faelle) {
        neuesSpiel(true, Spielmodus::MenschGegenMensch);
        ASSERT_TRUE(warteAufZug());
        ASSERT_TRUE(haupt->analyseBeenden("test"));
        gv_Stellung = zuege_test::stellung(fall.stellung);
        gv_rochade_posG_offen = gv_rochade_posK_offen = gv_rochade_negG_offen = gv_rochade_negK_offen = false;
        haupt->v_roch_posG_offen_vorh = haupt->v_roch_posK_offen_vorh = false;
        haupt->v_roch_negG_offen_vorh = haupt->v_roch_negK_offen_vorh = false;
        brett->ErlaubteZuege.assign(1, BrettZugEintrag{});
        brett->PBrettMausAktiv = false;
        haupt->PStartMenschBerechnung = 2;
        ASSERT_TRUE(warteAufZug());
        haupt->Meldung(false, false, "vorher");

        beantworteWandlung([](TForm_Wandlung& dialog) { dialog.BB_WS_Pferd->click(); });
        klicke(feld("a7", true));
        klicke(feld("a8", true));
        takt();
        takt();
        ASSERT_EQ(gv_zaehler_history, 1) << fall.stellung;
        ASSERT_EQ(gv_Stellung[feld("a8", true)], -SPRINGER);
        EXPECT_EQ((gv_history[0].Status & ST_SCHACH) != 0, fall.schach) << fall.stellung;
        const QString zeile = zeilen(haupt->LB_Meldungen).last();
        EXPECT_EQ(zeile.contains("Schach!"), fall.schach) << zeile.toStdString();
        EXPECT_EQ(haupt->EditMeldung->text().contains("sagt Schach"), fall.schach)
            << haupt->EditMeldung->text().toStdString();

        // The rebuilt protocol says the same and names the knight.
        haupt->LB_Meldungen->clear();
        haupt->ProtokollHistorie(false);
        const QString neu = zeilen(haupt->LB_Meldungen).first();
        EXPECT_TRUE(neu.contains(TTools::FigurName(SPRINGER).trimmed()) && neu.contains("A7-A8"))
            << neu.toStdString();
        EXPECT_EQ(neu.contains("Schach!"), fall.schach) << neu.toStdString();
    }
}

TEST_F(BrettSpielTest, PromotionDialogOffersAllFourPiecesInTheMoversColour) {
    struct Fall {
        bool obenAmZug, weissUnten, weiss;
    } faelle[] = {{false, true, true}, {false, false, false}, {true, true, false}, {true, false, true}};
    // The promoting side has two of every kind already.
    gv_Stellung = zuege_test::stellung("4k3/P7/8/8/8/8/8/QQRRBBNNK");
    for (const Fall& f : faelle) {
        gv_mensch_hat_weiss = f.weissUnten;
        TForm_Wandlung dialog;
        dialog.ObenAmZug = f.obenAmZug;
        dialog.FormShow();
        dialog.show();
        for (QToolButton* b :
             {dialog.BB_ws_Dame, dialog.BB_WS_Turm, dialog.BB_WS_Laeufer, dialog.BB_WS_Pferd}) {
            EXPECT_EQ(b->isVisible(), f.weiss);
            EXPECT_TRUE(b->isEnabled());
            EXPECT_FALSE(b->icon().isNull());
        }
        for (QToolButton* b :
             {dialog.BB_sw_Dame, dialog.BB_sw_Turm, dialog.BB_sw_Laeufer, dialog.BB_sw_Pferd}) {
            EXPECT_EQ(b->isVisible(), !f.weiss);
            EXPECT_TRUE(b->isEnabled());
        }
        const std::pair<QToolButton*, int> wahl[] = {{dialog.BB_sw_Dame, DAME},
                                                     {dialog.BB_sw_Turm, TURM},
                                                     {dialog.BB_WS_Laeufer, LAEUFER},
                                                     {dialog.BB_sw_Pferd, SPRINGER}};
        for (const auto& [knopf, figur] : wahl) {
            dialog.GewaehlteFigur = 0;
            knopf->click();
            EXPECT_EQ(dialog.GewaehlteFigur, figur);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
    }
    gv_mensch_hat_weiss = true;
}

TEST_F(BrettSpielTest, AStaleChosenIndexIsRefused) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ASSERT_TRUE(warteAufZug());
    const QStringList protokoll = zeilen(haupt->LB_Meldungen);
    const Stellung stellung = gv_Stellung;
    const auto versuche = [this](int index) {
        brett->ZugMensch = index;
        haupt->StartbewegeFigurMensch = 2;
        takt();
        takt();
    };
    // Past the end marker, far off, negative.
    for (int index : {Brett::ListenEnde(brett->ErlaubteZuege), 500, -1}) {
        versuche(index);
        EXPECT_EQ(gv_zaehler_history, 0) << index;
    }
    // A list emptied meanwhile (as by navigation) holds no move.
    auto liste = brett->ErlaubteZuege;
    brett->ErlaubteZuege.assign(1, BrettZugEintrag{});
    versuche(0);
    EXPECT_EQ(gv_zaehler_history, 0);
    // An entry that names no piece of the side to move.
    brett->ErlaubteZuege = liste;
    brett->ErlaubteZuege[0].Von = static_cast<int16_t>(feld("e4", true));
    versuche(0);
    EXPECT_EQ(gv_zaehler_history, 0);
    brett->ErlaubteZuege[0].Von = static_cast<int16_t>(feld("e7", true));
    versuche(0);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_EQ(gv_Stellung, stellung);
    EXPECT_EQ(zeilen(haupt->LB_Meldungen), protokoll);
    // The list in force still works.
    brett->ErlaubteZuege = liste;
    versuche(zuege_test::indexVon(liste, feld("e2", true), feld("e4", true)));
    EXPECT_EQ(gv_zaehler_history, 1);
}

// An analysis thread whose proposal runs until it is stopped.
class LangerVorschlag : public TThrAnalyse {
public:
    using TThrAnalyse::TThrAnalyse;
    static inline std::atomic<int> vorschlaege{0};

protected:
    void Analysiere(AnalyseErgebnis& ergebnis) override {
        if (m_auftrag.Stufe == 3) {
            ++vorschlaege;
            for (int i = 0; i < 2000 && !Terminated(); ++i) {
                QThread::msleep(5);
            }
        }
        TThrAnalyse::Analysiere(ergebnis);
    }
};

class VorschlagTest : public BrettSpielTest {
protected:
    void SetUp() override {
        BrettSpielTest::SetUp();
        LangerVorschlag::vorschlaege = 0;
        haupt->AnalyseFabrik = [](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger,
                                  QObject* fenster) {
            return new LangerVorschlag(auftrag, empfaenger, fenster);
        };
        haupt->MI_Vorschlag->setChecked(true);
    }
};

TEST_F(VorschlagTest, ChoosingAMoveStopsTheRunningProposalWhoseResultIsNotShown) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ASSERT_TRUE(warteAufZug());
    // Two ticks later the proposal starts and runs.
    haupt->Timer_ZugAutoTimer();
    haupt->Timer_ZugAutoTimer();
    ASSERT_TRUE(haupt->analyseLaeuft());
    for (int i = 0; i < 1000 && LangerVorschlag::vorschlaege == 0; ++i) {
        QThread::msleep(5);
    }
    ASSERT_EQ(LangerVorschlag::vorschlaege, 1);
    klicke(feld("e2", true));
    klicke(feld("e4", true));
    EXPECT_EQ(haupt->StartbewegeFigurMensch, 2);
    EXPECT_TRUE(haupt->PTermAnalyseMain);
    ASSERT_TRUE(haupt->AnalyseEndeAbwarten(20000));
    for (int i = 0; i < 3 && gv_zaehler_history == 0; ++i) {
        takt();
    }
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_TRUE(haupt->vVorschlagText.isEmpty());
    for (const QString& zeile : zeilen(haupt->LB_Meldungen)) {
        EXPECT_FALSE(zeile.startsWith("Vorschlag")) << zeile.toStdString();
    }
}

TEST_F(VorschlagTest, ChoosingAMoveCancelsAProposalNotStartedYet) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(haupt->FStartVorschlag, 2);
    klicke(feld("d2", true));
    klicke(feld("d4", true));
    EXPECT_EQ(haupt->FStartVorschlag, -1);
    takt();
    takt();
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_EQ(LangerVorschlag::vorschlaege, 0);
}

// An analysis thread whose computer's calculation runs until it is stopped.
class LangeRechnung : public TThrAnalyse {
public:
    using TThrAnalyse::TThrAnalyse;

protected:
    void Analysiere(AnalyseErgebnis& ergebnis) override {
        if (m_auftrag.Stufe >= 1 && m_auftrag.Stufe != 3) {
            for (int i = 0; i < 2000 && !Terminated(); ++i) {
                QThread::msleep(5);
            }
        }
        TThrAnalyse::Analysiere(ergebnis);
    }
};

TEST_F(BrettSpielTest, AStoppedComputerCalculationTakesThePersonsMoveBack) {
    haupt->AnalyseFabrik = [](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger,
                              QObject* fenster) { return new LangeRechnung(auftrag, empfaenger, fenster); };
    neuesSpiel(true, Spielmodus::EigeneEngine);
    const Stellung start = gv_Stellung;
    ziehe("g1f3");
    EXPECT_EQ(haupt->FStartComputerBerechnug, 2);
    haupt->Timer_ZugAutoTimer();
    haupt->Timer_ZugAutoTimer();
    ASSERT_TRUE(haupt->analyseLaeuft());
    QColor alt;
    brett->FeldFaerben(feld("e8", true), Brett::Schachfarbe, brett->MarkSchach.Farbe);
    brett->MarkSchach.Feld = static_cast<int16_t>(feld("e8", true));

    haupt->analyseBeenden("ToolButton_StopClick");
    ASSERT_TRUE(haupt->AnalyseEndeAbwarten(20000));
    QCoreApplication::processEvents();
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_EQ(gv_Stellung, start);
    EXPECT_EQ(brett->MarkSchach.Feld, 0);
    EXPECT_EQ(brett->Feldfarbe(feld("e8", true)), Brett::Grundfarbe(feld("e8", true)));
    EXPECT_TRUE(gv_rochade_negK_offen);
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    // The person is to move again in the position before the move.
    ASSERT_TRUE(warteAufZug());
    EXPECT_EQ(Brett::ListenEnde(brett->ErlaubteZuege), 20);
    EXPECT_TRUE(haupt->PMenschAmZug);
    EXPECT_FALSE(haupt->FobenAmZug);
}

TEST_F(BrettSpielTest, TheBoardsKeysGoToTheMainWindowWhileItIsVisible) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    ziehe("e2e4");
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(gv_zaehler_history, 1);
    // Left takes the move back, through the main window's shortcut table.
    QKeyEvent taste(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(brett.get(), &taste);
    EXPECT_EQ(gv_zaehler_history, 0);
    ASSERT_TRUE(warteAufZug());
    // Hidden, the main window takes no keys from the board.
    haupt->hide();
    QKeyEvent zweite(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(brett.get(), &zweite);
    EXPECT_EQ(gv_zaehler_history, 0);
}

}  // namespace
