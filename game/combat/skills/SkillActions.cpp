/*
 * Ties the class names found in SkillLevel rows to the C++ classes that carry them out. One
 * constant table pairs each name with a function that makes the skill; Register feeds it to
 * SkillBase, and ClassNames lists its names. Register also makes the skill object types known and
 * installs the factory through which units get their skills, so it has to run before the first
 * unit asks for one. A new action needs its header and one table entry here, and both functions
 * then pick it up.
 */
#include "game/combat/skills/SkillActions.h"

#include "engine/TypeRegistry.h"
#include "game/combat/skills/IActiveSkill.h"
#include "game/combat/skills/SkillObjectDome.h"
#include "game/combat/skills/SkillObjectProj.h"
#include "game/combat/skills/SkillObjectShield.h"
#include "game/combat/skills/actions/SkillAction_ArtificialEye.h"
#include "game/combat/skills/actions/SkillAction_CombatManual.h"
#include "game/combat/skills/actions/SkillAction_CrisisDetectionSensor.h"
#include "game/combat/skills/actions/SkillAction_Dynamite.h"
#include "game/combat/skills/actions/SkillAction_EmergencyMedicalKit.h"
#include "game/combat/skills/actions/SkillAction_ExplosiveDevice.h"
#include "game/combat/skills/actions/SkillAction_FlameShoes.h"
#include "game/combat/skills/actions/SkillAction_HunterGloves.h"
#include "game/combat/skills/actions/SkillAction_InvisibleCloak.h"
#include "game/combat/skills/actions/SkillAction_IronShield.h"
#include "game/combat/skills/actions/SkillAction_LightningOrb.h"
#include "game/combat/skills/actions/SkillAction_MachineGun.h"
#include "game/combat/skills/actions/SkillAction_MagneticField.h"
#include "game/combat/skills/actions/SkillAction_MonsterBaseAttack.h"
#include "game/combat/skills/actions/SkillAction_Pedometer.h"
#include "game/combat/skills/actions/SkillAction_RagePotion.h"
#include "game/combat/skills/actions/SkillAction_SimpleProj.h"
#include "game/combat/skills/actions/SkillAction_StatBundle.h"
#include "game/combat/skills/actions/SkillAction_VampireBrooch.h"
#include "game/combat/skills/actions/SkillAction_VitalPointDetector.h"
#include "game/combat/skills/actions/SkillAction_WisePotion.h"
#include "game/combat/skills/actions/SkillAction_ZombieBullet.h"
#include "game/combat/skills/actions/Zelto/SkillAction_AdrenalineInjection.h"
#include "game/combat/skills/actions/Zelto/SkillAction_DistortionMagnet.h"
#include "game/combat/skills/actions/Zelto/SkillAction_FlameShoes.h"
#include "game/combat/skills/actions/Zelto/SkillAction_IronShields.h"
#include "game/combat/skills/actions/Zelto/SkillAction_LightningLauncher.h"
#include "game/combat/skills/actions/Zelto/SkillAction_Lumivex.h"
#include "game/combat/skills/actions/Zelto/SkillAction_MachineGun.h"
#include "game/combat/skills/actions/Zelto/SkillAction_SuperSoldierSerum.h"

namespace
{
// Gives every action class a maker of the same shape, since the address of a constructor cannot be
// taken. T has to derive from SkillBase and accept (owner, key, level); a class that does not fit
// stops the build at its table entry.
template <typename T> std::unique_ptr<SkillBase> Make(UnitActor* owner, std::string_view key, int level)
{
	return std::make_unique<T>(owner, key, level);
}

// One table entry. The name is plain text that the compiler cannot check against the class beside
// it, so the two have to be kept in step by hand. Some class names exist twice:
// "SkillAction_FlameShoes" makes the global class and "Zelto.SkillAction_FlameShoes" the one in
// the namespace, and only the prefix tells them apart.
struct Action
{
	// Views a string literal, which lives as long as the program.
	std::string_view className;
	// A plain function pointer, not a std::function, which keeps the entry simple enough for a
	// constexpr table.
	std::unique_ptr<SkillBase> (*make)(UnitActor*, std::string_view, int);
};

// The skill action classes, by the name SkillLevel rows give them.
constexpr Action kActions[] = {
    {"SkillAction_MonsterBaseAttack", Make<SkillAction_MonsterBaseAttack>},
    {"SkillAction_MachineGun", Make<SkillAction_MachineGun>},
    {"SkillAction_LightningOrb", Make<SkillAction_LightningOrb>},
    {"SkillAction_InvisibleCloak", Make<SkillAction_InvisibleCloak>},
    {"SkillAction_ExplosiveDevice", Make<SkillAction_ExplosiveDevice>},
    {"SkillAction_VampireBrooch", Make<SkillAction_VampireBrooch>},
    {"SkillAction_VitalPointDetector", Make<SkillAction_VitalPointDetector>},
    {"SkillAction_EmergencyMedicalKit", Make<SkillAction_EmergencyMedicalKit>},
    {"SkillAction_Dynamite", Make<SkillAction_Dynamite>},
    {"SkillAction_ZombieBullet", Make<SkillAction_ZombieBullet>},
    {"SkillAction_MedicalBook", Make<SkillAction_MedicalBook>},
    {"SkillAction_BulletWeight", Make<SkillAction_BulletWeight>},
    {"SkillAction_GunSpring", Make<SkillAction_GunSpring>},
    {"SkillAction_BulletDurability", Make<SkillAction_BulletDurability>},
    {"SkillAction_SideBullet", Make<SkillAction_SideBullet>},
    {"SkillAction_BackBullet", Make<SkillAction_BackBullet>},
    {"SkillAction_FrontBullet", Make<SkillAction_FrontBullet>},
    {"SkillAction_SniperScope", Make<SkillAction_SniperScope>},
    {"SkillAction_ResurrectionPill", Make<SkillAction_ResurrectionPill>},
    {"SkillAction_HoneyBadgerClaws", Make<SkillAction_HoneyBadgerClaws>},
    {"SkillAction_RagePotion", Make<SkillAction_RagePotion>},
    {"SkillAction_WisePotion", Make<SkillAction_WisePotion>},
    {"SkillAction_CrisisDetectionSensor", Make<SkillAction_CrisisDetectionSensor>},
    {"SkillAction_Pedometer", Make<SkillAction_Pedometer>},
    {"SkillAction_IronShield", Make<SkillAction_IronShield>},
    {"SkillAction_ArtificialEye", Make<SkillAction_ArtificialEye>},
    {"SkillAction_HunterGloves", Make<SkillAction_HunterGloves>},
    {"SkillAction_MagneticField", Make<SkillAction_MagneticField>},
    {"SkillAction_FlameShoes", Make<SkillAction_FlameShoes>},
    {"SkillAction_CombatManual", Make<SkillAction_CombatManual>},
    {"SkillAction_SimpleProj", Make<SkillAction_SimpleProj>},
    // The later actions go by their namespace and class name.
    {"Zelto.SkillAction_MachineGun", Make<Zelto::SkillAction_MachineGun>},
    {"Zelto.SkillAction_Slaughterer", Make<Zelto::SkillAction_Slaughterer>},
    {"Zelto.SkillAction_LightningLauncher", Make<Zelto::SkillAction_LightningLauncher>},
    {"Zelto.SkillAction_Zeus", Make<Zelto::SkillAction_Zeus>},
    {"Zelto.SkillAction_AdrenalineInjection", Make<Zelto::SkillAction_AdrenalineInjection>},
    {"Zelto.SkillAction_SuperSoldierSerum", Make<Zelto::SkillAction_SuperSoldierSerum>},
    {"Zelto.SkillAction_FlameShoes", Make<Zelto::SkillAction_FlameShoes>},
    {"Zelto.SkillAction_MagmaBoots", Make<Zelto::SkillAction_MagmaBoots>},
    {"Zelto.SkillAction_IronShields", Make<Zelto::SkillAction_IronShields>},
    {"Zelto.SkillAction_SuperAlloyShields", Make<Zelto::SkillAction_SuperAlloyShields>},
    {"Zelto.SkillAction_DistortionMagnet", Make<Zelto::SkillAction_DistortionMagnet>},
    {"Zelto.SkillAction_Fluxor", Make<Zelto::SkillAction_Fluxor>},
    {"Zelto.SkillAction_MedicalBandage", Make<Zelto::SkillAction_MedicalBandage>},
    {"Zelto.SkillAction_Lumivex", Make<Zelto::SkillAction_Lumivex>},
};
} // namespace

// Reads the table directly, so it works before Register has run. The names come in table order,
// and they stay valid after the returned vector is gone because they view the table's literals.
std::vector<std::string_view> SkillActions::ClassNames()
{
	std::vector<std::string_view> names;
	for (const Action& action : kActions)
		names.push_back(action.className);
	return names;
}

// The classes are registered with SkillBase in either case, even when another factory is already
// installed; only the factory itself is left alone then. Since the installed one is kept, a
// different factory can be set before or after this call.
void SkillActions::Register()
{
	// Each name is copied into a string of its own for SkillBase, with the prefix "Zelto." as part
	// of it, so a row has to give the full text.
	for (const Action& action : kActions)
		SkillBase::RegisterClass(std::string(action.className), action.make);
	auto& registry = Engine::TypeRegistry::Instance();
	// Registered with no fields listed, while the three types after it bring their own
	// RegisterType.
	registry.Register<SkillObject>();
	SkillObjectDome::RegisterType();
	SkillObjectShield::RegisterType();
	SkillObjectProj::RegisterType();
	// A factory installed already (a test's own skills) stays.
	if (!IActiveSkill::instantiate)
		IActiveSkill::instantiate = [](UnitActor* owner, std::string_view key,
		                               int level) -> std::unique_ptr<IActiveSkill>
		{ return SkillBase::Instantiate(owner, key, level); };
}
