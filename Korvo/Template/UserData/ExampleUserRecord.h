#pragma once

#include "Korvo/Template/UserData/ExampleUserDataBase.h"

namespace Korvo::UserData
{

/// A template record class T: Copy takes the values of another T through T::CopyFrom.
template <typename T> class ExampleUserRecord : public ExampleUserDataBase
{
public:
	void Copy(const ExampleUserDataBase& other) override
	{
		if (const auto* same = dynamic_cast<const T*>(&other))
			static_cast<T*>(this)->CopyFrom(*same);
	}

protected:
	bool IsSameKind(const ExampleUserDataBase& other) const override { return dynamic_cast<const T*>(&other); }
};

} // namespace Korvo::UserData
