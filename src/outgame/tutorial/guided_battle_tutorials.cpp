/*
 * Leads the player through the first battle, one tutorial per quest screen, with TutorialManager's
 * current step as the shared state that decides which parts still play. Each Initialize builds
 * CurrentTutorial, and its Point commands carry a method that looks up the control to frame only
 * when the command starts. Progress moves forward as screens are set up: Content_BattleSelect at
 * the first entrance, Content_BattleParty on the party screen, then Content_BattleStarted when
 * that tutorial is saved. After the battle, the stage list or an entrance, whichever comes first,
 * records Content_BattleEnd.
 */
#include "outgame/tutorial/guided_battle_tutorials.h"

#include "core/debug.h"
#include "core/save/player_mng.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/party/quest/party_controller.h"
#include "outgame/party/quest/party_list_view.h"
#include "outgame/quest/chapter/quest_chapter_list_controller.h"
#include "outgame/quest/chapter/quest_chapter_list_prefab.h"
#include "outgame/quest/chapter/quest_chapter_view.h"
#include "outgame/quest/friend/quest_friend_controller.h"
#include "outgame/quest/friend/quest_friend_list_prefab.h"
#include "outgame/quest/quest_friend_status.h"
#include "outgame/quest/stage/quest_scene_list_controller.h"
#include "outgame/quest/stage/quest_scene_view.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

namespace {

using Command = TutorialCommand;

bool IsGuiding() { return !TutorialStep::IsEndedBattleTutorial(TutorialManager::GetCurrentStep()); }

void EndGuidance() { TutorialManager::RecordStepAndFinish(TutorialStep::Content_BattleEnd); }

// The result is dereferenced unchecked, so a tutorial must sit below its screen's controller
// before even IsTutorial is asked.
template <class Controller>
Controller& ScreenOf(const Component* tutorial) {
  return *tutorial->Object()->GetComponentInParent<Controller>();
}

}  // namespace

TutorialStepData TutorialQuest::BattleTutorialData() {
  return {Command::Say("クエストでカゲリを倒して、消えた星灯を灯しに行こう！", "smile"),
          Command::Say("挑むにはAPを使うよ。\nAPは時間がたつと回復するから安心してね。")};
}

bool TutorialQuest::IsAlreadyBattleStarted() {
  return TutorialStep::IsAlreadyBattleStarted(TutorialManager::GetCurrentStep());
}

bool TutorialQuest::IsPlayedBattleSelect() {
  return TutorialManager::GetCurrentStep() >= TutorialStep::Content_BattleSelect;
}

void TutorialQuest::RecordStepBattleSelect() { TutorialManager::RecordStep(TutorialStep::Content_BattleSelect); }

// A null row is logged and leaves the list free to scroll, because there is then no frame to keep
// in place.
void TutorialQuestList::FocusOnRow(const Ref<SceneObject>& row) {
  if (!row) return Debug::LogError("ガイド対象のオブジェクトが見つかりませんでした");
  FocusUntilTapped(row);
  listScroll = row->GetComponentInParent<UiScroll>();
  if (listScroll) listScroll->SetEnabled(false);
}

// Records no step: where one is due, the derived Initialize has already done it. The list scrolls
// again only after the callback has run.
void TutorialQuestList::SaveTutorial(Callback<> callback) {
  callback();
  if (listScroll) listScroll->SetEnabled(true);
}

bool TutorialQuestEntrance::IsTutorial() { return IsGuiding(); }

// Once the battle has started, this returns before any commands are built, and PlayTutorial makes
// the same test so that nothing plays. Otherwise the first visit gets three commands, the two of
// BattleTutorialData and the one of ContentFocus; later visits, with the step at
// Content_BattleSelect or beyond, get just the last one.
void TutorialQuestEntrance::Initialize() {
  if (TutorialQuest::IsAlreadyBattleStarted()) return EndGuidance();
  TutorialController::Initialize();
  CurrentTutorial = ContentFocus();
  if (TutorialQuest::IsPlayedBattleSelect()) return;
  CurrentTutorial = TutorialStepData::Concat(TutorialQuest::BattleTutorialData(), CurrentTutorial);
  TutorialQuest::RecordStepBattleSelect();
}

void TutorialQuestEntrance::PlayTutorial() {
  if (!TutorialQuest::IsAlreadyBattleStarted()) TutorialController::PlayTutorial();
}

TutorialStepData TutorialQuestSelect::ContentFocus() {
  return {Command::Point("まずは「メインバトル」を選ぼう。", TextPosition::Bottom, ArrowPosition::Left,
                         Guard([this] { FocusUntilTapped(Object()->Root()->FindDescendant("Main")); }))};
}

bool TutorialQuestChapter::IsTutorial() {
  return IsGuiding() && ScreenOf<QuestChapterListController>(this).QuestType == QuestTransitionData::TYPE_MAIN;
}

TutorialStepData TutorialQuestChapter::ContentFocus() {
  return {Command::Point("最初の章をタップしてね。", TextPosition::Bottom, ArrowPosition::Left,
                         Method(this, &TutorialQuestChapter::SetFocusChapter))};
}

void TutorialQuestChapter::SetFocusChapter() {
  const Ref<SceneObject> center = ScreenOf<QuestChapterListController>(this).chapterView->GetCenterObj();
  // Two failures are told apart: a centred row without the prefab is logged here, while no centred
  // row at all passes null to FocusOnRow, which logs it. Neither case frames anything.
  const Ref<QuestChapterListPrefab> row = center ? center->GetComponent<QuestChapterListPrefab>() : nullptr;
  if (center && !row)
    return Debug::LogError("ガイド対象のオブジェクトにQuestChapterListPrefabのComponentが見つかりませんでした");
  FocusOnRow(row ? row->GetFocusTarget() : nullptr);
}

bool TutorialQuestSceneList::IsTutorial() {
  return IsGuiding() && ScreenOf<QuestSceneListController>(this).QuestType == QuestTransitionData::TYPE_MAIN;
}

// Used on both sides of the battle: before it, one command frames the centred stage; after it, two
// closing lines play and the guidance ends.
void TutorialQuestSceneList::Initialize() {
  TutorialController::Initialize();
  if (!TutorialQuest::IsAlreadyBattleStarted()) {
    CurrentTutorial = {Command::Point("このステージに挑戦しよう！", TextPosition::Bottom, ArrowPosition::Left,
                                      Method(this, &TutorialQuestSceneList::SetFocusSceneList))};
    return;
  }
  CurrentTutorial = {
      Command::Say("はじめてのクエスト、おつかれさま！", "smile"),
      Command::Say("ステージをクリアすると、次のステージが開くよ。\nここからは灯守さんの思うままに、旅を続けよう！")};
  EndGuidance();
}

void TutorialQuestSceneList::SetFocusSceneList() {
  FocusOnRow(ScreenOf<QuestSceneListController>(this).sceneView->GetCenterObj());
}

bool TutorialQuestFriend::IsTutorial() {
  return IsGuiding() && ScreenOf<QuestFriendController2>(this).QuestType() == QuestTransitionData::TYPE_MAIN;
}

void TutorialQuestFriend::Initialize() {
  TutorialController::Initialize();
  CurrentTutorial = {Command::Say("ほかの旅団から、助っ人をひとり連れて行けるよ。"),
                     Command::Point("この人にお願いしてみよう！", TextPosition::Bottom, ArrowPosition::Right,
                                    Method(this, &TutorialQuestFriend::SetFocusTarget))};
}

void TutorialQuestFriend::SetFocusTarget() {
  const Ref<SceneObject> row = ScreenOf<QuestFriendController2>(this).GetFocusTarget();
  FocusOnRow(row);
  // A character of the game shows no name or level, so the guide names what its row does show.
  const Ref<QuestFriendListPrefab> prefab = row ? row->GetComponentInChildren<QuestFriendListPrefab>() : nullptr;
  // This runs from onStartCommand, before the command is shown, so its text can still be swapped.
  // Initialize builds the commands afresh, so the swap does not outlast this run.
  const Shared<TutorialCommand> command = GetCurrentCommand();
  if (prefab && prefab->GetData()->iFriendStatus == FRIEND_FIXED_SUPPORT && command)
    command->text = "「サポーター」の仲間に、お願いしてみよう！\n最初の冒険を手伝ってくれるよ。";
}

// Quest type 0 counts as well as TYPE_MAIN here, whereas the battle part asks for TYPE_MAIN alone.
bool TutorialQuestParty::IsPartyTutorialDue() const {
  const int questType = ScreenOf<PartyController>(this).QuestType;
  return (questType == 0 || questType == QuestTransitionData::TYPE_MAIN) &&
         !PlayerMng::Instance()->TutorialStateOptionLsd.Value->ViewedQuestParty;
}

// A step equal to Content_BattleParty still passes, so a player who leaves after Initialize
// recorded it gets this part again.
bool TutorialQuestParty::IsBattlePartyTutorialDue() const {
  return ScreenOf<PartyController>(this).QuestType == QuestTransitionData::TYPE_MAIN &&
         TutorialManager::GetCurrentStep() <= TutorialStep::Content_BattleParty;
}

void TutorialQuestParty::AddCurrentTutorial(const TutorialStepData& more) {
  CurrentTutorial = TutorialStepData::Concat(CurrentTutorial, more);
}

void TutorialQuestParty::Initialize() {
  TutorialController::Initialize();
  CurrentTutorial = {};
  // Both answers are taken before a step is recorded and kept for SaveTutorial. With both due, the
  // list has 2 + 3 = 5 commands; with one, 2 or 3.
  isPlayedPartyTutorial = IsPartyTutorialDue();
  isPlayedBattlePartyTutorial = IsBattlePartyTutorialDue();
  if (isPlayedPartyTutorial) {
    AddCurrentTutorial(
        {Command::Say("ここでは、バトルに出るパーティを組むよ。"),
         Command::Say("キャラクターに魔道具を持たせると、もっと強くなるんだ。\nコストの上限には気をつけてね。",
                      "smile")});
  }
  if (!isPlayedBattlePartyTutorial) return;
  AddCurrentTutorial({Command::Point("迷ったら「おすすめ編成」で、強いパーティを組めるよ。", TextPosition::Top,
                                     ArrowPosition::Top, Method(this, &TutorialQuestParty::SetFocusTargetAutoEdit)),
                      Command::Point("パーティを保存しよう。", TextPosition::Top, ArrowPosition::Top,
                                     Method(this, &TutorialQuestParty::SetFocusTargetSaveParty)),
                      Command::Point("準備は万端！ いざ、出発！", TextPosition::Top, ArrowPosition::Top,
                                     Method(this, &TutorialQuestParty::SetFocusTargetGoBattle))});
  TutorialManager::RecordStep(TutorialStep::Content_BattleParty);
  // The recommended party and the departure go on through these events of the screen, not with the
  // tap itself; only the save button between them uses FocusUntilTapped.
  ScreenOf<PartyController>(this).OnSetAutoParty.Add(Method(this, &TutorialQuestParty::OnNext));
  ScreenOf<PartyController>(this).OnSelectToBattle.Add(Method(this, &TutorialQuestParty::OnNext));
}

void TutorialQuestParty::SetFocusTargetAutoEdit() {
  autoEditButton = ScreenOf<PartyController>(this).partyView->GetCurrentAutoPartyButton();
  Focus(autoEditButton);
}

// A drag that starts on the framed button turns the pages too, and the frame would leave with its page, out of reach:
// it moves to the button of the page in the middle.
void TutorialQuestParty::OnFrame() {
  const Shared<TutorialCommand> command = GetCurrentCommand();
  // autoEditButton is not cleared later; comparing it with the current command's target is what
  // stops the tracking once another command takes over.
  if (!IsPlayingTutorial || !autoEditButton || !command || command->focusTarget != autoEditButton) return;
  const Ref<SceneObject> centred = ScreenOf<PartyController>(this).partyView->GetCurrentAutoPartyButton();
  if (!centred || centred == autoEditButton) return;
  autoEditButton = centred;
  Focus(centred);
  // The command is already on screen, so the view has to be given the new target too.
  TutorialViewManager::Instance()->SetFocusTarget(centred);
}

void TutorialQuestParty::SetFocusTargetSaveParty() {
  FocusUntilTapped(ScreenOf<PartyController>(this).partyView->objSetDeckButton);
}

void TutorialQuestParty::SetFocusTargetGoBattle() {
  Focus(ScreenOf<PartyController>(this).partyView->objGoBattleButton);
}

// The first-visit flag goes to the save data, the battle step to TutorialManager. In the battle
// case the callback is handed to RecordStep instead of being run at once.
void TutorialQuestParty::SaveTutorial(Callback<> callback) {
  if (isPlayedPartyTutorial) {
    auto& seen = PlayerMng::Instance()->TutorialStateOptionLsd;
    seen.Value->ViewedQuestParty = true;
    seen.Save();
  }
  isPlayedBattlePartyTutorial ? TutorialManager::RecordStep(TutorialStep::Content_BattleStarted, callback, callback)
                              : callback();
}

}  // namespace Lumo
