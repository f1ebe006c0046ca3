#include "model/eroeffnungsbuch.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>

#include "board_test_support.h"
#include "book_test_support.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/tiefe_brett.h"

namespace {

using book_test::eingebettetesBuch;
using book_test::Linie;
using book_test::linien;

TEST(OpeningBook, HeaderAndEnd) {
    const std::vector<uint8_t> buch = eingebettetesBuch();
    ASSERT_EQ(buch.size(), 12728u);
    EXPECT_EQ(buch[0], 1);  // white at the bottom
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(buch[i], 0) << "ECO slot byte " << i;
    }
    std::size_t ende = 0;
    linien(buch, &ende);
    EXPECT_EQ(ende, 12727u);  // the walk ends on the final 0, the last byte
    EXPECT_EQ(buch[12727], 0);
}

TEST(OpeningBook, LinesAndFigures) {
    const std::vector<Linie> alle = linien(eingebettetesBuch());
    ASSERT_EQ(alle.size(), 517u);
    const auto istCode = [](const std::string& c) {
        return c.size() == 3 && c[0] >= 'A' && c[0] <= 'E' &&
               std::isdigit(static_cast<unsigned char>(c[1])) &&
               std::isdigit(static_cast<unsigned char>(c[2]));
    };
    std::size_t halbzuege = 0;
    std::set<std::string> codes;
    for (std::size_t n = 0; n < alle.size(); ++n) {
        const Linie& l = alle[n];
        EXPECT_TRUE(istCode(l.eco)) << "line " << n + 1;
        EXPECT_EQ(l.felder.size() % 2, 0u) << "line " << n + 1;
        EXPECT_GE(l.felder.size(), 2u) << "line " << n + 1;
        EXPECT_LE(l.felder.size(), 50u) << "line " << n + 1;
        for (uint8_t feld : l.felder) {
            EXPECT_TRUE(istBrettFeld(feld)) << "line " << n + 1 << " square " << int(feld);
        }
        if (n > 0) {
            EXPECT_LE(alle[n - 1].eco, l.eco) << "line " << n + 1 << " out of code order";
        }
        halbzuege += l.felder.size() / 2;
        codes.insert(l.eco);
    }
    EXPECT_EQ(halbzuege, 5326u);
    EXPECT_EQ(codes.size(), 498u);
    EXPECT_EQ(codes.count("A00"), 0u);

    EXPECT_EQ(alle[0].eco, "A01");
    EXPECT_EQ(alle[0].felder, (std::vector<uint8_t>{82, 72}));
    EXPECT_EQ(alle[1].eco, "A02");
    EXPECT_EQ(alle[1].felder, (std::vector<uint8_t>{86, 66}));
    EXPECT_EQ(alle[2].eco, "A03");
    EXPECT_EQ(alle[2].felder, (std::vector<uint8_t>{86, 66, 34, 54}));
    EXPECT_EQ(alle.back().eco, "E99");
}

TEST(OpeningBook, MirroringTurnsEverySquareAndKeepsCodesSlotsAndEnd) {
    std::vector<uint8_t> buch = eingebettetesBuch();
    buch[1] = 'B', buch[2] = '9', buch[3] = '0', buch[4] = 'C', buch[5] = '4', buch[6] = '2';
    const std::vector<uint8_t> vorher = buch;

    BuchSpiegeln(buch, false);
    ASSERT_EQ(buch.size(), vorher.size());
    EXPECT_EQ(buch[0], 0);
    EXPECT_TRUE(std::equal(buch.begin() + 1, buch.begin() + 7, vorher.begin() + 1));  // the slots
    EXPECT_EQ(buch.back(), 0);
    const std::vector<Linie> alt = linien(vorher);
    const std::vector<Linie> neu = linien(buch);
    ASSERT_EQ(neu.size(), alt.size());
    for (std::size_t n = 0; n < neu.size(); ++n) {
        EXPECT_EQ(neu[n].eco, alt[n].eco);
        ASSERT_EQ(neu[n].felder.size(), alt[n].felder.size());
        for (std::size_t k = 0; k < neu[n].felder.size(); ++k) {
            EXPECT_EQ(neu[n].felder[k], 119 - alt[n].felder[k]);
            EXPECT_TRUE(istBrettFeld(neu[n].felder[k]));
        }
    }

    std::vector<uint8_t> nochmal = buch;
    BuchSpiegeln(nochmal, false);  // already in that orientation
    EXPECT_EQ(nochmal, buch);

    BuchSpiegeln(buch, true);
    EXPECT_EQ(buch, vorher);
}

TEST(OpeningBook, MirroringSmallAndDamagedBooks) {
    struct Case {
        std::vector<uint8_t> buch;
        std::vector<uint8_t> gedreht;
    };
    const Case cases[] = {
        {{}, {}},
        {{1, 0}, {1, 0}},                                // fewer than 3 bytes
        {{1, 0, 0}, {0, 0, 0}},                          // header only
        {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},  // no lines, no end mark
        {{1, 0, 0, 0, 0, 0, 0, 85, 65, '|', 'C'}, {0, 0, 0, 0, 0, 0, 0, 34, 54, '|', 'C'}},  // cut code
        {{1, 0, 0, 0, 0, 0, 0, 85, 65}, {0, 0, 0, 0, 0, 0, 0, 34, 54}},                      // no "|"
        {{1, 0, 0, 0, 0, 0, 0, 85, 65, '|', 'C', '2', '0', 0, 82},
         {0, 0, 0, 0, 0, 0, 0, 34, 54, '|', 'C', '2', '0', 0, 82}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> buch = c.buch;
        BuchSpiegeln(buch, false);
        EXPECT_EQ(buch, c.gedreht) << "book of " << c.buch.size() << " bytes";
    }
}

// Replays a line on our own rules: every half-move must be one of the generated moves that does
// not leave the mover's king attacked.
void replay(const Linie& linie, bool weissUnten, int nummer) {
    const board_test::CastlingRights rechte(true, true, true, true);
    Stellung start = gc_Grundstellung;
    if (!weissUnten) {
        start = board_test::mirrored(start);
    }
    auto t = board_test::engineFor(start, weissUnten);
    bool seite = !weissUnten;  // white moves first: the bottom side when white is at the bottom
    int epFeld = 0;
    // A move from or to the starting square of a king or rook ends the castling it takes part in.
    struct RechtFeld {
        int feld;
        bool* lang;
        bool* kurz;
    };
    const RechtFeld rechtFelder[] = {
        {weissUnten ? 95 : 94, &gv_rochade_negG_offen, &gv_rochade_negK_offen},
        {weissUnten ? 25 : 24, &gv_rochade_posG_offen, &gv_rochade_posK_offen},
        {weissUnten ? 91 : 98, &gv_rochade_negG_offen, &gv_rochade_negG_offen},
        {weissUnten ? 98 : 91, &gv_rochade_negK_offen, &gv_rochade_negK_offen},
        {weissUnten ? 21 : 28, &gv_rochade_posG_offen, &gv_rochade_posG_offen},
        {weissUnten ? 28 : 21, &gv_rochade_posK_offen, &gv_rochade_posK_offen},
    };
    for (std::size_t k = 0; k + 1 < linie.felder.size(); k += 2) {
        const int von = linie.felder[k];
        const int nach = linie.felder[k + 1];
        const int koenig = seite ? t->KoenigOben : t->KoenigUnten;
        board_test::generate(*t, seite, t->FeldAngegriffen(!seite, koenig), epFeld);
        int gefunden = -1;
        for (int i = 0; i < t->AnzahlZuege && gefunden < 0; ++i) {
            if (t->Zuege[i].Von != von || t->Zuege[i].Nach != nach) {
                continue;
            }
            const int geschlagen = t->Stellung[nach];
            t->ZugAusfuehren(i);
            if (!t->FeldAngegriffen(!seite, seite ? t->KoenigOben : t->KoenigUnten)) {
                gefunden = i;
            }
            t->ZugZuruecknehmen(i, geschlagen);
        }
        ASSERT_GE(gefunden, 0) << "line " << nummer << " (" << linie.eco << ") half-move " << k / 2 + 1
                               << ": " << von << "-" << nach << " is not legal";
        const bool bauer = std::abs(t->Stellung[von]) == BAUER;
        t->ZugAusfuehren(gefunden);
        epFeld = bauer && std::abs(nach - von) == 20 ? nach : 0;
        for (const RechtFeld& r : rechtFelder) {
            if (r.feld == von || r.feld == nach) {
                *r.lang = *r.kurz = false;
            }
        }
        seite = !seite;
    }
}

TEST(OpeningBook, EveryLineIsLegalInBothOrientations) {
    std::vector<uint8_t> buch = eingebettetesBuch();
    const std::vector<Linie> unten = linien(buch);
    BuchSpiegeln(buch, false);
    const std::vector<Linie> gedreht = linien(buch);
    ASSERT_EQ(unten.size(), 517u);
    ASSERT_EQ(gedreht.size(), 517u);
    for (std::size_t n = 0; n < unten.size(); ++n) {
        replay(unten[n], true, static_cast<int>(n + 1));
        replay(gedreht[n], false, static_cast<int>(n + 1));
    }
}

}  // namespace
