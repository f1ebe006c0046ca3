// The trace ring.

#include "model/meldung.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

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
