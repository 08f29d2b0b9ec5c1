#include <cstdio>

int main()
{
	std::puts("korvo-demo: not built yet");
	return 0;
}
