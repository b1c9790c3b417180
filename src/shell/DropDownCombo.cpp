/*
 * Emits dropDown() first, so directly connected handlers run before the list opens.
 */
#include "shell/DropDownCombo.h"

namespace shell {

DropDownCombo::DropDownCombo(QWidget* parent) : PickList(parent)
{}

void DropDownCombo::showPopup()
{
    emit dropDown();
    PickList::showPopup();
}

} // namespace shell
