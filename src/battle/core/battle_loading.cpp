// What a battle must hold before it starts: sounds, bundles, the background and the skills' cut-ins.
#include "battle/core/battle_loading.h"
#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/presentation/skill_animation_event.h"
#include "battle/unit/unit_bundles.h"
#include "battle/unit/unit_loader.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

using Kind = UnitLoader::BundleKind;

// A battle without cut-ins registers no cue sheets at all.
Routine BattleLoading::readCueSheets(SharedList<UnitData>) {
  co_await Until([] { return MdwSoundMng::IsInstanced() && MdwSoundMng::Instance()->IsSetup; });
  if (!hooks.IsOmmitCutinSkill()) {
    for (const std::string& name : seCueSheetNames) co_await MdwSoundMng::Instance()->RegistCueSheetSeCo(name);
  }
  ground.isReadySound = true;
}

void BattleLoading::setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                                        std::vector<std::string> backgroundNameList) {
  UnitBundles bundles{materialAssetBundleNames, unitAssetBundleNames, skillAssetBundleNames};
  bundles.Add(unitDataList);
  materialAssetBundleNames = bundles.materials;
  unitAssetBundleNames = bundles.units;
  skillAssetBundleNames = bundles.skills;
  iconAssetBundleNames = std::move(iconNameList);
  backgroundAssetBundleNames = std::move(backgroundNameList);
  if (!hooks.IsOmmitCutinSkill()) return;
  for (const auto& unit : unitDataList) {
    for (const auto& skill : unit->AllSkills()) seq::Remove(skillAssetBundleNames, skill->cutinPrefabName);
  }
}

Routine BattleLoading::loadAssetBundle() {
  co_await UnitLoader::LoadBundles(commonMaterialAssetBundlesNames, Kind::Material);
  co_await UnitLoader::LoadBundles(materialAssetBundleNames, Kind::Material);
  co_await UnitLoader::LoadBundles(unitAssetBundleNames, Kind::Unit);
  co_await UnitLoader::LoadBundles(skillAssetBundleNames, Kind::Skill);
  co_await UnitLoader::LoadBundles(iconAssetBundleNames, Kind::Icon);
  co_await UnitLoader::LoadBundles(backgroundAssetBundleNames, Kind::Background);
  ground.isAssetBundleLoaded = true;
}

// Its bundle is loaded, so the swap takes no time. A missing background leaves the field bare.
void BattleLoading::ChangeBackground(const std::string& backgroundName) {
  if (backgroundName != currentBackgroundName) {
    ground.Background->DestroyChildren();
    UnitLoader::LoadObjectAndSetPrefab(ground.Background, backgroundName, backgroundName, Kind::Background);
    currentBackgroundName = backgroundName;
  }
  ground.isBackgroundLoaded = true;
}

Routine BattleLoading::SkillPrefabSetup(SharedList<UnitData> units) {
  if (hooks.IsOmmitCutinSkill()) co_return;
  for (const auto& unit : units) co_await SkillPrefabSetup(unit->specialAttacks);
}

// One template a frame, so that many of them do not freeze the screen.
Routine BattleLoading::SkillPrefabSetup(SharedList<SkillData> skills) {
  for (const auto& skill : skills) {
    if (!skill || skill->cutinPrefabName.empty()) continue;
    ui::Node cutin = UnitLoader::LoadObject(skill->cutinPrefabName, skill->cutinPrefabName, Kind::Skill);
    if (!cutin) continue;
    const auto instance = Instantiate(cutin.Hidden(), host.Object());
    if (const auto events = instance->GetComponentInChildren<SkillAnimationEvent>(true))
      co_await events->LoadResources();
    instance->DestroyNow();
    co_await NextFrame();
  }
}

void BattleLoading::AppearUnits(const UnitList& units, Callback<> afterAction) {
  host.StartRoutine(AppearTogether(units, true), std::move(afterAction));
}

Routine BattleLoading::playJingle(std::string jingleName, std::string afterBgmName) {
  const auto sound = MdwSoundMng::Instance();
  sound->StopBgm();
  sound->PlayBgm(jingleName);
  co_await While([&] { return sound->GetUsingBgmByName(jingleName) != nullptr; });
  if (!afterBgmName.empty()) sound->PlayBgm(afterBgmName);
  sound->RemoveQueSheet();
}

}  // namespace Lumo
