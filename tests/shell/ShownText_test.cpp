#include "shell/ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using shell::ShownText;

// Ordinary texts show whole; a huge line shows its start and a note, and the lines after it stay.
TEST(ShownText, ShortensOnlyHugeLinesAndHugeTexts)
{
    const std::string ordinary = "main()\r\n{\r\n " + std::string(ShownText::longestLine - 20, 'x') + "\r\n\u00e4";
    EXPECT_EQ(ShownText::of(ordinary), QString::fromStdString(ordinary));

    const std::string huge = "main()\r\n{\r\n " + std::string(ShownText::longestLine * 10, '1') + ",\r\n }";
    const QString shown = ShownText::of(huge);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("main()\r\n{\r\n 111")));
    EXPECT_TRUE(
        shown.contains(QStringLiteral(" [%1 more characters of this line not shown here; Save writes them all]\r\n }")
                           .arg(ShownText::longestLine * 9 + 2)))
        << shown.right(200).toStdString();
    EXPECT_LT(shown.size(), 2 * ShownText::longestLine);

    // Many ordinary lines: the text stops after its limit and says how many lines are left out.
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += "line " + std::to_string(i) + "\r\n";
    const QString cut = ShownText::of(many);
    EXPECT_LT(cut.size(), ShownText::mostText + 200);
    EXPECT_TRUE(cut.endsWith(QStringLiteral(" more lines not shown here; Save writes them all]")));
    EXPECT_TRUE(QString::fromStdString(many).startsWith(cut.left(cut.lastIndexOf(QLatin1Char('\n')) + 1)));
}

// A line's length and the note count characters, not bytes, and a cut never splits a character.
TEST(ShownText, CountsAndCutsWholeCharacters)
{
    const std::string smile = "\xF0\x9F\x99\x82";
    std::string wholeLine;
    for (int i = 0; i < ShownText::longestLine; ++i)
        wholeLine += "\u00e4";
    EXPECT_EQ(ShownText::of(wholeLine), QString::fromStdString(wholeLine)) << "twice the bytes, as many characters";

    std::string line(ShownText::longestLine - 1, 'a');
    for (int i = 0; i < 10; ++i)
        line += smile;
    const QString shown = ShownText::of(line);
    EXPECT_TRUE(shown.startsWith(QString(ShownText::longestLine - 1, QLatin1Char('a')) + QString::fromStdString(smile)
                                 + QStringLiteral(" [9 more characters")))
        << shown.right(80).toStdString();
    EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter));
}

} // namespace
