#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine
{

class AudioSource;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Renderer;
class Transform;

/// Tweens of common properties. Each has its component as target (so Tweens::Kill of the
/// component stops it, and destroying the component ends it quietly) and reads its start value
/// when it starts.
class TweenShortcuts
{
public:
	static Tween Move(Transform* transform, Vector3 end, float seconds);
	static Tween LocalMove(Transform* transform, Vector3 end, float seconds);
	static Tween Scale(Transform* transform, Vector3 end, float seconds);
	static Tween Scale(Transform* transform, float end, float seconds);
	/// About z in degrees, from the current angle straight to `end` (350 to 10 turns back 340).
	static Tween RotateZ(Transform* transform, float endDegrees, float seconds);
	/// Arcs `numJumps` times up to `power` world units over the straight path to `end`.
	static Tween Jump(Transform* transform, Vector3 end, float power, int numJumps, float seconds);
	/// Shakes away from the start and back, ending where it began: `vibrato` swings, each
	/// backswing `elasticity` (0..1) of the forward one, fading out.
	static Tween PunchPosition(Transform* transform, Vector3 punch, float seconds, int vibrato = 10,
	                           float elasticity = 1.0f);
	static Tween PunchScale(Transform* transform, Vector3 punch, float seconds, int vibrato = 10,
	                        float elasticity = 1.0f);

	static Tween AnchorPos(RectTransform* rect, Vector2 end, float seconds);
	static Tween AnchorPosX(RectTransform* rect, float end, float seconds);
	static Tween AnchorPosY(RectTransform* rect, float end, float seconds);
	static Tween JumpAnchorPos(RectTransform* rect, Vector2 end, float power, int numJumps, float seconds);
	static Tween AnchorMin(RectTransform* rect, Vector2 end, float seconds);
	static Tween AnchorMax(RectTransform* rect, Vector2 end, float seconds);
	static Tween SizeDelta(RectTransform* rect, Vector2 end, float seconds);

	static Tween Fade(Graphic* graphic, float endAlpha, float seconds);
	static Tween Color(Graphic* graphic, Engine::Color end, float seconds);
	static Tween FillAmount(Image* image, float end, float seconds);
	static Tween Fade(CanvasGroup* group, float endAlpha, float seconds);
	static Tween Fade(Renderer* renderer, float endAlpha, float seconds);
	static Tween Color(Renderer* renderer, Engine::Color end, float seconds);
	/// The source's volume.
	static Tween Fade(AudioSource* source, float endVolume, float seconds);

	/// Height of a jump arc at linear time `t` for `numJumps` jumps of `power`.
	static float JumpHeight(float t, float power, int numJumps);
	/// Offset factor of a punch at linear time `t` (0 at both ends).
	static float PunchFactor(float t, int vibrato, float elasticity);
};

} // namespace Engine
