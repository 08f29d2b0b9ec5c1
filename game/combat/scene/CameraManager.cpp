/*
 * Follows a target with the camera and holds the view inside the room. CalculateAspectRatio
 * measures the view, SetBounds takes the room and derives the allowed area from that measure, and
 * each LateUpdate computes NextPosition and then applies it clamped. The view size must therefore
 * be known before SetBounds, and a later change of it needs CalculateCameraBoundary again.
 */
#include "game/combat/scene/CameraManager.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/combat/units/UnitActor.h"

namespace
{
/// A critically damped step from current toward goal over about smoothTime seconds, with no
/// speed limit and no overshoot; velocity carries the motion between steps.
Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 goal, Engine::Vector3& velocity, float smoothTime,
                           float deltaTime)
{
	if (deltaTime <= 0.0f)
		return current;
	smoothTime = std::max(0.0001f, smoothTime);
	const float omega = 2.0f / smoothTime;
	const float x = omega * deltaTime;
	const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
	const Engine::Vector3 change = current - goal;
	const Engine::Vector3 temp = (velocity + change * omega) * deltaTime;
	velocity = (velocity - temp * omega) * decay;
	Engine::Vector3 output = goal + (change + temp) * decay;
	// A positive product means the step went past the goal; it lands on the goal and drops its
	// speed so that it does not swing back.
	if (Engine::Vector3::Dot(goal - current, output - goal) > 0.0f)
	{
		output = goal;
		velocity = Engine::Vector3::Zero();
	}
	return output;
}
} // namespace

void CameraManager::CalculateAspectRatio()
{
	if (!cam)
		return;
	const float height = 2.0f * cam->orthographicSize;
	cameraSize = {height * cam->Aspect(), height};
}

void CameraManager::SetTarget(UnitActor* unit)
{
	if (!unit)
		return;
	target = unit->GetTransform();
	// Not clamped here; the next ApplyNextPosition does that. It keeps the camera's z, so offset.z
	// takes effect only through this line.
	if (cam)
		cam->GetTransform()->SetPosition(target->GetPosition() + offset);
}

void CameraManager::CalculateCameraBoundary()
{
	const Engine::Vector3 half{cameraSize.x / 2.0f, cameraSize.y / 2.0f, 0.0f};
	const Engine::Vector3 min{bounds.Min().x + half.x, bounds.Min().y + half.y, 0.0f};
	const Engine::Vector3 max{bounds.Max().x - half.x, bounds.Max().y - half.y, 0.0f};
	// A room from -10 to 10 with a view 12 wide allows -4 to 4. With a view 24 wide the limits
	// cross (2 and -2), and the fixed flag replaces the clamp.
	cameraBounds = {(min + max) * 0.5f, (max - min) * 0.5f};
	isXAxisFixed = cameraSize.x > bounds.Size().x;
	isYAxisFixed = cameraSize.y > bounds.Size().y;
}

void CameraManager::SetBounds(const Engine::Bounds& box, Engine::Vector3 position)
{
	// Half the inset goes to the centre and half to the extents, so the bottom stays put: -5 to 5
	// with an inset of 2 becomes -5 to 7.
	bounds = {position + Engine::Vector3{0.0f, topInset / 2.0f, 0.0f},
	          box.extents + Engine::Vector3{0.0f, topInset / 2.0f, 0.0f}};
	CalculateCameraBoundary();
}

void CameraManager::CalculateNextPosition()
{
	if (!target)
		return;
	if (useSmoothDamp && cam)
		NextPosition = SmoothDamp(cam->GetTransform()->GetPosition(), target->GetPosition() + offset, m_velocity,
		                          smoothTime, Engine::Time::DeltaTime());
	else
		NextPosition = target->GetPosition();
}

void CameraManager::ApplyNextPosition()
{
	if (!cam)
		return;
	Engine::Transform* camera = cam->GetTransform();
	const Engine::Vector3 min = cameraBounds.Min();
	const Engine::Vector3 max = cameraBounds.Max();
	const float x = isXAxisFixed ? bounds.center.x : Engine::Mathf::Clamp(NextPosition.x, min.x, max.x);
	const float y = isYAxisFixed ? bounds.center.y : Engine::Mathf::Clamp(NextPosition.y, min.y, max.y);
	camera->SetPosition({x, y, camera->GetPosition().z});
}

void CameraManager::ForceUpdatePosition()
{
	CalculateNextPosition();
	ApplyNextPosition();
}

void CameraManager::LateUpdate()
{
	if (HasTarget() && trakingEnable)
		ForceUpdatePosition();
}

void CameraManager::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<CameraManager>()
	    .Field("offset", &CameraManager::offset)
	    .Field("useSmoothDamp", &CameraManager::useSmoothDamp)
	    .Field("smoothTime", &CameraManager::smoothTime)
	    .Field("trakingEnable", &CameraManager::trakingEnable);
}
