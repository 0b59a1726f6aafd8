/*
 * Copies the choice of quest, deck and friend out of TempDataManager into a
 * QuestBattleSavePartyData, and later puts it back. The friend's nested record is flattened into
 * friend fields on the way out and built anew on the way in, with its cards passing through
 * QuestBattleSaveCardData in both directions. The fields are matched by hand, so one added to only
 * one direction is lost when the battle resumes. The lines at the end belong to the records that
 * the header declares.
 */
#include "battle/data/battle_save_data.h"

#include "base/seq.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/quest/quest_result_data_entity.h"
#include "data/master/card_repositories.h"
#include "data/player/records/card_records.h"
#include "data/save/temp_data_manager.h"

namespace Lumo {
namespace {

// Serves both directions, so it holds just the fields that have the same name on both card types.
// createdTime is left to the callers because it is a DateTime on one side and text on the other.
template <class To, class From>
Shared<To> CopyCard(const From& from) {
  auto to = MakeShared<To>();
  to->cardDataId = from.cardDataId;
  to->userId = from.userId;
  to->cardMstId = from.cardMstId;
  to->level = from.level;
  to->exp = from.exp;
  to->evolutionLevel = from.evolutionLevel;
  to->expertLevel = from.expertLevel;
  to->expertExp = from.expertExp;
  to->hpBonus = from.hpBonus;
  to->attackBonus = from.attackBonus;
  to->defenceBonus = from.defenceBonus;
  to->isProtected = from.isProtected;
  return to;
}

// The friend's character, as against the support cards that come with it.
bool IsCharacter(const Shared<CardDataRecord>& card) {
  // A card whose master row is not found counts as no character instead of failing.
  const auto master = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
  return master && master->type == "gear";
}

}  // namespace

Shared<QuestBattleSaveCardData> QuestBattleSaveCardData::CreateFromCardData(const CardDataRecord& card) {
  const auto saved = CopyCard<QuestBattleSaveCardData>(card);
  saved->createdTime = card.createdTime.ToString();
  return saved;
}

Shared<CardDataRecord> QuestBattleSaveCardData::ConvertToCardData() const {
  const auto card = CopyCard<CardDataRecord>(*this);
  // Text that does not parse becomes a default DateTime, so a bad creation time does not stop the
  // rest of the card from being restored.
  card->createdTime = DateTime::TryParse(createdTime).value_or(DateTime());
  return card;
}

// Reads the shared temporary data without changing it. Without a quest result, the quest fields
// are still filled while the deck and friend fields keep their defaults.
Shared<QuestBattleSavePartyData> QuestBattleSavePartyData::CreateFromTempData() {
  const auto temp = TempDataManager::Instance();
  auto party = MakeShared<QuestBattleSavePartyData>();
  party->questMstId = temp->SelectQuestMstId;
  party->questSceneMstId = temp->SelectQuestSceneMstId;
  party->questPartNum = temp->SelectQuestPartNum;
  party->questType = temp->SelectQuestType;
  party->questBattleDataId = temp->questBattleDataId;
  party->testTime = DateTime::Now();
  const auto result = temp->QuestResultDataEntity;
  // Done before the check for a friend, so that the player's deck is kept even when no friend was
  // taken.
  if (result && result->DeckData) party->deckDataId = result->DeckData->deckDataId;
  if (!result || !result->FriendData) return party;

  const QuestFriendListDataRecord& guest = *result->FriendData;
  party->friendUserId = guest.userId;
  party->fixedFriendMstId = guest.fixedFriendMstId;
  party->friendName = guest.name;
  party->friendLevel = guest.level;
  party->friendLastQuestBringTime = guest.lastQuestBringTime;
  party->friendStatus = guest.friendStatus;
  party->friendPoint = guest.friendPoint;
  party->friendMusicMstId = guest.musicMstId;
  party->friendDeckIndex = guest.deckIndex;
  party->friendDeckDataId = guest.deckDataId;
  party->friendSymbolMstId = guest.symbolMstId;
  party->friendLastPlayTime = guest.lastPlayTime;
  party->friendCardList =
      seq::Select(guest.cardList, [](const auto& card) { return QuestBattleSaveCardData::CreateFromCardData(*card); });
  return party;
}

// Overwrites the current choice in TempDataManager. A guest is built in every case: a party saved
// without a friend comes back as a guest with zero ids and an empty card list, not as null.
// testTime is not copied back.
void QuestBattleSavePartyData::ConvertToTempData(const Callback<void(bool)>& onFinish) const {
  const auto temp = TempDataManager::Instance();
  temp->SelectQuestMstId = questMstId;
  temp->SelectQuestSceneMstId = questSceneMstId;
  temp->SelectQuestPartNum = questPartNum;
  temp->SelectQuestType = questType;
  temp->questBattleDataId = questBattleDataId;

  const auto guest = MakeShared<QuestFriendListDataRecord>();
  guest->userId = friendUserId;
  guest->fixedFriendMstId = fixedFriendMstId;
  guest->name = friendName;
  guest->level = friendLevel;
  guest->lastQuestBringTime = friendLastQuestBringTime;
  guest->friendStatus = friendStatus;
  guest->friendPoint = friendPoint;
  guest->musicMstId = friendMusicMstId;
  guest->deckIndex = friendDeckIndex;
  guest->deckDataId = friendDeckDataId;
  guest->symbolMstId = friendSymbolMstId;
  guest->lastPlayTime = friendLastPlayTime;
  guest->cardList = seq::Select(friendCardList, [](const auto& card) { return card->ConvertToCardData(); });
  // The detail is not saved but derived from the restored cards, so cardList has to be filled
  // first. If several cards are characters the last one is used; if there are none, cardDetail is
  // left as it was created.
  if (const auto character = seq::FindLast(guest->cardList, IsCharacter))
    guest->cardDetail = MakeShared<CardDetailParamEntity>(character);

  // Replaces the whole result entity, so nothing from an earlier result remains in it.
  temp->QuestResultDataEntity = MakeShared<QuestResultDataEntity>(deckDataId, guest);
  // Runs before this method returns, and true is the only value it passes.
  onFinish(true);
}

// One line for each LUMO_RECORD in the header; add or remove the two together.
LUMO_RECORD_TYPE(QuestBattleSaveUnitStateData);
LUMO_RECORD_TYPE(QuestBattleSaveAllyUnitData);
LUMO_RECORD_TYPE(QuestBattleSaveEnemyUnitData);
LUMO_RECORD_TYPE(QuestBattleSaveSkillPanelData);
LUMO_RECORD_TYPE(QuestBattleSaveSkillSlotData);
LUMO_RECORD_TYPE(QuestBattleSaveEnemySkillSlotData);
LUMO_RECORD_TYPE(QuestBattleSaveMusicSwitchData);
LUMO_RECORD_TYPE(QuestBattleSaveSkillGroupData);
LUMO_RECORD_TYPE(QuestBattleSaveEnemySkillGroupData);
LUMO_RECORD_TYPE(QuestBattleSaveData);
LUMO_RECORD_TYPE(QuestBattleSaveCardData);
LUMO_RECORD_TYPE(QuestBattleSavePartyData);

}  // namespace Lumo
