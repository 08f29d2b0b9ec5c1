#pragma once

#include <string_view>

#include "game/flow/save/IUserData.h"

/// The base of the user-data entries: every step does nothing until an entry gives it work.
class UserDataBase : public IUserData
{
public:
	void Initialize() override {}
	void Start() override {}
	virtual void PostStart() {}
	void Reset() override {}
	/// Takes the values of another entry; with none, starts from fresh defaults.
	virtual void OnImport(const IUserData* entry);
	void Patch(const Version&) override {}
	virtual void Print() {}

	/// A console line.
	static void Log(std::string_view text);
};
