#pragma once

#include <vector>

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/physics2d/Collider2D.h"

/// Something told about 2D contacts that last.
class ICollision2DReceiver
{
public:
	virtual ~ICollision2DReceiver() = default;
};

/// A collider and the receiver listening to it.
struct Collision2DData
{
	Engine::Ref<Engine::Collider2D> collider;
	ICollision2DReceiver* receiver = nullptr;
};

/// A list of receivers of lasting 2D contacts. Nothing in the game registers with it yet.
class OverlapStay2DManager : public Korvo::MonoSingleton<OverlapStay2DManager>
{
public:
	std::vector<Collision2DData> collision2DReceivers;
	std::vector<Engine::Ref<Engine::Collider2D>> collider2Ds;

	/// Appends the pair; no receiver is told anything yet.
	void Add(ICollision2DReceiver* receiver, Engine::Collider2D* collider);
	/// Kept for the receivers to come: lasting contacts are not tracked yet, so there is
	/// nothing to take off or to tell.
	void Remove(ICollision2DReceiver* /*receiver*/, Engine::Collider2D* /*collider*/) {}
	void Notify() {}

protected:
	bool WantsUpdates() const override { return false; }
};
