/*
 * Runs the smaller views of the result screen: mission stars, mission window, level-up, follow
 * offer and first-clear reward. Each is filled first and played or opened afterwards, and those
 * that play a sequence report its end through a stored callback. Touch layers and close buttons
 * are held back while a tween or wait is running, so a tap cannot cut into it.
 */
#include "outgame/quest/result/quest_result_panels.h"

#include "base/format.h"
#include "core/save/player_mng.h"
#include "data/entity/show_chara_data_entity.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "outgame/quest/friend/quest_friend_list_prefab.h"
#include "outgame/quest/parts/quest_info_rows.h"
#include "outgame/quest/quest_screen.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/background/show_character_view.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/filter_manager.h"
#include "screen/ui_sound.h"
#include "screen/view_entity.h"
#include "screen/widgets.h"

namespace Lumo {

std::vector<ui::Node> ResultStage(ui::Node window, Ref<SceneObject>& touchScreen, Callback<> onTouch,
                                  Ref<Tweener>& tweenTitle, Callback<> onShown) {
  using namespace ui;
  // The window comes after the touch layer and lies above it, so its own buttons receive their
  // taps first. The scaling waits until the caller starts `tweenTitle`.
  return {Solid(Palette::Veil.WithAlpha(0.3f)), Sparkles(),
          Tappable().Named("TouchScreen").OnTap(std::move(onTouch)).As(touchScreen).Hidden(),
          std::move(window)
              .Do(Scaling(0, 1, 0.3f, {.curve = Ease::OutBack, .manual = true, .onFinished = std::move(onShown)}))
              .As(tweenTitle)};
}

// Missions in `clearedIndexs` get full stars at once, those in `clearIndexs` wait for Play. With 3
// missions, {0} and {2}, star 0 is lit, star 2 will pop in and star 1 stays dark. Indices must be
// below `missionCount`, or at() throws. Stars are only added here, so call this once per view.
void QuestResultBattleMissionIconsView::Setup(int missionCount, const std::vector<int>& clearedIndexs,
                                              const std::vector<int>& clearIndexs, Callback<> onFinish) {
  ClearIndexList = clearIndexs;
  OnFinishCallback = std::move(onFinish);
  for (int index = 0; index < missionCount; ++index) Instantiate(Star(), transStars);
  for (int index : clearedIndexs) battleMissionIcons.at(index)->SetTweenFactor(1);
  SetButtonAcitve(false);
}

Routine QuestResultBattleMissionIconsView::Play() {
  for (int index : ClearIndexList) {
    const Ref<Tweener> star = battleMissionIcons.at(index);
    QuestScreen::PlaySe("se_menu_tap");
    star->PlayForward();
    // The tween stays enabled while it runs, so the next star starts only after this one has
    // finished.
    co_await While([&] { return star->IsEnabled(); });
  }
}

// Stopping the routine comes first, so that Play cannot start another star. It also cuts off the
// normal ending, so the callback is called by hand.
void QuestResultBattleMissionIconsView::SkipAnim() {
  StopAllRoutines();
  for (int index : ClearIndexList) battleMissionIcons.at(index)->SetTweenFactor(1);
  OnFinishCallback();
}

void QuestResultMissionWindow::SetUI(const std::vector<QuestMissionViewData>& missionDatas) {
  QuestSceneMissionItem::Show(missions, missionDatas);
}

void QuestResultMissionWindow::Open() {
  closeButton->SetEnabled(false);
  SetActive(true);
  tween->PlayForward();
}

void QuestResultMissionWindow::Close() {
  closeButton->SetEnabled(false);
  tween->PlayReverse();
}

// Runs after opening and closing alike. A factor of 0 means the window has shrunk away and can be
// deactivated; after opening it is 1 and the window stays.
void QuestResultMissionWindow::OnTweenFinished() {
  closeButton->SetEnabled(true);
  SetActive(tween->TweenFactor() > 0);
}

void QuestResultLvUpView::SetUI(const ViewData& data) {
  const auto show = [](const Line& line, int before, int after) {
    line.before->SetText(ToText(before));
    line.after->SetText(ToText(after));
    // Only a real rise is highlighted: 50 to 52 gets the raised colour, 30 to 30 the normal one.
    line.after->color = after > before ? ViewEntity::colorUpValue : ViewEntity::colorNormalValue;
  };
  show(lv, data.LvBefore, data.LvAfter);
  show(ap, data.ApBefore, data.ApAfter);
  show(cost, data.CostBefore, data.CostAfter);
  show(follow, data.MaxFollowBefore, data.MaxFollowAfter);
  show(follower, data.MaxFollowerBefore, data.MaxFollowerAfter);
  // Each call of SetUI reports a level-up, so call it once per level-up.
  AdjustTrackingLogic::SendOnPlayerLevelUp(data.LvAfter);
  objTouchScreen->SetActive(false);
}

// The file name is ignored, as the character is chosen by the scene code. Without this call
// OpenCroutine would wait forever.
void QuestResultLvUpView::SetUIUnitImage(const std::string&) { StartRoutine(LoadCharacterSpine()); }

Routine QuestResultLvUpView::LoadCharacterSpine() {
  co_await showCharacterView->SetupView(ShowCharaDataEntity::CreateEntity(SceneCode::PlayerLevelUp),
                                        {.IsAutoShow = false, .IsAutoCloseSpeechBubble = false});
  isCharacterSpineLoaded = true;
}

void QuestResultLvUpView::PlayAnim(Callback<> onEnded) {
  onEndedCallback = std::move(onEnded);
  StartRoutine(OpenCroutine());
}

Routine QuestResultLvUpView::OpenCroutine() {
  QuestScreen::SetSpinner(true);
  co_await Until([this] { return isCharacterSpineLoaded; });
  QuestScreen::SetSpinner(false);

  objWindow->SetActive(true);
  MdwSoundMng::Instance()->StopSe(0);
  QuestScreen::PlaySe("se_menu_playerlevelup", "menu_common");
  showCharacterView->ShowCharacter();
  // The wait is its own, since any later use of the filter would cancel the filter's.
  FilterManager::Instance()->CanvasFilterView(true, waitTime);
  co_await Seconds(waitTime);
  objTouchScreen->SetActive(true);
  // During auto lap nobody taps, so the view closes itself through the same path as a tap.
  if (PlayerMng::Instance()->AutoLapDataLsd.Value->IsAutoLap) OnClickLvUpViewScreen();
}

void QuestResultLvUpView::OnClickLvUpViewScreen() {
  UiSound::PlayConfirm();
  showCharacterView->RemoveCharacterImmediate();
  objWindow->SetActive(false);
  // Called last, so the next step starts with this window already gone.
  onEndedCallback();
}

void QuestResultFriendPopup::SetUI(const QuestResultFriendData& data) {
  friendRow->SetUI(data.viewFriendData);
  friendRow->SetActiveEnableButton(false);
  textFollow->SetText(Format("{0}/{1}", data.iFriendNum, data.iFriendMax));
  textContents->SetText(data.strContents);
  objOkNo->SetActive(data.isEnableRequest);
  objNext->SetActive(!data.isEnableRequest);
  // Clears the choice from an earlier use of the popup.
  IsSelectedFollow = false;
}

void QuestResultFirstClearView::SetUI(const ClassData& data) {
  // Removes the previous icon, which would otherwise remain beneath the new one.
  objCover->DestroyChildren();
  ItemIconGenerator::GenerateGeneralIcon(objCover, ItemIconData::Of(data.itemData->strType, data.itemData->iItemId, 0));
  textName->SetText(data.strItemName + " ×" + ToText(data.itemData->iNum));
}

void QuestResultFirstClearView::OpenPopup() {
  SetActive(true);
  objTouchScreen->SetActive(false);
  tweenScaleTitle->Restart();
}

}  // namespace Lumo
