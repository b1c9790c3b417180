/*
 * Gets the path of a file to open, from a path set beforehand or else from a modal dialog, and
 * passes it to DialogFolder either way, even when it is empty.
 */
#include "shell/OpenDialog.h"

#include "shell/DialogFolder.h"

#include <QFileDialog>

#include <utility>

namespace shell {

std::optional<QString>& OpenDialog::nextFileName()
{
    static std::optional<QString> next;
    return next;
}

void OpenDialog::setNextFileName(const QString& path)
{
    nextFileName() = path;
}

QString OpenDialog::ask(QWidget* parent, const QString& title, const QStringList& filters)
{
    QString path;
    // Tests whether a path was set, not whether it has text, so a set "" counts as a cancel. The
    // exchange empties the slot for the next call.
    if (std::optional<QString> answer = std::exchange(nextFileName(), std::nullopt)) {
        path = *answer;
    } else {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters(filters);
        DialogFolder::openIn(dialog);
        if (dialog.exec() == QDialog::Accepted)
            path = dialog.selectedFiles().value(0);
    }
    DialogFolder::remember(path);
    return path;
}

} // namespace shell
