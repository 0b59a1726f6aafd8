/*
 * Stores what the player obtains, keeps the "new" marks in step with it, and answers how much the
 * player holds. Rewards enter through SaveObtainedStuffs, which hands each kind to its upsert
 * method; these write to the repositories and, for cards and music, to the marks saved through
 * PlayerMng. The MarkAsRead methods later take the marks away. The gem balance takes a separate
 * path: a routine queries the store and caches the answer in lastSavedGemBalance, from which the
 * coin counts are read.
 */
#include "data/player/user_inventory_manager.h"

#include <algorithm>

#include "api/retry_manager.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/quest/quest_progress_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_repositories.h"
#include "platform/native/adjust_tracking_logic.h"
#include "platform/purchase/purchase_managers.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

// An empty record before the first user-data response.
UserDataRecord User() {
  // The record is returned by value, so a change to the result does not reach the repository.
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  return user ? *user : UserDataRecord();
}

// Enters a card's rare break level in the encyclopedia once. Level 0 has no row, and a level
// already entered returns before the marks are touched, so a mark that was read does not come back
// with a second copy of the card.
void savePictorialRareBreakData(const CardMstRecord& card) {
  const auto encyclopedia = PictorialRareBreakDataModelRepository::Instance();
  if (card.rareBreakLevel == 0 || encyclopedia->GetDataBySerialAndLevel(card.serial, card.rareBreakLevel)) return;
  const auto row = MakeShared<PictorialRareBreakDataRecord>();
  row->userId = User().userId;
  row->serial = card.serial;
  row->rareBreakLevel = card.rareBreakLevel;
  encyclopedia->InsertOrReplace(row);

  auto& marks = PlayerMng::Instance()->PictorialRareBreakNewGetDataLsd;
  // The row is found by serial and level, but the mark goes by cardMstId, the id that
  // MarkAsReadPictorialRareBreakCard takes.
  if (!marks.Value->CheckNewCard(card.cardMstId)) marks.Value->SetNewCard(card.cardMstId);
  marks.Save();
}

// Tells whether the serial is new to the encyclopedia. The row is of stage 0; the mark is of the card's own stage.
bool savePictorialData(int serial, int evolutionLevel) {
  const auto encyclopedia = PictorialDataModelRepository::Instance();
  // A known serial ends here, whatever its evolution level, so neither a row nor a mark is added
  // for it.
  if (encyclopedia->GetBySerial(serial)) return false;
  const auto row = MakeShared<PictorialDataRecord>();
  row->userId = User().userId;
  row->serial = serial;
  encyclopedia->InsertOrReplace(row);

  auto& marks = PlayerMng::Instance()->PictorialNewGetDataLsd;
  // Without a master row for this stage no mark is set, but the serial has been entered and still
  // counts as new.
  const auto stage = EvolutionCardMstModelRepository::Instance()->GetBySerialAndEvolutionLevel(serial, evolutionLevel);
  if (stage && !marks.Value->CheckNewEvolutionCard(stage->evolutionCardMstId))
    marks.Value->SetNewEvolutionCard(stage->evolutionCardMstId);
  marks.Save();
  return true;
}

}  // namespace

// The first one stays for the whole run; one from a reloaded scene goes.
void UserInventoryManager::OnCreate() {
  // The check comes before the object is kept across scenes, so a duplicate is destroyed without
  // being registered.
  if (HasInstance() && Instance() != this) return Object()->Destroy();
  Object()->KeepAcrossScenes();
  SingletonSceneAgent::OnCreate();
}

void UserInventoryManager::OnFirstFrame() { StartRoutine(LoadFirstBalance()); }

int UserInventoryManager::NumMaxCardSlot() const { return User().maxCard; }

int UserInventoryManager::NumUsedCardSlot() const {
  return seq::Size(CardDataModelRepository::Instance()->allRecordList());
}

// Held cards can outnumber the slots: with 100 slots and 103 cards this gives 0, not -3.
int UserInventoryManager::NumFreeCardSlot() const { return std::max(NumMaxCardSlot() - NumUsedCardSlot(), 0); }

// This and the next two read the cached balance, so they give 0 until a query has succeeded and
// may lag behind the store afterwards.
int UserInventoryManager::NumPremiumStone() const { return lastSavedGemBalance ? lastSavedGemBalance->mTotal : 0; }

int UserInventoryManager::NumCoin() const { return lastSavedGemBalance ? lastSavedGemBalance->mCharge : 0; }

int UserInventoryManager::NumFreeCoin() const { return lastSavedGemBalance ? lastSavedGemBalance->mFree : 0; }

int UserInventoryManager::NumItem(int itemMstId) const {
  return ItemDataModelRepository::Instance()->GetNumByItemMstId(itemMstId);
}

// objectId matters for items alone. coin is checked against the total balance, onerousCoin against
// the charged part: with 100 charged and 400 free in a total of 500, a price of 300 passes as coin
// and fails as onerousCoin. A cost type not listed counts as not affordable.
bool UserInventoryManager::IsEnoughToConsume(CostType costType, int objectId, int quantity) const {
  switch (costType) {
    case CostType::free:
    case CostType::freeFriendPoint:
      return true;
    case CostType::coin:
      return NumPremiumStone() >= quantity;
    case CostType::onerousCoin:
      return NumCoin() >= quantity;
    case CostType::virtualMoney:
      return User().virtualMoney >= quantity;
    case CostType::friendPoint:
      return User().friendPoint >= quantity;
    case CostType::item:
      return NumItem(objectId) >= quantity;
    default:
      return false;
  }
}

// Returns the number of cards, items, music and quest rows handled. The user row is saved but not
// counted, whereas NumToBeSavedPresentDataRecords adds 1 for it: two cards, one item and a user
// row give 3 here and 4 there.
int UserInventoryManager::SaveObtainedStuffs(const Shared<ObtainedStuffs>& stuffs, const OnNewCard& onSavedNotOwnedCard,
                                             bool isCacheClearAndReload) {
  if (!stuffs) return 0;
  int count = UpsertCardData(stuffs->cardDataList, onSavedNotOwnedCard, isCacheClearAndReload);
  count += UpsertItemData(stuffs->itemDataList);
  count += seq::Count(stuffs->musicDataList, [&](const auto& music) { return UpsertMusicData(music); });
  for (const auto& progress : stuffs->questProgressDataList) QuestProgressDataEntity::InsertOrReplace(progress);
  count += seq::Size(stuffs->questProgressDataList);
  if (stuffs->userData) {
    UserDataModelRepository::Instance()->InsertOrReplace(stuffs->userData);
    // The reload follows the insert, so that the new row is already in the repository. Some
    // screens may have no header, hence the check.
    if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->ReloadHeaderData();
  }
  return count;
}

// Goes by list sizes without looking at the entries, so null entries count here, while the upsert
// methods leave them out.
int UserInventoryManager::NumToBeSavedPresentDataRecords(const Shared<ObtainedStuffs>& stuffs) const {
  if (!stuffs) return 0;
  return seq::Size(stuffs->cardDataList) + seq::Size(stuffs->itemDataList) + seq::Size(stuffs->musicDataList) +
         seq::Size(stuffs->questProgressDataList) + (stuffs->userData ? 1 : 0);
}

// The card is stored first. A card with no master row, or with serial 0, stays out of the
// encyclopedia but still returns true.
bool UserInventoryManager::UpsertCardData(const Shared<CardDataRecord>& cardData, const OnNewCard& onSavedNotOwnedCard,
                                          bool isCacheClearAndReload) {
  if (!cardData) return false;
  CardDataModelRepository::Instance()->InsertOrReplace(cardData, isCacheClearAndReload);
  const auto cardMst = CardMstModelRepository::Instance()->GetByCardId(cardData->cardMstId);
  if (cardMst && cardMst->serial != 0) {
    savePictorialRareBreakData(*cardMst);
    // The callback runs when the serial is new to the encyclopedia, so a second copy, or a card
    // whose serial was owned once and is gone, does not trigger it. By then the card and its
    // encyclopedia row are both in place.
    if (savePictorialData(cardMst->serial, cardData->evolutionLevel)) onSavedNotOwnedCard(cardData);
  }
  return true;
}

int UserInventoryManager::UpsertCardData(const SharedList<CardDataRecord>& cardDataList,
                                         const OnNewCard& onSavedNotOwnedCard, bool isCacheClearAndReload) {
  // The predicate does the saving, and the count is of the calls that returned true. The item and
  // music lists are handled in the same way, so the predicate must run for each entry.
  return seq::Count(cardDataList,
                    [&](const auto& card) { return UpsertCardData(card, onSavedNotOwnedCard, isCacheClearAndReload); });
}

bool UserInventoryManager::UpsertItemData(const Shared<ItemDataRecord>& itemData) {
  if (itemData) ItemDataModelRepository::Instance()->InsertOrReplace(itemData);
  return itemData != nullptr;
}

int UserInventoryManager::UpsertItemData(const SharedList<ItemDataRecord>& itemDataList) {
  return seq::Count(itemDataList, [&](const auto& item) { return UpsertItemData(item); });
}

// Null and id 0 are refused and not counted. The mark is set without asking whether the music is
// already owned, so receiving it again after it was read marks it as new again.
bool UserInventoryManager::UpsertMusicData(const Shared<MusicDataRecord>& musicData) {
  if (!musicData || musicData->musicMstId == 0) return false;
  auto& marks = PlayerMng::Instance()->MusicNewGetDataLsd;
  if (!marks.Value->CheckNewMusic(musicData->musicMstId)) marks.Value->SetNewMusic(musicData->musicMstId);
  marks.Save();
  MusicDataModelRepository::Instance()->InsertOrReplace(musicData);
  return true;
}

// Marks go by cardDataId, the id of the owned copy, so two copies of one card are marked
// separately. Nulls are filtered out first, and a list with nothing left causes no save.
void UserInventoryManager::MarkAsNewCard(const SharedList<CardDataRecord>& cards) {
  auto& marks = PlayerMng::Instance()->CardNewGetDataLsd;
  const auto present = seq::Where(cards, [](const auto& card) { return card != nullptr; });
  for (const auto& card : present) {
    if (!marks.Value->CheckNewCard(card->cardDataId)) marks.Value->SetNewCard(card->cardDataId);
  }
  if (!present.empty()) marks.Save();
}

// Takes cards out of the list of new ones, without removing the cards themselves from the
// repository.
void UserInventoryManager::MarkAsRemoveCard(const SharedList<CardDetailParamEntity>& cards) {
  auto& marks = PlayerMng::Instance()->CardNewGetDataLsd;
  const auto present = seq::Where(cards, [](const auto& card) { return card != nullptr; });
  for (const auto& card : present) marks.Value->DeleteGetNewCardIdList(card->cardDataId);
  if (!present.empty()) marks.Save();
}

// Returns early when there is nothing to take away, so opening a card that was already read does
// not write the save data again. The other MarkAsRead methods follow the same pattern.
void UserInventoryManager::MarkAsReadCard(int64_t cardDataId) {
  auto& marks = PlayerMng::Instance()->CardNewGetDataLsd;
  if (cardDataId == 0 || !marks.Value->CheckNewCard(cardDataId)) return;
  marks.Value->DeleteGetNewCardIdList(cardDataId);
  marks.Save();
}

// Clears the flag on the entity passed in and returns that same entity, so other holders of it see
// the change too. Null and an entity with id 0 come back untouched.
Shared<CardDetailParamEntity> UserInventoryManager::MarkAsReadCard(const Shared<CardDetailParamEntity>& entity) {
  if (entity && entity->cardDataId != 0) {
    MarkAsReadCard(entity->cardDataId);
    entity->newFlg = false;
  }
  return entity;
}

// The id is that of an evolution stage, as savePictorialData marked it, not the serial or the id
// of an owned card.
void UserInventoryManager::MarkAsReadPictorialCard(int evolutionCardMstId) {
  auto& marks = PlayerMng::Instance()->PictorialNewGetDataLsd;
  if (evolutionCardMstId == 0 || !marks.Value->CheckNewEvolutionCard(evolutionCardMstId)) return;
  marks.Value->DeleteGetNewEvolutionCardIdList(evolutionCardMstId);
  marks.Save();
}

void UserInventoryManager::MarkAsReadPictorialRareBreakCard(int cardMstId) {
  auto& marks = PlayerMng::Instance()->PictorialRareBreakNewGetDataLsd;
  if (cardMstId == 0 || !marks.Value->CheckNewCard(cardMstId)) return;
  marks.Value->DeleteGetNewCardIdList(cardMstId);
  marks.Save();
}

void UserInventoryManager::MarkAsReadMusic(int musicMstId) {
  auto& marks = PlayerMng::Instance()->MusicNewGetDataLsd;
  if (musicMstId == 0 || !marks.Value->CheckNewMusic(musicMstId)) return;
  marks.Value->DeleteGetNewMusicMstIdList(musicMstId);
  marks.Save();
}

// Starts a query even when one is running, and keeps the newest handle for AskForGemBalance.
RoutineHandle UserInventoryManager::ReloadGemBalance(OnBalance onComplete) {
  return balanceQuery = StartRoutine(reloadGemBalance(onComplete));
}

// Joins a query that is still running, so several waiting callers share one request to the store.
RoutineHandle UserInventoryManager::AskForGemBalance() {
  return balanceQuery.IsRunning() ? balanceQuery : ReloadGemBalance();
}

// With a balance at hand, then runs before this method returns; otherwise it runs later, after the
// query. Callers must be ready for both orders.
void UserInventoryManager::WithGemBalance(Callback<> then) {
  HasGemBalance() ? then() : static_cast<void>(StartRoutine(AwaitGemBalance(std::move(then))));
}

// Shows the small loading sign for the length of the wait, then either continues or shows the
// network error. In the second case then is not called.
Routine UserInventoryManager::AwaitGemBalance(Callback<> then) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  co_await AskForGemBalance();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (HasGemBalance()) co_return then();
  RetryManager::Instance()->ShowCustomNetworkErrorDialog(
      Localize("通信エラー"), Localize("電波の良いところで\n再度お試しください。"), Localize("OK"), nullptr);
}

Routine UserInventoryManager::LoadFirstBalance() {
  // Both the account and the user data must be ready before the first query goes out.
  co_await Until(
      [] { return LumoShell::Instance()->IsReadyUserAccount() && LumoShell::Instance()->IsReadyUserData(); });
  ReloadGemBalance();
}

Routine UserInventoryManager::reloadGemBalance(OnBalance onComplete) {
  // Taken before the query, because the answer overwrites the balance this reads from.
  const int paidBefore = NumCoin();
  // The store's balance query answers through the play kit's callbacks, not as a server call, so it is not an Answer.
  Lifetime here;
  bool answered = false;
  PurchasePlayKitBalanceManager::ClearCache();
  // Both callbacks set answered last, after the members, and the wait below ends on it. They write
  // to locals of this routine, so they are wrapped in guards from here, which lives in the same
  // frame.
  PurchasePlayKitBalanceManager::QueryBalance(here.Guard([&](const Shared<Balance>& balance) {
    lastSavedGemBalance = balance;
    isGemBalanceOutdated = false;
    answered = true;
  }),
                                              here.Guard([&] {
                                                // A failed query keeps the previous balance and
                                                // flags it as outdated.
                                                isGemBalanceOutdated = true;
                                                answered = true;
                                              }));
  co_await Until([&] { return answered; });
  // Runs after a failure as well, with the previous balance, or with null if none has arrived yet.
  onComplete(lastSavedGemBalance);
  // A drop in the charged coins is reported as consumption: from 500 to 300 it is sent, from 300
  // to 500 it is not. Before the first balance the count is 0, so loading it does not report
  // anything.
  if (NumCoin() < paidBefore) AdjustTrackingLogic::SendOnConsumption();
}

}  // namespace Lumo
