#include "WindowTest.h"

#include "shell/MessageBox.h"
#include "shell/SaveDialog.h"
#include "shell/TextFile.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Both saves, each ready to write a known record: the main window's script and the arena file.
struct Save {
    const char* name;
    void (*prepare)(WindowTest&);
    void (*press)();
};

class SaveFaults : public WindowTest {
protected:
    static void prepareMain(WindowTest&)
    {
        windows().show(WindowId::MapGsc);
        control<QPushButton>(WindowId::MapGsc, "Command1")->click();
    }
    static void pressMain() { trigger(WindowId::MapGsc, "mnuSave"); }

    static void prepareArena(WindowTest&)
    {
        windows().show(WindowId::MapGsc);
        trigger(WindowId::MapGsc, "mnuArena");
        control<QLineEdit>(WindowId::Arena, "txtMap")->setText(QStringLiteral("mp_toujane"));
        control<QLineEdit>(WindowId::Arena, "txtGame")->setText(QStringLiteral("Toujane"));
        control<QComboBox>(WindowId::Arena, "cboGt")->setEditText(QStringLiteral("tdm dm"));
        control<QPushButton>(WindowId::Arena, "Command2")->click();
    }
    static void pressArena() { control<QPushButton>(WindowId::Arena, "Command1")->click(); }

    const std::vector<Save> saves = {{"main window", prepareMain, pressMain}, {"arena", prepareArena, pressArena}};

    // Saves to the path and expects the failure message naming it, with the folder left as it was.
    void expectFailedSave(const Save& save, const QString& path, const QString& folder)
    {
        SCOPED_TRACE(save.name);
        restart();
        save.prepare(*this);
        const QStringList before = entries(folder);
        std::map<QString, QByteArray> contents;
        for (const QString& name : before)
            contents[name] = readFile(folder + QLatin1Char('/') + name);

        shell::SaveDialog::setNextFileName(path);
        shell::MessageBox::setNextAnswer();
        save.press();
        EXPECT_TRUE(shell::MessageBox::takeLastText().contains(QDir::toNativeSeparators(path)))
            << "a failed save must be reported";
        EXPECT_EQ(entries(folder), before) << "no temporary file is left behind";
        for (const auto& [name, bytes] : contents)
            EXPECT_EQ(readFile(folder + QLatin1Char('/') + name), bytes) << name.toStdString();
    }
};

TEST_F(SaveFaults, MissingFolderAndFolderPath)
{
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("mp")));
    writeFile(scratch.filePath(QStringLiteral("keep.arena")), "{\r\n}\r\n");
    for (const Save& save : saves) {
        expectFailedSave(save, scratch.filePath(QStringLiteral("missing/mp_x")), scratch.path());
        expectFailedSave(save, scratch.filePath(QStringLiteral("mp")), scratch.path());
    }
}

TEST_F(SaveFaults, DiskFullMidWriteKeepsTheOldFile)
{
    const QString target = scratch.filePath(QStringLiteral("mp_toujane.file"));
    writeFile(target, "old text that must survive\r\n");
    for (const Save& save : saves) {
        for (qint64 at : {0, 1, 37}) {
            SCOPED_TRACE(at);
            restart();
            save.prepare(*this);
            shell::TextFile::failNextWriteAfter(at);
            expectFailedSave(save, target, scratch.path());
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
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    ::close(filler);
    struct statvfs space {};
    ASSERT_EQ(::statvfs(where.constData(), &space), 0);
    ASSERT_EQ(space.f_bavail, 0u) << "the file system is not full";

    for (const Save& save : saves)
        expectFailedSave(save, target, mountPoint);
}

} // namespace
