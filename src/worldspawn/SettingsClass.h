// The worldspawn settings record: one map's worldspawn values as display text. The worldspawn window
// keeps the last map found in it because the design names the record; nothing reads it back.
#pragma once

#include <string>

namespace worldspawn {

struct SettingsClass {
    std::string oChar;
    std::string oChar2;
    std::string northyaw;
    std::string color;
    std::string Ambient;
    std::string sundiffusecolor;
    std::string diffusefraction;
    std::string classname;
    std::string sundirection;
    std::string suncolor;
    std::string sunlight;
    std::string spawnflags;
    std::string origin;
    std::string contrastgain;
    std::string model;
    std::string script_dronelag;
    std::string script_noteworthy;
    std::string script_wait;
    std::string script_delay;
    std::string bouncefraction;
};

} // namespace worldspawn
