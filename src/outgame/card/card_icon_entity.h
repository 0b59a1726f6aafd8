// An older summary of one card, read from a map of named values. The screens of today draw from the card entity; this
// record stays for the list utilities that still filter by it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "base/record.h"

namespace Lumo {

class CardIconEntity {
 public:
  using Value = std::variant<int32_t, bool, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  CardIconEntity() = default;
  explicit CardIconEntity(int32_t id) : id(id) {}
  // Every key of the summary must be there; `spd`, `ctr` and `ctd` are not read. Throws FormatError otherwise.
  explicit CardIconEntity(const Values& act);

  int32_t id = 0;
  int32_t cardLevel = 0;
  int32_t attribute = 0;
  int32_t reality = 0;
  int32_t cost = 0;
  bool lockFlg = false;
  bool newFlg = false;
  int32_t status = 0;
  std::string cardName;
  int32_t cardType = 0;
  int32_t unitType = 0;
  int32_t cardLevelExp = 0;
  int32_t rankLevel = 0;
  int32_t hp = 0;
  int32_t atk = 0;
  int32_t def = 0;
  int32_t spd = 0;
  int32_t ctr = 0;
  int32_t ctd = 0;
  int32_t skill1Id = 0;
  int32_t skill2Id = 0;
  std::string skill1Name;
  std::string skill2Name;
  std::string skill1Comment;
  std::string skill2Comment;
  std::string characterVoice;
  int32_t voiceId = 0;
  int32_t levelExp = 0;
  int32_t levelMaxExp = 0;
  std::string leaderSkill;
  std::string backSkill;
};

// The keys that a summary must have, which are also the fields it fills.
LUMO_RECORD(CardIconEntity, void, id, cardLevel, attribute, reality, cost, lockFlg, newFlg, status, cardName, cardType,
            unitType, cardLevelExp, rankLevel, hp, atk, def, skill1Id, skill2Id, skill1Name, skill2Name, skill1Comment,
            skill2Comment, characterVoice, voiceId, levelExp, levelMaxExp, leaderSkill, backSkill);

}  // namespace Lumo
