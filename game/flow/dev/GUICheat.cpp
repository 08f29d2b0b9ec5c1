/*
 * Draws the panel with ImGui and passes its clicks on to the running game. The slots must exist
 * before Init, which binds Unit rows to them and brings the toggles and the game into step. On
 * each draw the toggles come first, then the monster part; a changed check box goes to its OnClick
 * method, which stores the new state and writes it to the game system, the hero or the canvas
 * groups. Those alpha values in turn decide how the next draw looks.
 */
#include "game/flow/dev/GUICheat.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "Korvo/DB/Table.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/DevPanels.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/flow/run/GameSystem.h"

namespace
{
constexpr const char* kHeroKey = "Unit_1";
// Exactly zero, because DrawPanel leaves the monster part out only when its alpha is not above
// zero.
constexpr float kHiddenMonsterAlpha = 0.0f;
// Above zero, so that the Hide toggle stays faintly visible and can be clicked again to bring the
// panel back.
constexpr float kHiddenFrameAlpha = 0.1f;
// The panel keeps to the top of the screen, above the buttons of the game's popups (the
// upgrade rows, the ability cards and the result's button all start lower): it must never take
// the click meant for one. Names show on hover, which keeps two rows of portraits short.
constexpr float kButtonSize = 40.0f;
constexpr int kButtonsPerRow = 6;
} // namespace

void GUICheat::Init()
{
	// Emptied first, so that a second Init does not list every monster twice. The entries point at
	// the dictionary's own rows and own nothing.
	tableDatas.clear();
	if (const auto* units = Korvo::Table::Table::Unit::GetDictionary())
		for (const auto& [key, row] : *units)
			if (key != kHeroKey)
				tableDatas.push_back(&row);
	for (size_t i = 0; i < uiElement.size(); ++i)
	{
		// With 10 rows and 12 slots, slots 0 to 9 become active and 10 and 11 are switched off.
		uiElement[i].active = i < tableDatas.size();
		if (uiElement[i].active)
			uiElement[i].Init(tableDatas[i], &input);
	}
	if (tableDatas.size() > uiElement.size())
		Engine::Log::Warning("test panel: " + std::to_string(tableDatas.size() - uiElement.size()) +
		                     " monsters of the Unit table have no button (the panel has " +
		                     std::to_string(uiElement.size()) + ")");
	// The lock goes from the toggle to the game, so a preset lock takes effect; the two hero flags
	// go from the hero to the toggles, so their presets are overwritten, with false when there is
	// no hero.
	OnClick_lockGameLifeCycle(toggleLockProcessing);
	const HeroActor* hero = Hero();
	toggleInvincible = hero && hero->isInvincible;
	toggleIncapacitate = hero && hero->isIncapacitate;
}

void GUICheat::OnClick_lockGameLifeCycle(bool isOn)
{
	// Kept even when there is no game system to receive it; the next Init applies it again.
	toggleLockProcessing = isOn;
	if (GameSystem* system = GameSystem::Instance())
		system->lockGameLifeCycle = isOn;
}

void GUICheat::OnClick_MakePlayerInvincible(bool isOn)
{
	toggleInvincible = isOn;
	if (HeroActor* hero = Hero())
		hero->SetInvincible(isOn);
}

void GUICheat::OnClick_MakePlayerIncapacitate(bool isOn)
{
	toggleIncapacitate = isOn;
	if (HeroActor* hero = Hero())
		hero->isIncapacitate = isOn;
}

void GUICheat::OnClick_Hide(bool isOn)
{
	toggleHide = isOn;
	if (groupA)
		groupA->alpha = isOn ? kHiddenMonsterAlpha : 1.0f;
	// Showing the panel again sets full alpha, not whatever the group had before it was hidden.
	if (groupB)
		groupB->alpha = isOn ? kHiddenFrameAlpha : 1.0f;
}

void GUICheat::OnEnable()
{
	// The callback holds `this`, so OnDisable has to remove the panel before the component goes
	// away.
	m_panel = Engine::DevPanels::Add("Test Mode", [this] { DrawPanel(); });
}

void GUICheat::OnDisable()
{
	Engine::DevPanels::Remove(m_panel);
	m_panel = 0;
}

HeroActor* GUICheat::Hero()
{
	const UnitManager* units = UnitManager::Instance();
	return units ? units->Player() : nullptr;
}

float GUICheat::Alpha(const Engine::Ref<Engine::CanvasGroup>& group)
{
	// A group that is not set counts as fully opaque.
	return group ? group->alpha : 1.0f;
}

void GUICheat::SetSlotCount(int count)
{
	// Replaces all slots, including those Init has bound, so Init has to follow. A count of -1
	// gives no slots instead of wrapping round to a huge size.
	uiElement.assign(static_cast<size_t>(std::max(count, 0)), UIMonsterElement());
}

void GUICheat::DrawPanel()
{
	// Pushed before Begin so that it fades the window's frame as well as the toggles.
	ImGui::PushStyleVar(ImGuiStyleVar_Alpha, Alpha(groupB));
	ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_FirstUseEver);
	if (ImGui::Begin("Test Mode", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing))
	{
		DrawToggles();
		if (const float alpha = Alpha(groupA); alpha > 0.0f)
		{
			// This replaces the pushed alpha rather than multiplying it, so the monster part
			// follows groupA alone.
			ImGui::PushStyleVar(ImGuiStyleVar_Alpha, alpha);
			DrawMonsters();
			ImGui::PopStyleVar();
		}
	}
	// ImGui wants End after every Begin, even one that returned false.
	ImGui::End();
	ImGui::PopStyleVar();
}

void GUICheat::DrawToggles()
{
	bool isOn = false;
	if (Toggle("Lock spawners", toggleLockProcessing, isOn))
		OnClick_lockGameLifeCycle(isOn);
	ImGui::SameLine();
	if (Toggle("Invincible", toggleInvincible, isOn))
		OnClick_MakePlayerInvincible(isOn);
	ImGui::SameLine();
	if (Toggle("Incapacitate", toggleIncapacitate, isOn))
		OnClick_MakePlayerIncapacitate(isOn);
	ImGui::SameLine();
	if (Toggle("Hide", toggleHide, isOn))
		OnClick_Hide(isOn);
}

bool GUICheat::Toggle(const char* label, bool state, bool& changedTo)
{
	// The check box edits this copy; the toggle's own field changes only when the handler stores
	// the new state.
	changedTo = state;
	return ImGui::Checkbox(label, &changedTo);
}

void GUICheat::DrawMonsters()
{
	ImGui::Separator();
	ImGui::SetNextItemWidth(kButtonSize);
	ImGui::InputText("Level", &input);
	// EndTable may be called only after BeginTable returned true, hence the early return.
	if (!ImGui::BeginTable("Monsters", kButtonsPerRow))
		return;
	for (size_t i = 0; i < uiElement.size(); ++i)
	{
		const UIMonsterElement& element = uiElement[i];
		if (!element.active)
			continue;
		ImGui::TableNextColumn();
		// The slot index keeps the buttons apart for ImGui, since several can share the label "?".
		ImGui::PushID(static_cast<int>(i));
		bool clicked = false;
		if (const Engine::Sprite* sprite = element.image.get())
		{
			// ImGui takes two corners, not a corner and a size: x 0.25 with width 0.5 gives a
			// right edge of 0.75.
			const Engine::Rect uv = sprite->UV();
			clicked = ImGui::ImageButton(Engine::DevPanels::Texture(sprite->bitmap), ImVec2(kButtonSize, kButtonSize),
			                             ImVec2(uv.x, uv.y), ImVec2(uv.x + uv.width, uv.y + uv.height));
		}
		else
			clicked = ImGui::Button("?", ImVec2(kButtonSize, kButtonSize));
		// Refers to the item drawn last, so it must directly follow the button.
		if (ImGui::IsItemHovered())
			ImGui::SetTooltip("%s", element.TableUnitData()->name().c_str());
		ImGui::PopID();
		if (clicked)
			element.OnClick();
	}
	ImGui::EndTable();
}

void GUICheat::RegisterType()
{
	Engine::TypeRegistry::Instance()
	    .Register<GUICheat>()
	    .Field("groupA", &GUICheat::groupA)
	    .Field("groupB", &GUICheat::groupB)
	    .Field("input", &GUICheat::input)
	    .Field<int>("uiElement", [](GUICheat& self, int count) { self.SetSlotCount(count); })
	    .Field("toggleHide", &GUICheat::toggleHide)
	    .Field("toggleLockProcessing", &GUICheat::toggleLockProcessing)
	    .Field("toggleInvincible", &GUICheat::toggleInvincible)
	    .Field("toggleIncapacitate", &GUICheat::toggleIncapacitate);
}
