#include "shell/FileDialog.h"

#include "shell/MessageBox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <utility>
#include <vector>

namespace shell {

namespace {

// The folder of the last file of each kind chosen: the settings the tool keeps, in the application's
// settings. Before either was kept, both kinds shared one, which still serves until a file is chosen.
const QString kSharedFolderKey = QStringLiteral("lastFolder");

QString folderKey(FileDialog::Kind kind)
{
    return kind == FileDialog::Kind::Arena ? QStringLiteral("arenaFolder") : QStringLiteral("scriptFolder");
}
const QString kQtSettings = QStringLiteral("QtProject");
const QString kQtDialogGroup = QStringLiteral("FileDialog");

// Qt's own file dialog writes its history and last folder to Qt's shared settings when it is destroyed.
// The tool keeps no history of its own there, so this puts that group back as the dialog found it.
class QtDialogHistoryKept {
public:
    QtDialogHistoryKept()
    {
        QSettings qt(QSettings::UserScope, kQtSettings);
        fileExisted_ = QFileInfo::exists(qt.fileName());
        qt.beginGroup(kQtDialogGroup);
        for (const QString& key : qt.allKeys())
            before_.emplace_back(key, qt.value(key));
    }

    ~QtDialogHistoryKept()
    {
        QSettings qt(QSettings::UserScope, kQtSettings);
        qt.remove(kQtDialogGroup);
        qt.beginGroup(kQtDialogGroup);
        for (const auto& [key, value] : before_)
            qt.setValue(key, value);
        qt.endGroup();
        qt.sync();
        if (!fileExisted_ && qt.allKeys().isEmpty())
            QFile::remove(qt.fileName());
    }

    QtDialogHistoryKept(const QtDialogHistoryKept&) = delete;
    QtDialogHistoryKept& operator=(const QtDialogHistoryKept&) = delete;

private:
    bool fileExisted_ = false;
    std::vector<std::pair<QString, QVariant>> before_;
};

// The extension of a filter of one file type ("gsc" of "Map Scripts (*.gsc)"); empty for "All Files (*)".
QString extensionOf(const QString& filter)
{
    static const QRegularExpression oneType(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    return oneType.match(filter).captured(1);
}

void remember(const QString& chosenPath, FileDialog::Kind kind)
{
    if (!chosenPath.isEmpty())
        QSettings().setValue(folderKey(kind), QFileInfo(chosenPath).absolutePath());
}

} // namespace

QStringList& FileDialog::nextFileNames()
{
    static QStringList next;
    return next;
}

void FileDialog::setNextFileName(const QString& path)
{
    setNextFileNames({path});
}

void FileDialog::setNextFileNames(const QStringList& paths)
{
    nextFileNames() = paths;
}

QString FileDialog::open(QWidget* parent, const QString& title, const QStringList& filters, Kind kind)
{
    if (std::optional<QString> answer = takeNextFileName(kind))
        return *answer;
    const QtDialogHistoryKept history;
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    startInLastFolder(dialog, kind);
    return run(dialog, kind);
}

QString FileDialog::save(QWidget* parent, const QString& title, const QStringList& filters, const QString& suggested,
                         Kind kind, const QString& own)
{
    if (std::optional<QString> answer = takeNextFileName(kind))
        return *answer;
    const QtDialogHistoryKept history;
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("cd1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The path as chosen, link and all: the save decides whether a link may be followed.
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(extensionOf(filters.value(0)));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(extensionOf(filter)); });
    const QFileInfo suggestedFile(suggested);
    if (suggestedFile.isAbsolute() && suggestedFile.dir().exists()) {
        dialog.setDirectory(suggestedFile.absolutePath());
        dialog.selectFile(suggestedFile.fileName());
    } else {
        startInLastFolder(dialog, kind);
        dialog.selectFile(suggested);
    }
    if (own.isEmpty())
        return run(dialog, kind);
    // The dialog's own question would come for the window's file too: this one asks for any other.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (;;) {
        const QString path = run(dialog, kind);
        const QFileInfo chosen(path);
        if (path.isEmpty() || !chosen.exists() || chosen == QFileInfo(own)
            || MessageBox::confirm(
                parent,
                QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path))))
            return path;
        // No: back to the dialog, the name chosen still in it.
        dialog.setDirectory(chosen.absolutePath());
        dialog.selectFile(chosen.fileName());
    }
}

std::optional<QString> FileDialog::takeNextFileName(Kind kind)
{
    if (nextFileNames().isEmpty())
        return std::nullopt;
    const QString answer = nextFileNames().takeFirst();
    remember(answer, kind);
    return answer;
}

void FileDialog::startInLastFolder(QFileDialog& dialog, Kind kind)
{
    // Before the first choice, or when the folder is gone, the dialog keeps its own start.
    const QSettings settings;
    const QString folder = settings.value(folderKey(kind), settings.value(kSharedFolderKey)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
}

QString FileDialog::run(QFileDialog& dialog, Kind kind)
{
    QString path;
    if (dialog.exec() == QDialog::Accepted)
        path = dialog.selectedFiles().value(0);
    remember(path, kind);
    return path;
}

} // namespace shell
