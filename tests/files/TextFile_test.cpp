/*
 * Saves and loads whole text files in a scratch folder and compares bytes, folder listings and
 * error texts. A save adds one CR LF to the text, a load gives the bytes back as they are, and
 * both hold to the same size limit, so what is saved can be loaded. A failure comes back as false
 * or an empty optional, with its reason in the QString passed by pointer. The two helpers expect
 * that failure and hand the reason to the test, which then looks at what is left on disk.
 */
#include "FileTest.h"

#include "files/TextFile.h"

#include <QFileInfo>

namespace {

using files::TextFile;

class TextFileTest : public FileTest {
protected:
    // The reason a save fails with; empty if it succeeded.
    static QString failedSave(const QString& target, const std::string& text)
    {
        QString error;
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns a QString.
        EXPECT_FALSE(TextFile::write(target, text, &error));
        return error;
    }

    // Fails the test if the load gives any text, even an empty one, since an optional that holds
    // "" is not nullopt.
    static QString failedLoad(const QString& source)
    {
        QString error;
        EXPECT_EQ(TextFile::read(source, &error), std::nullopt);
        return error;
    }
};

// Plain ASCII is the same bytes in every character set the tool can meet.
TEST_F(TextFileTest, WritesTheTextAndOneLineBreakAndReadsThemBack)
{
    const std::string text = "{\r\nmap \"mp_x\"\r\n\t[x] \\path\\; 'q'\r\n}";
    const QString target = path(QStringLiteral("mp_x.arena"));
    // The old contents are longer than the new text, so overwriting in place without cutting the
    // file would leave x's at its end.
    writeFile(target, QByteArray(4096, 'x'));

    QString error;
    ASSERT_TRUE(TextFile::write(target, text, &error)) << error.toStdString();
    EXPECT_EQ(readFile(target), QByteArray::fromStdString(text + "\r\n"));
    // A temporary file left beside the target would show up in this list.
    EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("mp_x.arena")}) << "replaced whole, nothing left";
    EXPECT_EQ(TextFile::read(target, &error), text + "\r\n");
}

TEST_F(TextFileTest, ReadTakesTheBytesAsTheyStand)
{
    // Translating line ends, trimming blanks or adding a last line break would change at least one
    // of these.
    const char* const contents[] = {"", "one line", "lf\nonly\n", "cr lf\r\n\r\n", " \t blanks \r\n"};
    for (const char* bytes : contents) {
        SCOPED_TRACE(bytes);
        const QString source = path(QStringLiteral("in.gsc"));
        writeFile(source, bytes);
        QString error;
        // The empty file must give an optional holding "", as nullopt means that the read failed.
        EXPECT_EQ(TextFile::read(source, &error), std::string(bytes)) << error.toStdString();
    }
}

TEST_F(TextFileTest, ReadRefusesAFileLargerThan16MiB)
{
    const QString atLimit = path(QStringLiteral("at_limit.gsc"));
    writeFile(atLimit, QByteArray(TextFile::maxReadSize, 'x'));
    QString error;
    const std::optional<std::string> text = TextFile::read(atLimit, &error);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(text) << error.toStdString();
    EXPECT_EQ(qint64(text->size()), TextFile::maxReadSize);

    const QString over = path(QStringLiteral("over.gsc"));
    writeFile(over, QByteArray(TextFile::maxReadSize + 1, 'x'));
    EXPECT_EQ(failedLoad(over), QStringLiteral("it is larger than 16 MiB, which no map script is"));
}

// Every file the tool writes, Open reads back: a text that would make a file past Open's limit is refused
// and nothing is written, while one that makes a file of exactly the limit, its line break included, is saved.
TEST_F(TextFileTest, RefusesASaveThatOpenCouldNotReadBack)
{
    const QString target = path(QStringLiteral("mp_x.gsc"));
    const QByteArray old = writeFile(target, "old contents\r\n");
    // The text alone is below the limit: 16777215 bytes plus the 2 of the line break make
    // 16777217, one too many.
    const std::string over(TextFile::maxReadSize - 1, 'x');
    EXPECT_EQ(failedSave(target, over),
              QStringLiteral("the text would make a file of 16777217 bytes, more than the 16 MiB (16777216 bytes) "
                             "that Open reads, so nothing was written; shorten the longest field, make the text "
                             "again and save it"));
    // The target existed before, so this shows that the refusal comes before the old file is
    // touched.
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("mp_x.gsc")});

    // Two bytes are left for CR LF, so the file is exactly 16777216 bytes, which a load still
    // accepts.
    const std::string atLimit(TextFile::maxReadSize - 2, 'x');
    QString error;
    ASSERT_TRUE(TextFile::write(target, atLimit, &error)) << error.toStdString();
    EXPECT_EQ(TextFile::read(target, &error), atLimit + "\r\n") << error.toStdString();
}

// A save that cannot be done gives the system's reason, and leaves the folder as it was.
TEST_F(TextFileTest, FailedSavesGiveTheReasonAndLoseNothing)
{
    const QString existing = path(QStringLiteral("keep.gsc"));
    const QByteArray old = writeFile(existing, "old contents\r\n");
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("maps")));

    // The first target lies in a folder that does not exist, the second is itself a folder.
    for (const QString& target : {path(QStringLiteral("missing/keep.gsc")), path(QStringLiteral("maps"))}) {
        SCOPED_TRACE(target.toStdString());
        const QString reason = failedSave(target, "new");
        EXPECT_FALSE(reason.isEmpty());
        // Qt gives this text for a device on which no error was set, so it would mean that the
        // real reason was lost.
        EXPECT_NE(reason, QStringLiteral("Unknown error"));
        EXPECT_EQ(readFile(existing), old);
        // The folder maps exists too, so the list is expected to hold files only; the inside of
        // maps is looked at after the loop.
        EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("keep.gsc")});
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("maps"))).isDir());
    EXPECT_TRUE(entries(path(QStringLiteral("maps"))).isEmpty());
}

TEST_F(TextFileTest, FailedReadsGiveTheReason)
{
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("maps")));
    for (const QString& source : {path(QStringLiteral("missing.gsc")), path(QStringLiteral("maps"))}) {
        SCOPED_TRACE(source.toStdString());
        const QString reason = failedLoad(source);
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_NE(reason, QStringLiteral("Unknown error"));
    }
}

} // namespace
