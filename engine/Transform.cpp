/*
 * Keeps the object tree and derives world position, rotation and scale from the local values. The
 * getters work a world value out on demand and keep it, marked by a bit in m_kept; a changed local
 * value or parent calls Forget, which drops what is kept here and below. This relies on one rule:
 * a transform keeps a value only while its parent keeps the same one.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Engine
{

namespace
{
// A zero scale has no inverse; giving 0 keeps infinities and NaNs from the division out of
// positions and scales.
float SafeInverse(float v)
{
	return v != 0.0f ? 1.0f / v : 0.0f;
}
} // namespace

void Transform::Forget()
{
	// If nothing is kept here, nothing below is either, so the walk can stop. The stamp then stays
	// as it is, which is why WorldStamp first makes the transform keep its scale.
	if (m_kept == 0)
		return;
	m_kept = 0;
	++m_worldStamp;
	// Children that worked nothing out since the last time are not visited: a moving shot or
	// unit would read every child's flags from memory, nearly always to find nothing.
	if (!m_childKeeps)
		return;
	m_childKeeps = false;
	for (Transform* child : m_children)
		child->Forget();
}

void Transform::Detach()
{
	if (!m_parent)
		return;
	auto& siblings = m_parent->m_children;
	siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	m_parent = nullptr;
	Forget();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
	// A parent from this transform's own subtree would close a loop, and the walks up the tree in
	// Root and IsChildOf would not end.
	if (parent == m_parent || parent == this || (parent && parent->IsChildOf(this)))
		return;
	GameObject& object = *GetGameObject();
	// Active state, world values and scene can all depend on the old parent, so they are read
	// before Detach.
	const bool wasActive = object.IsActiveInHierarchy();
	const Vector3 position = GetPosition();
	const Quaternion rotation = GetRotation();
	const Vector3 scale = GetLossyScale();
	Scene* scene = object.GetScene();
	const Transform* oldParent = m_parent;
	Detach();
	m_parent = parent;
	// Needed for a former root, where Detach returns early without forgetting.
	Forget();
	if (parent)
		parent->m_children.push_back(this);
	else
		object.m_scene = scene;
	if (worldPositionStays)
	{
		SetPosition(position);
		SetRotation(rotation);
		const Vector3 parentScale = parent ? parent->GetLossyScale() : Vector3::One();
		// World scale 2 under a parent of scale 4 becomes local 0.5; an axis the parent flattens
		// to 0 gets 0.
		SetLocalScale({scale.x * SafeInverse(parentScale.x), scale.y * SafeInverse(parentScale.y),
		               scale.z * SafeInverse(parentScale.z)});
	}
	// Runs once the tree and local values are settled, and before the change of active state is
	// announced.
	OnParentChanged(oldParent);
	const bool nowActive = object.IsActiveInHierarchy();
	if (wasActive != nowActive && !object.IsDestroying())
		Runtime::Instance().OnActiveChanged(object, nowActive);
}

int Transform::GetSiblingIndex() const
{
	if (!m_parent)
		return 0;
	const auto& siblings = m_parent->m_children;
	return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
	if (!m_parent)
		return;
	auto& siblings = m_parent->m_children;
	siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
	const int count = static_cast<int>(siblings.size());
	// The index counts places after this transform is taken out: moving A to 2 in A, B, C leaves
	// B, C and gives B, C, A. Negative or too large values mean last.
	const int at = index < 0 || index > count ? count : index;
	siblings.insert(siblings.begin() + at, this);
}

Transform* Transform::Find(std::string_view path) const
{
	const size_t slash = path.find('/');
	const std::string_view head = path.substr(0, slash);
	for (Transform* child : m_children)
	{
		if (child->GetName() != head)
			continue;
		if (slash == std::string_view::npos)
			return child;
		// Names may repeat among siblings, so a failed search under one match goes on to the next.
		if (Transform* found = child->Find(path.substr(slash + 1)))
			return found;
	}
	return nullptr;
}

Transform* Transform::Root()
{
	Transform* at = this;
	while (at->m_parent)
		at = at->m_parent;
	return at;
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
	// The walk starts at this transform, so it counts as a child of itself.
	for (const Transform* at = this; at; at = at->m_parent)
		if (at == ancestor)
			return true;
	return false;
}

Vector3 Transform::TransformPoint(Vector3 local) const
{
	// Scale, then rotate, then move: local x 1 with scale 2, no rotation and position 3 gives 5 in
	// the parent.
	const Vector3 inParent = m_localRotation * Vector3::Scale(m_localScale, local) + m_localPosition;
	return m_parent ? m_parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
	// Undoes TransformPoint in reverse, outermost parent first: 5 minus 3, times 1/2, is 1 again.
	// On an axis of scale 0 the result is 0.
	const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
	const Vector3 unrotated = m_localRotation.Inverse() * (inParent - m_localPosition);
	return {unrotated.x * SafeInverse(m_localScale.x), unrotated.y * SafeInverse(m_localScale.y),
	        unrotated.z * SafeInverse(m_localScale.z)};
}

Vector3 Transform::GetPosition() const
{
	if (!(m_kept & kPosition))
	{
		if (m_parent)
		{
			// TransformPoint reads local values and keeps nothing, so without this call the
			// parent's Forget could stop early and leave a stale position here.
			m_parent->GetPosition(); // kept above before it is kept here
			m_position = m_parent->TransformPoint(m_localPosition);
			m_parent->m_childKeeps = true;
		}
		else
			m_position = m_localPosition;
		m_kept |= kPosition;
	}
	return m_position;
}

void Transform::SetPosition(Vector3 position)
{
	SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const
{
	if (!(m_kept & kRotation))
	{
		// Asking the parent through its getter makes it keep its rotation first, as the rule
		// requires.
		m_rotation = m_parent ? m_parent->GetRotation() * m_localRotation : m_localRotation;
		if (m_parent)
			m_parent->m_childKeeps = true;
		m_kept |= kRotation;
	}
	return m_rotation;
}

void Transform::SetRotation(Quaternion rotation)
{
	SetLocalRotation(m_parent ? m_parent->GetRotation().Inverse() * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const
{
	if (!(m_kept & kScale))
	{
		// Multiplies axis by axis and ignores rotation, so it is no exact measure under a turned,
		// unevenly scaled parent.
		m_lossyScale = Vector3::Scale(m_parent ? m_parent->GetLossyScale() : Vector3::One(), m_localScale);
		if (m_parent)
			m_parent->m_childKeeps = true;
		m_kept |= kScale;
	}
	return m_lossyScale;
}

} // namespace Engine
