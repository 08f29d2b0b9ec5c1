#pragma once

#include <memory>

namespace Korvo
{

/// A plain-object singleton made on first use. Instance hands out shared ownership, so an
/// object that is cleared while a caller still uses it (even from inside one of its own member
/// functions) lives until that caller is done.
template <typename T> class Singleton
{
public:
	virtual ~Singleton() = default;

	static std::shared_ptr<T> Instance()
	{
		if (!instance)
			instance = std::make_shared<T>();
		return instance;
	}
	static bool IsValid() { return instance != nullptr; }
	/// Drops the instance; the next Instance makes a new one.
	virtual void Clear() { instance.reset(); }

protected:
	static inline std::shared_ptr<T> instance;
};

} // namespace Korvo
