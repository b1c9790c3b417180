// The main window's setting fields: one typed member for each text box, pick list and label of its form.
#pragma once

class QLabel;
class QLineEdit;

namespace shell {
class PickList;
}

namespace mapscript {

struct MapGscFields {
    QLineEdit* txtMain = nullptr;
    QLineEdit* txtAlias = nullptr;
    QLineEdit* txtPath = nullptr;
    QLineEdit* txtAliasOne = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QLineEdit* txtZ = nullptr;
    QLineEdit* txtWait = nullptr;
    QLineEdit* txtAliasTwo = nullptr;
    QLineEdit* txtPathFx = nullptr;
    QLineEdit* txtAliasThree = nullptr;
    QLineEdit* txtXone = nullptr;
    QLineEdit* txtYtwo = nullptr;
    QLineEdit* txtZthree = nullptr;
    QLineEdit* txtWaitFx = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* txtLayoutImage = nullptr;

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
