/*
 * Tells the TypeRegistry which engine types data may name, which fields they have and how a value
 * read from JSON reaches the object. EngineTypes::Register runs one helper per area of the engine,
 * enums first. Plain data is bound by member pointer, while values that need a setter, a nested
 * member or a conversion go through a lambda. Three small wrapper types stand in for int and
 * string where a value needs its own reading rules; their FieldCodec specialisations check the
 * JSON and explain a refusal, and the lambdas then unwrap the value.
 */
#include "engine/EngineTypes.h"

#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshRegion.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ScrollListCell.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine
{

namespace
{
/// A navigation area, by number or by name.
struct NavArea
{
	// After a successful read this lies between 0 and kAreaCount - 1; a failed read leaves -1
	// here.
	int value = 0;
};
/// A mask of navigation areas: a number (-1 for every area) or a list of areas.
struct NavAreaMask
{
	// Holds one bit per area, unlike NavArea, which holds the area's index.
	int value = NavMesh::kAllAreas;
};
/// The name of one of the sorting layers the program listed.
struct SortingLayerName
{
	// Wrapped rather than read as a bare string, so that the type picks the codec that checks the
	// name.
	std::string value;
};

// Lists the named areas for an error message, quoted and parted by commas. Areas with an empty
// name are passed over, so the text can hold fewer than kAreaCount entries.
std::string AreaChoices()
{
	std::string names;
	for (int area = 0; area < NavMeshBuilder::kAreaCount; ++area)
		if (const std::string& name = NavMesh::GetAreaName(area); !name.empty())
			names += (names.empty() ? "\"" : ", \"") + name + "\"";
	return names;
}
} // namespace

// The codec specialisations stand ahead of the registration helpers because C++ requires a
// specialisation to be declared before the first use that would instantiate the general template.
template <> struct FieldCodec<NavArea>
{
	static bool Read(const nlohmann::json& value, NavArea& out, FieldReader&, std::string& error)
	{
		// Names and numbers both end up in out.value, with a negative value as the one sign of
		// failure. The number is compared as int64_t before it is narrowed: 4294967296 cast
		// straight to a 32-bit int would turn into 0 and pass as a real area. A number written
		// with a fraction, such as 1.0, is not an integer to the JSON library and is refused.
		if (value.is_string())
			out.value = NavMesh::GetAreaFromName(value.get<std::string>());
		else if (value.is_number_integer() && value.get<int64_t>() >= 0 &&
		         value.get<int64_t>() < NavMeshBuilder::kAreaCount)
			out.value = static_cast<int>(value.get<int64_t>());
		else
			out.value = -1;
		if (out.value >= 0)
			return true;
		// The message gives the range as well as the names, since either form would have been
		// accepted.
		error = "expected an area number (0 to " + std::to_string(NavMeshBuilder::kAreaCount - 1) + ") or one of " +
		        AreaChoices() + ", found " + Detail::Quote(value);
		return false;
	}
};

template <> struct FieldCodec<NavAreaMask>
{
	static bool Read(const nlohmann::json& value, NavAreaMask& out, FieldReader& reader, std::string& error)
	{
		// A value that is not a list is read as the mask itself, not as an area index: 3 sets the
		// bits of areas 0 and 1, while the list [3] sets the bit of area 3 and gives 8.
		if (!value.is_array())
			return FieldCodec<int>::Read(value, out.value, reader, error);
		std::vector<NavArea> areas;
		// Read into a local list first, so a bad entry returns with out.value still as it was.
		if (!FieldCodec<std::vector<NavArea>>::Read(value, areas, reader, error))
			return false;
		// The mask must start from 0 here, because the default has every area in it and adding
		// bits to that would change nothing. The list [0, 2] gives 1 | 4 = 5, a repeated area sets
		// the same bit again, and an empty list leaves 0, which is no area at all.
		out.value = 0;
		for (const NavArea& area : areas)
			out.value |= 1 << area.value;
		return true;
	}
};

template <> struct FieldCodec<SortingLayerName>
{
	static bool Read(const nlohmann::json& value, SortingLayerName& out, FieldReader& reader, std::string& error)
	{
		// The JSON must be a string before the name is looked up; a wrong type keeps the string
		// codec's own message.
		if (!FieldCodec<std::string>::Read(value, out.value, reader, error))
			return false;
		// The name is checked while the data is read, so the program's sorting layers have to be
		// listed before data that names one is loaded.
		if (SortingLayer::IsValid(out.value))
			return true;
		std::string names;
		for (const std::string& name : SortingLayer::Layers())
			names += (names.empty() ? "\"" : ", \"") + name + "\"";
		error = "no sorting layer " + Detail::Quote(value) + " (the layers are " + names + ")";
		return false;
	}
};

namespace
{
// Names are passed without values beside them, so a name's place in its list decides which
// enumerator it stands for. Whoever adds, removes or moves an enumerator must change the list here
// in the same way, or data would silently select the wrong one.
void RegisterEnums(TypeRegistry& registry)
{
	registry.RegisterEnum<RigidbodyType2D>({"Dynamic", "Kinematic", "Static"});
	registry.RegisterEnum<NavMeshObstacle::Shape>({"Box", "Circle"});
	registry.RegisterEnum<NavMeshSurface::CollectObjects>({"All", "Children"});
	registry.RegisterEnum<ShapeRenderer::Shape>({"Circle", "Box", "Sector"});
	registry.RegisterEnum<Canvas::RenderMode>({"ScreenSpace", "WorldSpace"});
	registry.RegisterEnum<Canvas::ScaleMode>({"ConstantPixelSize", "ScaleWithScreenSize"});
	registry.RegisterEnum<Image::Type>({"Simple", "Sliced", "Filled"});
	registry.RegisterEnum<Image::FillMethod>({"Horizontal", "Vertical", "Radial360"});
	registry.RegisterEnum<Font::Style>({"Regular", "Bold", "Italic", "BoldItalic"});
	// Nine anchors in three rows of three, so the place in the list is row * 3 + column:
	// MiddleRight is row 1, column 2 and so comes at place 5, counted from 0.
	registry.RegisterEnum<TextAnchor>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
	                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
	registry.RegisterEnum<Slider::Direction>({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
	registry.RegisterEnum<InputField::ContentType>({"Standard", "IntegerNumber", "DecimalNumber"});
	registry.RegisterEnum<ScrollList::Orientation>({"Vertical", "Horizontal"});
	// The names come from the language code's own function, so there is no second list to keep in
	// step here.
	registry.RegisterEnum<SystemLanguage>(SystemLanguageNames());
}

// Values go through the setters rather than straight into members, so the physics classes get to
// act on each change.
void RegisterPhysics(TypeRegistry& registry)
{
	registry.Register<Collider2D>("Collider2D")
	    .Field<Vector2>("offset", [](Collider2D& c, Vector2 v) { c.SetOffset(v); })
	    .Field<bool>("isTrigger", [](Collider2D& c, bool v) { c.SetTrigger(v); });
	// The second template argument names the base type, whose offset and isTrigger therefore need
	// no repeating here. Throughout these helpers the base is registered ahead of the types that
	// build on it; keep that order when adding one.
	registry.Register<CircleCollider2D, Collider2D>("CircleCollider2D")
	    .Field<float>("radius", [](CircleCollider2D& c, float v) { c.SetRadius(v); });
	registry.Register<BoxCollider2D, Collider2D>("BoxCollider2D")
	    .Field<Vector2>("size", [](BoxCollider2D& c, Vector2 v) { c.SetSize(v); });
	registry.Register<Rigidbody2D>("Rigidbody2D")
	    .Field<RigidbodyType2D>("bodyType", [](Rigidbody2D& b, RigidbodyType2D v) { b.SetBodyType(v); })
	    .Field<float>("gravityScale", [](Rigidbody2D& b, float v) { b.SetGravityScale(v); })
	    .Field<bool>("freezeRotation", [](Rigidbody2D& b, bool v) { b.SetFreezeRotation(v); })
	    .Field<Vector2>("velocity", [](Rigidbody2D& b, Vector2 v) { b.SetVelocity(v); })
	    .Field<float>("angularVelocity", [](Rigidbody2D& b, float v) { b.SetAngularVelocity(v); });
}

void RegisterNavigation(TypeRegistry& registry)
{
	// The area arrives as a checked NavArea and is unwrapped to the plain index that SetArea
	// takes.
	registry.Register<NavMeshRegion>("NavMeshRegion")
	    .Field<NavArea>("area", [](NavMeshRegion& r, NavArea v) { r.SetArea(v.value); })
	    .Field<Vector2>("size", [](NavMeshRegion& r, Vector2 v) { r.SetSize(v); })
	    .Field<Vector2>("offset", [](NavMeshRegion& r, Vector2 v) { r.SetOffset(v); })
	    .Field<std::vector<Vector2>>("outline",
	                                 [](NavMeshRegion& r, std::vector<Vector2> v) { r.SetOutline(std::move(v)); });
	registry.Register<NavMeshObstacle>("NavMeshObstacle")
	    .Field<NavMeshObstacle::Shape>("shape", [](NavMeshObstacle& o, NavMeshObstacle::Shape v) { o.SetShape(v); })
	    .Field<Vector2>("size", [](NavMeshObstacle& o, Vector2 v) { o.SetSize(v); })
	    .Field<float>("radius", [](NavMeshObstacle& o, float v) { o.SetRadius(v); })
	    .Field<Vector2>("offset", [](NavMeshObstacle& o, Vector2 v) { o.SetOffset(v); });
	// Makes a setter for one float of NavMeshBuildSettings, since the surface hands out and takes
	// back its settings only as a whole. The member pointer is captured by value because the
	// returned lambda outlives this call.
	const auto setting = [](float NavMeshBuildSettings::*member)
	{
		return [member](NavMeshSurface& surface, float value)
		{
			// The current settings are copied, one member is changed and the whole is written
			// back, so fields do not undo one another: with agentRadius set to 0.5 first, setting
			// cellSize to 0.1 writes back both 0.5 and 0.1.
			NavMeshBuildSettings settings = surface.GetSettings();
			settings.*member = value;
			surface.SetSettings(settings);
		};
	};
	registry.Register<NavMeshSurface>("NavMeshSurface")
	    .Field<NavMeshSurface::CollectObjects>("collectObjects", [](NavMeshSurface& s, NavMeshSurface::CollectObjects v)
	                                           { s.SetCollectObjects(v); })
	    .Field<float>("agentRadius", setting(&NavMeshBuildSettings::agentRadius))
	    .Field<float>("cellSize", setting(&NavMeshBuildSettings::cellSize));
	// The areaMask field accepts a number or a list in the data, but the agent receives the
	// finished bit mask in both cases.
	registry.Register<NavMeshAgent>("NavMeshAgent")
	    .Field<float>("speed", [](NavMeshAgent& a, float v) { a.SetSpeed(v); })
	    .Field<float>("acceleration", [](NavMeshAgent& a, float v) { a.SetAcceleration(v); })
	    .Field<float>("radius", [](NavMeshAgent& a, float v) { a.SetRadius(v); })
	    .Field<float>("stoppingDistance", [](NavMeshAgent& a, float v) { a.SetStoppingDistance(v); })
	    .Field<NavAreaMask>("areaMask", [](NavMeshAgent& a, NavAreaMask v) { a.SetAreaMask(v.value); })
	    .Field<bool>("updatePosition", [](NavMeshAgent& a, bool v) { a.SetUpdatePosition(v); });
}

// Most fields here are public members bound directly, so assigning one runs no code of the
// renderer; a new field that needs a reaction to its change has to use a lambda with a setter
// instead.
void RegisterRendering(TypeRegistry& registry)
{
	// The layer is read as SortingLayerName, which refuses an unknown name, and only then moved
	// into the plain string member. Sprites, shapes, trails and particle emitters share this check
	// through the base.
	registry.Register<Renderer>("Renderer")
	    .Field("color", &Renderer::color)
	    .Field<SortingLayerName>("sortingLayerName",
	                             [](Renderer& r, SortingLayerName v) { r.sortingLayerName = std::move(v.value); })
	    .Field("sortingOrder", &Renderer::sortingOrder)
	    .Field("renderQueue", &Renderer::renderQueue);
	// The four fill fields appear flat in the data but live in the nested fill member, which a
	// pointer to a member of SpriteRenderer cannot reach; hence the lambdas. A fillAmount of 0.25
	// ends up in fill.amount.
	registry.Register<SpriteRenderer, Renderer>("SpriteRenderer")
	    .Field("sprite", &SpriteRenderer::sprite)
	    .Field("flipX", &SpriteRenderer::flipX)
	    .Field("flipY", &SpriteRenderer::flipY)
	    .Field("drawSize", &SpriteRenderer::drawSize)
	    .Field<SpriteFill::Method>("fillMethod", [](SpriteRenderer& r, SpriteFill::Method v) { r.fill.method = v; })
	    .Field<int>("fillOrigin", [](SpriteRenderer& r, int v) { r.fill.origin = v; })
	    .Field<float>("fillAmount", [](SpriteRenderer& r, float v) { r.fill.amount = v; })
	    .Field<bool>("fillClockwise", [](SpriteRenderer& r, bool v) { r.fill.clockwise = v; });
	registry.Register<ShapeRenderer, Renderer>("ShapeRenderer")
	    .Field("shape", &ShapeRenderer::shape)
	    .Field("size", &ShapeRenderer::size)
	    .Field("innerRadius", &ShapeRenderer::innerRadius)
	    .Field("arcDegrees", &ShapeRenderer::arcDegrees)
	    .Field("segments", &ShapeRenderer::segments);
	registry.Register<TrailRenderer, Renderer>("TrailRenderer")
	    .Field("time", &TrailRenderer::time)
	    .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
	    .Field("startWidth", &TrailRenderer::startWidth)
	    .Field("endWidth", &TrailRenderer::endWidth)
	    .Field("startColor", &TrailRenderer::startColor)
	    .Field("endColor", &TrailRenderer::endColor)
	    .Field("emitting", &TrailRenderer::emitting);
	// Range and Burst are small value types nested in the emitter. They are registered under
	// dotted names of their own, ahead of the emitter, so that a field of such a type can be
	// described by its parts.
	registry.Register<ParticleEmitter::Range>("ParticleEmitter.Range")
	    .Field("min", &ParticleEmitter::Range::min)
	    .Field("max", &ParticleEmitter::Range::max);
	registry.Register<ParticleEmitter::Burst>("ParticleEmitter.Burst")
	    .Field("time", &ParticleEmitter::Burst::time)
	    .Field("count", &ParticleEmitter::Burst::count);
	registry.Register<ParticleEmitter, Renderer>("ParticleEmitter")
	    .Field("duration", &ParticleEmitter::duration)
	    .Field("looping", &ParticleEmitter::looping)
	    .Field("playOnAwake", &ParticleEmitter::playOnAwake)
	    .Field("lifetime", &ParticleEmitter::lifetime)
	    .Field("speed", &ParticleEmitter::speed)
	    .Field("size", &ParticleEmitter::size)
	    .Field("endSize", &ParticleEmitter::endSize)
	    .Field("startColor", &ParticleEmitter::startColor)
	    .Field("endColor", &ParticleEmitter::endColor)
	    .Field("ratePerSecond", &ParticleEmitter::ratePerSecond)
	    .Field("bursts", &ParticleEmitter::bursts)
	    .Field("radius", &ParticleEmitter::radius)
	    .Field("spreadDegrees", &ParticleEmitter::spreadDegrees)
	    .Field("gravity", &ParticleEmitter::gravity)
	    .Field("maxParticles", &ParticleEmitter::maxParticles)
	    .Field("worldSpace", &ParticleEmitter::worldSpace)
	    .Field("sprite", &ParticleEmitter::sprite)
	    .Field("seed", &ParticleEmitter::seed);
	registry.Register<Camera>("Camera")
	    .Field("orthographicSize", &Camera::orthographicSize)
	    .Field("backgroundColor", &Camera::backgroundColor)
	    .Field("depth", &Camera::depth)
	    .Field("clearBackground", &Camera::clearBackground);
}

// The order of the calls in this helper matters: the RectTransform setters work on what is already
// set, so a new field belongs after those it depends on.
void RegisterLayout(TypeRegistry& registry)
{
	// Anchors and pivot before size, size before the positions and offsets that depend on them.
	registry.Register<RectTransform>("RectTransform")
	    .Field<Vector2>("anchorMin", [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); })
	    .Field<Vector2>("anchorMax", [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); })
	    .Field<Vector2>("pivot", [](RectTransform& r, Vector2 v) { r.SetPivot(v); })
	    .Field<Vector2>("sizeDelta", [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); })
	    .Field<Vector2>("anchoredPosition", [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); })
	    .Field<Vector2>("offsetMin", [](RectTransform& r, Vector2 v) { r.SetOffsetMin(v); })
	    .Field<Vector2>("offsetMax", [](RectTransform& r, Vector2 v) { r.SetOffsetMax(v); });
	// Canvas is registered without a base, so it lists its sorting fields itself, with the layer
	// name checked in the same way as for a Renderer.
	registry.Register<Canvas>("Canvas")
	    .Field("renderMode", &Canvas::renderMode)
	    .Field("sortingOrder", &Canvas::sortingOrder)
	    .Field<SortingLayerName>("sortingLayerName",
	                             [](Canvas& c, SortingLayerName v) { c.sortingLayerName = std::move(v.value); })
	    .Field("worldCamera", &Canvas::worldCamera)
	    .Field("scaleMode", &Canvas::scaleMode)
	    .Field("scaleFactor", &Canvas::scaleFactor)
	    .Field("referenceResolution", &Canvas::referenceResolution)
	    .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
	registry.Register<CanvasGroup>("CanvasGroup")
	    .Field("alpha", &CanvasGroup::alpha)
	    .Field("interactable", &CanvasGroup::interactable)
	    .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
	    .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
	// Has no fields to set, but must be registered all the same for its name to be known.
	registry.Register<RectMask>("RectMask");
}

void RegisterGraphics(TypeRegistry& registry)
{
	// Gives Image and Text their color and raycastTarget, which is why neither lists them.
	registry.Register<Graphic>("Graphic")
	    .Field("color", &Graphic::color)
	    .Field("raycastTarget", &Graphic::raycastTarget);
	// Only fillAmount goes through a setter; the other fields are stored exactly as read.
	registry.Register<Image, Graphic>("Image")
	    .Field("sprite", &Image::sprite)
	    .Field("type", &Image::type)
	    .Field("fillMethod", &Image::fillMethod)
	    .Field("fillOrigin", &Image::fillOrigin)
	    .Field<float>("fillAmount", [](Image& i, float v) { i.SetFillAmount(v); })
	    .Field("fillClockwise", &Image::fillClockwise)
	    .Field("preserveAspect", &Image::preserveAspect);
	registry.Register<Text, Graphic>("Text")
	    .Field("text", &Text::text)
	    .Field("fontSize", &Text::fontSize)
	    .Field("fontStyle", &Text::fontStyle)
	    .Field("alignment", &Text::alignment)
	    .Field("richText", &Text::richText)
	    .Field("wrap", &Text::wrap)
	    .Field("lineSpacing", &Text::lineSpacing)
	    .Field("outlineWidth", &Text::outlineWidth)
	    .Field("outlineColor", &Text::outlineColor);
}

void RegisterWidgets(TypeRegistry& registry)
{
	// Registered by itself because the four state colours form one value, apart from the widget
	// that uses them.
	registry.Register<Selectable::ColorBlock>("Selectable.ColorBlock")
	    .Field("normal", &Selectable::ColorBlock::normal)
	    .Field("highlighted", &Selectable::ColorBlock::highlighted)
	    .Field("pressed", &Selectable::ColorBlock::pressed)
	    .Field("disabled", &Selectable::ColorBlock::disabled);
	// The common part of Button, Toggle, Slider and InputField: a field added here becomes
	// available to all four.
	registry.Register<Selectable>("Selectable")
	    .Field("interactable", &Selectable::interactable)
	    .Field("targetGraphic", &Selectable::targetGraphic)
	    .Field("colors", &Selectable::colors);
	// Adds nothing to what Selectable offers.
	registry.Register<Button, Selectable>("Button");
	// The state is set without a notice, as are the slider's value and the input field's text
	// below: filling in a widget from data is not a change made by the player, and listeners
	// should not take it for one.
	registry.Register<Toggle, Selectable>("Toggle")
	    .Field("graphic", &Toggle::graphic)
	    .Field<bool>("isOn", [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); });
	// The range before the value, which it bounds.
	registry.Register<Slider, Selectable>("Slider")
	    .Field("fillRect", &Slider::fillRect)
	    .Field("handleRect", &Slider::handleRect)
	    .Field("direction", &Slider::direction)
	    .Field("minValue", &Slider::minValue)
	    .Field("maxValue", &Slider::maxValue)
	    .Field("wholeNumbers", &Slider::wholeNumbers)
	    .Field<float>("value", [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
	// The text after the label that shows it.
	registry.Register<InputField, Selectable>("InputField")
	    .Field("textComponent", &InputField::textComponent)
	    .Field("placeholder", &InputField::placeholder)
	    .Field("contentType", &InputField::contentType)
	    .Field("characterLimit", &InputField::characterLimit)
	    .Field<std::string>("text", [](InputField& f, std::string v) { f.SetTextWithoutNotify(v); });
	// Registered without Selectable as its base, so data cannot give it interactable or colors;
	// the same holds for ScrollList.
	registry.Register<FloatingJoystick>("FloatingJoystick")
	    .Field("handleRange", &FloatingJoystick::handleRange)
	    .Field("deadZone", &FloatingJoystick::deadZone)
	    .Field("hideWhenReleased", &FloatingJoystick::hideWhenReleased)
	    .Field("background", &FloatingJoystick::background)
	    .Field("handle", &FloatingJoystick::handle);
	registry.Register<ScrollList>("ScrollList")
	    .Field("orientation", &ScrollList::orientation)
	    .Field("spacing", &ScrollList::spacing)
	    .Field("paddingStart", &ScrollList::paddingStart)
	    .Field("paddingEnd", &ScrollList::paddingEnd)
	    .Field("inertia", &ScrollList::inertia)
	    .Field("decelerationRate", &ScrollList::decelerationRate)
	    .Field("scrollSensitivity", &ScrollList::scrollSensitivity);
	registry.Register<ScrollListCell>("ScrollListCell").Field("cellIdentifier", &ScrollListCell::cellIdentifier);
}

// These types are bound purely by member pointer, so nothing is started or checked at the moment a
// field is assigned.
void RegisterSoundAndAnimation(TypeRegistry& registry)
{
	registry.Register<AudioSource>("AudioSource")
	    .Field("clip", &AudioSource::clip)
	    .Field("loop", &AudioSource::loop)
	    .Field("mute", &AudioSource::mute)
	    .Field("volume", &AudioSource::volume)
	    .Field("playOnAwake", &AudioSource::playOnAwake)
	    .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
	registry.Register<Animator>("Animator")
	    .Field("controller", &Animator::controller)
	    .Field("speed", &Animator::speed)
	    .Field("unscaledTime", &Animator::unscaledTime);
}
} // namespace

// May be called repeatedly. The static's initialiser runs on the first call, and C++ makes other
// threads that arrive meanwhile wait for it; later calls find it done. Should a helper throw, the
// static stays uninitialised and the next call starts again from the enums.
void EngineTypes::Register()
{
	static const bool registered = []
	{
		TypeRegistry& registry = TypeRegistry::Instance();
		// Enum names go in before the types whose fields are written with them. A new helper has
		// to be called from this list, or its types stay unknown to the registry.
		RegisterEnums(registry);
		RegisterPhysics(registry);
		RegisterNavigation(registry);
		RegisterRendering(registry);
		RegisterLayout(registry);
		RegisterGraphics(registry);
		RegisterWidgets(registry);
		RegisterSoundAndAnimation(registry);
		// The value itself carries no meaning; it gives the static something to hold.
		return true;
	}();
	(void)registered;
}

} // namespace Engine
