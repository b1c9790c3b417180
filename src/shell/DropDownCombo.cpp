#include "shell/DropDownCombo.h"

namespace shell {

DropDownCombo::DropDownCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
}

void DropDownCombo::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}

} // namespace shell
