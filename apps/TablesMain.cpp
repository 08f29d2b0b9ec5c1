#include <cstdio>

int main()
{
	std::puts("korvo-tables: not built yet");
	return 0;
}
