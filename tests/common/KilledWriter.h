#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Log.h"

/// Runs `writer` in a forked child that calls `ack(n)` after each finished write, kills the child
/// with SIGKILL once `acksBeforeKill` writes were acknowledged and `pauseMicroseconds` more have
/// passed, and returns the last acknowledged n (0 when none). A child that ends on its own, not
/// by the kill, fails the test: its exit code says which write failed.
inline int KillWhileWriting(const std::function<void(const std::function<void(int)>& ack)>& writer, int acksBeforeKill,
                            unsigned pauseMicroseconds = 0)
{
	int acks[2];
	if (pipe(acks) != 0)
	{
		ADD_FAILURE() << "no pipe";
		return 0;
	}
	const pid_t child = fork();
	if (child == 0)
	{
		close(acks[0]);
		Engine::Log::SetConsoleEnabled(false);
		writer([fd = acks[1]](int n) {
			if (write(fd, &n, sizeof n) != sizeof n)
				_exit(5);
		});
		pause();
		_exit(6);
	}
	close(acks[1]);
	int acknowledged = 0;
	int value = 0;
	for (int seen = 0; seen < acksBeforeKill && read(acks[0], &value, sizeof value) == sizeof value; ++seen)
		acknowledged = value;
	usleep(pauseMicroseconds);
	kill(child, SIGKILL);
	while (read(acks[0], &value, sizeof value) == sizeof value)
		acknowledged = value;
	close(acks[0]);
	int status = 0;
	waitpid(child, &status, 0);
	EXPECT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;
	return acknowledged;
}
