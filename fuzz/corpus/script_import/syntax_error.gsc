main()
{
	setCullFog(0, 1, 2, 3, 4, 5;
	ambientPlay("a"
}
