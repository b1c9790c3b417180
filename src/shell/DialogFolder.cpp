/*
 * Keeps one folder for the whole process in a function-local static, which remember() writes and
 * openIn() checks on disk before use.
 */
#include "shell/DialogFolder.h"

#include <QFileDialog>
#include <QFileInfo>

namespace shell {

QString& DialogFolder::folder()
{
    static QString last;
    return last;
}

void DialogFolder::openIn(QFileDialog& dialog)
{
    if (!folder().isEmpty() && QFileInfo(folder()).isDir())
        dialog.setDirectory(folder());
}

void DialogFolder::remember(const QString& chosenPath)
{
    if (!chosenPath.isEmpty())
        folder() = QFileInfo(chosenPath).absolutePath();
}

} // namespace shell
