#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "engine/TypeName.h"

namespace Korvo
{

/// A settings asset singleton: the asset of the resources folder named by T's simple class name
/// ("GameConfig", "KorvoContext"), loaded on first use and kept. T must be registered in the
/// type registry (with its fields) before the first Instance.
template <typename T> class ScriptableObjectSingleton : public Engine::ScriptableObject
{
public:
	/// The asset, loading it when there is none yet and then running OnCreated; null when no
	/// such asset exists or it holds another type.
	static T* Instance()
	{
		if (!instance)
		{
			instance = Engine::Resources::Load<T>(AssetName());
			if (instance)
				instance->OnCreated();
		}
		return instance.Get();
	}

	/// The asset, or when there is none a T made with its defaults (OnCreated run), kept until the
	/// resources folder changes: settings without an asset read their defaults, and changes made
	/// at run time hold in memory either way.
	static T& InstanceOrDefault()
	{
		static std::unique_ptr<T> fallback;
		static int generation = -1;
		if (fallback && generation == Engine::Resources::Generation())
			return *fallback;
		if (T* asset = Instance())
			return *asset;
		fallback = std::make_unique<T>();
		generation = Engine::Resources::Generation();
		fallback->OnCreated();
		return *fallback;
	}

	/// Loads the asset by name again and tests it; leaves the registration alone and runs no
	/// OnCreated.
	static bool IsValid() { return Engine::Resources::Load<T>(AssetName()) != nullptr; }

	static std::string AssetName() { return std::string(Engine::SimpleTypeName(Engine::TypeName<T>())); }

	/// Set-up after each load by Instance.
	virtual void OnCreated() {}

protected:
	static inline Engine::Ref<T> instance;
};

} // namespace Korvo
