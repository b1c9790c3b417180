/*
 * Gets the path to save to, from a path set beforehand or else from a modal dialog, then passes it
 * to DialogFolder, even when it is empty. Nothing is written here; the caller does the saving.
 */
#include "shell/SaveDialog.h"

#include "shell/DialogFolder.h"

#include <QFileDialog>

#include <utility>

namespace shell {

std::optional<QString>& SaveDialog::nextFileName()
{
    static std::optional<QString> next;
    return next;
}

void SaveDialog::setNextFileName(const QString& path)
{
    nextFileName() = path;
}

QString SaveDialog::ask(QWidget* parent, const QString& title, const QString& filter, const QString& suggestedName)
{
    QString path;
    // Taking the set path also clears it, so it serves one call; a set "" still takes this branch.
    if (std::optional<QString> answer = std::exchange(nextFileName(), std::nullopt)) {
        path = *answer;
    } else {
        QFileDialog dialog(parent, title);
        dialog.setObjectName(QStringLiteral("cd1"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The path as chosen, link and all: the save decides whether a link may be followed.
        dialog.setOption(QFileDialog::DontResolveSymlinks);
        if (!filter.isEmpty())
            dialog.setNameFilter(filter);
        DialogFolder::openIn(dialog);
        // An absolute suggestedName also moves the dialog to that name's folder, so this follows
        // openIn().
        dialog.selectFile(suggestedName);
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    DialogFolder::remember(path);
    return path;
}

} // namespace shell
