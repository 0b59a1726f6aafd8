// What a battle must hold before it starts: sounds, bundles, the background and the skills' cut-ins. It sets the
// ground's flags as each is done, asks the battle's hooks whether the cut-ins are left out, and runs its routines on
// the battle's component.
#pragma once

#include <string>
#include <vector>

#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"

namespace Lumo {

class BattleLoading {
 public:
  BattleLoading(BattleGround& ground, const BattleModeHooks& hooks, Component& host)
      : ground(ground), hooks(hooks), host(host) {}

  // A battle that omits its cut-ins registers no cue sheets, loads no cut-in bundles and sets up no cut-ins.
  Routine readCueSheets(SharedList<UnitData> unitDataList);
  void setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                           std::vector<std::string> backgroundNameList);
  Routine loadAssetBundle();
  void ChangeBackground(const std::string& backgroundName);
  // Loads what the cut-ins of these skills need, so that their first use does not stall.
  Routine SkillPrefabSetup(SharedList<UnitData> units);
  Routine SkillPrefabSetup(SharedList<SkillData> skills);
  void AppearUnits(const UnitList& units, Callback<> afterAction);
  Routine playJingle(std::string jingleName, std::string afterBgmName);

  std::vector<std::string> seCueSheetNames = {"battle_common"};
  std::vector<std::string> commonMaterialAssetBundlesNames = {"common_material"};
  std::vector<std::string> materialAssetBundleNames;
  std::vector<std::string> unitAssetBundleNames;
  std::vector<std::string> skillAssetBundleNames;
  std::vector<std::string> iconAssetBundleNames = {"stateicon"};
  std::vector<std::string> backgroundAssetBundleNames;
  std::string currentBackgroundName;

 private:
  BattleGround& ground;
  const BattleModeHooks& hooks;
  Component& host;
};

}  // namespace Lumo
