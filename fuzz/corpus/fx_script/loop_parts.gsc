main()
{
	for (level._effect["a"] = loadfx("x.efx"); 0; ) loopfx("a", (0,0,0), 1);
	if (1) loopfx("a", (0,0,0), 1); else oneshotfx("a", (1,1,1));
}
