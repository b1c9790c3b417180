// edited by hand
	main()
	{
	
	 level._effect["fire"]= loadfx("fx/fire/tinybon.efx");
	 maps\mp\_fx::loopfx("fire", (16, 24, 0),0.6);
	 level._effect["smoke"]= loadfx("fx/smoke/ash_smoke.efx");
	 maps\mp\_fx::loopfx("smoke", (16, 24, 32),0.7);
	
	
	 setCullFog(0, 6000, .32, .33, .40, 0);
	 ambientPlay ("ambient_mp_harbor");
	
	
	 maps\mp\_load::main();
	
	
	 game["allies"] = "american";
	 game["axis"] = "german";
	 game["attackers"] = "allies";
	 game["defenders"] = "axis";
	
	
	 game["american_soldiertype"] = "airborne";
	 game["american_soldiervariation"] = "normal";
	 game["german_soldiertype"] = "wehrmacht";
	 game["german_soldiervariation"] = "winter";
	
	 game["layoutimage"] = "mp_harbor";
	
	
	 }
