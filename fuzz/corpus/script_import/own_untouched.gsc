main()
{
 
 level._effect["fire"]= loadfx("fx/fire/tinybon.efx");
 maps\mp\_fx::loopfx("fire", (16, 24, 0),0.6);
 level._effect["smoke"]= loadfx("fx/smoke/ash_smoke.efx");
 maps\mp\_fx::loopfx("smoke", (16, 24, 32),0.7);


 setCullFog(0, 6000, .32, .33, .40, 0);
 ambientPlay ("");


 maps\mp\_load::main();


 game["allies"] = "";
 game["axis"] = "german";
 game["attackers"] = "allies";
 game["defenders"] = "axis";


 game[""] = "";
 game[""] = "";
 game[""] = "";
 game[""] = "";

 game["layoutimage"] = "";


 }
