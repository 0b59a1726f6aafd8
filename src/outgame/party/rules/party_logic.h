// The rules that every party screen shares: what may be saved and fought with, what a party costs, and how a page is
// built and changed. It holds no state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/party/card_party_card_entity.h"
#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/slot_data_entity.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/friend_records.h"
#include "outgame/party/formation/formation_status.h"
#include "outgame/party/popups/party_popup_data.h"

namespace Lumo {

// The methods are static and take the page or card they work on, so a caller needs no instance. A
// page usually comes from CreatePartyDataEntity, is edited through SetSelectedDeck, and is then
// put to the two Validate methods, whose answers mean different things.
struct PartyLogic {
  using Page = Shared<PartyDataEntity>;
  using Card = Shared<CardDetailParamEntity>;
  using AssistCards = std::map<int, int64_t>;

  // Shared by both Validate methods, which fill different parts of it.
  struct PartySaveRes {
    // Starts as true because ValidateGoBattle does not judge saving and leaves it untouched.
    bool isSave = true;
    bool isStartBattle = false;
    // Set by ValidateGoBattle alone, when a sub slot holds a character.
    bool isSubCard = false;
    // Empty when nothing stands in the way; otherwise the text for the player.
    std::string reason;
  };
  struct CardError {
    bool isError = false;
    std::string reason;
  };
  using AssistCardError = CardError;
  using ExCardError = CardError;

  static constexpr char DeckDataTypeNormal[] = "normal";
  static constexpr char DeckDataTypeWorldBoss[] = "worldBoss";
  static constexpr char DeckDataTypeRaid[] = "raid";
  static constexpr char DeckDataTypeHexaQuest[] = "hexaQuest";
  static constexpr char DeckDataTypePvp[] = "pvp_2";
  static constexpr char DeckDataTypeChallengeCup[] = "challengeCup";
  static constexpr char DeckDataTypeConditions[] = "questScene";
  static constexpr char DeckDataTypeLimitedArena[] = "limitedArena";
  // This value and the next are DeckDataTypeLimitedArena, an underscore and one of the
  // LimitedArenaDeckType values below. A change to one part has to be carried through all of them.
  static constexpr char DeckDataTypeLimitedArenaOffence[] = "limitedArena_offence";
  static constexpr char DeckDataTypeLimitedArenaDefence[] = "limitedArena_defence";
  static constexpr char LimitedArenaDeckTypeDefence[] = "defence";
  static constexpr char LimitedArenaDeckTypeOffence[] = "offence";
  static constexpr float StopBgmFadeBattleStart = 1;
  static constexpr int EX_CARD_COUNT = 6;
  // Fixed limits, which CheckOverCost does not look at; it goes by the player's level.
  static constexpr int PVP_MAX_COST = 400, CHALLENGE_CUP_MAX_COST = 400, LIMITED_ARENA_MAX_COST = 400;

  // All slots but the friend's.
  static SharedList<SlotDataEntity> OwnSlots(const Page& page);
  // Returns a new page with its skill texts already filled, but does not put it into the shared
  // list.
  static Page CreatePartyDataEntity(int deckIndex, int cardMaxNum, const Shared<QuestFriendListDataRecord>& friendData,
                                    const Shared<DeckDataRecord>& deck);
  // These two change a page of the shared list, counted from 0.
  static void SetSelectedDeck(int deckIndex, const Shared<CardPartyCardEntity>& target, const Card& card);
  static void EmptyOwnSlots(int deckIndex);

  static AssistCardError CheckErrorNoCardSelect(const Card& card, const AssistCards& assistCards);
  static ExCardError CheckErrorNoCardSelectExCard(const Card& card, const std::vector<int64_t>& exCards);
  // With checkFormation false, a missing formation is accepted and isStartBattle stays false.
  static PartySaveRes ValidateSaveDeck(const Page& page, bool checkFormation);
  // Looks at the balance of start members and subs alone, so it does not replace ValidateSaveDeck.
  static PartySaveRes ValidateGoBattle(const Page& page);
  // True as soon as one own slot holds any card, even a support card without a character.
  static bool IsSetCardParty(const Page& page);
  // Goes by the cost stored in the deck record and does not add up the cards.
  static bool GetDeckStatus(const Shared<DeckDataRecord>& deck) { return deck->cost > 0; }
  static bool checkSuperEvolutionCardInDeck(int questSceneMstId, const Page& page);

  static int GetPartyCost(const Page& page);
  static int GetPlayerMaxCost();
  // A party exactly at the limit is allowed: with a maximum of 100, a cost of 100 passes and 101
  // does not.
  static bool CheckOverCost(const Page& page) { return GetPartyCost(page) > GetPlayerMaxCost(); }

  static std::string GetLeaderSkillName(const Page& page);
  static std::string getLeaderSkillNote(const Page& page);
  static std::string GetFriendSkillName(const Page& page);
  static std::string getFriendSkillNote(const Page& page);
  // Works from the friend record directly, so it can be used before a page exists, and accepts
  // null.
  static std::string GetTextFriendSkill(const Shared<QuestFriendListDataRecord>& friendData);
  // Gives the page the skill texts of its present leader, or friend.
  static void UpdateLeaderSkill(const Page& page);
  static void UpdateFriendSkill(const Page& page);

  static AttackConditionsData GetAttackConditionsData(int questSceneMstId) {
    return {GetAttackConditions(questSceneMstId)};
  }
  static std::string GetAttackConditions(int questSceneMstId);
  static std::string GetAttribute(int attribute);
  static std::string GetTribe(int tribe);
  static std::string GetFormationName(const Shared<DeckDataRecord>& deck);
  static FormationStatusData GetFormationStatusData(int userFormationDataId);

  // The last two arguments are read for the WorldBoss scene alone.
  static WarInfoData GetFightInfoData(const Page& page,
                                      WarInfoRowData::SceneType sceneType = WarInfoRowData::SceneType::Normal,
                                      const AssistCards& assistIds = {},
                                      const std::vector<int>& advantageAttributes = {});
  // Replaces the row's assist attack and leaves its total as it was, so a caller has to sum up
  // afterwards.
  static void SetAssistData(WarInfoRowData& row, const Card& card, const AssistCards& assistIds,
                            const std::vector<int>& advantageAttributes);
  // Adds to the row's rule fields, so calling it twice for one row counts the bonus twice. A null
  // card leaves the row unchanged.
  static void SetRuleData(int challengeCupMstId, WarInfoRowData& row, const Card& card);
};

}  // namespace Lumo
