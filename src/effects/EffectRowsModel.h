// The table models of the level's effects window: the loads or the placements of the level's effects,
// shown and edited in place, one row each.
#pragma once

#include "effects/LevelEffects.h"

#include <QAbstractTableModel>

#include <vector>

namespace effects {

class EffectRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Rows { Loads, Placements };

    EffectRowsModel(Rows rows, LevelEffects& effects, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An origin or second point typed in any of the level editor's shapes is written as the script
    // writes a point; one that is no point stays as typed. "once" or "loop" for how it plays.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The rows of the record, changed from outside the table: shown anew.
    void reset();
    // Adds rows at `row`; removes rows; moves one row up (by -1) or down (by 1); copies one row below
    // itself. move and copy say whether they did anything.
    void insert(int row, const std::vector<EffectLoad>& loads);
    void insert(int row, const std::vector<EffectPlacement>& placements);
    void remove(std::vector<int> rows);
    bool move(int row, int by);
    bool copy(int row);

    // Which column holds what, for the placements.
    static constexpr int kAlias = 0;
    static constexpr int kPath = 1;
    static constexpr int kOrigin = 1;
    static constexpr int kDelay = 2;
    static constexpr int kSecondPoint = 3;
    static constexpr int kPlays = 4;

signals:
    // Any change of the rows, by editing or by the operations above.
    void edited();

private:
    std::size_t size() const;

    Rows rows_;
    LevelEffects& effects_;
};

} // namespace effects
