#include "model/partiekopf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Partiekopf, ClearedHeaderIsEmpty) {
    const Partiekopf kopf;
    EXPECT_TRUE(kopf.Version.isEmpty());
    EXPECT_TRUE(kopf.FEN.isEmpty());
    EXPECT_EQ(kopf.Datum, 0);
    EXPECT_EQ(kopf.Status, 0);
    EXPECT_EQ(kopf.EloWeiss, 0);
    EXPECT_EQ(kopf.EloSchwarz, 0);
    EXPECT_FALSE(kopf.hatDatum());
}

TEST(Partiekopf, TextsAreCutToTheirCapacity) {
    Partiekopf kopf;
    const QString vierzig = QString::fromUtf8("Müller-Lüdenscheidt, Hans-Joachim Friedr");
    ASSERT_EQ(vierzig.size(), 40);
    kopf.NameWeiss = vierzig;
    EXPECT_EQ(kopf.NameWeiss.text(), vierzig.left(35));
    EXPECT_EQ(kopf.NameWeiss.size(), 35);
    kopf.Ergebnis = "1/2-1/2 extra";
    EXPECT_EQ(kopf.Ergebnis.text(), "1/2-1/2");
    kopf.ECO = "C20x";
    EXPECT_EQ(kopf.ECO.text(), "C20");
    kopf.Version = "3.49";
    EXPECT_EQ(kopf.Version.text(), "3.49");
    kopf.FEN = QString(100, 'k');
    EXPECT_EQ(kopf.FEN.size(), 80);
    kopf.Spielort = QString(31, 'x');
    EXPECT_EQ(kopf.Spielort.size(), 30);
    kopf.Ereignis = QString(65, 'e');
    EXPECT_EQ(kopf.Ereignis.size(), 64);
    kopf.Runde = "123456";
    EXPECT_EQ(kopf.Runde.text(), "12345");
    // A shorter text replaces a longer one whole.
    kopf.Runde = "7";
    EXPECT_EQ(kopf.Runde.text(), "7");
    EXPECT_TRUE(kopf.Runde == QString("7"));
}

TEST(Partiekopf, CopiedWhole) {
    std::vector<Partiekopf> liste(3);
    liste[1].Status = PK_FEN_WEISS_AM_ZUG;
    liste[1].Ereignis = "Vereinsmeisterschaft";
    liste[1].EloSchwarz = 2100;
    liste[1].Datum = 45000.5;
    liste[1].MenschHatWeiss = true;
    Partiekopf kopf;
    kopf.NameSchwarz = "alt";
    kopf = liste[1];
    EXPECT_EQ(kopf, liste[1]);
    EXPECT_EQ(kopf.Status, PK_FEN_WEISS_AM_ZUG);
    EXPECT_TRUE(kopf.NameSchwarz.isEmpty());
    EXPECT_NE(kopf, liste[0]);
}

TEST(Partiekopf, DateValueCountsDaysFromDayZero) {
    EXPECT_EQ(zeitAusDatum(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(zeitAusDatum(1.5), QDateTime(QDate(1899, 12, 31), QTime(12, 0)));
    EXPECT_EQ(zeitAusDatum(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    const QDateTime zeit(QDate(2024, 3, 9), QTime(18, 30, 15));
    EXPECT_DOUBLE_EQ(datumAusZeit(QDateTime(QDate(2000, 1, 1), QTime(0, 0))), 36526.0);
    EXPECT_EQ(zeitAusDatum(datumAusZeit(zeit)), zeit);
    // Before day 0 as well, with the time of day.
    for (const QDateTime& alt :
         {QDateTime(QDate(1851, 6, 21), QTime(14, 30)), QDateTime(QDate(1899, 12, 29), QTime(6, 0)),
          QDateTime(QDate(1600, 2, 29), QTime(23, 59, 59))}) {
        EXPECT_EQ(zeitAusDatum(datumAusZeit(alt)), alt) << alt.toString(Qt::ISODate).toStdString();
    }
    EXPECT_DOUBLE_EQ(datumAusZeit(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    Partiekopf kopf;
    kopf.Datum = 1.0;
    EXPECT_FALSE(kopf.hatDatum());
    kopf.Datum = 1.01;
    EXPECT_TRUE(kopf.hatDatum());
}

}  // namespace
