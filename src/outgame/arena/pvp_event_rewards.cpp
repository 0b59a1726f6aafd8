// The ranking rewards of both events, received once their battles are over: the request, the records that arrived,
// and the one message that lists them.
#include "outgame/arena/pvp_event_rewards.h"

#include <map>

#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/limited_arena_api.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/reward/present_utility.h"
#include "data/master/card_repositories.h"
#include "data/master/challenge_cup_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/limited_arena_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/scene/component.h"
#include "outgame/arena/pvp_event_cup.h"
#include "outgame/arena/pvp_event_view.h"
#include "outgame/arena/pvp_rewards.h"
#include "outgame/arena/pvp_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

constexpr char kNoReward[] = "受け取れる報酬はありません。";
constexpr float kRewardDoneDelay = 0.3f;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }

std::string SymbolName(int symbolMstId) {
  return UserSymbolUtility::GetSymbolDataBySymbolMstId(symbolMstId).strSymbolName;
}

void ReloadHeader() { HeaderFooterController::Instance()->ReloadHeaderData(); }

// The header shows what the reward brought as its answer comes, under the message, as other rewards' screens do; the
// stones follow once the balance that the answer marks as changed has been fetched.
void StoreUser(const Shared<UserDataRecord>& user) {
  if (!user) return;
  UserDataModelRepository::Instance()->InsertOrReplace(user);
  ReloadHeader();
}

// The server sends a rewarded stack as it now stands, so what the reward gave is the change from the stack held.
int GrantedNum(const ItemDataRecord& stack) {
  const auto held = seq::Find(ItemDataModelRepository::Instance()->allRecordList(),
                              [&](const auto& row) { return row->itemDataId == stack.itemDataId; });
  return stack.num - (held ? held->num : 0);
}

}  // namespace

// The cup.

void PvpEventRewards::GetReward() {
  if (cup.rewardDone) return Toast(kNoReward);
  // A tap before the answer has come would ask again for what is being granted, and the refusal would say that there
  // is no reward beside the message of the one received.
  if (asking) return;
  asking = true;
  ChallengeCupApi::Reward(screen.Guard([this](const Shared<ChallengeCupRewardRes>& res) {
    ShowCupReward(*res);
    screen.StartRoutine(MarkRewardDone());
  }),
                          // The server keeps the reward; entering the screen again offers it once more.
                          screen.Guard([this](const Errors&) {
                            screen.StartRoutine(MarkRewardDone());
                            Toast(kNoReward);
                          }),
                          cup.challengeCupUserData ? cup.challengeCupUserData->rewardChallengeCupMstId : 0);
}

Routine PvpEventRewards::MarkRewardDone() {
  co_await RealSeconds(kRewardDoneDelay);
  cup.rewardDone = true;
  asking = false;
}

void PvpEventRewards::ShowCupReward(const ChallengeCupRewardRes& res) {
  const auto& presents = *res.PresentList;
  StoreUser(presents.userData);
  std::string heading, currencyLines, itemLines, symbolLine, overflowLines;
  if (!res.ChallengeCupRankingRewardMstList.empty() && res.ChallengeCupUserSeasonData) {
    const int afterRanking = res.ChallengeCupUserSeasonData->afterRanking;
    const auto band = seq::Find(ChallengeCupRankingMstModelRepository::Instance()->allRecordList(),
                                [&](const auto& row) { return row->ranking >= afterRanking; });
    heading = Localize("第{0}回闘技場報酬\n{1}位", cup.ChallengeCupEventId, afterRanking);
    for (const auto& reward : ChallengeCupRankingRewardMstModelRepository::Instance()->allRecordList()) {
      if (!band || reward->challengeCupRankingMstId != band->challengeCupRankingMstId || reward->objectId != 0 ||
          reward->challengeCupMstId != cup.ChallengeCupEventId)
        continue;
      currencyLines +=
          Localize("\n{0}x{1}", PresentUtility::GetNameByPresentTypeAndId(reward->presentType, 0), reward->num);
    }
  }
  // Each item has its line: a band that pays two names both.
  for (const auto& item : presents.itemDataList) {
    itemLines += Localize("\n{0}x{1}", PvpRewards::ItemName(item->itemMstId), GrantedNum(*item));
    ItemDataModelRepository::Instance()->InsertOrReplace(item);
  }
  for (const auto& present : presents.presentDataList) {
    if (present->presentType == "virtualMoney")
      overflowLines +=
          Localize("\n魔力の所持数上限に達したため魔力x{0}をプレゼントボックスに送りました。", present->num);
    if (present->presentType == "item")
      overflowLines += Localize("\n{0}の所持数上限に達したため{0}x{1}をプレゼントボックスに送りました。",
                                PvpRewards::ItemName(present->objectId), present->num);
  }
  for (const auto& symbol : presents.userSymbolDataList) {
    symbolLine = Localize("\n{0}", SymbolName(symbol->symbolMstId));
    UserSymbolUtility::SetNewSymbol(symbol->symbolMstId);
  }
  ShowMedals();
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal,
                                        heading + itemLines + currencyLines + symbolLine + overflowLines,
                                        Localize("報酬受け取り"), Unowned(&ReloadHeader));
}

// The count beside the medal shop, as the stacks now stand.
void PvpEventRewards::ShowMedals() {
  if (view && cup.challengeCupMstRecord) view->SetShopData(cup.challengeCupMstRecord->battleRewardItemMstId);
}

// The limited arena.

void PvpEventRewards::GetLimitedArenaReward() {
  if (!limited.isPassing) return PvpEventCup::ShowAlertPopup(PvpUtility::NotPassingLimitedArenaUserMessage);
  const bool canReceive = limited.limitedArenaTopRes && limited.limitedArenaTopRes->isReceiveRewardTime &&
                          limited.limitedArenaUserSeasonDataRecord &&
                          limited.limitedArenaUserSeasonDataRecord->limitedArenaRankingMstId > 0 &&
                          limited.isNotRankingLimitedArena;
  if (!canReceive) return Toast(kNoReward);
  if (asking) return;
  asking = true;
  LimitedArenaApi::Reward(screen.Guard([this](const Shared<LimitedArenaRewardRes>& res) {
    asking = false;
    ShowLimitedArenaReward(*res);
  }),
                          screen.Guard([this](const Errors&) {
                            asking = false;
                            Toast(kNoReward);
                          }));
}

// Every list of the present list is stored, the cards among them, so that a card reward is owned at once.
void PvpEventRewards::ShowLimitedArenaReward(const LimitedArenaRewardRes& res) {
  const auto& presents = *res.PresentList;
  StoreUser(presents.userData);
  limited.isReceivedLimitedArenaReward = true;
  // A receipt names everything that the reward brought: each card and each item has its line.
  std::vector<std::string> thingLines;
  for (const auto& card : presents.cardDataList) {
    const auto row = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
    if (row) thingLines.push_back(Localize("{0}を受け取りました。", CardUtility::GetCardFullName(row)));
  }
  std::map<int, size_t> itemLineOf;
  for (const auto& item : presents.itemDataList) {
    itemLineOf[item->itemMstId] = thingLines.size();
    thingLines.push_back(
        Localize("{0}x{1}を受け取りました。", PvpRewards::ItemName(item->itemMstId), GrantedNum(*item)));
  }
  auto stuffs = MakeShared<ObtainedStuffs>();
  stuffs->cardDataList = presents.cardDataList;
  stuffs->itemDataList = presents.itemDataList;
  stuffs->musicDataList = presents.musicDataList;
  stuffs->userIconDataList = presents.userIconDataList;
  stuffs->questProgressDataList = presents.questProgressDataList;
  UserInventoryManager::Instance()->SaveObtainedStuffs(stuffs);
  ShowMedals();

  int money = 0, coins = 0;
  if (!res.LimitedArenaRankingRewardMstList.empty() && res.LimitedArenaUserSeasonData) {
    const auto& season = *res.LimitedArenaUserSeasonData;
    const auto band = seq::Find(
        LimitedArenaRankingMstModelRepository::Instance()->allRecordList(),
        [&](const auto& row) { return row->leagueType == season.leagueType && row->ranking >= season.afterRanking; });
    const auto amount = [&](const std::string& presentType) {
      const auto reward =
          seq::Find(LimitedArenaRankingRewardMstModelRepository::Instance()->allRecordList(), [&](const auto& row) {
            return band && row->limitedArenaRankingMstId == band->limitedArenaRankingMstId && row->objectId == 0 &&
                   row->limitedArenaMstId == limited.limitedArenaMstId && row->presentType == presentType;
          });
      return reward ? reward->num : 0;
    };
    money = amount("virtualMoney");
    coins = amount("freeCoin");
  }
  std::string moneyLine = Localize("魔力x{0}を受け取りました。", money);
  const std::string coinLine = Localize("zarx{0}を受け取りました。", coins);
  std::string symbolLine;
  for (const auto& present : presents.presentDataList) {
    if (present->presentType == "virtualMoney")
      moneyLine = Localize("魔力の所持数上限に達したため魔力x{0}をプレゼントボックスに送りました。", present->num);
    if (present->presentType != "item") continue;
    // What went to the present box takes the place of its item's line.
    const std::string overflow = Localize("{0}の所持数上限に達したため{0}x{1}をプレゼントボックスに送りました。",
                                          PvpRewards::ItemName(present->objectId), present->num);
    const auto line = itemLineOf.find(present->objectId);
    if (line != itemLineOf.end()) {
      thingLines[line->second] = overflow;
    } else {
      itemLineOf[present->objectId] = thingLines.size();
      thingLines.push_back(overflow);
    }
  }
  for (const auto& symbol : presents.userSymbolDataList) {
    symbolLine = Localize("{0}を受け取りました。", SymbolName(symbol->symbolMstId));
    UserSymbolUtility::SetNewSymbol(symbol->symbolMstId);
  }
  // The lines in their order, one under another; one with nothing to say leaves no empty line, such as at the top of a
  // reward without medals.
  std::vector<std::string> lines = thingLines;
  for (const std::string& line : {coinLine, moneyLine, symbolLine})
    if (!line.empty()) lines.push_back(line);
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, str::Join(lines, "\n"), Localize("報酬受け取り"),
                                        Unowned([coins] {
                                          if (coins > 0) HeaderFooterController::Instance()->PlayAnimCrystalParticle();
                                          ReloadHeader();
                                        }));
}

}  // namespace Lumo
