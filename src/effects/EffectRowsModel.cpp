/*
 * Presents either the loads or the placements of a LevelEffects as an editable Qt table, the Rows
 * value given at construction choosing which. Views read through the counts, headerData and data;
 * a cell edit comes in through setData, and insert, remove, move and copy change whole rows. Row
 * changes are made between Qt's begin and end calls, cell changes are followed by dataChanged, and
 * edited is emitted last, when the list and the views agree again. A refused call emits nothing.
 */
#include "effects/EffectRowsModel.h"

#include "effects/EffectOrigin.h"

#include <algorithm>

namespace effects {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace

EffectRowsModel::EffectRowsModel(Rows rows, LevelEffects& effects, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), effects_(effects)
{}

std::size_t EffectRowsModel::size() const
{
    return rows_ == Rows::Loads ? effects_.loads.size() : effects_.placements.size();
}

int EffectRowsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children; Qt expects 0 for them.
    return parent.isValid() ? 0 : static_cast<int>(size());
}

int EffectRowsModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // These counts must match the header arrays in headerData, which are indexed up to them, and
    // the columns that data and setData handle.
    return rows_ == Rows::Loads ? 2 : 5;
}

QVariant EffectRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char* const loads[] = {"Alias", "Path"};
    static const char* const placements[] = {"Alias", "Origin", "Delay", "Second point", "Plays"};
    // Keeps the index inside the array chosen below, two entries for loads and five for
    // placements.
    if (section < 0 || section >= columnCount())
        return {};
    return QString::fromLatin1(rows_ == Rows::Loads ? loads[section] : placements[section]);
}

QVariant EffectRowsModel::data(const QModelIndex& index, int role) const
{
    // The edit role gets the same text as the display role, so an editor opens on the value shown.
    // The row is checked against the list as it is now, in case an index is older than a removal.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)
        || static_cast<std::size_t>(index.row()) >= size())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (rows_ == Rows::Loads) {
        const EffectLoad& load = effects_.loads[row];
        return text(index.column() == kAlias ? load.alias : load.path);
    }
    const EffectPlacement& p = effects_.placements[row];
    switch (index.column()) {
    case kAlias:
        return text(p.alias);
    case kOrigin:
        return text(p.origin);
    case kDelay:
        return text(p.delay);
    case kSecondPoint:
        return text(p.secondPoint);
    case kPlays:
        return p.plays == Plays::Once ? QStringLiteral("once") : QStringLiteral("loop");
    default:
        return {};
    }
}

Qt::ItemFlags EffectRowsModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool EffectRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || static_cast<std::size_t>(index.row()) >= size())
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    std::string typed = value.toString().toStdString();
    std::string* cell = nullptr;
    // Each branch leaves cell pointing at the string to change, and the shared end of the method
    // compares, stores and signals. Plays is no string, so its case does all that itself.
    if (rows_ == Rows::Loads) {
        EffectLoad& load = effects_.loads[row];
        cell = index.column() == kAlias ? &load.alias : &load.path;
    } else {
        EffectPlacement& p = effects_.placements[row];
        switch (index.column()) {
        case kAlias:
            cell = &p.alias;
            break;
        case kOrigin:
        case kSecondPoint:
            cell = index.column() == kOrigin ? &p.origin : &p.secondPoint;
            // A point that parses is stored in the script's form: "2027 692 21" becomes "(2027,
            // 692, 21)". Any other text, an empty one included, is stored as typed.
            if (std::optional<std::string> point = EffectOrigin::parse(typed))
                typed = std::move(*point);
            break;
        case kDelay:
            cell = &p.delay;
            break;
        case kPlays: {
            // " Once " is taken as "once"; any word but the two is refused and the cell keeps its
            // value.
            const QString plays = value.toString().trimmed().toLower();
            if (plays != QStringLiteral("once") && plays != QStringLiteral("loop"))
                return false;
            const Plays now = plays == QStringLiteral("once") ? Plays::Once : Plays::Looping;
            if (p.plays == now)
                return true;
            p.plays = now;
            emit dataChanged(index, index);
            emit edited();
            return true;
        }
        default:
            return false;
        }
    }
    // Compared after the point was rewritten, so typing the same origin in another layout is no
    // edit. The result is still true, since the entry was accepted.
    if (*cell == typed)
        return true;
    *cell = std::move(typed);
    emit dataChanged(index, index);
    emit edited();
    return true;
}

void EffectRowsModel::reset()
{
    // Nothing changes between the two calls; they make views drop their indexes and read the whole
    // table again. edited is not emitted, so a reload does not count as an edit.
    beginResetModel();
    endResetModel();
}

void EffectRowsModel::insert(int row, const std::vector<EffectLoad>& loads)
{
    // Loads given to a model of placements are ignored without a signal.
    if (rows_ != Rows::Loads || loads.empty())
        return;
    // A row below 0 inserts at the top, one past the end appends.
    row = std::clamp(row, 0, rowCount());
    // Qt takes the first and last new row, both included: two loads at row 3 are rows 3 to 4.
    beginInsertRows({}, row, row + static_cast<int>(loads.size()) - 1);
    effects_.loads.insert(effects_.loads.begin() + row, loads.begin(), loads.end());
    endInsertRows();
    emit edited();
}

void EffectRowsModel::insert(int row, const std::vector<EffectPlacement>& placements)
{
    if (rows_ != Rows::Placements || placements.empty())
        return;
    // The clamp has to come before beginInsertRows, so that Qt and the vector are given the same
    // place.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row + static_cast<int>(placements.size()) - 1);
    effects_.placements.insert(effects_.placements.begin() + row, placements.begin(), placements.end());
    endInsertRows();
    emit edited();
}

void EffectRowsModel::remove(std::vector<int> rows)
{
    // The search for runs below needs the rows ascending and without repeats; a row named twice
    // would split a run and be erased twice.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= rowCount(); }),
               rows.end());
    if (rows.empty())
        return;
    // Runs of rows, last first, so that the rows before each run keep their numbers.
    for (std::size_t end = rows.size(); end > 0;) {
        // Grows the run backwards while the numbers are consecutive: rows 1, 2 and 5 are removed
        // as 5 to 5, then 1 to 2.
        std::size_t begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        const int first = rows[begin];
        const int last = rows[end - 1];
        beginRemoveRows({}, first, last);
        // Qt's last row is part of the run, while erase stops before its end, hence the + 1.
        if (rows_ == Rows::Loads)
            effects_.loads.erase(effects_.loads.begin() + first, effects_.loads.begin() + last + 1);
        else
            effects_.placements.erase(effects_.placements.begin() + first, effects_.placements.begin() + last + 1);
        endRemoveRows();
        end = begin;
    }
    // Emitted once, however many runs were removed.
    emit edited();
}

bool EffectRowsModel::move(int row, int by)
{
    const int to = row + by;
    // Only a step of one row is allowed, because the swap below moves just two neighbours. Moving
    // row 2 down gives Qt the place 4, before the row after its neighbour; moving it up gives 1.
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || (by != 1 && by != -1))
        return false;
    // Qt names the place the row goes before, counted before the move.
    beginMoveRows({}, row, row, {}, by > 0 ? to + 1 : to);
    if (rows_ == Rows::Loads)
        std::swap(effects_.loads[static_cast<std::size_t>(row)], effects_.loads[static_cast<std::size_t>(to)]);
    else
        std::swap(effects_.placements[static_cast<std::size_t>(row)],
                  effects_.placements[static_cast<std::size_t>(to)]);
    endMoveRows();
    emit edited();
    return true;
}

bool EffectRowsModel::copy(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    const auto at = static_cast<std::size_t>(row);
    // The copy is a row of its own: the file has no statement of it yet.
    if (rows_ == Rows::Loads) {
        // Copied out of the list first, since the insert may move the list's storage.
        EffectLoad load = effects_.loads[at];
        load.statement = kNewRow;
        insert(row + 1, std::vector<EffectLoad>{load});
    } else {
        EffectPlacement placement = effects_.placements[at];
        placement.statement = kNewRow;
        insert(row + 1, std::vector<EffectPlacement>{placement});
    }
    // insert has already told the views and emitted edited, so nothing is emitted here. The copy
    // stands right below its original, with the same alias.
    return true;
}

} // namespace effects
