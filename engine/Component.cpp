/*
 * Links a component to its game object, the Runtime and the RoutineScheduler. Name and transform
 * come from the object, a change of the enabled flag is passed to the Runtime, and started
 * routines are remembered as weak references so that the destructor can stop those still running.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Runtime.h"

namespace Engine
{

Component::~Component()
{
	StopAllCoroutines();
}

Transform* Component::GetTransform() const
{
	return m_gameObject->GetTransform();
}

const std::string& Component::GetName() const
{
	return m_gameObject->GetName();
}

void Component::SetEnabled(bool enabled)
{
	if (m_enabled == enabled)
		return;
	m_enabled = enabled;
	Runtime::Instance().OnEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const
{
	return m_live;
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
	if (!m_gameObject->IsActiveInHierarchy() || IsDestroying())
	{
		Log::Warning("routine not started: '" + GetName() + "' is inactive");
		return {};
	}
	RoutineHandle handle = RoutineScheduler::Instance().Adopt(std::move(routine), this, {});
	if (handle)
	{
		// Entries whose routine is gone are dropped first, so the list does not grow with each
		// start.
		std::erase_if(m_routines, [](const auto& control) { return control.expired(); });
		m_routines.push_back(handle.Control());
	}
	return handle;
}

void Component::StopCoroutine(const RoutineHandle& handle)
{
	RoutineScheduler::Instance().Stop(handle.Control());
}

void Component::StopAllCoroutines()
{
	if (m_routines.empty())
		return;
	// Detached before the walk, so a stop that reaches back into m_routines cannot upset the
	// iteration.
	auto routines = std::move(m_routines);
	m_routines.clear();
	for (const auto& control : routines)
		RoutineScheduler::Instance().Stop(control.lock());
	// The list's storage serves the next routines: a pooled object that is parked and handed out
	// again starts its routines without allocating.
	routines.clear();
	// Skipped when a routine was started meanwhile, as the swap would lose track of it.
	if (m_routines.empty())
		m_routines.swap(routines);
}

CancellationToken Component::GetCancellationTokenOnDestroy()
{
	if (!m_destroyToken)
		m_destroyToken = std::make_unique<CancellationTokenSource>();
	return m_destroyToken->Token();
}

} // namespace Engine
