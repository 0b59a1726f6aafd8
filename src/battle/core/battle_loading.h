// What a battle must hold before it starts: sounds, bundles, the background and the skills' cut-ins. It keeps a flag
// for each that turns true when it is done, asks the mode whether the cut-ins are left out, and runs its routines on
// the battle's component.
#pragma once

#include <string>
#include <vector>

#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"
#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

class BattleLoading {
 public:
  using Kinds = std::vector<AssetBundleLoader::Kind>;

  // The bundles that a battle of these units loads, kind by kind in the order it loads them, with the default common
  // material; the modes list their units, icons and backgrounds as they do for setAssetBundleNames.
  static Kinds KindsOf(const SharedList<UnitData>& units, std::vector<std::string> icons,
                       std::vector<std::string> backgrounds, bool omitsCutins);
  // Starts loading them while the screen before the battle closes. The battle then finds them loaded, each as the
  // kind it lists it under; nothing pins them, so they go at the next change of screen if no battle comes.
  static void LoadAhead(Kinds kinds);

  BattleLoading(BattleGround& ground, const BattleKind& kind, Component& host)
      : ground(ground), kind(kind), host(host) {}

  // A battle that omits its cut-ins registers no cue sheets, loads no cut-in bundles and sets up no cut-ins.
  Routine readCueSheets(SharedList<UnitData> unitDataList);
  void setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                           std::vector<std::string> backgroundNameList);
  Routine loadAssetBundle();
  // The music switch's songs for the party, on the battle's component. Placing the units needs none of them, so the
  // modes place their units while the songs load, and wait for both.
  void StartLoadingSongs(SharedList<AllyUnitData> party);
  Routine SongsLoaded();
  void ChangeBackground(const std::string& backgroundName);
  // Loads what the cut-ins of these skills need, so that their first use does not stall.
  Routine SkillPrefabSetup(SharedList<UnitData> units);
  Routine SkillPrefabSetup(SharedList<SkillData> skills) { return prepareCutins(std::move(skills)); }
  void AppearUnits(const UnitList& units, Callback<> afterAction);
  Routine playJingle(std::string jingleName, std::string afterBgmName);

  std::vector<std::string> seCueSheetNames = {"battle_common"};
  static inline const std::vector<std::string> kCommonMaterials = {"common_material"};
  std::vector<std::string> commonMaterialAssetBundlesNames = kCommonMaterials;
  std::vector<std::string> materialAssetBundleNames;
  std::vector<std::string> unitAssetBundleNames;
  std::vector<std::string> skillAssetBundleNames;
  static inline const std::vector<std::string> kIcons = {"stateicon"};
  std::vector<std::string> iconAssetBundleNames = kIcons;
  std::vector<std::string> backgroundAssetBundleNames;
  std::string currentBackgroundName;
  // How the cut-ins of skills are made ready, which the HUD that shows them hands the battle; without it they are
  // loaded as they are first used.
  Callback<Routine(SharedList<SkillData>)> prepareCutins;
  // How the music switch's songs for a party are loaded, which the HUD that plays the switch's cut-in hands the battle;
  // without it none are.
  Callback<Routine(SharedList<AllyUnitData>)> loadSongs;
  RoutineHandle songsLoad;
  bool isReadySound = false;
  bool isAssetBundleLoaded = false;
  bool isBackgroundLoaded = false;

 private:
  BattleGround& ground;
  const BattleKind& kind;
  Component& host;
};

}  // namespace Lumo
