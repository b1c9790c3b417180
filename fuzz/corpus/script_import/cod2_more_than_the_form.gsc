main()
{
	setExpFog(0.00015, 0.72, 0.66, 0.55, 0);
	level._effect["dust"] = loadfx("fx/dust/dust_wind_leaves.efx");
	level._effect["smoke"] = loadfx("fx/smoke/ash_smoke.efx");
	level._effect["fire"] = loadfx("fx/fire/fire_small.efx");
	level._effect["sparks"] = loadfx("fx/misc/sparks.efx");
	level._effect["steam"] = loadfx("fx/smoke/steam_vent.efx");
	maps\mp\_fx::loopfx("dust", (1022, -350, 64), 0.4);
	maps\mp\_fx::loopfx("smoke", (-512, 1800, 8), 1.5);

	maps\mp\_load::main();
	maps\mp\_teleport::main();
	ambientPlay("ambient_africa");

	game["allies"] = "british";
	game["axis"] = "german";
	game["attackers"] = "allies";
	game["defenders"] = "axis";
	game["british_soldiertype"] = "africa";
	game["german_soldiertype"] = "africa";

	setcvar("r_glowbloomintensity0", ".25");
	setcvar("r_glowbloomintensity1", ".25");
	setcvar("r_glowskybleedintensity0", ".3");
	level.flagcount = 3;
	if (getcvar("g_gametype") == "ctf")
		thread spawn_flags();
	thread rotate_fans();
}

spawn_flags()
{
	flags = getentarray("flag", "targetname");
}

rotate_fans()
{
	fans = getentarray("fan", "targetname");
	for (i = 0; i < fans.size; i++)
		fans[i] rotateyaw(360, 2);
}

spin(angle, time)
{
	self rotateyaw(angle, time);
}
