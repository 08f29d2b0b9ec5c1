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
void RegisterClasses()
{
	SkillBase::RegisterClass<SkillAction_MonsterBaseAttack>("SkillAction_MonsterBaseAttack");
	SkillBase::RegisterClass<SkillAction_MachineGun>("SkillAction_MachineGun");
	SkillBase::RegisterClass<SkillAction_LightningOrb>("SkillAction_LightningOrb");
	SkillBase::RegisterClass<SkillAction_InvisibleCloak>("SkillAction_InvisibleCloak");
	SkillBase::RegisterClass<SkillAction_ExplosiveDevice>("SkillAction_ExplosiveDevice");
	SkillBase::RegisterClass<SkillAction_VampireBrooch>("SkillAction_VampireBrooch");
	SkillBase::RegisterClass<SkillAction_VitalPointDetector>("SkillAction_VitalPointDetector");
	SkillBase::RegisterClass<SkillAction_EmergencyMedicalKit>("SkillAction_EmergencyMedicalKit");
	SkillBase::RegisterClass<SkillAction_Dynamite>("SkillAction_Dynamite");
	SkillBase::RegisterClass<SkillAction_ZombieBullet>("SkillAction_ZombieBullet");
	SkillBase::RegisterClass<SkillAction_MedicalBook>("SkillAction_MedicalBook");
	SkillBase::RegisterClass<SkillAction_BulletWeight>("SkillAction_BulletWeight");
	SkillBase::RegisterClass<SkillAction_GunSpring>("SkillAction_GunSpring");
	SkillBase::RegisterClass<SkillAction_BulletDurability>("SkillAction_BulletDurability");
	SkillBase::RegisterClass<SkillAction_SideBullet>("SkillAction_SideBullet");
	SkillBase::RegisterClass<SkillAction_BackBullet>("SkillAction_BackBullet");
	SkillBase::RegisterClass<SkillAction_FrontBullet>("SkillAction_FrontBullet");
	SkillBase::RegisterClass<SkillAction_SniperScope>("SkillAction_SniperScope");
	SkillBase::RegisterClass<SkillAction_ResurrectionPill>("SkillAction_ResurrectionPill");
	SkillBase::RegisterClass<SkillAction_HoneyBadgerClaws>("SkillAction_HoneyBadgerClaws");
	SkillBase::RegisterClass<SkillAction_RagePotion>("SkillAction_RagePotion");
	SkillBase::RegisterClass<SkillAction_WisePotion>("SkillAction_WisePotion");
	SkillBase::RegisterClass<SkillAction_CrisisDetectionSensor>("SkillAction_CrisisDetectionSensor");
	SkillBase::RegisterClass<SkillAction_Pedometer>("SkillAction_Pedometer");
	SkillBase::RegisterClass<SkillAction_IronShield>("SkillAction_IronShield");
	SkillBase::RegisterClass<SkillAction_ArtificialEye>("SkillAction_ArtificialEye");
	SkillBase::RegisterClass<SkillAction_HunterGloves>("SkillAction_HunterGloves");
	SkillBase::RegisterClass<SkillAction_MagneticField>("SkillAction_MagneticField");
	SkillBase::RegisterClass<SkillAction_FlameShoes>("SkillAction_FlameShoes");
	SkillBase::RegisterClass<SkillAction_CombatManual>("SkillAction_CombatManual");
	SkillBase::RegisterClass<SkillAction_SimpleProj>("SkillAction_SimpleProj");
	// The later actions go by their namespace and class name.
	SkillBase::RegisterClass<Zelto::SkillAction_MachineGun>("Zelto.SkillAction_MachineGun");
	SkillBase::RegisterClass<Zelto::SkillAction_Slaughterer>("Zelto.SkillAction_Slaughterer");
	SkillBase::RegisterClass<Zelto::SkillAction_LightningLauncher>("Zelto.SkillAction_LightningLauncher");
	SkillBase::RegisterClass<Zelto::SkillAction_Zeus>("Zelto.SkillAction_Zeus");
	SkillBase::RegisterClass<Zelto::SkillAction_AdrenalineInjection>("Zelto.SkillAction_AdrenalineInjection");
	SkillBase::RegisterClass<Zelto::SkillAction_SuperSoldierSerum>("Zelto.SkillAction_SuperSoldierSerum");
	SkillBase::RegisterClass<Zelto::SkillAction_FlameShoes>("Zelto.SkillAction_FlameShoes");
	SkillBase::RegisterClass<Zelto::SkillAction_MagmaBoots>("Zelto.SkillAction_MagmaBoots");
	SkillBase::RegisterClass<Zelto::SkillAction_IronShields>("Zelto.SkillAction_IronShields");
	SkillBase::RegisterClass<Zelto::SkillAction_SuperAlloyShields>("Zelto.SkillAction_SuperAlloyShields");
	SkillBase::RegisterClass<Zelto::SkillAction_DistortionMagnet>("Zelto.SkillAction_DistortionMagnet");
	SkillBase::RegisterClass<Zelto::SkillAction_Fluxor>("Zelto.SkillAction_Fluxor");
	SkillBase::RegisterClass<Zelto::SkillAction_MedicalBandage>("Zelto.SkillAction_MedicalBandage");
	SkillBase::RegisterClass<Zelto::SkillAction_Lumivex>("Zelto.SkillAction_Lumivex");
}
} // namespace

void SkillActions::Register()
{
	RegisterClasses();
	auto& registry = Engine::TypeRegistry::Instance();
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
