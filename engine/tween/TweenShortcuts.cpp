/*
 * Builds ready-made tweens for component properties. Each shortcut hands Property a getter, a
 * setter and an end value, plus a shape function for jumps and punches; Property wraps them in a
 * ValueTween, ties it to the component and starts it through Tweens::Play. Nothing here stops an
 * earlier tween on the same property: two running together both write it, and the one updated
 * later wins that frame.
 */
#include "engine/tween/TweenShortcuts.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

namespace
{
constexpr float kPi = 3.14159265358979f;

// A tween of a component's property, with the component as its target.
template <typename T, typename Target, typename Get, typename Set>
Tween Property(Target* target, T end, float seconds, Get get, Set set, typename ValueTween<T>::Shape shape = nullptr)
{
	// A null component yields an empty handle, and nothing is registered with the manager.
	if (!target)
		return {};
	// The lambdas hold a plain pointer and do not keep the component alive; the target set below
	// is what lets the manager and sequences notice its destruction.
	auto core = std::make_shared<ValueTween<T>>([target, get] { return get(*target); },
	                                            [target, set](T value) { set(*target, value); }, end, seconds);
	// Only jumps and punches pass a shape.
	if (shape)
		core->SetShape(std::move(shape));
	// The cast selects the overload that tracks the object's lifetime, and stores the same address
	// that Tweens::Kill compares when given an Object pointer.
	core->SetTarget(static_cast<const Object*>(target));
	return Tweens::Play(std::move(core));
}
} // namespace

// Each jump is the parabola 4f(1 - f), which is 0 at both ends and 1 in the middle. With 2 jumps,
// t = 0.25 gives phase 0.5 and the full power, t = 0.5 touches down, and t = 0.75 is the second
// peak. A count below 1 is treated as one jump.
float TweenShortcuts::JumpHeight(float t, float power, int numJumps)
{
	const int jumps = std::max(1, numJumps);
	const float phase = t * static_cast<float>(jumps);
	const float f = phase - std::floor(phase);
	// Past the end the phase would begin another arc, so the height is held at 0.
	if (t >= 1.0f)
		return 0.0f;
	return power * 4.0f * f * (1.0f - f);
}

// The sine makes one half wave per vibrato, alternately forward and back, and 1 - t fades it out.
// With vibrato 2 and elasticity 0.5, t = 0.25 gives 0.75, while t = 0.75 gives -1 * 0.5 * 0.25 =
// -0.125.
float TweenShortcuts::PunchFactor(float t, int vibrato, float elasticity)
{
	// An ease that overshoots can pass a fraction outside 0 to 1; such values count as rest.
	if (t <= 0.0f || t >= 1.0f)
		return 0.0f;
	const float wave = std::sin(t * kPi * static_cast<float>(std::max(1, vibrato)));
	// Only the backswing is scaled: elasticity 0 removes it and 1 leaves it as strong as the
	// forward swing.
	const float swing = wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
	return swing * (1.0f - t);
}

Tween TweenShortcuts::Move(Transform* transform, Vector3 end, float seconds)
{
	return Property<Vector3>(
	    transform, end, seconds, [](Transform& t) { return t.GetPosition(); },
	    [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

// Shares its target with Move, so Tweens::Kill on the transform ends both kinds.
Tween TweenShortcuts::LocalMove(Transform* transform, Vector3 end, float seconds)
{
	return Property<Vector3>(
	    transform, end, seconds, [](Transform& t) { return t.GetLocalPosition(); },
	    [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween TweenShortcuts::Scale(Transform* transform, Vector3 end, float seconds)
{
	return Property<Vector3>(
	    transform, end, seconds, [](Transform& t) { return t.GetLocalScale(); },
	    [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

// All three axes end at the same value, but each starts from its own current scale, so an uneven
// scale evens out along the way.
Tween TweenShortcuts::Scale(Transform* transform, float end, float seconds)
{
	return Scale(transform, Vector3{end, end, end}, seconds);
}

Tween TweenShortcuts::RotateZ(Transform* transform, float endDegrees, float seconds)
{
	return Property<float>(
	    transform, endDegrees, seconds, [](Transform& t) { return t.GetLocalEulerAngles().z; },
	    [](Transform& t, float z)
	    {
		    // x and y are read afresh on each update, so changes made to them meanwhile are kept.
		    Vector3 e = t.GetLocalEulerAngles();
		    t.SetLocalEulerAngles({e.x, e.y, z});
	    });
}

// The path along the ground follows the ease, while the height uses the linear fraction. The arcs
// therefore take equal time whatever ease is chosen.
Tween TweenShortcuts::Jump(Transform* transform, Vector3 end, float power, int numJumps, float seconds)
{
	return Property<Vector3>(
	    transform, end, seconds, [](Transform& t) { return t.GetPosition(); },
	    [](Transform& t, Vector3 v) { t.SetPosition(v); },
	    [power, numJumps](const Vector3& a, const Vector3& b, float eased, float raw)
	    { return Vector3::Lerp(a, b, eased) + Vector3::Up() * JumpHeight(raw, power, numJumps); });
}

// The end value slot carries the punch amount, not a destination: the shape adds a share of it to
// the start position. The swings follow the eased fraction, so the ease alters their pace.
Tween TweenShortcuts::PunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity)
{
	return Property<Vector3>(
	    transform, punch, seconds, [](Transform& t) { return t.GetLocalPosition(); },
	    [](Transform& t, Vector3 v) { t.SetLocalPosition(v); },
	    [vibrato, elasticity](const Vector3& start, const Vector3& amount, float eased, float /*raw*/)
	    { return start + amount * PunchFactor(eased, vibrato, elasticity); });
}

// Works as PunchPosition does, but the amount is added to the scale, not multiplied: a punch of
// 0.2 on scale 1 peaks below 1.2 because of the fade.
Tween TweenShortcuts::PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato, float elasticity)
{
	return Property<Vector3>(
	    transform, punch, seconds, [](Transform& t) { return t.GetLocalScale(); },
	    [](Transform& t, Vector3 v) { t.SetLocalScale(v); },
	    [vibrato, elasticity](const Vector3& start, const Vector3& amount, float eased, float /*raw*/)
	    { return start + amount * PunchFactor(eased, vibrato, elasticity); });
}

Tween TweenShortcuts::AnchorPos(RectTransform* rect, Vector2 end, float seconds)
{
	return Property<Vector2>(
	    rect, end, seconds, [](RectTransform& r) { return r.GetAnchoredPosition(); },
	    [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween TweenShortcuts::AnchorPosX(RectTransform* rect, float end, float seconds)
{
	return Property<float>(
	    rect, end, seconds, [](RectTransform& r) { return r.GetAnchoredPosition().x; },
	    [](RectTransform& r, float x) {
		    // The current y is written back, so AnchorPosX and AnchorPosY can run on one rect at
		    // the same time.
		    r.SetAnchoredPosition({x, r.GetAnchoredPosition().y});
	    });
}

Tween TweenShortcuts::AnchorPosY(RectTransform* rect, float end, float seconds)
{
	return Property<float>(
	    rect, end, seconds, [](RectTransform& r) { return r.GetAnchoredPosition().y; },
	    [](RectTransform& r, float y) {
		    r.SetAnchoredPosition({r.GetAnchoredPosition().x, y});
	    });
}

// Same arc as Jump, with power measured in anchored position units.
Tween TweenShortcuts::JumpAnchorPos(RectTransform* rect, Vector2 end, float power, int numJumps, float seconds)
{
	return Property<Vector2>(
	    rect, end, seconds, [](RectTransform& r) { return r.GetAnchoredPosition(); },
	    [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); },
	    [power, numJumps](const Vector2& a, const Vector2& b, float eased, float raw)
	    { return Vector2::Lerp(a, b, eased) + Vector2::Up() * JumpHeight(raw, power, numJumps); });
}

// Moves this anchor alone; to shift both together, run AnchorMax beside it with the same length
// and ease.
Tween TweenShortcuts::AnchorMin(RectTransform* rect, Vector2 end, float seconds)
{
	return Property<Vector2>(
	    rect, end, seconds, [](RectTransform& r) { return r.GetAnchorMin(); },
	    [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); });
}

Tween TweenShortcuts::AnchorMax(RectTransform* rect, Vector2 end, float seconds)
{
	return Property<Vector2>(
	    rect, end, seconds, [](RectTransform& r) { return r.GetAnchorMax(); },
	    [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); });
}

Tween TweenShortcuts::SizeDelta(RectTransform* rect, Vector2 end, float seconds)
{
	return Property<Vector2>(
	    rect, end, seconds, [](RectTransform& r) { return r.GetSizeDelta(); },
	    [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); });
}

// Changes nothing but the alpha: a graphic faded to 0 is not disabled.
Tween TweenShortcuts::Fade(Graphic* graphic, float endAlpha, float seconds)
{
	return Property<float>(
	    graphic, endAlpha, seconds, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; });
}

// The type is written Engine::Color because plain Color names this function inside the class.
// Alpha is part of the value, so a Fade running alongside competes for it.
Tween TweenShortcuts::Color(Graphic* graphic, Engine::Color end, float seconds)
{
	return Property<Engine::Color>(
	    graphic, end, seconds, [](Graphic& g) { return g.color; }, [](Graphic& g, Engine::Color c) { g.color = c; });
}

// Reads the field but writes through the setter.
Tween TweenShortcuts::FillAmount(Image* image, float end, float seconds)
{
	return Property<float>(
	    image, end, seconds, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween TweenShortcuts::Fade(CanvasGroup* group, float endAlpha, float seconds)
{
	return Property<float>(
	    group, endAlpha, seconds, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween TweenShortcuts::Fade(Renderer* renderer, float endAlpha, float seconds)
{
	return Property<float>(
	    renderer, endAlpha, seconds, [](Renderer& r) { return r.color.a; },
	    [](Renderer& r, float a) { r.color.a = a; });
}

Tween TweenShortcuts::Color(Renderer* renderer, Engine::Color end, float seconds)
{
	return Property<Engine::Color>(
	    renderer, end, seconds, [](Renderer& r) { return r.color; }, [](Renderer& r, Engine::Color c) { r.color = c; });
}

// Reaching volume 0 does not stop the source; use the tween's onComplete for that.
Tween TweenShortcuts::Fade(AudioSource* source, float endVolume, float seconds)
{
	return Property<float>(
	    source, endVolume, seconds, [](AudioSource& s) { return s.volume; },
	    [](AudioSource& s, float v) { s.volume = v; });
}

} // namespace Engine
