#include "shell/SaveDialog.h"

#include <QFileDialog>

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

QString SaveDialog::ask(QWidget* parent, const QString& title, const QString& filter)
{
    if (std::optional<QString> answer = std::exchange(nextFileName(), std::nullopt))
        return *answer;

    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("cd1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace shell
