// Effects of Dunes
main()
{
	precache();
	place();
}

precache()
{
	level._effect["dust_wind"] = loadfx ("fx/dust/dust_wind_brown.efx");
	level._effect["smoke"]	= loadfx("fx/smoke/thin_light_smoke_M.efx"); // by the well
	level._effect["flies"] = loadfx("fx/misc/insects_carcass_flies.efx");
}

place()
{
	// the market
	maps\mp\_fx::loopfx("dust_wind", (2027,692,21), 0.3, (2027,692,31));
	maps\mp\_fx::loopfx("dust_wind", (1650,-320,8), 0.3, (1650,-320,18));
	maps\mp\_fx::loopfx("dust_wind", (-412.5, 96, 0), 0.4);
//	maps\mp\_fx::loopfx("dust_wind", (0,0,0), 0.3, (0,0,10));
	maps\mp\_fx::loopfx("smoke", (300,40,64), 1, (300,40,74));
	maps\mp\_fx::oneshotfx("flies", (88,-1200,2), 5);
	maps\mp\_fx::loopfx("smoke", (310,44,64), 1, (310,44,74));
	maps\mp\_fx::soundfx("wind_loop", (2000,700,60));
	maps\mp\_fx::exploderfx(3, "smoke", (12,12,12));
	if (getcvar("fx") != "0")
		maps\mp\_fx::loopfx("flies", (90,-1190,2), 2);
}
