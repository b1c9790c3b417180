// The standard file dialogs: open picks one existing file; save asks before replacing a file and gives a
// name typed without an extension the extension of the file type chosen. Both start in the folder of the
// last file of their kind chosen, in this run or an earlier one; cancel gives an empty path.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QFileDialog;
class QWidget;

namespace shell {

class FileDialog {
public:
    // The kinds of file whose dialogs each remember a folder of their own.
    enum class Kind { Script, Arena };

    // The chosen path, or the empty text. The filters are offered in the order given, the first one chosen.
    static QString open(QWidget* parent, const QString& title, const QStringList& filters, Kind kind = Kind::Script);

    // The chosen path, or the empty text, with the suggested name filled in. A suggested path (the file
    // open in the window) starts the dialog in its folder rather than in the one remembered. The window's
    // own file (the one it opened or last saved) is replaced without the question any other file gets:
    // the window itself asks where that file changed since.
    static QString save(QWidget* parent, const QString& title, const QStringList& filters = {},
                        const QString& suggested = {}, Kind kind = Kind::Script, const QString& own = {});

    // Test seam: the next open() or save() returns this path at once without showing a dialog ("" = cancel).
    static void setNextFileName(const QString& path);
    // The same for the next dialogs in turn, as one step that shows a save and then an open does.
    static void setNextFileNames(const QStringList& paths);

private:
    // The seam's answer, if one is set, remembered as a chosen path is.
    static std::optional<QString> takeNextFileName(Kind kind);
    static void startInLastFolder(QFileDialog& dialog, Kind kind);
    // Shows the dialog until it is answered, and remembers the folder of the path chosen.
    static QString run(QFileDialog& dialog, Kind kind);
    static QStringList& nextFileNames();
};

} // namespace shell
