main()
{
	/#
	if (getCvar("debug") != "")
		[[level.dump]]("x", ::dump);
	#/
	/* not closed