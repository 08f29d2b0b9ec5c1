#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine
{

/// Makes and controls tweens. A tween starts playing in the frame after it is made, reads its
/// start value when it first moves (after its delay), and is killed when it completes unless
/// auto-kill is off. Values: float, int (counters), Vector2, Vector3 and Color.
class Tweens
{
public:
	/// The ease of a tween that was given none.
	static constexpr Ease kDefaultEase = Ease::OutQuad;

	/// From the getter's value at the start to `end` over `seconds`.
	template <typename T>
	static Tween To(std::type_identity_t<std::function<T()>> getter,
	                std::type_identity_t<std::function<void(T)>> setter, T end, float seconds);
	/// From `from` to `to`, reading nothing.
	template <typename T>
	static Tween FromTo(std::type_identity_t<std::function<void(T)>> setter, T from, T to, float seconds);
	/// A whole-number counter; `onValue` hears every value it passes through on its updates.
	static Tween Counter(std::function<void(int)> onValue, int from, int to, float seconds);
	/// Nothing but time: a delay with callbacks.
	static Tween Delay(float seconds, std::function<void()> onComplete);
	static Sequence NewSequence();

	/// By target; an engine object and a plain pointer to it name the same target.
	static int Kill(const Object* target, bool complete = false)
	{
		return Kill(static_cast<const void*>(target), complete);
	}
	static int Kill(const void* target, bool complete = false);
	static int Complete(const Object* target) { return Complete(static_cast<const void*>(target)); }
	static int Complete(const void* target);
	static bool IsTweening(const Object* target) { return IsTweening(static_cast<const void*>(target)); }
	static bool IsTweening(const void* target);
	static int KillAll(bool complete = false);

	/// Registers a tween made elsewhere (shortcuts) and returns its handle.
	static Tween Play(std::shared_ptr<TweenCore> core);
};

template <typename T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                 T end, float seconds)
{
	return Play(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, seconds));
}

template <typename T>
Tween Tweens::FromTo(std::type_identity_t<std::function<void(T)>> setter, T from, T to, float seconds)
{
	auto core = std::make_shared<ValueTween<T>>(nullptr, std::move(setter), to, seconds);
	core->SetFrom(from);
	return Play(std::move(core));
}

} // namespace Engine
