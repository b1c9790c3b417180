// The map script settings record: the pieces of a map's main GSC function and their composition.
#pragma once

#include <string>

namespace mapscript {

class mymapgsc {
public:
    std::string game;
    std::string sMain;
    std::string soldierT;
    std::string soldierV;
    std::string weather;
    std::string division;
    std::string allies;
    std::string axis;
    std::string attackers;
    std::string defenders;
    std::string attackers1;
    std::string defender1;
    std::string axis1;
    std::string allies1;
    std::string Ambient;
    std::string germanT;
    std::string germanV;
    std::string germanW;
    std::string germanD;
    std::string layoutimage;
    std::string layout1;
    std::string pathfx;
    std::string pathfx1;
    // Kept because the design's record names them: no control fills them and the script does not use them.
    std::string pathfx2;
    std::string pathgx3;
    std::string alias;
    std::string alias1;
    std::string alias2;
    std::string alias3;
    std::string effect;
    std::string effect1;
    std::string loadfx;
    std::string loadfx1;
    std::string maps;
    std::string maps1;
    std::string waitT;
    std::string waitV;
    std::string x;
    std::string x1;
    std::string y;
    std::string y2;
    std::string z;
    std::string z3;
    std::string sCF;
    std::string mp;
    std::string mMP;
    std::string a;
    std::string b;
    std::string c;
    std::string d;
    std::string e;
    std::string f;

    // The 31-line script, CR LF between lines and none after the closing " }".
    std::string sHead() const;
};

} // namespace mapscript
