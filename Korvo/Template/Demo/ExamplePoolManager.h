#pragma once

#include <map>
#include <string>

#include "Korvo/Pool/Pool.h"
#include "Korvo/Singletons/MonoSingletonWithCreateDontDestory.h"
#include "engine/Ref.h"

namespace Korvo::Demo
{

/// The demo's pools of scene objects by pool name, each cloned from "Prefab/Pool/" + its name
/// and kept under this manager's object across scene loads.
class ExamplePoolManager : public MonoSingletonWithCreateDontDestory<ExamplePoolManager>
{
public:
	static constexpr const char* kPoolFolder = "Prefab/Pool/";

	std::map<std::string, Engine::Ref<Pool>> PoolDic;

	/// Makes the UI pool.
	void Initialize();
	/// Clones the pool template of that name and registers it under the pool's own Name; a
	/// missing template is logged and registers nothing.
	void InitializePool(const std::string& name);
	/// The UI pool; null when it could not be made.
	static Pool* UIPool();

protected:
	bool WantsUpdates() const override { return false; }
};

} // namespace Korvo::Demo
