#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "game/flow/run/BaseEventMessage.h"

/// The game's message bus, apart from the framework's named messages: one chain of handlers per
/// message class, kept for the whole process. The cards and rows of a popup tell the popup what
/// was chosen through it (ChooseAbility, Upgrade).
///
/// A handler is a member function of an engine object (a component, usually the popup itself):
/// `EventManager::AddListener(this, &UIUpgradePopup::OnUpgradeHandle)`. The object is part of
/// its identity: the same object and function are registered once.
/// A registration cannot outlive its owner: once the owner is being destroyed, or is gone with
/// a scene that was dropped without its release code running, the handler is never called
/// again and its entry is dropped. Removing it on release is still the tidy way.
///
/// A broadcast calls, in the order they registered, the handlers registered for exactly the
/// message's own class when it began. A handler may remove itself or any other, or add new
/// ones, while it runs: a handler removed during a broadcast is not called after its removal,
/// and one added during it is first called by the next broadcast. Main thread only.
class EventManager
{
public:
	/// Registers `handler` of `owner` for messages of class T; nothing happens when that pair is
	/// registered already.
	template <typename T, typename Owner>
	static void AddListener(std::type_identity_t<Owner>* owner, void (Owner::*handler)(const T&));
	/// Unregisters it; nothing happens when it is not registered.
	template <typename T, typename Owner>
	static void RemoveListener(std::type_identity_t<Owner>* owner, void (Owner::*handler)(const T&));
	/// Calls the handlers of the message's run-time class (not those of its bases) before it
	/// returns; with none, the message is dropped.
	static void Broadcast(const BaseEventMessage& message);
	/// Forgets every handler.
	static void Clear();
	/// Handlers of T that a broadcast would call now.
	template <typename T> static int ListenerCount() { return Count(typeid(T)); }

private:
	class Listener
	{
	public:
		virtual ~Listener() = default;
		/// Not removed, and its owner is there and not being destroyed.
		virtual bool IsLive() const = 0;
		virtual void Invoke(const BaseEventMessage& message) const = 0;
		virtual bool IsSame(const Listener& other) const = 0;

		bool removed = false;
	};
	template <typename T, typename Owner> class MemberListener;
	using Chain = std::vector<std::shared_ptr<Listener>>;

	static void Add(std::type_index type, std::shared_ptr<Listener> listener);
	static void Remove(std::type_index type, const Listener& listener);
	static int Count(std::type_index type);
	/// Drops the entries that will never be called again, and the chain when it is then empty.
	static void Prune(std::type_index type);

	static inline std::unordered_map<std::type_index, Chain> s_Events;
};

template <typename T, typename Owner> class EventManager::MemberListener final : public EventManager::Listener
{
public:
	MemberListener(Owner* owner, void (Owner::*handler)(const T&)) : m_owner(owner), m_handler(handler) {}

	bool IsLive() const override { return !removed && m_owner && !m_owner->IsDestroying(); }
	// Dispatch is by exact class, so the message is a T.
	void Invoke(const BaseEventMessage& message) const override
	{
		(m_owner.Get()->*m_handler)(static_cast<const T&>(message));
	}
	bool IsSame(const Listener& other) const override
	{
		const auto* same = dynamic_cast<const MemberListener*>(&other);
		return same && m_owner && same->m_owner == m_owner && same->m_handler == m_handler;
	}

private:
	Engine::Ref<Owner> m_owner;
	void (Owner::*m_handler)(const T&);
};

template <typename T, typename Owner>
void EventManager::AddListener(std::type_identity_t<Owner>* owner, void (Owner::*handler)(const T&))
{
	static_assert(std::is_base_of_v<BaseEventMessage, T>, "messages derive from BaseEventMessage");
	static_assert(std::is_base_of_v<Engine::Object, Owner>, "a handler belongs to an engine object");
	if (owner && handler)
		Add(typeid(T), std::make_shared<MemberListener<T, Owner>>(owner, handler));
}

template <typename T, typename Owner>
void EventManager::RemoveListener(std::type_identity_t<Owner>* owner, void (Owner::*handler)(const T&))
{
	if (owner && handler)
		Remove(typeid(T), MemberListener<T, Owner>(owner, handler));
}
