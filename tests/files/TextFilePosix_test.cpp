// The file layer under real conditions only POSIX systems give a test: locales of other character sets,
// another user, a small file system, a device.
#include "FileTest.h"
#include "ScopedLocale.h"

#include "files/SystemCharset.h"
#include "files/TextFile.h"

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <random>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mman.h>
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

// A link is followed only where no other user could have swapped it in: in a folder another user may
// change (theirs, one open to a group or to all, sticky or not), only the saver's own links and root's.
TEST_F(TextFilePosix, FollowsNoOtherUsersLinkInAFolderOtherUsersMayChange)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link owned by another user needs root to make";
    const QString shared = QStringLiteral("it is a link that another user made in a shared folder, so it is not "
                                          "followed; save under another name");
    const QString theirs = QStringLiteral("it is a link that another user made in a folder other users may change, "
                                          "so it is not followed: they could make it lead to a file of yours "
                                          "elsewhere; save under another name, or put the file itself in place of "
                                          "the link");
    struct Case {
        const char* folder;
        uid_t folderOwner;
        mode_t mode;
        uid_t linkOwner;
        const QString* refusal; // nothing: followed
    };
    // clang-format off
    const Case cases[] = {
        {"tmp",            0,     01777, 65534, &shared},
        {"tmp-own-link",   0,     01777, 0,     nullptr},
        {"theirs",         65534, 0755,  65534, &theirs},
        {"theirs-sticky",  65534, 01777, 65534, &shared},  // the kernel would follow the folder owner's link
        {"theirs-rootish", 65534, 0755,  0,     nullptr},  // root's own link, wherever it is
        {"group",          0,     0775,  65534, &theirs},
        {"all",            0,     0777,  65534, &theirs},
        {"roots",          0,     0755,  65534, nullptr},  // no one else may change this folder
    };
    // clang-format on
    const QString precious = path(QStringLiteral("precious.gsc"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QByteArray old = writeFile(precious, "root's own file\r\n");
        const QString folder = path(QLatin1String(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString link = folder + QStringLiteral("/x.gsc");
        ASSERT_EQ(::symlink(QFile::encodeName(precious).constData(), QFile::encodeName(link).constData()), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), c.folderOwner, c.folderOwner), 0);
        chmod(folder, c.mode);

        EXPECT_EQ(saveReason(link, "new"), c.refusal ? *c.refusal : QString());
        EXPECT_EQ(readFile(precious), c.refusal ? old : QByteArray("new\r\n"));
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link is kept, its target replaced or not";
    }
}

// A link is followed to the file at its end, however it names it, and stays a link; a loop is named.
TEST_F(TextFilePosix, SavesThroughLinksOfEveryShape)
{
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("maps/mp"))));
    struct Case {
        const char* link;    // made in maps/, pointing to...
        const char* points;  // ...this, relative to maps/ unless absolute
        const char* written; // the file that gets the text, relative to the scratch folder; empty: refused
        bool existed;
    };
    const QString absolute = path(QStringLiteral("maps/mp/absolute.gsc"));
    const QByteArray absoluteName = QFile::encodeName(absolute);
    // clang-format off
    const Case cases[] = {
        {"same.gsc",     "beside.gsc",             "maps/beside.gsc",         true},
        {"down.gsc",     "mp/down_target.gsc",     "maps/mp/down_target.gsc", true},
        {"up.gsc",       "../up_target.gsc",       "up_target.gsc",           true},
        {"chain.gsc",    "same.gsc",               "maps/beside.gsc",         true},
        {"absolute.gsc", absoluteName.constData(), "maps/mp/absolute.gsc",    true},
        {"dangling.gsc", "mp/new.gsc",             "maps/mp/new.gsc",         false},
        {"loop.gsc",     "loop.gsc",               "",                        false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const QString link = path(QStringLiteral("maps/")) + QLatin1String(c.link);
        const QString written = path(QLatin1String(c.written));
        if (c.existed)
            writeFile(written, "old\r\n");
        ASSERT_EQ(::symlink(c.points, QFile::encodeName(link).constData()), 0);
        const std::string text = std::string("through ") + c.link;
        if (!*c.written) {
            EXPECT_EQ(saveReason(link, text), systemReason(ELOOP));
            continue;
        }
        EXPECT_EQ(saveReason(link, text), QString());
        EXPECT_EQ(readFile(written), QByteArray::fromStdString(text + "\r\n"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

// A replaced file keeps its permission bits, and its owner where the saving user may set it. A file the
// user may not write to is kept, though the folder would let it be replaced; root may write to any.
TEST_F(TextFilePosix, ReplacingKeepsTheModeAndOwner)
{
    const QString target = path(QStringLiteral("mp_x.gsc"));
    const QByteArray name = QFile::encodeName(target);
    const bool root = ::geteuid() == 0;
    for (const mode_t mode : {mode_t(0444), mode_t(0640), mode_t(0755), mode_t(04710)}) {
        SCOPED_TRACE(mode);
        writeFile(target, "old\r\n");
        chmod(target, mode);
        const bool writable = root || (mode & 0200);
        EXPECT_EQ(saveReason(target, "new"),
                  writable ? QString()
                           : QStringLiteral("it is read-only for you; make it writable, or save under another name"));
        EXPECT_EQ(readFile(target), writable ? QByteArray("new\r\n") : QByteArray("old\r\n"));
        struct stat status {};
        ASSERT_EQ(::stat(name.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        chmod(target, 0644);
    }
    if (!root)
        return;
    ASSERT_EQ(::chown(name.constData(), 65534, 65534), 0);
    EXPECT_EQ(saveReason(target, "newer"), QString());
    struct stat status {};
    ASSERT_EQ(::stat(name.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
}

// A save killed while it writes leaves a part file; one killed after the text is complete, the complete
// text. The next save in the folder removes the user's part files, the same file's complete text and
// another file's once over an hour old, but nothing a running save holds locked, nor near-misses of
// the naming.
TEST_F(TextFilePosix, ASaveClearsItsOwnLeftoversAndNothingElse)
{
    struct Case {
        const char* name;
        int hoursOld;
        bool locked; // by a save still running
        bool removed;
    };
    // clang-format off
    const Case cases[] = {
        {".mp_x.gsc.Ab3dE9.tavrik-save",      0,  false, true},   // the same file's: this save replaces it
        {".mp_x.gsc.Ab3dE9.tavrik-save",      0,  true,  false},
        {".mp_x.gsc.Ab3dE9.tavrik-part",      0,  false, true},
        {".mp_y.arena.zzzzzz.tavrik-part",    0,  false, true},   // a part is no use to anyone
        {".mp_y.arena.zzzzzz.tavrik-part",    0,  true,  false},
        {".mp_y.arena.zzzzzz.tavrik-save",    25, false, true},
        {".mp_y.arena.zzzzzz.tavrik-save",    0,  false, false},  // another file's new text, for a while
        {".mp_y.arena.zzzzzz.tavrik-save",    25, true,  false},
        {".mp_x.gsc.Ab3dE.tavrik-save",       2,  false, false},
        {".mp_x.gsc.Ab3dE_.tavrik-save",      2,  false, false},
        {"mp_x.gsc.Ab3dE9.tavrik-save",       2,  false, false},
        {".mp_x.gsc.Ab3dE9.tavrik-save.bak",  2,  false, false},
        {".mp_x.gsc.Ab3dE9tavrik-save",       2,  false, false},
        {".mp_x.gsc.Ab3dE9.tavrik-parts",     2,  false, false},
        {"..Ab3dE9.tavrik-save",              2,  false, false},
        {"mp_x.gsc.Ab3dE9",                   2,  false, false},
    };
    // clang-format on
    const QString target = path(QStringLiteral("mp_x.gsc"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.locked ? " locked" : ""));
        const QString leftover = path(QLatin1String(c.name));
        writeFile(leftover, "a complete text\r\n");
        const std::time_t when = std::time(nullptr) - c.hoursOld * 3600 - 60;
        const struct timespec times[2] = {{when, 0}, {when, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(leftover).constData(), times, 0), 0);
        const int held = ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        if (c.locked) {
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
        }
        EXPECT_EQ(saveReason(target, "new"), QString());
        EXPECT_EQ(QFileInfo::exists(leftover), !c.removed);
        ::close(held);
        QFile::remove(leftover);
    }
    EXPECT_EQ(entries(scratch.path()), QStringList{QStringLiteral("mp_x.gsc")});

    // Named and aged alike, but a link to a file, a file with a second name, and another user's file are kept.
    const QString name = path(QStringLiteral(".mp_x.gsc.Ab3dE9.tavrik-save"));
    const QByteArray leftover = QFile::encodeName(name);
    const QString precious = path(QStringLiteral("precious.gsc"));
    const QByteArray old = writeFile(precious, "kept\r\n");
    const std::time_t when = std::time(nullptr) - 7200;
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::symlink(QFile::encodeName(precious).constData(), leftover.constData()), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, leftover.constData(), times, AT_SYMLINK_NOFOLLOW), 0);
    EXPECT_EQ(saveReason(target, "new"), QString());
    EXPECT_TRUE(QFileInfo(name).isSymLink());
    ASSERT_EQ(::unlink(leftover.constData()), 0);

    ASSERT_EQ(::link(QFile::encodeName(precious).constData(), leftover.constData()), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, leftover.constData(), times, 0), 0);
    EXPECT_EQ(saveReason(target, "new"), QString());
    EXPECT_EQ(readFile(name), old);
    ASSERT_EQ(::unlink(leftover.constData()), 0);
    EXPECT_EQ(readFile(precious), old);

    if (::geteuid() != 0)
        return;
    writeFile(name, "another user's\r\n");
    ASSERT_EQ(::chown(leftover.constData(), 65534, 65534), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, leftover.constData(), times, 0), 0);
    EXPECT_EQ(saveReason(target, "new"), QString());
    EXPECT_TRUE(QFileInfo::exists(name));
}

// Saves killed at any moment, over and over: the file holds the old text or the new, a leftover under
// the complete name holds the whole new text, and the next save clears every leftover of the file.
TEST_F(TextFilePosix, AKilledSaveLeavesTheOldOrTheNewTextAndOnlyCompleteLeftovers)
{
    const QString target = path(QStringLiteral("mp_x.gsc"));
    const std::string text(1024 * 1024, 'k');
    const QByteArray written = QByteArray::fromStdString(text + "\r\n");
    QByteArray before = writeFile(target, "old\r\n");
    std::mt19937 random(33);
    std::uniform_int_distribution<int> delay(0, 15000);
    constexpr int kKills = 100;
    int parts = 0;
    int completes = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (QString error;;)
                TextFile::write(target, text, &error);
        }
        ::usleep(useconds_t(delay(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        const QByteArray held = readFile(target);
        ASSERT_TRUE(held == before || held == written) << held.left(40).toStdString();
        for (const QString& name : entries(scratch.path())) {
            if (name == QLatin1String("mp_x.gsc"))
                continue;
            ASSERT_TRUE(name.startsWith(QLatin1String(".mp_x.gsc."))) << name.toStdString();
            if (name.endsWith(QLatin1String(".tavrik-part"))) {
                ++parts;
            } else {
                ASSERT_TRUE(name.endsWith(QLatin1String(".tavrik-save"))) << name.toStdString();
                ASSERT_TRUE(readFile(path(name)) == written) << "a complete leftover holds the whole text";
                ++completes;
            }
        }
        const std::string next = "after kill " + std::to_string(kill);
        ASSERT_EQ(saveReason(target, next), QString());
        ASSERT_EQ(entries(scratch.path()), QStringList{QStringLiteral("mp_x.gsc")});
        before = QByteArray::fromStdString(next + "\r\n");
    }
    std::printf("%d kills: %d left a part file, %d the complete text\n", kKills, parts, completes);
    EXPECT_GT(parts, 0) << "no kill fell while the text was written: the test showed nothing";
}

// Open reads regular files only: a pipe with no writer would block the read for good, a device never ends.
// Save replaces regular files only.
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
    // Nor does Save put a file in the place of one: the pipe stays a pipe, the folder a folder.
    for (const QString& target : {pipe, folder}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(saveReason(target, "new"), QLatin1String(target == pipe ? "it is a pipe, not a regular file"
                                                                          : "it is a folder, not a regular file"));
    }
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(scratch.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("folder.gsc"), QStringLiteral("pipe.gsc")}));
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

// Another user, in a child process, swaps a file back and forth between one of their own (mode 0666) and
// a link to the given file elsewhere, as fast as they can, until the object goes.
class Swapper {
public:
    Swapper(const QString& folder, const QString& name, const QString& elsewhere)
        : swaps(static_cast<long*>(
            ::mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)))
    {
        const QByteArray where = QFile::encodeName(folder);
        const QByteArray target = QFile::encodeName(name);
        const QByteArray link = QFile::encodeName(elsewhere);
        *swaps = 0;
        child = ::fork();
        EXPECT_NE(child, -1) << std::strerror(errno);
        if (child != 0)
            return;
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0
            || ::chdir(where.constData()) != 0)
            ::_exit(3);
        for (;;) {
            const int own = ::open("own.tmp", O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (own >= 0) {
                ::fchmod(own, 0666);
                static_cast<void>(::write(own, "the user's own text\n", 20));
                ::close(own);
            }
            ::rename("own.tmp", target.constData());
            ::symlink(link.constData(), "link.tmp");
            ::rename("link.tmp", target.constData());
            __atomic_add_fetch(swaps, 1, __ATOMIC_RELAXED);
        }
    }
    ~Swapper()
    {
        stop();
        ::munmap(swaps, sizeof(long));
    }
    Swapper(const Swapper&) = delete;
    Swapper& operator=(const Swapper&) = delete;

    // Waits until the swapping has begun; false when the child could not become the other user.
    bool started() const
    {
        while (__atomic_load_n(swaps, __ATOMIC_RELAXED) == 0) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) != 0)
                return false;
            ::usleep(1000);
        }
        return true;
    }

    // The number of back-and-forth swaps made, once stopped.
    long stop()
    {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            child = -1;
        }
        return __atomic_load_n(swaps, __ATOMIC_RELAXED);
    }

private:
    long* swaps;
    pid_t child = -1;
};

// Root saves over and over a file in a folder another user may write, while that user swaps it between
// a file of their own and a link to a file of root's elsewhere. Their link is never followed, so root's
// file is never touched at all. Each kind of folder must see both states of the race, or the test has
// shown nothing.
TEST_F(TextFilePosix, AUserSwappingTheFileNeverGetsRootsFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a race with another user's files needs root to make files of two owners";
    chmod(scratch.path(), 0755);
    const QString rootsFolder = path(QStringLiteral("roots"));
    ASSERT_TRUE(QDir().mkpath(rootsFolder));
    const QString precious = rootsFolder + QStringLiteral("/precious.gsc");
    const QByteArray preciousName = QFile::encodeName(precious);

    struct Case {
        const char* folder;
        uid_t owner;
        mode_t mode;
        const char* refusal;
    };
    // clang-format off
    const Case cases[] = {
        {"users",  65534, 0755,  "it is a link that another user made in a folder other users may change, so it "
                                 "is not followed: they could make it lead to a file of yours elsewhere; save "
                                 "under another name, or put the file itself in place of the link"},
        {"shared", 0,     01777, "it is a link that another user made in a shared folder, so it is not "
                                 "followed; save under another name"},
    };
    // clang-format on
    constexpr int kSaves = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = path(QLatin1String(c.folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), c.owner, c.owner), 0);
        chmod(folder, c.mode);
        const QString target = folder + QStringLiteral("/x.gsc");
        const QByteArray original = writeFile(precious, "root's own file\r\n");
        chmod(precious, 0600);
        struct stat before {};
        ASSERT_EQ(::stat(preciousName.constData(), &before), 0);

        Swapper swapper(folder, QStringLiteral("x.gsc"), precious);
        if (!swapper.started())
            GTEST_SKIP() << "this system does not let the test become user 65534";
        int throughTheLink = 0;
        int overTheirFile = 0;
        int refused = 0;
        for (int save = 0; save < kSaves; ++save) {
            const std::string text = "root's save " + std::to_string(save);
            QString error;
            const bool saved = TextFile::write(target, text, &error);
            struct stat now {};
            ASSERT_EQ(::lstat(preciousName.constData(), &now), 0);
            ASSERT_EQ(now.st_uid, 0u) << "after save " << save;
            ASSERT_EQ(now.st_gid, 0u) << "after save " << save;
            ASSERT_EQ(now.st_mode & 07777, 0600u) << "after save " << save;
            const QByteArray held = readFile(precious);
            if (!saved) {
                ASSERT_EQ(error, QLatin1String(c.refusal));
                ++refused;
            } else if (held == QByteArray::fromStdString(text + "\r\n")) {
                ++throughTheLink;
            } else {
                ++overTheirFile;
            }
            ASSERT_EQ(held.toStdString(), original.toStdString()) << "after save " << save;
            ASSERT_EQ(now.st_ino, before.st_ino) << "after save " << save;
        }
        const long swaps = swapper.stop();
        std::printf("%s folder: %d saves against %ld swaps: %d through the link, %d over the user's file, "
                    "%d refused\n",
                    c.folder, kSaves, swaps, throughTheLink, overTheirFile, refused);
        EXPECT_GT(overTheirFile, 0) << "the save never met the user's own file";
        EXPECT_GT(refused, 0) << "the save never met the link";
        EXPECT_EQ(throughTheLink, 0);
    }
}
