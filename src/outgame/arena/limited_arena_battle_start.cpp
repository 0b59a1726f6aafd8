/*
 * Carries a battle start through its callbacks: Start sends the request, Enter handles a granted
 * start and Refuse an error. Enter gathers what the battle needs in the shared PvpStartParameter,
 * partly from the reply and partly from the limitedArenaParameter of QuestPartySingleton, which
 * has to be up to date before Start is called. Only then does it close the screen and load the
 * scene.
 */
#include "outgame/arena/limited_arena_battle_start.h"

#include "api/endpoints/limited_arena_api.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/arena_battle_manager.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/limited_arena_repositories.h"
#include "engine/scene/scenes.h"
#include "outgame/arena/limited_arena_transition_data.h"
#include "outgame/arena/pvp_utility.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo::LimitedArenaBattleStart {
namespace {

constexpr char kArenaBattleScene[] = "ArenaBattle";

// Both outcomes call this: Enter's callback right before the battle scene loads, so nothing is
// switched off until the close animation is over, and Refuse before its popup opens.
void Release() {
  TutorialViewManager::Instance()->SetActive(false);
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void Enter(const Ref<BaseController>& screen, int64_t battleId, const LimitedArenaBattleRes& res) {
  MdwSoundMng::Instance()->StopBgm(1.0f);
  const auto& entry = QuestPartySingleton::Instance()->limitedArenaParameter;
  const Ref<PvpStartParameter> battle = PvpStartParameter::Instance();
  // Without an entry the type falls back to 2 and both user infos below are null, so code that
  // reads these parameters can meet null.
  battle->arenaType = static_cast<PvpStartParameter::ArenaType>(entry ? entry->PvpEVENT : 2);
  battle->PvpBattleDataId = battleId;
  battle->PvpPlayerInfo = entry ? entry->PlayerInfo : nullptr;
  battle->PvpOpponentInfo = entry ? entry->OpponentInfo : nullptr;
  battle->TakeStart(res);
  // A new object for each start replaces the one before, so no rule of an earlier battle stays in
  // the shared parameters.
  battle->LimitedArena =
      MakeShared<LimitedArenaData>(LimitedArenaData{.FieldRuleData = res.LimitedArenaFieldRuleData,
                                                    .FieldRuleInvalidData = res.LimitedArenaFieldRuleInvalidData,
                                                    .LimitedSkills = res.LimitedArenaSkillInvalidData,
                                                    .BattleDetailData = res.BattleDetailData});
  // This reads the parameters, so it has to follow the assignments above. Asking before the close
  // animation begins gives the loading a head start.
  ArenaBattleManager::LoadBundlesAhead(*battle);
  const Callback<> load = Unowned([] {
    Release();
    Scenes::Load(kArenaBattleScene);
  });
  // Without a screen there is no animation to wait for, and the battle loads at once.
  screen ? screen->SceneCloseAnim(load) : load();
}

// The reason, then the limited arena's screen, which reads the day's state again.
void Refuse(const Errors& errors) {
  Release();
  // Only the first error is shown. An empty list gives an empty reason, and the popup still opens
  // with the line that tells the player to tap. The target entry is built at that tap, not when
  // the refusal arrives.
  const std::string reason = errors.empty() ? "" : errors.front()->reason;
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::Normal, reason + Localize("\n[OK]タップで画面を移動します。"), Localize("エラー"),
      Unowned([] { SceneLoader::Instance()->StartChangeScene(SceneName::PvpEventTop, TopEntry()); }));
}

}  // namespace

Shared<LimitedArenaTransitionData> TopEntry() {
  const auto arena = LimitedArenaMstModelRepository::Instance()->GetLimitedArenaRecord();
  const auto data = MakeShared<LimitedArenaTransitionData>();
  data->InitParamType = PvpUtility::InitParamLimitedArena;
  data->pvpEventType = static_cast<int>(PvpUtility::PvpEventType::LimitedArena);
  // With no arena open the id is 0; the caller still gets an entry, not null.
  data->limitdArenaMstId = arena ? arena->limitedArenaMstId : 0;
  return data;
}

void Start(const Ref<BaseController>& screen, int64_t limitedArenaBattleDataId) {
  // The reply comes after Start has returned, so the screen and the id are captured by value.
  // Enter needs the id again as PvpBattleDataId.
  LimitedArenaApi::StartBattle(Unowned([screen, limitedArenaBattleDataId](const Shared<LimitedArenaBattleRes>& res) {
                                 Enter(screen, limitedArenaBattleDataId, *res);
                               }),
                               Unowned(&Refuse), limitedArenaBattleDataId);
}

}  // namespace Lumo::LimitedArenaBattleStart
