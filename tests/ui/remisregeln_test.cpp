// The draw rules of the computer's move as tables: material, repetition with the second-best
// move, and the draw offer.

#include "ui/mainwindow/remisregeln.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/notation.h"
#include "model/spielstand.h"
#include "zuege_helfer.h"

namespace {

using zuege_test::stellung;

int feld(const char* name) {
    int f = -1;
    TTools::FeldNummer(name, f);
    return f;
}

ZugEintrag zug(const char* von, const char* nach, uint16_t status = 0, int wert = 0) {
    ZugEintrag z;
    z.Von = static_cast<int16_t>(feld(von));
    z.Nach = static_cast<int16_t>(feld(nach));
    z.Status = status;
    z.Wert = static_cast<int16_t>(wert);
    return z;
}

// Material counted as the analysis does: kings excluded, pawns included.
void material(const Stellung& s, int& oben, int& unten) {
    oben = unten = 0;
    for (int f = 21; f <= 98; ++f) {
        const int v = s[f];
        if (istBrettFeld(f) && v != LEER && std::abs(v) != KOENIG) {
            (v > 0 ? oben : unten) += std::abs(v);
        }
    }
}

TEST(RemisRegeln, TooLittleMaterialToMate) {
    struct Fall {
        const char* stellung;  // white at the bottom; the computer (top) plays black
        ZugEintrag zug;
        bool remis;
    } faelle[] = {
        {"1n5k/8/8/8/8/8/8/2B1K3", zug("b8", "c6"), true},    // knight against bishop
        {"7k/8/8/8/8/8/8/4K3", zug("h8", "g8"), true},        // kings alone
        {"r6k/8/8/8/8/8/8/4K3", zug("a8", "a1"), false},      // a rook: 3000 is not below 3000
        {"1n5k/8/8/8/8/8/7P/2B1K3", zug("b8", "c6"), false},  // any pawn prevents it
        {"1n5k/7p/8/8/8/8/8/2B1K3", zug("b8", "c6"), false},
        {"nn5k/8/8/8/8/8/8/4K3", zug("b8", "c6"), false},  // two knights: 3600
        // A stalemating move is a draw whatever the material.
        {"8/8/8/8/8/1k1q4/8/K7", zug("d3", "c2", ST_PATT), true},
        // Bishop against bishop, but the move mates: no draw.
        {"5b2/8/8/8/8/1k6/8/KB6", zug("f8", "g7"), false},
    };
    for (const Fall& f : faelle) {
        const Stellung s = stellung(f.stellung);
        int oben = 0, unten = 0;
        material(s, oben, unten);
        ZugEintrag z = f.zug;
        const bool matt = Remisregeln::ZugSetztMatt(s, z, true, true);
        EXPECT_EQ(Remisregeln::RemisMaterial(z, s, oben, unten, matt), f.remis) << f.stellung;
        EXPECT_EQ((z.Status & ST_REMIS) != 0, f.remis) << f.stellung;
    }
}

TEST(RemisRegeln, MateTestOfAMove) {
    struct Fall {
        const char* stellung;
        ZugEintrag zug;
        bool oben;
        bool matt;
    } faelle[] = {
        {"5b2/8/8/8/8/1k6/8/KB6", zug("f8", "g7"), true, true},
        {"5b2/8/8/8/8/1k6/8/KB6", zug("f8", "e7"), true, false},  // no check
        {"5b2/8/8/8/8/2k5/8/KB6", zug("f8", "g7"), true, false},  // the king escapes to a2
        {"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR", zug("d8", "h4"), true, true},
        {"rnbqkbnr/pppp1ppp/8/4p3/6P1/4PP2/PPPP3P/RNBQKBNR", zug("d8", "h4"), true, false},
        // The bottom side mates: a back-rank mate.
        {"6k1/5ppp/8/8/8/8/8/R5K1", zug("a1", "a8"), false, true},
        {"6k1/5p1p/8/8/8/8/8/R5K1", zug("a1", "a8"), false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Remisregeln::ZugSetztMatt(stellung(f.stellung), f.zug, f.oben, true), f.matt) << f.stellung;
    }
}

// The history of moves given as "g1f3" with white at the bottom, the first by the bottom side.
void spiele(const std::vector<const char*>& zuege) {
    gv_history.clear();
    for (size_t i = 0; i < zuege.size(); ++i) {
        HistoryEintrag e;
        e.Von = static_cast<int16_t>(feld(QString(zuege[i]).left(2).toLatin1().constData()));
        e.Nach = static_cast<int16_t>(feld(QString(zuege[i]).mid(2, 2).toLatin1().constData()));
        e.Unten = static_cast<int16_t>(i % 2 == 0);
        e.Figur = static_cast<int16_t>(i % 2 == 0 ? -SPRINGER : SPRINGER);
        gv_history.push_back(e);
    }
    gv_zaehler_history = static_cast<uint16_t>(zuege.size());
    gv_max_history = static_cast<int>(zuege.size()) - 1;
}

class Wiederholung : public ::testing::Test {
protected:
    void TearDown() override {
        gv_history.clear();
        gv_zaehler_history = 0;
        gv_max_history = -1;
    }
};

TEST_F(Wiederholung, BackAndForthWithTheSecondBestMove) {
    // Both sides shuffle their knights; the computer (top, black) is to play g8-f6 again.
    const std::vector<const char*> dreimal{"g1f3", "g8f6", "f3g1", "f6g8", "g1f3",
                                           "g8f6", "f3g1", "f6g8", "g1f3"};
    const std::vector<const char*> zweimal{"e2e4", "e7e5", "g1f3", "g8f6", "f3g1", "f6g8", "g1f3"};
    struct Fall {
        const char* name;
        const std::vector<const char*>* partie;
        int anzahl;  // moves in the list
        int s2;      // score of the second-best move
        int eigen, gegner;
        int wertVorher;  // vWertZweiterZug of the previous computer move
        int index;       // the move played
        bool remis;
        int text;
        int r, r2;
    } faelle[] = {
        // Three times each: the second-best move when own + s2 + 1801 exceeds the opponent's.
        {"3/3 avert", &dreimal, 5, 0, 8000, 8000, 0, 1, false, 540, 3, 3},
        {"3/3 accept", &dreimal, 5, -2000, 8000, 8000, 0, 0, true, 0, 3, 3},
        {"3/3 one move", &dreimal, 1, 0, 8000, 8000, 0, 0, true, 0, 3, 3},
        // Twice: silently the second-best move when it scores better than last time.
        {"2 silent", &zweimal, 5, 50, 8000, 8000, 10, 1, false, 0, 2, 2},
        {"2 warn, not better", &zweimal, 5, 10, 8000, 8000, 10, 0, false, 541, 2, 2},
        {"2 warn, material", &zweimal, 5, 50, 1000, 8000, 10, 0, false, 541, 2, 2},
        {"2 warn, one move", &zweimal, 1, 50, 8000, 8000, -20000, 0, false, 541, 2, 2},
    };
    for (const Fall& f : faelle) {
        spiele(*f.partie);
        Zugliste liste;
        liste[0] = zug("g8", "f6", 0, 100);
        for (int i = 1; i < f.anzahl; ++i) {
            liste[i] = zug("b8", "c6", 0, i == 1 ? f.s2 : f.s2 - 100 * i);
        }
        const Remisregeln::Wiederholung w =
            Remisregeln::PruefeWiederholung(liste, f.anzahl, 0, f.eigen, f.gegner, f.wertVorher);
        EXPECT_EQ(w.Index, f.index) << f.name;
        EXPECT_EQ(w.Remis, f.remis) << f.name;
        EXPECT_EQ(w.Text, f.text) << f.name;
        EXPECT_TRUE(w.Gezaehlt) << f.name;
        EXPECT_EQ(w.HinHer, f.r) << f.name;
        EXPECT_EQ(w.HinHerGegner, f.r2) << f.name;
        EXPECT_EQ(w.WertZweiterZug, f.anzahl >= 2 ? f.s2 : -18100) << f.name;
    }
}

TEST_F(Wiederholung, NothingBeforeTheFifthHalfMoveAndForOtherMoves) {
    spiele({"g1f3", "g8f6", "f3g1", "f6g8"});
    Zugliste liste;
    liste[0] = zug("g8", "f6");
    liste[1] = zug("b8", "c6", 0, 77);
    Remisregeln::Wiederholung w = Remisregeln::PruefeWiederholung(liste, 2, 0, 0, 9000, 0);
    EXPECT_FALSE(w.Gezaehlt);
    EXPECT_EQ(w.Index, 0);
    EXPECT_EQ(w.Text, 0);
    EXPECT_EQ(w.WertZweiterZug, 77);
    // A move that repeats nothing.
    spiele({"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8", "g1f3"});
    liste[0] = zug("e7", "e5");
    w = Remisregeln::PruefeWiederholung(liste, 2, 0, 0, 9000, 0);
    EXPECT_TRUE(w.Gezaehlt);
    EXPECT_EQ(w.HinHer, 0);
    EXPECT_EQ(w.HinHerGegner, 3);
    EXPECT_EQ(w.Index, 0);
    EXPECT_EQ(w.Text, 0);
}

// A history of n half-moves of knights and kings; pawn moves and captures at the given indexes.
typ_history verlauf(int n, std::vector<int> bauern = {}, std::vector<int> schlaege = {}) {
    typ_history h(n);
    for (int i = 0; i < n; ++i) {
        h[i].Von = 92;
        h[i].Nach = 73;
        h[i].Figur = i % 2 ? SPRINGER : -SPRINGER;
    }
    for (int i : bauern) {
        h[i].Figur = i % 2 ? BAUER : -BAUER;
    }
    for (int i : schlaege) {
        h[i].Geschlagen = LAEUFER;
    }
    return h;
}

TEST(RemisRegeln, DrawOffer) {
    struct Fall {
        const char* name;
        bool baldMatt;
        int oben, unten;
        typ_history history;
        bool moeglich;
    } faelle[] = {
        {"quiet endgame", false, 4202, 3002, verlauf(14), true},
        {"too few half-moves", false, 4202, 3002, verlauf(13), false},
        {"mate announced blocks", true, 4202, 3002, verlauf(14), false},
        {"computer too strong", false, 4203, 4203, verlauf(14), false},
        {"person too weak", false, 4202, 3001, verlauf(14), false},
        {"pawn moved 11 half-moves ago", false, 3000, 3000, verlauf(20, {9}), false},
        {"pawn moved 12 half-moves ago", false, 3000, 3000, verlauf(20, {8}), true},
        {"capture does not matter in the quiet rule", false, 3000, 3000, verlauf(20, {}, {19}), true},
        // The long game, whatever the material.
        {"long game", false, 20000, 1000, verlauf(103, {1}), true},
        {"long game, 102 half-moves", false, 20000, 1000, verlauf(102, {0}), false},
        {"long game, a capture in the last 101", false, 20000, 1000, verlauf(103, {}, {2}), false},
        {"long game, a pawn move in the last 101", false, 20000, 1000, verlauf(103, {2}), false},
        {"long game, mate announced", true, 20000, 1000, verlauf(110), true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Remisregeln::RemisAngebot(f.baldMatt, f.oben, f.unten, f.history,
                                            static_cast<int>(f.history.size())),
                  f.moeglich)
            << f.name;
    }
    // A history shorter than the count is read only as far as it goes.
    EXPECT_TRUE(Remisregeln::RemisAngebot(false, 3000, 3000, verlauf(5), 14));
}

}  // namespace
