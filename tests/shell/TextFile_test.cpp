/*
 * Checks what TextFile puts on disk and what it leaves behind when a save fails. Each test works
 * in the fixture's scratch folder, puts an old file there where one is needed, calls write or
 * save, and then compares the file's bytes and, where files must not pile up, the names in the
 * folder. A stray helper file would thus fail a test as surely as wrong text.
 */
#include "WindowTest.h"

#include "shell/MessageBox.h"
#include "shell/TextFile.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using shell::TextFile;

class TextFileTest : public WindowTest {};

TEST_F(TextFileTest, WritesTheTextThenOneLineBreakInTheLocalEncoding)
{
    const QString path = scratch.filePath(QStringLiteral("out.gsc"));
    QString error;
    ASSERT_TRUE(TextFile::write(path, "a\r\nb \"q\" \\ caf\xC3\xA9", &error)) << error.toStdString();
    // The inner CR LF, the quotes and the backslash must come through unchanged; the last letter,
    // two bytes in UTF-8, takes the form the local encoding gives it.
    EXPECT_EQ(readFile(path), QString::fromUtf8("a\r\nb \"q\" \\ caf\xC3\xA9").toLocal8Bit() + "\r\n");
}

TEST_F(TextFileTest, ReplacesAnExistingFileWhole)
{
    const QString path = scratch.filePath(QStringLiteral("mp_x.arena"));
    // The old file has 4096 bytes and the new one 4, so a write that did not cut the old content
    // off would leave x bytes after the line break.
    writeFile(path, QByteArray(4096, 'x'));
    QString error;
    ASSERT_TRUE(TextFile::write(path, "{}", &error));
    EXPECT_EQ(readFile(path), QByteArray("{}\r\n"));
    EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("mp_x.arena")});
}

// A save that cannot be done is reported with the path and the reason, and leaves the folder as it was.
TEST_F(TextFileTest, FailuresAreReportedAndLoseNothing)
{
    const QString existing = scratch.filePath(QStringLiteral("keep.gsc"));
    const QByteArray old = writeFile(existing, "old contents\r\n");
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("maps")));

    // The first path lies in a folder that does not exist and the second is itself a folder, so
    // neither can become a file.
    for (const QString& path : {scratch.filePath(QStringLiteral("missing/keep.gsc")),
                                scratch.filePath(QStringLiteral("maps"))}) {
        SCOPED_TRACE(path.toStdString());
        shell::MessageBox::setNextAnswer();
        EXPECT_FALSE(TextFile::save(nullptr, path, "new"));
        const QString message = shell::MessageBox::takeLastText();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_EQ(readFile(existing), old);
        // The maps folder exists too but is not in the list: entries gives files only, hence the
        // separate isDir check after the loop.
        EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("keep.gsc")});
    }
    EXPECT_TRUE(QFileInfo(scratch.filePath(QStringLiteral("maps"))).isDir());
}

// Root ignores permissions, so the read-only folder is tried by an unprivileged child process.
TEST_F(TextFileTest, ReadOnlyFolderFailsAndKeepsTheOldFile)
{
    const QString folder = scratch.filePath(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString existing = folder + QStringLiteral("/mp_x.gsc");
    const QByteArray old = writeFile(existing, "old contents\r\n");
    // The child may run as another user, so it needs search rights on the scratch folder to reach
    // the read-only one.
    ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(existing).constData(), 0644), 0);

    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The group has to change first: after setuid has given up root, the process may no longer
        // change its group.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        QString error;
        // _exit ends the child without running the exit handlers or flushing the stdio buffers it
        // inherited from the test program.
        const bool written = TextFile::write(existing, "new", &error);
        ::_exit(written ? 1 : (error.isEmpty() ? 2 : 0));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written anyway, 2: no reason given, 3: could not drop root";
    EXPECT_EQ(readFile(existing), old);
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("mp_x.gsc")});
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

} // namespace
