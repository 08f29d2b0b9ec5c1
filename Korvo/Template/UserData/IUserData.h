#pragma once

namespace Korvo::UserData
{

/// One record of the template user data.
class IUserData
{
public:
	virtual ~IUserData() = default;
	/// Fresh defaults, for a first start.
	virtual void Initialize() = 0;
	/// Work after the record was loaded or initialised.
	virtual void Start() = 0;
	/// Takes the values of another record of the same kind; a null or foreign record means
	/// Initialize.
	virtual void Import(const IUserData* record) = 0;
	virtual void Print() = 0;
};

} // namespace Korvo::UserData
