// The popup and the sub-state that korvo-tables writes (tests/fixtures/codegen, kept in step with the tool by
// CodeGenTest) compile against the framework and work as the hand-written ones do.
#include "Korvo/Events/EventName.h"
#include "Korvo/Events/EventParam.h"
#include "TemplateFixture.h"
#include "tests/fixtures/codegen/SamplePopupState.h"
#include "tests/fixtures/codegen/UILobbyShopState.h"

using namespace Korvo::UI;
using Korvo::UIStateManager;

namespace
{
// Adds a plain view for the generated popup to the template set-up, so the popup can be opened
// without a designed prefab.
class GeneratedClassesTest : public TemplateTest
{
protected:
	void SetUp() override
	{
		TemplateTest::SetUp();
		RegisterBareView<SamplePopupView>("SamplePopup");
	}
};

/// Counts its refreshes, as a view filled in by hand would draw.
class CountingPopupView : public SamplePopupView
{
public:
	int refreshes = 0;
	// Counting stands in for drawing, so a test can tell a missing refresh from a doubled one.
	void OnRefresh() override { ++refreshes; }
};
} // namespace

TEST_F(GeneratedClassesTest, AGeneratedPopupOpensWithAFreshRecordAndGivesItBackOnClose)
{
	// Opened with a null parameter, the popup has to make its own record, with the default name
	// and path that lead to its prefab.
	const auto popup = std::dynamic_pointer_cast<SamplePopupState>(
	    screen->AddPopup(Korvo::StateClass::Of<SamplePopupState>(), nullptr));
	ASSERT_NE(popup, nullptr);
	ASSERT_NE(popup->View(), nullptr) << "cloned from Prefab/Template/SamplePopup";
	EXPECT_EQ(popup->View()->GetTransform()->GetParent(), root);
	SamplePopupParam* record = popup->Model()->Param();
	ASSERT_NE(record, nullptr);
	EXPECT_EQ(record->popupName, "SamplePopup");
	EXPECT_EQ(record->popupPath, "Prefab/Template/");
	EXPECT_FALSE(popup->IsLockClose());

	UIStateManager::Send(EventName::ClosePopup);
	EXPECT_TRUE(screen->IsEmptyPopup());
	// The address of the next created record is compared with the closed one. They match if the
	// close returned the record to the pool and Create takes it from there.
	EXPECT_EQ(SamplePopupParam::Create().get(), record) << "the closed popup gave its record back to the pool";
}

TEST_F(GeneratedClassesTest, AGeneratedPopupIsDrawnWhenItOpensWithTheRecordOfItsMessage)
{
	// Registers a builder under the path that SetUp already used, so the popup opened below gets
	// the counting view.
	Engine::Templates::RegisterBuilder("Prefab/Template/SamplePopup",
	                                   [](Engine::Transform* parent)
	                                   {
		                                   auto* object = Engine::GameObject::CreateWith<Engine::RectTransform>(
		                                       "SamplePopup", parent);
		                                   object->AddComponent<CountingPopupView>();
		                                   return object;
	                                   });
	const auto record = SamplePopupParam::Create();
	// The message's record is wrapped in an event parameter. The model must work on that very
	// object, since the caller may hold on to it.
	const auto popup = std::dynamic_pointer_cast<SamplePopupState>(
	    screen->AddPopup(Korvo::StateClass::Of<SamplePopupState>(), EventParam<>::Hold(record)));
	ASSERT_NE(popup, nullptr);
	EXPECT_EQ(popup->Model()->Param(), record.get());
	const auto* view = dynamic_cast<CountingPopupView*>(popup->View());
	ASSERT_NE(view, nullptr);
	// Exactly one: 0 would leave the popup undrawn on opening, and 2 would draw it twice.
	EXPECT_EQ(view->refreshes, 1);
}

TEST_F(GeneratedClassesTest, AGeneratedSubStateShowsItsViewWhileItRuns)
{
	// The sub-state doesn't create its view but looks for one in the scene, so canvas and view
	// have to exist first. The canvas starts disabled, so finding it enabled later is the state's
	// doing.
	Engine::Canvas* canvas = Engine::Canvas::Create("Shop");
	auto* view = canvas->GetGameObject()->AddComponent<Korvo::UILobbyShopView>();
	view->Canvas = canvas;
	canvas->SetEnabled(false);

	const auto state = UIStateManager::Instance()->AddSubStateImmediately<Korvo::UILobbyShopState>();
	ASSERT_NE(state, nullptr);
	EXPECT_EQ(state->View(), view) << "found in the scene";
	ASSERT_NE(state->Model(), nullptr);
	// View and state share one model, so what the state changes is what the view reads.
	EXPECT_EQ(view->Model(), state->Model());
	EXPECT_TRUE(canvas->IsEnabled());

	// Removing the state hides the canvas and leaves the scene object alive, as the next line
	// still reads it.
	UIStateManager::Instance()->RemoveSubStateImmediately<Korvo::UILobbyShopState>();
	EXPECT_FALSE(canvas->IsEnabled());
}
