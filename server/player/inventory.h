// What a player owns, and the rules for granting rewards and charging prices.
#pragma once

#include <string>

#include "data/player/records/obtained_stuffs.h"
#include "server/frame/player.h"

namespace Lumo::Server {

struct Reward {
  std::string presentType;  // a PresentType name
  int objectId = 0;
  int num = 0;
  std::string note = "報酬";  // for the stone history and the present box
};

// Gives the reward and lists the rows that it changed in `obtained`, with the player record. Cards that do not fit go
// to the present box. Songs, icons, titles, voices and dresses are owned once; a second icon turns into its substitute.
void Grant(Player& player, const Reward& reward, ObtainedStuffs& obtained);
// Leaves the reward in the present box instead. Player::Rows<PresentDataRecord>() is the box.
Shared<PresentDataRecord> SendPresent(Player& player, const Reward& reward);

// Adds a card with its encyclopedia rows, whether or not it fits.
Shared<CardDataRecord> AddCard(Player& player, int cardMstId, int level = 1, int evolutionLevel = 0);
// Notes in the encyclopedia the stage that the card has reached.
void RecordInEncyclopedia(Player& player, const CardDataRecord& card);
int FreeCardSlots(Player& player);

// An item has one stack, which stays in the list at 0. Null when the item was never owned.
Shared<ItemDataRecord> ItemStack(Player& player, int itemMstId);
int CountItem(Player& player, int itemMstId);

// Takes so many of the item, or nothing and gives false when the player has fewer. One that the store sells is
// taken durably (Call::RequireDurableCommit).
[[nodiscard]] bool SpendItem(Player& player, int itemMstId, int count);

// Takes a price. When the player cannot pay, it takes nothing and gives false.
[[nodiscard]] bool Charge(Player& player, CostType costType, int objectId, int quantity,
                          const std::string& note = "購入");

}  // namespace Lumo::Server
