// The display-state rules as a table, without a window.

#include <gtest/gtest.h>
#include <QLocale>

#include <functional>

#include "model/programmwerte.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/mainwindow/anzeigeregeln.h"

namespace {
class AnzeigeRegelnTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv_cfg.Sprache = "German";
        ASSERT_TRUE(TFrmLgTexte::LadeTexte());
    }
    void TearDown() override {
        gv_cfg = gt_cfg_type{};
        TFrmLgTexte::SetzeTexte({});
    }
};

// The person to move at the start of a new game against the own engine.
AnzeigeStand neuesSpiel() {
    AnzeigeStand s;
    s.MenschAmZug = true;
    s.Zaehler = 0;
    s.MaxHistory = -1;
    return s;
}

std::string panel(const AnzeigeZustand& z, int i) {
    return z.Panels[i] ? z.Panels[i]->toStdString() : "<left>";
}
}  // namespace

TEST_F(AnzeigeRegelnTest, NavigationAndStopByGameSituation) {
    struct Fall {
        const char* name;
        std::function<void(AnzeigeStand&)> stand;
        bool stop, vor, bisEnde, zurueck, figurentausch, setzeFiguren, stufen;
    };
    const Fall faelle[] = {
        {"new game, person to move", [](AnzeigeStand&) {}, false, false, false, false, true, true, true},
        {"new game with a playable proposal", [](AnzeigeStand& s) { s.VorschlagSetzen = true; }, false, true,
         false, false, true, true, true},
        {"person took back two half-moves",
         [](AnzeigeStand& s) {
             s.Zaehler = 2;
             s.MaxHistory = 3;
         },
         false, true, true, true, true, true, true},
        {"computer thinking in mode 0",
         [](AnzeigeStand& s) {
             s.MenschAmZug = false;
             s.Zaehler = 1;
             s.MaxHistory = 0;
             s.EinzigerHalbzugUnten = true;
         },
         true, false, false, false, false, true, true},
        {"external engine to move in mode 2: it can be stopped",
         [](AnzeigeStand& s) {
             s.MenschAmZug = false;
             s.SpieltGegen = Spielmodus::MenschGegenUci;
             s.Zaehler = 3;
             s.MaxHistory = 2;
         },
         true, false, false, false, false, false, false},
        {"correspondence, opponent to move",
         [](AnzeigeStand& s) {
             s.MenschAmZug = false;
             s.SpieltGegen = Spielmodus::Fernschach;
         },
         false, false, false, false, false, false, false},
        {"automatic run under way",
         [](AnzeigeStand& s) {
             s.AutoLauf = true;
             s.Zaehler = 2;
             s.MaxHistory = 5;
         },
         true, false, false, false, false, true, true},
        {"one half-move by the top side (computer opened)",
         [](AnzeigeStand& s) {
             s.Zaehler = 1;
             s.MaxHistory = 0;
         },
         false, false, false, false, true, true, true},
        {"one half-move by the bottom side in person against person",
         [](AnzeigeStand& s) {
             s.SpieltGegen = Spielmodus::MenschGegenMensch;
             s.Zaehler = 1;
             s.MaxHistory = 0;
         },
         false, false, false, true, true, true, false},
        {"game ended: swap off, set-up on",
         [](AnzeigeStand& s) {
             s.SpielEnde = true;
             s.Zaehler = 10;
             s.MaxHistory = 9;
         },
         false, false, false, true, false, true, true},
    };
    for (const Fall& fall : faelle) {
        AnzeigeStand s = neuesSpiel();
        fall.stand(s);
        const AnzeigeZustand z = AnzeigeRegeln(s);
        EXPECT_EQ(z.Stop, fall.stop) << fall.name;
        EXPECT_EQ(z.Vor, fall.vor) << fall.name;
        EXPECT_EQ(z.BisEnde, fall.bisEnde) << fall.name;
        EXPECT_EQ(z.Zurueck, fall.zurueck) << fall.name;
        EXPECT_EQ(z.Figurentausch, fall.figurentausch) << fall.name;
        EXPECT_EQ(z.SetzeFiguren, fall.setzeFiguren) << fall.name;
        EXPECT_EQ(z.Stufen, fall.stufen) << fall.name;
        EXPECT_EQ(z.Optimieren, fall.stufen) << fall.name;
    }
}

TEST_F(AnzeigeRegelnTest, MenusByPlayMode) {
    struct Fall {
        int modus;
        bool menschMenschVorher;
        bool fernschach, werFaengtAn, menschMensch;
        const char* panel0;
    };
    const Fall faelle[] = {
        {Spielmodus::EigeneEngine, false, true, true, true, "Mittel"},
        {Spielmodus::EngineGegenUci, false, true, true, true, "Mittel"},
        {Spielmodus::MenschGegenUci, false, true, true, true, "UCI 2500"},
        {Spielmodus::Fernschach, true, false, false, false, "Fernschach"},
        {Spielmodus::MenschGegenMensch, true, false, false, true, "Mensch gegen Mensch"},
        {Spielmodus::MenschGegenMensch, false, false, false, false, "Mensch gegen Mensch"},
    };
    for (const Fall& fall : faelle) {
        AnzeigeStand s = neuesSpiel();
        s.SpieltGegen = fall.modus;
        s.MenschMenschAn = fall.menschMenschVorher;
        s.UciZeit = 2500;
        s.Zaehler = 4;
        s.MaxHistory = 3;
        s.Rechenzeit = 1000;
        s.BerechneteZuege = 500;
        const AnzeigeZustand z = AnzeigeRegeln(s);
        EXPECT_EQ(z.Fernschach, fall.fernschach) << fall.modus;
        EXPECT_EQ(z.WerFaengtAn, fall.werFaengtAn) << fall.modus;
        EXPECT_EQ(z.MenschMensch, fall.menschMensch) << fall.modus;
        EXPECT_EQ(panel(z, 0), fall.panel0) << fall.modus;
        if (fall.modus >= Spielmodus::MenschGegenUci) {
            for (int i = 1; i <= 4; ++i) {
                EXPECT_EQ(panel(z, i), "") << fall.modus << " panel " << i;
            }
        }
    }
}

TEST_F(AnzeigeRegelnTest, StatisticsPanelsByArgumentAndBook) {
    struct Fall {
        const char* name;
        std::function<void(AnzeigeStand&)> stand;
        const char* p1;
        const char* p3;
        const char* p4;
    };
    const Fall faelle[] = {
        {"no half-move yet: panels stay whatever the argument", [](AnzeigeStand& s) { s.Rechenzeit = 0; },
         "<left>", "<left>", "<left>"},
        {"computer move of 2 s with 3000 thousand moves",
         [](AnzeigeStand& s) {
             s.Zaehler = 1;
             s.MaxHistory = 0;
             s.Rechenzeit = 2000;
             s.BerechneteZuege = 3000;
         },
         "<left>", "3,0 MZ", "90,0 MZ/min"},
        {"a move measured at 0 ms clears instead of dividing",
         [](AnzeigeStand& s) {
             s.Zaehler = 1;
             s.MaxHistory = 0;
             s.Rechenzeit = 0;
             s.BerechneteZuege = 3000;
         },
         "", "", ""},
        {"argument -1 leaves the panels",
         [](AnzeigeStand& s) {
             s.Zaehler = 1;
             s.MaxHistory = 0;
             s.Rechenzeit = -1;
         },
         "<left>", "<left>", "<left>"},
        {"replayed game shows Playback",
         [](AnzeigeStand& s) {
             s.Zaehler = 5;
             s.MaxHistory = 9;
             s.FremdePartie = true;
         },
         "", "", "Playback"},
        {"book move with the continuation's code",
         [](AnzeigeStand& s) {
             s.Zaehler = 2;
             s.MaxHistory = 1;
             s.LetzterHalbzugBuch = true;
             s.BuchEcoFortsetzung = "C20";
         },
         "<left>", "Eröffng.DB", "C20"},
        {"book move while the book lacks its slots",
         [](AnzeigeStand& s) {
             s.Zaehler = 2;
             s.MaxHistory = 1;
             s.LetzterHalbzugBuch = true;
         },
         "<left>", "Eröffng.DB", ""},
    };
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const Fall& fall : faelle) {
        AnzeigeStand s = neuesSpiel();
        fall.stand(s);
        const AnzeigeZustand z = AnzeigeRegeln(s);
        EXPECT_EQ(panel(z, 0), "Mittel") << fall.name;
        EXPECT_EQ(panel(z, 1), fall.p1) << fall.name;
        EXPECT_EQ(panel(z, 3), fall.p3) << fall.name;
        EXPECT_EQ(panel(z, 4), fall.p4) << fall.name;
    }
    QLocale::setDefault(QLocale::system());
}

TEST_F(AnzeigeRegelnTest, DrawHintRepeatsOnlyTwentyHalfMovesLater) {
    AnzeigeStand s = neuesSpiel();
    s.RemisMoeglich = true;
    s.Zaehler = 14;
    s.MaxHistory = 13;
    AnzeigeZustand z = AnzeigeRegeln(s);
    EXPECT_TRUE(z.Remis);
    EXPECT_TRUE(z.RemisHinweis);
    s.RemisHinweisZug = 14;
    for (int zaehler : {15, 33}) {
        s.Zaehler = zaehler;
        s.MaxHistory = zaehler - 1;
        z = AnzeigeRegeln(s);
        EXPECT_TRUE(z.Remis) << zaehler;
        EXPECT_FALSE(z.RemisHinweis) << zaehler;
    }
    s.Zaehler = 34;
    s.MaxHistory = 33;
    EXPECT_TRUE(AnzeigeRegeln(s).RemisHinweis);
    s.SpielEnde = true;
    z = AnzeigeRegeln(s);
    EXPECT_FALSE(z.Remis);
    EXPECT_FALSE(z.RemisHinweis);
}

TEST_F(AnzeigeRegelnTest, SavingOpeningViewerProposalAndUciItems) {
    AnzeigeStand s = neuesSpiel();
    AnzeigeZustand z = AnzeigeRegeln(s);
    EXPECT_FALSE(z.Speichern);
    EXPECT_TRUE(z.EroeffnungAnsehen);
    EXPECT_FALSE(z.Vorschlag);
    EXPECT_TRUE(z.MenschUci);
    EXPECT_EQ(z.FigurentauschText, 74);
    EXPECT_EQ(z.StufeHaken, 3);
    EXPECT_FALSE(z.FortschrittSichtbar);

    s.PartieGesichert = false;
    EXPECT_TRUE(AnzeigeRegeln(s).Speichern);
    s.PartieGesichert = true;
    s.FigurenVersetzt = true;
    EXPECT_TRUE(AnzeigeRegeln(s).Speichern);

    s = neuesSpiel();
    s.Eroeffnung = false;
    s.VorschlagWartet = true;
    s.FenStart = true;  // a game started from a FEN position
    s.FremdePartie = true;
    s.Schwierigkeit = 9;
    s.MenschAmZug = false;
    z = AnzeigeRegeln(s);
    EXPECT_FALSE(z.EroeffnungAnsehen);
    EXPECT_TRUE(z.Vorschlag);
    EXPECT_FALSE(z.MenschUci);
    EXPECT_EQ(z.FigurentauschText, 77);
    EXPECT_EQ(z.StufeHaken, 0);
    EXPECT_TRUE(z.FortschrittSichtbar);
}

TEST(SituationAusBewertung, ChancesMarkFromTheAverage) {
    const std::pair<int, int> faelle[] = {{0, 0},  {-50, 1}, {50, 9},  {1, 5},
                                          {-1, 5}, {-44, 1}, {-43, 2}, {12, 6}};
    for (auto [mittel, erwartet] : faelle) {
        EXPECT_EQ(SituationAusBewertung(mittel), erwartet) << mittel;
    }
}
