#pragma once

#include <string>
#include <utility>

/// A named device preference with a default. It holds only its key and default, so two objects
/// with the same key see the same stored value; every write is saved at once.
template <typename T> class PrefsValue
{
public:
	virtual ~PrefsValue() = default;

	const std::string& Name() const { return m_name; }
	/// The stored value, or the default when there is none.
	virtual T Value() const = 0;
	virtual void SetValue(T value) = 0;

protected:
	PrefsValue(std::string prefsName, T defaultValue)
	    : m_defaultValue(std::move(defaultValue)), m_name(std::move(prefsName))
	{
	}

	T m_defaultValue;

private:
	std::string m_name;
};
