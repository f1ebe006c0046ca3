// The text pieces of the pages: escaping, the fixed number formats and the page bytes.

#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/htmltext.h"

TEST(HtmlText, GroupsThousandsWithAPointWhateverTheLocale) {
    const struct {
        int64_t zahl;
        const char* text;
    } faelle[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {123456, "123.456"},
        {1234567, "1.234.567"},
        {-1234, "-1.234"},
        {std::numeric_limits<int64_t>::max(), "9.223.372.036.854.775.807"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(html::Tausender(f.zahl), QString::fromLatin1(f.text)) << f.zahl;
    }
}

TEST(HtmlText, StatusInHexWithAtLeastTwoDigits) {
    EXPECT_EQ(html::Hex(0), "0x00");
    EXPECT_EQ(html::Hex(1), "0x01");
    EXPECT_EQ(html::Hex(0x20), "0x20");
    EXPECT_EQ(html::Hex(0xAB), "0xAB");
    EXPECT_EQ(html::Hex(0x1000), "0x1000");
    EXPECT_EQ(html::Hex(0x1025), "0x1025");
}

TEST(HtmlText, HashEfficiencyRoundsHalvesToEven) {
    EXPECT_EQ(html::Prozent(5, 0), 0);
    EXPECT_EQ(html::Prozent(0, 7), 0);
    EXPECT_EQ(html::Prozent(1, 8), 12);  // 12.5
    EXPECT_EQ(html::Prozent(3, 8), 38);  // 37.5
    EXPECT_EQ(html::Prozent(2, 3), 67);  // 66.67
    EXPECT_EQ(html::Prozent(1, 3), 33);
    EXPECT_EQ(html::Prozent(7, 7), 100);
    EXPECT_EQ(html::Prozent(int64_t{1} << 40, int64_t{1} << 41), 50);
}

TEST(HtmlText, OutsideTextIsEscapedAndStaysLatin1) {
    EXPECT_EQ(html::Text("/opt/a&b <c> \"d\""), "/opt/a&amp;b &lt;c&gt; &quot;d&quot;");
    EXPECT_EQ(html::Text(QString::fromUtf8("/home/jörg/tavrel")), QString::fromUtf8("/home/jörg/tavrel"));
    EXPECT_EQ(html::Text(QString::fromUtf8("/tmp/€/♞")), "/tmp/&#8364;/&#9822;");
    EXPECT_EQ(html::Text(QString::fromUtf8("/tmp/\U0001F600")), "/tmp/&#128512;");  // a surrogate pair
    EXPECT_EQ(html::Latin1(QString::fromUtf8("Züge")), QByteArray("Z\xFCge"));
    EXPECT_THROW(html::Latin1(QString::fromUtf8("€")), std::range_error);
}
