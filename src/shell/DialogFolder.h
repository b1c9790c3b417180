// The folder the file dialogs open in: that of the last file chosen in a save or open dialog in this run.
#pragma once

#include <QString>

class QFileDialog;

namespace shell {

class DialogFolder {
public:
    // Opens the dialog in the remembered folder; before the first choice, or when the folder is gone,
    // the dialog keeps its own start.
    static void openIn(QFileDialog& dialog);

    // Remembers the folder of a chosen file; the empty path (a cancelled dialog) changes nothing.
    static void remember(const QString& chosenPath);

private:
    static QString& folder();
};

} // namespace shell
