#include <cstdio>

int main()
{
	std::puts("korvo-game: not built yet");
	return 0;
}
