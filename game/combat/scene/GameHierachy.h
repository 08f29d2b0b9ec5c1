#pragma once

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

/// The roots of the "Game" scene under which everything made during a run is placed. Each static
/// property is null when the scene has no GameHierachy.
class GameHierachy : public Korvo::MonoSingleton<GameHierachy>
{
public:
	Engine::Ref<Engine::Transform> unit;
	Engine::Ref<Engine::Transform> dropItem;
	Engine::Ref<Engine::Transform> effect;
	Engine::Ref<Engine::Transform> uiWorld;
	Engine::Ref<Engine::Transform> bullet;
	Engine::Ref<Engine::Transform> blaze;
	Engine::Ref<Engine::Transform> room;
	Engine::Ref<Engine::Transform> canvasPopup;
	Engine::Ref<Engine::Transform> canvasDamage;

	/// Spawned units.
	static Engine::Transform* Unit() { return Root(&GameHierachy::unit); }
	/// Drop items.
	static Engine::Transform* DropItem() { return Root(&GameHierachy::dropItem); }
	/// Pooled effects and skill markers.
	static Engine::Transform* Effect() { return Root(&GameHierachy::effect); }
	/// Floating combat texts.
	static Engine::Transform* UIWorld() { return Root(&GameHierachy::uiWorld); }
	/// Projectiles.
	static Engine::Transform* Bullet() { return Root(&GameHierachy::bullet); }
	static Engine::Transform* Blaze() { return Root(&GameHierachy::blaze); }
	/// The current room.
	static Engine::Transform* Room() { return Root(&GameHierachy::room); }
	/// The developer test panel.
	static Engine::Transform* CanvasPopup() { return Root(&GameHierachy::canvasPopup); }
	/// The canvas of the floating damage, heal and invincible texts.
	static Engine::Transform* CanvasDamage() { return Root(&GameHierachy::canvasDamage); }

	static void RegisterType();

protected:
	bool WantsUpdates() const override { return false; }

private:
	static Engine::Transform* Root(Engine::Ref<Engine::Transform> GameHierachy::*field)
	{
		GameHierachy* hierachy = Instance();
		return hierachy ? (hierachy->*field).Get() : nullptr;
	}
};
