/*
 * Plays scripted pointer, key and joystick input against real widgets and checks which of them
 * react. The fixture gives a test one canvas; MakeButton puts buttons on it that add their names
 * to the shared clicks list, and ClickAt plays a click and runs the frames it needs. Nothing
 * empties that list within a test, so an expected list also holds the earlier clicks. Elements are
 * placed from their parent's centre but the pointer from the bottom-left pixel: (-20, 0) on the
 * canvas is (80, 50) on screen.
 */
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Engine;

namespace
{
class UiEventTest : public PlatformTest
{
protected:
	void SetUp() override
	{
		PlatformTest::SetUp();
		canvas = Canvas::Create("Canvas");
	}

	/// A button with an image at a place of the canvas (centre origin) that logs its clicks.
	Button* MakeButton(const char* name, Transform* parent, Vector2 at, Vector2 size)
	{
		RectTransform* rect = Element(name, parent, at, size);
		// The image gives the pointer something to hit; the button then takes the click.
		rect->GetGameObject()->AddComponent<Image>();
		Button* button = rect->GetGameObject()->AddComponent<Button>();
		// The listener keeps the pointer, not a copy of the text, so name must outlive the button,
		// as a string literal does.
		button->onClick.AddListener([this, name] { clicks.push_back(name); });
		return button;
	}

	/// A click at a screen point (pixels from the bottom-left), played out.
	void ClickAt(Vector2 screen)
	{
		Script().Click(screen, 0.0);
		// The click is handled while frames run, so clicks may be read only after them.
		Frames(3);
	}

	Canvas* canvas = nullptr;
	std::vector<std::string> clicks;
};
} // namespace

// The canvas is 200 x 100; its centre (0, 0) is screen pixel (100, 50).
TEST_F(UiEventTest, AClickGoesToTheTopMostWidgetUnderThePointer)
{
	// On screen A covers x 50 to 110 and B x 90 to 150: x = 100 lies in both, x = 65 in A alone.
	MakeButton("A", canvas->GetTransform(), {-20, 0}, {60, 40});
	MakeButton("B", canvas->GetTransform(), {20, 0}, {60, 40});
	ClickAt({100, 50}); // both overlap here; B is the later sibling
	ClickAt({65, 50});  // only A
	ClickAt({10, 90});  // nothing
	EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));
	// Hits come front to back, so the widget that would get the click is at index 0.
	const auto hits = EventSystem::Instance().RaycastAll({100, 50});
	ASSERT_EQ(hits.size(), 2u);
	EXPECT_EQ(hits[0].gameObject->GetName(), "B");
}

TEST_F(UiEventTest, HoverFollowsAFrameLateAndAPressAtOnce)
{
	Button* a = MakeButton("A", canvas->GetTransform(), {0, 0}, {60, 40});
	ClickAt({100, 50});
	EXPECT_TRUE(EventSystem::Instance().IsPointerOverUI()) << "resting on A";
	a->GetGameObject()->SetActive(false);
	// Hover is worked out a frame late, so a single frame could still report the widget that has
	// gone.
	Frames(2);
	EXPECT_FALSE(EventSystem::Instance().IsPointerOverUI()) << "A went away under the resting pointer";

	MakeButton("B", canvas->GetTransform(), {0, 0}, {60, 40});
	Frames(2);
	EXPECT_TRUE(EventSystem::Instance().IsPointerOverUI()) << "B came under it";
	a->GetGameObject()->SetActive(true);
	// A was made before B and would lie under it. No frame runs between this and the click, so the
	// hover result still names B; the press has to look again to reach A.
	a->GetTransform()->SetAsLastSibling();
	ClickAt({100, 50}); // the same frame A is back on top
	EXPECT_EQ(clicks, (std::vector<std::string>{"A", "A"}));
}

TEST_F(UiEventTest, ChildrenPassTheirClicksUpToTheWidgetThatHandlesThem)
{
	Button* button = MakeButton("A", canvas->GetTransform(), {0, 0}, {80, 40});
	// The icon lies in front of the button and has no click handler, so its click has to climb to
	// the parent.
	RectTransform* icon = Element("icon", button->GetTransform(), {0, 0}, {20, 20});
	icon->GetGameObject()->AddComponent<Image>();
	Text* label = Element("label", button->GetTransform(), {0, 0}, {80, 40})->GetGameObject()->AddComponent<Text>();
	label->text = "Play";
	ClickAt({100, 50});
	EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
	const auto hits = EventSystem::Instance().RaycastAll({100, 50});
	ASSERT_FALSE(hits.empty());
	EXPECT_EQ(hits[0].gameObject->GetName(), "icon") << "labels do not catch the pointer; images do";
}

TEST_F(UiEventTest, GroupsAndInteractableFlagsDecideWhoReacts)
{
	MakeButton("A", canvas->GetTransform(), {0, 0}, {80, 40});
	Button* b = MakeButton("B", canvas->GetTransform(), {0, 0}, {80, 40});
	// B covers A exactly, so the empty list shows that B swallowed the click instead of passing it
	// down.
	b->interactable = false;
	ClickAt({100, 50});
	EXPECT_TRUE(clicks.empty()) << "a greyed-out button on top catches the pointer and does nothing";

	auto* group = b->GetGameObject()->AddComponent<CanvasGroup>();
	group->blocksRaycasts = false;
	ClickAt({100, 50});
	EXPECT_EQ(clicks, (std::vector<std::string>{"A"})) << "a group that does not block lets the pointer through";

	b->interactable = true;
	group->blocksRaycasts = true;
	// B's own flag is on again here, yet IsInteractable is false: the widget and its group must
	// both allow it.
	group->interactable = false;
	ClickAt({100, 50});
	EXPECT_EQ(clicks.size(), 1u) << "a group can switch its widgets off";
	EXPECT_FALSE(b->IsInteractable());

	// The group is put back first, so that the disabled canvas alone explains the missing click.
	group->interactable = true;
	canvas->SetEnabled(false);
	ClickAt({100, 50});
	EXPECT_EQ(clicks.size(), 1u) << "a disabled canvas takes no events";
	canvas->SetEnabled(true);
	ClickAt({100, 50});
	EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(UiEventTest, HigherCanvasesAndMasksDecideWhatThePointerReaches)
{
	MakeButton("Low", canvas->GetTransform(), {0, 0}, {200, 100});
	Canvas* popup = Canvas::Create("Popup");
	popup->sortingOrder = 5;
	// On screen the mask spans y 30 to 70 and Masked y 60 to 100, which leaves 60 to 70 to hit.
	// The click at y = 60 reaches Masked; the one at y = 80 is inside its rectangle but outside
	// the mask and falls through to Low, on the canvas below.
	RectTransform* viewport = Element("viewport", popup->GetTransform(), {0, 0}, {40, 40});
	viewport->GetGameObject()->AddComponent<RectMask>();
	MakeButton("Masked", viewport, {0, 30}, {40, 40}); // half of it sticks out above the mask
	ClickAt({100, 60});
	ClickAt({100, 80});
	EXPECT_EQ(clicks, (std::vector<std::string>{"Masked", "Low"}));
}

TEST_F(UiEventTest, WorldCanvasesAreHitThroughTheCamera)
{
	GameObject* eye = GameObject::Create("Camera");
	eye->GetTransform()->SetPosition({0, 0, -10});
	eye->AddComponent<Camera>(); // 20 x 10 world units, 10 pixels each
	Canvas* hud = Canvas::Create("UnitHud", Canvas::RenderMode::WorldSpace);
	hud->GetTransform()->SetPosition({4, 2, 0});
	// At this scale 200 x 100 canvas units become 2 x 1 world units, or 20 x 10 pixels, so the
	// button covers x 130 to 150 and y 65 to 75 on screen.
	hud->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
	hud->GetRectTransform()->SetSizeDelta({200, 100}); // 2 x 1 world units
	MakeButton("Hud", hud->GetTransform(), {0, 0}, {200, 100});
	ClickAt({140, 70}); // world (4, 2)
	// This is world x = 7, two units past the canvas's right edge at 5.
	ClickAt({170, 70});
	EXPECT_EQ(clicks, (std::vector<std::string>{"Hud"}));
}

TEST_F(UiEventTest, ADragTakenByAnotherWidgetIsNotAClick)
{
	// Counts the moves, to show that the drag reached this component.
	class DragCatcher : public Component, public DragHandler
	{
	public:
		int drags = 0;
		void OnBeginDrag(PointerEventData&) override {}
		void OnDrag(PointerEventData&) override { ++drags; }
		void OnEndDrag(PointerEventData&) override {}
	};
	RectTransform* list = Element("list", canvas->GetTransform(), {0, 0}, {200, 100});
	auto* catcher = list->GetGameObject()->AddComponent<DragCatcher>();
	// The press lands on Row, which is a child of the list, so the drag has to climb to the
	// catcher on the parent.
	MakeButton("Row", list, {0, 0}, {100, 20});
	Script().Drag({100, 50}, {100, 80}, 0.0, 0.2);
	Frames(20);
	EXPECT_TRUE(clicks.empty());
	EXPECT_GT(catcher->drags, 3);
	// About 2.2 pixels of movement, against 30 in the drag before.
	Script().Drag({100, 50}, {102, 51}, 0.0, 0.1);
	Frames(20);
	EXPECT_EQ(clicks, (std::vector<std::string>{"Row"})) << "a wobble under the drag threshold still clicks";
}

TEST_F(UiEventTest, TogglesSlidersAndInputFields)
{
	RectTransform* toggleRect = Element("toggle", canvas->GetTransform(), {-60, 30}, {30, 30});
	toggleRect->GetGameObject()->AddComponent<Image>();
	Toggle* toggle = toggleRect->GetGameObject()->AddComponent<Toggle>();
	Image* mark = Element("mark", toggleRect, {0, 0}, {20, 20})->GetGameObject()->AddComponent<Image>();
	// The mark lies over the toggle; with this off, the pointer goes to the toggle's own image.
	mark->raycastTarget = false;
	toggle->graphic = mark;
	toggle->SetIsOnWithoutNotify(false);
	std::vector<bool> changes;
	toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
	ClickAt({40, 80});
	EXPECT_TRUE(toggle->IsOn());
	EXPECT_FLOAT_EQ(mark->GetTint().a, 1.0f) << "the mark shows while on";
	ClickAt({40, 80});
	EXPECT_EQ(changes, (std::vector<bool>{true, false}));
	EXPECT_FLOAT_EQ(mark->GetTint().a, 0.0f);

	// A slider 100 wide from x = 50 to 150 at y = 20 on screen.
	RectTransform* track = Element("slider", canvas->GetTransform(), {0, -30}, {100, 20});
	track->GetGameObject()->AddComponent<Image>();
	Slider* slider = track->GetGameObject()->AddComponent<Slider>();
	// The fill starts with no size; the slider sets its anchors from the value.
	slider->fillRect = Element("fill", track, {0, 0}, {0, 0});
	slider->minValue = 0;
	slider->maxValue = 10;
	slider->wholeNumbers = true;
	// Outside the slider's range of 0 to 10, so a listener that was not called would show.
	float heard = -1.0f;
	slider->onValueChanged.AddListener([&](float v) { heard = v; });
	// The release at x = 125 is (125 - 50) / 100 = 0.75 of the track: 7.5 of 10, rounded to 8. The
	// fill follows the rounded value, hence 0.8 and not 0.75.
	Script().Drag({60, 20}, {125, 20}, 0.0, 0.2);
	Frames(20);
	EXPECT_FLOAT_EQ(slider->GetValue(), 8.0f) << "75 % along, rounded";
	EXPECT_FLOAT_EQ(heard, 8.0f);
	EXPECT_FLOAT_EQ(slider->fillRect->GetAnchorMax().x, 0.8f);
	// A value set from code is clamped to maxValue.
	slider->SetValue(25.0f);
	EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);

	RectTransform* fieldRect = Element("field", canvas->GetTransform(), {60, 30}, {60, 20});
	fieldRect->GetGameObject()->AddComponent<Image>();
	InputField* field = fieldRect->GetGameObject()->AddComponent<InputField>();
	field->textComponent = Element("text", fieldRect, {0, 0}, {60, 20})->GetGameObject()->AddComponent<Text>();
	field->contentType = InputField::ContentType::IntegerNumber;
	field->characterLimit = 3;
	std::string ended;
	field->onEndEdit.AddListener([&](const std::string& text) { ended = text; });
	ScriptedInput& typing = Script();
	// The field takes "-", "1" and "2", drops the "a", and is then full at three characters, so
	// ".34" is lost. Backspace turns "-12" into "-1", and Return ends the edit and drops the
	// focus.
	typing.Click({160, 80}, 0.0).Type("-1a2.34", 0.1).Press(KeyCode::Backspace, 0.2).Press(KeyCode::Return, 0.3);
	Frames(30);
	EXPECT_EQ(ended, "-1") << "digits and a leading minus only, three at most, one taken back";
	EXPECT_FALSE(field->IsFocused());
	// Text set from code passes through the same filter as typed text.
	field->SetText("12x");
	EXPECT_EQ(field->GetText(), "12");
}

TEST_F(UiEventTest, TheFloatingJoystickFollowsASteeringScript)
{
	FloatingJoystick* joystick = FloatingJoystick::Create(canvas->GetTransform());
	Frames(1);
	EXPECT_FLOAT_EQ(Input::JoystickRange(), 80.0f) << "80 units at a canvas scale of 1";
	// A full push to the right, pressed at (50, 30) and held for 0.5 s: ten frames later it is
	// still down, and after thirty more it has been let go.
	Script().Steer({1, 0}, 0.0, 0.5, Vector2{50, 30});
	Frames(10);
	EXPECT_TRUE(joystick->IsHeld());
	EXPECT_NEAR(joystick->Direction().x, 1.0f, 1e-4f);
	EXPECT_NEAR(joystick->Direction().y, 0.0f, 1e-4f);
	EXPECT_TRUE(joystick->background->GetGameObject()->IsActiveSelf()) << "shown where it was pressed";
	EXPECT_EQ(Input::TouchCount(), 1);
	Frames(30);
	EXPECT_EQ(joystick->Direction(), Vector2{});
	EXPECT_FALSE(joystick->IsHeld());
	EXPECT_EQ(Input::TouchCount(), 0);
	Script().Steer({0, -0.5f}, 0.0, 0.3, Vector2{50, 60});
	Frames(5);
	EXPECT_NEAR(joystick->Direction().y, -0.5f, 1e-4f) << "a half push reads half";
}
