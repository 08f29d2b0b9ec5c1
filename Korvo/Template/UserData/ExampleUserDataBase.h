#pragma once

#include <string_view>

#include "Korvo/Template/UserData/IUserData.h"

namespace Korvo::UserData
{

/// The base of the template records: Import takes another record's values through Copy (or the
/// defaults without one).
class ExampleUserDataBase : public IUserData
{
public:
	void Initialize() override {}
	void Start() override {}
	virtual void SetEmptyData() {}
	/// Takes `other`'s values; `other` is of the same class (Import checks).
	virtual void Copy(const ExampleUserDataBase& other) = 0;
	void Import(const IUserData* record) override;
	void Print() override {}

protected:
	/// Writes to the engine console.
	static void Log(std::string_view text);
	/// Whether `other` is of this record's own class, so Copy can take its values.
	virtual bool IsSameKind(const ExampleUserDataBase& other) const = 0;
};

} // namespace Korvo::UserData
