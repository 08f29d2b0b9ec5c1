#include "game/flow/dev/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <random>

#include "Korvo/DB/Table.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Button.h"
#include "game/combat/common/CombatUses.h"
#include "game/combat/common/Masks.h"
#include "game/combat/common/Team.h"
#include "game/combat/skills/RangeCircle.h"
#include "game/combat/units/HeroActor.h"
#include "game/combat/units/UnitManager.h"
#include "game/combat/units/UtilUnit.h"
#include "game/flow/dev/AutoPlayInput.h"
#include "game/flow/run/GameManager.h"
#include "game/flow/run/GameSystem.h"
#include "game/flow/run/Room.h"
#include "game/flow/run/RoomEscape.h"
#include "game/flow/run/UtilUpgrade.h"
#include "game/flow/save/UtilPrefs.h"
#include "game/flow/ui/UIAbilityChoiceElement.h"
#include "game/flow/ui/UIAbilityChoicePopup.h"
#include "game/flow/ui/UIGameResultPopup.h"
#include "game/flow/ui/UIPopupManager.h"
#include "game/flow/ui/UIUpgradeElement.h"
#include "game/flow/ui/UIUpgradePopup.h"

namespace
{
/// Real seconds between two taps, as a quick player's.
constexpr double kTapPause = 0.4;
/// The hero's health share below which it backs away from the fight.
constexpr float kHurt = 0.35f;
/// Shares of the attack range: closer than the first it steps back, farther than the second it
/// closes in; in between it stands and shoots.
constexpr float kTooClose = 0.45f;
constexpr float kTooFar = 0.9f;
/// Seconds of game time between two turns of the hero's circling.
constexpr double kTurnSeconds = 2.5;
/// Seconds of game time a target may go unhurt under the hero's fire before the hero closes in,
/// and how long it then walks toward it.
constexpr double kNoHitSeconds = 3.0;
constexpr double kCloseInSeconds = 2.0;
/// Seconds of game time the hero may push without getting kProgress units anywhere before it
/// steps aside, and how long it then steps aside.
constexpr double kStuckSeconds = 1.5;
constexpr double kSidestepSeconds = 1.0;
constexpr float kProgress = 0.5f;
/// Seconds of game time without a kill, a hit or a new room after which the hero wanders the room, and
/// how long it walks toward each point it picks.
constexpr double kNoProgressSeconds = 40.0;
constexpr double kWanderSeconds = 6.0;
/// What of combat the launch used so far (CombatUses), rewritten after every run.
constexpr const char* kUsesFile = "combat-uses.tsv";
/// How far beyond a marker's edge the hero keeps out of it.
constexpr float kDodgeMargin = 0.6f;

Engine::Vector2 Flat(Engine::Vector3 v)
{
	return {v.x, v.y};
}

std::optional<Engine::Vector2> Normalised(Engine::Vector2 v)
{
	const float length = v.Magnitude();
	if (length < 1e-3f)
		return std::nullopt;
	return v / length;
}

Engine::Vector2 Turned(Engine::Vector2 v, float degrees)
{
	const float radians = degrees * Engine::Mathf::Deg2Rad;
	const float c = std::cos(radians), s = std::sin(radians);
	return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// The nearest walkable point just outside the first warning marker the hero stands in, if any:
/// straight away from its centre, or turned along its edge when a wall is behind. The hero's own
/// markers ride along with it and are no danger to it.
std::optional<Engine::Vector3> Refuge(const HeroActor& hero)
{
	const Engine::Vector3 at = hero.GetPosition();
	for (const RangeCircle* marker : RangeCircle::Shown())
	{
		if (marker->GetTransform()->GetParent() == hero.GetTransform())
			continue;
		const Engine::Vector3 centre = marker->GetTransform()->GetPosition();
		const Engine::Vector2 out = Flat(at - centre);
		const float reach = marker->GetReach() + kDodgeMargin;
		if (out.Magnitude() >= reach)
			continue;
		const Engine::Vector2 away = Normalised(out).value_or(Engine::Vector2{1.0f, 0.0f});
		for (float degrees : {0.0f, 40.0f, -40.0f, 80.0f, -80.0f, 120.0f, -120.0f})
		{
			const Engine::Vector2 way = Turned(away, degrees) * reach;
			Engine::NavMeshHit hit;
			if (Engine::NavMesh::SamplePosition(centre + Engine::Vector3{way.x, way.y, 0.0f}, hit, 0.3f,
			                                    Engine::NavMesh::kAllAreas))
				return hit.position;
		}
		return centre + Engine::Vector3{away.x, away.y, 0.0f} * reach;
	}
	return std::nullopt;
}

/// How much a card is worth to the autoplay: new skills first while there is room (the one it
/// took fewest times in this launch first, so that its runs try other builds), then the levels of
/// the skills it has (the deepest first, to reach their evolutions), then stats (health when hurt).
float Worth(AbilityData& card, const HeroActor* hero, int timesTaken)
{
	const auto* row = card.TableAbilityData();
	if (!row)
		return 0.0f;
	const float health = hero ? hero->stats[StatsType::Health].Value() : 0.0f;
	const bool hurt = health > 0.0f && static_cast<float>(hero->CurrentHp()) / health < 0.5f;
	if (row->type() == AbilityType::Skill)
	{
		if (card.Level == 0)
			return 3.0f + 0.3f / static_cast<float>(1 + timesTaken);
		return 2.0f + 0.1f * static_cast<float>(card.Level) + (card.IsEvoLevel() ? 1.5f : 0.0f);
	}
	const auto* next = card.GetTableAbilityLevelData(card.Level + 1);
	const bool heals = next && next->stats().find("Health") != std::string::npos;
	return heals && hurt ? 2.5f : 1.5f;
}
} // namespace

AutoPlayer* AutoPlayer::CreateIfEnabled()
{
	if (!enabled)
		return nullptr;
	Engine::GameObject* object = Engine::GameObject::Create("AutoPlayer");
	Engine::GameObject::DontDestroyOnLoad(object);
	return object->AddComponent<AutoPlayer>();
}

std::string AutoPlayer::ResultLine(int run, bool won, int chapter, int room, int level, int gold)
{
	return "run " + std::to_string(run) + ": " + (won ? "win" : "lose") + " chapter=" + std::to_string(chapter) +
	       " room=" + std::to_string(room) + " level=" + std::to_string(level) + " gold=" + std::to_string(gold);
}

void AutoPlayer::Start()
{
	m_input = std::make_shared<AutoPlayInput>();
	Engine::Input::Instance().SetSource(m_input);
}

void AutoPlayer::Update()
{
	UIPopupManager* popups = UIPopupManager::Instance();
	if (popups && HandlePopup(popups->Current()))
		return;
	GameSystem* system = GameSystem::Instance();
	HeroActor* hero = system ? system->Player() : nullptr;
	if (!hero || !UtilUnit::IsValid(hero))
	{
		m_input->Steer(std::nullopt);
		return;
	}
	std::optional<Engine::Vector2> steer;
	const RoomEscape* exit = system->CurrentRoom() ? system->CurrentRoom()->GetRoomEscape() : nullptr;
	if (Room::IsRoomPlaying)
		steer = SteerHero(*hero);
	else if (exit && exit->IsOpen())
		steer = WayTo(hero->GetPosition(), exit->GetTransform()->GetPosition());
	m_input->Steer(Unstuck(*hero, Wander(*system, steer)));
}

std::optional<Engine::Vector2> AutoPlayer::Wander(const GameSystem& system, std::optional<Engine::Vector2> steer)
{
	const double now = Engine::Time::GameTime();
	const GameManager* manager = GameManager::Instance();
	const Room* room = system.CurrentRoom();
	const int kills = manager ? manager->GetKillCount(Team::Player1) + manager->GetKillCount(Team::Player2) : 0;
	if (room != m_progressRoom || kills != m_progressKills)
	{
		m_progressRoom = room;
		m_progressKills = kills;
		m_lastProgress = now;
		m_wanderUntil = 0.0;
	}
	const HeroActor* hero = system.Player();
	if (!room || !hero || now - std::max(m_lastProgress, m_lastHit) < kNoProgressSeconds)
		return steer;
	// Nothing has happened for long: a group waits somewhere the usual way does not pass, or the
	// way to the exit is lost. Walk to some other walkable point of the room for a while.
	if (now >= m_wanderUntil)
	{
		const Engine::Bounds bounds = room->Bounds;
		const Engine::Vector3 origin = room->GetTransform()->GetPosition() + bounds.Min();
		std::uniform_real_distribution<float> share(0.0f, 1.0f);
		const Engine::Vector3 size = bounds.extents * 2.0f;
		Engine::NavMeshHit hit;
		const Engine::Vector3 pick =
		    origin + Engine::Vector3{size.x * share(m_wanderRandom), size.y * share(m_wanderRandom), 0.0f};
		m_wanderTo = Engine::NavMesh::SamplePosition(pick, hit, 3.0f, Engine::NavMesh::kAllAreas) ? hit.position : pick;
		m_wanderUntil = now + kWanderSeconds;
	}
	return WayTo(hero->GetPosition(), m_wanderTo);
}

std::optional<Engine::Vector2> AutoPlayer::Unstuck(const HeroActor& hero, std::optional<Engine::Vector2> steer)
{
	const double now = Engine::Time::GameTime();
	if (now < m_sidestepUntil)
		return m_sidestep;
	const Engine::Vector3 at = hero.GetPosition();
	if (!steer || Engine::Vector3::Distance(at, m_pushFrom) > kProgress)
	{
		m_pushStart = now;
		m_pushFrom = at;
		return steer;
	}
	if (now - m_pushStart < kStuckSeconds)
		return steer;
	// Pushing for a while without getting anywhere: a rock or corner the way runs through.
	// Step aside, to the other side than last time.
	m_side = -m_side;
	m_sidestep = Engine::Vector2{-steer->y, steer->x} * m_side;
	m_sidestepUntil = now + kSidestepSeconds;
	m_pushStart = m_sidestepUntil;
	m_pushFrom = at;
	return m_sidestep;
}

bool AutoPlayer::HandlePopup(BaseUIPopup* popup)
{
	if (!popup)
		return false;
	m_input->Steer(std::nullopt);
	if (m_input->IsClicking() || Engine::Time::RealtimeSinceStartup() < m_nextTap)
		return true;
	if (auto* result = dynamic_cast<UIGameResultPopup*>(popup))
		Finish(*result);
	else if (auto* upgrade = dynamic_cast<UIUpgradePopup*>(popup))
		Upgrade(*upgrade);
	else if (auto* choice = dynamic_cast<UIAbilityChoicePopup*>(popup))
		Choose(*choice);
	return true;
}

void AutoPlayer::ClickAt(const Engine::Component* widget)
{
	if (!widget)
		return;
	m_input->Click(Flat(widget->GetTransform()->GetPosition()));
	m_nextTap = Engine::Time::RealtimeSinceStartup() + kTapPause;
}

void AutoPlayer::Choose(UIAbilityChoicePopup& popup)
{
	GameSystem* system = GameSystem::Instance();
	const HeroActor* hero = system ? system->Player() : nullptr;
	const UIAbilityChoiceElement* best = nullptr;
	float bestWorth = -1.0f;
	for (const auto& element : popup.uiElements)
		if (element && element->GetGameObject()->IsActiveInHierarchy() && element->AbilityData())
		{
			AbilityData& card = *element->AbilityData();
			const auto taken = m_taken.find(card.Key);
			const float worth = Worth(card, hero, taken == m_taken.end() ? 0 : taken->second);
			if (worth > bestWorth)
			{
				best = element.Get();
				bestWorth = worth;
			}
		}
	if (best && best->AbilityData()->Level == 0)
		++m_taken[best->AbilityData()->Key];
	ClickAt(best);
}

void AutoPlayer::Upgrade(UIUpgradePopup& popup)
{
	if (popup.unlockAllButton && popup.unlockAllButton->GetGameObject()->IsActiveInHierarchy())
		return ClickAt(popup.unlockAllButton.Get());
	// The cheapest upgrade the gold covers, until none is left; then play. Only rows whose buy
	// button a player can reach: clicking anything else would change nothing, for ever.
	const int gold = UtilPrefs::GetInt("user.gold", 0);
	const UIUpgradeElement* cheapest = nullptr;
	int lowest = std::numeric_limits<int>::max();
	for (const auto& element : popup.uiElements)
	{
		const auto* row = element ? element->TableUpgradeData() : nullptr;
		if (!row || UtilUpgrade::IsMaxLevel(row) || !element->button ||
		    !element->button->GetGameObject()->IsActiveInHierarchy() || !element->button->interactable)
			continue;
		const int cost = UtilUpgrade::GetCost(row);
		if (cost <= gold && cost < lowest)
		{
			cheapest = element.Get();
			lowest = cost;
		}
	}
	if (cheapest && cheapest->button)
		ClickAt(cheapest->button.Get());
	else
		ClickAt(popup.playButton.Get());
}

void AutoPlayer::Finish(UIGameResultPopup& popup)
{
	if (m_reported.Get() != &popup)
	{
		m_reported = &popup;
		const bool won = popup.GetResultType() == ResultType::Win;
		GameSystem* system = GameSystem::Instance();
		const Room* room = system ? system->CurrentRoom() : nullptr;
		const auto* row = room ? room->GetTableRoomData() : nullptr;
		GameManager* manager = GameManager::Instance();
		const int chapter = row ? row->chapter() : 0;
		const auto* rooms = Korvo::Table::Table::Room::GetDatas(chapter);
		const int roomNumber = manager ? manager->RoomNumber : 0;
		const int played = rooms ? std::min(roomNumber, static_cast<int>(rooms->size())) : roomNumber;
		std::cout << ResultLine(++m_completed, won, chapter, played, manager ? manager->userLevel : 0,
		                        UtilPrefs::GetInt("user.gold", 0))
		          << std::endl;
		if (const auto path = Engine::Storage::PathOf(kUsesFile))
			Engine::Storage::WriteAtomically(*path, CombatUses::ToText());
		if (runs > 0 && m_completed >= runs)
		{
			Engine::Application::Instance().Quit();
			return;
		}
		m_nextTap = Engine::Time::RealtimeSinceStartup() + kTapPause;
		return;
	}
	ClickAt(popup.GetResultType() == ResultType::Win ? popup.confirmButton.Get() : popup.retryButton.Get());
}

std::optional<Engine::Vector2> AutoPlayer::WayTo(Engine::Vector3 from, Engine::Vector3 to)
{
	Engine::NavMeshPath path;
	if (Engine::NavMesh::CalculatePath(from, to, Engine::NavMesh::kAllAreas, path))
		for (const Engine::Vector3& corner : path.corners)
			if (Engine::Vector3::Distance(corner, from) > 0.3f)
				return Normalised(Flat(corner - from));
	return Normalised(Flat(to - from));
}

bool AutoPlayer::ClosingIn(const UnitActor& target)
{
	const double now = Engine::Time::GameTime();
	const bool sameTarget = target.GetInitialID() == m_watchedId;
	const bool hurt = sameTarget && target.CurrentHp() < m_watchedHp;
	if (hurt)
		m_lastHit = now;
	if (!sameTarget || hurt)
	{
		m_watchedId = target.GetInitialID();
		m_watchedHp = target.CurrentHp();
		m_lastLanded = now;
	}
	if (now - m_lastLanded > kNoHitSeconds)
	{
		m_closeInUntil = now + kCloseInSeconds;
		m_lastLanded = now;
	}
	return now < m_closeInUntil;
}

std::optional<Engine::Vector2> AutoPlayer::SteerHero(HeroActor& hero)
{
	UnitManager* units = UnitManager::Instance();
	UnitActor* nearest = units ? units->FindNearEnemy(&hero) : nullptr;
	const Engine::Vector3 at = hero.GetPosition();
	if (const auto refuge = Refuge(hero))
		return WayTo(at, *refuge);
	if (!nearest)
	{
		// Nothing to fight: on toward the exit, which wakes the groups waiting on the way and,
		// once it is open, leads on.
		GameSystem* system = GameSystem::Instance();
		const Room* room = system ? system->CurrentRoom() : nullptr;
		const RoomEscape* exit = room ? room->GetRoomEscape() : nullptr;
		return exit ? WayTo(at, exit->GetTransform()->GetPosition()) : std::nullopt;
	}
	const Engine::Vector2 toEnemy = Flat(nearest->GetPosition() - at);
	const float distance = toEnemy.Magnitude();
	const float range = std::max(hero.stats.AttackRange().Value(), 1.0f);
	const float health = hero.stats.Health().Value();
	const bool hurt = health > 0.0f && static_cast<float>(hero.CurrentHp()) / health < kHurt;
	if (Engine::Time::GameTime() >= m_nextTurn)
	{
		m_circle = -m_circle;
		m_nextTurn = Engine::Time::GameTime() + kTurnSeconds;
	}
	// Shots would stop at a wall or tree in between: walk round it first.
	const bool blocked = static_cast<bool>(Engine::Physics2D::Raycast(Flat(at), toEnemy, distance,
	                                                                  static_cast<uint32_t>(Masks::Wall()))) ||
	                     ClosingIn(*nearest);
	if (distance > range * kTooFar || blocked)
		return WayTo(at, nearest->GetPosition());
	if (distance >= range * kTooClose && !hurt)
		return std::nullopt;
	// Away from the enemy and around it, so that a wall behind does not pin the hero.
	const Engine::Vector2 away = toEnemy * (-1.0f / std::max(distance, 0.01f));
	const Engine::Vector2 around{-away.y * m_circle, away.x * m_circle};
	const auto step = Normalised(away + around * 0.8f);
	if (!step)
		return std::nullopt;
	Engine::NavMeshHit hit;
	const Engine::Vector3 ahead = at + Engine::Vector3{step->x, step->y, 0.0f} * 1.2f;
	if (!Engine::NavMesh::SamplePosition(ahead, hit, 0.3f, Engine::NavMesh::kAllAreas))
	{
		m_circle = -m_circle;
		return Normalised(around * -1.0f + away * 0.3f);
	}
	return step;
}
