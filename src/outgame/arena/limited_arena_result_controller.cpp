/*
 * Shows a finished battle's points rising from the old total to the new one, then leads on to the
 * next battle or back to the arena. Initialize turns the transition data into a record, and the
 * view's SetUI resets its state and starts the count. From there OnFrame drives everything:
 * isCounting says whether the numbers still rise, viewMode which phase is reached, and animType
 * whether the presentation has ended. OnClickSkip jumps straight to that end state.
 */
#include "outgame/arena/limited_arena_result_controller.h"

#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/records/limited_arena_records.h"
#include "data/player/user_repositories.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/get_condition_cell_view.h"
#include "outgame/arena/limited_arena_battle_start.h"
#include "outgame/arena/limited_arena_transition_data.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/pvp_event_result_transition_data.h"

namespace Lumo {
namespace {

constexpr float kEndSoundDelay = 0.1f;

void PlayConfirmSe() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }
void StopSounds() { MdwSoundMng::Instance()->StopSe(0); }

}  // namespace

// The count-up.

void LimitedArenaResultView::SetUI(const ClassData& record) {
  data = record;
  objWinContinue->SetActive(data.isWinContinue);
  winImage->SetActive(data.isWin);
  loseImage->SetActive(!data.isWin);
  viewMode = eViewMode::Title;
  animType = eAnimType::Anim;
  // One step is derived from the gain and used for both numbers.
  step = StepOf(data.getDistPoint);
  runningTotal = data.iBeforeBattle;
  runningGain = 0;
  totalArenaPointText->SetText(ToText(data.iBeforeBattle, "N0"));
  getPointText->SetText(ToText(data.iBeforeBattle, "N0"));
  notExistText->SetActive(data.accumulationPointList.empty());
  // Cells of an earlier call are removed first; otherwise a second SetUI would add its conditions
  // below the old ones.
  conditionListScrollContent->DestroyChildren();
  for (const auto& condition : data.accumulationPointList) {
    const auto cell = Instantiate(ui::View<GetConditionCellView>(), conditionListScrollContent);
    cell->GetComponent<GetConditionCellView>()->SetUI(condition.bonusText, condition.bonusPoint);
  }
  // The last battle, number MAX_BATTLE_NO, has no next one to offer.
  nextBattleButton->SetActive(data.battleNo != MAX_BATTLE_NO);
  // This comes last because playAnim reads the phase, the animation state and the record set
  // above.
  playAnim();
}

// SetUI calls this for the title and OnFrame after each change of phase. Phases between Title and
// End only silence the sounds, which is what ends the count-up sound once the numbers stand. After
// End the call does nothing.
void LimitedArenaResultView::playAnim() {
  if (animType == eAnimType::End) return;
  StopSounds();
  if (viewMode == eViewMode::Title) {
    if (data.getDistPoint > 0) MdwSoundMng::Instance()->PlaySe("common", "se_countup");
    tweenScaleTitle->Restart();
    // The count starts together with the title's tween, not after it, since OnFrame counts
    // whenever isCounting is set.
    isCounting = true;
    return;
  }
  if (viewMode == eViewMode::End) {
    // The sounds were stopped at the top of this call; the second stop 0.1 seconds later also
    // catches one that began in between.
    Tweens::DelayedCall(kEndSoundDelay, Unowned(&StopSounds));
    animType = eAnimType::End;
    skipAnimationButton->SetActive(false);
  }
}

// Both values rise by the same step and stop at their ends; the phases after them have nothing left to count.
void LimitedArenaResultView::OnFrame() {
  if (!isCounting) {
    if (animType == eAnimType::Anim && viewMode != eViewMode::Title && viewMode != eViewMode::End) {
      // The view moves on by one phase a frame until End. The cast relies on the phases being
      // declared in their order, with End last.
      viewMode = static_cast<eViewMode>(static_cast<int>(viewMode) + 1);
      playAnim();
    }
    return;
  }
  // Initialize sets the gain to the new total minus the old, so both numbers have the same way to
  // go and arrive in the same frame. From 1,000 to 1,120 with a step of 50, the total shows 1,050,
  // 1,100 and 1,120 while the gain shows 50, 100 and 120.
  runningTotal = std::min(runningTotal + step, data.totalPoint);
  runningGain = std::min(runningGain + step, data.getDistPoint);
  totalArenaPointText->SetText(ToText(runningTotal, "N0"));
  getPointText->SetText(ToText(runningGain, "N0"));
  if (runningTotal >= data.totalPoint && runningGain >= data.getDistPoint) {
    totalArenaPointText->SetText(ToText(data.totalPoint, "N0"));
    getPointText->SetText(ToText(data.getDistPoint, "N0"));
    isCounting = false;
    viewMode = eViewMode::Arena;
  }
}

void LimitedArenaResultView::OnClickSkip() {
  StopSounds();
  // Skipping bypasses the End branch of playAnim, so its work is done here: the final state, the
  // delayed stop of the sounds and, below, hiding the button. The final numbers are written too,
  // because OnFrame no longer counts. Once the animation has ended, only the button and the
  // confirm sound remain.
  if (animType == eAnimType::Anim) {
    isCounting = false;
    viewMode = eViewMode::End;
    animType = eAnimType::End;
    totalArenaPointText->SetText(ToText(data.totalPoint, "N0"));
    getPointText->SetText(ToText(data.getDistPoint, "N0"));
    Tweens::DelayedCall(kEndSoundDelay, Unowned(&StopSounds));
  }
  skipAnimationButton->SetActive(false);
  PlayConfirmSe();
}

// The controller.

void LimitedArenaResultController::Initialize(const Shared<BaseInitialData>& data) {
  resultData = data.As<LimitedArenaResultTransitionData>();
  BgmCallLogic::PlayBgmBattleResult();
  // The limited arena spends no point: as on its own screens, the header shows no gauge.
  HeaderFooterController::Instance()->SetPointHidden();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // Only the limited-arena battle leads here with its record; anything else goes back to the arena.
  if (!resultData || !resultData->PvpBattleData || !resultData->AfterPvpUserData || !resultData->BeforePvpUserData)
    return TransitionLimitedArenaTop();
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  LimitedArenaResultView::ClassData record;
  // Without user data the battle is shown as lost.
  record.isWin = user && resultData->PvpBattleData->winnerUserId == user->userId;
  record.totalPoint = resultData->AfterPvpUserData->accumulationPoint;
  record.iAreanaPoint = record.afterAccumulationPoint = record.iAccumulationPoint = record.iWinAccContinue =
      record.iAccBuster = record.totalPoint;
  // The gain is the difference of the two standings, not the sum of the listed conditions: 1,000
  // before and 1,120 after give 120.
  record.getDistPoint = record.totalPoint - resultData->BeforePvpUserData->accumulationPoint;
  record.iBeforeBattle = record.iBeforeAccumBattle = resultData->BeforePvpUserData->accumulationPoint;
  record.battleNo = resultData->PvpBattleData->battleNo;
  for (const auto& condition : resultData->LimitedArenaBattleAccumulationPointList)
    record.accumulationPointList.push_back({condition->BonusText, condition->BonusPoint});
  // The view is filled before the open animation starts, so the scene opens with this battle's
  // values.
  view->SetUI(record);
  SceneOpenAnim();
}

void LimitedArenaResultController::OnClickDetail() {
  PlayConfirmSe();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, view->GetConditionDetailPopup, Localize("詳細"));
}

// Initialize also comes here when its data is incomplete, so this must not read resultData. The
// entry is captured by value because the callback runs after this method has returned.
void LimitedArenaResultController::TransitionLimitedArenaTop() {
  PlayConfirmSe();
  StopSounds();
  const auto entry = LimitedArenaBattleStart::TopEntry();
  SceneCloseAnim(Unowned([entry] {
    SceneLoader::Instance()->StartAddScene(SceneName::PvpEventTop, entry, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

// The next battle of the day's sortie, with the standings that this battle left.
void LimitedArenaResultController::LimitedArenaStartBattle() {
  // The button is switched off before the request goes out, so a second tap while the reply is
  // pending does not send another start.
  if (const auto button = view->nextBattleButton->GetComponent<UiButton>()) button->interactable = false;
  PlayConfirmSe();
  const auto& entry = QuestPartySingleton::Instance()->limitedArenaParameter;
  // Writes a side's new rank and symbol into its battle info. If the info or the standing is
  // absent, the old values stay.
  const auto banner = [](const Shared<PvpBattleUserInfo>& info, const Shared<LimitedArenaUserData>& standing) {
    if (!info || !standing || !standing->PvpUserData) return;
    info->rank = QuestPartySingleton::GetLimitedArenaRank(standing->PvpUserData->limitedArenaSymbolType,
                                                          standing->PvpUserData->grade);
    info->symbolMstId = standing->PvpUserData->limitedArenaSymbolType;
  };
  // These are the same info objects that Enter passes to the battle, so they have to be updated
  // before Start is called. Only the player's points are renewed; the opponent's stay as they
  // were.
  if (entry) {
    banner(entry->PlayerInfo, resultData->PlayerUser);
    if (entry->PlayerInfo) entry->PlayerInfo->point = resultData->AfterPvpUserData->accumulationPoint;
    banner(entry->OpponentInfo, resultData->OpponentUser);
  }
  LimitedArenaBattleStart::Start(this, resultData->NextLimitedArenaBattleDataId);
}

}  // namespace Lumo
