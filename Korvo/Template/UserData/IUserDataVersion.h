#pragma once

#include <string>

namespace Korvo::UserData
{

/// A record that migrates its values when the saved file's version differs from the program's.
class IUserDataVersion
{
public:
	virtual ~IUserDataVersion() = default;
	virtual void OnVersionProcess(const std::string& prevVersion, const std::string& currentVersion) = 0;
};

} // namespace Korvo::UserData
