// The level's effects window: the table of loads and the table of placements, edited in place, and
// the effects taken from the catalogue.
#pragma once

#include "effects/EffectRowsModel.h"
#include "effects/LevelEffects.h"
#include "shell/Window.h"

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace shell {
class FieldBox;
}

namespace effects {

class frmFx : public shell::Window {
    Q_OBJECT
public:
    frmFx(shell::Routes& routes, LevelEffects& effects);

    // The effect file named in the catalogue becomes a load, with its alias and its full path, and is
    // picked in the table of loads; when a load asked for its path from the catalogue, it takes it.
    void takeEffect(const QString& fileName);
    // The level's effects changed outside this window: the tables show them anew.
    void showEffects();

signals:
    // The mapper changed the level's effects here.
    void effectsEdited();
    // The mapper wants the current load's path from the catalogue.
    void pathPickRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeLoads();
    void makePlacements();
    void makeFind();
    QTableView* makeTable(const char* name, const QString& accessibleName, EffectRowsModel* model, int left, int width);

    void cmdAddLoad_Click();
    void cmdAddPlacement_Click();
    void cmdPasteOrigins_Click();
    void cmdPickPath_Click();
    void txtFind_Change();
    void txtFind_Enter();

    // Adds, copies, removes and moves rows of the table with the focus.
    void remove(QTableView* table);
    void copy(QTableView* table);
    void move(QTableView* table, int by);
    void pick(QTableView* table, int row, int column = 0);
    EffectRowsModel* modelOf(QTableView* table) const;
    int currentRow(QTableView* table) const;
    // Where Add and Paste Origins put a new row.
    int rowForNew(QTableView* table) const;
    // The alias a new placement plays: that of the load picked, else of the placement picked.
    std::string aliasForNewPlacement() const;
    std::string delayForNewPlacement() const;
    void showMatch();
    void say(const QString& text);

    LevelEffects& effects_;
    EffectRowsModel* loads_;
    EffectRowsModel* placements_;
    // The row of the load whose path the next effect taken from the catalogue gives.
    std::optional<int> pathFor_;
    std::vector<std::pair<QTableView*, int>> matches_;
    std::size_t match_ = 0;

    QLabel* lblLoads;
    QTableView* grdLoads;
    QPushButton* cmdAddLoad;
    QPushButton* cmdCopyLoad;
    QPushButton* cmdRemoveLoad;
    QPushButton* cmdLoadUp;
    QPushButton* cmdLoadDown;
    QPushButton* cmdPickPath;
    QLabel* lblFolder;
    shell::FieldBox* txtFolder;
    QLabel* lblPlacements;
    QTableView* grdPlacements;
    QPushButton* cmdAddPlacement;
    QPushButton* cmdCopyPlacement;
    QPushButton* cmdRemovePlacement;
    QPushButton* cmdPlacementUp;
    QPushButton* cmdPlacementDown;
    QPushButton* cmdPasteOrigins;
    QLineEdit* txtFind;
    QLabel* lblFind;
    QLabel* lblStatus;
};

} // namespace effects
