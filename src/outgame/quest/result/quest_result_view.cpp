/*
 * Leads the player through the result one step at a time, with enumViewing as the only record of
 * where the sequence stands. Enter sets the step and PlayAnim starts it; the end of an animation
 * or a tap in OnClickTouchScreen picks the next. The gains have steps of their own in the status
 * view, which calls back through PlayAnimLvUp and ViewStatusAll to keep enumViewing in line.
 * Finish hands over to the controller.
 */
#include "outgame/quest/result/quest_result_view.h"

#include "core/save/player_mng.h"
#include "engine/animation/tweener.h"
#include "outgame/mission/mission_popup_view.h"
#include "outgame/quest/auto_lap/quest_result_auto_lap_total_reward_popup.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/result/quest_result_controller.h"
#include "outgame/quest/result/quest_result_kiwami_view.h"
#include "outgame/quest/result/quest_result_status_view.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

// Reads the switch at the moment of the call, so a change made on the status panel counts for the
// steps still to come.
bool IsAutoLap() { return PlayerMng::Instance()->AutoLapDataLsd.Value->IsAutoLap; }

}  // namespace

void QuestResultView::SetUI(const ClassRsultViewData& data) {
  viewData = data;
  statusView->SetUI(data.viewStatusData);
  statusView->kiwamiView->SetUI(data.viewMusicData);
  missionWindowView->SetUI(data.battleMissions);
  // The level-up view is filled, and the leader card loaded, only when a level was gained; the
  // status view enters ExpUp on the same test.
  if (data.viewStatusData.exp.IsLevelUp()) {
    lvUpView->SetUI(data.viewStatusData.levelUp);
    controller->LoadLeaderCard();
  }
  battleMissionIconsView->Setup(seq::Size(data.battleMissions), data.clearedMissionIndexList,
                                data.clearMissionIndexList, Method(this, &QuestResultView::EndAnimBattleMission));
}

void QuestResultView::SetUIWin(bool isWin) {
  objWin->SetActive(isWin);
  objLose->SetActive(!isWin);
}

void QuestResultView::SetUILvUpImage(const std::string& strFileName) { lvUpView->SetUIUnitImage(strFileName); }

void QuestResultView::Enter(EnumViewing step) {
  enumViewing = step;
  PlayAnim();
}

void QuestResultView::PlayAnim() {
  switch (enumViewing) {
    case EnumViewing::Title:
      titleShowing.emplace("the result's title");
      return tweenTitle->PlayForward();
    case EnumViewing::ClearStamp:
      QuestScreen::PlaySe("se_menu_loginbonus", "menu_common");
      objTouchScreen->SetActive(true);
      tweenClearStamp->SetActive(true);
      return tweenClearStamp->PlayForward();
    case EnumViewing::BattleMission:
      return battleMissionIconsView->PlayAnim();
    case EnumViewing::Status:
      return statusView->PlayAnimStart();
    case EnumViewing::Friend:
      return OfferFollow();
    case EnumViewing::Mission:
      return OpenMissions();
    default:
      return;
  }
}

// A tap can cut the stamp short, so the tween is stopped and set to its end, which leaves the
// stamp as if it had played out.
void QuestResultView::EndAnimClearStamp() {
  tweenClearStamp->SetEnabled(false);
  tweenClearStamp->SetTweenFactor(1);
  Enter(EnumViewing::BattleMission);
}

void QuestResultView::OnClickTouchScreen() {
  switch (enumViewing) {
    case EnumViewing::ClearStamp:
      return EndAnimClearStamp();
    case EnumViewing::BattleMission:
      return battleMissionIconsView->SkipAnim();
    case EnumViewing::LvUp:
      return statusView->EndAnim();
    case EnumViewing::Status:
      // The follow offer and the missions open over the panel, which then shows what was gained.
      statusView->ShowGains();
      [[fallthrough]];
    case EnumViewing::StatusAll:
      return viewData.viewFriendData.isNewFriend ? Enter(EnumViewing::Friend) : GoToMissionsOrEnd();
    case EnumViewing::Friend:
      return GoToMissionsOrEnd();
    case EnumViewing::Mission:
      return Enter(EnumViewing::End);
    case EnumViewing::End:
      return Finish();
    default:
      return;
  }
}

// Following the helper may achieve missions that the battle did not: with strMission empty and one
// title in friendMissionMessage, the mission step still opens.
void QuestResultView::GoToMissionsOrEnd() {
  viewData.strMission.empty() && friendMissionMessage.empty() ? Finish() : Enter(EnumViewing::Mission);
}

// The step is set to End before the controller is called, so later taps come here again, from
// whichever step this one was reached.
void QuestResultView::Finish() {
  enumViewing = EnumViewing::End;
  controller->OnClickTouch();
}

// A player who has tapped on past the gains is not taken back to them.
void QuestResultView::PlayAnimLvUp(Callback<> endCallback) {
  if (enumViewing == EnumViewing::Status) enumViewing = EnumViewing::LvUp;
  lvUpView->PlayAnim(std::move(endCallback));
}

void QuestResultView::ViewStatusAll() {
  // The closing state is set up once; later calls return here. If a tap has already led on to the
  // follow offer or further, the step stays, but the badges and the button still start.
  if (std::exchange(IsStatusAll, true)) return;
  if (enumViewing == EnumViewing::Status || enumViewing == EnumViewing::LvUp) enumViewing = EnumViewing::StatusAll;
  statusView->PlayFadeAnim();
  battleMissionIconsView->SetButtonAcitve(true);
}

void QuestResultView::OfferFollow() {
  // An auto lap makes no offer. The step is already Friend, so the tap made here goes on to the
  // missions or the end.
  if (IsAutoLap()) return OnClickTouchScreen();
  friendPopup->SetUI(viewData.viewFriendData);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, friendPopup->Object(), "",
                                      Method(this, &QuestResultView::GoFollow));
}

void QuestResultView::GoFollow() {
  friendPopup->IsSelectedFollow ? controller->OnClickFollow(viewData.viewFriendData.viewFriendData->iPlayerId)
                                : OnClickTouchScreen();
}

void QuestResultView::OpenMissions() {
  // A copy, so that adding the helper's missions leaves viewData unchanged.
  std::vector<std::string> titles = viewData.strMission;
  seq::Append(titles, friendMissionMessage);
  Callback<> onOpen;
  // In an auto lap the popup is closed as soon as it opens, so that the run does not wait for a
  // tap.
  if (IsAutoLap()) onOpen = [] { PopupManager::Instance()->IsMissionView()->ClosePopup(); };
  PopupManager::Instance()->OpenMission(titles, Method(this, &QuestResultView::Finish), onOpen);
}

void QuestResultView::OpenPopupAutoLapTotalResult(Callback<> onClose) {
  const auto& run = PlayerMng::Instance()->AutoLapDataLsd.Value;
  autoLapTotalPopup->SetUI(run->GetTotalRewardItemList(), run->GetTotalRewardGold());
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, autoLapTotalPopup->Object(), "", Guard([onClose] {
                                        // The totals go only once the popup is done with them, and
                                        // before onClose, so that whatever follows finds them
                                        // cleared.
                                        PlayerMng::Instance()->AutoLapDataLsd.Value->ResetTotalReward();
                                        onClose();
                                      }));
}

void QuestResultView::OpenPopupOverMaxCard(Callback<> onClose,
                                           Callback<void(const std::string&)> onClickTransitionButton) {
  overMaxCardPopup->Initialize();
  overMaxCardPopup->SetOnClickTransitionScene(std::move(onClickTransitionButton));
  // onClose is passed along, not called here: it runs after the totals popup has closed in its
  // turn.
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, overMaxCardPopup->Object(), "",
                                      Guard([this, onClose] { OpenPopupAutoLapTotalResult(onClose); }));
}

}  // namespace Lumo
