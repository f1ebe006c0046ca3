// A person plays whole games against the engine on the board window: a test driver picks the
// person's moves and clicks them; chess.js judges every move and the end of the game.

#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include <iostream>
#include <memory>
#include <random>

#include "engine/analyse.h"
#include "model/notation.h"
#include "spiel_fixture.h"
#include "ui/board/form_wandlung.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/remisregeln.h"
#include "zuege_helfer.h"

namespace {

using spiel_test::BrettSpielTest;
using spiel_test::schachJsPruefung;

constexpr int MaxHalbzuege = 160;

// Chooses the queen whenever the promotion dialog shows during the test.
class DameWaehlen : public QObject {
public:
    DameWaehlen() {
        m_uhr.setInterval(20);
        QObject::connect(&m_uhr, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<TForm_Wandlung*>(QApplication::activeModalWidget())) {
                ++gefragt;
                (dialog->BB_ws_Dame->isVisible() ? dialog->BB_ws_Dame : dialog->BB_sw_Dame)->click();
            }
        });
        m_uhr.start();
    }
    int gefragt = 0;

private:
    QTimer m_uhr;
};

// The person plays white or black; the seed of the driver's chance choices, or the level of
// the program's own analysis that chooses for the person (0: by chance).
struct Spielweise {
    bool MenschHatWeiss;
    unsigned Saat;
    int Stufe = 0;
};

class EnginePartie : public BrettSpielTest, public ::testing::WithParamInterface<Spielweise> {
protected:
    // The move that the program's own analysis at that level chooses for the person.
    int analysiert(int stufe) const {
        auto analyse = std::make_unique<TAnalyse>();
        analyse->Spiel = snapshotOfGame();
        analyse->Stellung = gv_Stellung;
        analyse->WeissUnten = gv_mensch_hat_weiss;
        analyse->Schwierigkeit = stufe;
        analyse->bfreund = haupt->FobenAmZug;
        analyse->EPFeld = haupt->vEPFeld;
        analyse->Run({});
        if (analyse->PIdxZuege1 < 1) {
            return -1;
        }
        const ZugEintrag& bester = analyse->Zuege[0];
        return zuege_test::indexVon(brett->ErlaubteZuege, bester.Von, bester.Nach);
    }

    // The person's choice: a mate when there is one, a capture of the most valuable piece most
    // of the time, else any move.
    int waehle(std::mt19937& zufall) const {
        const auto& liste = brett->ErlaubteZuege;
        const int n = Brett::ListenEnde(liste);
        for (int i = 0; i < n; ++i) {
            ZugEintrag zug;
            zug.Von = liste[i].Von;
            zug.Nach = liste[i].Nach;
            zug.Status = liste[i].Status;
            if (Remisregeln::ZugSetztMatt(gv_Stellung, zug, false, gv_mensch_hat_weiss)) {
                return i;
            }
        }
        int beste = -1;
        int besterWert = 0;
        for (int i = 0; i < n; ++i) {
            const int wert =
                std::abs(gv_Stellung[liste[i].Nach]) + ((liste[i].Status & ST_WANDLUNG) ? 5000 : 0);
            if (wert > besterWert) {
                besterWert = wert;
                beste = i;
            }
        }
        if (beste >= 0 && zufall() % 4 != 0) {
            return beste;
        }
        return static_cast<int>(zufall() % n);
    }
};

TEST_P(EnginePartie, AGameAtLevelOneEndsByTheRulesWithEveryMoveLegal) {
    const bool menschHatWeiss = GetParam().MenschHatWeiss;
    DameWaehlen dame;
    const unsigned saat = GetParam().Saat;
    std::mt19937 zufall(saat);
    neuesSpiel(menschHatWeiss, Spielmodus::EigeneEngine);
    ASSERT_EQ(haupt->vSchwierigkeit, 1);
    int zuegeMensch = 0;
    while (gv_zaehler_history < MaxHalbzuege) {
        ASSERT_TRUE(warteAufZug(400)) << "no list after half-move " << gv_zaehler_history;
        if (haupt->PSpielEnde) {
            break;
        }
        // The computer has answered every move of the person (and opened with white).
        ASSERT_EQ(gv_zaehler_history, 2 * zuegeMensch + (menschHatWeiss ? 0 : 1));
        int index = GetParam().Stufe > 0 ? analysiert(GetParam().Stufe) : -1;
        if (index < 0) {
            index = waehle(zufall);
        }
        const BrettZugEintrag zug = brett->ErlaubteZuege[index];
        klicke(zug.Von);
        klicke(zug.Nach);
        ASSERT_EQ(brett->ZugMensch, index);
        const int vorher = gv_zaehler_history;
        for (int i = 0; i < 10 && gv_zaehler_history == vorher; ++i) {
            takt();
        }
        ASSERT_EQ(gv_zaehler_history, vorher + 1);
        ++zuegeMensch;
        if (zuegeMensch == 12 && qEnvironmentVariableIsSet("TAVREL_SCREENSHOTS")) {
            // The board during the computer's move, for a look at it.
            animationAbschliessen = false;
            while (!haupt->AnimationLaeuft() && !haupt->PSpielEnde && gv_zaehler_history == vorher + 1) {
                takt();
            }
            brett->grab().save(qEnvironmentVariable("TAVREL_SCREENSHOTS") + "/partie-" +
                               (menschHatWeiss ? "weiss" : "schwarz") + ".png");
            animationAbschliessen = true;
        }
    }

    protokollPasstZurHistorie();
    const QStringList zuege = partieZuege();
    const QJsonObject urteil = schachJsPruefung(zuege);
    ASSERT_FALSE(urteil.isEmpty());
    ASSERT_TRUE(urteil["legal"].toBool()) << "illegal move " << urteil["bad"].toInt() << ": "
                                          << zuege.value(urteil["bad"].toInt()).toStdString();
    stellungWieSchachJs(urteil);
    const QString alle = box.texte.join('|');
    std::cout << "[ game ] person " << (menschHatWeiss ? "white" : "black") << " seed " << saat << " level "
              << GetParam().Stufe << ", " << zuege.size() << " half-moves, "
              << (haupt->PSpielEnde ? alle.toStdString() : std::string("no end")) << '\n';
    if (!haupt->PSpielEnde) {
        std::cout << "[ game ] " << urteil["fen"].toString().toStdString() << '\n';
        return;  // the bound: the rules have no fifty-move draw
    }
    const QString ergebnis = haupt->vPartiekopf.Ergebnis.text();
    const int n = (static_cast<int>(zuege.size()) + 1) / 2;
    const HistoryEintrag& letzter = gv_history[gv_zaehler_history - 1];
    if (letzter.Von == 0) {
        // The computer has no move: a closing entry.
        if (letzter.Status == ST_MATT) {
            EXPECT_TRUE(urteil["checkmate"].toBool());
            EXPECT_EQ(ergebnis.toStdString(), menschHatWeiss ? "1-0" : "0-1");
            EXPECT_TRUE(
                alle.contains(QString::fromUtf8("Sie haben mit %1 Zügen gewonnen!\rGlückwunsch!").arg(n)))
                << alle.toStdString();
        } else {
            EXPECT_EQ(letzter.Status, ST_REMIS | ST_PATT);
            EXPECT_TRUE(urteil["stalemate"].toBool());
            EXPECT_EQ(ergebnis.toStdString(), "1/2-1/2");
            EXPECT_TRUE(alle.contains(QString::fromUtf8("Patt Remis mit %1 Züge").arg(n)))
                << alle.toStdString();
        }
    } else if (urteil["checkmate"].toBool()) {
        EXPECT_EQ(ergebnis.toStdString(), menschHatWeiss ? "0-1" : "1-0");
        EXPECT_TRUE(alle.contains(QString::fromUtf8("Sie haben mit %1 Zügen verloren!").arg(n)))
            << alle.toStdString();
    } else if (urteil["stalemate"].toBool()) {
        EXPECT_EQ(ergebnis.toStdString(), "1/2-1/2");
        EXPECT_TRUE(alle.contains(QString::fromUtf8("Patt/Remis nach %1 Zügen!").arg(n)) ||
                    alle.contains(QString::fromUtf8("Patt Remis mit %1 Züge").arg(n)))
            << alle.toStdString();
    } else {
        // A draw by too little material or by repetition, declared with the computer's move.
        EXPECT_EQ(ergebnis.toStdString(), "1/2-1/2");
        EXPECT_NE(letzter.Status & ST_REMIS, 0);
        EXPECT_TRUE(alle.contains(QString::fromUtf8("Remis nach %1 Zügen!").arg(n))) << alle.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spielweisen, EnginePartie,
    ::testing::Values(Spielweise{true, 7}, Spielweise{false, 11}, Spielweise{false, 1, 2}),
    [](const ::testing::TestParamInfo<Spielweise>& parameter) {
        return std::string(parameter.param.MenschHatWeiss ? "PersonWhite" : "PersonBlack") +
               (parameter.param.Stufe > 0 ? "AtLevel" + std::to_string(parameter.param.Stufe)
                                          : std::string("ByChance"));
    });

class EngineStufen : public BrettSpielTest, public ::testing::WithParamInterface<int> {};

// At every level the computer answers with legal moves, with either colour.
TEST_P(EngineStufen, TheComputerAnswersWithEitherColour) {
    for (bool menschHatWeiss : {true, false}) {
        haupt->vSchwierigkeit = GetParam();
        neuesSpiel(menschHatWeiss, Spielmodus::EigeneEngine);
        std::mt19937 zufall(3);
        for (int zug = 0; zug < 2; ++zug) {
            ASSERT_TRUE(warteAufZug(400));
            ASSERT_FALSE(haupt->PSpielEnde);
            ASSERT_EQ(gv_zaehler_history, 2 * zug + (menschHatWeiss ? 0 : 1));
            const auto& liste = brett->ErlaubteZuege;
            const BrettZugEintrag gewaehlt = liste[zufall() % Brett::ListenEnde(liste)];
            klicke(gewaehlt.Von);
            klicke(gewaehlt.Nach);
            const int vorher = gv_zaehler_history;
            for (int i = 0; i < 10 && gv_zaehler_history == vorher; ++i) {
                takt();
            }
            ASSERT_EQ(gv_zaehler_history, vorher + 1);
        }
        ASSERT_TRUE(warteAufZug(400));
        EXPECT_EQ(gv_zaehler_history, menschHatWeiss ? 4 : 5);
        protokollPasstZurHistorie();
        const QJsonObject urteil = schachJsPruefung(partieZuege());
        EXPECT_TRUE(urteil["legal"].toBool()) << GetParam();
        stellungWieSchachJs(urteil);
    }
}

INSTANTIATE_TEST_SUITE_P(Stufen, EngineStufen, ::testing::Values(1, 2, 3, 4));

}  // namespace
