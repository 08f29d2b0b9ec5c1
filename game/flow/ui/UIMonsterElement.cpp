/*
 * Ties a Unit row to a button of the test panel. Init stores the row and the panel's text and
 * picks a picture; OnClick parses the text as it stands at the click and hands key and level to
 * the hero's spawner. Both are kept as plain pointers, so they have to outlive the element.
 */
#include "game/flow/ui/UIMonsterElement.h"

#include <charconv>

#include "engine/Log.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/MonsterSpawner.h"
#include "game/combat/units/UnitArt.h"
#include "game/combat/units/UnitManager.h"

namespace
{
std::string_view Trimmed(std::string_view text)
{
	constexpr std::string_view kBlanks = " \t\r\n";
	const size_t first = text.find_first_not_of(kBlanks);
	if (first == std::string_view::npos)
		return {};
	// "  12 " has its first character at 2 and its last at 3, so the length is 3 - 2 + 1 = 2.
	return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
} // namespace

void UIMonsterElement::Init(const Korvo::Table::TableUnitData* row, const std::string* input)
{
	m_row = row;
	m_input = input;
	// The row is read without a check, so it must not be null; a null input is allowed and means
	// level 0.
	image = ResourceManager::GetSprite(row->image());
	// The atlases may have no portraits; the monster's own body shows which one it is.
	if (!image)
		image = UnitArt::Get(row->prefab());
}

void UIMonsterElement::OnClick() const
{
	if (!m_row)
		return;
	const UnitManager* units = UnitManager::Instance();
	const HeroActor* hero = units ? units->Player() : nullptr;
	MonsterSpawner* spawner = hero ? hero->GetComponent<MonsterSpawner>() : nullptr;
	if (!spawner)
	{
		Engine::Log::Warning("test panel: no hero with a monster spawner to spawn " + m_row->Key() + " near");
		return;
	}
	spawner->Spawn(m_row->Key(), ParseLevel(m_input ? *m_input : std::string_view()));
}

int UIMonsterElement::ParseLevel(std::string_view text)
{
	text = Trimmed(text);
	// std::from_chars accepts a minus sign but no leading plus.
	if (text.starts_with('+'))
		text.remove_prefix(1);
	int level = 0;
	const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), level);
	// The parse has to reach the end of the text, so "12a" gives 0 and not 12; a number too big
	// for int gives 0 as well.
	return problem == std::errc() && end == text.data() + text.size() && !text.empty() ? level : 0;
}
