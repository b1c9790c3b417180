// An editable drop-down list that tells its window each time its list is about to open.
#pragma once

#include "shell/PickList.h"

namespace shell {

class DropDownCombo : public PickList {
    Q_OBJECT
public:
    explicit DropDownCombo(QWidget* parent);

    void showPopup() override;

signals:
    void dropDown();
};

} // namespace shell
