#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// Position, rotation and scale of an object relative to its parent, and the object tree.
class Transform : public Component
{
public:
	Transform() = default;

	Transform* GetParent() const { return m_parent; }
	/// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
	void SetParent(Transform* parent, bool worldPositionStays = true);
	int GetChildCount() const { return static_cast<int>(m_children.size()); }
	Transform* GetChild(int index) const { return m_children.at(index); }
	const std::vector<Transform*>& Children() const { return m_children; }
	int GetSiblingIndex() const;
	void SetSiblingIndex(int index);
	void SetAsFirstSibling() { SetSiblingIndex(0); }
	void SetAsLastSibling() { SetSiblingIndex(-1); }
	/// A descendant by a "child/grandchild" path of names, or null.
	Transform* Find(std::string_view path) const;
	Transform* Root();
	bool IsChildOf(const Transform* ancestor) const;

	Vector3 GetLocalPosition() const { return m_localPosition; }
	void SetLocalPosition(Vector3 position) { Store(m_localPosition, position); }
	Quaternion GetLocalRotation() const { return m_localRotation; }
	void SetLocalRotation(Quaternion rotation) { Store(m_localRotation, rotation); }
	Vector3 GetLocalScale() const { return m_localScale; }
	void SetLocalScale(Vector3 scale) { Store(m_localScale, scale); }
	Vector3 GetLocalEulerAngles() const { return m_localRotation.EulerAngles(); }
	void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

	Vector3 GetPosition() const;
	void SetPosition(Vector3 position);
	Quaternion GetRotation() const;
	void SetRotation(Quaternion rotation);
	Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
	void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
	Vector3 GetLossyScale() const;
	/// Changes whenever the world position, rotation or scale may have changed since the last
	/// reading: this transform or one above it moved, turned, was scaled or re-parented.
	uint32_t WorldStamp() const
	{
		GetLossyScale(); // a kept world value is what lets a change upstream reach this transform
		return m_worldStamp;
	}

	Vector3 TransformPoint(Vector3 local) const;
	Vector3 InverseTransformPoint(Vector3 world) const;
	Vector3 TransformDirection(Vector3 local) const { return GetRotation() * local; }
	Vector3 Right() const { return GetRotation() * Vector3::Right(); }
	Vector3 Up() const { return GetRotation() * Vector3::Up(); }
	void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }

	/// Rect transforms (UI) say yes.
	virtual bool IsRectTransform() const { return false; }

protected:
	bool WantsUpdates() const override { return false; }
	/// After SetParent moved it from `oldParent` (null: a root); rect transforms lay their
	/// children out again for the rectangle the new parent gives them.
	virtual void OnParentChanged(const Transform* /*oldParent*/) {}

private:
	friend class GameObject;
	friend class Runtime;
	/// The world position, rotation and scale are kept once worked out, until this transform or
	/// one above it changes; each is worked out as before, so the values are the same to the bit.
	/// A transform keeps one only while its parent keeps it too, so a change stops going down
	/// the tree at a transform that keeps nothing.
	enum Kept : unsigned char
	{
		kPosition = 1,
		kRotation = 2,
		kScale = 4,
	};

	template <typename Value> void Store(Value& local, const Value& value)
	{
		if (std::memcmp(&local, &value, sizeof(Value)) == 0)
			return;
		local = value;
		Forget();
	}
	/// Drops what this transform and those under it keep.
	void Forget();
	void Detach();

	Transform* m_parent = nullptr;
	std::vector<Transform*> m_children;
	Vector3 m_localPosition;
	Quaternion m_localRotation;
	Vector3 m_localScale = Vector3::One();
	mutable Vector3 m_position;
	mutable Quaternion m_rotation;
	mutable Vector3 m_lossyScale;
	mutable unsigned char m_kept = 0;
	uint32_t m_worldStamp = 0;
	/// Whether a child may keep something: set when one works a value out.
	mutable bool m_childKeeps = false;
};

} // namespace Engine
