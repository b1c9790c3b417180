#include maps\mp\_utility;

main()
{
	level.flags = [];
	level.fans = undefined;
	thread rotate_fans();
	level thread watch_players(1, "two");
	if (getCvar("scr_fog") == "")
		setCvar("scr_fog", "1");
	else if (getCvarInt("scr_fog") > 1 && !level.dark || level.night)
	{
		setCullFog(0, 8000, .5, .5, .5, 0);
	}
	else
		setExpFog(.0002, .5, .5, .5, 0);
	/#
	println("developer: fog set");
	#/
}

rotate_fans()
{
	fans = getEntArray("fan", "targetname");
	for (i = 0; i < fans.size; i++)
		fans[i] thread spin(360, 2.5);
	for (;;)
	{
		wait .05;
		if (!isDefined(level.spinning)) break;
		else continue;
	}
}

spin(angle, time)
{
	self endon("death");
	while (true)
	{
		self rotateYaw(angle, time);
		self waittill("rotatedone");
		waittillframeend;
	}
}

watch_players(first, second)
{
	count = 0;
	count += 2; count -= 1; count *= 3; count /= 2; count %= 5;
	count &= 7; count |= 8; count ^= 1;
	count++; count--; ++count; --count;
	callback = ::on_spawn;
	other = maps\mp\_utility::getPlayers;
	self [[callback]]();
	[[level.onSpawn]](first);
	self thread [[callback]](second);
	switch (level.gametype)
	{
	case "sd":
	case "re":
		level.limit = -1 * (count << 2) >> 1;
		break;
	case 5:
		return;
	default:
		level.limit = ~count & 15 | 2 ^ 3;
		break;
	}
	level.origin = (0, 0, 1) + self.origin * 2 - getEnt("a", "targetname").origin / 4 % 3;
	if (count != 2 && count >= 1 && count <= 9 && count < 10 && false == 0) {}
	;
	return level.players[level.players.size - 1];
}

on_spawn()
{
	wait(1);
	WAIT 0.5;
	If (self.health > 0) Self Notify("spawned");
}
