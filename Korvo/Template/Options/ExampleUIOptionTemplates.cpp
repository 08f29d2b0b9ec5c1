/*
 * Builds the object trees of the option and common popups in code and registers a builder for each
 * under its template name. The builders follow one path: Build::Window makes the frame, AddView
 * puts the popup's view on it, and the labels, buttons and images are created inside the frame's
 * window. The view's fields are then pointed at the parts it works with, clicks are bound to
 * handlers, and the frame's root object is returned. Anything a view shows or recolours later must
 * be stored in its field here, because the builder's local pointers end with the call.
 */
#include "Korvo/Template/Options/ExampleUIOptionTemplates.h"

#include <string>

#include "Korvo/Template/Demo/ExampleLocalizeManager.h"
#include "Korvo/Template/Demo/ExampleResourceManager.h"
#include "Korvo/Template/Options/ExampleUICloudDataPopupView.h"
#include "Korvo/Template/Options/ExampleUILanguagePopupView.h"
#include "Korvo/Template/Options/ExampleUIOptionPopupView.h"
#include "Korvo/Template/Popups/ExampleUIAlertPopupView.h"
#include "Korvo/Template/Popups/ExampleUIAttPromptPopupView.h"
#include "Korvo/Template/Popups/ExampleUINetworkCheckPopupView.h"
#include "Korvo/Template/Popups/ExampleUIPopupParam.h"
#include "Korvo/Template/Popups/ExampleUIRatingUsPopupView.h"
#include "Korvo/Template/Popups/ExampleUITemplateBuilder.h"
#include "Korvo/Template/Popups/ExampleUITermsAgreePopupView.h"
#include "Korvo/UI/TextLabelLocalize.h"
#include "engine/GameObject.h"

using Engine::Color;
using Engine::Transform;
using Engine::UIBuilder;

namespace Korvo::UI
{
namespace
{
using Build = ExampleUITemplateBuilder;
// The colour of the buttons beside a popup's main action, such as Cancel, the language button and
// the links to the terms; main actions use Build::kConfirm or a sprite.
const Color kPlain{0.36f, 0.4f, 0.55f, 1.0f};

// The caption serves as the object's name as well as its text, so two wide buttons with one
// caption in the same window would share a name. `y` is measured from the {0.5, 0} anchor, not
// from the window's middle as in Body.
Engine::Button* WideButton(Transform* window, float y, const std::string& caption, Color colour)
{
	return UIBuilder::Button(caption, window, UIBuilder::At({0.5f, 0.0f}, {0.0f, y}, {520.0f, 140.0f}), caption, 54.0f,
	                         colour);
}

/// A button whose face is a sprite of the demo atlas, white-tinted so the sprite shows.
Engine::Button* SpriteButton(const std::string& name, Transform* parent, const UIBuilder::Place& place,
                             const std::string& caption, const char* sprite, float fontSize = 50.0f)
{
	Engine::Button* button = UIBuilder::Button(name, parent, place, caption, fontSize, Color::White());
	// A button without an image component keeps its plain white face; the caption and the click
	// still work.
	if (auto* image = button->GetComponent<Engine::Image>())
		image->sprite = Demo::ExampleResourceManager::GetSprite(sprite);
	return button;
}

// Centred text of a popup, placed by its offset `y` from the window's middle. Callers with a fixed
// text drop the returned label; the alert keeps it, as its text is not known when the window is
// built.
Engine::Text* Body(Transform* window, float y, const std::string& text, float height = 260.0f)
{
	Engine::Text* label =
	    UIBuilder::Label("Description", window, UIBuilder::At({0.0f, y}, {760.0f, height}), text, 46.0f, Build::kMuted,
	                     Engine::TextAnchor::MiddleCenter, Engine::Font::Style::Regular);
	// The sentences given here are longer than the 760 wide box, so they have to break into lines.
	label->wrap = true;
	return label;
}

// The alert is built without any wording: title, description and both captions start empty, and
// the view receives the labels that take them.
Engine::GameObject* BuildAlert(Transform* parent)
{
	const Build::Frame frame = Build::Window(ExampleUIAlertPopupParam::kTemplateName, parent, {900.0f, 800.0f}, "");
	auto* view = Build::AddView<ExampleUIAlertPopupView>(frame);
	view->goCloseButton = frame.closeButton->GetGameObject();
	// The title label is looked up by name and used without a check, so Build::Window has to
	// create a "Title" child of the window even when the title it is given is empty.
	view->textTitle = frame.window->Find("Title")->GetGameObject()->GetComponent<Engine::Text>();
	view->textDescription = Body(frame.window, 60.0f, "");
	// The two buttons are 360 wide and centred at -200 and 200, so they cover -380 to -20 and 20
	// to 380, with a gap of 40 between them.
	Engine::Button* confirm =
	    UIBuilder::Button("Confirm", frame.window, UIBuilder::At({0.5f, 0.0f}, {-200.0f, 130.0f}, {360.0f, 140.0f}), "",
	                      52.0f, Build::kConfirm);
	Engine::Button* cancel = UIBuilder::Button(
	    "Cancel", frame.window, UIBuilder::At({0.5f, 0.0f}, {200.0f, 130.0f}, {360.0f, 140.0f}), "", 52.0f, kPlain);
	Build::Bind(confirm, view, &ExampleUIAlertPopupView::OnConfirmClick);
	Build::Bind(cancel, view, &ExampleUIAlertPopupView::OnCancelClick);
	// The view gets whole button objects besides the labels, so it can show or hide a button
	// together with its caption.
	view->goConfirmButton = confirm->GetGameObject();
	view->goCancelButton = cancel->GetGameObject();
	view->textConfirm = confirm->GetComponentInChildren<Engine::Text>();
	view->textCancel = cancel->GetComponentInChildren<Engine::Text>();
	return frame.root->GetGameObject();
}

Engine::GameObject* BuildAttPrompt(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIAttPromptPopupParam::kTemplateName, parent, {900.0f, 760.0f}, "TRACKING");
	auto* view = Build::AddView<ExampleUIAttPromptPopupView>(frame);
	Body(frame.window, 60.0f, "The next screen asks whether this app may follow your activity to show better offers.");
	// The only button added here leads to OnCloseClick, so going on and closing the prompt take
	// the same path.
	Build::Bind(WideButton(frame.window, 130.0f, "CONTINUE", Build::kConfirm), view,
	            &ExampleUIAttPromptPopupView::OnCloseClick);
	return frame.root->GetGameObject();
}

// One column of the comparison, returned as a form whose references point at the labels just made.
// The device and the cloud use the same layout and differ in offset and caption, so a row added
// here appears on both sides and needs a field in CloudForm.
ExampleUICloudDataPopupView::CloudForm CloudColumn(Transform* window, float x, const std::string& caption)
{
	ExampleUICloudDataPopupView::CloudForm form;
	Engine::Image* card =
	    UIBuilder::Panel(caption, window, UIBuilder::At({x, 40.0f}, {400.0f, 560.0f}), Build::kCard, "Panel");
	Transform* box = card->GetTransform();
	// The form holds the card itself, the parent of all its labels, so switching this one object
	// off hides the whole column.
	form.Go = card->GetGameObject();
	UIBuilder::Label("Caption", box, UIBuilder::At({0.0f, 220.0f}, {380.0f, 80.0f}), caption, 46.0f, Color::White());
	// Makes a caption on the left half and a value on the right half, and returns the value's
	// label only. The halves are 180 wide and centred at -90 and 90, so they meet at the middle
	// without overlapping. The "Caption" suffix keeps the two object names apart.
	const auto row = [box](float y, const char* name)
	{
		UIBuilder::Label(std::string(name) + "Caption", box, UIBuilder::At({-90.0f, y}, {180.0f, 70.0f}), name, 38.0f,
		                 Build::kMuted, Engine::TextAnchor::MiddleLeft, Engine::Font::Style::Regular);
		return UIBuilder::Label(name, box, UIBuilder::At({90.0f, y}, {180.0f, 70.0f}), "", 44.0f, Color::White(),
		                        Engine::TextAnchor::MiddleRight);
	};
	form.TextLevel = row(110.0f, "LEVEL");
	form.TextGem = row(30.0f, "GEM");
	form.TextGold = row(-50.0f, "GOLD");
	form.TextTime = UIBuilder::Label("Time", box, UIBuilder::At({0.0f, -170.0f}, {380.0f, 70.0f}), "", 34.0f,
	                                 Build::kMuted, Engine::TextAnchor::MiddleCenter, Engine::Font::Style::Regular);
	return form;
}

Engine::GameObject* BuildCloudData(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUICloudDataPopupParam::kTemplateName, parent, {980.0f, 1000.0f}, "CLOUD DATA");
	auto* view = Build::AddView<ExampleUICloudDataPopupView>(frame);
	// Columns 400 wide at -220 and 220 cover -420 to -20 and 20 to 420, which fits the 980 wide
	// window.
	view->formLocal = CloudColumn(frame.window, -220.0f, "DEVICE");
	view->formCloud = CloudColumn(frame.window, 220.0f, "CLOUD");
	// This panel has the same place and size as the cloud column. The view's refresh switches
	// exactly one of the two on, so a change to the offset or size in CloudColumn has to be
	// repeated here.
	Engine::Image* none = UIBuilder::Panel("NoCloud", frame.window, UIBuilder::At({220.0f, 40.0f}, {400.0f, 560.0f}),
	                                       Build::kCard, "Panel");
	UIBuilder::Label("Text", none->GetTransform(), UIBuilder::Stretch(), "NO CLOUD DATA", 42.0f, Build::kMuted);
	view->goNotCloudFrame = none->GetGameObject();
	// Starts grey and without a caption; the view's OnRenewalButton sets both sprite and text from
	// the time left.
	Engine::Button* confirm = SpriteButton(
	    "Confirm", frame.window, UIBuilder::At({0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 140.0f}), "", "Button_Gray");
	Build::Bind(confirm, view, &ExampleUICloudDataPopupView::OnCloudActionClick);
	view->imageConfirmButton = confirm->GetComponent<Engine::Image>();
	view->textConfirm = confirm->GetComponentInChildren<Engine::Text>();
	return frame.root->GetGameObject();
}

Engine::GameObject* BuildLanguage(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUILanguagePopupParam::kTemplateName, parent, {900.0f, 1200.0f}, "LANGUAGE");
	auto* view = Build::AddView<ExampleUILanguagePopupView>(frame);
	const auto& languages = Demo::ExampleUILanguageFrame::Languages();
	// One wide button a row, so the longest name ("Chinese (Traditional)", and longer in German or
	// Russian) stays inside its button.
	for (size_t i = 0; i < languages.size(); ++i)
	{
		// Rows are 118 apart and 104 high, which leaves a gap of 14: the first lies at 330, the
		// second at 212, the third at 94. More languages extend the list downwards, so the
		// window's height of 1200 limits how many fit.
		const float y = 330.0f - static_cast<float>(i) * 118.0f;
		const std::string_view key = Demo::ExampleUILanguageFrame::LanguageKey(languages[i]);
		// Object names count from 1, so the language at index 0 becomes "Language_1". The caption
		// is localized once here; the component added below keeps the key for later changes.
		Engine::Button* button =
		    SpriteButton("Language_" + std::to_string(i + 1), frame.window, UIBuilder::At({0.0f, y}, {720.0f, 104.0f}),
		                 Demo::ExampleLocalizeManager::Localize(key), "Button_Gray", 40.0f);
		// The name follows the language chosen (ExampleLocalizeManager::ChangeLanguage).
		auto* name = button->GetComponentInChildren<Engine::Text>()->GetGameObject()->AddComponent<TextLabelLocalize>();
		// The key is a string_view; the component gets a string of its own.
		name->localizeKey = std::string(key);
		auto* language = button->GetGameObject()->AddComponent<Demo::ExampleUILanguageFrame>();
		language->systemLanguage = languages[i];
		language->imageButton = button->GetComponent<Engine::Image>();
		// The click goes to the row's own frame component, which knows its language, and not to
		// the popup's view.
		Build::Bind(button, language, &Demo::ExampleUILanguageFrame::OnClick);
		// The view's OnRefresh walks this list to renew the rows; a row left out would not be
		// redrawn after a change of language.
		view->languageFrames.emplace_back(language);
	}
	return frame.root->GetGameObject();
}

Engine::GameObject* BuildNetworkCheck(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUINetworkCheckPopupParam::kTemplateName, parent, {900.0f, 760.0f}, "NETWORK");
	auto* view = Build::AddView<ExampleUINetworkCheckPopupView>(frame);
	Body(frame.window, 60.0f, "Connect to the internet to go on.");
	// RETRY runs the view's OnConfirmClick, not OnCloseClick as the tracking prompt does.
	Build::Bind(WideButton(frame.window, 130.0f, "RETRY", Build::kConfirm), view,
	            &ExampleUINetworkCheckPopupView::OnConfirmClick);
	return frame.root->GetGameObject();
}

// Makes the caption and switch button of one option. It has two results: the button comes back
// through the reference, the label inside it as the return value. "On" and green are only the
// starting look; the view's OnRefresh sets both from the stored option.
Engine::Text* SwitchRow(Transform* window, float y, const char* caption, Engine::Button*& button)
{
	UIBuilder::Label(std::string(caption) + "Caption", window, UIBuilder::At({-180.0f, y}, {360.0f, 120.0f}), caption,
	                 50.0f, Color::White(), Engine::TextAnchor::MiddleLeft);
	button = SpriteButton(caption, window, UIBuilder::At({200.0f, y}, {280.0f, 120.0f}), "On", "Button_Green");
	return button->GetComponentInChildren<Engine::Text>();
}

Engine::GameObject* BuildOption(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIOptionPopupParam::kTemplateName, parent, {900.0f, 1100.0f}, "OPTIONS");
	auto* view = Build::AddView<ExampleUIOptionPopupView>(frame);
	// SwitchRow writes through a reference to a raw pointer, which the view's Ref fields cannot
	// bind to, so the buttons pass through these locals first.
	Engine::Button* bgm = nullptr;
	Engine::Button* sfx = nullptr;
	view->textBGM = SwitchRow(frame.window, 280.0f, "MUSIC", bgm);
	view->textSFX = SwitchRow(frame.window, 130.0f, "EFFECTS", sfx);
	view->buttonBGM = bgm;
	view->buttonSFX = sfx;
	Build::Bind(bgm, view, &ExampleUIOptionPopupView::OnBGMClick);
	Build::Bind(sfx, view, &ExampleUIOptionPopupView::OnSFXClick);
	// The caption stays empty here because the view's OnRefresh writes the name of the current
	// language into it.
	Engine::Button* language =
	    UIBuilder::Button("Language", frame.window, UIBuilder::At({0.0f, -30.0f}, {640.0f, 130.0f}), "", 50.0f, kPlain);
	view->textLanguage = language->GetComponentInChildren<Engine::Text>();
	Build::Bind(language, view, &ExampleUIOptionPopupView::OnLanguageClick);
	// The two cloud buttons are 310 wide at -165 and 165. They cover -320 to -10 and 10 to 320, so
	// their outer edges line up with the 640 wide language button above.
	Build::Bind(UIBuilder::Button("CloudSave", frame.window, UIBuilder::At({-165.0f, -200.0f}, {310.0f, 130.0f}),
	                              "CLOUD SAVE", 42.0f, kPlain),
	            view, &ExampleUIOptionPopupView::OnCloudSaveClick);
	Build::Bind(UIBuilder::Button("CloudLoad", frame.window, UIBuilder::At({165.0f, -200.0f}, {310.0f, 130.0f}),
	                              "CLOUD LOAD", 42.0f, kPlain),
	            view, &ExampleUIOptionPopupView::OnCloudLoadClick);
	return frame.root->GetGameObject();
}

Engine::GameObject* BuildRatingUs(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUIRatingUsPopupParam::kTemplateName, parent, {900.0f, 800.0f}, "RATE US");
	auto* view = Build::AddView<ExampleUIRatingUsPopupView>(frame);
	for (int star = 1; star <= 5; ++star)
	{
		// Star 3 sits in the middle: stars 1 to 5 land at -300, -150, 0, 150 and 300, and a width
		// of 130 leaves 20 between them.
		const float x = (static_cast<float>(star) - 3.0f) * 150.0f;
		Engine::Button* slot = UIBuilder::Button("Star_" + std::to_string(star), frame.window,
		                                         UIBuilder::At({x, 60.0f}, {130.0f, 130.0f}), "", 10.0f, Build::kCard);
		// The lit star is a child stretched over its slot, so lighting a star means switching this
		// object on; the slot below stays visible and clickable either way.
		Engine::Image* lit =
		    UIBuilder::Panel("Lit", slot->GetTransform(), UIBuilder::Stretch(), Color::White(), "Star");
		lit->GetGameObject()->SetActive(false);
		// Stars are added in rising order, so star n is found at index n - 1.
		view->goStars.emplace_back(lit->GetGameObject());
		Engine::Ref<ExampleUIRatingUsPopupView> target = view;
		// A lambda is used because the handler needs the star's number. `star` is captured by
		// value: each slot keeps its own number, whereas a reference would outlive the loop
		// variable. The view is held as a Ref and tested at the click, so an empty reference makes
		// the click do nothing.
		slot->onClick.AddListener(
		    [target, star]
		    {
			    if (target)
				    target->OnStarClick(star);
		    });
	}
	// Starts grey; the view gets the image so that it can change the sprite later.
	Engine::Button* submit = SpriteButton(
	    "Submit", frame.window, UIBuilder::At({0.5f, 0.0f}, {0.0f, 130.0f}, {520.0f, 140.0f}), "SUBMIT", "Button_Gray");
	view->imageSubmissionButton = submit->GetComponent<Engine::Image>();
	Build::Bind(submit, view, &ExampleUIRatingUsPopupView::OnConfirmClick);
	return frame.root->GetGameObject();
}

Engine::GameObject* BuildTermsAgree(Transform* parent)
{
	const Build::Frame frame =
	    Build::Window(ExampleUITermsAgreePopupParam::kTemplateName, parent, {900.0f, 900.0f}, "TERMS");
	auto* view = Build::AddView<ExampleUITermsAgreePopupView>(frame);
	// The lower height of 160 makes room for the buttons: centred at 210, the text covers 130 to
	// 290, above the first button's upper edge at 100. The default height of 260 would reach down
	// to 80 and overlap it.
	Body(frame.window, 210.0f, "Please read and agree to the terms to go on.", 160.0f);
	Build::Bind(UIBuilder::Button("TermsOfUse", frame.window, UIBuilder::At({0.0f, 40.0f}, {640.0f, 120.0f}),
	                              "TERMS OF USE", 46.0f, kPlain),
	            view, &ExampleUITermsAgreePopupView::OnTermsOfUseClick);
	Build::Bind(UIBuilder::Button("PrivacyPolicy", frame.window, UIBuilder::At({0.0f, -110.0f}, {640.0f, 120.0f}),
	                              "PRIVACY POLICY", 46.0f, kPlain),
	            view, &ExampleUITermsAgreePopupView::OnPrivacyPolicyClick);
	Build::Bind(WideButton(frame.window, 130.0f, "AGREE", Build::kConfirm), view,
	            &ExampleUITermsAgreePopupView::OnConfirmClick);
	return frame.root->GetGameObject();
}

} // namespace

// The builders are handed over as functions and not called here. Each is registered under the same
// kTemplateName that it gives its window, so a renamed template changes in both places at once. A
// new popup of this family needs its builder above and a line here.
void ExampleUIOptionTemplates::Register()
{
	Build::Register(ExampleUIAlertPopupParam::kTemplateName, BuildAlert);
	Build::Register(ExampleUIAttPromptPopupParam::kTemplateName, BuildAttPrompt);
	Build::Register(ExampleUICloudDataPopupParam::kTemplateName, BuildCloudData);
	Build::Register(ExampleUILanguagePopupParam::kTemplateName, BuildLanguage);
	Build::Register(ExampleUINetworkCheckPopupParam::kTemplateName, BuildNetworkCheck);
	Build::Register(ExampleUIOptionPopupParam::kTemplateName, BuildOption);
	Build::Register(ExampleUIRatingUsPopupParam::kTemplateName, BuildRatingUs);
	Build::Register(ExampleUITermsAgreePopupParam::kTemplateName, BuildTermsAgree);
}

} // namespace Korvo::UI
