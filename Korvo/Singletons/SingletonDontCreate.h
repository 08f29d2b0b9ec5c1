#pragma once

namespace Korvo
{

/// A plain-object singleton that registers the first object of its class to be constructed and
/// never makes one itself. The object is owned by whoever made it; when it is destroyed it
/// drops its own registration, so Instance never points at a dead object.
template <typename T> class SingletonDontCreate
{
public:
	static T* Instance() { return static_cast<T*>(instance); }
	static bool IsValid() { return instance != nullptr; }
	virtual void Clear() { instance = nullptr; }

	SingletonDontCreate(const SingletonDontCreate&) = delete;
	SingletonDontCreate& operator=(const SingletonDontCreate&) = delete;

protected:
	SingletonDontCreate()
	{
		if (!instance)
			instance = this;
	}
	virtual ~SingletonDontCreate()
	{
		if (instance == this)
			instance = nullptr;
	}

private:
	static inline SingletonDontCreate* instance = nullptr;
};

} // namespace Korvo
