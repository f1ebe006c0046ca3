// The analysis driver's steps: set-up and material, ordering, disambiguation marks, the list
// cut, the deep-run decision, the starting situation; and phase 1 without a legal move.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "engine/analyse.h"
#include "engine/uhr.h"
#include "engine_test_support.h"

using namespace engine_test;

namespace {

// A move record with a value and status.
ZugEintrag zug(int von, int nach, int wert, uint16_t status = 0) {
    ZugEintrag z;
    z.Von = static_cast<int16_t>(von);
    z.Nach = static_cast<int16_t>(nach);
    z.Wert = static_cast<int16_t>(wert);
    z.Status = status;
    return z;
}

std::unique_ptr<TAnalyse> mitZuegen(std::initializer_list<ZugEintrag> zuege) {
    auto a = std::make_unique<TAnalyse>();
    a->Spiel = snapshotOfGame();
    a->Stellung = gc_Grundstellung;
    int i = 0;
    for (const ZugEintrag& z : zuege) {
        a->Zuege[i++] = z;
    }
    a->PIdxZuege1 = i;
    return a;
}

std::unique_ptr<TAnalyse> mitWerten(std::initializer_list<int> werte) {
    auto a = std::make_unique<TAnalyse>();
    a->Spiel = snapshotOfGame();
    int i = 0;
    for (int w : werte) {
        a->Zuege[i] = zug(31 + i % 8, 41 + i % 8, w);
        ++i;
    }
    a->PIdxZuege1 = i;
    return a;
}

// The game globals that the driver reads, restored afterwards.
class SpielGuard {
public:
    SpielGuard()
        : versetzt(gv_Figuren_versetzt),
          zaehler(gv_zaehler_history),
          history(gv_history),
          grenze1(gv_Grenze1_Hochschalten),
          grenze2(gv_Grenze2_Hochschalten) {}
    ~SpielGuard() {
        gv_Figuren_versetzt = versetzt;
        gv_zaehler_history = zaehler;
        gv_history = history;
        gv_Grenze1_Hochschalten = grenze1;
        gv_Grenze2_Hochschalten = grenze2;
    }

private:
    CastlingGuard rochade;
    bool versetzt;
    uint16_t zaehler;
    typ_history history;
    int grenze1, grenze2;
};

}  // namespace

TEST(AnalyseInitialisiere, MaterialCountsFromZeroAtLevelsOneToFive) {
    SpielGuard guard;
    // Bottom: king, queen, two pawns; top: king, rook, knight.
    const Position p = fromFen("4k3/8/8/2n5/8/3r4/PP6/3QK3 b - - 0 1");
    for (int stufe : {1, 3, 5}) {
        TAnalyse a;
        a.Spiel = snapshotOfGame();
        a.Stellung = p.stellung;
        a.Initialisiere(true, stufe);
        EXPECT_EQ(a.MaterialUnten, 5400 + 1200);
        EXPECT_EQ(a.MaterialOben, 3000 + 1800);
        EXPECT_EQ(a.Materialbilanz, 4800 - 6600);
        EXPECT_EQ(a.Spielinfo.MaterialEigen, 4800);
        EXPECT_EQ(a.Spielinfo.MaterialGegner, 6600);
        EXPECT_TRUE(a.Spielinfo.Endphase);  // 4800 without pawns is 9000 or less
    }
    TAnalyse a;
    a.Spiel = snapshotOfGame();
    a.Stellung = p.stellung;
    a.Initialisiere(true, -1);
    EXPECT_EQ(a.MaterialUnten, 10800);
    EXPECT_EQ(a.MaterialOben, 10800);
    EXPECT_EQ(a.Materialbilanz, 0);
}

TEST(AnalyseInitialisiere, StartPositionIsNoEndPhaseAndStartPhasesFollowTheHistory) {
    SpielGuard guard;
    TAnalyse a;
    a.Spiel = snapshotOfGame();
    a.Stellung = gc_Grundstellung;
    a.Spiel.FigurenVersetzt = false;
    a.Spiel.ZaehlerHistory = a.Settings.StartEnde + 1;
    a.Initialisiere(false, 3);
    EXPECT_FALSE(a.Spielinfo.Endphase);
    EXPECT_FALSE(a.Spielinfo.Startphase1);
    EXPECT_TRUE(a.Spielinfo.Startphase2);
    EXPECT_EQ(a.KoenigUnten, 95);
    EXPECT_EQ(a.KoenigOben, 25);
    a.Spiel.FigurenVersetzt = true;
    a.Initialisiere(false, 3);
    EXPECT_FALSE(a.Spielinfo.Startphase2);
}

TEST(AnalyseSortiereZuege, OrderRules) {
    struct Fall {
        const char* name;
        std::initializer_list<ZugEintrag> zuege;
        std::initializer_list<int> erwartet;  // from-squares in the sorted order
    };
    const Fall faelle[] = {
        {"highest first, ties keep the earlier move",
         {zug(81, 71, 5), zug(82, 72, 9), zug(83, 73, 9), zug(84, 74, -3)},
         {82, 83, 81, 84}},
        {"a win is taken as soon as it is reached",
         {zug(81, 71, 900), zug(82, 72, 100, ST_GEWINN), zug(83, 73, 2000)},
         {82, 83, 81}},
        {"illegal moves and unvalued moves fall off",
         {zug(81, 71, -18100, ST_MATT), zug(82, 72, 4), zug(83, 73, -32000), zug(84, 74, -18099)},
         {82, 84}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = mitZuegen(f.zuege);
        bool keinZug = true;
        bool patt = true;
        a->SortiereZuege(false, keinZug, patt);
        EXPECT_FALSE(keinZug);
        EXPECT_FALSE(patt);
        ASSERT_EQ(a->PIdxZuege1, static_cast<int>(f.erwartet.size()));
        int i = 0;
        for (int von : f.erwartet) {
            EXPECT_EQ(a->Zuege[i++].Von, von);
        }
    }
}

TEST(AnalyseSortiereZuege, NoLegalMoveTellsMateFromStalemate) {
    CastlingGuard guard;
    struct Fall {
        const char* fen;
        bool patt;
    };
    for (const Fall& f :
         {Fall{"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true}, Fall{"6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", false}}) {
        SCOPED_TRACE(f.fen);
        const Position p = fromFen(f.fen);
        auto a = std::make_unique<TAnalyse>();
        a->Spiel = snapshotOfGame();
        a->Stellung = p.stellung;
        a->Zuege[0] = zug(28, 27, -18100, ST_MATT);
        a->PIdxZuege1 = 1;
        bool keinZug = false;
        bool patt = !f.patt;
        a->SortiereZuege(true, keinZug, patt);
        EXPECT_EQ(a->PIdxZuege1, 0);
        EXPECT_TRUE(keinZug);
        EXPECT_EQ(patt, f.patt);
    }
}

TEST(AnalyseAnaMain1, WithoutALegalMoveNoPoolRunHappens) {
    CastlingGuard guard;
    struct Fall {
        const char* fen;
        bool patt;
    };
    for (const Fall& f :
         {Fall{"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true}, Fall{"6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", false}}) {
        SCOPED_TRACE(f.fen);
        const Position p = fromFen(f.fen);
        auto a = std::make_unique<TAnalyse>();
        a->Spiel = snapshotOfGame();
        a->Stellung = p.stellung;
        bool patt = false;
        bool keinZug = false;
        a->AnaMain1(patt, keinZug, 4, 0, p.obenAmZug);
        EXPECT_TRUE(keinZug);
        EXPECT_EQ(patt, f.patt);
        EXPECT_EQ(a->PIdxZuege1, 0);
        EXPECT_EQ(a->Spielinfo.Knoten, 0);
        EXPECT_EQ(a->Spielinfo.ZuegeErlaubt, 0);
        EXPECT_EQ(a->Spielinfo.ZuegeAusgeschlossen, a->Spielinfo.ZuegeTiefe1);
        EXPECT_TRUE(a->Zeilen.empty());
    }
}

TEST(AnalyseMarkiereMehrdeutige, BothMovesOfAPairGetTheMark) {
    CastlingGuard guard;
    struct Fall {
        const char* fen;
        const char* von1;
        const char* von2;
        const char* nach;
        uint16_t marke;
    };
    const Fall faelle[] = {
        {"R6R/8/8/8/8/2k5/8/4K3 w - - 0 1", "a8", "h8", "d8", ST_SAN_SPALTE},  // same row
        {"7k/R7/8/8/8/8/R7/4K3 w - - 0 1", "a7", "a2", "a5", ST_SAN_REIHE},    // same column
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fen);
        const Position p = fromFen(f.fen);
        auto a = std::make_unique<TAnalyse>();
        a->Spiel = snapshotOfGame();
        a->Stellung = p.stellung;
        bool patt = false;
        bool keinZug = false;
        a->AnaMain1(patt, keinZug, -1, 0, p.obenAmZug);
        int markiert = 0;
        for (int i = 0; i < a->PIdxZuege1; ++i) {
            const ZugEintrag& z = a->Zuege[i];
            const bool paar =
                z.Nach == square(f.nach) && (z.Von == square(f.von1) || z.Von == square(f.von2));
            const uint16_t marken = z.Status & (ST_SAN_REIHE | ST_SAN_SPALTE);
            if (paar) {
                EXPECT_EQ(marken, f.marke);
                ++markiert;
            } else if (std::abs(p.stellung[z.Von]) == KOENIG) {
                EXPECT_EQ(marken, 0);  // no twin
            }
        }
        EXPECT_EQ(markiert, 2);
    }
}

TEST(AnalyseKuerzeZugliste, ThresholdsByPosition) {
    EXPECT_EQ(KuerzeSchwelle(1), 9000);
    EXPECT_EQ(KuerzeSchwelle(2), 9000);
    EXPECT_EQ(KuerzeSchwelle(3), 3000);
    EXPECT_EQ(KuerzeSchwelle(5), 1801);
    EXPECT_EQ(KuerzeSchwelle(8), 1200);
    EXPECT_EQ(KuerzeSchwelle(9), 600);
    EXPECT_EQ(KuerzeSchwelle(11), 600);
    EXPECT_EQ(KuerzeSchwelle(12), 299);
}

TEST(AnalyseKuerzeZugliste, CutCases) {
    struct Fall {
        const char* name;
        std::initializer_list<int> werte;
        int liste;
        int beruecksichtigt;
    };
    const Fall faelle[] = {
        {"a negative fourth move 3001 below the third",
         {500, 400, 300, -2701, -2800, -2900, -3000, -3100, -3200, -3300, -3400},
         11,
         3},
        {"3000 below is still considered",
         {500, 400, 300, -2700, -2800, -2900, -3000, -3100, -3200, -3300, -3400},
         11,
         11},
        {"below the floor", {500, 400, 300, 200, 100, 0, -100, -200, -300, -400, -500, -1200}, 12, 11},
        {"ten moves are never cut by the thresholds",
         {500, 400, 300, -5000, -5100, -5200, -5300, -5400, -5500, -5600},
         10,
         10},
        {"a drop of more than 9000 ends the list", {9500, 600, -8500, -8700}, 2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = mitWerten(f.werte);
        int beruecksichtigt = -1;
        a->KuerzeZugliste(beruecksichtigt);
        EXPECT_EQ(a->PIdxZuege1, f.liste);
        EXPECT_EQ(beruecksichtigt, f.beruecksichtigt);
    }
}

namespace {

// An analysis after its first pool run at level stufe with n considered moves.
std::unique_ptr<TAnalyse> nachErstemLauf(int stufe, int n, int zeitTiefe5) {
    auto a = std::make_unique<TAnalyse>();
    a->Spiel = snapshotOfGame();
    a->Stellung = gc_Grundstellung;
    a->Schwierigkeit = stufe;
    a->PruefeSinnvoll = true;
    for (int i = 0; i < n; ++i) {
        a->Zuege[i] = zug(81 + i % 8, 71 + i % 8, 100 - i);
    }
    a->PIdxZuege1 = n;
    a->Spielinfo.ZuegeTiefe1 = n;
    a->Spielinfo.ZuegeErlaubt = n;
    a->Spielinfo.ZuegeBeruecksichtigt = n;
    a->Spielinfo.ZeitTiefe5 = zeitTiefe5;
    return a;
}

}  // namespace

TEST(AnalyseAnaMain2, DeepRunDecision) {
    SpielGuard guard;
    gv_Grenze1_Hochschalten = 5000;
    gv_Grenze2_Hochschalten = 850;
    struct Fall {
        const char* name;
        int stufe;
        int zuege;
        int zeit;
        bool startphase2;
        bool tief;
        int tiefe;
    };
    const Fall faelle[] = {
        {"level 3, product 26000", 3, 13, 2000, false, false, 5},
        {"level 3, product 24000", 3, 12, 2000, false, true, 6},
        {"level 3, product 4800: one increment", 3, 12, 400, false, true, 7},
        {"level 3, product 600: two increments", 3, 12, 50, false, true, 8},
        {"level 4, product 0: three increments", 4, 12, 0, false, true, 10},
        {"level 5 ignores the product", 5, 20, 9000, false, true, 8},
        {"start phase 2: level 3 exactly 6", 3, 12, 0, true, true, 6},
        {"start phase 2: level 4 exactly 7", 4, 12, 0, true, true, 7},
        {"start phase 2: level 5 exactly 8", 5, 12, 0, true, true, 8},
        {"level 2 never", 2, 12, 0, false, false, 5},
    };
    gv_zaehler_history = 8;
    gv_Figuren_versetzt = false;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto a = nachErstemLauf(f.stufe, f.zuege, f.zeit);
        a->Spielinfo.MaxTiefe = 5;
        a->Spielinfo.Startphase2 = f.startphase2;
        a->AnaMain2(true);
        EXPECT_EQ(a->Spielinfo.TiefeSuchen, f.tief);
        EXPECT_EQ(a->Spielinfo.MaxTiefe, f.tiefe);
    }
}

TEST(AnalyseAnaMain2, NoDeepRunEarlyInAGameOrWithAWinOrAStop) {
    SpielGuard guard;
    gv_Figuren_versetzt = false;
    gv_zaehler_history = 4;
    auto a = nachErstemLauf(4, 12, 0);
    a->AnaMain2(true);
    EXPECT_FALSE(a->Spielinfo.TiefeSuchen);

    gv_zaehler_history = 8;
    a = nachErstemLauf(4, 12, 0);
    a->Zuege[0].Status |= ST_GEWINN;
    a->AnaMain2(true);
    EXPECT_FALSE(a->Spielinfo.TiefeSuchen);

    a = nachErstemLauf(4, 12, 0);
    a->EigenerAbbruch.store(true);
    a->AnaMain2(true);
    EXPECT_FALSE(a->Spielinfo.TiefeSuchen);
}

TEST(AnalyseAnaMain2, ExcludedMovesTextEndsWithTheCountOfTheRest) {
    SpielGuard guard;
    gv_Figuren_versetzt = true;
    auto a = nachErstemLauf(4, 60, 0);
    // The fourth move lies more than 3000 below the third: three moves are considered.
    a->Zuege[0].Wert = 3000;
    a->Zuege[1].Wert = 2900;
    a->Zuege[2].Wert = 2800;
    for (int i = 3; i < 60; ++i) {
        a->Zuege[i].Wert = static_cast<int16_t>(-1000 - i);
    }
    a->AnaMain2(true);
    ASSERT_TRUE(a->Spielinfo.TiefeSuchen);
    EXPECT_EQ(a->Spielinfo.ZuegeBeruecksichtigt, 3);
    EXPECT_EQ(a->PIdxZuege1, 3);
    const QString text = QString::fromStdString(a->Spielinfo.AusgeschlosseneZuege);
    EXPECT_TRUE(text.startsWith(" D2D3(-1003) E2E3(-1004)")) << text.toStdString();
    EXPECT_LE(text.size(), 255);
    // Entries of 12 characters: the text passes 235 after 20 of them (positions 3 to 22).
    EXPECT_TRUE(text.endsWith(" D2D3(-1019) E2E3(-1020) F2F3(-1021) G2G3(-1022)..37")) << text.toStdString();
}

TEST(AnalyseAnaMain2, PromotionAttemptInTheEndPhase) {
    SpielGuard guard;
    gv_Figuren_versetzt = true;
    const Position p = fromFen("4k3/8/8/8/8/8/P7/4K2R w - - 0 1");
    for (int abstand : {499, 500}) {
        SCOPED_TRACE(abstand);
        auto a = std::make_unique<TAnalyse>();
        a->Spiel = snapshotOfGame();
        a->Stellung = p.stellung;
        a->Schwierigkeit = 2;
        a->Spielinfo.Endphase = true;
        a->Zuege[0] = zug(square("h1"), square("h8"), 1000);
        a->Zuege[1] = zug(square("a2"), square("a4"), static_cast<int16_t>(1000 - abstand));
        a->PIdxZuege1 = 2;
        a->Spielinfo.ZuegeBeruecksichtigt = 2;
        a->AnaMain2(false);
        EXPECT_EQ(a->Spielinfo.VersuchWandlung, abstand < 500);
    }
}

TEST(AnalyseBerechneAusgangslage, RatingAndItsAverage) {
    SpielGuard guard;
    auto a = mitWerten({500, 100, -299, -300, -400, -500, -600, -700});
    a->Spielinfo.ZuegeTiefe1 = 8;
    a->Spielinfo.ZuegeAusgeschlossen = 0;
    gv_history.assign(10, HistoryEintrag{});
    gv_zaehler_history = 10;
    gv_history[8].Ausgangslage = 20;
    gv_history[6].Ausgangslage = -10;
    gv_history[4].Ausgangslage = 0;  // ends the average
    gv_history[2].Ausgangslage = 40;
    a->Spiel = snapshotOfGame();
    // m = min(8, 8 div 2 + 1) = 5; 3 of them above -300: Round(100 / 5 x 3) - 50 = 10.
    EXPECT_EQ(a->BerechneAusgangslage(8), 10);
    EXPECT_EQ(a->Spielinfo.AusgangslageSchnitt, 7);  // Round((10 + 20 - 10) / 3)

    // Many illegal moves lower the rating; 0 becomes 1.
    a->Spielinfo.ZuegeTiefe1 = 30;
    a->Spielinfo.ZuegeAusgeschlossen = 22;  // 73 %
    gv_history.clear();
    a->Spiel = snapshotOfGame();
    EXPECT_EQ(a->BerechneAusgangslage(2), 30);  // m = 2, both good: 50, minus 20
    a->Spielinfo.ZuegeAusgeschlossen = 28;      // 93 %
    EXPECT_EQ(a->BerechneAusgangslage(2), 10);
    auto b = mitWerten({-400, -500});
    b->Spielinfo.ZuegeTiefe1 = 4;
    b->Spielinfo.ZuegeAusgeschlossen = 2;
    EXPECT_EQ(b->BerechneAusgangslage(2), -50);
    auto c = mitWerten({400, -500, -600, -700});
    c->Spielinfo.ZuegeTiefe1 = 4;
    EXPECT_EQ(c->BerechneAusgangslage(2), 1);  // Round(100 / 2 x 1) - 50 = 0
}

TEST(AnalyseWertPlusSumme, SumsStayWithinTheValuesOfLegalMoves) {
    EXPECT_EQ(WertPlusSumme(100, 250), 350);
    EXPECT_EQ(WertPlusSumme(-17000, -20000), -17999);
    EXPECT_EQ(WertPlusSumme(17000, 20000), 17999);
    EXPECT_EQ(WertPlusSumme(-18099, -5000), -18099);
    EXPECT_EQ(WertPlusSumme(18098, 5000), 18098);
    // A sorted list keeps every legal move whatever the sums.
    auto a = mitWerten({-17000, -16000, 200});
    a->Zuege[0].Wert = WertPlusSumme(a->Zuege[0].Wert, -30000);
    bool keinZug = false;
    bool patt = false;
    a->SortiereZuege(false, keinZug, patt);
    EXPECT_EQ(a->PIdxZuege1, 3);
}
