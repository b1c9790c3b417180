// mp_dunecrest: the map's main script
#include maps\mp\_utility;
#using_animtree("multiplayer");

main()
{
	level._effect["dust"] = loadfx("fx/dust/dust_wind_leaves.efx");
	level._effect["smoke"]	= loadfx ("fx/smoke/ash_smoke.efx");
	maps\MP\_fx::loopfx("dust", (-1200, 850.5, 16), 0.4);
	maps\mp\_FX::loopFX("smoke", (.5, 5., -3), .7, (0, 0, 1));

	maps\mp\_load::main();

	setExpFog(0.0001, 0.55, 0.6, 0.55, 0);
	ambientPlay("ambient_france");

	game["allies"] = "british";
	game["axis"] = "german";
	game["attackers"] = "axis";
	game["defenders"] = "allies";
	game["british_soldiertype"] = "africa";
	game["german_soldiertype"] = "africa";
	game["layoutimage"] = "mp_dunecrest";
	game["hint"] = &"MP_DUNECREST_HINT";
	/* the flags below only matter
	   on a listen server */
	level.flagcount = 3;
}
