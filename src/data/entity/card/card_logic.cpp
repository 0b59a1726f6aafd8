/*
 * Answers questions about cards by reading the master and player repositories at the time of the
 * call. The filter functions share one stored option, CardSortOptionLsd of PlayerMng: the setters
 * change its Value and then call Save, while the two filter queries just read it. The party checks
 * ask different player repositories, so one card can satisfy several of them. The other functions
 * pick out ids, build derived card data or compare a count with its limit.
 */
#include "data/entity/card/card_logic.h"

#include <algorithm>

#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/world_boss_support_data.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/world_boss_repositories.h"
#include "data/player/arena_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/records/arena_party_rules.h"
#include "data/player/user_repositories.h"

namespace Lumo {

namespace {

// Tests each character against one moment and keeps those whose result equals shown. A character
// passes when useMusicBox is 1 and startTime lies strictly before now, so one that starts exactly
// now is still hidden. For the same moment the false list is the exact complement of the true one.
std::vector<int> CharacterIds(bool shown) {
  const DateTime now = ServerTimeUtility::Now();
  std::vector<int> ids;
  for (const auto& character : CharacterMstModelRepository::Instance()->allRecordList()) {
    if ((character->useMusicBox == 1 && character->startTime < now) == shown) ids.push_back(character->characterMstId);
  }
  return ids;
}

// A level without a buff row is logged and gives 0, so the card stays in the assist list with no
// attack value instead of dropping out.
double AssistAttackValue(int level) {
  if (const auto buff = WorldBossSupportDeckBuffMstModelRepository::Instance()->GetDataByLevel(level))
    return buff->attackValue;
  Debug::LogErrorFormat("level={0} に該当するWorldBossSupportDeckBuffMst情報が見つかりませんでした", level);
  return 0;
}

}  // namespace

std::vector<int> CardLogic::GetShowCharacter() { return CharacterIds(true); }

std::vector<int> CardLogic::GetHiddenCharacter() { return CharacterIds(false); }

void CardLogic::ResetCardFilter() {
  // The replacement is completed before it overwrites the stored option, because the sort type and
  // order must first be copied from the old value.
  CardSortOption fresh;
  fresh.sortType = PlayerMng::Instance()->CardSortOptionLsd.Value->sortType;
  fresh.orderType = PlayerMng::Instance()->CardSortOptionLsd.Value->orderType;
  fresh.ResetCharacterList(CharacterMstModelRepository::Instance()->allRecordList());
  fresh.ResetAttributeList();
  *PlayerMng::Instance()->CardSortOptionLsd.Value = fresh;
  PlayerMng::Instance()->CardSortOptionLsd.Save();
}

void CardLogic::SetCardFilterCardType(CardType type, bool isMaterial) {
  // Any type other than support switches the gear filter.
  if (type == CardType::support) {
    PlayerMng::Instance()->CardSortOptionLsd.Value->SetZederirCard(isMaterial);
  } else {
    PlayerMng::Instance()->CardSortOptionLsd.Value->SetGearCard(isMaterial);
  }
  PlayerMng::Instance()->CardSortOptionLsd.Save();
}

void CardLogic::SetMaterialCard(bool isActive) {
  PlayerMng::Instance()->CardSortOptionLsd.Value->SetMaterialCard(isActive);
  PlayerMng::Instance()->CardSortOptionLsd.Save();
}

bool CardLogic::IsGearTypeFilterOn() { return PlayerMng::Instance()->CardSortOptionLsd.Value->IsGearCardForMulti(); }

bool CardLogic::IsSupportTypeFilterOn() {
  return PlayerMng::Instance()->CardSortOptionLsd.Value->IsZederirCardForMulti();
}

// The rows of a cup's or a limited arena's party, which come with the others when the parties are fetched, leave the
// card to its lock, which ends with the arena (IsChallengeCupPartyCard, IsLimitedArenaPartyCard).
bool CardLogic::IsDeckPartyCardFromDataList(int64_t cardDataId, const SharedList<DeckCardDataRecord>& deckCardList) {
  const auto holdsIt = [&](const Shared<DeckCardDataRecord>& row) {
    if (row->cardDataId != cardDataId) return false;
    // A row whose deck is not found still counts as membership. A row drops out only when its deck
    // is found and has a type that is bound to a term.
    const auto deck = DeckDataModelRepository::Instance()->GetByDeckDataId(row->deckDataId);
    return !deck || !ArenaPartyRules::IsTermBound(deck->type);
  };
  return DeckCardDataModelRepository::Instance()->GetDataByCardDataIdFromList(
             cardDataId, seq::Where(deckCardList, holdsIt)) != nullptr;
}

bool CardLogic::IsChallengeCupPartyCard(int64_t cardDataId) {
  return ChallengeCupCardDataModelRepository::Instance()->GetDataByChallengeCupMstId(cardDataId) != nullptr;
}

bool CardLogic::IsLimitedArenaPartyCard(int64_t cardDataId) {
  return LimitedArenaCardDataModelRepository::Instance()->GetDataByCardDataId(cardDataId) != nullptr;
}

bool CardLogic::IsWorldBossPartyCard(int64_t cardDataId) {
  return WorldBossSupportDeckCardDataModelRepository::Instance()->GetSupportDeckDataById(cardDataId) != nullptr;
}

bool CardLogic::IsExPartyCard(int64_t cardDataId) {
  // One hit in PvP, the challenge cup or the limited arena is enough, and the lookups after it are
  // skipped.
  const auto decks = ExUserDeckDataModelRepository::Instance();
  return decks->GetPvpDataByCardDataId(cardDataId) || decks->GetChallengeCupDataByCardDataId(cardDataId) ||
         decks->GetLimitedArenaDataByCardDataId(cardDataId);
}

std::vector<int64_t> CardLogic::GetGoldCardDataIdList(const SharedList<CardDetailParamEntity>& cards) {
  std::vector<int64_t> ids;
  for (const auto& card : cards) {
    if (card->type != CardType::support || card->lockFlg) continue;
    const auto material = CardAttributeMstModelRepository::Instance()->GetByCardMstId(card->cardMstId);
    // An ordinary magic item has no attribute row, or one not marked for sale, and is left out.
    if (material && material->isSaleMaterial == 1) ids.push_back(card->cardDataId);
  }
  return ids;
}

Shared<WorldBossSupportData> CardLogic::GetAssistCardClassData(const std::vector<int64_t>& cardDataIds) {
  const auto block = MakeShared<WorldBossSupportData>();
  for (const int64_t id : cardDataIds) {
    // Ids of 0 or below and ids without a card are skipped, so the result can be shorter than the
    // input and positions need not match: {5, 0, 9} gives two entries at most.
    const auto card = id > 0 ? CardDataModelRepository::Instance()->GetCardDataById(id) : nullptr;
    if (card) block->supportCard.push_back({MakeShared<CardDetailParamEntity>(card), AssistAttackValue(card->level)});
  }
  return block;
}

Shared<CardDetailParamEntity> CardLogic::GetRareBreakMaxLevelData(const Shared<CardDetailParamEntity>& card) {
  const auto evolutions = EvolutionCardMstModelRepository::Instance();
  const auto evolution =
      evolutions->GetBySerialAndEvolutionLevel(card->serial, evolutions->GetEvolutionLevelMax(card->serial));
  // The preview is a new entity, so raising its skill levels to the caps leaves the passed card as
  // it was.
  const auto preview =
      MakeShared<CardDetailParamEntity>(evolution, CardMstModelRepository::Instance()->GetRarityMaxCard(card->serial));
  preview->skillLevel1 = SkillLevel1Max;
  preview->skillLevel2 = SkillLevel2Max;
  return preview;
}

// Each rarity step above NotUseLimitBreakItemRarity costs one item: rarity 5 needs 5 - 2 = 3,
// while rarity 2 and below need 0.
int CardLogic::GetNeedLimitBreakItemCount(int rarity) { return std::max(rarity - NotUseLimitBreakItemRarity, 0); }

bool CardLogic::IsOverPossessionCardNum() {
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  // Holding exactly maxCard cards is not over the limit: with a maxCard of 100, the 101st card
  // makes this true. Without user data the answer is false.
  return user && seq::Size(CardDataModelRepository::Instance()->allRecordList()) > user->maxCard;
}

}  // namespace Lumo
