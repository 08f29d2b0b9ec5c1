#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/TrailRenderer.h"

/// Makes a trail travel with a moving owner: after every frame the trail's points are moved by
/// how far the owner moved, so it draws the motion relative to the owner (an orbiting shield's
/// ring rather than the owner's walk).
class TrailBias : public Engine::Component
{
public:
	Engine::Ref<Engine::TrailRenderer> trailRenderer;
	Engine::Ref<Engine::Transform> player;
	Engine::Vector3 lastFramePosition;

	/// Clears the trail and starts measuring from where the owner is.
	void Init();

	static void RegisterType();

protected:
	void LateUpdate() override;
};
