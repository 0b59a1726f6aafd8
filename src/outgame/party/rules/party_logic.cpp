/*
 * Builds party pages, changes the cards on them, and judges whether a page may be saved or fought
 * with. The edits work on the shared page list in QuestPartySingleton, while the checks, costs and
 * texts read whatever page they are given. Each edit ends by refreshing the leader skill texts
 * stored on the page, because those are copies that do not follow the card by themselves. The
 * player's own cards are looked up by cardDataId, master data by cardMstId or serial, and the two
 * kinds of id must not be mixed.
 */
#include "outgame/party/rules/party_logic.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_parameter.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/card/skill_utility.h"
#include "data/entity/party/deck_music_data.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/formation_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/master/records/quest.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {
namespace {

using Position = Shared<CardPartyCardEntity>;
using ConditionType = QuestCommonConst::QuestConditionType;

// DescribeCondition writes these two thresholds out as digits in its text, so a change here must
// be made there too.
constexpr int kSuperEvolutionAwakening = 4;
constexpr int kSuperEvolutionBond = 2;

// Without a card the SkillUtility is returned uninitialized, which is how an empty slot or an
// absent friend passes through the skill getters.
SkillUtility SkillsOf(const PartyLogic::Card& card) {
  SkillUtility skills;
  if (card) skills.Initialize(CardMstModelRepository::Instance()->GetByCardId(card->originalParameter->cardMstId));
  return skills;
}

SkillUtility SkillsOf(const PartyLogic::Page& page, int slotIndex) {
  const auto slot = page->getSlotDataByNo(slotIndex);
  return SkillsOf(slot ? slot->gearCardEntity->cardDetailEntity : nullptr);
}

// The four fields describe one card and must change together. The memory is left alone, so a plain
// Change keeps the one already in the place, while Exchange sets it separately.
void Put(CardPartyCardEntity& place, const PartyLogic::Card& card) {
  place.cardDataRecord = CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId);
  place.cardMstRecord = CardMstModelRepository::Instance()->GetByCardId(card->cardMstId);
  place.cardDetailEntity = card;
  place.deckCard->cardDataId = card->cardDataId;
}

// The memory travels with its card.
void Exchange(const PartyLogic::Page& page, const Position& place, const PartyLogic::Card& card) {
  // Noted down before anything moves, since the branches below overwrite the memory of the card's
  // old place. If the card is not on this page yet, or had no memory, the target place ends up
  // with this blank one.
  const auto music = MakeShared<DeckMusicData>();
  if (const Position other = page->GetDataEntityFromCardDataId(card->cardDataId)) {
    if (other->musicData && other->musicData->musicId >= 1) music->GenerateMusicData(other->musicData->musicId);
    // With A in this place and B chosen from another, A and its memory go to B's old place first,
    // and B is put here afterwards. If this place is empty, B's old place is cleared instead, so
    // that B does not stand on the page twice.
    if (place->IsSetCard()) {
      Put(*other, place->cardDetailEntity);
      other->musicData = place->musicData;
    } else {
      other->RemoveCardData();
      other->ClearMusic();
    }
  }
  Put(*place, card);
  place->musicData = music;
}

std::string DescribeCondition(const QuestConditionsMstRecord& row) {
  // Conditions are matched by the enum's name as text, so renaming an enumerator would stop its
  // rows from matching.
  const auto is = [&](ConditionType type) { return row.conditionType == EnumName(type); };
  if (is(ConditionType::superEvolution)) {
    const auto card = seq::FirstOrDefault(CardMstModelRepository::Instance()->GetListBySerial(row.conditionValue));
    return "【以下の条件を満たす" + CardUtility::GetCardFullName(card) + "を編成】\n" + "・Lv.が「70」に到達\n" +
           "・覚醒Lv.が「4」に到達\n" + "・絆Lv.が「2」以上に到達\n";
  }
  // Stays empty for a type not handled below, which leaves just the head count. An attribute row
  // with value 1 and number 3 reads "・火属性を3体編成" before translation.
  std::string who;
  if (is(ConditionType::attribute)) who = PartyLogic::GetAttribute(row.conditionValue) + "属性を";
  if (is(ConditionType::tribe)) who = PartyLogic::GetTribe(row.conditionValue) + "を";
  if (is(ConditionType::character))
    who = CharacterMstModelRepository::Instance()->GetByCharacterMstId(row.conditionValue)->fullName + "を";
  if (is(ConditionType::gearCount)) who = "キャラクターを";
  return "・" + who + ToText(row.conditionNum) + "体編成\n";
}

}  // namespace

SharedList<SlotDataEntity> PartyLogic::OwnSlots(const Page& page) {
  return seq::Where(page->slotDataList, [](const auto& slot) { return !slot->IsFriendData(); });
}

PartyLogic::Page PartyLogic::CreatePartyDataEntity(int deckIndex, int cardMaxNum,
                                                   const Shared<QuestFriendListDataRecord>& friendData,
                                                   const Shared<DeckDataRecord>& deck) {
  const auto page = MakeShared<PartyDataEntity>();
  page->CreateDeckData(deckIndex, deck);
  // Read back from the page, so CreateDeckData has to come first.
  const int deckDataId = page->deck->deckDataId;
  const auto subUnits =
      DeckUnitDataModelRepository::Instance()->GetUnitDataByDeckIndex(deckDataId, CommonConst::DECKINDEX_SUB_DATA);
  for (const auto& unit : subUnits) page->GenerateSubDeckCardData(deckDataId, unit->deckIndex);
  // Runs when the deck has no stored sub units, and makes blank sub slots up to and including
  // cardMaxNum, with 0 as the deck id. A cardMaxNum below the first sub index adds none.
  for (int slot = CommonConst::DECKINDEX_SUB_DATA; subUnits.empty() && slot <= cardMaxNum; ++slot)
    page->GenerateSubDeckCardData(0, slot);
  UpdateLeaderSkill(page);
  page->AddFriendCardData(friendData);
  // Has to follow AddFriendCardData, because it reads the friend's slot from the page.
  UpdateFriendSkill(page);
  return page;
}

void PartyLogic::SetSelectedDeck(int deckIndex, const Position& target, const Card& card) {
  const Page page = QuestPartySingleton::Instance()->deckDataList.at(deckIndex);
  // The target serves as an address: its two indexes find the matching place on the shared page,
  // so a target taken from a copy of the page works as well.
  const Position place = page->GetCardPartyEntity(target->deckIndex, target->cardIndex);
  if (card->deckSelectType == DeckSelectType::Change) Put(*place, card);
  if (card->deckSelectType == DeckSelectType::Exchange) Exchange(page, place, card);
  if (card->deckSelectType == DeckSelectType::Self) {
    // The memory is cleared along with the character; taking a support card out leaves it in
    // place.
    if (place->cardIndex == CommonConst::CARDINDEX_GEAR) place->ClearMusic();
    place->RemoveCardData();
  }
  UpdateLeaderSkill(page);
}

void PartyLogic::EmptyOwnSlots(int deckIndex) {
  const auto nobody = MakeShared<CardDetailParamEntity>();
  nobody->deckSelectType = DeckSelectType::Self;
  for (const auto& slot : OwnSlots(QuestPartySingleton::Instance()->deckDataList.at(deckIndex))) {
    for (const Position& place : {slot->gearCardEntity, slot->support1CardEntity, slot->support2CardEntity})
      SetSelectedDeck(deckIndex, place, nobody);
  }
}

PartyLogic::AssistCardError PartyLogic::CheckErrorNoCardSelect(const Card& card, const AssistCards& assistCards) {
  // The map's values are the card ids and its keys the places, so the search goes through the
  // values.
  if (!seq::Any(assistCards, [&](const auto& entry) { return entry.second == card->cardDataId; })) return {};
  return {true, Localize("支援キャラクターに選択されています。")};
}

PartyLogic::ExCardError PartyLogic::CheckErrorNoCardSelectExCard(const Card& card,
                                                                 const std::vector<int64_t>& exCards) {
  if (!seq::Contains(exCards, card->cardDataId)) return {};
  return {true, Localize(std::string(CommonConst::EX_MEMBER_NAME) + "に選択されています。")};
}

PartyLogic::PartySaveRes PartyLogic::ValidateSaveDeck(const Page& page, bool checkFormation) {
  PartySaveRes result;
  // Any own slot but the leader's may be wholly empty; it fails when it holds support cards
  // without a character. If several slots fail, the reason of the last one checked is kept.
  for (const auto& slot : OwnSlots(page)) {
    if (slot->gearCardEntity->IsSetCard()) continue;
    if (slot->slotIndex == CommonConst::DECKINDEX_LEADER) {
      result.reason = "リーダーにするキャラクターを選択してください。";
    } else if (!slot->GetCardEntities().empty()) {
      result.reason = Localize("魔道具をセットした枠のキャラクターを選択してください。");
    }
  }
  // The missing formation is reported when the slots themselves are in order, so a card problem
  // takes precedence.
  if (checkFormation && result.reason.empty() && page->deck->userFormationDataId == 0)
    result.reason = "陣形を選択してください。";
  result.isSave = result.reason.empty();
  // Saving without the formation check does not permit a battle, even if the page is fit to save.
  result.isStartBattle = checkFormation && result.isSave;
  return result;
}

PartyLogic::PartySaveRes PartyLogic::ValidateGoBattle(const Page& page) {
  PartySaveRes result;
  bool lacksStartMember = false;
  for (const auto& slot : OwnSlots(page)) {
    const bool isSub = slot->slotIndex >= CommonConst::DECKINDEX_SUB_DATA;
    const bool isSet = slot->gearCardEntity->IsSetCard();
    // Sub slots begin at DECKINDEX_SUB_DATA, and lower indexes are start members. A gap among the
    // start members is accepted while no sub is set; one set sub together with one gap blocks the
    // battle.
    result.isSubCard |= isSub && isSet;
    lacksStartMember |= !isSub && !isSet;
  }
  result.isStartBattle = !(result.isSubCard && lacksStartMember);
  if (!result.isStartBattle) result.reason = Localize("スタートメンバーを設定してください。");
  return result;
}

bool PartyLogic::IsSetCardParty(const Page& page) {
  return seq::Any(OwnSlots(page), [](const auto& slot) { return !slot->GetCardEntities().empty(); });
}

bool PartyLogic::checkSuperEvolutionCardInDeck(int questSceneMstId, const Page& page) {
  const auto rows = QuestConditionsMstModelRepository::Instance()->GetListByQuestTypeAndQuestSceneMstId(
      questSceneMstId, ConditionType::superEvolution);
  return seq::All(rows, [&](const auto& row) {
    // The character must stand in an own slot as its main card, so a friend's copy does not count.
    // The first matching slot decides for its row.
    const auto slot = seq::Find(OwnSlots(page), [&](const auto& own) {
      return own->gearCardEntity->IsSetCard() && own->gearCardEntity->cardMstRecord->serial == row->conditionValue;
    });
    const auto bond = PictorialExpertDataModelRepository::Instance()->GetBySerial(row->conditionValue);
    // Bond levels are kept per serial and not per card, so a character without a bond record fails
    // even when its card meets the other demands.
    if (!slot || !bond) return false;
    const CardDetailParamEntity& card = *slot->gearCardEntity->cardDetailEntity;
    return card.IsRareBreakAndMaxRarity() && card.IsMaxLevel() && card.evolutionLevel >= kSuperEvolutionAwakening &&
           bond->expertLevel >= kSuperEvolutionBond;
  });
}

int PartyLogic::GetPartyCost(const Page& page) {
  int cost = 0;
  for (const auto& slot : OwnSlots(page)) {
    // Support cards cost as well as characters, and the friend's slot is left out. A character of
    // 12 with supports of 5 and 4 adds 21.
    for (const Position& place : slot->GetCardEntities()) cost += place->cardDetailEntity->cost;
  }
  return cost;
}

int PartyLogic::GetPlayerMaxCost() {
  return UserLevelMstModelRepository::Instance()
      ->GetByLevel(UserDataModelRepository::Instance()->GetUserData()->level)
      ->cost;
}

std::string PartyLogic::GetLeaderSkillName(const Page& page) {
  return SkillsOf(page, CommonConst::DECKINDEX_LEADER).GetLeaderSkillName();
}
std::string PartyLogic::getLeaderSkillNote(const Page& page) {
  return SkillsOf(page, CommonConst::DECKINDEX_LEADER).GetLeaderSkillNote();
}
std::string PartyLogic::GetFriendSkillName(const Page& page) {
  return SkillsOf(page, CommonConst::DECKINDEX_FRIEND).GetLeaderSkillName();
}
std::string PartyLogic::getFriendSkillNote(const Page& page) {
  return SkillsOf(page, CommonConst::DECKINDEX_FRIEND).GetLeaderSkillNote();
}
std::string PartyLogic::GetTextFriendSkill(const Shared<QuestFriendListDataRecord>& friendData) {
  return SkillsOf(friendData ? friendData->cardDetail : nullptr).GetLeaderSkillNote();
}

void PartyLogic::UpdateLeaderSkill(const Page& page) {
  page->SetLeaderSkillName(GetLeaderSkillName(page));
  page->SetLeaderSkillNote(getLeaderSkillNote(page));
}

void PartyLogic::UpdateFriendSkill(const Page& page) {
  page->SetFriendSkillName(GetFriendSkillName(page));
  page->SetFriendSkillNote(getFriendSkillNote(page));
}

std::string PartyLogic::GetAttackConditions(int questSceneMstId) {
  std::string text;
  for (const auto& row : QuestConditionsMstModelRepository::Instance()->GetListByQuestSceneMstId(questSceneMstId)) {
    // Rows switched off with valid 0 are left out of the text.
    if (row->valid != 0) text += DescribeCondition(*row);
  }
  return text;
}

std::string PartyLogic::GetAttribute(int attribute) {
  // The sample game's six attributes, and the one that suits every side.
  static const std::map<int, const char*> kNames = {{1, "火"}, {2, "水"}, {3, "風"},   {4, "土"},
                                                    {5, "光"}, {6, "闇"}, {99, "万能"}};
  // A number outside the table gives an empty text instead of an error, and so does GetTribe.
  return kNames.contains(attribute) ? Localize(kNames.at(attribute)) : "";
}

std::string PartyLogic::GetTribe(int tribe) {
  static const std::map<int, const char*> kNames = {{1, "人"}, {2, "獣"}, {3, "精霊"}, {7, "機巧"}};
  return kNames.contains(tribe) ? Localize(kNames.at(tribe)) : "";
}

std::string PartyLogic::GetFormationName(const Shared<DeckDataRecord>& deck) {
  const auto owned = UserFormationDataModelRepository::Instance()->GetByFormationDataId(deck->userFormationDataId);
  // A deck whose formation is not among the player's own shows a dash.
  return owned ? FormationMstModelRepository::Instance()->GetSingleByMstId(owned->formationMstId)->formationName : "-";
}

FormationStatusData PartyLogic::GetFormationStatusData(int userFormationDataId) {
  // The id must belong to a formation the player owns, since its level is read from that record.
  const auto owned = UserFormationDataModelRepository::Instance()->GetByFormationDataId(userFormationDataId);
  return FormationStatusData::At(owned->formationMstId, owned->level);
}

}  // namespace Lumo
