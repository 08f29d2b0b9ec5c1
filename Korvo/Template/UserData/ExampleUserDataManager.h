// Korvo/Template/UserData: the template user data: user, system, options, attendance, battle pass, saved as one file.
#pragma once

#include <memory>

#include "Korvo/Singletons/Singleton.h"
#include "Korvo/Template/UserData/ExampleUserDatas.h"

namespace Korvo::UserData
{

/// Holds the template user data for the process: Initialize opens it (a second call opens it
/// anew). The getters are null before the first Initialize.
class ExampleUserDataManager : public Singleton<ExampleUserDataManager>
{
public:
	static void Initialize();
	/// Lets the data go (tests, shutdown); nothing is saved.
	static void Release() { _userData = nullptr; }

	static const std::shared_ptr<ExampleUserDatas>& UserData() { return _userData; }
	static std::shared_ptr<ExampleUser> User() { return _userData ? _userData->user : nullptr; }
	static std::shared_ptr<ExampleUserSystem> System() { return _userData ? _userData->system : nullptr; }
	static std::shared_ptr<ExampleUserBattlePass> BattlePass() { return _userData ? _userData->battlepass : nullptr; }
	static std::shared_ptr<ExampleUserOption> Option() { return _userData ? _userData->option : nullptr; }
	static std::shared_ptr<ExampleUserAttendance> Attendance() { return _userData ? _userData->attendances : nullptr; }

private:
	static inline std::shared_ptr<ExampleUserDatas> _userData;
};

} // namespace Korvo::UserData
