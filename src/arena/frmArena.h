// The arena window: three entries, the arena text they make, and its save.
#pragma once

#include "arena/Arena.h"
#include "arena/ArenaFileEdit.h"
#include "files/Draft.h"
#include "files/KnownFile.h"
#include "shell/RecordSlot.h"
#include "shell/Window.h"

#include <QStringList>

#include <optional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace shell {
class FieldBox;
class PickList;
} // namespace shell

namespace arena {

class frmArena : public shell::Window {
    Q_OBJECT
public:
    frmArena(shell::Routes& routes, shell::RecordSlot<Arena>& record);

    void Load() override;
    bool maybeSave() override;

    // Fills the three entries from the block of a file that File > Open read, then shows it as Show Arena
    // does; entries no file holds are offered a save first, and Cancel keeps them. Saving over that file
    // then changes only the block's values.
    void showFile(const QString& path, const ArenaFileEdit& file);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The notes above the entries that tell which file is open, whether the entries hold unsaved changes
    // and when Save would not write what they hold.
    void addArenaState();

    void Command2_Click();
    void Command1_Click();
    void entries_Change();

    // The three entries' texts: map, long name, game types.
    QStringList entryTexts() const;
    // Fills the entries from the block of a file read and shows it as Show Arena does.
    void fill(const QString& path, const ArenaFileEdit& file);
    // The entries as a record, as Show Arena takes them.
    Arena entriesRecord() const;
    // Saves the entries to a file the user picks, after a Show Arena of them if they changed since the
    // last; false if nothing was written.
    bool save();
    // Before a save over the file last opened or saved: whether it may be replaced as it stands now,
    // asked when another program changed it; Reload reads it into the entries instead.
    bool mayReplace(const QString& path);
    void reload();
    // The text that saving `record` to `path` writes: over the open file, that file with the block changed
    // in place; anywhere else, the one block. Nothing, after telling why, when the file cannot hold it.
    std::optional<std::string> fileText(const QString& path, const Arena& record);
    void showArenaState();

    shell::RecordSlot<Arena>& record_;
    // The entries as edited, as the last Show Arena of this window took them, and as the start, the last
    // Save or the last Open left them in a file or found them there.
    files::Draft<QStringList> draft_;
    // The file last opened or saved, which a save over it edits in place.
    QString filePath_;
    std::optional<ArenaFileEdit> file_;
    // That file as this window last read or wrote it.
    std::optional<files::KnownFile> known_;

    QLabel* M;
    shell::FieldBox* txtMap;
    QLabel* Label2;
    shell::FieldBox* txtGame;
    QLabel* Label3;
    shell::PickList* cboGt;
    QGroupBox* Frame1;
    QLabel* Label1;
    QPushButton* Command2;
    QPushButton* Command1;
    QLabel* lblStale;
    QLabel* lblFile;
};

} // namespace arena
