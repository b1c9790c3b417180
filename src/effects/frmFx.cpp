/*
 * Shows a level's loads and placements in two tables side by side, both over one LevelEffects that
 * the window refers to and does not own. Each table has its own EffectRowsModel; buttons and keys
 * lead to the same methods, which change rows through the models and then pick the row concerned.
 * Two tasks span several calls: cmdPickPath_Click notes a row in pathFor_ and asks for an effect,
 * which takeEffect brings, and txtFind_Change fills matches_, which txtFind_Enter walks. When the
 * effects are replaced from outside, showEffects brings tables and matches back in step with them.
 */
#include "effects/frmFx.h"

#include "effects/CatalogueEffect.h"
#include "effects/EffectOrigin.h"
#include "shell/Controls.h"
#include "shell/FieldBox.h"
#include "shell/Routes.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

#include <algorithm>

namespace effects {

namespace {

// Where a pasted placement points, as the game's own levels do, when nothing else says.
constexpr const char* kDelay = "1";

} // namespace

// The effects are held by reference, so they must outlive the window. Both models are made here,
// before the body runs, because makeLoads and makePlacements hand them to their tables.
frmFx::frmFx(shell::Routes& routes, LevelEffects& effects)
    : Window(routes, shell::WindowId::Fx, "frmFx", QStringLiteral("Level Effects"), Border::FixedDialog, 10200, 6360),
      effects_(effects),
      loads_(new EffectRowsModel(EffectRowsModel::Rows::Loads, effects, this)),
      placements_(new EffectRowsModel(EffectRowsModel::Rows::Placements, effects, this))
{
    makeLoads();
    makePlacements();
    makeFind();
    // Edits from either model lead to the one effectsEdited, whichever table they were made in.
    for (EffectRowsModel* model : {loads_, placements_})
        connect(model, &EffectRowsModel::edited, this, &frmFx::effectsEdited);
    // Needs both tables made. It puts the placements straight after the loads in the focus chain,
    // ahead of the loads' buttons, which were created in between.
    setTabOrder(grdLoads, grdPlacements);
}

// Builds what the two tables share; left and width are in twips, and top and height are the same
// for both so that they line up. Column widths are left to the callers, which set them on the
// returned table once its model has given it columns.
QTableView* frmFx::makeTable(const char* name, const QString& accessibleName, EffectRowsModel* model, int left,
                             int width)
{
    auto* table = new QTableView(client());
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setGeometry(shell::twipsRect(left, 390, width, 4320));
    // The view gets a new selection model with its model, so anything that uses selectionModel()
    // has to come after this.
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Any typed key opens an editor on the current cell. The keys with a meaning of their own are
    // therefore taken in eventFilter, before the table sees them.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed);
    // Otherwise Tab would step from cell to cell and the keyboard could not leave the table by it.
    table->setTabKeyNavigation(false);
    // Rows of one height and columns sized once: a table of ten thousand rows shows at once.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    // The columns fill the table's width, the last taking what the others leave.
    table->horizontalHeader()->setStretchLastSection(true);
    // With no scroll bar the set column widths have to leave room for the last one. In the
    // placements, 1150 + 1350 + 550 + 1350 = 4400 of 5760 twips leaves at most 1360 for the last,
    // less the row header and the vertical scroll bar.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->installEventFilter(this);
    return table;
}

// Makes the left half: the loads table, its row buttons, and the folder box. The folder is read
// only when takeEffect runs, so changing it leaves the loads already there as they are.
void frmFx::makeLoads()
{
    lblLoads = shell::makeLabel(client(), "lblLoads", QStringLiteral("Loads: each effect file once, by its alias"), 120,
                                120, 3960, 255);
    grdLoads = makeTable("grdLoads", QStringLiteral("Loads"), loads_, 120, 3960);
    grdLoads->setColumnWidth(EffectRowsModel::kAlias, shell::twips(1200));
    lblLoads->setBuddy(grdLoads);
    cmdAddLoad = shell::makeButton(client(), "cmdAddLoad", "Add", 120, 4800, 735, 330);
    cmdCopyLoad = shell::makeButton(client(), "cmdCopyLoad", "Copy", 900, 4800, 735, 330);
    cmdRemoveLoad = shell::makeButton(client(), "cmdRemoveLoad", "Remove", 1680, 4800, 855, 330);
    cmdLoadUp = shell::makeButton(client(), "cmdLoadUp", "Up", 2580, 4800, 735, 330);
    cmdLoadDown = shell::makeButton(client(), "cmdLoadDown", "Down", 3345, 4800, 735, 330);
    cmdPickPath = shell::makeButton(client(), "cmdPickPath", "Path from the Catalogue...", 120, 5220, 2415, 330);
    lblFolder = shell::makeLabel(client(), "lblFolder", QStringLiteral("Folder of the other effects:"), 120, 5670, 1935,
                                 255);
    txtFolder = shell::makeTextBox(client(), "txtFolder", QStringLiteral("fx/misc"), 2100, 5640, 1980, 285);
    txtFolder->setAccessibleName(QStringLiteral("Folder of the effects the game's scripts do not load"));
    lblFolder->setBuddy(txtFolder);
    connect(cmdAddLoad, &QPushButton::clicked, this, &frmFx::cmdAddLoad_Click);
    connect(cmdCopyLoad, &QPushButton::clicked, this, [this] { copy(grdLoads); });
    connect(cmdRemoveLoad, &QPushButton::clicked, this, [this] { remove(grdLoads); });
    // The number is the step in rows: -1 is towards the top, 1 towards the bottom.
    connect(cmdLoadUp, &QPushButton::clicked, this, [this] { move(grdLoads, -1); });
    connect(cmdLoadDown, &QPushButton::clicked, this, [this] { move(grdLoads, 1); });
    connect(cmdPickPath, &QPushButton::clicked, this, &frmFx::cmdPickPath_Click);
}

// Makes the right half. It differs from the loads in having no catalogue button, and in Paste
// Origins, which can add many rows at once.
void frmFx::makePlacements()
{
    lblPlacements = shell::makeLabel(client(), "lblPlacements",
                                     QStringLiteral("Placements: where each alias plays (paste origins here)"), 4320,
                                     120, 5760, 255);
    grdPlacements = makeTable("grdPlacements", QStringLiteral("Placements"), placements_, 4320, 5760);
    // Plays takes what the others leave: "once" or "loop" needs little.
    grdPlacements->horizontalHeader()->setDefaultSectionSize(shell::twips(600));
    grdPlacements->horizontalHeader()->setMinimumSectionSize(shell::twips(300));
    grdPlacements->setColumnWidth(EffectRowsModel::kAlias, shell::twips(1150));
    grdPlacements->setColumnWidth(EffectRowsModel::kOrigin, shell::twips(1350));
    grdPlacements->setColumnWidth(EffectRowsModel::kDelay, shell::twips(550));
    grdPlacements->setColumnWidth(EffectRowsModel::kSecondPoint, shell::twips(1350));
    lblPlacements->setBuddy(grdPlacements);
    cmdAddPlacement = shell::makeButton(client(), "cmdAddPlacement", "Add", 4320, 4800, 735, 330);
    cmdCopyPlacement = shell::makeButton(client(), "cmdCopyPlacement", "Copy", 5100, 4800, 735, 330);
    cmdRemovePlacement = shell::makeButton(client(), "cmdRemovePlacement", "Remove", 5880, 4800, 855, 330);
    cmdPlacementUp = shell::makeButton(client(), "cmdPlacementUp", "Up", 6780, 4800, 735, 330);
    cmdPlacementDown = shell::makeButton(client(), "cmdPlacementDown", "Down", 7545, 4800, 735, 330);
    cmdPasteOrigins = shell::makeButton(client(), "cmdPasteOrigins", "Paste Origins", 8325, 4800, 1755, 330);
    connect(cmdAddPlacement, &QPushButton::clicked, this, &frmFx::cmdAddPlacement_Click);
    connect(cmdCopyPlacement, &QPushButton::clicked, this, [this] { copy(grdPlacements); });
    connect(cmdRemovePlacement, &QPushButton::clicked, this, [this] { remove(grdPlacements); });
    connect(cmdPlacementUp, &QPushButton::clicked, this, [this] { move(grdPlacements, -1); });
    connect(cmdPlacementDown, &QPushButton::clicked, this, [this] { move(grdPlacements, 1); });
    connect(cmdPasteOrigins, &QPushButton::clicked, this, &frmFx::cmdPasteOrigins_Click);
}

void frmFx::makeFind()
{
    txtFind = shell::makeTextBox(client(), "txtFind", QString(), 4320, 5235, 2400, 285);
    txtFind->setAccessibleName(QStringLiteral("Find a row"));
    txtFind->setPlaceholderText(QStringLiteral("Find (Ctrl+F), Enter for the next"));
    // Far longer than any alias, path or origin, and short enough that a huge paste finds at once.
    txtFind->setMaxLength(256);
    lblFind = shell::makeLabel(client(), "lblFind", QString(), 6840, 5250, 3240, 255);
    lblFind->setAccessibleName(QStringLiteral("Find result"));
    lblStatus = shell::makeWrappingLabel(client(), "lblStatus", QStringLiteral("What the last action did"), 4320, 5640,
                                         5760, 600);
    connect(txtFind, &QLineEdit::textChanged, this, &frmFx::txtFind_Change);
    connect(txtFind, &QLineEdit::returnPressed, this, &frmFx::txtFind_Enter);
    // The shortcut works wherever the focus is in this window. The old text is selected so that
    // typing replaces it.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        txtFind->setFocus();
        txtFind->selectAll();
    });
}

// Gives the tables their keys: Insert adds, Delete removes, Ctrl+D copies, Ctrl+Up and Ctrl+Down
// move, and paste in the placements takes origins. Whatever is not handled must go on to
// Window::eventFilter, or ordinary navigation and typing would stop working.
bool frmFx::eventFilter(QObject* watched, QEvent* event)
{
    auto* table = qobject_cast<QTableView*>(watched);
    // Keys typed into a cell being edited go to its editor, not to the table.
    if (event->type() != QEvent::KeyPress || (table != grdLoads && table != grdPlacements))
        return Window::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // An exact comparison: Ctrl with Shift or Alt held as well does not count and goes on to the
    // table.
    const bool control = key->modifiers() == Qt::ControlModifier;
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
        table == grdLoads ? cmdAddLoad_Click() : cmdAddPlacement_Click();
    } else if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
        remove(table);
    } else if (control && key->key() == Qt::Key_D) {
        copy(table);
    } else if (control && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
        move(table, key->key() == Qt::Key_Up ? -1 : 1);
    } else if (key->matches(QKeySequence::Paste) && table == grdPlacements) {
        cmdPasteOrigins_Click();
    } else {
        return Window::eventFilter(watched, event);
    }
    // Stops the key here, so that the table does not also act on it, for instance by moving its
    // current cell or opening an editor.
    return true;
}

// Whatever is not grdLoads counts as the placements, so pass only one of the two tables.
EffectRowsModel* frmFx::modelOf(QTableView* table) const
{
    return table == grdLoads ? loads_ : placements_;
}

// The row of the current cell, which can differ from the selected rows; -1 when there is none.
// Callers have to check for -1 before using it as an index.
int frmFx::currentRow(QTableView* table) const
{
    const QModelIndex current = table->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int frmFx::rowForNew(QTableView* table) const
{
    // After the row picked; with none, last, so that the main window's two effects stay the first.
    const int current = currentRow(table);
    // With row 2 current the new row becomes 3; with none current in a table of five rows it
    // becomes 5, the end.
    return current >= 0 ? current + 1 : modelOf(table)->rowCount();
}

// Makes one cell current and selects its whole row, replacing the earlier selection. It does not
// move the focus, which lets showMatch use it while the user types in the find box. An invalid
// index changes nothing, as when remove has emptied the table and asks for row -1.
void frmFx::pick(QTableView* table, int row, int column)
{
    const QModelIndex index = modelOf(table)->index(row, column);
    if (!index.isValid())
        return;
    table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table->scrollTo(index);
}

// Tries the current load first, then the current placement, then the first load; with no loads at
// all the alias is empty. The rows are checked against the effects themselves before they serve as
// an index.
std::string frmFx::aliasForNewPlacement() const
{
    if (const int load = currentRow(grdLoads); load >= 0 && static_cast<std::size_t>(load) < effects_.loads.size())
        return effects_.loads[static_cast<std::size_t>(load)].alias;
    if (const int placement = currentRow(grdPlacements);
        placement >= 0 && static_cast<std::size_t>(placement) < effects_.placements.size())
        return effects_.placements[static_cast<std::size_t>(placement)].alias;
    return effects_.loads.empty() ? std::string() : effects_.loads.front().alias;
}

// A new placement takes the delay of the current one, so a run of additions keeps the same value;
// with none current it is kDelay.
std::string frmFx::delayForNewPlacement() const
{
    if (const int placement = currentRow(grdPlacements);
        placement >= 0 && static_cast<std::size_t>(placement) < effects_.placements.size())
        return effects_.placements[static_cast<std::size_t>(placement)].delay;
    return kDelay;
}

// The row has to be inserted before it can be picked, and the editor then opens on its alias. The
// load starts empty, with kNewRow as its statement.
void frmFx::cmdAddLoad_Click()
{
    const int row = rowForNew(grdLoads);
    loads_->insert(row, std::vector<EffectLoad>{EffectLoad{}});
    pick(grdLoads, row);
    grdLoads->setFocus();
    grdLoads->edit(loads_->index(row, EffectRowsModel::kAlias));
}

// Alias and delay are read before the insert, while the current row is still the one the user
// picked. Only the origin is left to type, so the editor opens there; the second point stays empty
// and the effect loops.
void frmFx::cmdAddPlacement_Click()
{
    const int row = rowForNew(grdPlacements);
    EffectPlacement placement;
    placement.alias = aliasForNewPlacement();
    placement.delay = delayForNewPlacement();
    placements_->insert(row, std::vector<EffectPlacement>{placement});
    pick(grdPlacements, row, EffectRowsModel::kOrigin);
    grdPlacements->setFocus();
    grdPlacements->edit(placements_->index(row, EffectRowsModel::kOrigin));
}

// Removes all selected rows, where copy and move act on the current row alone.
void frmFx::remove(QTableView* table)
{
    std::vector<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The current cell can stand in a row that is not selected; with nothing selected, that row is
    // the one removed.
    if (rows.empty() && currentRow(table) >= 0)
        rows.push_back(currentRow(table));
    if (rows.empty())
        return;
    // The pick lands where the first removed row was, or on the new last row. Of ten rows,
    // removing 7, 8 and 9 leaves 0 to 6, and min(7, 6) picks 6.
    const int first = *std::min_element(rows.begin(), rows.end());
    modelOf(table)->remove(rows);
    say(QStringLiteral("Removed %1 row(s).").arg(rows.size()));
    pick(table, std::min(first, modelOf(table)->rowCount() - 1));
}

void frmFx::copy(QTableView* table)
{
    const int row = currentRow(table);
    // The copy is expected right below its source, at row + 1, and the same column stays current.
    // Nothing is picked when the model reports that it made no copy.
    if (modelOf(table)->copy(row))
        pick(table, row + 1, table->currentIndex().column());
}

void frmFx::move(QTableView* table, int by)
{
    const int row = currentRow(table);
    // With no current cell the column is -1, which would make no valid index; 0 takes its place.
    // Row and column are read before the move, so that the pick can follow the row: 3 moved by -1
    // is picked at 2.
    const int column = std::max(table->currentIndex().column(), 0);
    if (modelOf(table)->move(row, by))
        pick(table, row + by, column);
}

// Takes the clipboard whole or not at all: one line that cannot be read stops the paste before any
// row changes. A single origin may fill the current cell; otherwise each origin becomes a
// placement.
void frmFx::cmdPasteOrigins_Click()
{
    const QString pasted = QApplication::clipboard()->text();
    std::size_t bad = 0;
    const std::optional<std::vector<std::string>> origins = EffectOrigin::parseLines(pasted.toStdString(), &bad);
    if (!origins || origins->empty()) {
        // No value means a line failed, and bad then names it; an empty list means the text held
        // no origins.
        say(origins ? QStringLiteral("Nothing to paste: copy origins first, three numbers a line, as 2027 692 21.")
                    : QStringLiteral("Line %1 of the pasted text holds no origin: paste three numbers a line, as "
                                     "2027 692 21, (2027, 692, 21) or 2027,692,21.")
                          .arg(bad));
        return;
    }
    // One origin goes into the origin or second point picked; more make a placement each.
    const QModelIndex current = grdPlacements->currentIndex();
    // The column of the current cell decides. With one origin and the current cell in alias, delay
    // or plays, a new placement is made instead.
    if (origins->size() == 1 && current.isValid()
        && (current.column() == EffectRowsModel::kOrigin || current.column() == EffectRowsModel::kSecondPoint)) {
        placements_->setData(current, QString::fromStdString(origins->front()), Qt::EditRole);
        say(QStringLiteral("Pasted the origin %1.").arg(QString::fromStdString(origins->front())));
        return;
    }
    const std::string alias = aliasForNewPlacement();
    const std::string delay = delayForNewPlacement();
    std::vector<EffectPlacement> added;
    // The second point is derived from the origin by EffectOrigin::above and stays empty if that
    // gives none. The values follow the field order of EffectPlacement; plays and statement keep
    // their defaults, Looping and kNewRow.
    for (const std::string& origin : *origins)
        added.push_back({alias, origin, delay, EffectOrigin::above(origin).value_or(std::string())});
    const int row = rowForNew(grdPlacements);
    placements_->insert(row, added);
    pick(grdPlacements, row, EffectRowsModel::kOrigin);
    // Widens the selection from the first pasted row to all of them, so that one Delete removes
    // the lot: three origins at row 5 select rows 5 to 7. It has to follow pick, which selects a
    // single row. The list is not empty here, so the last row is never before the first.
    grdPlacements->selectionModel()->select(
        QItemSelection(placements_->index(row, 0),
                       placements_->index(row + static_cast<int>(added.size()) - 1, EffectRowsModel::kPlays)),
        QItemSelectionModel::ClearAndSelect);
    say(QStringLiteral("Placed \"%1\" at %2 pasted origin(s).").arg(QString::fromStdString(alias)).arg(added.size()));
}

void frmFx::cmdPickPath_Click()
{
    const int row = currentRow(grdLoads);
    if (row < 0) {
        say(QStringLiteral("Pick the load whose path the catalogue gives, then Path from the Catalogue."));
        return;
    }
    // Remembered until takeEffect is next called, which uses it or drops it.
    pathFor_ = row;
    say(QStringLiteral("Use an effect in the catalogue window: its path goes into load %1.").arg(row + 1));
    emit pathPickRequested();
}

// Ends in one of three ways: the path goes into the load waiting in pathFor_, an effect already
// loaded is only picked, or a new load is added at the end.
void frmFx::takeEffect(const QString& fileName)
{
    const std::string name = fileName.toStdString();
    const std::string folder = txtFolder->fieldUtf8();
    // Rows may have been removed since the request, so the remembered row has to exist still.
    if (pathFor_ && *pathFor_ < loads_->rowCount()) {
        // Takes the row and clears the request in one step, so the next effect taken does not
        // overwrite the same load.
        const int row = *std::exchange(pathFor_, std::nullopt);
        const std::string path = CatalogueEffect::pathOf(name, folder);
        loads_->setData(loads_->index(row, EffectRowsModel::kPath), QString::fromStdString(path), Qt::EditRole);
        pick(grdLoads, row, EffectRowsModel::kPath);
        say(QStringLiteral("Load %1 now loads %2.").arg(row + 1).arg(QString::fromStdString(path)));
        return;
    }
    // Drops a request whose row is gone; otherwise it could apply to a later row with that number.
    pathFor_.reset();
    int row = 0;
    // Compares by the full path, folder included, so that an effect file is not loaded a second
    // time under another alias.
    if (const std::optional<std::size_t> loaded = CatalogueEffect::rowOf(effects_,
                                                                         CatalogueEffect::pathOf(name, folder))) {
        row = static_cast<int>(*loaded);
        say(QStringLiteral("%1 is loaded already, as \"%2\".")
                .arg(fileName, QString::fromStdString(effects_.loads[*loaded].alias)));
    } else {
        const EffectLoad load = CatalogueEffect::newLoad(effects_, name, folder);
        // The row count before the insert is the index of the appended row: with four loads, 0 to
        // 3, the new one is 4.
        row = loads_->rowCount();
        loads_->insert(row, std::vector<EffectLoad>{load});
        say(QStringLiteral("Loaded %1 as \"%2\" from %3.")
                .arg(fileName, QString::fromStdString(load.alias), QString::fromStdString(load.path)));
    }
    pick(grdLoads, row);
}

// Call this after the effects were replaced. The models go first; the search then runs again,
// because matches_ holds row numbers of the old content. With text in the find box this also picks
// the first match.
void frmFx::showEffects()
{
    loads_->reset();
    placements_->reset();
    txtFind_Change();
}

// Searches afresh on each change of the text and shows the first match. Loads come before
// placements, each in row order, and a row counts once however many of its cells hold the text.
void frmFx::txtFind_Change()
{
    matches_.clear();
    match_ = 0;
    const QString wanted = txtFind->text();
    if (!wanted.isEmpty()) {
        // Lowered once here, so that the comparison only has to lower the cell's side.
        const std::string part = wanted.toLower().toStdString();
        const auto holds = [&part](const std::string& cell) {
            if (cell.size() < part.size())
                return false;
            // The cell's character comes first and the wanted one second; the order matters, as
            // only the first is lowered. 'D' becomes 'd', so "dust" is found in
            // "fx/Dust/wind.efx".
            return std::search(cell.begin(), cell.end(), part.begin(), part.end(),
                               [](char a, char b) {
                                   return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
                               })
                   != cell.end();
        };
        for (std::size_t i = 0; i < effects_.loads.size(); ++i)
            if (holds(effects_.loads[i].alias) || holds(effects_.loads[i].path))
                matches_.emplace_back(grdLoads, static_cast<int>(i));
        for (std::size_t i = 0; i < effects_.placements.size(); ++i) {
            const EffectPlacement& p = effects_.placements[i];
            if (holds(p.alias) || holds(p.origin) || holds(p.delay) || holds(p.secondPoint))
                matches_.emplace_back(grdPlacements, static_cast<int>(i));
        }
    }
    // The picked rows stay as they were when nothing matches; only the label changes.
    if (matches_.empty()) {
        lblFind->setText(wanted.isEmpty() ? QString() : QStringLiteral("No row holds this"));
        return;
    }
    showMatch();
}

void frmFx::txtFind_Enter()
{
    if (matches_.empty())
        return;
    // Wraps round: after the last of three matches, (2 + 1) % 3 gives 0, the first.
    match_ = (match_ + 1) % matches_.size();
    showMatch();
}

// Needs matches_ filled and match_ within it; both callers return early when there are none. The
// focus stays in the find box, so Enter can be pressed again for the next match.
void frmFx::showMatch()
{
    const auto [table, row] = matches_[match_];
    pick(table, row);
    lblFind->setText(QStringLiteral("%1 of %2, in the %3")
                         .arg(match_ + 1)
                         .arg(matches_.size())
                         .arg(table == grdLoads ? QStringLiteral("loads") : QStringLiteral("placements")));
}

// Each message replaces the one before. Find results have a label of their own, so searching does
// not wipe out what the last action reported.
void frmFx::say(const QString& text)
{
    lblStatus->setText(text);
}

} // namespace effects
