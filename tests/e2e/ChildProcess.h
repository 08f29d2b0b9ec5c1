#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

/// How a child program ended.
struct ChildEnd
{
	bool started = false;
	bool timedOut = false;
	/// The exit code, or -1 when it did not exit by itself.
	int exitCode = -1;
	/// The signal that ended it, or 0.
	int signal = 0;
	/// What it wrote to standard output and error.
	std::string output;
};

/// Runs `program` with `arguments` and `environment` ("NAME=value", added to this process's),
/// no standard input, its output kept; a child still running after `timeoutSeconds` is killed
/// and reported as timed out, so a program that hangs fails the test instead of stalling it.
inline ChildEnd RunChild(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {}, int timeoutSeconds = 120)
{
	ChildEnd end;
	char outputPattern[] = "/tmp/korvo-child-XXXXXX";
	const int outputFd = mkstemp(outputPattern);
	if (outputFd < 0)
		return end;
	std::vector<std::string> words{program};
	words.insert(words.end(), arguments.begin(), arguments.end());
	std::vector<char*> argv;
	for (std::string& word : words)
		argv.push_back(word.data());
	argv.push_back(nullptr);
	std::vector<std::string> variables = environment;
	for (char** variable = environ; *variable; ++variable)
		variables.emplace_back(*variable);
	std::vector<char*> envp;
	for (std::string& variable : variables)
		envp.push_back(variable.data());
	envp.push_back(nullptr);

	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
	posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
	posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
	pid_t pid = 0;
	end.started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
	posix_spawn_file_actions_destroy(&actions);
	close(outputFd);
	if (end.started)
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
		int status = 0;
		while (waitpid(pid, &status, WNOHANG) == 0)
		{
			if (std::chrono::steady_clock::now() > deadline)
			{
				end.timedOut = true;
				kill(pid, SIGKILL);
				waitpid(pid, &status, 0);
				break;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		if (WIFEXITED(status))
			end.exitCode = WEXITSTATUS(status);
		if (WIFSIGNALED(status))
			end.signal = WTERMSIG(status);
	}
	std::ostringstream text;
	text << std::ifstream(outputPattern, std::ios::binary).rdbuf();
	end.output = text.str();
	std::filesystem::remove(outputPattern);
	return end;
}
