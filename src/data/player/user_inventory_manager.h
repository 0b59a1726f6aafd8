// Stores what rewards, draws and exchanges return, keeps their "new" marks, and answers what the player can pay. It
// also holds the last stone balance that the game library reported. Null records and zero ids do nothing.
#pragma once

#include "core/singleton.h"
#include "data/player/records/obtained_stuffs.h"

namespace Lumo {

class CardDetailParamEntity;
struct Balance;

class UserInventoryManager : public SingletonSceneAgent<UserInventoryManager> {
 public:
  // Called for the first card of a serial that the player has ever owned.
  using OnNewCard = Callback<void(const Shared<CardDataRecord>&)>;
  using OnBalance = Callback<void(const Shared<Balance>&)>;

  int NumMaxCardSlot() const;
  int NumUsedCardSlot() const;
  int NumFreeCardSlot() const;
  // All stones, the paid ones and the free ones; 0 before the first balance.
  int NumPremiumStone() const;
  int NumCoin() const;
  int NumFreeCoin() const;
  int NumItem(int itemMstId) const;
  bool IsEnoughToConsume(CostType costType, int objectId, int quantity) const;

  // Gives the number of rows stored, the player record not counted. It sets no card marks.
  int SaveObtainedStuffs(const Shared<ObtainedStuffs>& stuffs, const OnNewCard& onSavedNotOwnedCard = nullptr,
                         bool isCacheClearAndReload = true);
  int NumToBeSavedPresentDataRecords(const Shared<ObtainedStuffs>& stuffs) const;
  // Also writes the card's first encyclopedia rows.
  bool UpsertCardData(const Shared<CardDataRecord>& cardData, const OnNewCard& onSavedNotOwnedCard = nullptr,
                      bool isCacheClearAndReload = true);
  int UpsertCardData(const SharedList<CardDataRecord>& cardDataList, const OnNewCard& onSavedNotOwnedCard = nullptr,
                     bool isCacheClearAndReload = true);
  bool UpsertItemData(const Shared<ItemDataRecord>& itemData);
  int UpsertItemData(const SharedList<ItemDataRecord>& itemDataList);
  // Marks the song as new, even when it was owned before.
  bool UpsertMusicData(const Shared<MusicDataRecord>& musicData);

  void MarkAsNewCard(const Shared<CardDataRecord>& card) { MarkAsNewCard(SharedList<CardDataRecord>{card}); }
  void MarkAsNewCard(const SharedList<CardDataRecord>& cards);
  void MarkAsRemoveCard(const Shared<CardDetailParamEntity>& card) {
    MarkAsRemoveCard(SharedList<CardDetailParamEntity>{card});
  }
  void MarkAsRemoveCard(const SharedList<CardDetailParamEntity>& cards);
  void MarkAsReadCard(int64_t cardDataId);
  Shared<CardDetailParamEntity> MarkAsReadCard(const Shared<CardDetailParamEntity>& entity);
  void MarkAsReadPictorialCard(int evolutionCardMstId);
  void MarkAsReadPictorialRareBreakCard(int cardMstId);
  void MarkAsReadMusic(int musicMstId);

  // `onComplete` gets the kept balance, which after a failed query is the old one, possibly null.
  RoutineHandle ReloadGemBalance(OnBalance onComplete = nullptr);
  // The last query failed, so the kept balance may be behind the player's stones.
  bool IsGemBalanceOutdated() const { return isGemBalanceOutdated; }
  // Whether the game library has reported a balance in this run. Until it has, the stones are not 0 but unknown.
  bool HasGemBalance() const { return lastSavedGemBalance != nullptr; }
  // Joins the balance query under way, or starts one.
  RoutineHandle AskForGemBalance();
  // Runs `then` once a balance is known: at once when one is, else after a query has brought one. When none comes,
  // the player is told that the connection failed and nothing runs, so that nothing judges stones it has not got.
  void WithGemBalance(Callback<> then);

  Shared<Balance> lastSavedGemBalance;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine LoadFirstBalance();
  Routine reloadGemBalance(OnBalance onComplete);
  Routine AwaitGemBalance(Callback<> then);

  bool isGemBalanceOutdated = false;
  RoutineHandle balanceQuery;
};

}  // namespace Lumo
