// The opening book against the game: the scan of a small book, and the book move of an
// analysis with its ECO slots and hint page.

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/analyse.h"
#include "engine/buchsuche.h"
#include "engine_test_support.h"
#include "html_test_support.h"
#include "model/book_test_support.h"
#include "model/eroeffnungsbuch.h"

namespace {

using engine_test::square;

struct Linie {
    std::vector<const char*> zuege;  // "e2e4", ...
    const char* eco;
};

std::pair<int, int> halbzug(const char* text, bool weissUnten = true) {
    const std::string s(text);
    return {square(s.substr(0, 2).c_str(), weissUnten), square(s.substr(2, 2).c_str(), weissUnten)};
}

// A book of the lines with white at the bottom; `ende`: the 0 byte after the last line.
std::vector<uint8_t> buchAus(std::initializer_list<Linie> linien, bool ende = true) {
    std::vector<uint8_t> buch{1, 0, 0, 0, 0, 0, 0};
    for (const Linie& l : linien) {
        for (const char* z : l.zuege) {
            const auto [von, nach] = halbzug(z);
            buch.push_back(static_cast<uint8_t>(von));
            buch.push_back(static_cast<uint8_t>(nach));
        }
        buch.push_back(BuchTrenner);
        for (int i = 0; i < 3; ++i) {
            buch.push_back(static_cast<uint8_t>(l.eco[i]));
        }
    }
    if (ende) {
        buch.push_back(0);
    }
    return buch;
}

const std::vector<uint8_t>& kleinesBuch() {
    static const std::vector<uint8_t> buch = buchAus({
        {{"e2e4", "e7e5"}, "C20"},
        {{"e2e4", "e7e5", "g1f3"}, "C40"},
        {{"e2e4", "e7e5", "g1f3", "b8c6"}, "C44"},
        {{"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, "C60"},
        {{"e2e4", "e7e5", "g1f3", "b8c6", "d2d4"}, "C45"},  // as long as C60, later in the book
        {{"d2d4", "d7d5", "c2c4"}, "D06"},
        {{"e2e4"}, "B00"},
    });
    return buch;
}

std::vector<HistoryEintrag> historie(std::initializer_list<const char*> zuege, bool weissUnten = true,
                                     uint16_t status = 0) {
    std::vector<HistoryEintrag> h;
    for (const char* z : zuege) {
        const auto [von, nach] = halbzug(z, weissUnten);
        HistoryEintrag e;
        e.Von = static_cast<int16_t>(von);
        e.Nach = static_cast<int16_t>(nach);
        e.Status = status;
        h.push_back(e);
    }
    return h;
}

BuchTreffer suche(const std::vector<uint8_t>& buch, const std::vector<HistoryEintrag>& h) {
    return BuchDurchsuchen(buch, h.data(), static_cast<int>(h.size()));
}

std::string eco(const std::array<uint8_t, 3>& code) {
    return std::string(code.begin(), code.end());
}

TEST(BuchSuche, SlotsAndNextMoveOfTheLongestLine) {
    const struct {
        std::initializer_list<const char*> partie;
        bool beendet;
        const char* ecoBeendet;
        const char* ecoFortsetzung;
        const char* naechster;  // nullptr: the best line ends where the game stands
    } faelle[] = {
        // B00 is just completed; the longest continuations are C60 and C45, C60 first.
        {{"e2e4"}, true, "B00", "C60", "e7e5"},
        {{"e2e4", "e7e5", "g1f3"}, true, "C40", "C60", "b8c6"},
        // A tie of two lines one half-move longer than the game: the first wins.
        {{"e2e4", "e7e5", "g1f3", "b8c6"}, true, "C44", "C60", "f1b5"},
        // The game has completed the longest line: its code in both slots, no move.
        {{"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, true, "C60", "C60", nullptr},
        {{"d2d4", "d7d5"}, false, "", "D06", "c2c4"},
    };
    for (const auto& f : faelle) {
        const BuchTreffer t = suche(kleinesBuch(), historie(f.partie));
        SCOPED_TRACE(f.ecoFortsetzung);
        EXPECT_TRUE(t.Folgt);
        EXPECT_EQ(t.Beendet, f.beendet);
        if (f.beendet) {
            EXPECT_EQ(eco(t.EcoBeendet), f.ecoBeendet);
        }
        EXPECT_TRUE(t.Fortsetzung);
        EXPECT_EQ(eco(t.EcoFortsetzung), f.ecoFortsetzung);
        const auto [von, nach] = f.naechster ? halbzug(f.naechster) : std::pair<int, int>{0, 0};
        EXPECT_EQ(t.Von, von);
        EXPECT_EQ(t.Nach, nach);
    }
}

TEST(BuchSuche, GamesNoLineHolds) {
    // Longer than every line it starts like, off the book, and a square that only its low byte
    // shares with the line (the history's squares compare as 16-bit numbers).
    std::vector<HistoryEintrag> schraeg = historie({"e2e4"});
    schraeg[0].Von = static_cast<int16_t>(schraeg[0].Von + 256);
    std::vector<HistoryEintrag> negativ = historie({"e2e4"});
    negativ[0].Nach = -1;
    for (const auto& h : {historie({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6"}),
                          historie({"d2d4", "d7d5", "c2c4", "e7e6"}), historie({"c2c4"}), schraeg, negativ}) {
        const BuchTreffer t = suche(kleinesBuch(), h);
        EXPECT_FALSE(t.Folgt);
        EXPECT_FALSE(t.Beendet);
        EXPECT_FALSE(t.Fortsetzung);
        EXPECT_EQ(t.Von, 0);
    }
    // The slots keep what they held.
    std::vector<uint8_t> buch = kleinesBuch();
    buch[1] = 'X';
    buch[4] = 'Y';
    EcoEintragen(buch, suche(buch, historie({"c2c4"})));
    EXPECT_EQ(EcoText(buch, 1), "X");
    EXPECT_EQ(EcoText(buch, 2), "Y");
}

TEST(BuchSuche, TheWalkEndsAtTheEndOfTheArray) {
    // No 0 byte after the last line.
    const std::vector<uint8_t> ohneEnde =
        buchAus({{{"d2d4", "d7d5"}, "D00"}, {{"e2e4", "e7e5"}, "C20"}}, false);
    BuchTreffer t = suche(ohneEnde, historie({"e2e4"}));
    EXPECT_EQ(eco(t.EcoFortsetzung), "C20");
    EXPECT_EQ(t.Von, square("e7"));

    // A last line cut short inside its moves or its code, with a game longer than what is left.
    for (const std::size_t weg : {1, 3, 4, 6}) {
        std::vector<uint8_t> kurz = buchAus({{{"d2d4"}, "A40"}, {{"e2e4", "e7e5", "g1f3"}, "C40"}}, false);
        kurz.resize(kurz.size() - weg);
        kurz.shrink_to_fit();
        t = suche(kurz, historie({"e2e4", "e7e5", "g1f3", "b8c6"}));
        EXPECT_FALSE(t.Folgt) << weg;
        t = suche(kurz, historie({"d2d4"}));
        EXPECT_TRUE(t.Beendet) << weg;
        EXPECT_EQ(eco(t.EcoBeendet), "A40");
    }

    // A book without lines, or without its head.
    for (const std::vector<uint8_t>& leer : {std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0},
                                             std::vector<uint8_t>{1, 0, 0}, std::vector<uint8_t>{}}) {
        std::vector<uint8_t> b = leer;
        t = suche(b, historie({"e2e4"}));
        EXPECT_FALSE(t.Folgt);
        EcoEintragen(b, t);
        EXPECT_EQ(b, leer);
    }
    EXPECT_EQ(EcoText({1, 0, 0}, 1), "");
}

TEST(BuchSuche, TheMirroredBookAnswersInTheTurnedNumbering) {
    std::vector<uint8_t> gedreht = kleinesBuch();
    BuchSpiegeln(gedreht, false);
    const BuchTreffer t = suche(gedreht, historie({"e2e4", "e7e5", "g1f3"}, false));
    EXPECT_EQ(eco(t.EcoBeendet), "C40");
    EXPECT_EQ(eco(t.EcoFortsetzung), "C60");
    EXPECT_EQ(t.Von, square("b8", false));
    EXPECT_EQ(t.Nach, square("c6", false));
    // The unturned game is no longer in it.
    EXPECT_FALSE(suche(gedreht, historie({"e2e4"})).Folgt);
}

// The book move of an analysis: the globals it reads, set up and restored.
class BuchZug : public html_test::SeitenTest {
protected:
    void SetUp() override {
        SeitenTest::SetUp();
        gv_cfg.HTML_Wertetab = true;
        gv_Figuren_versetzt = false;
        gv_Eroeffnungsbuch = kleinesBuch();
    }
    void TearDown() override {
        gv_history = altHistory;
        gv_zaehler_history = altZaehler;
        gv_max_history = altMax;
        gv_Eroeffnungsbuch = altBuch;
        gv_Figuren_versetzt = altVersetzt;
        SeitenTest::TearDown();
    }

    // The game so far and the position it reached (white at the bottom unless turned); the
    // analysis holds the legal moves of the side to move.
    std::unique_ptr<TAnalyse> nach(const std::vector<HistoryEintrag>& h, const std::string& fen,
                                   bool weissUnten = true) {
        gv_history = h;
        gv_zaehler_history = static_cast<uint16_t>(h.size());
        gv_max_history = static_cast<int>(h.size()) - 1;
        gv_mensch_hat_weiss = weissUnten;
        const engine_test::Position p = engine_test::fromFen(fen, weissUnten);
        auto a = std::make_unique<TAnalyse>();
        a->Spiel = snapshotOfGame();
        festlegen(a->Html);
        a->Stellung = p.stellung;
        a->WeissUnten = weissUnten;
        a->bfreund = p.obenAmZug;
        a->EPFeld = p.ep;
        bool patt = false;
        bool keinZug = false;
        a->LegalityPass(patt, keinZug, -1, p.ep, p.obenAmZug);
        EXPECT_GT(a->PIdxZuege1, 0);
        return a;
    }

    static int index(const TAnalyse& a, int von, int nach) {
        for (int k = 0; k < a.PIdxZuege1; ++k) {
            if (a.Zuege[k].Von == von && a.Zuege[k].Nach == nach) {
                return k;
            }
        }
        return -1;
    }

    engine_test::CastlingGuard rochaden;

private:
    typ_history altHistory = gv_history;
    uint16_t altZaehler = gv_zaehler_history;
    int altMax = gv_max_history;
    std::vector<uint8_t> altBuch = gv_Eroeffnungsbuch;
    bool altVersetzt = gv_Figuren_versetzt;
};

const char* const nachE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
const char* const nachE4E5Nf3 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2";

TEST_F(BuchZug, TheBookMoveStandsFirstWithTheBookFlagAndTheHintPageNamesIt) {
    auto a = nach(historie({"e2e4"}), nachE4);
    const int vorher = index(*a, square("e7"), square("e5"));
    ASSERT_GT(vorher, 0);
    const ZugEintrag erster = a->Zuege[0];
    EXPECT_TRUE(a->Eroeffnungsbuch(true));
    EXPECT_EQ(a->Zuege[0].Von, square("e7"));
    EXPECT_EQ(a->Zuege[0].Nach, square("e5"));
    EXPECT_NE(a->Zuege[0].Status & ST_BUCH, 0);
    // Swapped with the move that stood first.
    EXPECT_EQ(a->Zuege[vorher].Von, erster.Von);
    EXPECT_EQ(a->Zuege[vorher].Nach, erster.Nach);
    EXPECT_EQ(a->Zuege[vorher].Status & ST_BUCH, 0);
    EXPECT_EQ(EcoText(a->Spiel.Eroeffnungsbuch, 1), "B00");
    EXPECT_EQ(EcoText(a->Spiel.Eroeffnungsbuch, 2), "C60");
    const QString seite = html_test::alsText(html_test::lesen(pfad(true)));
    EXPECT_TRUE(
        seite.contains(QString::fromUtf8("Zug: 1 schwarz<br><b>Eröffnung aus Datenbank</b><br>E7 E5 "
                                         "ECO-Code: B00\r\n")));
    EXPECT_FALSE(QFile::exists(pfad(false)));
}

TEST_F(BuchZug, WhenTheBookIsAsked) {
    const struct {
        const char* name;
        bool versetzt;
        bool eroeffnung;
        uint16_t status;  // of every recorded half-move
        bool erwartet;
    } faelle[] = {
        {"book line", false, true, ST_BUCH, true},
        {"three half-moves, the last not from the book", false, true, 0, false},
        {"set-up position", true, true, ST_BUCH, false},
        {"no opening request", false, false, ST_BUCH, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        gv_Figuren_versetzt = f.versetzt;
        gv_Eroeffnungsbuch = kleinesBuch();
        gv_Eroeffnungsbuch[1] = 'X';
        auto a = nach(historie({"e2e4", "e7e5", "g1f3"}, true, f.status), nachE4E5Nf3);
        a->Settings.Eroeffnung = f.eroeffnung;
        EXPECT_EQ(a->Eroeffnungsbuch(true), f.erwartet);
        EXPECT_EQ(a->Zuege[0].Von == square("b8") && a->Zuege[0].Nach == square("c6"), f.erwartet);
        // Without a lookup the slots stay as they were.
        EXPECT_EQ(EcoText(a->Spiel.Eroeffnungsbuch, 1), f.erwartet ? "C40" : "X");
        EXPECT_EQ(EcoText(a->Spiel.Eroeffnungsbuch, 2), f.erwartet ? "C60" : "");
    }
    // Nothing on the board yet.
    auto a = nach({}, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_FALSE(a->Eroeffnungsbuch(false));
}

TEST_F(BuchZug, NoBookMoveAtTheEndOfALineOrWhenItIsNotLegal) {
    // The game has completed C60: its code is noted, but no line goes on.
    auto a = nach(historie({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, true, ST_BUCH),
                  "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3");
    const ZugEintrag erster = a->Zuege[0];
    EXPECT_FALSE(a->Eroeffnungsbuch(true));
    EXPECT_EQ(EcoText(a->Spiel.Eroeffnungsbuch, 1), "C60");
    EXPECT_EQ(a->Zuege[0].Von, erster.Von);
    EXPECT_FALSE(QFile::exists(pfad(true)));

    // The book's next move e7-e4 is no legal move.
    gv_Eroeffnungsbuch = buchAus({{{"e2e4", "e7e4"}, "A00"}});
    a = nach(historie({"e2e4"}), nachE4);
    EXPECT_FALSE(a->Eroeffnungsbuch(true));
    for (int k = 0; k < a->PIdxZuege1; ++k) {
        EXPECT_EQ(a->Zuege[k].Status & ST_BUCH, 0);
    }
}

TEST_F(BuchZug, AfterAColourSwapTheMirroredBookStillAnswers) {
    // The person plays black with the board turned; the computer opened 1.e4, the person
    // answered 1...e5.
    BuchSpiegeln(gv_Eroeffnungsbuch, false);
    gv_Eroeffnungsbuch[1] = 0;  // the person's move cleared slot 1
    auto a = nach(historie({"e2e4", "e7e5"}, false, ST_BUCH),
                  "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", false);
    EXPECT_TRUE(a->Eroeffnungsbuch(a->bfreund));
    EXPECT_TRUE(a->bfreund);  // white, the computer, is at the top
    EXPECT_EQ(a->Zuege[0].Von, square("g1", false));
    EXPECT_EQ(a->Zuege[0].Nach, square("f3", false));
    EXPECT_EQ(EcoText(a->Spiel.Eroeffnungsbuch, 1), "C20");
    const QString seite = html_test::alsText(html_test::lesen(pfad(true)));
    EXPECT_TRUE(seite.contains("Zug: 2 weiss<br><b>Er")) << seite.toStdString();
    EXPECT_TRUE(seite.contains("<br>G1 F3 ECO-Code: C20\r\n"));
}

TEST_F(BuchZug, TheProposalsHintPageAndAHintWithoutCode) {
    gv_Eroeffnungsbuch = buchAus({{{"e2e4", "e7e5", "g1f3"}, "C40"}});
    auto a = nach(historie({"e2e4", "e7e5"}, true, ST_BUCH),
                  "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
    EXPECT_TRUE(a->Eroeffnungsbuch(false));
    EXPECT_FALSE(QFile::exists(pfad(true)));
    EXPECT_TRUE(html_test::alsText(html_test::lesen(pfad(false))).contains("<br>G1 F3\r\n"));
    // With the setting off the move is still the book's, without a page.
    QFile::remove(pfad(false));
    a = nach(historie({"e2e4", "e7e5"}, true, ST_BUCH),
             "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
    a->Settings.HtmlWertetab = false;
    EXPECT_TRUE(a->Eroeffnungsbuch(false));
    EXPECT_FALSE(QFile::exists(pfad(false)));
}

TEST_F(BuchZug, TheEmbeddedBookAnswers1e4WithItsLongestContinuation) {
    gv_Eroeffnungsbuch = book_test::eingebettetesBuch();
    // The first of the longest lines after e2-e4, found by the tests' own reading of the book.
    std::size_t laengste = 0;
    std::pair<int, int> erwartet{0, 0};
    std::string ecoErwartet;
    for (const book_test::Linie& l : book_test::linien(gv_Eroeffnungsbuch)) {
        if (l.felder.size() > laengste && l.felder[0] == square("e2") && l.felder[1] == square("e4")) {
            laengste = l.felder.size();
            erwartet = {l.felder[2], l.felder[3]};
            ecoErwartet = l.eco;
        }
    }
    ASSERT_GT(laengste, 2u);
    auto a = nach(historie({"e2e4"}), nachE4);
    EXPECT_TRUE(a->Eroeffnungsbuch(true));
    EXPECT_EQ(a->Zuege[0].Von, erwartet.first);
    EXPECT_EQ(a->Zuege[0].Nach, erwartet.second);
    EXPECT_NE(a->Zuege[0].Status & ST_BUCH, 0);
    EXPECT_EQ(EcoText(a->Spiel.Eroeffnungsbuch, 2).toStdString(), ecoErwartet);
}

}  // namespace
