// On Windows the files are in the system's ANSI code page: each page's own bytes for the characters it
// holds, and for a character it lacks a refusal with nothing written, never a look-alike in its place.
#include "../files/FileTest.h"

#include "files/TextFile.h"

#include <windows.h>

namespace {

using files::TextFile;

// The two pages the suite runs under (the locale picks Wine's page): a text each holds, with its bytes,
// and characters each lacks, one of them with a look-alike the page does hold.
struct Page {
    UINT page;
    const char* held;
    QByteArray bytes;
    std::vector<const char*> lacking;
};

// clang-format off
const Page pages[] = {
    {1252, "caf\xC3\xA9 \xE2\x82\xAC 5", "caf\xE9 \x80 5", {"\xD0\x96", "\xC5\x82"}},
    {1251, "\xD0\x96\xD0\xB0\xD1\x80 \xE2\x82\xAC 5", "\xC6\xE0\xF0 \x88 5", {"\xC3\xA9", "\xC5\x82"}},
};
// clang-format on

class AnsiCodePage : public FileTest {
protected:
    static const Page* systemPage()
    {
        for (const Page& page : pages)
            if (page.page == GetACP())
                return &page;
        ADD_FAILURE() << "the suite runs under code page 1252 or 1251, not " << GetACP();
        return nullptr;
    }
};

TEST_F(AnsiCodePage, HeldCharactersAreWrittenAsThePagesBytesAndReadBack)
{
    const Page* page = systemPage();
    ASSERT_NE(page, nullptr);
    const QString target = path(QStringLiteral("mp_x.gsc"));
    QString error;
    ASSERT_TRUE(TextFile::write(target, page->held, &error)) << error.toStdString();
    EXPECT_EQ(readFile(target), page->bytes + "\r\n");
    EXPECT_EQ(TextFile::read(target, &error), std::string(page->held) + "\r\n");
}

TEST_F(AnsiCodePage, ALackingCharacterRefusesTheSaveAndKeepsTheOldFile)
{
    const Page* page = systemPage();
    ASSERT_NE(page, nullptr);
    const QString target = path(QStringLiteral("mp_x.arena"));
    const QByteArray old = writeFile(target, "old\r\n");
    for (const char* lacking : page->lacking) {
        const QString character = QString::fromUtf8(lacking);
        SCOPED_TRACE(character.toStdString());
        QString error;
        EXPECT_FALSE(TextFile::write(target, std::string("map \"") + lacking + "\"", &error));
        const QString code = QStringLiteral("U+%1").arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0')).toUpper();
        EXPECT_TRUE(error.contains(code) && error.contains(QStringLiteral("CP%1").arg(page->page)))
            << error.toStdString();
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("mp_x.arena")});
    }
}

} // namespace
