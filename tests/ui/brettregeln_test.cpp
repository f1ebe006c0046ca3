// The board window's rules without the window: clicks, labels, marks, pieces and parking.

#include "ui/board/brettregeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "zuege_helfer.h"

namespace {

using Brett::Klick;

using zuege_test::stellung;

TEST(BrettRegeln, PointsMapToDisplaySquaresAndTheMarginToNothing) {
    struct Fall {
        int x, y, feld;
    } faelle[] = {
        {40, 32, 21},   {103, 95, 21},  {104, 32, 22}, {551, 32, 28}, {40, 543, 91},
        {551, 543, 98}, {300, 300, 65}, {39, 100, 0},  {552, 100, 0}, {100, 31, 0},
        {100, 544, 0},  {0, 0, 0},      {-30, -30, 0}, {600, 300, 0}, {20, 300, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Brett::FeldBeiPunkt(f.x, f.y), f.feld) << f.x << "," << f.y;
    }
    // Every square's middle maps back to the square.
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            const QPoint mitte = Brett::FeldRechteck(feld).center();
            EXPECT_EQ(Brett::FeldBeiPunkt(mitte.x(), mitte.y()), feld);
        }
    }
}

TEST(BrettRegeln, LabelsFollowTheOrientation) {
    QString oben, links, obenGedreht, linksGedreht;
    for (int n = 0; n < 8; ++n) {
        oben += Brett::SpaltenText(n, true);
        links += Brett::ReihenText(n, true);
        obenGedreht += Brett::SpaltenText(n, false);
        linksGedreht += Brett::ReihenText(n, false);
    }
    EXPECT_EQ(oben.toStdString(), "ABCDEFGH");
    EXPECT_EQ(links.toStdString(), "87654321");
    EXPECT_EQ(obenGedreht.toStdString(), "HGFEDCBA");
    EXPECT_EQ(linksGedreht.toStdString(), "12345678");
    // The top-left square is light in both orientations and named A8, turned H1.
    EXPECT_FALSE(Brett::FeldDunkel(21));
    EXPECT_TRUE(Brett::FeldDunkel(22));
    EXPECT_TRUE(Brett::FeldDunkel(31));
    EXPECT_EQ(Brett::Grundfarbe(21), QColor(Qt::white));
    EXPECT_EQ(Brett::Grundfarbe(98), QColor(Qt::white));
}

TEST(BrettRegeln, DarkSquaresGetADarkerShadeOfTheMark) {
    EXPECT_EQ(DelphiWert(Brett::Markierfarbe(Brett::Dunkel, DelphiFarbe(0xBBFFBB))), 0x99EEAAu);
    EXPECT_EQ(DelphiWert(Brett::Markierfarbe(Brett::Hell, DelphiFarbe(0xBBFFBB))), 0xBBFFBBu);
    // A square that carries a mark already is not darkened again.
    EXPECT_EQ(DelphiWert(Brett::Markierfarbe(DelphiFarbe(0x99EEAA), DelphiFarbe(0xBBFFBB))), 0xBBFFBBu);
    // Restoring silver onto silver keeps silver.
    EXPECT_EQ(Brett::Markierfarbe(Brett::Dunkel, Brett::Dunkel), Brett::Dunkel);
    EXPECT_EQ(DelphiFarbe(0x8888FF), QColor(0xFF, 0x88, 0x88));  // light red
}

TEST(BrettRegeln, ChancesColoursRunFromRedToGreen) {
    const QColor bisher(1, 2, 3);
    const std::map<int, uint32_t> farben{{1, 0x6666FF}, {2, 0x8888FF}, {3, 0xBBBBFF},
                                         {4, 0x00FFFF}, {5, 0x44FFFF}, {6, 0x88FFFF},
                                         {7, 0xBBFFBB}, {8, 0x88FF88}, {9, 0x00FF00}};
    for (const auto& [wert, farbe] : farben) {
        EXPECT_EQ(DelphiWert(Brett::SituationFarbe(wert, bisher)), farbe) << wert;
    }
    EXPECT_EQ(Brett::SituationFarbe(0, bisher), bisher);
    EXPECT_EQ(Brett::SituationFarbe(10, bisher), bisher);
}

TEST(BrettRegeln, TurnStone) {
    struct Fall {
        bool oben, ende;
        int modus;
        bool weissUnten;
        const char* name;
        const char* gegner;
        bool sichtbar;
        int top;
        const char* text;
        bool schwarz;
    } faelle[] = {
        {true, false, 0, true, "Anna", "?", true, 31, " C", true},
        {true, false, 0, false, "Anna", "?", true, 31, " C", false},
        {true, false, 3, true, "Anna", "Bert", true, 31, " B", true},
        {true, false, 3, true, "Anna", "", true, 31, " ", true},  // no opponent's name: no letter
        {false, false, 0, true, "Anna", "?", true, 523, " A", false},
        {false, false, 0, false, "Anna", "?", true, 523, " A", true},
        {false, false, 0, true, "Carl", "?", true, 523, " M", false},
        {false, false, 0, true, "carl", "?", true, 523, " c", false},
        {false, false, 0, true, "", "?", true, 523, " ", false},  // an empty name shows no letter
        {false, true, 0, true, "Anna", "?", false, 0, "", false},
    };
    for (const Fall& f : faelle) {
        const Brett::Stein s = Brett::ZugStein(f.oben, f.ende, f.modus, f.weissUnten, f.name, f.gegner);
        EXPECT_EQ(s.Sichtbar, f.sichtbar) << f.name << f.oben;
        if (f.sichtbar) {
            EXPECT_EQ(s.Top, f.top);
            EXPECT_EQ(s.Text.toStdString(), f.text) << f.name;
            EXPECT_EQ(s.Schwarz, f.schwarz) << f.name << f.oben << f.weissUnten;
        }
    }
}

// Pictures by index: how often each of the twelve is drawn.
std::map<int, int> zaehle(const std::vector<Brett::FigurBild>& bilder) {
    std::map<int, int> n;
    for (const Brett::FigurBild& b : bilder) {
        ++n[b.Bild];
    }
    return n;
}

TEST(BrettRegeln, EveryPieceIsDrawnWhateverTheCountOfItsKind) {
    const Stellung s = stellung("QQQ4k/RRR5/NNN5/BBB5/PPPPPPPP/PP6/8/4K3");
    const auto bilder = Brett::FigurenAufBrett(s, true);
    const auto n = zaehle(bilder);
    EXPECT_EQ(n.at(Brett::BildIndex(Brett::BildDame, true)), 3);
    EXPECT_EQ(n.at(Brett::BildIndex(Brett::BildTurm, true)), 3);
    EXPECT_EQ(n.at(Brett::BildIndex(Brett::BildPferd, true)), 3);
    EXPECT_EQ(n.at(Brett::BildIndex(Brett::BildLaeufer, true)), 3);
    EXPECT_EQ(n.at(Brett::BildIndex(Brett::BildBauer, true)), 10);
    EXPECT_EQ(n.at(Brett::BildIndex(Brett::BildKoenig, true)), 1);
    EXPECT_EQ(n.at(Brett::BildIndex(Brett::BildKoenig, false)), 1);
    // Each picture stands on its square: the white king on e1 (display square 95).
    const auto koenig = std::find_if(bilder.begin(), bilder.end(), [](const Brett::FigurBild& b) {
        return b.Bild == Brett::BildIndex(Brett::BildKoenig, true);
    });
    ASSERT_NE(koenig, bilder.end());
    EXPECT_EQ(koenig->Ort, Brett::FeldRechteck(95).topLeft());
    // Nothing of white is missing from a full set; black lacks everything but its king.
    const auto geparkt = Brett::ParkplatzFiguren(s, true);
    for (const Brett::FigurBild& b : geparkt) {
        EXPECT_GE(b.Bild, 6) << "a white piece parked";
    }
    const auto p = zaehle(geparkt);
    EXPECT_EQ(p.at(Brett::BildIndex(Brett::BildDame, false)), 1);
    EXPECT_EQ(p.at(Brett::BildIndex(Brett::BildTurm, false)), 2);
    EXPECT_EQ(p.at(Brett::BildIndex(Brett::BildLaeufer, false)), 2);
    EXPECT_EQ(p.at(Brett::BildIndex(Brett::BildPferd, false)), 2);
    EXPECT_EQ(p.at(Brett::BildIndex(Brett::BildBauer, false)), 8);
    EXPECT_EQ(p.count(Brett::BildIndex(Brett::BildKoenig, false)), 0u);
}

TEST(BrettRegeln, TheParkingColumnShowsWhatAFullSetLacksAtItsPlaces) {
    // White lacks a rook, a knight and three pawns; black lacks its queen. Turned board: the
    // colours stay with their pieces.
    for (bool weissUnten : {true, false}) {
        const Stellung s = stellung("rnb1kbnr/pppppppp/8/8/8/8/PPPPP3/1NBQKB1R", weissUnten);
        const auto geparkt = Brett::ParkplatzFiguren(s, weissUnten);
        std::vector<std::pair<int, QPoint>> erwartet{
            {Brett::BildIndex(Brett::BildTurm, true), QPoint(580, 53)},
            {Brett::BildIndex(Brett::BildPferd, true), QPoint(580, 277)},
            {Brett::BildIndex(Brett::BildBauer, true), QPoint(574, 378)},
            {Brett::BildIndex(Brett::BildBauer, true), QPoint(594, 378)},
            {Brett::BildIndex(Brett::BildBauer, true), QPoint(574, 423)},
            {Brett::BildIndex(Brett::BildDame, false), QPoint(640, 0)},
        };
        ASSERT_EQ(geparkt.size(), erwartet.size()) << weissUnten;
        for (size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_EQ(geparkt[i].Bild, erwartet[i].first) << i;
            EXPECT_EQ(geparkt[i].Ort, erwartet[i].second) << i;
        }
    }
    // The black pawns' column.
    const auto leer = Brett::ParkplatzFiguren(stellung("4k3/8/8/8/8/8/8/4K3"), true);
    EXPECT_EQ(leer.size(), 30u);
    EXPECT_EQ(leer.back().Ort, QPoint(650, 513));
    EXPECT_EQ(leer[15].Ort, QPoint(640, 0));
}

std::vector<BrettZugEintrag> liste(std::initializer_list<std::pair<int, int>> zuege) {
    std::vector<BrettZugEintrag> l;
    for (const auto& [von, nach] : zuege) {
        l.push_back({static_cast<int16_t>(von), static_cast<int16_t>(nach), 0, QColor()});
    }
    l.push_back({});
    return l;
}

TEST(BrettRegeln, ClicksSelectAPieceAndChooseAMove) {
    const auto l = liste({{85, 75}, {85, 65}, {92, 71}, {92, 73}});
    struct Fall {
        int feldStart, feld;
        Klick::Art art;
        int index;
    } faelle[] = {
        {0, 85, Klick::Auswahl, -1}, {92, 85, Klick::Auswahl, -1},   {85, 85, Klick::Auswahl, -1},
        {0, 65, Klick::Nichts, -1},  {85, 65, Klick::Zug, 1},        {85, 75, Klick::Zug, 0},
        {92, 73, Klick::Zug, 3},     {85, 73, Klick::Unerlaubt, -1}, {85, 44, Klick::Unerlaubt, -1},
        {85, 0, Klick::Nichts, -1},
    };
    for (const Fall& f : faelle) {
        const Klick k = Brett::KlickAuswerten(l, f.feldStart, f.feld);
        EXPECT_EQ(k.Ergebnis, f.art) << f.feldStart << "->" << f.feld;
        EXPECT_EQ(k.Index, f.index) << f.feldStart << "->" << f.feld;
    }
}

TEST(BrettRegeln, ScansStopAtTheEndMarker) {
    // Entries behind the end marker are left-overs of a longer list.
    auto l = liste({{85, 65}});
    l.push_back({84, 64, 0, QColor()});
    EXPECT_EQ(Brett::ListenEnde(l), 1);
    EXPECT_EQ(Brett::KlickAuswerten(l, 0, 84).Ergebnis, Klick::Nichts);
    EXPECT_EQ(Brett::KlickAuswerten(l, 84, 64).Ergebnis, Klick::Unerlaubt);
    EXPECT_TRUE(Brett::ZugIndexGueltig(l, 0));
    EXPECT_FALSE(Brett::ZugIndexGueltig(l, 1));
    EXPECT_FALSE(Brett::ZugIndexGueltig(l, 2));
    EXPECT_FALSE(Brett::ZugIndexGueltig(l, -1));
    // An empty list takes no click; a list without marker ends at its size.
    EXPECT_EQ(Brett::KlickAuswerten(liste({}), 0, 85).Ergebnis, Klick::Nichts);
    std::vector<BrettZugEintrag> ohne{{85, 65, 0, QColor()}};
    EXPECT_EQ(Brett::ListenEnde(ohne), 1);
    EXPECT_EQ(Brett::KlickAuswerten(ohne, 85, 65).Index, 0);
    EXPECT_EQ(Brett::ListenEnde({}), 0);
}

}  // namespace
