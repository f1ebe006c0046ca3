#include "model/ressourcen.h"

#include <gtest/gtest.h>

#include <QFile>

#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "resource_test_support.h"
#include "support/meldung_recorder.h"

namespace {

QByteArray sourceFile(const char* relative) {
    QFile file(QString(TAVREL_SOURCE_DIR) + "/" + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return file.readAll();
}

TEST(Resources, NamesAreFoundWithoutRegardToCase) {
    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"EroeffnungBIN", ":/eroeffnung.bin"}, {"EROEFFNUNGBIN", ":/eroeffnung.bin"},
        {"ECOText", ":/ecotext.txt"},          {"ecotext", ":/ecotext.txt"},
        {"ECOTextEng", ":/ecotexteng.txt"},    {"ECOTEXTENG", ":/ecotexteng.txt"},
        {"BAUERWS1", ":/pieces/BauerWS1.png"}, {"koenigsw2", ":/pieces/KoenigSW2.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resourcePath(c.name), c.path) << c.name;
    }
    for (const char* missing : {"", "ECOTex", "EroeffnungBINX", "BauerWS3", "pieces"}) {
        EXPECT_EQ(resourcePath(missing), "") << missing;
    }
}

TEST(Resources, ResourceTextIsTheBytesAsLatin1) {
    QString text = "vorher";
    MeldungRecorder meldungen;
    TTools::ResourceText("ecotext", text);
    EXPECT_EQ(text, QString::fromLatin1(sourceFile("resources/ecotext.txt")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Französische Verteidigung")));
    EXPECT_TRUE(meldungen.texts.isEmpty());
}

TEST(Resources, MissingResourceIsReportedAndTextKept) {
    MeldungRecorder meldungen;
    QString text = "vorher";
    TTools::ResourceText("Gibtesnicht", text);
    EXPECT_EQ(text, "vorher");
    EXPECT_EQ(meldungen.texts, QStringList{"180 Fehler Gibtesnicht laden 1"});
    EXPECT_TRUE(meldungen.allErrorsInProtocol);
}

TEST(Resources, BuchLadenLoadsTheBookBytes) {
    gv_Eroeffnungsbuch.clear();
    MeldungRecorder meldungen;
    EXPECT_TRUE(TTools::BuchLaden());
    const QByteArray file = sourceFile("resources/eroeffnung.bin");
    ASSERT_EQ(gv_Eroeffnungsbuch.size(), 12728u);
    EXPECT_TRUE(std::equal(gv_Eroeffnungsbuch.begin(), gv_Eroeffnungsbuch.end(), file.begin()));
    EXPECT_TRUE(meldungen.texts.isEmpty());
}

TEST(Resources, EcoLadenChoosesTheListByLanguage) {
    const QString german = QString::fromLatin1(sourceFile("resources/ecotext.txt"));
    const QString english = QString::fromLatin1(sourceFile("resources/ecotexteng.txt"));
    const QString saved = gv_cfg.Sprache;
    struct Case {
        const char* sprache;
        const QString& expected;
    };
    for (const Case& c : {Case{"German", german}, Case{"English", english}, Case{"French", english}}) {
        gv_cfg.Sprache = c.sprache;
        gv_ECOText.clear();
        EXPECT_TRUE(TTools::EcoLaden());
        EXPECT_EQ(gv_ECOText, c.expected) << c.sprache;
    }
    gv_cfg.Sprache = saved;
    EXPECT_TRUE(gv_ECOText.startsWith("A01 Nimzo-Larsen Attack\r\n"));
    EXPECT_TRUE(german.startsWith("A01 Nimzowitsch-Larsen-Angriff\r\n"));
}

TEST(Resources, LoadersReportMissingResourcesAndKeepWhatTheyHave) {
    gv_Eroeffnungsbuch = {1, 0, 0, 0, 0, 0, 0, 0};
    gv_ECOText = "alt";
    const QString saved = gv_cfg.Sprache;
    MeldungRecorder meldungen;
    {
        ResourcesWithdrawn withdrawn;
        EXPECT_TRUE(TTools::BuchLaden());
        gv_cfg.Sprache = "German";
        EXPECT_TRUE(TTools::EcoLaden());
        gv_cfg.Sprache = "English";
        EXPECT_TRUE(TTools::EcoLaden());
        QString text = "vorher";
        TTools::ResourceText("LANGUAGES", text);
        EXPECT_EQ(text, "vorher");
    }
    gv_cfg.Sprache = saved;
    EXPECT_EQ(gv_Eroeffnungsbuch, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gv_ECOText, "alt");
    EXPECT_EQ(meldungen.texts, (QStringList{"180 Fehler EroeffnungBIN laden 1", "182 Fehler ECOText laden 1",
                                            "182 Fehler ECOText laden 1", "180 Fehler LANGUAGES laden 1"}));
    EXPECT_TRUE(meldungen.allErrorsInProtocol);
    // The resources are back for the other tests.
    EXPECT_TRUE(TTools::BuchLaden());
    EXPECT_EQ(gv_Eroeffnungsbuch.size(), 12728u);
}

}  // namespace
