// The mission screen's receiving of rewards, one mission's or every finished one's: the server's answer, the presents
// it stores, the popups that tell what came, and the list without the received missions.
#include "api/endpoints/mission_api.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/entity/card/card_data_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "outgame/mission/mission_controller.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/item/item_icon_data.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

using Category = MissionController::MissionCategory;
using Limited = MissionController::LimitedType;

constexpr std::pair<int, int> PairOf(Category category, Limited type) {
  return {static_cast<int>(category), static_cast<int>(type)};
}

// Receiving switches this on before the request and off again on each way out: after an error,
// after the card-full popup opens, or when the result popup runs its callback.
void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

void PlayAcquisition() { MdwSoundMng::Instance()->PlaySe("common", "se_acquisition"); }

// Icons and titles that a reward brings are marked new.
void MarkNew(const std::string& presentType, int objectId) {
  if (presentType == "icon") UserIconUtility::SetNewIcon(objectId);
  if (presentType == "symbol") UserSymbolUtility::SetNewSymbol(objectId);
}

}  // namespace

// Starts the receiving of one mission. The answer arrives later, so what the row sent is kept in
// popData for the popup, and recieveMissionId remembers which mission ReloadAndSetUI has to take
// out of the list.
void MissionController::SaveRecievePresent(const RecieveData& data) {
  SetMiniLoading(true);
  isGetNewCard = false;
  popData = data;
  recieveMissionId = data.middionMstId;
  MissionApi::GetMissionReceiveDataList(Guard([this](const Shared<MissionReceiveDataRes>& res) { OnReceived(*res); }),
                                        Guard([this](const Errors&) { OnReceiveError(); }), data.ids);
}

void MissionController::OnReceiveError() {
  SetMiniLoading(false);
  FilterManager::Instance()->CanvasFilterView(false);
}

// Nothing was received: the card storage is full.
void MissionController::OpenCardMax() {
  // Neither savePresent nor a reload runs on this path, so the list and the tab counts stay as
  // they were.
  missionView->OpenCardMaxPopup();
  SetMiniLoading(false);
}

void MissionController::OnReceived(const MissionReceiveDataRes& res) {
  if (res.receivedMissionDataIdList.empty()) return OpenCardMax();
  // Has to be set before the popup opens, since OpenCompletePopup gets popData. One mission was
  // sent, so a present in the answer belongs to it and needs no matching, unlike in
  // OpenReceiveAllPopup.
  if (!res.presentDataList.empty()) popData.isSendPresentBox = true;
  MarkNew(popData.presentType, popData.objectId);
  savePresent(res, Guard([this] {
                // The list changes only once the popup calls back. The loading state ends last,
                // after the row has gone.
                missionView->OpenCompletePopup(popData, Guard([this] {
                                                 PlayAcquisition();
                                                 ReloadAndSetUI();
                                                 SetMiniLoading(false);
                                               }));
              }));
}

void MissionController::savePresent(const MissionReceiveDataRes& res, Callback<> openPop) {
  // Decides who runs openPop: the card animation if one starts, otherwise the last line here.
  // Without the flag the popup would open twice when a new card comes.
  bool isPresentationStarted = false;
  if (!res.cardDataList.empty()) {
    std::vector<int> newCards;
    Lifetime here;
    // newCards is read right after this call, so the code relies on the callback having run for
    // each reported card by then.
    CardDataEntity::InsertOrReplaceByList(
        res.cardDataList, here.Guard([&](const Shared<CardDataRecord>& card) { newCards.push_back(card->cardMstId); }));
    CardAttributeMstModelRepository::Instance()->RemoveAttributeDataList(newCards);
    if (!newCards.empty()) {
      NewStuffGetController::PlayNewCardGetAnimation(newCards, openPop);
      isGetNewCard = isPresentationStarted = true;
    }
  }
  // Stored before the header is reloaded and before openPop is called directly below, so both work
  // on the saved rewards.
  UserInventoryManager::Instance()->SaveObtainedStuffs(
      MakeShared<ObtainedStuffs>(ObtainedStuffs{.cardDataList = res.cardDataList,
                                                .itemDataList = res.itemDataList,
                                                .musicDataList = res.musicDataList,
                                                .questProgressDataList = res.questProgressDataList,
                                                .userData = res.userData}));
  // userData may be null, and then the header is left as it is.
  if (res.userData) HeaderFooterController::Instance()->ReloadHeaderData();
  if (!isPresentationStarted) openPop();
}

// The received mission leaves the list here; the server's list is not fetched again.
void MissionController::ReloadAndSetUI() {
  missionView->Init();
  // Checked while the mission is still in listData, because the erase below would make it look
  // absent and the tab's count would not drop.
  const bool isListed = seq::Any(
      listData, [this](const ElementData& mission) { return mission.entity->missionMstId == recieveMissionId; });
  if (isListed) {
    // The count belongs to the mission's own category and type, taken from its master record and
    // not from the selected tab. With 3 left to receive there, it becomes 2.
    const auto master = MissionMstModelRepository::Instance()->GetMstById(recieveMissionId);
    // Only the counted pairs have a count to lower.
    if (const auto count = canReceiveCountDic.find({master->category, master->type});
        count != canReceiveCountDic.end()) {
      --count->second;
    }
  }
  // Comes after the count is lowered, so that the refresh sees the new number.
  SetUI(true);
  missionView->HideMissionListOneMoment();
  std::erase_if(listData,
                [this](const ElementData& mission) { return mission.entity->missionMstId == recieveMissionId; });
  userMissionDataRecord.clear();
  // The event tab has its own list builder; the other tabs share InitMissionList.
  if (SelectedPair() == PairOf(Category::TimeLimited, Limited::Event)) {
    missionView->InitEventMissionList(listData);
  } else {
    missionView->InitMissionList(listData);
  }
}

// Sends the ids of the whole list in one request. The list itself is copied into the callback, as
// the answer names missions by id and the rewards must be looked up in what was sent.
void MissionController::ReceiveAll(const std::vector<ElementData>& list) {
  SetMiniLoading(true);
  isGetNewCard = false;
  const auto ids = seq::Select(list, [](const ElementData& mission) { return mission.entity->userMissionDataId; });
  MissionApi::GetMissionReceiveDataList(
      Guard([this, list](const Shared<MissionReceiveDataRes>& res) { OnReceivedAll(*res, list); }),
      Guard([this](const Errors&) { OnReceiveError(); }), ids);
}

void MissionController::OnReceivedAll(const MissionReceiveDataRes& res, const std::vector<ElementData>& sent) {
  // An empty answer means that nothing was received. A partly filled one goes on, and the missions
  // missing from it keep their rows.
  if (res.receivedMissionDataIdList.empty()) return OpenCardMax();
  // Only what the server says it received is new.
  for (const ElementData& mission : sent) {
    if (seq::Contains(res.receivedMissionDataIdList, mission.entity->userMissionDataId))
      MarkNew(mission.entity->presentType, mission.entity->objectId);
  }
  // The popup may have to wait for the card animation, long after this method has returned, so the
  // callback holds its own copy of the answer and not the reference.
  const auto response = MakeShared<MissionReceiveDataRes>(res);
  savePresent(res, Guard([this, response, sent] { OpenReceiveAllPopup(*response, sent); }));
}

// Builds one icon per received mission, marks those whose reward went to the present box, sorts
// them and shows them. The list is updated when the popup calls back.
void MissionController::OpenReceiveAllPopup(const MissionReceiveDataRes& res, const std::vector<ElementData>& list) {
  SharedList<ItemIconData> rewards;
  for (const ElementData& mission : list) {
    if (!seq::Contains(res.receivedMissionDataIdList, mission.entity->userMissionDataId)) continue;
    rewards.push_back(ItemIconData::Of(mission.entity->presentType, mission.entity->objectId, mission.entity->num));
  }
  // Each present marks at most one reward, and a marked one is skipped. If two missions each gave
  // 10 of item 5 and one such present is in the answer, one icon is marked and the other is not; a
  // second such present would mark the other.
  for (const auto& present : res.presentDataList) {
    const auto match = std::ranges::find_if(rewards, [&](const Shared<ItemIconData>& reward) {
      return !reward->isInPresentBox && reward->iItemId == present->objectId && reward->iNum == present->num &&
             reward->strType == ToText(present->presentType);
    });
    if (match != rewards.end()) (*match)->isInPresentBox = true;
  }
  // Rewards received directly come first, then lower ids, then larger amounts. Item 7 × 1, item 3
  // × 5 and a boxed item 3 × 10 end up as 3 × 5, 7 × 1, boxed 3 × 10. Equal ones keep the order of
  // the missions.
  std::ranges::stable_sort(rewards, [](const Shared<ItemIconData>& a, const Shared<ItemIconData>& b) {
    if (a->isInPresentBox != b->isInPresentBox) return !a->isInPresentBox;
    if (a->iItemId != b->iItemId) return a->iItemId < b->iItemId;
    return a->iNum > b->iNum;
  });
  // Copied because the callback runs after this method and its parameters are gone.
  const std::vector<int64_t> ids = res.receivedMissionDataIdList;
  missionView->OpenReceiveAllResultPopup(rewards, Guard([this, ids] {
                                           PlayAcquisition();
                                           ReloadAndSetUIAll(ids);
                                           SetMiniLoading(false);
                                         }));
}

// Works like ReloadAndSetUI, but finds rows by userMissionDataId, the id the server answers with,
// where the single path compares missionMstId.
void MissionController::ReloadAndSetUIAll(const std::vector<int64_t>& ids) {
  if (ids.empty()) return;
  missionView->Init();
  // The ids are taken to belong to the selected tab, so the whole number comes off its count: 8
  // with 5 received leaves 3. A pair without a count is passed over.
  if (const auto count = canReceiveCountDic.find(SelectedPair()); count != canReceiveCountDic.end())
    count->second -= static_cast<int>(ids.size());
  SetUI(true);
  missionView->HideMissionListOneMoment();
  std::erase_if(listData,
                [&](const ElementData& mission) { return seq::Contains(ids, mission.entity->userMissionDataId); });
  if (SelectedPair() == PairOf(Category::TimeLimited, Limited::Event)) {
    missionView->InitEventMissionList(listData);
  } else {
    missionView->InitMissionList(listData);
  }
}

}  // namespace Lumo
