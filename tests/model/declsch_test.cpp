#include "model/meldung.h"
#include "model/spieltypen.h"
#include "model/texte.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

TEST(Grundstellung, FrameAndPieces) {
    const Stellung& s = gc_Grundstellung;
    EXPECT_EQ(s[-1], RAND);
    EXPECT_EQ(s[120], RAND);
    EXPECT_EQ(s[25], KOENIG);
    EXPECT_EQ(s[95], -KOENIG);
    EXPECT_EQ(s[24], DAME);
    EXPECT_EQ(s[91], -TURM);
    int summe = 0;
    for (int sq = 0; sq < 120; ++sq) {
        if (!istBrettFeld(sq)) {
            EXPECT_EQ(s[sq], RAND) << sq;
        } else {
            summe += s[sq];
        }
    }
    EXPECT_EQ(summe, 0);
}

TEST(Grundstellung, EveryStepFromTheBoardStaysInTheArray) {
    for (int sq = 21; sq <= 98; ++sq) {
        if (!istBrettFeld(sq))
            continue;
        for (int step : gc_AlleRichtungen) {
            EXPECT_GE(sq + step, -1);
            EXPECT_LE(sq + step, 120);
        }
    }
}

TEST(TraceLog, KeepsTheNewestEightyLinesOnOneLineEach) {
    for (int i = 1; i <= 81; ++i) {
        TraceEintrag(QString("zeile %1").arg(i));
    }
    TraceEintrag("a\r\nb");
    const QStringList zeilen = TraceLog::instanz().kopie();
    ASSERT_EQ(zeilen.size(), 80);
    EXPECT_TRUE(zeilen[0].endsWith(" a  b")) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].endsWith(" zeile 81"));
    EXPECT_TRUE(zeilen[79].endsWith(" zeile 3"));
    EXPECT_EQ(zeilen[1].indexOf(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d,\\d\\d\\d ")), 0);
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
