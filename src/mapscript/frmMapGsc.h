// The main window: a form of map script settings, its script box, and the menus to the other windows.
#pragma once

#include "arena/ArenaFileEdit.h"
#include "effects/FxDocument.h"
#include "effects/LevelEffects.h"
#include "files/Charset.h"
#include "files/Draft.h"
#include "files/KnownFile.h"
#include "gsc/Game.h"
#include "mapscript/CheckLine.h"
#include "mapscript/Cod2Level.h"
#include "mapscript/MapGscFields.h"
#include "mapscript/OpenedFile.h"
#include "mapscript/ScriptDocument.h"
#include "mapscript/mymapgsc.h"
#include "shell/BackgroundWork.h"
#include "shell/RecordSlot.h"
#include "shell/Window.h"

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mapscript {

class frmMapGsc : public shell::Window {
    Q_OBJECT
public:
    frmMapGsc(shell::Routes& routes, shell::RecordSlot<mymapgsc>& record,
              shell::RecordSlot<effects::LevelEffects>& levelEffects);

    void Load() override;
    void Unload() override;
    bool maybeSave() override;

    // Switches the ten pick lists and the layout image box on or off; their texts stay as they are.
    void setSwitchedFieldsEnabled(bool enabled);

    // The game the window composes and checks for, as the Game menu shows it.
    gsc::Game game() const { return game_; }

    // Reads a map script into the form, or an arena file into the arena window, as File > Open does
    // once the file is chosen; a file that is neither is refused with a message.
    void openFile(const QString& path);

    // The level's effects were edited in their own window: the form's two effect rows show the first two.
    void showLevelEffects();
    // The form's two effect rows as the level's first loads and placements, as Check Work takes them.
    void shareLevelEffects();

signals:
    // Check Work or Open changed the level's effects.
    void levelEffectsChanged();
    // File > Open read an arena file at the block the mapper picked; the arena window shows it.
    void arenaFileRead(const QString& path, const arena::ArenaFileEdit& file);

protected:
    void closeEvent(QCloseEvent* event) override;
    void Escape_Press() override;

private:
    void makeFields();
    void makeScriptBox();
    void makeMenus();
    // The Game menu: CoD, UO or CoD2, one checked; the mapper's choice is remembered for the next start.
    void makeGameMenu();
    // The rows a CoD2 level's script holds that CoD's does not: setExpFog and the effects script's map.
    void makeCod2Fields();
    // The note beside the script box that tells when Save would not write what the window shows, and the
    // line that tells which file is open and whether the fields hold unsaved changes.
    void addScriptState();
    // The line under the form that says what the form shows of an opened file.
    void addOpenedLine();

    void Command1_Click();
    void fields_Change();
    void Text12_Change();
    void mnuSave_Click();
    void mnuOpen_Click();
    void mnuExit_Click();
    void mnuArena_Click();
    void mnuCod2_Click();
    void mnuFx_Click();
    void mnuFxScript_Click();
    // Save with Effects Script on: the level's effects script beside the main script at `path`.
    bool saveEffectsScript(const QString& path);
    // Open of a main script that calls the effects script of `map` (`calls`): that script, beside it,
    // read in place.
    void openEffectsScript(const QString& path, const std::string& map, bool calls);
    // The problems of the effects script Save would write, each named with its line there.
    void checkEffectsScript(std::vector<CheckLine::Mark>& marks) const;
    // Where the effects script of the main script at `path` is: beside it, its name in any letter case.
    QString effectsScriptBeside(const QString& path) const;
    // The map the effects script of the main script at `path` is named after: CoD2's row names it,
    // else the main script's own name does.
    std::string effectsMap(const QString& path) const;
    void mnuCod_Options_Click();
    void mnuGame_Click(gsc::Game game);
    void CboAllies_Change();
    void cmdCancel_Click();
    // A problem no field holds was picked in the check list: the script box shows its line.
    void lstCheck_LineChosen(int line);

    // The record as Check Work would fill it from the fields as they stand.
    mymapgsc fieldsRecord() const;
    // The same with the form's fixed texts alone (labels, hidden boxes): the fields a mapper edits empty.
    mymapgsc fixedTexts() const;
    // The texts of the fields a mapper edits, in layout order.
    QStringList fieldTexts() const;
    // Saves the script of the fields to a file the user picks, after a Check Work of them if they changed
    // since the last; false if nothing was written.
    bool save();
    // Before a save over the file last opened or saved: whether it may be replaced as it stands now,
    // asked when another program changed it; Reload opens it again instead.
    bool mayReplace(const QString& path);
    void showScriptState();
    // The file's name as the line above the form shows it, with the code page of a script read in Windows-1252.
    std::string fileLineName(const QString& path) const;
    // Composes and checks for `game`: CoD2's rows and pick lists shown for CoD2, the design's for CoD
    // and UO; `why` says why it is that game, beside the check list.
    void setGame(gsc::Game game, const QString& why);
    // The CoD2 rows as they stand.
    Cod2Level cod2Level() const;
    // Takes the game an opened script's own lines name, and its CoD2 rows `level`.
    void takeGameOf(const std::string& text, const Cod2Level& level);
    // Puts a script's editable fields into the form, then does what Check Work does.
    void showScript(const mymapgsc& record);
    void makeCheckLine();
    // Reads the script as the game does and marks the fields that hold its problems.
    void checkScript(const mymapgsc& record, const ComposedScript& script);
    // What Open reads of a file, beside the window when the file is large: its kind and fields, and
    // what a level's main script holds beyond the form (its CoD2 rows, the effects script it calls).
    // Each is a whole reading of the script, which would hold the window for seconds on a large one.
    struct Opening {
        OpenedFile::Read read;
        Cod2Level cod2;
        std::string fxMap;
        bool callsFx = false;
    };
    static Opening openingOf(const std::string& text, const std::string& name, const mymapgsc& form,
                             const std::atomic<bool>* stop);
    // What Open does with what it read of the file at `path`, whose text is `text`.
    void opened(const QString& path, Opening opening, const std::string& text, files::Charset charset);
    // Shows that a read runs beside the window, with the way to stop it; while Open reads, nothing in
    // the form can be changed or opened or saved, since the file's fields will take the form's place.
    void startReading(const QString& note, bool lockForm);
    void endReading();
    // Announces the arena block the mapper picks (the only one, if so) as an arena file read.
    void openArena(const OpenedFile::Arenas& arenas, const QString& path, const std::string& text);

    shell::RecordSlot<mymapgsc>& record_;
    shell::RecordSlot<effects::LevelEffects>& levelEffects_;
    // The level's effects script as opened, or as last saved, which Save edits in place; none for a new one.
    std::optional<effects::FxDocument> fxDocument_;
    QString fxPath_;
    // That effects script as this window last read or wrote it, so that Save sees another program's change.
    std::optional<files::KnownFile> fxKnown_;
    // What the last Check Work composed of a new script whose effects go to their own script.
    std::string fxMainText_;
    // How many edits the level's effects window made: a change Save has not written, like a field's.
    int levelEffectsEdits_ = 0;
    // The map script last opened or saved in this run: Save suggests it, in its folder, and its mod's
    // scripts are what its calls are checked against.
    QString lastScriptPath_;
    // The map script last opened, which Check Work edits in place; none for a new script.
    std::optional<ScriptDocument> document_;
    // What the last Check Work composed of an opened file, which Save writes as it stands.
    std::string documentText_;
    // What the line above the form says of the opened file after its name, kept for when Save gives
    // the file another name.
    QString documentNote_;
    // The map script last opened or saved, as this window read or wrote it.
    std::optional<files::KnownFile> known_;
    // The character set the opened file's bytes are in, in which Save writes it again.
    files::Charset documentCharset_ = files::Charset::System;
    // The fields as edited, as the last Check Work took them, and as the start, the last Save or the last
    // Open left them in a file or found them there.
    files::Draft<QStringList> draft_;

    QGroupBox* Frame1;
    MapGscFields fields_;
    QPlainTextEdit* Text12;
    QPushButton* Command1;
    QLabel* Label2;
    QLabel* lblStale;
    QLabel* lblFile;
    QLabel* lblOpened;
    QAction* mnuSave;
    QAction* mnuOpen;
    QAction* mnuFxScript = nullptr;
    CheckLine* lblCheck;
    QLabel* lblGame;
    QAction* mnuGameCoD;
    QAction* mnuGameUO;
    QAction* mnuGameCoD2;
    gsc::Game game_ = gsc::Game::CoD;
    // CoD2's rows: the five setExpFog boxes and the map of its effects script.
    shell::FieldBox* txtExpFogDensity;
    shell::FieldBox* txtExpFogRed;
    shell::FieldBox* txtExpFogGreen;
    shell::FieldBox* txtExpFogBlue;
    shell::FieldBox* txtExpFogTransition;
    shell::FieldBox* txtFxMap;
    std::vector<QWidget*> cod2Only_;
    // What CoD2 reads none of: the soldier variations and the layout image, with their captions.
    std::vector<QWidget*> codOnly_;
    // What the last Check Work composed of a new script for CoD2, which Save writes.
    std::string cod2Text_;
    QPushButton* cmdCancel;
    // What the note says when the read running beside is stopped.
    QString stoppedNote_;
    // Last: its end waits for the read running beside, whose result would come to this window.
    shell::BackgroundWork reading_{this};
};

} // namespace mapscript
