#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/CancellationToken.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Engine
{

class Collider2D;
class GameObject;
class Transform;

/// A behaviour on a game object. The hooks run in the engine's order: Awake and OnEnable inside
/// create, add-component and activate; Start before the first update; OnDisable inside
/// deactivate; OnDestroy when the object is torn down at the end of the frame.
class Component : public Object
{
public:
	~Component() override;

	GameObject* GetGameObject() const { return m_gameObject; }
	Transform* GetTransform() const;
	const std::string& GetName() const override;

	bool IsEnabled() const { return m_enabled; }
	void SetEnabled(bool enabled);
	bool IsActiveAndEnabled() const;

	template <typename T>
	T* GetComponent() const;
	template <typename T>
	T* GetComponentInParent() const;
	template <typename T>
	T* GetComponentInChildren(bool includeInactive = false) const;

	/// Starts a routine owned by this component: it ends when the component is destroyed or its
	/// object is deactivated. Refused (and logged) while the object is inactive.
	RoutineHandle StartCoroutine(Routine routine);
	void StopCoroutine(const RoutineHandle& handle);
	void StopAllCoroutines();
	/// A token cancelled when this component is destroyed.
	CancellationToken GetCancellationTokenOnDestroy();

	virtual void OnApplicationPause(bool /*paused*/) {}
	virtual void OnApplicationQuit() {}
	virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
	virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

protected:
	Component() = default;

	virtual void Awake() {}
	virtual void OnEnable() {}
	virtual void Start() {}
	virtual void Update() {}
	virtual void FixedUpdate() {}
	virtual void LateUpdate() {}
	virtual void OnDisable() {}
	virtual void OnDestroy() {}
	/// Whether the frame loop calls Update, FixedUpdate and LateUpdate; components without those
	/// hooks return false and cost nothing per frame.
	virtual bool WantsUpdates() const { return true; }

private:
	friend class Runtime;
	friend class GameObject;

	GameObject* m_gameObject = nullptr;
	bool m_enabled = true;
	bool m_awoken = false;
	bool m_started = false;
	bool m_live = false; // OnEnable ran and OnDisable has not
	int m_updateSlot = -1;
	std::vector<std::weak_ptr<RoutineControl>> m_routines;
	std::unique_ptr<CancellationTokenSource> m_destroyToken;
};

} // namespace Engine
