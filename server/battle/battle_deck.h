// Turns a party, whoever's it is, into the fully resolved units that a battle is sent.
#pragma once

#include "battle/data/battle_records.h"
#include "data/player/records/friend_records.h"
#include "server/frame/player.h"

namespace Lumo::Server {

struct PartyMember {
  int slot = 0;
  SharedList<CardDataRecord> cards;  // the character, then its magic items
  int musicMstId = 0;                // 0: none equipped
  int musicLevel = 1;
  SharedList<CardSpecialAbilityDataRecord> abilities;
};

// The members in slot order. Slots without a character are left out.
std::vector<PartyMember> MembersOfDeck(Player& player, int deckDataId);
std::vector<PartyMember> MembersOfFixedDeck(Player& player, int questSceneMstId, int partNum);

// Members beyond `fieldSlots` are the reserves. The first one leads.
Shared<Model::Battle::DeckData> BattleDeck(Player& player, const std::vector<PartyMember>& members, int fieldSlots);
Shared<Model::Battle::FriendData> BattleFriend(Player& player, const QuestFriendListDataRecord& support);

// Null for the id 0.
Shared<Model::Battle::SkillData> BattleSkill(Player& player, int skillMstId);
Shared<Model::Battle::PassiveSkillData> BattlePassiveSkill(Player& player, int passiveSkillMstId);

}  // namespace Lumo::Server
