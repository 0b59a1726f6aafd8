// What a battle must hold before it starts: sounds, bundles, the background and the skills' cut-ins. Built on the
// lasting effects (battle_effects.h); the end of a battle (battle_ending.h) is built on it.
#pragma once

#include <string>
#include <vector>

#include "battle/core/battle_effects.h"

namespace Lumo {

class BattleLoading : public BattleEffects {
 public:
  // Loading. The flags of the field turn true when each is done. A battle that omits its cut-ins registers no cue
  // sheets, loads no cut-in bundles and sets up no cut-ins.
  virtual Routine readCueSheets(SharedList<UnitData> unitDataList);
  virtual void setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                                   std::vector<std::string> backgroundNameList);
  Routine loadAssetBundle();
  void ChangeBackground(const std::string& backgroundName);
  // Loads what the cut-ins of these skills need, so that their first use does not stall.
  virtual Routine SkillPrefabSetup(SharedList<UnitData> units);
  Routine SkillPrefabSetup(SharedList<SkillData> skills);
  void AppearUnits(const UnitList& units, Callback<> afterAction);
  Routine playJingle(std::string jingleName, std::string afterBgmName);

 protected:
  virtual void setAssetBundleNames() = 0;

  std::vector<std::string> seCueSheetNames = {"battle_common"};
  std::vector<std::string> commonMaterialAssetBundlesNames = {"common_material"};
  std::vector<std::string> materialAssetBundleNames;
  std::vector<std::string> unitAssetBundleNames;
  std::vector<std::string> skillAssetBundleNames;
  std::vector<std::string> iconAssetBundleNames = {"stateicon"};
  std::vector<std::string> backgroundAssetBundleNames;
  std::string currentBackgroundName;
};

}  // namespace Lumo
