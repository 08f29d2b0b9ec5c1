/*
 * Gathers static helpers for text, packed integers, timing, vector maths, the object hierarchy,
 * template cloning, delayed calls and spawn spots. Two pieces of the helpers' own state outlive a
 * call: the last axis reading and one shared string buffer. WaitSecond and the delayed Destroy
 * both run through the Delayed coroutine, and GetRandomSpawnPosition draws from the free
 * directions that GetPossibleMobSpawnDegree finds. Many hierarchy helpers accept null and do
 * nothing, but the distance helpers and Reparent dereference their arguments unchecked.
 */
#include "Korvo/Util/Util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace Korvo
{

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

namespace
{
// Vectors no longer than this have no usable direction; Direction returns zero for them instead of
// dividing by almost nothing.
constexpr float kShortest = 0.00001f;

/// Rounds a decimal digit string at `keep` digits, halves away from zero; true when the carry
/// ran off the front (999.995 to 1000.00).
bool RoundDigits(std::string& digits, int keep)
{
	// A negative count means even the first digit lies below the rounding place, so nothing is
	// left: 0.0005 at two decimals arrives here with -1.
	if (keep < 0)
	{
		digits.clear();
		return false;
	}
	if (keep >= static_cast<int>(digits.size()))
		return false;
	const bool up = digits[static_cast<size_t>(keep)] >= '5';
	digits.resize(static_cast<size_t>(keep));
	if (!up)
		return false;
	for (int i = keep - 1; i >= 0; --i)
	{
		if (digits[static_cast<size_t>(i)] != '9')
		{
			++digits[static_cast<size_t>(i)];
			return false;
		}
		digits[static_cast<size_t>(i)] = '0';
	}
	// Reached when every kept digit was 9, or when none is kept: 0.005 has keep 0 and a dropped 5,
	// so the text becomes "1" and the caller's shifted point makes it 0.01.
	digits.insert(digits.begin(), '1');
	return true;
}

std::string Grouped(const std::string& integer)
{
	std::string out;
	for (size_t i = 0; i < integer.size(); ++i)
	{
		// A comma goes before a digit when a multiple of three digits is still to come: in 1234567
		// that is with 6 and with 3 left.
		if (i > 0 && (integer.size() - i) % 3 == 0)
			out.push_back(',');
		out.push_back(integer[i]);
	}
	return out;
}

Engine::Routine Delayed(std::function<void()> action, double duration, Engine::Ref<GameObject> bound, bool isBound)
{
	// Both clocks are noted because the action needs a later frame as well as the elapsed time; a
	// duration of 0 therefore still waits for the next frame.
	const double start = Engine::Time::GameTime();
	const int64_t frame = Engine::Time::FrameCount();
	// isBound tells "no object to watch" from "watching an object that is null or inactive". The
	// latter counts as gone, so the action is dropped.
	const auto gone = [bound, isBound] { return isBound && (!bound || !bound->IsActiveInHierarchy()); };
	// A named wait: GCC 12 destroys a temporary with owning captures twice inside co_await.
	Engine::WaitFor due = Engine::WaitUntil(
	    [=] { return gone() || (Engine::Time::FrameCount() > frame && Engine::Time::GameTime() - start >= duration); });
	co_await due;
	// The wait also ends early when the object goes, so its end alone does not mean the time has
	// come.
	if (!gone())
		action();
}
} // namespace

Engine::Vector2 Util::GetAxesRaw()
{
	s_axisRaw = {Engine::Input::GetAxisRaw(Horizontal), Engine::Input::GetAxisRaw(Vertical)};
	return s_axisRaw;
}

std::string& Util::GetStringBuilder()
{
	// One buffer serves every call. The next call clears it, so a returned reference must be used
	// up before anything else asks for the builder.
	static std::string builder;
	builder.clear();
	return builder;
}

std::string Util::GetString(std::initializer_list<std::string_view> args)
{
	// The arguments must not view the shared builder, which is emptied before they are read. The
	// return value is a copy, so it survives later calls.
	std::string& builder = GetStringBuilder();
	for (std::string_view text : args)
		builder.append(text);
	return builder;
}

std::string Util::OrdinalSuffixOf(int i)
{
	// The last two digits single out 11 to 13: 21 gives "st", but 111 has k = 11 and falls through
	// to "th". Negative numbers have negative remainders and get "th" too.
	const int j = i % 10;
	const int k = i % 100;
	if (j == 1 && k != 11)
		return "st";
	if (j == 2 && k != 12)
		return "nd";
	if (j == 3 && k != 13)
		return "rd";
	return "th";
}

std::string Util::GetCommaThreeDigits(double num)
{
	if (std::isnan(num))
		return "NaN";
	if (std::isinf(num))
		return num < 0 ? "-Infinity" : "Infinity";
	// Fifteen significant digits first, as the runtime that wrote this format does for doubles,
	// so 1.005 reads as 1.005 and rounds to 1.01.
	char text[64];
	// The text has a fixed layout: one digit, the point, fourteen digits from index 2, 'e' at
	// index 16 and the signed exponent from index 17.
	std::snprintf(text, sizeof text, "%.14e", std::fabs(num));
	std::string digits;
	digits.push_back(text[0]);
	digits.append(text + 2, 14);
	// The count of digits before the decimal point: 1234.5 has exponent 3 and gives 4. It is 0 or
	// negative below 1, as with 0.05, which gives -1.
	int pointAt = std::atoi(text + 17) + 1;
	// A carry off the front adds a digit, so the point moves too: 999.995 turns from "99999" with
	// 3 into "100000" with 4, which ends as "1,000".
	if (RoundDigits(digits, pointAt + 2))
		++pointAt;
	std::string integer =
	    pointAt > 0 ? digits.substr(0, std::min<size_t>(digits.size(), static_cast<size_t>(pointAt))) : std::string();
	// Beyond the fifteen digits held, places are filled with zeros: 1e20 needs 21 digits and gets
	// six more.
	if (pointAt > static_cast<int>(integer.size()))
		integer.append(static_cast<size_t>(pointAt) - integer.size(), '0');
	// A negative pointAt stands for zeros between the point and the first digit: 0.05 rounds to
	// the digit "5" with pointAt -1, giving "05".
	std::string fraction = pointAt < static_cast<int>(digits.size())
	                           ? std::string(static_cast<size_t>(std::max(0, -pointAt)), '0') +
	                                 digits.substr(static_cast<size_t>(std::max(0, pointAt)))
	                           : std::string();
	fraction.resize(std::min<size_t>(fraction.size(), 2));
	while (!fraction.empty() && fraction.back() == '0')
		fraction.pop_back();
	// Without a non-zero digit the search returns npos; capping it at the size erases everything,
	// and the next step puts a single "0" back.
	integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
	if (integer.empty())
		integer = "0";
	// A negative number that rounds to nothing loses its sign: -0.001 reads "0", not "-0".
	const bool zero = integer == "0" && fraction.empty();
	return std::string(num < 0 && !zero ? "-" : "") + Grouped(integer) + (fraction.empty() ? "" : "." + fraction);
}

int Util::DivideByZero(int left, int right)
{
	// The smallest int divided by -1 does not fit an int, so that pair gives 0 as well.
	if (left == 0 || right == 0 || (left == std::numeric_limits<int>::min() && right == -1))
		return 0;
	return left / right;
}

float Util::DivideByZero(float left, float right)
{
	return left == 0.0f || right == 0.0f ? 0.0f : left / right;
}

bool Util::IsPassTime(double startTime, double duration)
{
	// Strictly more than the duration must have gone by: from 2 with duration 3, time 5 is not yet
	// past. IsPassFrame, by contrast, already accepts equality.
	return Engine::Time::GameTime() - startTime > duration;
}

bool Util::IsPassUnscaledTime(double startTime, double duration)
{
	return Engine::Time::UnscaledTime() - startTime > duration;
}

bool Util::IsPassRealtimeSinceStartupTime(double startTime, double duration)
{
	return Engine::Time::RealtimeSinceStartup() - startTime > duration;
}

bool Util::IsPassFrame(int64_t startFrame, int64_t frame)
{
	return Engine::Time::FrameCount() - startFrame >= frame;
}

int Util::GetParam(int l, int r)
{
	// Packs l into the high 16 bits and r into the low ones. The mask keeps a negative r out of
	// the high half: (1, -1) gives 0x0001FFFF. Bits of l above its low 16 are lost.
	return static_cast<int>((static_cast<uint32_t>(l) << 16) | (static_cast<uint32_t>(r) & 0xFFFFu));
}

int Util::SetLParam(int param, int val)
{
	// The whole old param can go in as the right part, since GetParam keeps just its low half.
	return GetParam(val, param);
}

int Util::SetRParam(int param, int val)
{
	return static_cast<int>((static_cast<uint32_t>(param) & 0xFFFF0000u) | (static_cast<uint32_t>(val) & 0xFFFFu));
}

int Util::Distance(int a, int b)
{
	// Taken in 64 bits because the gap between two ints can exceed an int: -2000000000 and
	// 2000000000 are 4000000000 apart, which is capped at 2147483647.
	const int64_t difference = std::llabs(int64_t{a} - b);
	return static_cast<int>(std::min<int64_t>(difference, std::numeric_limits<int>::max()));
}

int Util::NearOf(int value, const std::vector<int>& array)
{
	// The result is an index, not a value, and stays -1 for an empty array. The strict comparison
	// keeps the earlier item on a tie: 5 in {2, 8} gives 0.
	int nearest = -1;
	for (size_t i = 0; i < array.size(); ++i)
		if (nearest < 0 || Distance(value, array[i]) < Distance(value, array[static_cast<size_t>(nearest)]))
			nearest = static_cast<int>(i);
	return nearest;
}

int Util::Snap(int value, int unit)
{
	// Integer division snaps toward zero, so -7 with unit 5 gives -5; the float overload floors
	// and gives -10. A unit of 0 leaves the value alone in both.
	return unit == 0 || (unit == -1 && value == std::numeric_limits<int>::min()) ? value : value / unit * unit;
}

float Util::Snap(float value, float unit)
{
	return unit == 0.0f ? value : std::floor(value / unit) * unit;
}

int Util::PercentageUnclamped(float current, float max)
{
	const float percent = std::floor(current / max * 100.0f);
	// Out of range the conversion has no defined result in C++; the value callers were written
	// against is the smallest int.
	if (!(percent >= -2147483648.0f && percent < 2147483648.0f))
		return std::numeric_limits<int>::min();
	return static_cast<int>(percent);
}

int Util::Percentage(float current, float max)
{
	return std::clamp(PercentageUnclamped(current, max), 0, 100);
}

Vector3 Util::FlipX(Vector3 scale, bool flip)
{
	// The sign is set from the magnitude, not toggled, so repeating the call with the same flag
	// changes nothing.
	scale.x = flip ? -std::fabs(scale.x) : std::fabs(scale.x);
	return scale;
}

Vector3 Util::FlipY(Vector3 scale, bool flip)
{
	scale.y = flip ? -std::fabs(scale.y) : std::fabs(scale.y);
	return scale;
}

Vector2 Util::Direction(Vector2 from, Vector2 to)
{
	const Vector2 delta = to - from;
	const float length = delta.Magnitude();
	return length > kShortest ? delta / length : Vector2::Zero();
}

Vector3 Util::Direction(Vector3 from, Vector3 to)
{
	const Vector3 delta = to - from;
	const float length = delta.Magnitude();
	return length > kShortest ? delta / length : Vector3::Zero();
}

std::vector<Vector3> Util::Directions(Vector3 direction, int count, float angle)
{
	std::vector<Vector3> fan;
	// The fan is centred on direction: three at 10 degrees turn by -10, 0 and 10, two by -5 and 5.
	// A count of 0 or less gives an empty list.
	for (int i = 0; i < count; ++i)
		fan.push_back(RotateZ(direction, (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * angle));
	return fan;
}

std::vector<Vector3> Util::Directions360(Vector3 direction, int count, float angle)
{
	std::vector<Vector3> fan;
	// Here the last item is direction itself and the others lie behind it: four at 90 degrees turn
	// by -270, -180, -90 and 0.
	for (int i = 0; i < count; ++i)
		fan.push_back(RotateZ(direction, static_cast<float>(i - count + 1) * angle));
	return fan;
}

Vector3 Util::RotateX(Vector3 v, float angle)
{
	const float s = std::sin(angle * Engine::Mathf::Deg2Rad), c = std::cos(angle * Engine::Mathf::Deg2Rad);
	return {v.x, v.y * c - v.z * s, v.z * c + v.y * s};
}

Vector3 Util::RotateY(Vector3 v, float angle)
{
	const float s = std::sin(angle * Engine::Mathf::Deg2Rad), c = std::cos(angle * Engine::Mathf::Deg2Rad);
	return {v.x * c + v.z * s, v.y, v.z * c - v.x * s};
}

Vector3 Util::RotateZ(Vector3 v, float angle)
{
	// Angles are in degrees. A positive one takes the x axis toward the y axis: (1, 0, 0) by 90
	// becomes (0, 1, 0), with z untouched.
	const float s = std::sin(angle * Engine::Mathf::Deg2Rad), c = std::cos(angle * Engine::Mathf::Deg2Rad);
	return {v.x * c - v.y * s, v.y * c + v.x * s, v.z};
}

float Util::AngleDir(Vector3 fwd, Vector3 targetDir, Vector3 up)
{
	// The sign of the triple product tells the side: with up along z, turning from x to y gives 1
	// and from y to x gives -1. Parallel and opposite vectors give 0.
	const float direction = Vector3::Dot(Vector3::Cross(fwd, targetDir), up);
	return direction > 0.0f ? 1.0f : (direction < 0.0f ? -1.0f : 0.0f);
}

float Util::Vector3AngleWith360(Vector3 forward, Vector3 direction)
{
	const float lengths = forward.SqrMagnitude() * direction.SqrMagnitude();
	float angle = 0.0f;
	// Near-zero vectors skip the division and keep angle 0. The clamp matters because rounding can
	// push the cosine just past 1, where acos returns NaN.
	if (lengths >= 1e-15f)
		angle = std::acos(std::clamp(Vector3::Dot(forward, direction) / std::sqrt(lengths), -1.0f, 1.0f)) *
		        Engine::Mathf::Rad2Deg;
	// acos covers only 0 to 180, so the side around the z axis picks the other half: from (1, 0,
	// 0) to (0, -1, 0) is 90, reported as 270.
	if (AngleDir(forward, direction, {0.0f, 0.0f, 1.0f}) == -1.0f)
		angle = 360.0f - angle;
	// Folds a nearly full turn back to about 0; the result can then be a hair below 0.
	return angle > 359.9999f ? angle - 360.0f : angle;
}

bool Util::IsFront(Vector3 p1, Vector3 p2)
{
	const float angle = Vector3AngleWith360(p1, p2);
	// Takes the shorter way round, so 270 counts as 90, which is still in front.
	return std::min(angle, 360.0f - angle) <= 90.0f;
}

Vector2 Util::Deflect(Vector2 direction, Vector2 normal, float e)
{
	// This is the change to add to direction, not the new direction. With a unit normal (0, 1),
	// direction (1, -1) and e = 1 it is (0, 2), and the sum is (1, 1); e = 0 gives (0, 1), leaving
	// only the motion along the surface.
	return normal * (-(1.0f + e) * Vector2::Dot(direction, normal));
}

Vector3 Util::Deflect(Vector3 direction, Vector3 normal, float e)
{
	return normal * (-(1.0f + e) * Vector3::Dot(direction, normal));
}

Vector2 Util::GetBezier(Vector2 start, Vector2 curve, Vector2 arrive, float time)
{
	// The three weights add up to 1: at time 0.5 they are 0.25, 0.5 and 0.25. Time is not clamped,
	// so values outside 0 to 1 run past the end points.
	const float u = 1.0f - time;
	return start * (u * u) + curve * (2.0f * u * time) + arrive * (time * time);
}

Vector3 Util::GetBezier(Vector3 start, Vector3 curve, Vector3 arrive, float time)
{
	const float u = 1.0f - time;
	return start * (u * u) + curve * (2.0f * u * time) + arrive * (time * time);
}

void Util::TranslateLerpUnclamped(Transform* transform, Vector3 b, float t)
{
	if (!transform)
		return;
	const Vector3 p = transform->GetPosition();
	// Each call covers the share t of the distance still left, so repeated calls with 0.5 halve it
	// each time; t above 1 overshoots b.
	transform->SetPosition(p + (b - p) * t);
}

Vector3 Util::GetOffset(const Transform* transform, Vector3 offset)
{
	if (!transform)
		return Vector3::Zero();
	// Only the offset, turned to the transform's axes, is returned; the transform's position is
	// not added.
	return transform->Right() * offset.x + transform->Up() * offset.y +
	       transform->TransformDirection(Vector3::Forward()) * offset.z;
}

Vector3 Util::GetScreenOffset(const Transform* transform, Vector3 offset)
{
	if (!transform)
		return Vector3::Zero();
	const Engine::Camera* camera = Engine::Camera::Main();
	// Without a camera there is no view to be level with: no forward, and so no right either.
	Vector3 toTransform = camera ? transform->GetPosition() - camera->GetTransform()->GetPosition() : Vector3::Zero();
	// Dropping the height keeps forward level however the camera stands. Straight above or below
	// the camera nothing is left, and only the vertical part of the offset remains.
	toTransform.y = 0.0f;
	const Vector3 forward = Direction(Vector3::Zero(), toTransform);
	const Vector3 right = Direction(Vector3::Zero(), Vector3::Cross(forward, Vector3::Up()));
	return right * offset.x + Vector3::Up() * offset.y + forward * offset.z;
}

Vector3 Util::GetOffset(const GameObject* object, Vector3 offset)
{
	return object ? GetOffset(object->GetTransform(), offset) : Vector3::Zero();
}

std::string Util::GetPathFromGameObject(const GameObject* obj)
{
	if (!obj)
		return {};
	std::string path;
	// Climbs from the object to its root, putting each name in front. The leading "/" is what
	// GetGameObjectFromPath reads as "start at a root".
	for (const Transform* at = obj->GetTransform(); at; at = at->GetParent())
		path.insert(0, "/" + at->GetName());
	return path;
}

GameObject* Util::GetGameObjectFromPath(std::string_view path)
{
	if (path.find('/') == std::string_view::npos)
		return GameObject::Find(path);
	// front() needs a non-empty path; the slash found above guarantees that.
	const bool fromRoot = path.front() == '/';
	if (fromRoot)
		path.remove_prefix(1);
	// "/A/B/C" splits into head "A" and rest "B/C"; the rest is looked up below each transform
	// named like the head.
	const size_t slash = path.find('/');
	const std::string_view head = path.substr(0, slash);
	const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
	std::vector<Transform*> transforms;
	Engine::Runtime::Instance().FindObjectsOfType<Transform>(transforms);
	for (Transform* transform : transforms)
	{
		if (transform->GetName() != head || (fromRoot && transform->GetParent()))
			continue;
		Transform* found = rest.empty() ? transform : transform->Find(rest);
		// An inactive or absent target does not end the search, as another transform with the
		// head's name may lead to an active one.
		if (found && found->GetGameObject()->IsActiveInHierarchy())
			return found->GetGameObject();
	}
	return nullptr;
}

bool Util::IsDirectLine(const Transform* child, const Transform* pivot)
{
	if (!child || !pivot)
		return false;
	// True when pivot is child itself or one of its ancestors; the order of the arguments matters.
	for (const Transform* at = child; at; at = at->GetParent())
		if (at == pivot || at->GetParent() == pivot)
			return true;
	return false;
}

Transform* Util::FindChild(const Transform* searchTransform, std::string_view name)
{
	if (!searchTransform)
		return nullptr;
	// Depth first: a match deep under the first child comes before a direct second child of that
	// name. The starting transform's own name is not tested.
	for (Transform* child : searchTransform->Children())
	{
		if (child->GetName() == name)
			return child;
		if (Transform* found = FindChild(child, name))
			return found;
	}
	return nullptr;
}

void Util::SetActive(GameObject* object, bool act)
{
	if (object)
		object->SetActive(act);
}

void Util::SetActive(Engine::Component* component, bool act)
{
	if (component)
		SetActive(component->GetGameObject(), act);
}

void Util::SetParentActive(GameObject* object, bool act)
{
	// A root object has no parent and is left as it is.
	if (object && object->GetTransform()->GetParent())
		object->GetTransform()->GetParent()->GetGameObject()->SetActive(act);
}

void Util::SetParentActive(Engine::Component* component, bool act)
{
	if (component)
		SetParentActive(component->GetGameObject(), act);
}

void Util::SetActiveRecursively(GameObject* object, bool isActive)
{
	if (!object)
		return;
	object->SetActive(isActive);
	// Copy: activation hooks may change the children.
	const std::vector<Transform*> children = object->GetTransform()->Children();
	for (Transform* child : children)
		SetActiveRecursively(child->GetGameObject(), isActive);
}

void Util::SetLayer(GameObject* object, int layer)
{
	if (!object)
		return;
	object->SetLayer(layer);
	for (Transform* child : object->GetTransform()->Children())
		SetLayer(child->GetGameObject(), layer);
}

void Util::SetInstancingObject(GameObject* object, Transform* parent)
{
	if (!object || !parent)
		return;
	object->GetTransform()->SetParent(parent, false);
	object->GetTransform()->SetLocalScale(Vector3::One());
	std::string name = object->GetName();
	// Searching anew after each removal clears repeated marks, so "A(Clone)(Clone)" becomes "A"; 7
	// is the length of the mark.
	for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
		name.erase(at, 7);
	object->SetName(std::move(name));
}

void Util::CopyTransform(const Transform* src, Transform* dest)
{
	if (!src || !dest)
		return;
	// Local values are copied, so the two coincide in the world only if their parents do.
	dest->SetLocalPosition(src->GetLocalPosition());
	dest->SetLocalRotation(src->GetLocalRotation());
	dest->SetLocalScale(src->GetLocalScale());
}

void Util::Destroy(Engine::Object* object)
{
	GameObject::Destroy(object);
}

void Util::Destroy(Engine::Object* object, float duration)
{
	if (!object)
		return;
	// The wait holds a Ref instead of the raw pointer, because the object may be destroyed by
	// other means before the time is up.
	Engine::Ref<Engine::Object> target(object);
	Delayed([target] { GameObject::Destroy(target.Get()); }, duration, {}, false).Forget();
}

std::shared_ptr<const Engine::Template> Util::LoadPrefab(std::string_view fullName)
{
	return fullName.empty() ? nullptr : Engine::Templates::Load(fullName);
}

GameObject* Util::Clone(const std::shared_ptr<const Engine::Template>& source)
{
	return Clone(source, Vector3::Zero(), Quaternion::Identity());
}

GameObject* Util::Clone(const std::shared_ptr<const Engine::Template>& source, Vector3 pos, Quaternion rot)
{
	if (!source)
		return nullptr;
	const Engine::Placement placement{pos, rot};
	return Engine::Templates::Instantiate(*source, nullptr, &placement);
}

GameObject* Util::LoadInstantiate(std::string_view fullName)
{
	// An empty name loads no template, and Clone turns that into null, so callers must check the
	// result.
	return Clone(LoadPrefab(fullName));
}

void Util::RejectClone(GameObject* clone, std::string_view fullName, std::string_view typeName)
{
	Engine::Log::Error("template '" + std::string(fullName) + "' has no " + std::string(typeName) + " on its root");
	// The clone already exists when its type is found wanting, so it is destroyed rather than left
	// in the scene.
	GameObject::Destroy(clone);
}

void Util::Reparent(Transform* parent, Transform* trans)
{
	// Dereferences trans unchecked; both callers test it first.
	trans->SetParent(parent, !trans->IsRectTransform());
}

void Util::TransformIdentity(Transform* parent, Transform* trans, Vector3 position, Quaternion rotate, Vector3 scale)
{
	if (!trans)
		return;
	// The parent comes first because the local scale below is relative to it, and re-parenting
	// with the world position kept may rewrite local values.
	Reparent(parent, trans);
	trans->SetPosition(position);
	trans->SetRotation(rotate);
	trans->SetLocalScale(scale);
}

void Util::TransformIdentityLocal(Transform* parent, Transform* trans, Vector3 position, Quaternion rotate,
                                  Vector3 scale)
{
	if (!trans)
		return;
	Reparent(parent, trans);
	trans->SetLocalPosition(position);
	trans->SetLocalRotation(rotate);
	trans->SetLocalScale(scale);
}

float Util::StraightDistance(const Transform* trans, const Engine::Component* item)
{
	return Vector3::Distance(trans->GetPosition(), item->GetTransform()->GetPosition());
}

float Util::AxisDistance(const Transform* trans, const Engine::Component* item, int axis)
{
	const Vector3 a = trans->GetPosition();
	const Vector3 b = item->GetTransform()->GetPosition();
	// Axis 0 compares x and any other value compares y; z is not considered.
	return std::fabs(axis == 0 ? a.x - b.x : a.y - b.y);
}

Engine::RoutineHandle Util::WaitSecond(std::function<void()> action, float duration)
{
	// Nothing cancels this wait, so whatever the action captures must still be valid when it runs.
	// The overload with cancelWith drops the action once that object is gone or inactive.
	return Delayed(std::move(action), duration, {}, false).Forget();
}

Engine::RoutineHandle Util::WaitSecond(std::function<void()> action, float duration, GameObject* cancelWith)
{
	return Delayed(std::move(action), duration, Engine::Ref<GameObject>(cancelWith), true).Forget();
}

Engine::Routine Util::WaitCoroutine(std::function<void()> action, float duration)
{
	// Unlike WaitSecond, this returns the routine itself, leaving it to the caller to run it.
	co_await Engine::WaitSeconds(duration);
	action();
}

void Util::SetRenderInfo(GameObject* object, int renderQueue, bool update)
{
	if (!object)
		return;
	std::vector<Engine::Renderer*> renderers;
	object->GetComponentsInChildren(renderers, true);
	if (renderers.empty())
		return;
	// Read before the loop, which overwrites the first renderer's queue.
	const int base = renderers.front()->renderQueue;
	for (Engine::Renderer* renderer : renderers)
	{
		// With update, the old difference from the first renderer is applied reversed: for a new
		// queue of 3000 and a base of 10, an old 12 becomes 2998.
		renderer->renderQueue = renderQueue + (update ? base - renderer->renderQueue : 0);
		if (renderer->sortingOrder > 0)
		{
			// A positive sorting order replaces that result and is moved into the queue: order 4
			// on 3000 gives 3004. It is then reset to 0 so it does not count twice.
			renderer->renderQueue = renderQueue + renderer->sortingOrder;
			renderer->sortingOrder = 0;
		}
	}
}

std::optional<std::vector<Vector2>> Util::GetPossibleMobSpawnDegree(const Transform* heroTransform, float radius,
                                                                    uint32_t mask)
{
	if (!heroTransform)
		return std::nullopt;
	const Vector3 position = heroTransform->GetPosition();
	const float yaw = heroTransform->GetEulerAngles().y;
	std::vector<Vector2> runs;
	// 0 means no free run is open, which is why the degrees count from 1.
	int firstFree = 0;
	for (int i = 1; i <= 360; ++i)
	{
		// With the 270 added and the sine negated below, degree i points to (sin, cos) of yaw + i
		// on the x and z axes, the same mapping GetRandomSpawnPosition uses.
		const float heading = std::fmod(yaw + static_cast<float>(i) + 270.0f, 360.0f) * Engine::Mathf::Deg2Rad;
		const Vector2 direction(std::cos(heading), -std::sin(heading));
		const bool blocked =
		    static_cast<bool>(Engine::Physics2D::Raycast(Vector2(position.x, position.z), direction, radius, mask));
		if (!blocked && firstFree == 0)
			firstFree = i;
		else if (blocked && firstFree != 0)
		{
			// The end is the first blocked degree and not part of the run: free from 10 and
			// blocked at 40 gives (10, 40).
			runs.emplace_back(static_cast<float>(firstFree), static_cast<float>(i));
			firstFree = 0;
		}
	}
	// Closes a run still open after the last ray. Free space across the 360 mark is not joined, so
	// it comes back as two runs.
	if (firstFree != 0)
		runs.emplace_back(static_cast<float>(firstFree), 360.0f);
	return runs;
}

Vector3 Util::GetRandomSpawnPosition(const Transform* heroTransform, float radius, uint32_t mask)
{
	const std::optional<std::vector<Vector2>> runs = GetPossibleMobSpawnDegree(heroTransform, radius, mask);
	// The zero vector also stands for "no transform" and "no free direction"; callers cannot tell
	// these from a real spot at the origin.
	if (!runs || runs->empty())
		return Vector3::Zero();
	int total = 0;
	for (const Vector2& run : *runs)
		total += static_cast<int>(run.y) - static_cast<int>(run.x);
	// Picking over the summed widths makes each counted degree equally likely. For runs (10, 40)
	// and (100, 110) the total is 40; a pick of 35 passes the first 30 and lands on 105.
	int pick = Engine::Random::Range(0, total);
	float degree = 0.0f;
	for (const Vector2& run : *runs)
	{
		const int width = static_cast<int>(run.y) - static_cast<int>(run.x);
		if (pick < width)
		{
			degree = run.x + static_cast<float>(pick);
			break;
		}
		pick -= width;
	}
	// The rays reach the full radius, while the spot lies at a hundredth of it: 500 gives a
	// distance of 5.
	const float distance = radius * 0.01f;
	const float angle = (heroTransform->GetLocalEulerAngles().y + degree) * Engine::Mathf::Deg2Rad;
	return heroTransform->GetPosition() + Vector3(distance * std::sin(angle), 0.0f, distance * std::cos(angle));
}

} // namespace Korvo
