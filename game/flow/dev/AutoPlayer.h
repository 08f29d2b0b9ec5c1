// game/flow/dev: developer tools: test panel, statistics, autoplay.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class AutoPlayInput;
class BaseUIPopup;
class GameSystem;
class HeroActor;
class Room;
class UnitActor;
class UIAbilityChoicePopup;
class UIGameResultPopup;
class UIUpgradePopup;

/// Plays the game as a player would, through the input alone: it steers the hero toward the
/// nearest enemy, keeps it at shooting distance, backs off when hurt, walks to the open exit,
/// takes the card it judges best, buys upgrades and confirms the result. It lives across scene
/// loads; after each run it prints one result line and writes what of combat the launch has used
/// so far to "combat-uses.tsv" in the data folder (CombatUses::ToText), and after `runs` of them
/// (0: no end) it ends the program.
class AutoPlayer : public Engine::Component
{
public:
	/// Set by the command line before the game starts.
	static inline bool enabled = false;
	static inline int runs = 0;

	/// The player, kept across loads, when autoplay is enabled; null otherwise.
	static AutoPlayer* CreateIfEnabled();

	/// The line printed after a run: "run 3: lose chapter=1 room=17 level=9 gold=4200".
	static std::string ResultLine(int run, bool won, int chapter, int room, int level, int gold);

protected:
	void Start() override;
	void Update() override;

private:
	/// Acts on the popup on top; false when there is none.
	bool HandlePopup(BaseUIPopup* popup);
	void Choose(UIAbilityChoicePopup& popup);
	void Upgrade(UIUpgradePopup& popup);
	void Finish(UIGameResultPopup& popup);
	/// The joystick direction for this frame, or none to stand and shoot.
	std::optional<Engine::Vector2> SteerHero(HeroActor& hero);
	/// The first step of the walkable way to a point, as a unit direction.
	static std::optional<Engine::Vector2> WayTo(Engine::Vector3 from, Engine::Vector3 to);
	void ClickAt(const Engine::Component* widget);
	/// True while the hero should close in on its target although the line of sight looks clear:
	/// shots that land nowhere for a while graze an obstacle the thin sight line misses.
	bool ClosingIn(const UnitActor& target);
	/// The steering, or a walk to random points of the room when nothing has moved on for long.
	std::optional<Engine::Vector2> Wander(const GameSystem& system, std::optional<Engine::Vector2> steer);
	/// The steering, or a step aside when it has pushed the hero against something for a while.
	std::optional<Engine::Vector2> Unstuck(const HeroActor& hero, std::optional<Engine::Vector2> steer);

	std::shared_ptr<AutoPlayInput> m_input;
	/// How often each ability was taken new in this launch, by Ability key.
	std::map<std::string, int, std::less<>> m_taken;
	Engine::Ref<UIGameResultPopup> m_reported;
	int m_completed = 0;
	/// Real time before which no new tap is made, so that every screen has settled first.
	double m_nextTap = 0.0;
	/// Which way the hero circles its target; it turns now and then.
	float m_circle = 1.0f;
	double m_nextTurn = 0.0;
	/// The target watched for landing shots, its health when last hit, and when that was.
	int m_watchedId = 0;
	int m_watchedHp = 0;
	double m_lastLanded = 0.0;
	double m_closeInUntil = 0.0;
	/// When a shot last hurt the watched target.
	double m_lastHit = 0.0;
	/// Where and when the current push began, and the step aside under way.
	Engine::Vector3 m_pushFrom;
	double m_pushStart = 0.0;
	Engine::Vector2 m_sidestep;
	double m_sidestepUntil = 0.0;
	float m_side = 1.0f;
	/// The room and kill count last seen changing, and when; the wander under way.
	const Room* m_progressRoom = nullptr;
	int m_progressKills = 0;
	double m_lastProgress = 0.0;
	Engine::Vector3 m_wanderTo;
	double m_wanderUntil = 0.0;
	std::minstd_rand m_wanderRandom{1};
};
