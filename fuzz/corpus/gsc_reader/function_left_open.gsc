main()
{
	if (x)
	{
		f();

spawn(a)
{
	maps\mp\_load::main()
	ambientPlay("x");
}
