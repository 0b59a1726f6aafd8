/*
 * Decides whether a screen's help is due on its first opening, using one stored flag per scene
 * name or custom key. The end of the opening tutorial turns all flags on, scenes added later get
 * theirs by comparison with a saved name list, and asking turns the flag off.
 */
#include "outgame/tutorial/tutorial_popup_logic.h"

#include "base/record.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "data/save/pref_store_utils.h"
#include "engine/scene/catalogue.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

struct SavedBuildData {
  std::vector<std::string> BuiltInSceneNameList;
};
LUMO_RECORD(SavedBuildData, void, BuiltInSceneNameList);
LUMO_RECORD_TYPE(SavedBuildData);

namespace {

std::string FlagOf(const std::string& name) { return name + "_tutorialPopup"; }

void FlagNewScenes() {
  const std::vector<std::string> names = TutorialPopupLogic::getBuiltInSceneNameList();
  const auto saved = PrefStoreUtils::GetObject<SavedBuildData>(PrefStoreKey::BuiltInSceneNames);
  // Without a saved list nothing is flagged and the names only become the baseline. If A and B
  // were saved and the names are now A, B and C, only C is flagged.
  if (saved && !saved->BuiltInSceneNameList.empty()) {
    for (const std::string& name : names) {
      if (!seq::Contains(saved->BuiltInSceneNameList, name))
        Preferences::SetInt(FlagOf(name), CommonConst::iTutorialPopUpOn);
    }
  }
  // Saved on every call, so a new name is flagged just once.
  PrefStoreUtils::SetObject(PrefStoreKey::BuiltInSceneNames, SavedBuildData{names});
}

}  // namespace

bool TutorialPopupLogic::IsFirstOpenHelp() { return isFirstOpenHelp(SceneLoader::Instance()->GetCurrentScenePath()); }

bool TutorialPopupLogic::IsFirstOpenHelp(FirstHelpCustomKey key) { return isFirstOpenHelp(std::string(EnumName(key))); }

bool TutorialPopupLogic::isFirstOpenHelp(const std::string& path) {
  if (Preferences::GetInt(PrefStoreKey::TutorialEndKey) == CommonConst::iTutorialNotEnd) return false;
  // Must precede the read below, so that a newly added scene is due on its very first opening.
  FlagNewScenes();
  if (Preferences::GetInt(FlagOf(path)) != CommonConst::iTutorialPopUpOn) return false;
  // The question uses up the flag: a second call for the same path returns false.
  Preferences::SetInt(FlagOf(path), CommonConst::iTutorialPopUpOff);
  return true;
}

std::vector<std::string> TutorialPopupLogic::getBuiltInSceneNameList() {
  using enum FirstHelpCustomKey;
  std::vector<std::string> names = Catalogue::Get().SceneNames();
  // The custom keys join the scene names, so they are flagged and compared in the same way.
  for (const FirstHelpCustomKey key : {QuestSceneList_HEXA, RaidTop_MultiBattle, PvpParty_PVP})
    names.emplace_back(EnumName(key));
  return names;
}

void TutorialPopupLogic::EnableTutorialPopUpFlagOn() {
  // Also turns on flags that had already been used up.
  for (const std::string& name : getBuiltInSceneNameList())
    Preferences::SetInt(FlagOf(name), CommonConst::iTutorialPopUpOn);
}

}  // namespace Lumo
