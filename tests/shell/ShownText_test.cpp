#include "shell/ShownText.h"

#include <gtest/gtest.h>

namespace {

using shell::ShownText;

// Ordinary texts show whole; a huge line shows its start and a note, and the lines after it stay.
TEST(ShownText, ShortensOnlyHugeLinesAndHugeTexts)
{
    const QString ordinary = QStringLiteral("main()\r\n{\r\n ")
                             + QString(ShownText::longestLine - 20, QLatin1Char('x'));
    EXPECT_EQ(ShownText::of(ordinary), ordinary);

    const QString huge = QStringLiteral("main()\r\n{\r\n ") + QString(ShownText::longestLine * 10, QLatin1Char('1'))
                         + QStringLiteral(",\r\n }");
    const QString shown = ShownText::of(huge);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("main()\r\n{\r\n 111")));
    EXPECT_TRUE(
        shown.contains(QStringLiteral(" [%1 more characters of this line not shown here; Save writes them all]\r\n }")
                           .arg(ShownText::longestLine * 9 + 2)))
        << shown.right(200).toStdString();
    EXPECT_LT(shown.size(), 2 * ShownText::longestLine);

    // Many ordinary lines: the text stops after its limit and says how many lines are left out.
    QString many;
    for (int i = 0; i < 100000; ++i)
        many += QStringLiteral("line %1\r\n").arg(i);
    const QString cut = ShownText::of(many);
    EXPECT_LT(cut.size(), ShownText::mostText + 200);
    EXPECT_TRUE(cut.endsWith(QStringLiteral(" more lines not shown here; Save writes them all]")));
    EXPECT_TRUE(many.startsWith(cut.left(cut.lastIndexOf(QLatin1Char('\n')) + 1)));
}

// A cut never splits a character of two UTF-16 units, and the note counts characters, not units.
TEST(ShownText, CutsBetweenCharacters)
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x99\x82");
    QString line = QString(ShownText::longestLine - 1, QLatin1Char('a'));
    for (int i = 0; i < 10; ++i)
        line += smile;
    const QString shown = ShownText::of(line);
    EXPECT_FALSE(shown[ShownText::longestLine - 1].isHighSurrogate());
    EXPECT_TRUE(shown.contains(QStringLiteral(" [10 more characters")));
}

} // namespace
