#pragma once

#include "Korvo/Singletons/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

class UnitActor;

/// Keeps the camera on its target (the hero) inside the current room: after every frame the
/// camera moves toward the target, clamped so that the view never leaves the room's box. On an
/// axis where the view is wider than the room, the camera stays on the room's centre.
class CameraManager : public Korvo::MonoSingleton<CameraManager>
{
public:
	Engine::Ref<Engine::Camera> cam;
	Engine::Ref<Engine::Transform> target;
	Engine::Vector3 offset;
	bool useSmoothDamp = false;
	/// Seconds the smoothing takes to close most of the gap.
	float smoothTime = 0.25f;
	bool trakingEnable = true;
	/// The room's box in world space.
	Engine::Bounds bounds;
	/// View width and height in world units.
	Engine::Vector2 cameraSize;
	/// World units at the top of the view covered by the heads-up display: the camera may rise that
	/// far above the room, so that the room's top (its exit) can be seen below the display.
	float topInset = 0.0f;
	/// Where the camera's centre may go.
	Engine::Bounds cameraBounds;
	Engine::Vector3 NextPosition;
	bool isXAxisFixed = false;
	bool isYAxisFixed = false;

	void Initialize() { CalculateAspectRatio(); }
	/// Nothing to let go; the camera goes with the scene.
	void Release() {}
	/// cameraSize from the camera's orthographic size and aspect.
	void CalculateAspectRatio();
	/// Follows the unit and puts the camera on it (plus offset) at once; a null unit changes nothing.
	void SetTarget(UnitActor* unit);
	bool HasTarget() const { return static_cast<bool>(target); }
	/// cameraBounds is bounds inset by half the view; an axis is fixed when the view is wider
	/// (strictly) than the room on it.
	void CalculateCameraBoundary();
	/// Takes the box with its centre moved to position and its top raised by topInset, then
	/// recomputes the boundary.
	void SetBounds(const Engine::Bounds& box, Engine::Vector3 position);
	/// A smoothing step toward target + offset, or the target's own position without smoothing.
	void CalculateNextPosition();
	/// Moves the camera to NextPosition held inside cameraBounds; the camera keeps its z.
	void ApplyNextPosition();
	void ForceUpdatePosition();

	static void RegisterType();

protected:
	void LateUpdate() override;

private:
	Engine::Vector3 m_velocity;
};
