// Both saves under real failures only POSIX systems give a test: a file size limit, a full file system, a locale
// whose character set lacks a character.
#include "FileSizeLimit.h"
#include "SaveFaults.h"
#include "ScopedLocale.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString systemReason(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The write stops part-way, as on a disk that fills mid-text, for any user: the message gives the system's reason.
TEST_F(SaveFaults, ShortWriteGivesTheSystemsReasonAndKeepsTheOldFile)
{
    const QString target = scratch.filePath(QStringLiteral("mp_toujane.file"));
    writeFile(target, "old text that must survive\r\n");
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        for (const rlim_t at : {0, 1, 37}) {
            SCOPED_TRACE(at);
            restart();
            save.prepare({});
            bool limited = false;
            const QString reason = failedSave(save, target, scratch.path(), [&] {
                const FileSizeLimit limit(at);
                limited = limit.set();
                save.press();
            });
            ASSERT_TRUE(limited) << "the file size limit could not be set";
            EXPECT_EQ(reason, systemReason(EFBIG));
        }
    }
}

// A real full disk: a tiny memory file system with no room left for the new text.
TEST_F(SaveFaults, RealFullFileSystem)
{
    const QString mountPoint = scratch.filePath(QStringLiteral("tiny"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QByteArray where = QFile::encodeName(mountPoint);
    if (::geteuid() != 0 || ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=8k") != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const std::unique_ptr<const char, void (*)(const char*)> unmount(where.constData(),
                                                                     [](const char* at) { ::umount2(at, MNT_DETACH); });
    const QString target = mountPoint + QStringLiteral("/mp_x.file");
    writeFile(target, "old text that must survive\r\n");
    // Fill what is left, so the new text cannot take a page.
    const int filler = ::open((where + "/filler").constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(filler, 0);
    const std::string block(512, 'x');
    while (::write(filler, block.data(), block.size()) > 0) {}
    ::close(filler);
    struct statvfs space {};
    ASSERT_EQ(::statvfs(where.constData(), &space), 0);
    ASSERT_EQ(space.f_bavail, 0u) << "the file system is not full";

    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        restart();
        save.prepare({});
        EXPECT_EQ(failedSave(save, target, mountPoint, {}), systemReason(ENOSPC));
    }
}

// A field holds a character the locale's set cannot hold: the save names it and writes nothing.
TEST_F(SaveFaults, CharacterTheLocaleCannotHoldIsNamed)
{
    const QString target = scratch.filePath(QStringLiteral("mp_toujane.file"));
    writeFile(target, "old text that must survive\r\n");
    const ScopedLocale locale("en_US.ISO-8859-1");
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        restart();
        save.prepare(QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
        EXPECT_EQ(failedSave(save, target, scratch.path(), {}),
                  QString::fromUtf8("the character \"\xE2\x82\xAC\" (U+20AC) cannot be written in the system's "
                                    "character set, ISO-8859-1"));
    }
}

} // namespace
