#include maps\mp\_utility;

rotate()
{
	main();
}
