#pragma once

#include "Korvo/Pool/Experimentals/Spawner.h"

namespace Korvo
{

/// The spawner of the framework's earlier pool (Korvo::Pool): the game's spawner, except that a
/// returned clone goes back under the pool's transform (keeping its world position; a UI rect
/// transform keeps its local values instead). Template fields: "component" (the template path),
/// "preloadAmount", and "isComponent" and "isEquals", which nothing reads.
class Spawner : public Experimentals::Spawner
{
public:
	bool isComponent = false;
	bool isEquals = false;

	/// Registers the record for templates.
	static void RegisterType();

protected:
	void OnParking(Engine::GameObject* object) override;
};

} // namespace Korvo
