// What a battle must hold before it starts: sounds, bundles, the background and the skills' cut-ins.
#include "battle/core/battle_loading.h"
#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/unit/unit_bundles.h"
#include "battle/unit/unit_loader.h"
#include "engine/render/device.h"
#include "engine/routine/wait_marks.h"
#include "kits/media/asset_bundle.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

using Kind = UnitLoader::BundleKind;

namespace {

// Both parameters are taken by value, because the routine can go on after its caller has returned
// and keeps them in its own frame across the wait.
Routine LoadSongs(Callback<Routine(SharedList<AllyUnitData>)> load, SharedList<AllyUnitData> party) {
  const WaitMarks::Working working("the music switch's songs");
  co_await load(std::move(party));
}

}  // namespace

// A battle without cut-ins registers no cue sheets at all.
Routine BattleLoading::readCueSheets(SharedList<UnitData>) {
  const WaitMarks::Working working("the battle's cue sheets");
  // IsInstanced is asked first, so that the manager's IsSetup is read only once the manager
  // exists.
  co_await Until([] { return MdwSoundMng::IsInstanced() && MdwSoundMng::Instance()->IsSetup; });
  if (!kind.IsOmmitCutinSkill()) {
    // The sheets are registered one after another. The list of names must not change meanwhile,
    // since the loop holds its place in it across each wait.
    for (const std::string& name : seCueSheetNames) co_await MdwSoundMng::Instance()->RegistCueSheetSeCo(name);
  }
  // Set even when the sheets were left out, so that whoever waits for the flag is not held up.
  isReadySound = true;
}

namespace {

// A battle that omits its cut-ins loads none of their bundles.
void AddUnits(UnitBundles& bundles, const SharedList<UnitData>& units, bool omitsCutins) {
  bundles.Add(units);
  if (!omitsCutins) return;
  for (const auto& unit : units) {
    // The removal goes by name over the whole list, so it also reaches names that were there
    // before these units were added.
    for (const auto& skill : unit->AllSkills()) seq::Remove(bundles.skills, skill->cutinPrefabName);
  }
}

// The one place that fixes the order, used both by KindsOf and by loadAssetBundle, so that what is
// loaded ahead is listed under the same kinds as what the battle asks for. The common and the
// units' materials are two entries of the same kind, with the common ones first.
BattleLoading::Kinds InLoadingOrder(std::vector<std::string> common, UnitBundles bundles,
                                    std::vector<std::string> icons, std::vector<std::string> backgrounds) {
  return {{std::move(common), Kind::Material},    {std::move(bundles.materials), Kind::Material},
          {std::move(bundles.units), Kind::Unit}, {std::move(bundles.skills), Kind::Skill},
          {std::move(icons), Kind::Icon},         {std::move(backgrounds), Kind::Background}};
}

}  // namespace

// Works on an empty set of bundles and touches no battle, so it can run before one exists.
BattleLoading::Kinds BattleLoading::KindsOf(const SharedList<UnitData>& units, std::vector<std::string> icons,
                                            std::vector<std::string> backgrounds, bool omitsCutins) {
  UnitBundles bundles;
  AddUnits(bundles, units, omitsCutins);
  return InLoadingOrder(kCommonMaterials, std::move(bundles), std::move(icons), std::move(backgrounds));
}

namespace {

// The units' and the field's pictures are the battle's largest and are drawn as soon as it starts; in a window they are
// decoded as they come, so that its first frames only scale them.
void DecodePicturesAhead(const BattleLoading::Kinds& kinds) {
  for (const AssetBundleLoader::Kind& kind : kinds) {
    if (kind.type != AssetBundleLoader::BundleDataType::Unit &&
        kind.type != AssetBundleLoader::BundleDataType::Background) {
      continue;
    }
    for (const std::string& name : kind.names) {
      const Shared<AssetBundle> bundle = AssetBundleLoader::Instance()->AssetLoad(name, kind.type);
      // A bundle that is not there is passed over, and the remaining names are still decoded.
      if (!bundle) continue;
      for (const Shared<Asset>& asset : bundle->Assets()) {
        if (asset->sprite && asset->sprite->texture) Device::Get().DecodeAhead(asset->sprite->texture);
      }
    }
  }
}

}  // namespace

void BattleLoading::LoadAhead(Kinds kinds) {
  // The callback holds its own copy of the kinds, since the parameter is gone once this call
  // returns.
  AssetBundleLoader::Instance()->GetBundlesInOrder(kinds, Unowned([kinds] { DecodePicturesAhead(kinds); }));
}

void BattleLoading::setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                                        std::vector<std::string> backgroundNameList) {
  // Starts from the names already kept, so a second call builds on the material, unit and skill
  // lists of the first. The icons and backgrounds are replaced instead: the default icons stay
  // only if the caller lists them.
  UnitBundles bundles{materialAssetBundleNames, unitAssetBundleNames, skillAssetBundleNames};
  AddUnits(bundles, unitDataList, kind.IsOmmitCutinSkill());
  materialAssetBundleNames = bundles.materials;
  unitAssetBundleNames = bundles.units;
  skillAssetBundleNames = bundles.skills;
  iconAssetBundleNames = std::move(iconNameList);
  backgroundAssetBundleNames = std::move(backgroundNameList);
}

Routine BattleLoading::loadAssetBundle() {
  const WaitMarks::Working working("the battle's bundles");
  // The lists are copied into the call, so the members keep their names after the load.
  co_await UnitLoader::LoadBundles(InLoadingOrder(
      commonMaterialAssetBundlesNames, {materialAssetBundleNames, unitAssetBundleNames, skillAssetBundleNames},
      iconAssetBundleNames, backgroundAssetBundleNames));
  isAssetBundleLoaded = true;
}

void BattleLoading::StartLoadingSongs(SharedList<AllyUnitData> party) {
  // The handle is what SongsLoaded waits on, so this must be called first. A second call
  // overwrites it, and SongsLoaded then waits for the later load alone.
  songsLoad = host.StartRoutine(LoadSongs(loadSongs, std::move(party)));
}

Routine BattleLoading::SongsLoaded() { co_await songsLoad; }

// Its bundle is loaded, so the swap takes no time. A missing background leaves the field bare.
void BattleLoading::ChangeBackground(const std::string& backgroundName) {
  if (backgroundName != currentBackgroundName) {
    // The old background's objects go before the new ones are placed, so that the two do not pile
    // up under the same parent.
    ground.Background->DestroyChildren();
    UnitLoader::LoadObjectAndSetPrefab(ground.Background, backgroundName, backgroundName, Kind::Background);
    currentBackgroundName = backgroundName;
  }
  // Also set when the name is unchanged and nothing was swapped.
  isBackgroundLoaded = true;
}

Routine BattleLoading::SkillPrefabSetup(SharedList<UnitData> units) {
  if (kind.IsOmmitCutinSkill()) co_return;
  // Each unit's special attacks go to the overload for skills, which hands them to prepareCutins,
  // and the next unit waits until they are done.
  for (const auto& unit : units) co_await SkillPrefabSetup(unit->specialAttacks);
}

void BattleLoading::AppearUnits(const UnitList& units, Callback<> afterAction) {
  host.StartRoutine(AppearTogether(units, true), std::move(afterAction));
}

Routine BattleLoading::playJingle(std::string jingleName, std::string afterBgmName) {
  const auto sound = MdwSoundMng::Instance();
  sound->StopBgm();
  sound->PlayBgm(jingleName);
  // The jingle counts as playing for as long as the manager finds it among the music in use. The
  // name can be captured by reference because it lives in the routine's frame until the end.
  co_await While([&] { return sound->GetUsingBgmByName(jingleName) != nullptr; });
  // With no following music named, the battle stays without any after the jingle.
  if (!afterBgmName.empty()) sound->PlayBgm(afterBgmName);
  sound->RemoveQueSheet();
}

}  // namespace Lumo
