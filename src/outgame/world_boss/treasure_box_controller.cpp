/*
 * Runs the treasure-box screen from one door to the next. StartTreasureBoxAsync asks the server
 * for the player's boxes, matches one to the schedule and hands it to the movie view;
 * GetTreasureBoxPlayData reports the hammers spent and saves the answer; SetResultUI lists the
 * rewards, and the list's OK button starts the schedule again. Two members link these steps:
 * playRes carries the rewards to the list, and isSavingPlayData holds back leaving while a report
 * is under way. Where no door can be set up, ShowNoTreasureBox brings the header and the back key
 * back.
 */
#include "outgame/world_boss/treasure_box_controller.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/treasure_box_api.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/reward/present_utility.h"
#include "data/player/item_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "outgame/gacha/gacha_logic.h"
#include "outgame/home/banner_link_logic.h"
#include "outgame/world_boss/treasure_box_movie_view.h"
#include "presentation/treasure_box/treasure_box_ui_view.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

namespace {

constexpr const char* kNoTreasureBox = "この宝物庫には現在入れません";
// Time for a refusal toast to be read before the next message or a new door follows it.
constexpr float kRefusalSeconds = 3;

void SetSpinner(bool isShown) { PopupManager::Instance()->SetActiveMiniLoading(isShown); }

// Shows the reason of a refusal as a toast, and gives its code.
int Refused(const Errors& errors) {
  if (errors.empty()) return -1;
  AlertMessageManager::Instance()->Show(Localize(errors.front()->reason));
  return errors.front()->code;
}

}  // namespace

void TreasureBoxController::Initialize(const Shared<BaseInitialData>& initData) {
  // Null when the scene was opened with another kind of initial data; the screen then leaves for
  // Top before anything reads the schedule from it.
  data = initData.As<TreasureBoxTransitionData>();
  if (!data) return SceneLoader::Instance()->StartChangeScene(SceneName::Top, MakeShared<BaseInitialData>());
  treasureBoxUIView->ResetUI();
  BackButtonManager::Instance()->SetDisable();
  StartRoutine(SetUp());
}

// The presentation's assets are loaded before the screen opens. This routine does not last as long
// as the door: StartTreasureBoxAsync launches the presentation as a routine of its own, so the
// back key is on again while the door plays.
Routine TreasureBoxController::SetUp() {
  SetSpinner(true);
  co_await treasureBoxMovieView->StartGetAssetBundle();
  SceneOpenAnim();
  co_await StartTreasureBoxAsync(data->ScheduleMstId);
  SetSpinner(false);
  BackButtonManager::Instance()->SetEnable();
}

void TreasureBoxController::StartTreasureBox(int scheduleMstId) { StartRoutine(StartTreasureBoxAsync(scheduleMstId)); }

Routine TreasureBoxController::StartTreasureBoxAsync(int scheduleMstId) {
  SetSpinner(true);
  const auto answer = co_await Answer(TreasureBoxApi::GetTreasureBoxIndex, kErrorsHere);
  if (!answer) {
    // Refused has already put up the server's reason, and ShowNoTreasureBox adds a toast of its
    // own. For a season mismatch the pause keeps the second from following at once.
    if (Refused(answer.errors) == TreasureBoxApi::ErrorCodeSeasonMismatch) co_await Seconds(kRefusalSeconds);
    ShowNoTreasureBox();
    co_return;
  }
  // From here each lookup leans on the one before. Say schedule 5 has boxes 51 and 52 and the
  // server's list holds 52: candidates are 51 and 52, door is the player's record of 52, box is
  // the master row of 52, and hammer is the open item for 52. With several matches the first in
  // the server's order wins. A missing link gives null, and the presentation needs all four.
  const auto schedule =
      seq::Find(data->ScheduleMstList, [&](const auto& row) { return row->treasureBoxScheduleMstId == scheduleMstId; });
  const auto candidates =
      seq::Where(data->MstList, [&](const auto& row) { return row->treasureBoxScheduleMstId == scheduleMstId; });
  const auto door = seq::Find(answer->treasureBoxUserDataList, [&](const auto& box) {
    return seq::Any(candidates, [&](const auto& row) { return row->treasureBoxMstId == box->treasureBoxMstId; });
  });
  const auto box =
      door ? seq::Find(candidates, [&](const auto& row) { return row->treasureBoxMstId == door->treasureBoxMstId; })
           : nullptr;
  const auto hammer = box ? seq::Find(data->OpenItemMstList,
                                      [&](const auto& row) { return row->treasureBoxMstId == box->treasureBoxMstId; })
                          : nullptr;
  if (!schedule || !door || !box || !hammer) {
    ShowNoTreasureBox();
    co_return;
  }
  HeaderFooterController::Instance()->HeaderHooterActive(false);
  treasureBoxUIView->Object()->SetActive(true);
  co_await treasureBoxMovieView->Prepare(this, schedule, box, hammer, door);
  SetSpinner(false);
  // A presentation left from the previous door is stopped first, so two never run together. The
  // new one is not awaited; its handle is kept so that RestartBox can stop it.
  startSet.Stop();
  startSet = StartRoutine(treasureBoxMovieView->StartSet(
      treasureBoxResultView->Object(), treasureBoxResultView->ObjFadeOutAnimation(), treasureBoxUIView));
}

void TreasureBoxController::ShowNoTreasureBox() {
  // Hiding the list also ends the wait in SetResultUI, which lasts until the list is inactive.
  if (treasureBoxResultView->Object()->IsActiveSelf()) treasureBoxResultView->Object()->SetActive(false);
  treasureBoxMovieView->DestroyMovieObject(false);
  // With no door there is nothing for the overlay to show, and the header that comes back stays clear of it.
  treasureBoxUIView->Object()->SetActive(false);
  SetSpinner(false);
  HeaderFooterController::Instance()->HeaderHooterActive(true);
  BackButtonManager::Instance()->SetEnable();
  AlertMessageManager::Instance()->Show(kNoTreasureBox);
}

Routine TreasureBoxController::GetTreasureBoxPlayData(Shared<TettsuiCheckPointParameters> parameters, int totalDamage) {
  // Cleared before anything can return early, so that SetResultUI cannot list the previous door's
  // rewards after an empty or refused report.
  playRes = nullptr;
  SharedList<ConsumeItemList> consumed;
  std::map<int, int> kept;
  for (const auto& entry : parameters->tettsuiItemConsumptionList) {
    // Single and bulk blows count together: 3 single and 20 bulk make 23. The request gets one
    // entry per consumption record, while `kept` adds up by item, so records of 5 and 2 for the
    // same hammer go out as two entries but are kept as 7.
    const int num = static_cast<int>(entry->numSpentIndividual + entry->numSpentBulk);
    consumed.push_back(MakeShared<ConsumeItemList>(static_cast<int>(entry->itemMstId), num));
    kept[static_cast<int>(entry->itemMstId)] += num;
  }
  // With no hammer spent there is nothing to report, and the flag below is never raised.
  if (!seq::Any(consumed, [](const auto& entry) { return entry->num > 0; })) co_return;
  // Set before the first wait, so that a back tap made at once still waits for this request.
  isSavingPlayData = true;
  const auto answer =
      co_await Answer(TreasureBoxApi::GetTreasureBoxPlay, static_cast<int>(parameters->treasureBoxUserDataId),
                      totalDamage, consumed, kErrorsHere);
  if (!answer) {
    const int code = Refused(answer.errors);
    // The test takes in all codes from ErrorCodeRewardReceived to ErrorCodeItemCost, so it depends
    // on their numeric order. The saving flag stays up during the pause, and a Leave begun
    // meanwhile waits for it too.
    if (code >= TreasureBoxApi::ErrorCodeRewardReceived && code <= TreasureBoxApi::ErrorCodeItemCost)
      co_await Seconds(kRefusalSeconds);
    isSavingPlayData = false;
    // Nothing was spent: the same door stands again, from the server's own count.
    if (parameters->context == TettsuiCheckPointParameters::ContextType::BrokeDoor) RestartBox();
    co_return;
  }
  // Filled by the callback during the save with the ids of cards not owned before, then read by
  // SetFinishData at the end.
  std::vector<int> firstOwned;
  const auto res = answer.response;
  if (!saveTreasureBoxResult(res, kept, Unowned([&firstOwned](const Shared<CardDataRecord>& card) {
                               firstOwned.push_back(card->cardMstId);
                             }))) {
    isSavingPlayData = false;
    co_return;
  }
  // Cards that went to the present box: sentAway takes them all, shownAway just those flagged with
  // directionFlg.
  std::vector<int> sentAway;
  std::vector<int> shownAway;
  for (const auto& present : res->presentDataList) {
    if (present->presentType != "card") continue;
    sentAway.push_back(present->objectId);
    if (present->directionFlg) shownAway.push_back(present->objectId);
  }
  // Done after the save, so the inventory received the card list as the server sent it and the
  // supplemented list serves the presentation and the result.
  if (!sentAway.empty())
    res->cardDataList = GachaLogic::SupplyOverflowedCardList(res->cardDataList, sentAway, shownAway);
  // Lowered before the finish data is awaited: the rewards are stored by now, and leaving need not
  // wait for the presentation.
  isSavingPlayData = false;
  playRes = res;
  co_await treasureBoxMovieView->SetFinishData(res, firstOwned);
}

void TreasureBoxController::RestartBox() {
  // Stopped here already, since StartTreasureBoxAsync stops it only after the server has answered
  // and the old presentation would run on until then.
  startSet.Stop();
  StartTreasureBox(data->ScheduleMstId);
}

// The kept count of each hammer is taken once, over that item's stored rows, and never below 0.
bool TreasureBoxController::saveTreasureBoxResult(
    const Shared<TreasureBoxPlayRes>& result, const std::map<int, int>& consumeItemDic,
    const Callback<void(const Shared<CardDataRecord>&)>& onSavedNotOwnedCard) {
  if (!result) return false;
  const Ref<UserInventoryManager> inventory = UserInventoryManager::Instance();
  if (!result->cardDataList.empty()) {
    inventory->UpsertCardData(result->cardDataList, onSavedNotOwnedCard, true);
    inventory->MarkAsNewCard(result->cardDataList);
  }
  if (!result->itemDataList.empty()) inventory->UpsertItemData(result->itemDataList);
  std::vector<int> done;
  for (const auto& consumed : result->consumedItemDataList) {
    if (seq::Contains(done, consumed->itemMstId)) continue;
    done.push_back(consumed->itemMstId);
    const auto kept = consumeItemDic.find(consumed->itemMstId);
    // An item the caller did not count is left as it is.
    int left = kept == consumeItemDic.end() ? 0 : kept->second;
    for (const auto& row : ItemDataModelRepository::Instance()->allRecordList()) {
      if (row->itemMstId != consumed->itemMstId || left <= 0) continue;
      // The count is spread over the item's rows: with 5 to take and rows of 3 and 4, the first
      // gives 3 and drops to 0, the second gives 2 and keeps 2. Rows after that are skipped
      // because `left` is 0.
      const int taken = std::min(row->num, left);
      row->num -= taken;
      left -= taken;
      ItemDataModelRepository::Instance()->InsertOrReplace(row);
    }
  }
  return true;
}

Routine TreasureBoxController::SetResultUI(TettsuiMovieFinalParameters::TreasureBoxStyleType treasureBoxStyleType) {
  std::vector<GachaResultCardPrefab::ClassData> cards;
  for (const auto& entity : treasureBoxMovieView->GetResultCardEntityList()) {
    GachaResultCardPrefab::ClassData card;
    // A negative cardDataId marks a card that lies in the present box and not in the inventory.
    card.isInPresentBox = entity->cardDataId < 0;
    card.cardData = ClassCardCommonData::Of(entity);
    cards.push_back(card);
  }
  treasureBoxResultView->Object()->SetActive(true);
  if (playRes) treasureBoxResultView->SetUIList(cards, *playRes, treasureBoxStyleType, data->ScheduleMstId);
  BackButtonManager::Instance()->SetEnable();
  // The wait holds its own Ref and also ends when the object is gone. Nothing after it touches a
  // member, so this tail still works if the screen was destroyed meanwhile; keep it that way.
  const Ref<SceneObject> list = treasureBoxResultView->Object();
  co_await Until([list] { return !list || !list->IsActiveSelf(); });
  MdwSoundMng::Instance()->StopSe(0.5f);
  removeGachaVoiceCueSheet();
}

void TreasureBoxController::OnClickBackButton() { StartRoutine(Leave()); }

Routine TreasureBoxController::Leave() {
  if (isSavingPlayData) {
    SetSpinner(true);
    // Waited by hand: the play request is an Answer of its own routine, which clears the flag however it ends.
    co_await Until([this] { return !isSavingPlayData; });
    SetSpinner(false);
  }
  // The header was hidden when the door was set up, so it is shown again before its back action
  // runs.
  HeaderFooterController::Instance()->HeaderHooterActive(true);
  HeaderFooterController::Instance()->OnClickBackButton();
}

// Without a presentation the back key leaves by the header, as the header's button does.
bool TreasureBoxController::ExecBeforeChangeView() {
  if (treasureBoxMovieView->HasPresentation() && treasureBoxMovieView->MovieObject() &&
      treasureBoxMovieView->MovieObject()->IsActiveSelf())
    return treasureBoxMovieView->ExecBeforeChangeView();
  OnClickBackButton();
  return true;
}

void TreasureBoxController::OnPressResultCardIcon(const Ref<CardIconBaseView>& icon) {
  const auto card = icon->GetData()->cardDetailParamEntity;
  if (!card) return;
  // Present-box cards have a negative cardDataId, so they fail the first test and open by RouteE.
  const bool isOwned =
      card->cardDataId >= 1 && card->type == CardType::gear && card->attribute != Attribute::AllRounder;
  PopupManager::Instance()->ShowPopUp(card, isOwned ? CardDetailRoute::RouteA : CardDetailRoute::RouteE);
}

void TreasureBoxController::OnClickDetailTreasureBox(const std::string& url) {
  BannerLinkLogic::GetBannerPath(url, false, nullptr);
}

void TreasureBoxController::removeGachaVoiceCueSheet() {
  MdwSoundMng::Instance()->RemoveAllQueSheetsAbout([](const std::string& name) {
    return std::string_view(name).ends_with("_gacha") && name != "bgm_adv_highlight_01";
  });
}

void TreasureBoxResultView::OnEnable() {
  if (objFadeInAnimation) Tweens::Fade(objFadeInAnimation, 1, 0.4f);
}

void TreasureBoxResultView::SetUIList(const std::vector<GachaResultCardPrefab::ClassData>& cardDataList,
                                      const TreasureBoxPlayRes& result,
                                      TettsuiMovieFinalParameters::TreasureBoxStyleType, int scheduleMstId) {
  treasureBoxScheduleMstId = scheduleMstId;
  // OnClickOk leaves this black shade active, and the same list object serves the next door, so
  // the shade has to go before new rewards can be seen.
  objFadeOutAnimation->SetActive(false);
  for (const auto& child : rectListContainer->Children()) child->DestroyNow();
  for (const auto& present : result.treasureBoxPresentList) {
    if (present->presentType != "card") continue;
    const auto found = std::ranges::find_if(cardDataList, [&](const auto& card) {
      return card.cardData && card.cardData->iCardMstId == present->objectId;
    });
    if (found == cardDataList.end()) {
      Debug::LogError("The treasure box answer has no card record for cardMstId=" + std::to_string(present->objectId));
      continue;
    }
    auto card = *found;
    // Copying the entry copies just the pointer to its card data, so the data is copied too before
    // the count is written. Otherwise two presents of the same card, with counts 1 and 3, would
    // share one record and the later 3 would overwrite the 1.
    card.cardData = MakeShared<ClassCardCommonData>(*found->cardData);
    card.cardData->iNum = present->num;
    const auto icon = Instantiate<GachaResultCardPrefab>(
        ui::View<GachaResultCardPrefab>(),
        AddEntry(PresentUtility::GetNameByPresentTypeAndId("card", present->objectId), false));
    icon->onShowDetail = Guard([this](const Ref<CardIconBaseView>& shown) { LongtapIcon(shown); });
    icon->SetUI(card);
  }
  // A second pass over the same list, so items stand after the cards whatever order the answer
  // has.
  for (const auto& present : result.treasureBoxPresentList) {
    if (present->presentType != "item") continue;
    ItemIconGenerator::GenerateGeneralIcon(
        AddEntry(PresentUtility::GetNameByPresentTypeAndId("item", present->objectId), true),
        ItemIconData::Of("ITEM", present->objectId, present->num));
  }
  // treasureBoxPresentList is what the door gave and fills the list; presentDataList is what went
  // to the present box, and one entry there is enough to show the note.
  objCardOverflowText->SetActive(!result.presentDataList.empty());
}

void TreasureBoxResultView::OnClickOk() {
  MdwSoundMng::Instance()->PlaySe("common", "se_confirm");
  objFadeOutAnimation->SetActive(true);
  // The next door is requested once the shade has fully closed, using the schedule id that
  // SetUIList stored.
  Tweens::Fade(objFadeOutAnimation, 1, 0.4f).OnComplete(Method(this, &TreasureBoxResultView::GoNextStage));
}

void TreasureBoxResultView::GoNextStage() { controller->StartTreasureBox(treasureBoxScheduleMstId); }

void TreasureBoxResultView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->OnPressResultCardIcon(icon); }

}  // namespace Lumo
