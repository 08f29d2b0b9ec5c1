#include "game/flow/ui/UIMonsterElement.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/combat/common/UtilRandom.h"
#include "game/combat/scene/ResourceManager.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UnitArt.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"

namespace
{
constexpr float kMinRadius = 1.5f;
constexpr float kMaxRadius = 3.0f;
/// How far from a sampled point the walkable mesh may be found.
constexpr float kMaxDistance = 1.0f;
constexpr int kTries = 10;

std::string_view Trimmed(std::string_view text)
{
	constexpr std::string_view kBlanks = " \t\r\n";
	const size_t first = text.find_first_not_of(kBlanks);
	if (first == std::string_view::npos)
		return {};
	return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
} // namespace

void UIMonsterElement::Init(const Korvo::Table::TableUnitData* row, const std::string* input)
{
	m_row = row;
	m_input = input;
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
	if (!hero)
	{
		Engine::Log::Warning("test panel: no hero to spawn " + m_row->Key() + " near");
		return;
	}
	const int level = ParseLevel(m_input ? *m_input : std::string_view());
	const std::optional<Engine::Vector3> point = SamplePointNear(hero->GetPosition());
	if (!point)
	{
		Engine::Log::Warning("test panel: no walkable point near the hero for " + m_row->Key() + "; nothing spawned");
		return;
	}
	UtilUnit::Spawn(m_row->Key(), level, Team::Player2, *point);
}

int UIMonsterElement::ParseLevel(std::string_view text)
{
	text = Trimmed(text);
	if (text.starts_with('+'))
		text.remove_prefix(1);
	int level = 0;
	const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), level);
	return problem == std::errc() && end == text.data() + text.size() && !text.empty() ? level : 0;
}

std::optional<Engine::Vector3> UIMonsterElement::SamplePointNear(Engine::Vector3 center)
{
	const int area = Engine::NavMesh::GetAreaFromName("Walkable");
	const int walkable = area >= 0 ? 1 << area : Engine::NavMesh::kAllAreas;
	for (int i = 0; i < kTries; ++i)
	{
		const Engine::Vector2 offset = UtilRandom::GetOnUnitCircle(kMinRadius, kMaxRadius);
		Engine::NavMeshHit hit;
		if (Engine::NavMesh::SamplePosition({center.x + offset.x, center.y + offset.y, 0.0f}, hit, kMaxDistance,
		                                    walkable))
			return hit.position;
	}
	return std::nullopt;
}
