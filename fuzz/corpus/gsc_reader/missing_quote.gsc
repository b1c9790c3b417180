main()
{
	level._effect["fire"] = loadfx("fx/fire/tinybon.efx);
	maps\mp\_fx::loopfx("fire", (16 24 0), 0.6);
}
