// The regular arena's rewards: receiving the reward of the term before, and the popups of the ranking and of the
// reward lists.
#include "outgame/arena/pvp_rewards.h"
#include "api/endpoints/pvp_api.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/master/item_repositories.h"
#include "data/master/pvp_repositories.h"
#include "data/player/item_repositories.h"
#include "engine/scene/component.h"
#include "outgame/arena/pvp_rank_list_view.h"
#include "outgame/arena/pvp_reward_list_view.h"
#include "outgame/arena/pvp_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr char kNoReward[] = "受け取れる報酬はありません。";
// Seconds between the answer and the moment the reward counts as received.
constexpr float kRewardDoneDelay = 0.3f;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }

}  // namespace

std::string PvpRewards::ItemName(int itemMstId) {
  const auto item = ItemMstModelRepository::Instance()->GetByItemMstId(itemMstId);
  return item ? item->name : "";
}

// While the arena is not open the tap ends here with the same message as an empty reward, and no
// request is sent.
void PvpRewards::OnClickRewardGet() {
  if (!standing.isOpenPvp) return Toast(kNoReward);
  GetReward();
}

// There are three states. With rewardDone set, a tap shows the message; with `asking` set, it is
// ignored silently; otherwise it sends the request. Success leaves `asking` set until
// MarkRewardDone ends, while an error clears it at once.
void PvpRewards::GetReward() {
  if (rewardDone) return Toast(kNoReward);
  // A tap before the answer has come would ask again for what is being granted.
  if (asking) return;
  asking = true;
  PvpApi::PvpReward(screen.Guard([this](const Shared<PvpRewardRes>& res) {
    ShowReward(*res);
    screen.StartRoutine(MarkRewardDone());
  }),
                    screen.Guard([this](const Errors&) {
                      // Nothing arrived: the reward stays to be received, and a later tap asks again.
                      asking = false;
                      Toast(kNoReward);
                    }),
                    standing.myPvpData->rewardPvpDataId);
}

// During the delay `asking` is still true, so a tap in that time neither sends a second request
// nor shows the message that there is nothing to receive. Both flags change in one step after the
// wait, with no gap between them in which a tap could get through.
Routine PvpRewards::MarkRewardDone() {
  co_await RealSeconds(kRewardDoneDelay);
  rewardDone = true;
  asking = false;
}

// Works out the amounts from the master tables by the rank and place at the end of the term, and
// takes from the answer which items and symbols were given. The player's local data is updated
// along the way, before the popup opens.
void PvpRewards::ShowReward(const PvpRewardRes& res) {
  int medals = 0, rankStones = 0, rankingStones = 0;
  const auto rank = PvpRankMstModelRepository::Instance()->GetByRank(res.PvpUserSeasonData->afterRank);
  // A reward row with an objectId counts as medals and one without as stones: rows of (objectId
  // 12, num 300) and (objectId 0, num 50) give medals 300 and rankStones 50. A rank that the
  // master data lacks is looked up as id 0.
  for (const auto& reward :
       PvpRankRewardMstModelRepository::Instance()->GetListByPvpRankMstId(rank ? rank->pvpRankMstId : 0)) {
    (reward->objectId != 0 ? medals : rankStones) = reward->num;
  }
  if (!res.PvpRankingRewardMstList.empty()) {
    const auto bands = PvpRankingMstModelRepository::Instance()->allRecordList();
    // The first band whose last place is not above the player's own, which relies on the bands
    // being in ascending order. With bands ending at 1, 10 and 100, place 37 falls in the one
    // ending at 100; place 250 finds none and adds no stones.
    const auto band =
        seq::Find(bands, [&](const auto& row) { return row->ranking >= res.PvpUserSeasonData->afterRanking; });
    const auto rewards = PvpRankingRewardMstModelRepository::Instance()->allRecordList();
    const auto first =
        band ? seq::Find(rewards, [&](const auto& row) { return row->pvpRankingMstId == band->pvpRankingMstId; })
             : nullptr;
    rankingStones = first ? first->num : 0;
  }
  std::string itemLine, symbolLine;
  const auto& presents = *res.PresentList;
  // Items in the answer went straight to the player and are written to the local item data.
  // Without them the text speaks of the present box instead, and the local item data stays as it
  // is, since the items are not yet in the player's hands.
  if (!presents.itemDataList.empty()) {
    for (const auto& item : presents.itemDataList) {
      itemLine = Localize("{0}x{1}を受け取りました。", ItemName(item->itemMstId), medals);
      ItemDataModelRepository::Instance()->InsertOrReplace(item);
    }
  } else {
    for (const auto& present : presents.presentDataList) {
      const std::string name = ItemName(present->objectId);
      itemLine = Localize("{0}の所持数上限に達したため{1}x{2}をプレゼントボックスに送りました。", name, name, medals);
    }
  }
  view->UpdateMedalNum(medals);
  for (const auto& symbol : presents.userSymbolDataList) {
    symbolLine = Localize("{0}を受け取りました。",
                          UserSymbolUtility::GetSymbolDataBySymbolMstId(symbol->symbolMstId).strSymbolName);
    UserSymbolUtility::SetNewSymbol(symbol->symbolMstId);
  }
  // The stones for the rank and for the place appear as one number: 50 and 200 read as 250. The
  // header's effect and reload are left to the popup's callback and do not run here.
  PopupManager::Instance()->OpenPopupOk(
      EnumPopupType::Normal,
      Localize("{0}\nzarx{1}を受け取りました。\n{2}", itemLine, rankingStones + rankStones, symbolLine),
      Localize("報酬受け取り"), Unowned([] {
        HeaderFooterController::Instance()->PlayAnimCrystalParticle();
        HeaderFooterController::Instance()->ReloadHeaderData();
      }));
}

// The lists load while their popup is open: a closed one runs no routine.
void PvpRewards::ShowRank() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupRankingView->Object(), Localize("ランキング"));
  // Without a term the list is still opened, with 0 as the term's id.
  popupRankingView->Initialize(standing.pvpEntity ? standing.pvpEntity->pvpDataId : 0);
}

void PvpRewards::ShowRewardList() {
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupReardListView->Object(), "");
  popupReardListView->Initialize();
}

}  // namespace Lumo
