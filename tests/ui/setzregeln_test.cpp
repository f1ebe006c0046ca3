// The set-up dialog's rules without the window: limits, clicks, turning, castling boxes, keys,
// the import of FEN texts and the check before a game starts.

#include "ui/setup/setzregeln.h"

#include <gtest/gtest.h>

#include "model/fen.h"
#include "model/konfig_typ.h"
#include "zuege_helfer.h"

namespace {

using Setzen::Aktion;
using zuege_test::stellung;

QString placement(const Stellung& s, bool weissUnten) {
    return TTools::FenSchreiben(s, weissUnten, true, 0, false, false, false, false, true).section(' ', 0, 0);
}

TEST(SetzRegeln, PieceLimitsFollowTheCountsAndTheEdgeRows) {
    Setzen::Figurenzahl zahl;
    zahl.Weiss = {7, 1, 2, 0, 1, 1};
    zahl.Schwarz = {8, 2, 0, 1, 2, 0};
    struct Fall {
        int art;
        bool weiss, grundreihe, erlaubt;
    } faelle[] = {
        {0, true, false, true},   {0, true, true, false},  {0, false, false, false}, {1, true, false, true},
        {1, false, false, false}, {2, true, false, false}, {2, false, true, true},   {3, false, false, true},
        {4, false, false, false}, {5, true, false, false}, {5, false, true, true},   {6, true, false, false},
        {-1, true, false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Setzen::FigurSetzbar(zahl, f.art, f.weiss, f.grundreihe), f.erlaubt)
            << f.art << ' ' << f.weiss << ' ' << f.grundreihe;
    }
    // The counts go by colour, whichever side is at the bottom.
    for (bool weissUnten : {true, false}) {
        const Setzen::Figurenzahl z =
            Setzen::FigurenZaehlen(stellung("k7/pp6/8/8/8/8/PPP5/NN2K3", weissUnten), weissUnten);
        EXPECT_EQ(z.Weiss, (std::array<int, 6>{3, 2, 0, 0, 0, 1}));
        EXPECT_EQ(z.Schwarz, (std::array<int, 6>{2, 0, 0, 0, 0, 1}));
    }
    EXPECT_TRUE(Setzen::AufGrundreihe(21) && Setzen::AufGrundreihe(28) && Setzen::AufGrundreihe(91));
    EXPECT_FALSE(Setzen::AufGrundreihe(31) || Setzen::AufGrundreihe(88) || Setzen::AufGrundreihe(55));
}

TEST(SetzRegeln, ClicksPickUpMoveReplaceOrLeaveThePiece) {
    // Square 55 holds a white rook, 56 a black knight, 33 a white pawn; white at the bottom.
    const Stellung start = stellung("8/2P5/8/4Rn2/8/8/8/8");
    struct Fall {
        const char* name;
        int erster, zweiter;
        bool geaendert;
        int von, nach, figurNach;
    } faelle[] = {
        {"to an empty square", 55, 65, true, 55, 65, -TURM},
        {"onto another piece", 55, 56, true, 55, 56, -TURM},
        {"the same square twice", 55, 55, false, 55, 55, -TURM},
        {"a pawn to the top row", 33, 23, false, 33, 23, LEER},
        {"a pawn to the bottom row", 33, 93, false, 33, 93, LEER},
        {"a pawn within the board", 33, 43, true, 33, 43, -BAUER},
    };
    for (const Fall& f : faelle) {
        Stellung s = start;
        int aufgenommen = 0;
        EXPECT_FALSE(Setzen::FeldKlick(s, aufgenommen, f.erster)) << f.name;
        EXPECT_EQ(aufgenommen, f.erster) << f.name;
        EXPECT_EQ(Setzen::FeldKlick(s, aufgenommen, f.zweiter), f.geaendert) << f.name;
        EXPECT_EQ(aufgenommen, 0) << f.name;
        EXPECT_EQ(s[f.nach], f.figurNach) << f.name;
        if (f.geaendert) {
            EXPECT_EQ(s[f.von], LEER) << f.name;
        } else {
            EXPECT_EQ(s, start) << f.name;
        }
    }
    // A click on an empty square picks up nothing.
    Stellung s = start;
    int aufgenommen = 0;
    EXPECT_FALSE(Setzen::FeldKlick(s, aufgenommen, 66));
    EXPECT_EQ(aufgenommen, 0);
}

TEST(SetzRegeln, TurningKeepsEveryPieceOnItsSquareAndTheCastlingBoxesByColour) {
    const Stellung weiss = stellung("r3k2r/pp3ppp/8/3pP3/8/8/PPP2PPP/R3K2R");
    Stellung s = weiss;
    Setzen::StellungDrehen(s);
    EXPECT_EQ(placement(s, false), placement(weiss, true));
    EXPECT_EQ(s, stellung("r3k2r/pp3ppp/8/3pP3/8/8/PPP2PPP/R3K2R", false));
    Setzen::StellungDrehen(s);
    EXPECT_EQ(s, weiss);

    const Setzen::Rochaden boxen{true, false, false, true};
    for (bool weissUnten : {true, false}) {
        bool posG = false, posK = false, negG = false, negK = false;
        Setzen::FlaggenAusBoxen(boxen, weissUnten, posG, posK, negG, negK);
        EXPECT_EQ(Setzen::BoxenAusFlaggen(weissUnten, posG, posK, negG, negK), boxen);
        // White long is the bottom side's long castling when white is at the bottom.
        EXPECT_EQ(weissUnten ? negG : posG, true);
        EXPECT_EQ(weissUnten ? posK : negK, true);
    }
    // Kings and rooks at home allow all four; a rook away from its corner takes its box away.
    EXPECT_EQ(Setzen::MoeglicheRochaden(weiss, true), (Setzen::Rochaden{true, true, true, true}));
    const Stellung ohneTurm = stellung("r3k3/8/8/8/8/8/8/4K2R", false);
    EXPECT_EQ(Setzen::MoeglicheRochaden(ohneTurm, false), (Setzen::Rochaden{false, true, true, false}));
}

TEST(SetzRegeln, KeysOfTheTableAndNothingElse) {
    struct Fall {
        int taste;
        Qt::KeyboardModifiers mod;
        Aktion was;
        int wert;
    } faelle[] = {
        {Qt::Key_Space, Qt::NoModifier, Aktion::Freifeld, 0},
        {Qt::Key_Delete, Qt::NoModifier, Aktion::Freifeld, 0},
        {Qt::Key_Left, Qt::NoModifier, Aktion::Links, 0},
        {Qt::Key_Down, Qt::NoModifier, Aktion::Runter, 0},
        {Qt::Key_1, Qt::NoModifier, Aktion::Testposition, 1},
        {Qt::Key_9, Qt::NoModifier, Aktion::Testposition, 9},
        {Qt::Key_B, Qt::ShiftModifier, Aktion::Figur, 0},
        {Qt::Key_P, Qt::NoModifier, Aktion::Figur, 1},
        {Qt::Key_N, Qt::NoModifier, Aktion::Figur, 1},
        {Qt::Key_L, Qt::NoModifier, Aktion::Figur, 2},
        {Qt::Key_T, Qt::NoModifier, Aktion::Figur, 3},
        {Qt::Key_R, Qt::ShiftModifier, Aktion::Figur, 3},
        {Qt::Key_D, Qt::NoModifier, Aktion::Figur, 4},
        {Qt::Key_Q, Qt::NoModifier, Aktion::Figur, 4},
        {Qt::Key_K, Qt::NoModifier, Aktion::Figur, 5},
        {Qt::Key_S, Qt::NoModifier, Aktion::Schwarz, 0},
        {Qt::Key_W, Qt::ShiftModifier, Aktion::Weiss, 0},
        {Qt::Key_E, Qt::NoModifier, Aktion::Export, 0},
        {Qt::Key_I, Qt::NoModifier, Aktion::Import, 0},
        {Qt::Key_F1, Qt::NoModifier, Aktion::Hinweise, 0},
        // Passed on: Enter and Escape reach Fertig and Abbruch.
        {Qt::Key_Return, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_Escape, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_0, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_F2, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_F3, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_F5, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_F8, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_A, Qt::NoModifier, Aktion::Keine, 0},
        {Qt::Key_1, Qt::KeypadModifier, Aktion::Keine, 0},
        {Qt::Key_Left, Qt::KeypadModifier, Aktion::Keine, 0},
        {Qt::Key_Delete, Qt::KeypadModifier, Aktion::Keine, 0},
    };
    for (const Fall& f : faelle) {
        const Setzen::Tastenaktion a = Setzen::AktionDerTaste(f.taste, f.mod);
        EXPECT_EQ(a.Was, f.was) << std::hex << f.taste;
        EXPECT_EQ(a.Wert, f.wert) << std::hex << f.taste;
    }
    // The arrows wrap round within the row or the column.
    const std::tuple<int, Aktion, int> pfeile[] = {
        {21, Aktion::Links, 28}, {24, Aktion::Hoch, 94}, {95, Aktion::Runter, 25}, {58, Aktion::Rechts, 51},
        {55, Aktion::Links, 54}, {55, Aktion::Hoch, 45}, {98, Aktion::Rechts, 91}, {91, Aktion::Runter, 21},
    };
    for (const auto& [von, pfeil, nach] : pfeile) {
        EXPECT_EQ(Setzen::FeldNachPfeil(von, pfeil), nach) << von;
    }
}

TEST(SetzRegeln, TheDefaultTestPositionsLoadAndEmptyOnesFail) {
    const gt_cfg_type vorgabe;
    for (bool weissUnten : {true, false}) {
        for (int i = 0; i < 7; ++i) {
            const Setzen::Import imp =
                Setzen::FenImportieren(vorgabe.SetTest[i], weissUnten, gc_Grundstellung, true);
            ASSERT_EQ(imp.Fehler, 0) << vorgabe.SetTest[i].toStdString();
            EXPECT_EQ(placement(imp.Brett, weissUnten), vorgabe.SetTest[i].section(' ', 0, 0));
            // The side to move as the text names it.
            EXPECT_EQ(imp.UntenAmZug, (vorgabe.SetTest[i].section(' ', 1, 1) == "w") == weissUnten);
        }
        EXPECT_EQ(Setzen::FenImportieren(vorgabe.SetTest[7], weissUnten, gc_Grundstellung, true).Fehler, 1);
        EXPECT_EQ(Setzen::FenImportieren(vorgabe.SetTest[8], weissUnten, gc_Grundstellung, true).Fehler, 1);
    }
    // Test position 1 keeps its four castlings.
    const Setzen::Import eins = Setzen::FenImportieren(vorgabe.SetTest[0], true, gc_Grundstellung, true);
    EXPECT_EQ(eins.Boxen, (Setzen::Rochaden{true, true, true, true}));
}

TEST(SetzRegeln, ImportTakesClipboardTextAsPastedAndRefusesWhatTheBoardCannotPlay) {
    const QString fen = "4k3/8/8/8/8/8/8/4K2R w K - 0 1";
    struct Fall {
        QString text;
        int fehler;
    } faelle[] = {
        {fen, 0},
        {"\n  " + fen + "\r\n", 0},                       // blanks and line ends around it
        {"  x" + fen, 3},                                 // the position counts in the pasted text
        {fen + "\nmore text", 32},                        // a second line is a further field
        {"4k3/8/8/8/8/8/8/4K3", 0},                       // the placement alone
        {"4k3/8/8/8/8/8/8/4K3   ", 0},                    // the placement with trailing blanks
        {"4k3/8/8/8/8/8/8/4K", 19},                       // a placement that stops short
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", 1},            // a pawn on rank 8
        {"4k3/8/8/8/8/8/8/p3K3 b - - 0 1", 17},           // a pawn on rank 1
        {"4k3/8/8/8/8/8/PPPPPPPP/NNN1K3 w - - 0 1", 26},  // a third knight beside eight pawns
        {"8/8/8/8/8/8/8/8 w - - 0 1", 0},                 // no kings: the person adds them
        {"4k3/8/8/8/8/8/8/4K3 w -- - 0 0", 0},            // dashes for no castling
        {"4k3/8/8/8/8/8/8/4K3 w -x - 0 1", 23},
        {QString(100000, 'x'), 1},
        {QString::fromUtf8("4k3/8/8/8/8/8/8/4K3 w – - 0 1"), 23},  // not a dash
    };
    for (const Fall& f : faelle) {
        const Setzen::Import imp = Setzen::FenImportieren(f.text, true, gc_Grundstellung, true);
        EXPECT_EQ(imp.Fehler, f.fehler) << f.text.left(60).toStdString();
        if (imp.Fehler != 0) {
            EXPECT_EQ(imp.Brett, gc_Grundstellung);
            EXPECT_EQ(imp.EPFeld, 0);
        }
    }
    // The en-passant square names the pawn that has just made its double step.
    const Setzen::Import ep =
        Setzen::FenImportieren("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", true, gc_Grundstellung, true);
    ASSERT_EQ(ep.Fehler, 0);
    EXPECT_EQ(ep.EPFeld, 54);
    EXPECT_EQ(
        Setzen::FenImportieren("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", false, gc_Grundstellung, true).EPFeld,
        119 - 54);
}

TEST(SetzRegeln, ImportKeepsTheSideBoxUnlessTheTextNamesASide) {
    struct Fall {
        const char* text;
        int seite;  // 1 white, -1 black, 0 the text names none
    } faelle[] = {
        {"4k3/8/8/8/8/8/8/4K3", 0},
        {"4k3/8/8/8/8/8/8/4K3  ", 0},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 1},
        {"4k3/8/8/8/8/8/8/4K3 b", -1},
    };
    for (const Fall& f : faelle) {
        for (bool weissUnten : {true, false}) {
            for (bool box : {true, false}) {
                const Setzen::Import imp = Setzen::FenImportieren(f.text, weissUnten, gc_Grundstellung, box);
                ASSERT_EQ(imp.Fehler, 0) << f.text;
                EXPECT_EQ(placement(imp.Brett, weissUnten), "4k3/8/8/8/8/8/8/4K3") << f.text;
                const bool erwartet = f.seite == 0 ? box : (f.seite == 1) == weissUnten;
                EXPECT_EQ(imp.UntenAmZug, erwartet) << f.text << ' ' << weissUnten << ' ' << box;
            }
        }
    }
}

TEST(SetzRegeln, AGameStartsOnlyWithOneKingEachAndTheSideNotToMoveOutOfCheck) {
    struct Fall {
        const char* placement;
        bool untenAmZug;
        Setzen::Pruefung erwartet;
    } faelle[] = {
        {"4k3/8/8/8/8/8/8/4K3", true, Setzen::Pruefung::Ok},
        {"8/8/8/8/8/8/8/4K3", true, Setzen::Pruefung::KoenigFehlt},
        {"4k3/8/8/8/8/8/8/8", false, Setzen::Pruefung::KoenigFehlt},
        {"8/8/8/8/8/8/8/8", true, Setzen::Pruefung::KoenigFehlt},
        {"4k3/8/8/8/8/8/8/K3K3", true, Setzen::Pruefung::KoenigFehlt},
        // The rook on e1 gives check to the top king.
        {"4k3/8/8/8/8/8/8/4R1K1", true, Setzen::Pruefung::GegnerImSchach},
        {"4k3/8/8/8/8/8/8/4R1K1", false, Setzen::Pruefung::Ok},
        // The bottom king in check with the bottom side to move is a position to play.
        {"4r1k1/8/8/8/8/8/8/4K3", true, Setzen::Pruefung::Ok},
        {"4r1k1/8/8/8/8/8/8/4K3", false, Setzen::Pruefung::GegnerImSchach},
        // A pawn's check counts too.
        {"8/8/8/8/8/5k2/4P3/4K3", true, Setzen::Pruefung::GegnerImSchach},
    };
    for (const Fall& f : faelle) {
        for (bool weissUnten : {true, false}) {
            // The bottom side is white at the bottom, else black: the side to move follows.
            const bool untenAmZug = weissUnten ? f.untenAmZug : !f.untenAmZug;
            EXPECT_EQ(Setzen::StellungPruefen(stellung(f.placement, weissUnten), untenAmZug), f.erwartet)
                << f.placement << ' ' << f.untenAmZug << ' ' << weissUnten;
        }
    }
}

}  // namespace
