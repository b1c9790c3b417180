/*
 * Checks that UserFile adds a message box to the plain file layer when a save or an open fails,
 * and stays silent when it works. The failure test first makes files::TextFile fail on the same
 * path and builds the expected message from the reason it gives, so the wording of the system's
 * error is not fixed here.
 */
#include "WindowTest.h"

#include "files/TextFile.h"
#include "shell/MessageBox.h"
#include "shell/UserFile.h"

#include <QDir>

namespace {

using shell::MessageBox;
using shell::UserFile;

class UserFileTest : public WindowTest {
protected:
    QString path(const char* name) const { return scratch.filePath(QString::fromLatin1(name)); }

    static QString message(const char* done, const QString& path, const QString& reason)
    {
        return QStringLiteral("The file \"%1\" could not be %2: %3")
            .arg(QDir::toNativeSeparators(path), QLatin1String(done), reason);
    }
};

// A failure names the file as the system writes paths and gives the reason the file layer found.
TEST_F(UserFileTest, AFailedSaveOrOpenTellsThePathAndTheReason)
{
    const QString target = path("missing/mp_x.gsc");
    QString reason;
    ASSERT_FALSE(files::TextFile::write(target, "new", &reason));
    MessageBox::setNextAnswer();
    EXPECT_FALSE(UserFile::save(nullptr, target, "new"));
    EXPECT_EQ(MessageBox::takeLastText(), message("saved", target, reason));

    const QString source = path("missing.gsc");
    // The read must overwrite the reason left by the failed write above, or the second message
    // would be compared with the wrong text.
    ASSERT_EQ(files::TextFile::read(source, &reason), std::nullopt);
    MessageBox::setNextAnswer();
    EXPECT_EQ(UserFile::load(nullptr, source), std::nullopt);
    EXPECT_EQ(MessageBox::takeLastText(), message("opened", source, reason));
}

TEST_F(UserFileTest, ASaveAndAnOpenThatWorkSayNothing)
{
    const QString file = path("mp_x.gsc");
    EXPECT_TRUE(UserFile::save(nullptr, file, "main()"));
    // The text comes back with the CR LF that the save added, so load does not strip it.
    EXPECT_EQ(UserFile::load(nullptr, file), std::string("main()\r\n"));
    EXPECT_EQ(MessageBox::takeLastText(), QString());
}

} // namespace
