/*
 * Runs the guild hub: it reads the player's tutorial flags, fills the four buttons and takes a tap
 * on to the chosen scene. Initialize stores the flag record that the lock tests and tap handlers
 * depend on, then starts Open, which fills the buttons before the opening animation plays. A tap
 * on a closed content ends at its picture; otherwise the scene change is handed to SceneCloseAnim
 * as a callback. World boss and arena share one path, which may put a scenario in between.
 */
#include "outgame/guild/guild_select_controller.h"

#include "api/endpoints/mission_api.h"
#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "outgame/guild/guild_select_view.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {
namespace {

// Only the closed value locks; a flag that is open but not yet seen and one that has moved past
// that both count as open.
bool IsOpen(int flag) { return flag != CommonConst::USER_TUTORIAL_CLOSE; }

void ChangeTo(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  SceneLoader::Instance()->StartAddScene(sceneName, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
}

}  // namespace

void GuildSelectController::Initialize(const Shared<BaseInitialData>&) {
  HeaderFooterController::Instance()->SetPointActive("AP");
  // Must be set before Open starts, because the lock tests read their flags through this record.
  userTutorialData = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  BgmCallLogic::PlayBgmGuildSelect();
  menuRestriction->Initialize();
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpAdventGuild());
  // The visit counts for the missions that ask for one; their badges show what it achieved, and nothing waits on it.
  MissionApi::CountUpGuildVisit();
  StartRoutine(Open());
}

Routine GuildSelectController::Open() {
  const TempDataManager& badges = *TempDataManager::Instance();
  // The locks are read once here for the look of the buttons, and each handler tests its flag
  // again on a tap. The third value, the campaign mark, is false for all four.
  co_await selectView->SetUI({
      .QuestData = {badges.QuestBoardRedBadge(), !IsSpQuestOpen(), false,
                    Method(this, &GuildSelectController::OnSelectQuest)},
      .RaidData = {badges.UrgentQuestRedBadge(), !IsRaidOpen(), false,
                   Method(this, &GuildSelectController::OnSelectRaid)},
      .WorldBossData = {badges.LabyrinthExplorationRedBadge(), !IsWorldBossOpen(), false,
                        Method(this, &GuildSelectController::OnSelectWorldBoss)},
      .ArenaData = {badges.BattleArenaRedBadge(), !IsArenaOpen(), false,
                    Method(this, &GuildSelectController::OnSelectArena)},
  });
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  tutorial->PlayIfDue();
}

bool GuildSelectController::IsSpQuestOpen() const { return IsOpen(userTutorialData->questClear1_3); }
bool GuildSelectController::IsRaidOpen() const { return IsOpen(userTutorialData->gearCardLimitBreak); }
bool GuildSelectController::IsWorldBossOpen() const { return IsOpen(userTutorialData->questClear1_10); }
bool GuildSelectController::IsArenaOpen() const { return IsOpen(userTutorialData->questClear1_20); }

void GuildSelectController::OnSelectQuest() {
  if (!IsSpQuestOpen()) return TutorialViewManager::Instance()->OpenPopupImage(QuestCommonConst::SP_QUEST_POPUP_IMAGE);
  // Captured by value below, so the callback keeps this record alive after the method has
  // returned.
  const auto chapters = MakeShared<QuestChapterTransitionData>();
  chapters->QuestType = QuestTransitionData::TYPE_SPECIAL;
  SceneCloseAnim(Unowned([chapters] { ChangeTo(SceneName::QuestBoard, chapters); }));
}

void GuildSelectController::OnSelectRaid() {
  if (!IsRaidOpen()) return TutorialViewManager::Instance()->OpenPopupImage("tutorial_content_multi");
  SceneCloseAnim(Unowned([] {
    TutorialViewManager::Instance()->SetActive(false);
    ChangeTo(SceneName::RaidTop, MakeShared<BaseInitialData>());
  }));
}

void GuildSelectController::OnSelectWorldBoss() {
  if (!IsWorldBossOpen()) return TutorialViewManager::Instance()->OpenPopupImage("tutorial_content_advent");
  // Passes the flag itself and not the result of the lock test, since its value also tells a first
  // visit from a later one.
  EnterWithIntroduction(userTutorialData->questClear1_10, CommonConst::WORLDBOSS_MOVIE_ADV_ID, SceneName::WorldBossTop);
}

void GuildSelectController::OnSelectArena() {
  if (!IsArenaOpen()) return TutorialViewManager::Instance()->OpenPopupImage("tutorial_content_arena");
  EnterWithIntroduction(userTutorialData->questClear1_20, CommonConst::PVP_MOVIE_ADV_ID, SceneName::PvpSelect);
}

// Both callers turn a closed flag away first. Of the values left, USER_TUTORIAL_OPEN goes through
// the scenario and any other goes straight to the target.
void GuildSelectController::EnterWithIntroduction(int flag, const char* scenario, const std::string& target) {
  const bool isFirstVisit = flag == CommonConst::USER_TUTORIAL_OPEN;
  // The strings are copied into the callback, so it does not lean on the caller's pointer or
  // reference later.
  SceneCloseAnim(Unowned([isFirstVisit, scenario = std::string(scenario), target] {
    TutorialViewManager::Instance()->SetActive(false);
    if (!isFirstVisit) return ChangeTo(target, MakeShared<BaseInitialData>());
    SceneLoader::Instance()->AddBackScene(SceneName::GuildTop, target, nullptr);
    SceneLoader::Instance()->StartChangeScene(
        SceneName::Adv,
        MakeShared<TesselController::iParam>(scenario, target, MakeShared<BaseInitialData>(), nullptr, false));
  }));
}

}  // namespace Lumo
