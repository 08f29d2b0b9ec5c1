/*
 * Objects are built from JSON templates and then checked through their components, physics
 * queries, navigation samples, captured pixels and clicks. A test writes a template into a
 * temporary folder that serves as the resource root, instantiates it from there and looks up
 * children by path. The resource root, sorting layers, navigation mesh and trigger log are shared
 * beyond a single test, so the fixture sets or clears them around the test body. Later tests cover
 * the failures: a malformed field refuses the whole template, while a sprite that cannot be found
 * is only logged.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "PhysicsTestHelpers.h"
#include "PlatformFixture.h"
#include "TempFolder.h"
#include "engine/EngineTypes.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshRegion.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace
{
// Adds to the platform fixture a private resource folder, three named sorting layers and a
// component type that exists only for tests.
class EngineTypesTest : public PlatformTest
{
protected:
	// The base comes first, since it prepares the engine that the rest is added to. The test type,
	// the layers and the root must be in place before the first Clone, because templates refer to
	// types, layers and files by name.
	void SetUp() override
	{
		PlatformTest::SetUp();
		TypeRegistry::Instance().Register<PhysicsTest::TriggerLog>("Test.TriggerLog");
		SortingLayer::SetLayers({"Default", "Ground", "Unit"});
		Resources::SetRoot(folder.Path());
		PhysicsTest::Log().clear();
	}
	// Puts back the state that the fixture's base does not know about. The folder is a member and
	// outlives this call, so the resource root is moved off it before it is destroyed.
	void TearDown() override
	{
		PlatformTest::TearDown();
		NavMesh::Clear();
		SortingLayer::SetLayers({});
		Resources::SetRoot(KORVO_SOURCE_DIR "/Resources");
	}

	/// A clone of `json` written as the template at `path`.
	GameObject* Clone(const std::string& path, const char* json)
	{
		// The path is relative to the resource root and has no extension: "Prefab/Unit" is written
		// as Prefab/Unit.json and instantiated as "Prefab/Unit". The result is null when the
		// template is refused, so tests check it before use.
		folder.Write(path + ".json", json);
		return Templates::Instantiate(path);
	}

	// Looks up a component on a descendant by its path below the root, such as "Play/Label". A
	// path that leads nowhere gives null instead of a crash, and the root's own name is not part
	// of the path.
	template <typename T> static T* Find(GameObject* root, const char* path)
	{
		Transform* found = root->GetTransform()->Find(path);
		return found ? found->GetGameObject()->GetComponent<T>() : nullptr;
	}

	// Compares red, green and blue one by one and ignores alpha. With the default tolerance, 252
	// matches an expected 255 and 251 does not, which allows for rounding in blending but not for
	// another colour.
	static bool Near(Color32 pixel, Color expected, int tolerance = 3)
	{
		const Color32 e = Color32::From(expected);
		return std::abs(pixel.r - e.r) <= tolerance && std::abs(pixel.g - e.g) <= tolerance &&
		       std::abs(pixel.b - e.b) <= tolerance;
	}

	// Holds the templates and other resources of one test; the resource root points here from
	// SetUp to TearDown.
	TempFolder folder;
};

// A 10 x 10 room: a floor, a ledge of the jump area, a rock in the middle, a wall along the
// bottom edge and a trigger circle off to one side.
constexpr const char* kRoom = R"({
	"name": "Room",
	"components": [{"type": "NavMeshSurface", "fields": {"collectObjects": "Children", "agentRadius": 0.5}}],
	"children": [
		{"name": "Floor", "transform": {"position": [5, 5]},
		 "components": [{"type": "NavMeshRegion", "fields": {"size": [10, 10]}}]},
		{"name": "Ledge", "transform": {"position": [8, 8]},
		 "components": [{"type": "NavMeshRegion", "fields": {"area": "Jump",
			"outline": [[-2, -2], [2, -2], [2, 2], [-2, 2]]}}]},
		{"name": "Rock", "transform": {"position": [5, 5]},
		 "components": [{"type": "NavMeshObstacle", "fields": {"shape": "Box", "size": [2, 2]}}]},
		{"name": "Wall", "transform": {"position": [5, -0.5]}, "components": [
			{"type": "Rigidbody2D", "fields": {"bodyType": "Static", "gravityScale": 0}},
			{"type": "BoxCollider2D", "fields": {"size": [10, 1]}}]},
		{"name": "Gate", "transform": {"position": [2, 2]}, "components": [
			{"type": "CircleCollider2D", "fields": {"radius": 1.5, "isTrigger": true, "offset": [0.5, 0]}},
			{"type": "Test.TriggerLog"}]}
	]
})";
} // namespace

// One template exercises physics and navigation together. The physics checks rely on positions
// worked out from the JSON, and the navigation checks on a mesh built explicitly further down.
TEST_F(EngineTypesTest, ARoomOfDataHasItsWallsTriggersAndWalkableAreas)
{
	GameObject* room = Clone("Prefab/Room/Room_1", kRoom);
	ASSERT_NE(room, nullptr);

	auto* wall = Find<BoxCollider2D>(room, "Wall");
	ASSERT_NE(wall, nullptr);
	EXPECT_EQ(wall->GetSize(), Vector2(10, 1));
	EXPECT_EQ(Find<Rigidbody2D>(room, "Wall")->GetBodyType(), RigidbodyType2D::Static);
	// No frame has run yet, so the wall's body must have been created while cloning. The wall is 1
	// high and centred at y = -0.5, which puts its top at 0. The gate's circle ends at x = 4, so
	// the ray at x = 5 meets nothing before the wall.
	const RaycastHit2D down = Physics2D::Raycast({5, 3}, {0, -1});
	ASSERT_TRUE(down) << "the wall is in the world as soon as it is cloned";
	EXPECT_EQ(down.collider, wall);
	EXPECT_NEAR(down.point.y, 0.0f, 1e-4f);

	auto* gate = Find<CircleCollider2D>(room, "Gate");
	ASSERT_NE(gate, nullptr);
	EXPECT_TRUE(gate->IsTrigger());
	EXPECT_FLOAT_EQ(gate->GetRadius(), 1.5f);
	// The gate stands at (2, 2) and its collider is shifted by 0.5 in x.
	EXPECT_EQ(gate->GetWorldShape().center, Vector2(2.5f, 2.0f));
	// The centres are 1.0 apart and the radii add up to 1.8, so hero starts inside the gate. One
	// frame as long as a fixed step is enough for the contact to be reported to both sides.
	GameObject* hero = PhysicsTest::Circle("hero", {3.5f, 2.0f}, 0.3f, false);
	Frames(1, Time::kFixedDeltaTime);
	EXPECT_EQ(PhysicsTest::Log(), (std::vector<std::string>{"Gate+hero", "hero+Gate"}));

	// A region outside the room: the room's surface collects its own children only.
	GameObject::Create("Elsewhere")->AddComponent<NavMeshRegion>()->SetSize({4, 4});
	auto* surface = room->GetComponent<NavMeshSurface>();
	EXPECT_EQ(surface->GetCollectObjects(), NavMeshSurface::CollectObjects::Children);
	ASSERT_TRUE(surface->BuildNavMesh());
	NavMeshHit hit;
	// The rock reaches from 4 to 6, and the agent radius widens that to 3.5 and 6.5. From y = 5.2
	// the upper edge is 1.3 away, the sides 1.5 and the lower edge 1.7, so the nearest point is
	// unambiguous. Starting at the exact centre would leave a tie.
	ASSERT_TRUE(NavMesh::SamplePosition({5, 5.2f}, hit, 3.0f, NavMesh::kAllAreas));
	EXPECT_NEAR(hit.position.y, 6.5f, 0.12f) << "from inside the rock to its edge plus the agent radius";
	// The ledge spans 6 to 10 and lies on top of the floor, so this point belongs to both regions.
	// The mask in the hit has a single bit, shifted by the area's index.
	ASSERT_TRUE(NavMesh::SamplePosition({8, 8}, hit, 0.1f, NavMesh::kAllAreas));
	EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Jump")) << "the later region's area counts";
	ASSERT_TRUE(NavMesh::SamplePosition({2, 8}, hit, 0.1f, NavMesh::kAllAreas));
	EXPECT_EQ(hit.mask, 1 << NavMesh::GetAreaFromName("Walkable"));
	// The outside region covers -2 to 2 around the origin and would make this point walkable if it
	// were collected. The room's own mesh starts 0.5 in from its corner, about 0.71 away, which is
	// beyond the search distance of 0.3.
	EXPECT_FALSE(NavMesh::SamplePosition({0, 0}, hit, 0.3f, NavMesh::kAllAreas)) << "not the region outside";
	GameObject::Destroy(hero);
}

// Covers the two ways to write an area mask, a list of names and a plain number, along with the
// agent's ordinary settings.
TEST_F(EngineTypesTest, AgentsTakeTheirSettingsAndAreasByName)
{
	GameObject* unit = Clone("Prefab/Unit", R"({"name": "Unit", "components": [{"type": "NavMeshAgent", "fields": {
		"speed": 4, "acceleration": 20, "radius": 0.3, "stoppingDistance": 0.2, "areaMask": ["Walkable", "Jump"],
		"updatePosition": false}}]})");
	ASSERT_NE(unit, nullptr);
	const auto* agent = unit->GetComponent<NavMeshAgent>();
	EXPECT_FLOAT_EQ(agent->GetSpeed(), 4.0f);
	EXPECT_FLOAT_EQ(agent->GetAcceleration(), 20.0f);
	EXPECT_FLOAT_EQ(agent->GetRadius(), 0.3f);
	EXPECT_FLOAT_EQ(agent->GetStoppingDistance(), 0.2f);
	// Each name sets the bit of its area's index, so the two names give bits 0 and 2.
	EXPECT_EQ(agent->GetAreaMask(), 0b101);
	EXPECT_FALSE(agent->GetUpdatePosition());
	// A number is taken as the mask itself, and -1 has all bits set. The template also has no
	// name, which is allowed.
	GameObject* any = Clone("Prefab/Any", R"({"components": [{"type": "NavMeshAgent", "fields": {"areaMask": -1}}]})");
	EXPECT_EQ(any->GetComponent<NavMeshAgent>()->GetAreaMask(), NavMesh::kAllAreas);
}

// The display is 200 x 100 pixels; the camera of size 5 shows 20 x 10 world units, 10 pixels each.
TEST_F(EngineTypesTest, SpriteAndShapeRenderersOfDataDrawWhereAndHowTheySay)
{
	// The camera sits at z = -10 so that objects at z = 0 are in front of it. Its black background
	// is what the checks for empty pixels compare with.
	GameObject* eye = Clone("Prefab/Eye", R"({"name": "Eye", "tag": "MainCamera",
		"transform": {"position": [0, 0, -10]},
		"components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": "#000000"}}]})");
	ASSERT_NE(eye, nullptr);
	GameObject* props = Clone("Prefab/Props", R"({"name": "Props", "children": [
		{"name": "Shadow", "transform": {"position": [-5, 0]}, "components": [{"type": "ShapeRenderer",
			"fields": {"shape": "Box", "size": [2, 2], "color": "#00FF00", "sortingLayerName": "Ground",
			           "sortingOrder": 50}}]},
		{"name": "Body", "transform": {"position": [-5, 0]}, "components": [{"type": "SpriteRenderer",
			"fields": {"sprite": "Circle", "color": [0, 0, 1], "sortingLayerName": "Unit", "flipX": true}}]},
		{"name": "Marker", "transform": {"position": [5, 0]}, "components": [{"type": "ShapeRenderer",
			"fields": {"size": [2, 2], "innerRadius": 0.5, "color": "#FF0000"}}]},
		{"name": "Tile", "transform": {"position": [0, 3]}, "components": [{"type": "SpriteRenderer",
			"fields": {"sprite": "White", "drawSize": [2, 1]}}]}
	]})");
	ASSERT_NE(props, nullptr);
	auto* body = Find<SpriteRenderer>(props, "Body");
	ASSERT_TRUE(body && body->sprite);
	EXPECT_EQ(body->sprite->name, "Circle");
	EXPECT_TRUE(body->flipX);
	EXPECT_EQ(body->sortingLayerName, "Unit");
	EXPECT_EQ(Find<SpriteRenderer>(props, "Tile")->drawSize, Vector2(2, 1));
	// The template leaves the marker's shape out, so this checks the default.
	EXPECT_EQ(Find<ShapeRenderer>(props, "Marker")->shape, ShapeRenderer::Shape::Circle);

	// No frame is run between cloning and this call, so the capture has to show the clones as they
	// stand.
	const auto frame = Display::Instance().Capture();
	ASSERT_TRUE(frame);
	// World (-5, 0) is pixel (50, 50); the circle sprite is 1.28 units across, the box 2.
	EXPECT_TRUE(Near(frame->GetPixel(50, 50), Color::Blue())) << "the unit layer over any order of the ground";
	// Eight pixels are 0.8 units: past the circle's radius of 0.64 but within the box, which
	// reaches 1.0.
	EXPECT_TRUE(Near(frame->GetPixel(58, 50), Color::Green())) << "the box beyond the circle";
	// The marker's centre is at pixel (150, 50). The ring covers 0.5 to 1.0 units around it, so
	// the centre stays black and the pixel 0.8 units out is red.
	EXPECT_TRUE(Near(frame->GetPixel(150, 50), Color::Black())) << "the hole of the ring";
	EXPECT_TRUE(Near(frame->GetPixel(158, 50), Color::Red()));
	// World (0, 3) is pixel (100, 20) from the top; the tile is 20 x 10 pixels.
	EXPECT_TRUE(Near(frame->GetPixel(108, 20), Color::White()));
	// The tile covers rows 15 to 25, so row 27 is just below it. A draw size that ignored the
	// height of 1 and drew a 2 x 2 square would fail here.
	EXPECT_TRUE(Near(frame->GetPixel(108, 27), Color::Black()));
}

// The screen canvas is 200 x 100 UI units, one per pixel, its centre at pixel (100, 50).
TEST_F(EngineTypesTest, AUiTreeOfDataLaysOutDrawsAndClicks)
{
	// The three children place themselves in different ways: the bar is pinned to a corner, the
	// footer is stretched between anchors, and the button is centred by default with a label
	// filling it.
	GameObject* hud = Clone("Prefab/UI/HUD", R"({"name": "HUD", "transform": {"type": "RectTransform"},
		"components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpace", "sortingOrder": 5}}],
		"children": [
			{"name": "Bar", "transform": {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
				"pivot": [0, 1], "sizeDelta": [40, 20], "anchoredPosition": [10, -10]},
			 "components": [{"type": "Image", "fields": {"color": "#00FF00", "type": "Filled",
				"fillMethod": "Horizontal", "fillAmount": 0.5}}]},
			{"name": "Footer", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
				"pivot": [0.5, 0], "offsetMin": [5, 0], "offsetMax": [-5, 10]}},
			{"name": "Play", "transform": {"type": "RectTransform", "sizeDelta": [60, 30]},
			 "components": [{"type": "Image", "fields": {"color": "#0000FF"}},
				{"type": "Button", "fields": {"colors": {"pressed": [1, 0, 0]}}}],
			 "children": [{"name": "Label", "transform": {"type": "RectTransform", "anchorMin": [0, 0],
				"anchorMax": [1, 1], "sizeDelta": [0, 0]},
				"components": [{"type": "Text", "fields": {"text": "Play", "fontSize": 18,
					"alignment": "MiddleCenter", "fontStyle": "Bold", "color": "#FFFFFF"}}]}]}
		]})");
	ASSERT_NE(hud, nullptr);
	ASSERT_TRUE(hud->GetTransform()->IsRectTransform());
	EXPECT_EQ(hud->GetComponent<Canvas>()->sortingOrder, 5);

	auto* footer = static_cast<RectTransform*>(hud->GetTransform()->Find("Footer"));
	ASSERT_TRUE(footer->IsRectTransform());
	// The anchors span the full 200 units, and the offsets take 5 off at either end. Vertically
	// both anchors are at 0, so the height is just the distance between the offsets.
	EXPECT_FLOAT_EQ(footer->GetSize().x, 190.0f) << "stretched over the canvas less its offsets";
	EXPECT_FLOAT_EQ(footer->GetSize().y, 10.0f);

	auto* bar = Find<Image>(hud, "Bar");
	EXPECT_EQ(bar->type, Image::Type::Filled);
	EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0.5f);
	auto* label = Find<Text>(hud, "Play/Label");
	ASSERT_NE(label, nullptr);
	EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
	EXPECT_EQ(label->fontStyle, Font::Style::Bold);
	EXPECT_FALSE(label->raycastTarget) << "labels keep their default of not catching the pointer";
	auto* button = Find<Button>(hud, "Play");
	// The template names no target graphic. The button has to find the image beside it when it
	// wakes, which works only if that image has already been added.
	EXPECT_EQ(button->targetGraphic.Get(), Find<Image>(hud, "Play")) << "woken after its fields and siblings";
	EXPECT_EQ(button->colors.pressed, Color::Red());

	const auto frame = Display::Instance().Capture();
	// The bar spans pixels 10..50 across and 10..30 from the top; half of it is filled.
	EXPECT_TRUE(Near(frame->GetPixel(15, 20), Color::Green()));
	// The filled half ends at pixel 30, so 15 is inside it and 45 is in the empty part of the bar.
	EXPECT_TRUE(Near(frame->GetPixel(45, 20), Color::Black()));
	// The button covers columns 70 to 130, and column 72 is close enough to the edge to miss the
	// centred text.
	EXPECT_TRUE(Near(frame->GetPixel(72, 50), Color::Blue()));
	// Counting pixels with both red and blue high separates the white text from the blue button,
	// which has no red. A count is used because the exact shape of the letters depends on the
	// font.
	int white = 0;
	for (int x = 70; x < 130; ++x)
		for (int y = 35; y < 65; ++y)
			white += frame->GetPixel(x, y).r > 200 && frame->GetPixel(x, y).b > 200 ? 1 : 0;
	EXPECT_GT(white, 20) << "the label is drawn on the button";

	int clicks = 0;
	button->onClick.AddListener([&clicks] { ++clicks; });
	// The label stretches over the whole button and lies above it, so this point is on both. The
	// frames that follow let the scripted click play out.
	Script().Click({110, 50}, 0.0);
	Frames(3);
	EXPECT_EQ(clicks, 1) << "a click on the label reaches the button";
}

// Components that act as soon as they wake or are enabled would miss fields set later. The checks
// look at what those hooks leave behind: a playing source, a hidden mark, a moved fill.
TEST_F(EngineTypesTest, WakeAndEnableHooksSeeTheFieldsOfEveryKind)
{
	// The resource root points at the temporary folder, so the project's sounds and mixers must be
	// copied there before the template can refer to them.
	std::filesystem::copy(KORVO_SOURCE_DIR "/Resources/Sound", folder / "Sound",
	                      std::filesystem::copy_options::recursive);
	// The default state is the second in the list, so an animator that simply started in the first
	// one would be caught.
	folder.Write("Anim/Door.json", R"({"clips": [{"name": "Shut", "length": 1}, {"name": "Open", "length": 1}],
		"states": [{"name": "Shut", "clip": "Shut"}, {"name": "Open", "clip": "Open"}], "defaultState": "Open"})");
	// References to other objects are paths from the root of the template, not from the component
	// that holds them: the toggle on "Sound" names its own child as "Sound/Mark".
	GameObject* panel = Clone("Prefab/UI/Panel", R"({"name": "Panel", "transform": {"type": "RectTransform"},
		"components": [{"type": "Canvas"},
			{"type": "AudioSource", "fields": {"clip": "Sound/Clips/UI/Click", "playOnAwake": true, "loop": true,
				"outputAudioMixerGroup": {"mixer": "Sound/Mixers/Sfx", "group": "UI"}}},
			{"type": "Animator", "fields": {"controller": "Anim/Door"}},
			{"type": "ParticleEmitter", "fields": {"playOnAwake": false, "lifetime": {"min": 2, "max": 3},
				"bursts": [{"time": 0, "count": 5}]}}],
		"children": [
			{"name": "Sound", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"},
				{"type": "Toggle", "fields": {"isOn": true, "graphic": "Sound/Mark"}}],
			 "children": [{"name": "Mark", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]},
			{"name": "Music", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"},
				{"type": "Toggle", "fields": {"graphic": "Music/Mark"}}],
			 "children": [{"name": "Mark", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]},
			{"name": "Volume", "transform": {"type": "RectTransform"}, "components": [{"type": "Slider",
				"fields": {"value": 7.6, "wholeNumbers": true, "minValue": 0, "maxValue": 10, "fillRect": "Volume/Fill"}}],
			 "children": [{"name": "Fill", "transform": {"type": "RectTransform"}}]},
			{"name": "Name", "transform": {"type": "RectTransform"}, "components": [{"type": "InputField",
				"fields": {"text": "Abc", "textComponent": "Name/Label", "characterLimit": 8}}],
			 "children": [{"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]}
		]})");
	ASSERT_NE(panel, nullptr);

	auto* source = panel->GetComponent<AudioSource>();
	EXPECT_TRUE(source->IsPlaying()) << "the clip and group were there when it was enabled";
	ASSERT_NE(source->outputAudioMixerGroup, nullptr);
	// The template gives just the group's name, and the lookup finds it below the mixer's master
	// group.
	EXPECT_EQ(source->outputAudioMixerGroup->GetPath(), "Master/UI");
	EXPECT_TRUE(panel->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Open"));
	auto* particles = panel->GetComponent<ParticleEmitter>();
	// Playing on awake is turned off here, so the emitter must have had that field before it was
	// enabled.
	EXPECT_FALSE(particles->IsPlaying());
	EXPECT_FLOAT_EQ(particles->lifetime.max, 3.0f);
	ASSERT_EQ(particles->bursts.size(), 1u);
	EXPECT_EQ(particles->bursts[0].count, 5);

	EXPECT_TRUE(Find<Toggle>(panel, "Sound")->IsOn());
	EXPECT_FLOAT_EQ(Find<Image>(panel, "Sound/Mark")->GetTint().a, 1.0f);
	// This toggle has no isOn field and starts off. Its mark is transparent only if the graphic
	// was already set when the toggle applied its state.
	EXPECT_FLOAT_EQ(Find<Image>(panel, "Music/Mark")->GetTint().a, 0.0f) << "the mark was known when enabled";
	auto* slider = Find<Slider>(panel, "Volume");
	// Whole numbers round 7.6 to 8. On a range of 0 to 10 that is a fraction of 0.8, which the
	// fill's right anchor has to follow.
	EXPECT_FLOAT_EQ(slider->GetValue(), 8.0f);
	EXPECT_FLOAT_EQ(static_cast<RectTransform*>(panel->GetTransform()->Find("Volume/Fill"))->GetAnchorMax().x, 0.8f);
	// "text" comes before "textComponent" in the document; the label is set first all the same.
	EXPECT_EQ(Find<Text>(panel, "Name/Label")->text, "Abc");
	EXPECT_EQ(Find<InputField>(panel, "Name")->GetText(), "Abc");
}

// Runs a table of broken templates, each with one mistake. A case passes when the clone is null
// and the log names the file, the field and, where there is a choice, what would have been
// accepted.
TEST_F(EngineTypesTest, MalformedFieldsAreRefusedNamingTheFileAndTheField)
{
	// With the real mixer present, the case with the group "Voice" fails on the group and not on a
	// missing mixer file.
	std::filesystem::copy(KORVO_SOURCE_DIR "/Resources/Sound", folder / "Sound",
	                      std::filesystem::copy_options::recursive);
	// A template and the fragments that must all turn up in the log; their order and the wording
	// around them are left open.
	struct Case
	{
		const char* json;
		std::vector<const char*> mentions;
	};
	// Some cases need a closer look. In the area mask list the first entry is valid, so the
	// message must point at index 1. The fill path "." means the root itself, which exists but has
	// a plain transform. The anchor case puts a UI field on such a transform, and Graphic is a
	// known type that cannot be added on its own.
	const Case cases[] = {
	    {R"({"components": [{"type": "Rigidbody2D", "fields": {"bodyType": "Floating"}}]})",
	     {"Rigidbody2D", "'bodyType'", "\"Dynamic\", \"Kinematic\", \"Static\"", "Floating"}},
	    {R"({"transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"renderMode": 2}}]})",
	     {"'renderMode'", "\"WorldSpace\""}},
	    {R"({"components": [{"type": "NavMeshRegion", "fields": {"area": "Lava"}}]})",
	     {"'area'", "Lava", "\"Walkable\""}},
	    {R"({"components": [{"type": "NavMeshAgent", "fields": {"areaMask": ["Walkable", 16]}}]})",
	     {"'areaMask'", "[1]", "16"}},
	    {R"({"components": [{"type": "SpriteRenderer", "fields": {"sortingLayerName": "Sky"}}]})",
	     {"'sortingLayerName'", "Sky", "\"Ground\""}},
	    {R"({"components": [{"type": "SpriteRenderer", "fields": {"drawSize": [1]}}]})", {"'drawSize'", "[x, y]"}},
	    {R"({"components": [{"type": "Image", "fields": {"sprite": 5}}]})", {"'sprite'", "a sprite name"}},
	    {R"({"components": [{"type": "AudioSource", "fields": {"clip": "Sound/Clips/Nope"}}]})",
	     {"'clip'", "Sound/Clips/Nope.wav"}},
	    {R"({"components": [{"type": "AudioSource", "fields": {"outputAudioMixerGroup":
			{"mixer": "Sound/Mixers/Sfx", "group": "Voice"}}}]})",
	     {"'outputAudioMixerGroup'", "no group 'Voice'"}},
	    {R"({"components": [{"type": "Animator", "fields": {"controller": "Anim/Nope"}}]})",
	     {"'controller'", "Anim/Nope"}},
	    {R"({"components": [{"type": "ParticleEmitter", "fields": {"lifetime": {"min": "long"}}}]})",
	     {"'lifetime'", "'min'", "a number"}},
	    {R"({"components": [{"type": "Slider", "fields": {"fillRect": "."}}]})", {"'fillRect'", "RectTransform"}},
	    {R"({"transform": {"anchorMin": [0, 0]}})", {"'anchorMin'", "no such field"}},
	    {R"({"components": [{"type": "Graphic"}]})", {"Graphic", "cannot be added"}},
	};
	for (size_t i = 0; i < std::size(cases); ++i)
	{
		// A path of its own ties the file name in the log to this case.
		const std::string path = "Prefab/Bad" + std::to_string(i);
		// Created anew for each case, so a message from an earlier case cannot satisfy a later
		// one.
		LogCapture log;
		EXPECT_EQ(Clone(path, cases[i].json), nullptr) << cases[i].json;
		EXPECT_TRUE(log.Contains(path + ".json")) << "names the file: " << log.Text();
		for (const char* mention : cases[i].mentions)
			EXPECT_TRUE(log.Contains(mention)) << "case " << i << " should mention " << mention << ": " << log.Text();
	}
	// Counts over all cases together, so an object left half built by any one of them shows up
	// here.
	EXPECT_EQ(Runtime::Instance().ObjectCount(), 0u) << "nothing is built from a bad template";
}

// A well-formed sprite name that matches nothing is treated differently from a value of the wrong
// kind, such as the number 5 in the table above: the clone succeeds and the sprite stays null.
TEST_F(EngineTypesTest, ASpriteMissingWhenClonedIsLoggedAndEveryOtherFieldIsStillSet)
{
	// The capture has to exist before the clone, since the message is logged while cloning.
	LogCapture log;
	// The missing sprite stands between two other fields and ahead of another component, so
	// stopping at it would leave something visibly unset.
	GameObject* unit = Clone("Prefab/Unit", R"({"name": "Unit", "children": [{"name": "Body", "components": [
		{"type": "SpriteRenderer", "fields": {"color": "#FF0000", "sprite": "Hero_Idle", "sortingOrder": 3}},
		{"type": "CircleCollider2D", "fields": {"radius": 2}}]}]})");
	ASSERT_NE(unit, nullptr) << "the sprite's atlas may be loaded later; the clone goes ahead without it";
	auto* body = Find<SpriteRenderer>(unit, "Body");
	EXPECT_EQ(body->sprite, nullptr);
	EXPECT_EQ(body->color, Color::Red());
	EXPECT_EQ(body->sortingOrder, 3) << "a field after the missing sprite";
	EXPECT_FLOAT_EQ(Find<CircleCollider2D>(unit, "Body")->GetRadius(), 2.0f) << "a component after it";
	// The message must be enough to find the spot: template, object, component, field and the name
	// that was not found.
	for (const char* mention : {"Prefab/Unit", "'Body'", "SpriteRenderer", "'sprite'", "Hero_Idle"})
		EXPECT_TRUE(log.Contains(mention)) << mention << ": " << log.Text();
}
