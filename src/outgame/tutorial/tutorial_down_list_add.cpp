/*
 * Builds lists of resource paths for the opening tutorial's downloads, without fetching anything
 * itself. The first scenario queues the battle list, and the download leg before the gacha queues
 * the gacha list.
 */
#include "outgame/tutorial/tutorial_down_list_add.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "resource/download/resource_entry_manager.h"
#include "resource/sound/sound_call_logic.h"

namespace Lumo {

std::vector<std::string> TutorialDownListAdd::GetBeforeBattleDownloadPaths() {
  std::vector<std::string> paths;
  for (const char* bundle :
       {"common_material", "adv_eff_all", "adv_eff_material", "stateicon", "common_spine_renderer"}) {
    paths.push_back(CommonConst::GetAssetBundlePath(bundle));
  }
  // These names carry their extension already, unlike the music names below.
  for (const char* sheet : {"common.acb", "battle_common.acb", "menu_common.acb"})
    paths.push_back(CommonConst::GetSePath(sheet));
  return paths;
}

std::vector<std::string> TutorialDownListAdd::GetBeforeGachaDownloadPaths() {
  std::vector<std::string> paths = {CommonConst::GetAssetBundlePath("versatilegacha"),
                                    CommonConst::GetSePath("gacha_stage.acb"),
                                    CommonConst::GetVoicePath("Gacha/GachaDirecting.acb")};
  // Each piece of music needs two files with the same base path, so two names add four paths.
  for (const std::string& music : SoundNameConst::Bgm::GetAllNames()) {
    paths.push_back(CommonConst::GetBgmPath(music) + ".acb");
    paths.push_back(CommonConst::GetBgmPath(music) + ".awb");
  }
  // These paths come from the resource entries, so the result depends on what the repository holds
  // at the time of the call.
  for (const auto& entry :
       ResourceEntryModelRepository::Instance()->GetTargetStringContain(CommonConst::GetVoicePath("Title/"))) {
    paths.push_back(entry->path);
  }
  return paths;
}

std::vector<std::string> TutorialDownListAdd::GetAllDownloadPaths() {
  // Battle files come first, and a path found in both lists would appear twice.
  std::vector<std::string> paths = GetBeforeBattleDownloadPaths();
  seq::Append(paths, GetBeforeGachaDownloadPaths());
  return paths;
}

}  // namespace Lumo
