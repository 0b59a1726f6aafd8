/*
 * Plays the result of an arena battle: the points count up, a changed rank gets its own panel,
 * cleared missions open in a popup, and then the arena's top scene follows. PvpResultController
 * turns the transition record into the view's data and decides the next step whenever a part
 * reports back. PvpResultView is a state machine in which playAnim starts a stage, OnFrame
 * advances it and EndAnim moves on. The flags isPlayRank, isMissionOpen and isLeaving keep the
 * later steps from running twice.
 */
#include "outgame/arena/pvp_result_controller.h"

#include <algorithm>

#include "api/endpoints/user_api.h"
#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "data/entity/scene_code.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/pvp_repositories.h"
#include "data/master/records/pvp.h"
#include "data/player/records/arena_records.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/show_character_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/pvp_result_transition_data.h"

namespace Lumo {
namespace {

void PlayConfirmSe() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }

}  // namespace

// The count-up.

void PvpResultView::SetStartUI() {
  for (const auto& tween : slideIns) {
    tween->duration = resultMotion;
    tween->Restart();
  }
}

void PvpResultView::SetUI(const ClassData& record) {
  // The record is copied because the counters read it over many frames, long after the caller's
  // local is gone.
  data = record;
  textArenaPoint->SetText("0");
  textWinContinue->SetText("0");
  textAll->SetText("0");
  textAdded->SetText("");
  textFriend->SetText("0");
  textBuster->SetText("0");
  objBuster->SetActive(data.isBuster);
  objWinContinue->SetActive(data.isWinContinue);
  objWin->SetActive(data.isWin);
  objLose->SetActive(!data.isWin);
  enumViewing = EnumViewing::Title;
  enumAnimType = EnumAnimType::Anim;
  // The total starts from the points held before this battle. With 1250 after it, 30 for the
  // battle, 10 for the streak and no boost, it starts at 1210 and climbs by 40. Friend points are
  // left out, as they are not part of this total.
  iCounterAllP = data.iAllBattle - data.iAreanaPoint - data.iWinContinue - data.iBuster;
  Tweens::DelayedCall(0.3f, Guard([this] { playAnim(); }));
}

void PvpResultView::playAnim() {
  StopCountUpSE();
  // After SkipAnim, a delayed or late call ends here and starts no stage.
  if (enumAnimType == EnumAnimType::End) return;
  switch (enumViewing) {
    case EnumViewing::Title:
      // The title has no counter. Its tween runs by itself, and the Arena stage begins when
      // EndAnim is called.
      return titleTween->Restart();
    case EnumViewing::Arena:
      isArena = true;
      break;
    case EnumViewing::Bonus:
      isWinConte = true;
      break;
    case EnumViewing::Friend:
      isFriend = true;
      break;
    case EnumViewing::Buster:
      isBuster = true;
      break;
    case EnumViewing::All:
      isAll = true;
      break;
    case EnumViewing::End:
      enumAnimType = EnumAnimType::End;
      return;
  }
  playCountUpSE();
}

// Each counter returns at once unless its flag is set, and playAnim sets one flag per stage. When
// a counter finishes, EndAnim sets the next flag right away, so a counter further down takes its
// first step in the same frame. Friend follows All and stands above it, so it starts a frame
// later.
void PvpResultView::OnFrame() {
  CountArena();
  CountWinConte();
  CountFriend();
  CountBuster();
  CountAll();
}

void PvpResultView::CountArena() {
  if (!isArena) return;
  // A loss carries a negative value, so the counter runs downwards and the end test is reversed.
  // For -20 it goes from 0 down to -20.
  iCounter += data.isWin ? iCountNum : -iCountNum;
  // The last step may overshoot, so the target is shown and not the counter: with a step of 4 and
  // a target of 30, the counter reaches 32 but the text gives 30.
  if (data.isWin ? iCounter >= data.iAreanaPoint : iCounter <= data.iAreanaPoint) {
    textArenaPoint->SetText(GainText(data.iAreanaPoint, data.isWin));
    return EndAnim();
  }
  textArenaPoint->SetText(ToText(iCounter));
}

void PvpResultView::CountWinConte() {
  if (!isWinConte) return;
  iCounter += iCountNum;
  // Without a streak the target is 0, so the first step already ends this stage.
  if (iCounter >= data.iWinContinue) {
    textWinContinue->SetText("+" + ToText(data.iWinContinue));
    return EndAnim();
  }
  textWinContinue->SetText(ToText(iCounter));
}

void PvpResultView::CountFriend() {
  if (!isFriend) return;
  iCounter += iCountNum;
  if (iCounter >= data.iFriend) {
    textFriend->SetText("+" + ToText(data.iFriend));
    return EndAnim();
  }
  textFriend->SetText(ToText(iCounter));
}

void PvpResultView::CountBuster() {
  if (!isBuster) return;
  iCounter += iCountNum;
  if (iCounter >= data.iBuster) {
    textBuster->SetText("+" + ToText(data.iBuster));
    return EndAnim();
  }
  textBuster->SetText(ToText(iCounter));
}

void PvpResultView::CountAll() {
  if (!isAll) return;
  iCounter += iCountNum;
  // Two counters run side by side: iCounterAllP is the total on screen, and iCounter the gain next
  // to it, counted from 0.
  iCounterAllP += iCountNum;
  // After a loss the total starts above its target: 1200 points after losing 20 start at 1220. The
  // test is then met on the first step, and the final total appears at once.
  if (iCounterAllP >= data.iAllBattle) {
    textAll->SetText(ToText(data.iAllBattle, "N0"));
    textAdded->SetText(GainText(BonusSum(), data.isWin));
    return EndAnim();
  }
  textAll->SetText(ToText(iCounterAllP, "N0"));
  textAdded->SetText(GainText(iCounter, data.isWin));
}

void PvpResultView::EndAnim() {
  if (enumAnimType == EnumAnimType::End) return;
  // All stages share iCounter, so it has to be back at 0 before playAnim starts the next one.
  iCounter = 0;
  switch (enumViewing) {
    case EnumViewing::Title:
      enumViewing = EnumViewing::Arena;
      break;
    case EnumViewing::Arena:
      isArena = false;
      enumViewing = EnumViewing::Bonus;
      break;
    case EnumViewing::Bonus:
      isWinConte = false;
      // The boost is the one stage that is left out when it does not apply. A missing streak still
      // passes through its stage.
      enumViewing = data.isBuster ? EnumViewing::Buster : EnumViewing::All;
      break;
    case EnumViewing::Buster:
      isBuster = false;
      enumViewing = EnumViewing::All;
      break;
    case EnumViewing::All:
      isAll = false;
      // Friend points come after the total, which does not contain them.
      enumViewing = EnumViewing::Friend;
      break;
    case EnumViewing::Friend:
      isFriend = false;
      enumViewing = EnumViewing::End;
      break;
    case EnumViewing::End:
      break;
  }
  playAnim();
  StopCountUpSE();
}

void PvpResultView::SkipAnim() {
  // Clearing every flag stops the counters in OnFrame, and the End states make playAnim and
  // EndAnim return early. Without both, a running stage could write over the final texts set
  // below.
  isArena = isWinConte = isFriend = isBuster = isAll = false;
  enumViewing = EnumViewing::End;
  enumAnimType = EnumAnimType::End;
  StopCountUpSE();
  textArenaPoint->SetText(GainText(data.iAreanaPoint, data.isWin));
  textWinContinue->SetText("+" + ToText(data.iWinContinue));
  textBuster->SetText("+" + ToText(data.iBuster));
  textFriend->SetText("+" + ToText(data.iFriend));
  textAll->SetText(ToText(data.iAllBattle, "N0"));
  textAdded->SetText(GainText(BonusSum(), data.isWin));
}

// The rank change.

Routine PvpResultRankView::SetUI(ClassData record) {
  // The record is taken by value, so the routine owns it across the wait at the end, even though
  // the caller passes a temporary.
  objUpIcon->SetActive(record.isUpRank);
  objUpArrow->SetActive(record.isUpRank);
  objDownIcon->SetActive(!record.isUpRank);
  objDownArrow->SetActive(!record.isUpRank);
  SetUIRankIcon(record.strRank);
  MdwSoundMng::Instance()->PlaySe("menu_common", record.isUpRank ? "se_menu_rankup" : "se_menu_rankdown");
  if (animator) animator->Play(record.isUpRank ? "RankUp" : "RankDown");
  textComment->SetText(record.isUpRank ? Localize("ランクが上がりました！") : Localize("ランクが下がりました。"));
  // The panel closes by a tap even while its character is still on the way.
  onClickedClose = std::move(record.OnClickedClose);
  // Everything the player needs is set before this wait; a slow character load holds up nothing
  // but the character.
  co_await LoadCharacterSpine(static_cast<int>(record.isUpRank ? SceneCode::ArenaRankUp : SceneCode::ArenaRankDown));
}

void PvpResultRankView::SetUIRankIcon(const std::string& rank) {
  // Symbol type 0 matches neither limited-arena symbol, so the regular rank text comes back
  // unchanged as the icon's name.
  rankParts->SetUI({.RankName = PvpRankLogic::GetRankName(rank, 0)});
}

Routine PvpResultRankView::LoadCharacterSpine(int sceneCode) {
  // Automatic showing is off, so setting up the character does not reveal it; Open does that
  // together with the panel.
  co_await showCharacterView->SetupView(ShowCharaDataEntity::CreateEntity(sceneCode),
                                        {.IsAutoShow = false, .IsAutoCloseSpeechBubble = false});
}

void PvpResultRankView::Open() {
  Object()->SetActive(true);
  showCharacterView->ShowCharacter();
}

void PvpResultRankView::OnClickScreen() {
  PlayConfirmSe();
  showCharacterView->RemoveCharacter();
  // The callback is empty until SetUI has stored it, and a tap before that just removes the
  // character.
  if (onClickedClose) onClickedClose();
}

// The controller.

void PvpResultController::Initialize(const Shared<BaseInitialData>& data) {
  // A record of another type, or none, leaves resultData null, which the check below handles
  // before anything reads it.
  resultData = data.As<PvpResultTransitionData>();
  BgmCallLogic::PlayBgmBattleResult();
  // The point that the regular arena's battles spend, as on the screens before the battle.
  HeaderFooterController::Instance()->SetPointActive(HeaderView::PtName::BP);
  // Only the arena battle leads here with its record; anything else goes back to the arena.
  if (!resultData || !resultData->AfterPvpUserData || !resultData->BeforePvpUserData) return ShowPvpPage(0);
  RefreshHeader();
  SetUI();
  SceneOpenAnim();
}

// The battle spent a BP that neither its start's answer nor its finish's carries: the header shows the record that
// the server holds now. Nothing waits on the fetch, so one that fails goes unsaid; the arena's screen fetches again.
void PvpResultController::RefreshHeader() {
  UserApi::GetUserData(
      [](const Shared<UserDataRes>&) {
        // The header is looked up when the answer arrives, since it may no longer exist by then.
        if (const auto header = HeaderFooterController::Instance()) header->ReloadHeaderData();
      },
      [](const Errors&) {}, [](const ApiCall&, const TelmoHttpException&) {});
}

void PvpResultController::SetUI() {
  view->SetStartUI();
  PvpResultView::ClassData data;
  const PvpDataRecord& after = *resultData->AfterPvpUserData;
  // The win is read from the streak: a count of 0 after the battle means a loss, any other a win.
  data.isWin = after.consecutiveVictories != 0;
  data.iAreanaPAfter = data.iAllBattle = after.point;
  data.iFriend = resultData->FriendPoint;
  // The type text decides which field an entry fills, and an unknown type is skipped. Fields
  // without an entry keep their defaults, so their stages count to that value and the streak and
  // boost blocks stay hidden.
  for (const auto& bonus : resultData->PvpBattlePointBonusList) {
    if (bonus->BonusType == "ConsecutiveVictory") {
      data.iBonus = data.iWinContinue = bonus->BonusPoint;
      data.isWinContinue = true;
    } else if (bonus->BonusType == "WeekFirstBoost") {
      data.iBuster = bonus->BonusPoint;
      data.isBuster = true;
    } else if (bonus->BonusType == "BattlePoint") {
      data.iAreanaPoint = bonus->BonusPoint;
    }
  }
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // The callback is set before SetUI starts the sequence, so it is in place whenever the view
  // finishes.
  view->onFinished = Method(this, &PvpResultController::ResultPointPage);
  view->SetUI(data);
}

void PvpResultController::ResultPointPage() {
  // A changed rank comes first and returns here; closing its panel continues in ResultRankPage.
  // isPlayRank lets a second call go past this block.
  if (resultData->AfterPvpUserData->rank != resultData->BeforePvpUserData->rank && !isPlayRank) {
    levelUpPannel->SetActive(true);
    CheckLevelUpOrDown();
    isPlayRank = true;
    return;
  }
  // The order of the two tests matters, because CheckMissionClear sets isMissionOpen itself. A
  // further call then stops at the first test and cannot open the missions again.
  if (isMissionOpen || CheckMissionClear()) return;
  ShowPvpPage(0.5f);
}

// A rank without a master row counts as the highest view order's opposite: order 0.
void PvpResultController::CheckLevelUpOrDown() {
  const auto ranks = PvpRankMstModelRepository::Instance();
  const auto before = ranks->GetByRank(resultData->BeforePvpUserData->rank);
  const auto after = ranks->GetByRank(resultData->AfterPvpUserData->rank);
  const int beforeOrder = before ? before->viewOrder : 0;
  const int afterOrder = after ? after->viewOrder : 0;
  // A smaller view order is a higher rank: going from order 5 to 4 is a rise. The caller has
  // already made sure that the two ranks differ.
  StartRoutine(rankView->SetUI({.isUpRank = afterOrder < beforeOrder,
                                .strRank = resultData->AfterPvpUserData->rank,
                                .OnClickedClose = Method(this, &PvpResultController::ResultRankPage)}));
}

void PvpResultController::ResultRankPage() {
  if (isMissionOpen) return;
  // With missions to show, the rank panel is hidden and the popup leads on to the arena. Without
  // any, the panel stays up during the half second before the scene changes.
  if (CheckMissionClear()) return levelUpPannel->SetActive(false);
  ShowPvpPage(0.5f);
}

bool PvpResultController::CheckMissionClear() {
  // Set even when there are no titles, so the flag means that missions have been dealt with, not
  // that a popup is open.
  isMissionOpen = true;
  const auto& titles = resultData->achievementMissionTitleList;
  if (titles.empty()) return false;
  // The scene change waits in the popup's callback, so the player sees the missions before
  // leaving.
  PopupManager::Instance()->OpenMission(titles, Guard([this] { ShowPvpPage(0.5f); }));
  return true;
}

void PvpResultController::ShowPvpPage(float delay) {
  // Several paths end here, among them the points, the rank panel and the mission popup. The first
  // one wins, and later calls cannot start a second scene change.
  if (isLeaving) return;
  isLeaving = true;
  MdwSoundMng::Instance()->StopSe(0);
  Tweens::DelayedCall(
      delay, Guard([] { SceneLoader::Instance()->StartChangeScene(SceneName::PvpTop, MakeShared<BaseInitialData>()); }),
      true);
}

}  // namespace Lumo
