// The standard file-open dialog: picks one existing file; cancel gives an empty path.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace shell {

class OpenDialog {
public:
    // The chosen path, or the empty text when the user cancels. The dialog offers the filters in the order
    // given, the first one chosen, and opens in the folder of the last file saved or opened in this run.
    static QString ask(QWidget* parent, const QString& title, const QStringList& filters);

    // Test seam: the next ask() returns this path at once without showing the dialog ("" = cancel).
    static void setNextFileName(const QString& path);

private:
    static std::optional<QString>& nextFileName();
};

} // namespace shell
