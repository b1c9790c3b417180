// The standard file-save dialog: asks before replacing a file, adds no extension; cancel gives an empty path.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace shell {

class SaveDialog {
public:
    // The chosen path, or the empty text when the user cancels. The dialog opens in the folder of the last
    // file saved or opened in this run, with the suggested name filled in.
    static QString ask(QWidget* parent, const QString& title, const QString& filter = {},
                       const QString& suggestedName = {});

    // Test seam: the next ask() returns this path at once without showing the dialog ("" = cancel).
    static void setNextFileName(const QString& path);

private:
    static std::optional<QString>& nextFileName();
};

} // namespace shell
