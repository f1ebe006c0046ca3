#include "uci/uci_zeilen.h"

#include <gtest/gtest.h>

#include "model/notation.h"

namespace {

// The display square of a true square name in the orientation.
int feld(const char* name, bool weissUnten) {
    int f = -1;
    TTools::FeldNummer(QString::fromLatin1(name), f);
    return weissUnten ? f : 119 - f;
}

HistoryEintrag zug(const char* von, const char* nach, bool weissUnten, int wandlung = 0) {
    HistoryEintrag e;
    e.Von = static_cast<int16_t>(feld(von, weissUnten));
    e.Nach = static_cast<int16_t>(feld(nach, weissUnten));
    if (wandlung != 0) {
        e.Status = ST_WANDLUNG;
        e.WandlungsFigur = static_cast<int16_t>(wandlung);
    }
    return e;
}

TEST(UciZeilen, PositionLineNamesTheTrueSquaresInBothOrientations) {
    for (const bool weissUnten : {true, false}) {
        const typ_history partie{zug("e2", "e4", weissUnten), zug("e7", "e5", weissUnten),
                                 zug("g1", "f3", weissUnten), zug("b8", "c6", weissUnten)};
        EXPECT_EQ(Uci::PositionsZeile(partie, 3, weissUnten), "position startpos moves e2e4 e7e5 g1f3 ");
        EXPECT_EQ(Uci::PositionsZeile(partie, 0, weissUnten), "position startpos moves ");
        // A count beyond the history, and a closing entry of a finished game, add nothing.
        EXPECT_EQ(Uci::PositionsZeile(partie, 9, weissUnten), "position startpos moves e2e4 e7e5 g1f3 b8c6 ");
        typ_history geschlossen = partie;
        geschlossen.push_back(HistoryEintrag{});
        EXPECT_EQ(Uci::PositionsZeile(geschlossen, 5, weissUnten),
                  "position startpos moves e2e4 e7e5 g1f3 b8c6 ");
        EXPECT_EQ(Uci::LetzterZugZeile(partie, 3, weissUnten), "G1F3");
        EXPECT_EQ(Uci::LetzterZugZeile(partie, 0, weissUnten), "");
    }
}

TEST(UciZeilen, PromotionsCarryTheirLetter) {
    const typ_history partie{zug("e7", "e8", true, SPRINGER), zug("a2", "a1", true, DAME),
                             zug("b7", "b8", true, TURM), zug("c2", "c1", true, LAEUFER)};
    EXPECT_EQ(Uci::PositionsZeile(partie, 4, true), "position startpos moves e7e8n a2a1q b7b8r c2c1b ");
    EXPECT_EQ(Uci::GoZeile(1000), "go movetime 1000");
}

TEST(UciZeilen, TheEngineMoveIsReadFromTheFirstTwoSquares) {
    struct Fall {
        const char* zeile;
        bool gefunden;
        const char* von;
        const char* nach;
    };
    const Fall faelle[] = {
        {"bestmove e2e4 ponder e7e5", true, "e2", "e4"},
        {"BESTMOVE G8F6", true, "g8", "f6"},
        {"Computer spielt: b1 - c3", true, "b1", "c3"},
        {"bestmove e7e8q", true, "e7", "e8"},
        {"bestmove e7", false, "", ""},
        {"bestmove (none)", false, "", ""},
        {"bestmove 0000", false, "", ""},
        {"bestmove i9j0 z1", false, "", ""},
        {"bestmove a9a0h9", false, "", ""},
        {"", false, "", ""},
    };
    for (const Fall& f : faelle) {
        for (const bool weissUnten : {true, false}) {
            Uci::ZugFelder felder;
            ASSERT_EQ(Uci::ZugFelderLesen(f.zeile, weissUnten, felder), f.gefunden) << f.zeile;
            if (f.gefunden) {
                EXPECT_EQ(felder.Von, feld(f.von, weissUnten)) << f.zeile;
                EXPECT_EQ(felder.Nach, feld(f.nach, weissUnten)) << f.zeile;
            }
        }
    }
    EXPECT_TRUE(Uci::IstZugZeile("bestmove e2e4"));
    EXPECT_TRUE(Uci::IstZugZeile("Der Computer spielt e2e4"));
    EXPECT_FALSE(Uci::IstZugZeile("info depth 3 pv e2e4"));
}

TEST(UciZeilen, MovesAreFoundByTheirSquaresOnly) {
    Zugliste liste{};
    liste[0] = ZugEintrag{85, 65, 0, 0, 0, 0, 0, 0};
    liste[1] = ZugEintrag{92, 73, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Uci::ZugIndex(liste, 2, 92, 73), 1);
    EXPECT_EQ(Uci::ZugIndex(liste, 1, 92, 73), -1);
    EXPECT_EQ(Uci::ZugIndex(liste, 2, 85, 64), -1);
    EXPECT_EQ(Uci::ZugIndex(liste, 100000, 1, 1), -1);  // never beyond the list
}

TEST(UciZeilen, TheEngineNameComesFromItsFileName) {
    EXPECT_EQ(Uci::NameAusDatei("/usr/games/stockfish"), "Stockfish");
    EXPECT_EQ(Uci::NameAusDatei("/opt/x/engine_x.exe"), "Engine_x");
    EXPECT_EQ(Uci::NameAusDatei("/opt/x/LONGENGINENAME.v2.bin"), "Longengine");
}

}  // namespace
