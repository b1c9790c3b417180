// The file layer under real conditions only POSIX systems give a test: locales of other character sets,
// another user, a small file system, a device.
#include "FileTest.h"
#include "ScopedLocale.h"

#include "files/SystemCharset.h"
#include "files/TextFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using files::SystemCharset;
using files::TextFile;

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

class TextFilePosix : public FileTest {
protected:
    // The reason a save fails with; empty when it succeeded.
    static QString saveReason(const QString& target, const std::string& text)
    {
        QString error;
        return TextFile::write(target, text, &error) ? QString() : error;
    }

    // Runs the step in a child process as the unprivileged user 65534 when the tests run as root (root
    // ignores permissions), and gives back the text the step returned.
    static QString asUnprivilegedUser(const std::function<QString()>& step)
    {
        int channel[2];
        EXPECT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        EXPECT_NE(child, -1);
        if (child == 0) {
            ::close(channel[0]);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(3);
            const QByteArray result = step().toUtf8();
            const bool sent = ::write(channel[1], result.constData(), size_t(result.size())) == result.size();
            ::_exit(sent ? 0 : 4);
        }
        ::close(channel[1]);
        QByteArray result;
        char buffer[512];
        for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            result.append(buffer, got);
        ::close(channel[0]);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "3: could not drop root, 4: lost the result";
        return QString::fromUtf8(result);
    }

    static void chmod(const QString& path, mode_t mode)
    {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
    }
};

// Under each locale the file holds the text in the locale's own bytes, and reads back as the same text.
TEST_F(TextFilePosix, WritesAndReadsInTheLocalesCharacterSet)
{
    struct Case {
        const char* locale;
        const char* charset;
        const char* text; // UTF-8
        QByteArray bytes;
    };
    // clang-format off
    const Case cases[] = {
        {"C.UTF-8", "UTF-8", "caf\xC3\xA9 \xE2\x82\xAC \xD0\x96 \xF0\x9F\x99\x82",
         "caf\xC3\xA9 \xE2\x82\xAC \xD0\x96 \xF0\x9F\x99\x82"},
        {"en_US.ISO-8859-1", "ISO-8859-1", "caf\xC3\xA9 \xC3\xBF", "caf\xE9 \xFF"},
        {"ru_RU.KOI8-R", "KOI8-R", "\xD0\x96\xD1\x83\xD0\xBA", "\xF6\xD5\xCB"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const ScopedLocale locale(c.locale);
        ASSERT_EQ(SystemCharset::name(), QLatin1String(c.charset)) << "the locale is not installed";
        const QString target = path(QStringLiteral("mp_x.gsc"));
        QString error;
        ASSERT_TRUE(TextFile::write(target, c.text, &error)) << error.toStdString();
        EXPECT_EQ(readFile(target), c.bytes + "\r\n");
        EXPECT_EQ(TextFile::read(target, &error), std::string(c.text) + "\r\n") << error.toStdString();
    }
}

// A character the locale's set cannot hold is named, and nothing is written: no character is replaced silently.
TEST_F(TextFilePosix, RefusesACharacterTheSetCannotHold)
{
    struct Case {
        const char* locale;
        const char* text; // UTF-8
        const char* reason;
    };
    const Case cases[] = {
        {"en_US.ISO-8859-1", "caf\xC3\xA9 5 \xE2\x82\xAC",
         "the character \"\xE2\x82\xAC\" (U+20AC) cannot be written in the system's character set, ISO-8859-1"},
        {"en_US.ISO-8859-1", "smile \xF0\x9F\x99\x82",
         "the character \"\xF0\x9F\x99\x82\" (U+1F642) cannot be written in the system's character set, ISO-8859-1"},
        {"ru_RU.KOI8-R", "\xD0\x96\xD1\x83\xD0\xBA caf\xC3\xA9",
         "the character \"\xC3\xA9\" (U+00E9) cannot be written in the system's character set, KOI8-R"},
        {"C", "caf\xC3\xA9",
         "the character \"\xC3\xA9\" (U+00E9) cannot be written in the system's character set, ANSI_X3.4-1968"},
    };
    const QString target = path(QStringLiteral("keep.gsc"));
    const QByteArray old = writeFile(target, "old contents\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ScopedLocale locale(c.locale);
        EXPECT_EQ(saveReason(target, c.text), QString::fromUtf8(c.reason));
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("keep.gsc")});
    }
}

// A locale the environment names but the machine lacks (a container, a minimal install) gives the set
// its name says, or UTF-8; a refusal then names the locale and says it is not installed.
TEST_F(TextFilePosix, ALocaleThatIsNotInstalledGivesTheSetItsNameSays)
{
    struct Case {
        const char* locale;
        const char* name;
        const char* text; // UTF-8
        QByteArray bytes; // empty: refused
    };
    // clang-format off
    const Case cases[] = {
        {"xx_XX.UTF-8", "UTF-8", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"xx_XX.ISO-8859-1", "ISO-8859-1", "caf\xC3\xA9", "caf\xE9"},
        {"xx_XX.ISO-8859-1@euro", "ISO-8859-1", "caf\xC3\xA9 \xE2\x82\xAC", ""},
        {"xx_XX", "UTF-8", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"xx_XX.NO-SUCH-SET", "UTF-8", "caf\xC3\xA9", "caf\xC3\xA9"},
    };
    // clang-format on
    const QString target = path(QStringLiteral("mp_x.gsc"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const ScopedLocale locale(c.locale);
        const QString name = QStringLiteral("%1 (taken from the name of the locale %2, which is not installed)")
                                 .arg(QLatin1String(c.name), QLatin1String(c.locale));
        EXPECT_EQ(SystemCharset::name(), name);
        QString error;
        if (c.bytes.isEmpty()) {
            EXPECT_FALSE(TextFile::write(target, c.text, &error));
            EXPECT_EQ(error, QStringLiteral("the character \"\u20AC\" (U+20AC) cannot be written in the system's "
                                            "character set, ")
                                 + name);
            continue;
        }
        ASSERT_TRUE(TextFile::write(target, c.text, &error)) << error.toStdString();
        EXPECT_EQ(readFile(target), c.bytes + "\r\n");
        EXPECT_EQ(TextFile::read(target, &error), std::string(c.text) + "\r\n");
    }
}

TEST_F(TextFilePosix, RefusesToReadBytesThatAreNotCharactersOfTheSet)
{
    struct Case {
        const char* locale;
        QByteArray bytes;
        const char* reason;
    };
    // clang-format off
    const Case cases[] = {
        {"C.UTF-8", "caf\xE9\r\n", "the byte 0xE9 at offset 3 is not a character of the system's character set, UTF-8"},
        {"C.UTF-8", "cut \xC3", "the byte 0xC3 at offset 4 is not a character of the system's character set, UTF-8"},
        {"C.UTF-8", "a\xC0\x80", "the byte 0xC0 at offset 1 is not a character of the system's character set, UTF-8"},
        {"C.UTF-8", "\xED\xA0\x80", "the byte 0xED at offset 0 is not a character of the system's character set, UTF-8"},
        {"C.UTF-8", "\xF4\x90\x80\x80", "the byte 0xF4 at offset 0 is not a character of the system's character set, UTF-8"},
        {"C", "\x80", "the byte 0x80 at offset 0 is not a character of the system's character set, ANSI_X3.4-1968"},
    };
    // clang-format on
    const QString source = path(QStringLiteral("in.gsc"));
    // What UTF-8 does hold is read as it stands: a character of four bytes, a noncharacter, NUL.
    {
        const ScopedLocale locale("C.UTF-8");
        const QByteArray held("\xF0\x9F\x99\x82 \xEF\xBF\xBE \xF4\x8F\xBF\xBF \0.", 16);
        writeFile(source, held);
        QString error;
        EXPECT_EQ(TextFile::read(source, &error), held.toStdString()) << error.toStdString();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const ScopedLocale locale(c.locale);
        writeFile(source, c.bytes);
        QString error;
        EXPECT_EQ(TextFile::read(source, &error), std::nullopt);
        EXPECT_EQ(error, QString::fromUtf8(c.reason));
    }
}

// Making the temporary file fails: the folder is read-only for the user saving, though the file is not.
TEST_F(TextFilePosix, ReadOnlyFolderGivesItsReasonAndKeepsTheOldFile)
{
    const QString folder = path(QStringLiteral("readonly"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString existing = folder + QStringLiteral("/mp_x.gsc");
    const QByteArray old = writeFile(existing, "old contents\r\n");
    chmod(scratch.path(), 0755);
    chmod(folder, 0555);
    chmod(existing, 0666);

    EXPECT_EQ(asUnprivilegedUser([&] { return saveReason(existing, "new"); }), systemReason(EACCES));
    EXPECT_EQ(readFile(existing), old);
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("mp_x.gsc")});
    chmod(folder, 0755);
}

// The whole text is written, then replacing the old file fails: in a shared folder with the sticky bit,
// only a file's owner may replace it.
TEST_F(TextFilePosix, ReplacingAnotherUsersFileGivesItsReasonAndKeepsIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a file owned by another user needs root to make";
    const QString folder = path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString existing = folder + QStringLiteral("/mp_x.gsc");
    const QByteArray old = writeFile(existing, "old contents\r\n");
    chmod(scratch.path(), 0755);
    chmod(folder, 01777);
    chmod(existing, 0666);

    EXPECT_EQ(asUnprivilegedUser([&] { return saveReason(existing, "new"); }), systemReason(EPERM));
    EXPECT_EQ(readFile(existing), old);
    EXPECT_EQ(entries(folder), QStringList{QStringLiteral("mp_x.gsc")}) << "no temporary file is left";
}

TEST_F(TextFilePosix, UnreadableFileGivesItsReason)
{
    const QString source = path(QStringLiteral("secret.gsc"));
    writeFile(source, "text\r\n");
    chmod(scratch.path(), 0755);
    chmod(source, 0);
    EXPECT_EQ(asUnprivilegedUser([&] {
                  QString error;
                  return TextFile::read(source, &error) ? QStringLiteral("read anyway") : error;
              }),
              systemReason(EACCES));
}

// In a shared sticky folder a link planted by another user is not followed; the saving user's own link is.
TEST_F(TextFilePosix, FollowsOnlyTheLinksTheKernelWouldInASharedFolder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link owned by another user needs root to make";
    const QString shared = path(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(shared));
    chmod(shared, 01777);
    const QString precious = path(QStringLiteral("precious.gsc"));
    const QByteArray old = writeFile(precious, "root's own file\r\n");
    const QString planted = shared + QStringLiteral("/x.gsc");
    const QString own = shared + QStringLiteral("/mine.gsc");
    ASSERT_EQ(::symlink(QFile::encodeName(precious).constData(), QFile::encodeName(planted).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(precious).constData(), QFile::encodeName(own).constData()), 0);

    EXPECT_EQ(saveReason(planted, "new"),
              QStringLiteral("it is a link that another user made in a shared folder, so it is not followed; "
                             "save under another name"));
    EXPECT_EQ(readFile(precious), old);

    EXPECT_EQ(saveReason(own, "new"), QString());
    EXPECT_EQ(readFile(precious), QByteArray("new\r\n"));
    EXPECT_TRUE(QFileInfo(own).isSymLink()) << "the link is kept, its target replaced";
}

// A replaced file keeps its permission bits, and its owner where the saving user may set it.
TEST_F(TextFilePosix, ReplacingKeepsTheModeAndOwner)
{
    const QString target = path(QStringLiteral("mp_x.gsc"));
    const QByteArray name = QFile::encodeName(target);
    for (const mode_t mode : {mode_t(0444), mode_t(0640), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        writeFile(target, "old\r\n");
        chmod(target, mode);
        EXPECT_EQ(saveReason(target, "new"), QString());
        struct stat status {};
        ASSERT_EQ(::stat(name.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
    }
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    EXPECT_EQ(saveReason(target, "newer"), QString());
    struct stat status {};
    ASSERT_EQ(::stat(name.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
}

// Open reads regular files only: a pipe with no writer would block the read for good, a device never ends.
TEST_F(TextFilePosix, RefusesWhatIsNotARegularFileAtOnce)
{
    const QString pipe = path(QStringLiteral("pipe.gsc"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = path(QStringLiteral("folder.gsc"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        QString path;
        const char* reason;
    };
    // clang-format off
    const Case cases[] = {
        {pipe, "it is a pipe, not a regular file"},
        {QStringLiteral("/dev/zero"), "it is a device, not a regular file"},
        {folder, "it is a folder, not a regular file"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString error;
        EXPECT_EQ(TextFile::read(c.path, &error), std::nullopt);
        EXPECT_EQ(error, QLatin1String(c.reason));
    }
}

// A real disk that fills part-way through the text: a small memory file system with one page left.
TEST_F(TextFilePosix, DiskFullPartWayGivesItsReasonAndKeepsTheOldFile)
{
    const QString mountPoint = path(QStringLiteral("tiny"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QByteArray where = QFile::encodeName(mountPoint);
    if (::geteuid() != 0 || ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const std::unique_ptr<const char, void (*)(const char*)> unmount(where.constData(),
                                                                     [](const char* at) { ::umount2(at, MNT_DETACH); });
    const QString target = mountPoint + QStringLiteral("/mp_x.gsc");
    const QByteArray old = writeFile(target, "old text that must survive\r\n");
    struct statvfs space {};
    ASSERT_EQ(::statvfs(where.constData(), &space), 0);
    ASSERT_EQ(space.f_bavail * space.f_bsize, 4096u) << "one page is left";

    EXPECT_EQ(saveReason(target, std::string(6000, 'x')), systemReason(ENOSPC));
    EXPECT_EQ(readFile(target), old);
    EXPECT_EQ(entries(mountPoint), QStringList{QStringLiteral("mp_x.gsc")});
}

} // namespace
