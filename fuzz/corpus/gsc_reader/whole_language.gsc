#include maps\mp\_utility;
#using_animtree("generic_human");

/#
skipmission()
{
	level.skip = true;
}
#/

main()
{
	self UseAnimTree(#animtree);
	self setanimknobrestart(, level.scr_anim["willyjeep"]["wheel_idle"][0]);
	PlayTransitionAnimation(%stand_alert2aim, "stand", "stop", 1);
	pauseUntilTime = gettime() + (int)duration * 1000;
	wait ((float)crossblendTime) / 2;
	setExpFog(0.0001, (float)r/(float)255, 0.5, 0.5, 0);
	i = 0;
	do
	{
		i++;
	} while (i < 10);
	level.side = isDefined(level.side) ? level.side : "allies";
	level.mask = 0x10 | 1e3;
	level.mask <<= 2;
	level.mask >>= 1;
	breakpoint;
	waittillframeend;
	getent("door", "targetname") delete();
	self thread [[level.onSpawn]](1);
	level notify("started");
};
