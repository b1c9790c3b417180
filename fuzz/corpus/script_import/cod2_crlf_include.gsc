// mp_dunecrest: the map's main script
#include maps\mp\_utility;
#using_animtree("multiplayer");

Main()
{
	MAPS\MP\_LOAD::Main( ) ;
	LEVEL._Effect["dust"] = LoadFX("fx/dust/dust_wind.efx");
	maps\MP\_fx::loopfx("dust", (-1200, 850.5, 16), 0.4, (0, 0, 1));
	level._effect["fire"]	=	loadfx( "fx/fire/fire_small.efx" );
	loopFX("fire", (0, 0, 0), 2);
	maps\mp\_fx::loopfx("fire", (8, 8, 8), 3);
	SetCullFog(0, 9000, 0.5, 0.5, 0.5, 1);
	ambientPlay("ambient_france");
	game["layoutimage"] = "mp_dunecrest";
}
