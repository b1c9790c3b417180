main()
{
	level._effect["fire"] = loadfx("fx/fire/barrelfire.efx");
	level._effect["smoke"] = loadfx ("fx/smoke/grey_smoke_slow.efx");
	maps\mp\_fx::loopfx("fire", (-1200, 850.5, 16), 0.6);
	maps\mp\_fx::loopfx( "smoke",(.5,5.,-3),.7 );

	setCullFog (0, 7500, .25, .27, .31, 0);
	ambientPlay("ambient_mp_brecourt");

	maps\mp\_load::main();

	game["allies"] = "british";
	game["axis"] = "german";
	game["attackers"] = "allies";
	game["defenders"] = "axis";
	game["british_soldiertype"] = "commando";
	game["british_soldiervariation"] = "winter";
	game["german_soldiertype"] = "fallschirmjagercamo";
	game["german_soldiervariation"] = "winter";

	game["layoutimage"] = "mp_brecourt";
}
