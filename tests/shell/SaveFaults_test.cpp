/*
 * Runs the saves of both windows against paths that cannot be written and against a cancelled
 * dialog, leaning on the fixture's failedSave to check the message and the untouched folder.
 */
#include "SaveFaults.h"

#include <QFileInfo>

namespace {

// A failed save names the path and a reason, loses nothing, and leaves the record for the next save.
TEST_F(SaveFaults, MissingFolderAndFolderPath)
{
    ASSERT_TRUE(QDir(scratch.path()).mkdir(QStringLiteral("mp")));
    writeFile(scratch.filePath(QStringLiteral("keep.arena")), "{\r\n}\r\n");
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        restart();
        save.prepare({});
        // Two ways to fail: the parent folder does not exist, or the path is itself a folder.
        for (const QString& target :
             {scratch.filePath(QStringLiteral("missing/mp_x")), scratch.filePath(QStringLiteral("mp"))}) {
            SCOPED_TRACE(target.toStdString());
            const QString reason = failedSave(save, target, scratch.path(), {});
            EXPECT_FALSE(reason.isEmpty());
            // Qt's text for a device with no error set, which would tell the user nothing.
            EXPECT_NE(reason, QStringLiteral("Unknown error"));
        }
        EXPECT_TRUE(QFileInfo(scratch.filePath(QStringLiteral("mp"))).isDir());
        EXPECT_TRUE(entries(scratch.filePath(QStringLiteral("mp"))).isEmpty());

        const QString good = scratch.filePath(QStringLiteral("good"));
        shell::FileDialog::setNextFileName(good);
        save.press();
        EXPECT_EQ(readFile(good), QByteArray::fromStdString(save.written + "\r\n"))
            << "the record survives a failed save";
        // Removed so that the next window's save has to create the file itself.
        QFile::remove(good);
    }
}

TEST_F(SaveFaults, CancelWritesNothingAndSaysNothing)
{
    for (const Save& save : saves) {
        SCOPED_TRACE(save.name);
        restart();
        save.prepare({});
        shell::FileDialog::setNextFileName(QString());
        shell::MessageBox::setNextAnswer();
        save.press();
        EXPECT_TRUE(entries(scratch.path()).isEmpty());
        EXPECT_EQ(shell::MessageBox::takeLastText(), QString());
    }
}

} // namespace
