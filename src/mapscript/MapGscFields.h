// The main window's setting fields: one typed member for each text box, pick list and label of its form.
#pragma once

// Forward declarations are enough because the struct holds only pointers; code that calls a
// control's methods needs its full type.
class QLabel;

namespace shell {
class FieldBox;
class PickList;
} // namespace shell

namespace mapscript {

// The layout tables reach these controls through pointers to members, so renaming one here means
// changing its table row too. The struct has no destructor and deletes no control.
struct MapGscFields {
    shell::FieldBox* txtMain = nullptr;
    shell::FieldBox* txtAlias = nullptr;
    shell::FieldBox* txtPath = nullptr;
    shell::FieldBox* txtAliasOne = nullptr;
    shell::FieldBox* txtX = nullptr;
    shell::FieldBox* txtY = nullptr;
    shell::FieldBox* txtZ = nullptr;
    shell::FieldBox* txtWait = nullptr;
    shell::FieldBox* txtAliasTwo = nullptr;
    shell::FieldBox* txtPathFx = nullptr;
    shell::FieldBox* txtAliasThree = nullptr;
    shell::FieldBox* txtXone = nullptr;
    shell::FieldBox* txtYtwo = nullptr;
    shell::FieldBox* txtZthree = nullptr;
    shell::FieldBox* txtWaitFx = nullptr;
    shell::FieldBox* Text5 = nullptr;
    shell::FieldBox* Text7 = nullptr;
    shell::FieldBox* Text8 = nullptr;
    shell::FieldBox* Text9 = nullptr;
    shell::FieldBox* Text10 = nullptr;
    shell::FieldBox* Text11 = nullptr;
    // The form's table makes Text2, Text3, Text1, Text4 and Text6 fixed texts. Text2 fills both
    // attackers and allies1, and Text4 both defenders and axis1, so changing either text alters
    // two statements.
    shell::FieldBox* Text2 = nullptr;
    shell::FieldBox* Text3 = nullptr;
    shell::FieldBox* Text1 = nullptr;
    shell::FieldBox* Text4 = nullptr;
    shell::FieldBox* Text6 = nullptr;
    shell::FieldBox* txtLayoutImage = nullptr;

    // These captions are script text as well: each has a Fixed row in the form's table, so
    // rewording one rewords the statement.
    QLabel* lblEffect = nullptr;
    QLabel* lblLoadfx = nullptr;
    QLabel* lblMaps = nullptr;
    QLabel* lblEffect1 = nullptr;
    QLabel* lblLoadfx1 = nullptr;
    QLabel* lblMaps1 = nullptr;
    QLabel* lblScf = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label15 = nullptr;

    shell::PickList* cboAmbient = nullptr;
    shell::PickList* CboAllies = nullptr;
    shell::PickList* cboSoldier = nullptr;
    shell::PickList* cboSoldierV = nullptr;
    shell::PickList* cboDivision = nullptr;
    shell::PickList* cboWeather = nullptr;
    shell::PickList* cboGerman = nullptr;
    shell::PickList* cboG_Sold_Var = nullptr;
    shell::PickList* cboG_Division = nullptr;
    shell::PickList* cboG_Weather = nullptr;
};

} // namespace mapscript
