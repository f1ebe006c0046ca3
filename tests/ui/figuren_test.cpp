#include "ui/board/figuren.h"

#include <gtest/gtest.h>

#include <set>

#include "model/programmwerte.h"
#include "model/spieltypen.h"
#include "support/meldung_recorder.h"

namespace {

const char* const kNamen[] = {"BauerWS", "PferdWS", "LaeuferWS", "TurmWS", "DameWS", "KoenigWS",
                              "BauerSW", "PferdSW", "LaeuferSW", "TurmSW", "DameSW", "KoenigSW"};

struct Satz {
    int saved = gv_cfg.Figurensatz;
    explicit Satz(int satz) { gv_cfg.Figurensatz = satz; }
    ~Satz() { gv_cfg.Figurensatz = saved; }
};

int colours(const QImage& bild) {
    std::set<QRgb> farben;
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            farben.insert(argb.pixel(x, y));
        }
    }
    return static_cast<int>(farben.size());
}

TEST(PiecePictures, EveryNameInBothSets) {
    MeldungRecorder meldungen;
    for (int satz : {1, 2}) {
        const Satz s(satz);
        for (const char* name : kNamen) {
            QImage bild;
            TTools::LoadFigurBitmapFromResource(bild, name);
            ASSERT_FALSE(bild.isNull()) << name << satz;
            EXPECT_EQ(bild.size(), QSize(64, 64)) << name << satz;
            EXPECT_TRUE(bild.hasAlphaChannel()) << name << satz;
            EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << name << satz << ": the background is not transparent";
            EXPECT_GT(qAlpha(bild.pixel(32, 40)), 200) << name << satz << ": no piece in the middle";
            if (satz == 2) {
                EXPECT_LE(colours(bild), 16) << name;
            }

            QPixmap picture;
            TTools::LoadFigurFromResource(picture, name);
            EXPECT_EQ(picture.size(), QSize(64, 64)) << name << satz;
        }
    }
    EXPECT_TRUE(meldungen.texts.isEmpty());
}

TEST(PiecePictures, TheSetNumberChoosesThePicture) {
    QImage eins;
    QImage zwei;
    {
        const Satz s(1);
        TTools::LoadFigurBitmapFromResource(eins, "BauerWS");
    }
    {
        const Satz s(2);
        TTools::LoadFigurBitmapFromResource(zwei, "BauerWS");
    }
    EXPECT_GT(colours(eins), 16);  // set 1 is shaded
    EXPECT_NE(eins.convertToFormat(QImage::Format_ARGB32), zwei.convertToFormat(QImage::Format_ARGB32));
    QImage schwarz;
    const Satz s(1);
    TTools::LoadFigurBitmapFromResource(schwarz, "BauerSW");
    EXPECT_NE(eins.convertToFormat(QImage::Format_ARGB32), schwarz.convertToFormat(QImage::Format_ARGB32));
}

TEST(PiecePictures, MissingPictureIsReportedAndThePictureKept) {
    QImage vorher(8, 8, QImage::Format_ARGB32);
    vorher.fill(Qt::red);
    QPixmap bildVorher = QPixmap::fromImage(vorher);
    MeldungRecorder meldungen;
    {
        const Satz s(3);  // no such set
        QImage bitmap = vorher;
        TTools::LoadFigurBitmapFromResource(bitmap, "BauerWS");
        EXPECT_EQ(bitmap, vorher);
        QPixmap picture = bildVorher;
        TTools::LoadFigurFromResource(picture, "BauerWS");
        EXPECT_EQ(picture.toImage(), bildVorher.toImage());
    }
    {
        const Satz s(1);
        QImage bitmap = vorher;
        TTools::LoadFigurBitmapFromResource(bitmap, "Elefant");
        EXPECT_EQ(bitmap, vorher);
    }
    EXPECT_EQ(meldungen.texts, QStringList(3, "320 Fehler LoadFigurFromResource"));
    EXPECT_TRUE(meldungen.allErrorsInProtocol);
}

}  // namespace
