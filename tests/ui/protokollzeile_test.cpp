// The protocol's move lines in the three languages and their edge cases.

#include <gtest/gtest.h>

#include <tuple>

#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/mainwindow/protokollzeile.h"

namespace {
class ZugZeileTest : public ::testing::Test {
protected:
    void sprache(const QString& name) {
        gv_cfg.Sprache = name;
        ASSERT_TRUE(TFrmLgTexte::LadeTexte());
    }
    void SetUp() override {
        gv_mensch_hat_weiss = true;
        sprache("German");
    }
    void TearDown() override {
        gv_cfg = gt_cfg_type{};
        gv_mensch_hat_weiss = true;
        TFrmLgTexte::SetzeTexte({});
    }
};

// Display squares with white at the bottom.
constexpr int E2 = 85, E4 = 65, D8 = 24, H4 = 68, E5 = 55, D6 = 44, A1 = 91, A8 = 21;
}  // namespace

TEST_F(ZugZeileTest, GermanLinesOfTheExample) {
    const QString e4 = ZugZeile(0, E2, E4, 0, -BAUER, 0, false, "German");
    EXPECT_EQ(e4.toStdString(), " 1 weiß Bauer  E2-E4");
    EXPECT_EQ(e4.size(), 20);

    // Black's fifth half-move with the queen, check: 20 characters, then the check text.
    const QString schach = ZugZeile(4, D8, H4, ST_SCHACH, DAME, 0, true, "German");
    EXPECT_EQ(schach.toStdString(), " 3 schw Dame   D8-H4 Schach!");

    // A capture of a rook that gives check has reached 30 characters: " +".
    const QString schlag = ZugZeile(4, D8, H4, ST_SCHACH, DAME, -TURM, true, "German");
    EXPECT_EQ(schlag.toStdString(), " 3 schw Dame   D8xH4 schlägt Turm +");
}

TEST_F(ZugZeileTest, MoveNumbersAreNotCut) {
    EXPECT_TRUE(ZugZeile(100, E2, E4, 0, -BAUER, 0, false, "German").startsWith("51 "));
    EXPECT_TRUE(ZugZeile(198, E2, E4, 0, -BAUER, 0, false, "German").startsWith("100 "));
    EXPECT_TRUE(ZugZeile(17, E2, E4, 0, -BAUER, 0, false, "German").startsWith(" 9 "));
    // A plain check of a two-digit move number stays below 30 characters.
    const QString zeile = ZugZeile(20, D8, H4, ST_SCHACH, DAME, 0, true, "German");
    EXPECT_EQ(zeile.toStdString(), "11 schw Dame   D8-H4 Schach!");
}

TEST_F(ZugZeileTest, EnPassantRecordsNoCapture) {
    const QString zeile = ZugZeile(8, E5, D6, ST_EN_PASSANT, -BAUER, 0, false, "German");
    EXPECT_EQ(zeile.toStdString(), " 5 weiß Bauer  E5-D6 en passant");
}

TEST_F(ZugZeileTest, PromotionNamesThePieceItIsGiven) {
    EXPECT_EQ(ZugZeile(60, 31, A8, ST_WANDLUNG, -DAME, 0, false, "German").toStdString(),
              "31 weiß Dame   A7-A8");
    EXPECT_EQ(ZugZeile(60, 31, A8, ST_WANDLUNG, -BAUER, 0, false, "German").toStdString(),
              "31 weiß Bauer  A7-A8");
}

TEST_F(ZugZeileTest, ColourWordByLanguageAndTurnedBoard) {
    sprache("English");
    EXPECT_EQ(ZugZeile(1, D8, H4, 0, DAME, 0, true, "English").toStdString(), " 1 black Queen  D8-H4");
    sprache("French");
    EXPECT_EQ(FarbWort(true, "French").toStdString(), "noir ");
    EXPECT_EQ(FarbWort(false, "French").toStdString(), "blanc");
    sprache("German");
    gv_mensch_hat_weiss = false;  // the board turned: the bottom side is black
    EXPECT_EQ(FarbWort(false, "German").toStdString(), "schw");
    EXPECT_EQ(ZugZeile(0, A1, A8, 0, -TURM, 0, false, "German").toStdString(), " 1 schw Turm   H8-H1");
}

TEST(RechteNachHalbzug, MoverFromItsEntryOtherSideByTheCornerHit) {
    struct Fall {
        const char* name;
        bool weissUnten;
        int16_t unten;  // the bottom side moved
        int16_t nach;
        int16_t rochade;  // the mover's bits in its entry
        TTools::CastlingState erwartet;
    };
    const int16_t beide = RO_LANG_OFFEN | RO_KURZ_OFFEN;
    const Fall faelle[] = {
        {"a quiet move keeps all", true, 1, 65, beide, {true, true, true, true}},
        {"the bottom side castles", true, 1, 97, RO_ERLEDIGT, {true, true, false, false}},
        {"the top side takes a1", true, 0, 91, beide, {true, true, false, true}},
        {"the bottom side takes h8", true, 1, 28, beide, {true, false, true, true}},
        {"turned: the top side takes a8, the bottom's long corner",
         false,
         0,
         98,
         beide,
         {true, true, false, true}},
        {"turned: the bottom side takes h1, the top's short corner",
         false,
         1,
         21,
         beide,
         {true, false, true, true}},
        {"the top side lost its short right", true, 0, 47, RO_LANG_OFFEN, {true, false, true, true}},
    };
    for (const Fall& f : faelle) {
        TTools::CastlingState rechte{true, true, true, true};
        HistoryEintrag e;
        e.Von = 55;
        e.Unten = f.unten;
        e.Nach = f.nach;
        e.Rochade = f.rochade;
        RechteNachHalbzug(rechte, e, f.weissUnten);
        EXPECT_EQ(std::tie(rechte.posG, rechte.posK, rechte.negG, rechte.negK),
                  std::tie(f.erwartet.posG, f.erwartet.posK, f.erwartet.negG, f.erwartet.negK))
            << f.name;
    }
    // A closing entry changes nothing.
    TTools::CastlingState rechte{true, false, true, false};
    RechteNachHalbzug(rechte, HistoryEintrag{}, true);
    EXPECT_TRUE(rechte.posG && !rechte.posK && rechte.negG && !rechte.negK);
}
