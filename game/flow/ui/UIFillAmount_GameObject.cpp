/*
 * Shows an ability's levels as stars. Init stores the record's key and opens the star places;
 * Refresh uses that key to light the stars, choose their sprite and blink the last lit one, so
 * Init has to come first. The AbilityLevel table decides whether a level belongs to an active
 * skill.
 */
#include "game/flow/ui/UIFillAmount_GameObject.h"

#include <algorithm>

#include "Korvo/DB/Table.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/combat/common/GameConfig.h"
#include "game/combat/skills/AbilityData.h"
#include "game/flow/run/GameManager.h"

using Korvo::Table::Table;

namespace
{
bool IsActiveSkillLevel(std::string_view abilityKey, int level)
{
	// A level without a row counts as not active, so it gets the one-star-per-level display.
	const auto* row = Table::AbilityLevel::GetData(abilityKey, level);
	return row && row->type() == UIFillAmount_GameObject::kActiveSkillType;
}

int MaxLevel(std::string_view abilityKey)
{
	const auto* levels = Table::AbilityLevel::GetDatas(abilityKey);
	return levels ? static_cast<int>(levels->size()) : 0;
}
} // namespace

::AbilityData* UIFillAmount_GameObject::AbilityData() const
{
	GameManager* manager = GameManager::Instance();
	return manager && !m_key.empty() ? manager->GetAbilityData(m_key) : nullptr;
}

int UIFillAmount_GameObject::PlaceCount(const ::AbilityData& record)
{
	// With a maximum level of 6, an active skill shows 5 places, or 1 at its evolution; any other
	// ability shows 6.
	const int max = record.GetMaxLevel();
	if (!IsActiveSkillLevel(record.Key, max))
		return max;
	return record.IsEvoLevel() ? 1 : max - 1;
}

int UIFillAmount_GameObject::LitCount(std::string_view abilityKey, int nextLevel)
{
	if (!IsActiveSkillLevel(abilityKey, nextLevel))
		return nextLevel;
	// With 6 levels, level 5 lights 5 stars and level 6 lights 1.
	return nextLevel < MaxLevel(abilityKey) ? nextLevel : 1;
}

bool UIFillAmount_GameObject::IsEvolution(std::string_view abilityKey, int nextLevel)
{
	return IsActiveSkillLevel(abilityKey, nextLevel) && nextLevel >= MaxLevel(abilityKey);
}

void UIFillAmount_GameObject::Init(::AbilityData* record)
{
	m_key = record ? record->Key : std::string();
	const int places = record ? PlaceCount(*record) : 0;
	for (size_t i = 0; i < backgrounds.size(); ++i)
	{
		const bool shown = static_cast<int>(i) < places;
		if (backgrounds[i])
			backgrounds[i]->SetActive(shown);
		if (i < faces.size() && faces[i])
			faces[i]->GetGameObject()->SetActive(shown);
	}
}

void UIFillAmount_GameObject::Refresh(int nextLevel)
{
	const int lit = LitCount(m_key, nextLevel);
	const auto& sprite = IsEvolution(m_key, nextLevel) ? evoStar : normalStar;
	for (size_t i = 0; i < faces.size(); ++i)
		if (faces[i])
			faces[i]->SetEnabled(static_cast<int>(i) < lit);
	for (const auto& image : images)
		if (image)
		{
			image->sprite = sprite;
			// The last blink may have stopped partway, leaving its star half faded.
			image->color.a = 1.0f;
		}
	// 3 lit stars give index 2. The clamp keeps 0 lit from turning -1 into a huge size_t.
	const size_t last = static_cast<size_t>(std::max(lit - 1, 0));
	if (last < images.size() && images[last])
		Blink(images[last].Get());
}

void UIFillAmount_GameObject::Blink(Engine::Image* image)
{
	// The blink loops forever, so without this the star of an earlier Refresh would go on blinking
	// beside the new one.
	m_blink.Kill();
	image->color.a = 0.0f;
	m_blink = Engine::TweenShortcuts::Fade(image, 1.0f, GameConfig::UIStarFadeDuration())
	              .From(0.0f)
	              .SetEase(GameConfig::UIStarFadeEase())
	              .SetUnscaledTime()
	              .SetLoops(-1, Engine::LoopType::Yoyo);
}
