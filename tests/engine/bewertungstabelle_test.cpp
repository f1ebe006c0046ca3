// The evaluation table: baseline, level-1 chance, endgame modes and scaling, relative terms,
// sums and scores, the cleared pawn path, the stop flag and the page writers' calls.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bewertung_test_support.h"
#include "engine/analyse.h"
#include "engine/bewertungsseite.h"
#include "model/notation.h"

namespace {

using namespace eval_test;

// Records what the table hands to the page writers.
class Aufnahme final : public BewertungsSeite {
public:
    std::vector<std::string> aufrufe;
    std::vector<BewertungEintrag> eintraege;
    int letzter = -1;
    gt_Spielinfo kopf;
    bool kopfSeite = false;
    bool fussStartphase2 = false;
    struct Zeile {
        SuchZeile zeile;
        bool erste, letzte;
        int spalten;
    };
    std::vector<Zeile> zeilen;

    void SchreibeHTML_Kopf(const Spielstatistik&, const gt_Spielinfo& info, bool seite) override {
        aufrufe.push_back("Kopf");
        kopf = info;
        kopfSeite = seite;
    }
    void SchreibeHTML_Zeilen_Werte(const std::vector<BewertungEintrag>& e, int l) override {
        aufrufe.push_back("Zeilen_Werte");
        eintraege = e;
        letzter = l;
    }
    void SchreibeHTML_Fuss_Wert(bool startphase2) override {
        aufrufe.push_back("Fuss_Wert");
        fussStartphase2 = startphase2;
    }
    void SchreibeHTML_AnalyseSchlage(const SuchZeile& z, bool erste, bool letzte, int spalten) override {
        aufrufe.push_back("AnalyseSchlage");
        zeilen.push_back({z, erste, letzte, spalten});
    }
};

// An analysis of the FEN after its legality pass, as the table finds it: a set-up position (no
// opening phase), Random 0, the given level; its page writers and chance are the test's.
struct Tabelle {
    std::unique_ptr<TAnalyse> analyse = std::make_unique<TAnalyse>();
    Aufnahme seite;
    RandomSource zufall{1};

    Tabelle(const std::string& fen, int stufe, int random = 0) {
        gv_Figuren_versetzt = true;
        const Position p = fromFen(fen);
        TAnalyse& a = *analyse;
        a.Stellung = p.stellung;
        a.WeissUnten = p.weissUnten;
        a.Schwierigkeit = stufe;
        a.EPFeld = p.ep;
        a.bfreund = p.obenAmZug;
        a.Settings.Zufall = random;
        a.Settings.StartEnde = 6;
        a.Spiel = snapshotOfGame();
        a.Seite = &seite;
        a.Zufallsquelle = &zufall;
        bool patt = false;
        bool keinZug = false;
        a.LegalityPass(patt, keinZug, stufe, p.ep, p.obenAmZug);
    }
    int index(const char* von, const char* nach) const {
        for (int i = 0; i < analyse->PIdxZuege1; ++i) {
            if (analyse->Zuege[i].Von == square(von) && analyse->Zuege[i].Nach == square(nach)) {
                return i;
            }
        }
        throw std::runtime_error(std::string("no move ") + von + nach);
    }
    void run() { analyse->Bewertungstabelle(analyse->bfreund, analyse->Schwierigkeit); }

    // The raw terms of root move i (or of the baseline for -1), as a fresh context gives them
    // with the table's summary.
    BewertungEintrag raw(int i) {
        TAnalyse& a = *analyse;
        gt_Spielinfo info = a.Spielinfo;
        CopyPawnShields(a.Stellung, info);
        RandomSource z(1);
        EvaluationContext kontext({a.Settings.StartEnde, a.Settings.Zufall, "x"}, z);
        BewertungEintrag e;
        if (i < 0) {
            kontext.BewerteZug(a.bfreund, a.Stellung, ZugEintrag{}, info, 0, 0, e);
            return e;
        }
        const ZugEintrag& zug = a.Zuege[i];
        Stellung nachher = a.Stellung;
        TTools::ZugSetzen(nachher, zug, DAME);
        kontext.BewerteZug(a.bfreund, nachher, zug, info, a.Stellung[zug.Nach], a.Stellung[zug.Von], e);
        return e;
    }
};

const char* kMitte = "r1bqk2r/ppp2ppp/2n2n2/3pp3/1b1PP3/2N2N2/PPP2PPP/R1BQKB1R w KQkq - 0 6";

TEST(Bewertungstabelle, WritersAreCalledInOrderWithEveryRecord) {
    GameGuard guard;
    Tabelle t(kMitte, 2);
    TAnalyse& a = *t.analyse;
    const int n = a.PIdxZuege1;
    ASSERT_GT(n, 10);
    a.Spielinfo.MaxTiefe = 4;
    a.Zeilen.assign(static_cast<size_t>(n), SuchZeile{});
    for (int k = 0; k < n; ++k) {
        a.Zeilen[k][1].Von = static_cast<int16_t>(k + 1);
    }
    std::vector<ZugEintrag> vorher(a.Zuege.Eintrag.begin() + 1, a.Zuege.Eintrag.begin() + 1 + n);
    t.run();

    std::vector<std::string> erwartet{"Kopf", "Zeilen_Werte", "Fuss_Wert"};
    erwartet.insert(erwartet.end(), static_cast<size_t>(n), "AnalyseSchlage");
    EXPECT_EQ(t.seite.aufrufe, erwartet);
    EXPECT_FALSE(t.seite.kopfSeite);
    EXPECT_FALSE(t.seite.fussStartphase2);
    ASSERT_EQ(t.seite.letzter, n);
    ASSERT_EQ(t.seite.eintraege.size(), static_cast<size_t>(n + 1));
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const BewertungEintrag& e = t.seite.eintraege[k];
        EXPECT_EQ(e.Zug,
                  TTools::FeldName(vorher[k].Von, true) + "-" + TTools::FeldName(vorher[k].Nach, true));
        EXPECT_EQ(e.Status, vorher[k].Status);
        EXPECT_EQ(e.Schlage, vorher[k].Wert);
        EXPECT_EQ(e.Summe, TermSum(e));
        EXPECT_EQ(e.Wert, vorher[k].Wert + e.Summe);
        EXPECT_EQ(a.Zuege[k].Wert, e.Wert);
        EXPECT_EQ(t.seite.zeilen[k].zeile[1].Von, k + 1);
        EXPECT_EQ(t.seite.zeilen[k].erste, k == 0);
        EXPECT_EQ(t.seite.zeilen[k].letzte, k == n - 1);
        EXPECT_EQ(t.seite.zeilen[k].spalten, 4);
    }
    EXPECT_EQ(t.seite.eintraege[3].Zug.size(), 5);  // "E2-E4"
    const BewertungEintrag& basis = t.seite.eintraege[n];
    EXPECT_TRUE(basis.Zug.isEmpty());
    EXPECT_EQ(basis.Status, 0);
    EXPECT_EQ(basis.Wert, 0);
    EXPECT_EQ(basis.Schlage, 0);
    EXPECT_EQ(basis.Summe, 0);
    // The shields of the root: the white king on e1 with a2 b2 c2 f2 g2 h2, black's likewise.
    EXPECT_EQ(a.Spielinfo.Bauernschild[1][5], square("h2"));
    EXPECT_EQ(a.Spielinfo.Bauernschild[0][0], square("a7"));
}

TEST(Bewertungstabelle, BaselineRawAndTermsRelativeToIt) {
    GameGuard guard;
    Tabelle t(kMitte, 2);
    TAnalyse& a = *t.analyse;
    const int n = a.PIdxZuege1;
    std::vector<BewertungEintrag> roh;
    for (int k = -1; k < n; ++k) {
        roh.push_back(t.raw(k));
    }
    t.run();
    const BewertungEintrag& basis = roh[0];
    EXPECT_EQ(t.seite.eintraege[n].SicherEigKoe, basis.SicherEigKoe);
    EXPECT_EQ(t.seite.eintraege[n].Bewegl, basis.Bewegl);
    EXPECT_EQ(t.seite.eintraege[n].DeckgFreund, basis.DeckgFreund);
    int markiert = 0;
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(t.seite.eintraege[k].Zug.toStdString());
        const BewertungEintrag& r = roh[k + 1];
        const BewertungEintrag& e = t.seite.eintraege[k];
        for (const BewertungFeld feld : {&BewertungEintrag::KetteBauer, &BewertungEintrag::GegKoeRand,
                                         &BewertungEintrag::MaxAngreifr, &BewertungEintrag::SicherEigKoe}) {
            EXPECT_EQ(e.*feld, r.*feld - basis.*feld);
        }
        for (const BewertungFeld feld : {&BewertungEintrag::Bewegl, &BewertungEintrag::Angriff,
                                         &BewertungEintrag::EigKoeBedrae, &BewertungEintrag::GegKoeBeweg}) {
            EXPECT_EQ(e.*feld, r.*feld == BW_NICHT_ANWENDBAR ? 0 : r.*feld - basis.*feld);
            markiert += r.*feld == BW_NICHT_ANWENDBAR;
        }
        if (r.DeckgFreund == BW_NICHT_ANWENDBAR) {
            ++markiert;
            EXPECT_EQ(e.DeckgFreund, 0);
            EXPECT_EQ(e.DeckgFeind, 0);
        } else {
            EXPECT_EQ(e.DeckgFreund, r.DeckgFreund - basis.DeckgFreund);
            EXPECT_EQ(e.DeckgFeind, r.DeckgFeind - basis.DeckgFeind);
        }
        for (const BewertungFeld feld :
             {&BewertungEintrag::Tausch, &BewertungEintrag::Gabel, &BewertungEintrag::KleinGross,
              &BewertungEintrag::Drohe, &BewertungEintrag::Sturm2, &BewertungEintrag::ZugBauer}) {
            EXPECT_EQ(e.*feld, r.*feld);
        }
    }
    EXPECT_GT(markiert, 0);  // king moves and captures on the centre squares hold markers
}

TEST(Bewertungstabelle, MateScoresKeepTheirScore) {
    GameGuard guard;
    Tabelle t(kMitte, 2);
    TAnalyse& a = *t.analyse;
    a.Zuege[0].Wert = 18099;
    a.Zuege[1].Wert = -18050;
    a.Zuege[2].Wert = 17990;
    t.run();
    EXPECT_EQ(a.Zuege[0].Wert, 18099);
    EXPECT_EQ(a.Zuege[1].Wert, -18050);
    EXPECT_EQ(t.seite.eintraege[0].Wert, 18099);
    EXPECT_NE(t.seite.eintraege[0].Summe, 0);  // the terms are still computed and shown
    // A score near the limit never turns into a mate score.
    EXPECT_LE(a.Zuege[2].Wert, 17999);
    EXPECT_GE(a.Zuege[2].Wert, -17999);
}

TEST(Bewertungstabelle, LevelOneTurnsSmallLossesIntoZeroByChance) {
    GameGuard guard;
    int null = 0;
    int alle = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        for (const int stufe : {1, 2}) {
            Tabelle t(kMitte, stufe);
            t.zufall.Seed(seed);
            TAnalyse& a = *t.analyse;
            for (int k = 0; k < a.PIdxZuege1; ++k) {
                a.Zuege[k].Wert = k == 0 ? -3000 : k == 1 ? -2999 : -1;
            }
            t.run();
            EXPECT_EQ(t.seite.eintraege[0].Schlage, -3000);
            for (int k = 1; k < a.PIdxZuege1; ++k) {
                const int schlage = t.seite.eintraege[k].Schlage;
                const int vorher = k == 1 ? -2999 : -1;
                if (stufe == 2) {
                    EXPECT_EQ(schlage, vorher);
                } else {
                    EXPECT_TRUE(schlage == vorher || schlage == 0) << schlage;
                    null += schlage == 0;
                    ++alle;
                }
            }
        }
    }
    // One in three: about a third of the draws give 0.
    EXPECT_GT(null, alle / 5);
    EXPECT_LT(null, alle / 2);
}

TEST(Bewertungstabelle, SameSeedSameTable) {
    GameGuard guard;
    std::vector<std::vector<BewertungEintrag>> tabellen;
    for (const uint64_t seed : {5u, 5u, 6u}) {
        Tabelle t(kMitte, 1, 100);
        t.zufall.Seed(seed);
        for (int k = 0; k < t.analyse->PIdxZuege1; ++k) {
            t.analyse->Zuege[k].Wert = -1;
        }
        t.run();
        tabellen.push_back(t.seite.eintraege);
    }
    EXPECT_EQ(tabellen[0], tabellen[1]);
    EXPECT_NE(tabellen[0], tabellen[2]);
}

TEST(Bewertungstabelle, StopBeforeTheTableLeavesTheScores) {
    GameGuard guard;
    Tabelle t(kMitte, 2);
    TAnalyse& a = *t.analyse;
    const int n = a.PIdxZuege1;
    std::vector<int> vorher;
    for (int k = 0; k < n; ++k) {
        vorher.push_back(a.Zuege[k].Wert);
    }
    a.EigenerAbbruch.store(true);
    t.run();
    for (int k = 0; k < n; ++k) {
        EXPECT_EQ(a.Zuege[k].Wert, vorher[k]);
    }
    EXPECT_EQ(t.seite.letzter, 0);
    ASSERT_EQ(t.seite.eintraege.size(), 1u);  // the baseline alone
    EXPECT_NE(t.seite.eintraege[0].SicherEigKoe, 0);
    EXPECT_EQ(t.seite.zeilen.size(), static_cast<size_t>(n));
}

TEST(Bewertungstabelle, PieceOnAPawnsPathIsRewardedForSteppingAside) {
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        int32_t erwartet;
    };
    // The pawn's path d5..d8 is free but for the own piece on d7.
    const Fall faelle[] = {
        {"knight", "4k3/3N4/8/8/3P4/8/8/7K w - - 0 1", "d7", "b6", 200},
        {"knight, other side", "4k3/3N4/8/8/3P4/8/8/7K w - - 0 1", "d7", "f6", 200},
        {"rook to another column", "4k3/3R4/8/8/3P4/8/8/7K w - - 0 1", "d7", "a7", 200},
        {"rook along the column", "4k3/3R4/8/8/3P4/8/8/7K w - - 0 1", "d7", "d6", 0},
        {"another piece", "4k3/3R4/8/8/3P4/8/8/N6K w - - 0 1", "a1", "b3", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        Tabelle t(f.fen, 2);
        TAnalyse& a = *t.analyse;
        a.Spielinfo.Endphase = false;
        // The pawn move last: the squares are collected over the whole list first.
        const int bauer = t.index("d4", "d5");
        std::swap(a.Zuege[bauer], a.Zuege[a.PIdxZuege1 - 1]);
        const int k = t.index(f.von, f.nach);
        t.run();
        EXPECT_EQ(a.Spielinfo.Felder, std::vector<int32_t>{square("d7")});
        EXPECT_EQ(t.seite.eintraege[k].ZugBauer, f.erwartet);
    }
}

TEST(Bewertungstabelle, KingToTheEdgeModeNeedsAMoveNearTheBest) {
    // Rook and king against king: the end phase, and little enemy material. Ra1-a8 keeps the
    // king on both edges (60); the other moves let it leave one.
    const char* fen = "7k/8/6K1/8/8/8/8/R7 w - - 0 1";
    for (const int abstand : {400, 500}) {
        SCOPED_TRACE(abstand);
        GameGuard guard;
        Tabelle t(fen, 2);
        TAnalyse& a = *t.analyse;
        ASSERT_TRUE(a.Spielinfo.Endphase);
        const int n = a.PIdxZuege1;
        const BewertungEintrag basis = t.raw(-1);
        std::vector<BewertungEintrag> roh;
        for (int k = 0; k < n; ++k) {
            roh.push_back(t.raw(k));
        }
        // The best move does not drive the king; every move that does lies `abstand` below.
        int best = -1;
        for (int k = 0; k < n && best < 0; ++k) {
            best = roh[k].GegKoeRand < 30 ? k : -1;
        }
        ASSERT_GE(best, 0);
        int treiber = -1;
        for (int k = 0; k < n; ++k) {
            a.Zuege[k].Wert = static_cast<int16_t>(k == best                 ? 0
                                                   : roh[k].GegKoeRand >= 30 ? -abstand
                                                                             : -2000);
            if (roh[k].GegKoeRand >= 30) {
                treiber = k;
            }
        }
        ASSERT_GE(treiber, 0);
        t.run();
        const BewertungEintrag& e = t.seite.eintraege[treiber];
        const BewertungEintrag& b = t.seite.eintraege[n];
        if (abstand == 400) {
            EXPECT_TRUE(t.seite.kopf.KoenigAnRand);
            EXPECT_TRUE(a.Spielinfo.KoenigAnRand);
            const auto mal5 = [](int32_t v) { return std::min(v * 5, 480); };
            EXPECT_EQ(b.GegKoeRand, mal5(basis.GegKoeRand));
            EXPECT_EQ(e.GegKoeRand, mal5(roh[treiber].GegKoeRand) - mal5(basis.GegKoeRand));
            EXPECT_EQ(b.SicherEigKoe, static_cast<int32_t>(std::nearbyint(basis.SicherEigKoe * 0.2)));
        } else {
            EXPECT_FALSE(t.seite.kopf.KoenigAnRand);
            EXPECT_FALSE(a.Spielinfo.KoenigAnRand);
            EXPECT_EQ(e.GegKoeRand, roh[treiber].GegKoeRand - basis.GegKoeRand);
            EXPECT_EQ(b.SicherEigKoe, basis.SicherEigKoe);
        }
    }
}

TEST(SkaliereBewertung, FifthsFivefoldEdgeAndFullPawnTerm) {
    BewertungEintrag e;
    for (const BewertungFeld feld : gc_SummenFelder) {
        e.*feld = 100;
    }
    e.Drohe = e.Drohe2 = e.Sturm1 = e.Sturm2 = 100;
    e.Bewegl = BW_NICHT_ANWENDBAR;
    e.DeckgFreund = BW_NICHT_ANWENDBAR;
    e.Tausch = 8;      // 1.6 rounds to 2
    e.Zentrum = -8;    // -1.6 rounds to -2
    e.KleinGross = 7;  // 1.4 rounds to 1
    e.GegKoeRand = 90;

    BewertungEintrag wandlung = e;
    SkaliereBewertung(wandlung, true, false);
    EXPECT_EQ(wandlung.ZugBauer, 100);
    EXPECT_EQ(wandlung.Roch, 20);
    EXPECT_EQ(wandlung.Zufall, 20);
    EXPECT_EQ(wandlung.Tausch, 2);
    EXPECT_EQ(wandlung.Zentrum, -2);
    EXPECT_EQ(wandlung.KleinGross, 1);
    EXPECT_EQ(wandlung.GegKoeRand, 18);
    EXPECT_EQ(wandlung.Bewegl, BW_NICHT_ANWENDBAR);
    EXPECT_EQ(wandlung.DeckgFreund, BW_NICHT_ANWENDBAR);
    EXPECT_EQ(wandlung.DeckgFeind, 20);
    EXPECT_EQ(wandlung.Drohe, 100);
    EXPECT_EQ(wandlung.Sturm2, 100);

    BewertungEintrag rand = e;
    SkaliereBewertung(rand, false, true);
    EXPECT_EQ(rand.ZugBauer, 20);
    EXPECT_EQ(rand.GegKoeRand, 450);
    for (const auto& [roh, skaliert] : {std::pair{120, 480}, std::pair{-90, -450}, std::pair{96, 480}}) {
        BewertungEintrag r;
        r.GegKoeRand = roh;
        SkaliereBewertung(r, false, true);
        EXPECT_EQ(r.GegKoeRand, skaliert) << roh;
    }
}

TEST(Bewertungstabelle, ScoresStayInRangeWhateverTheWeights) {
    // The weights that the terms alone read (the search's own stay as they are).
    const int termGewichte[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15, 16,
                                17, 18, 19, 20, 22, 23, 24, 25, 30, 31, 32, 33, 34};
    const char* fens[] = {kMitte, "8/8/8/4k3/8/8/8/R5K1 w - - 0 1", "4k3/3N4/8/8/3P4/8/8/7K w - - 0 1"};
    for (const int32_t gewicht : {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()}) {
        for (const char* fen : fens) {
            SCOPED_TRACE(std::string(fen) + " " + std::to_string(gewicht));
            GameGuard guard;
            Tabelle t(fen, 2, 600);
            for (const int n : termGewichte) {
                Bewertungsgewichte[n] = gewicht;
            }
            TAnalyse& a = *t.analyse;
            a.Zuege[0].Wert = 18099;
            t.run();
            EXPECT_EQ(a.Zuege[0].Wert, 18099);
            for (int k = 1; k < a.PIdxZuege1; ++k) {
                EXPECT_GE(a.Zuege[k].Wert, -17999);
                EXPECT_LE(a.Zuege[k].Wert, 17999);
                EXPECT_EQ(t.seite.eintraege[k].Wert, a.Zuege[k].Wert);
            }
        }
    }
}

}  // namespace
