// The effects window: the sorted category list and the listing of the category picked.
#pragma once

#include "effects/EffectsCatalogue.h"
#include "shell/Window.h"

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace effects {

class frmCod2Efx : public shell::Window {
    Q_OBJECT
public:
    explicit frmCod2Efx(shell::Routes& routes);

    void Load() override;

signals:
    // The mapper took the effect file into the level: by cmdUseEffect, Enter or a double-click on its line.
    void effectTaken(const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps the found line in the selection colours while the find box has the focus.
    void keepFoundLineSeen();

    void List1_Click();
    void mnuWs_Click();
    void mnuExit_Click();
    void txtFind_Change();
    void txtFind_Enter();
    void cmdUseEffect_Click();
    // The effect file named on the listing's line that holds the cursor; empty when it names none.
    QString currentEffect() const;

    // The matches in the order the category list shows them.
    std::vector<EffectMatch> inListOrder(const std::vector<EffectMatch>& matches) const;
    // Shows the current match as a click on its category would, with its line selected.
    void showMatch();

    QListWidget* List1;
    QPlainTextEdit* Text1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* txtFind;
    QLabel* lblFind;
    QPushButton* cmdUseEffect;

    // The file names holding the text in txtFind, and the one shown.
    std::vector<EffectMatch> matches_;
    std::size_t match_ = 0;
};

} // namespace effects
