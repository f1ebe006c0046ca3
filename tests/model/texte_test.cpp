// Loading the text table and looking texts up.

#include "model/texte.h"
#include "model/meldungsbox.h"
#include "model/programmwerte.h"
#include "model/spieltypen.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {
QString eingebettet() {
    QFile datei(":/languages.txt");
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return QString::fromLatin1(datei.readAll());
}

class ProtokollBox : public MeldungsBox {
public:
    BoxAntwort Zeige(BoxArt art, BoxKnoepfe knoepfe, const QString& text) override {
        arten.push_back(art);
        knoepfeListe.push_back(knoepfe);
        texte.push_back(text);
        return BoxAntwort::Ok;
    }
    std::vector<BoxArt> arten;
    std::vector<BoxKnoepfe> knoepfeListe;
    QStringList texte;
};

class TexteTest : public ::testing::Test {
protected:
    void SetUp() override { setMeldungsBox(&box); }
    void TearDown() override {
        setMeldungsBox(nullptr);
        TFrmLgTexte::SetzeTexte({});
    }
    ProtokollBox box;
};
}  // namespace

TEST_F(TexteTest, HoleTextKeepsTheCallersTextForAMissingId) {
    QString name = "Mensch";
    ASSERT_TRUE(TFrmLgTexte::LadeTexteAus(eingebettet(), "German", name));
    QString text = "vorher";
    TFrmLgTexte::HoleText(7777, text);
    EXPECT_EQ(text, "vorher");
    TFrmLgTexte::HoleText(0, text);
    EXPECT_EQ(text, "Schachbrett");
    EXPECT_EQ(TFrmLgTexte::Text(7777, "vorgabe"), "vorgabe");
}

TEST_F(TexteTest, FirstEntryOfAnIdWins) {
    TFrmLgTexte::SetzeTexte({{5, "erster"}, {5, "zweiter"}});
    EXPECT_EQ(TFrmLgTexte::Text(5), "erster");
}

TEST_F(TexteTest, EachLanguageLoadsItsSectionAndOthersLoadGerman) {
    struct Fall {
        QString sprache;
        QString brett;  // text 0
        QString weiss;  // text 9500
    };
    const std::vector<Fall> faelle = {{"German", "Schachbrett", "Weiß"}, {"English", "Chessboard", "White"},
                                      {"French", "Échiquier", "Blanc"},  {"Klingon", "Schachbrett", "Weiß"},
                                      {"-", "Schachbrett", "Weiß"},      {"", "Schachbrett", "Weiß"}};
    const QString resource = eingebettet();
    size_t anzahl = 0;
    for (const Fall& f : faelle) {
        QString name = "Anna";
        ASSERT_TRUE(TFrmLgTexte::LadeTexteAus(resource, f.sprache, name)) << f.sprache.toStdString();
        EXPECT_EQ(TFrmLgTexte::Text(0), f.brett) << f.sprache.toStdString();
        EXPECT_EQ(TFrmLgTexte::Text(9500), f.weiss) << f.sprache.toStdString();
        EXPECT_EQ(name, "Anna");
        // Only the section's own entries: the same count in every language.
        if (anzahl == 0)
            anzahl = TFrmLgTexte::Texte().size();
        EXPECT_EQ(TFrmLgTexte::Texte().size(), anzahl) << f.sprache.toStdString();
    }
    EXPECT_GT(anzahl, 250u);
    EXPECT_TRUE(box.texte.isEmpty());
}

TEST_F(TexteTest, TextsAreTrimmedAndKeepInnerBlanks) {
    const QString resource =
        "[Language \"German\"]\r\n*** Menu ***\r\n0051   Partie laden schnell          L   \r\n"
        "005x kein Eintrag\r\n\r\n0052\r\n[Language \"English\"]\r\n0051 Load\r\n";
    std::vector<tTextContainer> texte;
    ASSERT_TRUE(TFrmLgTexte::LeseAbschnitt(resource, "German", texte));
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0].Id, 51);
    EXPECT_EQ(texte[0].Text, "Partie laden schnell          L");
    EXPECT_EQ(texte[1].Id, 52);
    EXPECT_EQ(texte[1].Text, "");
    // A section also ends at the end of the text, and readers accept bare line feeds.
    ASSERT_TRUE(TFrmLgTexte::LeseAbschnitt("[Language \"English\"]\n0051 Load\n0052 Save", "English", texte));
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[1].Text, "Save");
}

TEST_F(TexteTest, MissingSectionShowsTheErrorBoxAndLeavesTheTableEmpty) {
    TFrmLgTexte::SetzeTexte({{0, "alt"}});
    const QString resource = eingebettet();
    const QString ohneFranzoesisch = resource.left(resource.indexOf("[Language \"French\""));
    QString name = "Mensch";
    EXPECT_FALSE(TFrmLgTexte::LadeTexteAus(ohneFranzoesisch, "French", name));
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_EQ(box.texte[0], "Tavrel\rLanguage not found!\rFrench");
    EXPECT_EQ(box.arten[0], BoxArt::Fehler);
    EXPECT_EQ(box.knoepfeListe[0], BoxKnoepfe::Ok);
    EXPECT_TRUE(TFrmLgTexte::Texte().empty());
    EXPECT_EQ(name, "Mensch");
    // An unknown language falls back to German, and that section is missing in an empty text.
    EXPECT_FALSE(TFrmLgTexte::LadeTexteAus(QString(), "Klingon", name));
    EXPECT_EQ(box.texte.last(), "Tavrel\rLanguage not found!\rGerman");
}

TEST_F(TexteTest, DefaultPlayerNameFollowsTheLanguage) {
    struct Fall {
        QString sprache, vorher, nachher;
    };
    const std::vector<Fall> faelle = {
        {"German", "Human", "Mensch"},   {"German", "Humain", "Mensch"}, {"German", "Mensch", "Mensch"},
        {"English", "Mensch", "Human"},  {"English", "Humain", "Human"}, {"English", "Anna", "Anna"},
        {"French", "Mensch", "Humain"},  {"French", "Human", "Humain"},  {"Klingon", "Human", "Mensch"},
        {"English", "mensch", "mensch"},
    };
    const QString resource = eingebettet();
    for (const Fall& f : faelle) {
        QString name = f.vorher;
        ASSERT_TRUE(TFrmLgTexte::LadeTexteAus(resource, f.sprache, name));
        EXPECT_EQ(name, f.nachher) << f.sprache.toStdString() << " " << f.vorher.toStdString();
    }
}

TEST(NameAusEingabe, TrimsFirstThenTakesThreeToTenCharactersCapitalised) {
    const std::vector<std::pair<QString, QString>> faelle = {
        {"  ab", ""},         {"ab", ""},
        {"   ", ""},          {"", ""},
        {"  anna ", "Anna"},  {"bob", "Bob"},
        {"mÜLLER", "Müller"}, {"abcdefghij", "Abcdefghij"},
        {"abcdefghijk", ""},  {" jean paul ", "Jean paul"},
        {"\tzoe\t", "Zoe"},   {"ßa bc", "ßa bc"},
        {"ÿvonne", "ÿvonne"}, {"éLODIE", "Élodie"},
    };
    for (const auto& [eingabe, name] : faelle) {
        EXPECT_EQ(TFrmLgTexte::NameAusEingabe(eingabe), name) << eingabe.toStdString();
    }
}

TEST_F(TexteTest, LadeTexteReadsTheConfiguredLanguageFromTheEmbeddedTable) {
    const gt_cfg_type vorher = gv_cfg;
    gv_cfg.Sprache = "English";
    gv_cfg.NameMensch = "Mensch";
    EXPECT_TRUE(TFrmLgTexte::LadeTexte());
    EXPECT_EQ(TFrmLgTexte::Text(9520), "Filename");
    EXPECT_EQ(gv_cfg.NameMensch, "Human");
    EXPECT_EQ(gv_cfg.Sprache, "English");
    gv_cfg = vorher;
}

TEST(TextTabelle, MissingIdLeavesTheCallersText) {
    TFrmLgTexte::SetzeTexte({{0, "Schachbrett"}, {5, "erster"}, {5, "zweiter"}});
    QString text = "vorher";
    TFrmLgTexte::HoleText(7777, text);
    EXPECT_EQ(text, "vorher");
    TFrmLgTexte::HoleText(5, text);
    EXPECT_EQ(text, "erster");
    EXPECT_EQ(TFrmLgTexte::Text(0), "Schachbrett");
    TFrmLgTexte::SetzeTexte({});
}
