// Korvo/Util: utilities, collection and transform extensions, big numbers.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Korvo/Save/JsonConvertHelper.h"
#include "Korvo/Util/Reflection.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace Korvo
{

/// The framework's small, exactly defined helpers: guards before list reads, clock and frame
/// tests, bits and packed integers, snapping and percentages, directions, hierarchy searches,
/// template loading and cloning, transform resets and delayed calls. Main thread only.
class Util
{
public:
	static constexpr const char* Horizontal = "Horizontal";
	static constexpr const char* Vertical = "Vertical";
	static constexpr double Rate2Per = 100.0;
	static constexpr int Sec2Msc = 1000;
	static inline const Engine::Vector3 flipLeft{-1.0f, 1.0f, 1.0f};
	static inline const Engine::Vector3 flipRight{1.0f, 1.0f, 1.0f};
	/// The raw axes GetAxesRaw read last.
	static inline Engine::Vector2 s_axisRaw;

	// Text

	/// The one shared text builder, emptied on every call: finish a text and take it out before
	/// anything else may use the builder.
	static std::string& GetStringBuilder();
	static std::string GetString(std::initializer_list<std::string_view> args);
	/// "st", "nd", "rd" or "th"; remainders keep the sign of i.
	static std::string OrdinalSuffixOf(int i);
	/// Thousands separators and at most two decimals, halves rounded away from zero
	/// (1234567.891 gives "1,234,567.89").
	static std::string GetCommaThreeDigits(double num);

	// Index and range guards

	template <typename C>
	requires requires(const C& c) { c.size(); }
	static bool OutOfRange(int index, const C& collection)
	{
		return OutOfRange(index, static_cast<int64_t>(collection.size()));
	}
	template <typename C> static bool OutOfRange(int index, const C* collection)
	{
		return !collection || OutOfRange(index, *collection);
	}
	static bool OutOfRange(int index, int64_t count) { return index < 0 || index >= count; }
	static bool OutOfRange(int index, int count) { return OutOfRange(index, static_cast<int64_t>(count)); }
	/// Tests the index y * x + y, which is what callers of this form have always relied on; it
	/// is not a row-major grid index.
	template <typename C> static bool OutOfRange(int x, int y, const C* collection)
	{
		return !collection || OutOfRange(static_cast<int>(int64_t{y} * x + y), *collection);
	}
	template <typename C>
	requires requires(const C& c) { c.size(); }
	static bool OutOfRange(int x, int y, const C& collection) { return OutOfRange(x, y, &collection); }
	template <typename C> static bool IsLast(int index, const C& collection)
	{
		return index >= static_cast<int64_t>(collection.size()) - 1;
	}
	template <typename C> static bool IsNullOrEmpty(const C* collection) { return !collection || collection->empty(); }
	template <typename C> static bool IsNullOrEmpty(const C& collection) { return collection.empty(); }
	static bool IsInner(int val, int min, int max) { return min <= val && val <= max; }
	static bool IsInner(float val, float min, float max) { return min <= val && val <= max; }
	/// left / right, and 0 when either is 0 (an integer division by zero would end the program).
	static int DivideByZero(int left, int right);
	static float DivideByZero(float left, float right);

	// Time and frame tests, against the caller's stored reading of the same clock

	static bool IsPassTime(double startTime, double duration);
	static bool IsPassUnscaledTime(double startTime, double duration);
	static bool IsPassRealtimeSinceStartupTime(double startTime, double duration);
	static bool IsPassFrame(int64_t startFrame, int64_t frame);

	// Bits, layers and 16:16 packed integers

	static bool HasBit(int mask, int bit) { return (mask & bit) != 0; }
	template <typename E>
	requires std::is_enum_v<E>
	static bool HasBit(E mask, E bit) { return HasBit(static_cast<int>(mask), static_cast<int>(bit)); }
	static bool HasBitExact(int mask, int bit) { return (bit & ~mask) == 0; }
	static int AddBit(int mask, int bit) { return mask | bit; }
	static int SubBit(int mask, int bit) { return mask & ~bit; }
	static bool HasLayer(int mask, int layer) { return (static_cast<uint32_t>(mask) >> (layer & 31) & 1u) != 0; }
	static int GetLParam(int val) { return val >> 16; }
	static int GetRParam(int val) { return val & 0xFFFF; }
	/// The right half is masked to 16 bits, so it can never spill into the left half.
	static int GetParam(int l, int r);
	static int SetLParam(int param, int val);
	static int SetRParam(int param, int val);

	// Numbers

	static float Pow(float f) { return f * f; }
	static int Distance(int a, int b);
	/// Index of the element nearest to value, the first of a tie; -1 for an empty array.
	static int NearOf(int value, const std::vector<int>& array);
	/// Integer division toward zero, then times unit (7 and 3 give 6, -7 gives -6); a unit of 0
	/// leaves the value as it is.
	static int Snap(int value, int unit);
	/// floor(value / unit) * unit (-7 and 3 give -9); a unit of 0 leaves the value as it is.
	static float Snap(float value, float unit);
	/// floor(current / max * 100) in single precision; a quotient that is not a number or does
	/// not fit an int gives the smallest int.
	static int PercentageUnclamped(float current, float max);
	static int Percentage(float current, float max);

	// Input

	/// The raw axes "Horizontal" and "Vertical" (-1, 0 or 1, no smoothing), kept in s_axisRaw.
	static Engine::Vector2 GetAxesRaw();

	// Vectors and angles (degrees)

	static Engine::Vector3 GetAddVector(Engine::Vector3 v, float x, float y, float z)
	{
		return {v.x + x, v.y + y, v.z + z};
	}
	static Engine::Vector2 Inv(Engine::Vector2 v) { return -v; }
	static Engine::Vector3 Inv(Engine::Vector3 v) { return -v; }
	static Engine::Vector3 FlipX(Engine::Vector3 scale, bool flip);
	static Engine::Vector3 FlipY(Engine::Vector3 scale, bool flip);
	/// (to - from) normalised; zero when shorter than 0.00001.
	static Engine::Vector2 Direction(Engine::Vector2 from, Engine::Vector2 to);
	static Engine::Vector3 Direction(Engine::Vector3 from, Engine::Vector3 to);
	/// A fan of count directions centred on direction, angle apart, turned about z.
	static std::vector<Engine::Vector3> Directions(Engine::Vector3 direction, int count, float angle);
	/// count directions angle apart ending on direction itself.
	static std::vector<Engine::Vector3> Directions360(Engine::Vector3 direction, int count, float angle);
	static Engine::Vector3 RotateX(Engine::Vector3 v, float angle);
	static Engine::Vector3 RotateY(Engine::Vector3 v, float angle);
	static Engine::Vector3 RotateZ(Engine::Vector3 v, float angle);
	/// The sign (1, -1 or 0) of dot(cross(fwd, targetDir), up).
	static float AngleDir(Engine::Vector3 fwd, Engine::Vector3 targetDir, Engine::Vector3 up);
	/// The angle from forward to direction in [0, 360), counter-clockwise about z.
	static float Vector3AngleWith360(Engine::Vector3 forward, Engine::Vector3 direction);
	/// Whether p2 lies within 90 degrees of p1 on either side.
	static bool IsFront(Engine::Vector3 p1, Engine::Vector3 p2);
	/// The change of velocity of a bounce off `normal` with restitution e.
	static Engine::Vector2 Deflect(Engine::Vector2 direction, Engine::Vector2 normal, float e);
	static Engine::Vector3 Deflect(Engine::Vector3 direction, Engine::Vector3 normal, float e);
	static Engine::Vector2 GetBezier(Engine::Vector2 start, Engine::Vector2 curve, Engine::Vector2 arrive, float time);
	static Engine::Vector3 GetBezier(Engine::Vector3 start, Engine::Vector3 curve, Engine::Vector3 arrive, float time);
	static void TranslateLerpUnclamped(Engine::Transform* transform, Engine::Vector3 b, float t);
	/// offset along the axes the main camera sees the transform by: right across the view, world
	/// up, and forward the level direction from the camera to the transform.
	static Engine::Vector3 GetScreenOffset(const Engine::Transform* transform, Engine::Vector3 offset);
	/// offset along the transform's own right, up and forward axes.
	static Engine::Vector3 GetOffset(const Engine::Transform* transform, Engine::Vector3 offset);
	static Engine::Vector3 GetOffset(const Engine::GameObject* object, Engine::Vector3 offset);

	// Scene objects and hierarchy

	/// "/Root/Child/Obj" for Obj under Child under Root.
	static std::string GetPathFromGameObject(const Engine::GameObject* obj);
	/// An active object by name, or by path ("/Root/Child" from a root, "Child/Obj" anywhere).
	static Engine::GameObject* GetGameObjectFromPath(std::string_view path);
	static bool IsDirectLine(const Engine::Transform* child, const Engine::Transform* pivot);
	/// Depth first, children in order, the search transform itself not compared.
	static Engine::Transform* FindChild(const Engine::Transform* searchTransform, std::string_view name);
	static void SetActive(Engine::GameObject* object, bool act);
	static void SetActive(Engine::Component* component, bool act);
	static void SetParentActive(Engine::GameObject* object, bool act);
	static void SetParentActive(Engine::Component* component, bool act);
	static void SetActiveRecursively(Engine::GameObject* object, bool isActive);
	static void SetLayer(Engine::GameObject* object, int layer);
	/// Re-parents keeping local values, sets scale one and removes every "(Clone)" from the name.
	static void SetInstancingObject(Engine::GameObject* object, Engine::Transform* parent);
	/// Sets the render queue of the renderers of the object and its descendants from renderQueue:
	/// all to it, or with update each keeps its distance below the first one's queue; a renderer
	/// with a sorting order above 0 then moves that order into its queue.
	static void SetRenderInfo(Engine::GameObject* object, int renderQueue, bool update);
	template <typename T> static void AddComponent(Engine::Component* behaviour)
	{
		if (behaviour)
			behaviour->GetGameObject()->AddComponent<T>();
	}
	static void CopyTransform(const Engine::Transform* src, Engine::Transform* dest);
	static void Destroy(Engine::Object* object);
	/// Destroys after duration seconds of game time.
	static void Destroy(Engine::Object* object, float duration);

	// Templates (paths under the resources folder, without extension)

	/// The template of a path; null (logged) when there is none.
	static std::shared_ptr<const Engine::Template> LoadPrefab(std::string_view fullName);
	/// A clone of the template at the origin with no rotation, or at pos and rot; null for a null
	/// template.
	static Engine::GameObject* Clone(const std::shared_ptr<const Engine::Template>& source);
	static Engine::GameObject* Clone(const std::shared_ptr<const Engine::Template>& source, Engine::Vector3 pos,
	                                 Engine::Quaternion rot);
	/// A clone of the template at pos and rot, handed out as its root's component T (its transform
	/// for T = Engine::Transform); null when the template is null or the clone failed. A clone
	/// without a T on its root is destroyed.
	template <typename T>
	static T* Clone(const std::shared_ptr<const Engine::Template>& source,
	                Engine::Vector3 pos = Engine::Vector3::Zero(),
	                Engine::Quaternion rot = Engine::Quaternion::Identity())
	{
		Engine::GameObject* clone = Clone(source, pos, rot);
		if constexpr (std::is_same_v<T, Engine::Transform>)
			return clone ? clone->GetTransform() : nullptr;
		else
		{
			T* component = clone ? clone->GetComponent<T>() : nullptr;
			if (clone && !component)
				RejectClone(clone, clone->GetName(), Engine::TypeName<T>());
			return component;
		}
	}
	/// LoadPrefab then Clone; null for an empty path or a missing template.
	static Engine::GameObject* LoadInstantiate(std::string_view fullName);
	/// The same, returning the clone's root component of type T; a clone without one is
	/// destroyed and null returned.
	template <typename T> static T* LoadInstantiate(std::string_view fullName)
	{
		Engine::GameObject* clone = LoadInstantiate(fullName);
		T* component = clone ? clone->GetComponent<T>() : nullptr;
		if (clone && !component)
			RejectClone(clone, fullName, Engine::TypeName<T>());
		return component;
	}

	// Transform resets after re-parenting. The transform keeps its world position through the
	// re-parent, unless it is a UI rect transform (which keeps its local values).

	/// World position and rotation, then local scale.
	static void TransformIdentity(Engine::Transform* parent, Engine::Transform* trans,
	                              Engine::Vector3 position = Engine::Vector3::Zero(),
	                              Engine::Quaternion rotate = Engine::Quaternion::Identity(),
	                              Engine::Vector3 scale = Engine::Vector3::One());
	/// Local position, rotation and scale.
	static void TransformIdentityLocal(Engine::Transform* parent, Engine::Transform* trans,
	                                   Engine::Vector3 position = Engine::Vector3::Zero(),
	                                   Engine::Quaternion rotate = Engine::Quaternion::Identity(),
	                                   Engine::Vector3 scale = Engine::Vector3::One());

	// Nearest and farthest over a sequence of components

	/// The first item whose distance is below every earlier one; null for an empty sequence.
	template <typename Range, typename Measure>
	requires(!std::is_pointer_v<Range>) static auto GetNear(const Range& items, Measure funcDistance)
	{
		return Pick(items, funcDistance, std::numeric_limits<float>::max(),
		            [](float d, float best) { return d < best; });
	}
	/// The first item whose distance is above every earlier one and above 0; null when none is.
	template <typename Range, typename Measure>
	requires(!std::is_pointer_v<Range>) static auto GetFar(const Range& items, Measure funcDistance)
	{
		return Pick(items, funcDistance, 0.0f, [](float d, float best) { return d > best; });
	}
	template <typename Range> static auto GetNear(const Engine::Transform* trans, const Range& items)
	{
		return GetNear(items, [trans](const auto* item) { return StraightDistance(trans, item); });
	}
	template <typename Range> static auto GetFar(const Engine::Transform* trans, const Range& items)
	{
		return GetFar(items, [trans](const auto* item) { return StraightDistance(trans, item); });
	}
	template <typename Range> static auto GetNearX(const Engine::Transform* trans, const Range& items)
	{
		return GetNear(items, [trans](const auto* item) { return AxisDistance(trans, item, 0); });
	}
	template <typename Range> static auto GetFarX(const Engine::Transform* trans, const Range& items)
	{
		return GetFar(items, [trans](const auto* item) { return AxisDistance(trans, item, 0); });
	}
	template <typename Range> static auto GetNearY(const Engine::Transform* trans, const Range& items)
	{
		return GetNear(items, [trans](const auto* item) { return AxisDistance(trans, item, 1); });
	}
	template <typename Range> static auto GetFarY(const Engine::Transform* trans, const Range& items)
	{
		return GetFar(items, [trans](const auto* item) { return AxisDistance(trans, item, 1); });
	}

	// Copies

	template <typename T> static std::vector<T> ConcatArrays(const std::vector<std::vector<T>>& list)
	{
		size_t total = 0;
		for (const auto& array : list)
			total += array.size();
		std::vector<T> joined;
		joined.reserve(total);
		for (const auto& array : list)
			joined.insert(joined.end(), array.begin(), array.end());
		return joined;
	}

	/// For every registered field of S's static type (the bases' first), the same-named field of
	/// target is set to source's value; a field that cannot be read or written, or is of another
	/// type in target, is skipped and the copy goes on.
	template <typename S, typename D> static void CopyAllTo(const S& source, D& target)
	{
		const Engine::TypeInfo* from = Reflection::StaticType<S>();
		const Engine::TypeInfo* to = Reflection::StaticType<D>();
		if (!from || !to)
			return;
		for (const std::string& name : from->FieldNames())
		{
			const std::any value = from->GetFieldValue(name, Reflection::Self(source), Reflection::kIsObject<S>);
			if (value.has_value())
				to->SetFieldValue(name, Reflection::Self(target), Reflection::kIsObject<D>, value);
		}
	}
	/// A copy of the value written as JSON and read back; nothing for a null source. A type with
	/// no JSON form fails with std::invalid_argument.
	template <typename T> static std::optional<T> DeepClone(const T* source)
	{
		if (!source)
			return std::nullopt;
		if constexpr (nlohmann::detail::is_compatible_type<nlohmann::ordered_json, T>::value &&
		              nlohmann::detail::has_from_json<nlohmann::ordered_json, T>::value)
			return JsonConvertHelper::DeserializeObject<T>(JsonConvertHelper::SerializeObject(*source));
		else
			throw std::invalid_argument("The type must be serializable. (Parameter 'source')");
	}

	// Delayed calls on the game clock (they stand still while the time scale is 0)

	/// Runs action once, duration seconds of game time from now (at the earliest next frame).
	static Engine::RoutineHandle WaitSecond(std::function<void()> action, float duration);
	/// The same, ended without running action once cancelWith is gone or inactive.
	static Engine::RoutineHandle WaitSecond(std::function<void()> action, float duration,
	                                        Engine::GameObject* cancelWith);
	/// The routine itself: waits duration, runs action, ends.
	static Engine::Routine WaitCoroutine(std::function<void()> action, float duration);

	// Spawn directions on the ground plane. The engine's physics is 2D: the ground's (x, z) is cast
	// as the physics plane's (x, y), and the lift of the ray above the ground has no axis there.

	/// The runs of free headings around the hero, as (first free degree, degree of the next blocked
	/// ray) for rays of length radius against the layers of mask; nothing for a null transform.
	static std::optional<std::vector<Engine::Vector2>> GetPossibleMobSpawnDegree(const Engine::Transform* heroTransform,
	                                                                             float radius, uint32_t mask);
	/// A position radius hundredths away from the hero in a free heading picked by the width of
	/// the runs; the origin for a null transform or when every heading is blocked.
	static Engine::Vector3 GetRandomSpawnPosition(const Engine::Transform* heroTransform, float radius, uint32_t mask);

private:
	static void RejectClone(Engine::GameObject* clone, std::string_view fullName, std::string_view typeName);
	static float StraightDistance(const Engine::Transform* trans, const Engine::Component* item);
	static float AxisDistance(const Engine::Transform* trans, const Engine::Component* item, int axis);
	static void Reparent(Engine::Transform* parent, Engine::Transform* trans);

	template <typename Range, typename Measure, typename Better>
	static auto Pick(const Range& items, Measure funcDistance, float start, Better better)
	{
		using Item = std::remove_cvref_t<decltype(*std::begin(items))>;
		Item chosen{};
		float best = start;
		for (const auto& item : items)
		{
			const float distance = funcDistance(item);
			if (better(distance, best))
			{
				best = distance;
				chosen = item;
			}
		}
		return chosen;
	}
};

} // namespace Korvo
