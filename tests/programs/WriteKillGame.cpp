// The game program, for the write-boundary test: with KORVO_KILL_AT_WRITE=k it kills itself with
// SIGKILL in the middle of its k-th preference write (the changes made, the commit not yet), as
// a phone's system or a dead battery would. Whatever k is, it prints how many writes it made
// ("preference writes: N") when it ends by itself.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/AppRunner.h"
#include "engine/platform/Preferences.h"
#include "game/flow/app/GameScenes.h"

int main(int argc, char** argv)
{
	const char* killAt = std::getenv("KORVO_KILL_AT_WRITE");
	const long fatalWrite = killAt ? std::strtol(killAt, nullptr, 10) : 0;
	static long writes = 0;
	Engine::Preferences::SetWriteHook(
	    [fatalWrite]
	    {
		    if (++writes == fatalWrite)
			    std::raise(SIGKILL);
	    });
	const int status = Engine::AppRunner::Run(argc, argv, GameScenes::Program());
	std::fprintf(stderr, "preference writes: %ld\n", writes);
	return status;
}
