#include "engine/platform/DetachedProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine
{

bool DetachedProcess::Start(const std::vector<std::string>& arguments)
{
	if (arguments.empty())
		return false;
	std::vector<char*> argv;
	for (const std::string& argument : arguments)
		argv.push_back(const_cast<char*>(argument.c_str()));
	argv.push_back(nullptr);
	// The exec's outcome comes back through a pipe that closes on a successful exec.
	int report[2];
	if (::pipe2(report, O_CLOEXEC) != 0)
		return false;
	// Two forks: the middle process ends at once and is reaped here, so the program is adopted
	// by init and nobody has to wait for it. Only async-signal-safe calls run after the fork.
	const pid_t middle = ::fork();
	if (middle == 0)
	{
		::close(report[0]);
		::setsid();
		const pid_t program = ::fork();
		if (program == 0)
		{
			::execvp(argv[0], argv.data());
			const int error = errno;
			(void)!::write(report[1], &error, sizeof error);
			::_exit(127);
		}
		::_exit(program < 0 ? 1 : 0);
	}
	::close(report[1]);
	int status = 0;
	const bool forked =
	    middle > 0 && ::waitpid(middle, &status, 0) == middle && WIFEXITED(status) && WEXITSTATUS(status) == 0;
	int error = 0;
	ssize_t got = 0;
	do
		got = ::read(report[0], &error, sizeof error);
	while (got < 0 && errno == EINTR);
	::close(report[0]);
	return forked && got == 0;
}

} // namespace Engine
