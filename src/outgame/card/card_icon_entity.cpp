#include "outgame/card/card_icon_entity.h"

#include "base/error.h"

namespace Lumo {
namespace {

template <class T>
T Take(const CardIconEntity::Values& act, std::string_view key) {
  auto found = act.find(key);
  if (found == act.end()) throw FormatError("A card summary has no \"" + std::string(key) + "\"");
  const T* value = std::get_if<T>(&found->second);
  if (!value) throw FormatError("A card summary's \"" + std::string(key) + "\" has the wrong type");
  return *value;
}

}  // namespace

CardIconEntity::CardIconEntity(const Values& act)
    : id(Take<int32_t>(act, "id")),
      cardLevel(Take<int32_t>(act, "cardLevel")),
      attribute(Take<int32_t>(act, "attribute")),
      reality(Take<int32_t>(act, "reality")),
      cost(Take<int32_t>(act, "cost")),
      lockFlg(Take<bool>(act, "lockFlg")),
      newFlg(Take<bool>(act, "newFlg")),
      status(Take<int32_t>(act, "status")),
      cardName(Take<std::string>(act, "cardName")),
      cardType(Take<int32_t>(act, "cardType")),
      unitType(Take<int32_t>(act, "unitType")),
      cardLevelExp(Take<int32_t>(act, "cardLevelExp")),
      rankLevel(Take<int32_t>(act, "rankLevel")),
      hp(Take<int32_t>(act, "hp")),
      atk(Take<int32_t>(act, "atk")),
      def(Take<int32_t>(act, "def")),
      skill1Id(Take<int32_t>(act, "skill1Id")),
      skill2Id(Take<int32_t>(act, "skill2Id")),
      skill1Name(Take<std::string>(act, "skill1Name")),
      skill2Name(Take<std::string>(act, "skill2Name")),
      skill1Comment(Take<std::string>(act, "skill1Comment")),
      skill2Comment(Take<std::string>(act, "skill2Comment")),
      characterVoice(Take<std::string>(act, "characterVoice")),
      voiceId(Take<int32_t>(act, "voiceId")),
      levelExp(Take<int32_t>(act, "levelExp")),
      levelMaxExp(Take<int32_t>(act, "levelMaxExp")),
      leaderSkill(Take<std::string>(act, "leaderSkill")),
      backSkill(Take<std::string>(act, "backSkill")) {}

}  // namespace Lumo
