/*
 * Maps a reward's kind and object id to a display name and, for cards, a serial. The kind decides
 * which master table the id belongs to, so an id means nothing without it. Callers that hold only
 * a text resolve it with FindPresentType first, then pass the kind to the other two functions.
 */
#include "data/entity/reward/reward_name.h"

#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_utility.h"
#include "data/master/box_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/character_repositories.h"
#include "data/master/item_repositories.h"
#include "data/master/music_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/master/voice_repositories.h"

namespace Lumo {

namespace {

// Takes the text field as a member pointer, so one null check serves the rows of every table whose
// name is a plain field.
template <class Row>
std::string TextOf(const Shared<Row>& row, std::string Row::* text) {
  return row ? (*row).*text : "";
}

}  // namespace

// Both "card" and "CARD" give PresentType::card. A text that matches no member gives nullopt,
// which callers must test before they use the kind.
std::optional<PresentType> FindPresentType(const std::string& presentType) {
  for (const PresentType kind : EnumValues<PresentType>()) {
    if (str::EqualsIgnoreCase(EnumName(kind), presentType)) return kind;
  }
  return std::nullopt;
}

std::string RewardName(PresentType kind, int objectId) {
  switch (kind) {
    case PresentType::freeCoin:
      return CommonConst::PURCHASE_ITEM_NAME;  // a name, which no language changes
    case PresentType::virtualMoney:
      // The currencies have no master row here, so objectId is ignored for them.
      return Localize("魔力");
    case PresentType::friendPoint:
      return Localize("フレンドP");
    case PresentType::item:
      return TextOf(ItemMstModelRepository::Instance()->GetByItemMstId(objectId), &ItemMstRecord::name);
    case PresentType::music:
      return TextOf(MusicMstModelRepository::Instance()->GetByMstId(objectId), &MusicMstRecord::musicName);
    case PresentType::questScene:
      return TextOf(QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(objectId),
                    &QuestSceneMstRecord::name);
    case PresentType::voice:
      return TextOf(VoiceMstModelRepository::Instance()->GetMstById(objectId), &VoiceMstRecord::voiceTitle);
    case PresentType::dress:
      return TextOf(CharacterDressMstModelRepository::Instance()->GetMstById(objectId),
                    &CharacterDressMstRecord::dressName);
    case PresentType::symbol:
      return TextOf(SymbolMstModelRepository::Instance()->GetBySymbolMstId(objectId), &SymbolMstRecord::name);
    case PresentType::box:
      return TextOf(BoxMstModelRepository::Instance()->GetByBoxMstId(objectId), &BoxMstRecord::boxName);
    case PresentType::card: {
      const auto card = CardMstModelRepository::Instance()->GetByCardId(objectId);
      // A card's full name is put together by CardUtility, not read from one field, so TextOf does
      // not fit and the null check is made here.
      return card ? CardUtility::GetCardFullName(card) : "";
    }
    case PresentType::icon: {
      const auto icon = UserIconMstModelRepository::Instance()->GetMstById(objectId);
      // An iconNo of 12 gives "No.12"; the number comes from the row and is not the objectId.
      return icon ? Format("No.{0}", icon->iconNo) : "";
    }
    // adminFreeCoin has no case above and so gets the empty name, unless the caller handles it
    // first as PresentName does.
    default:
      return "";
  }
}

int RewardCardSerial(PresentType kind, int objectId) {
  // The kind is tested before the lookup because ids of different tables can overlap: item 5 must
  // not return the serial of card 5.
  const auto card = kind == PresentType::card ? CardMstModelRepository::Instance()->GetByCardId(objectId) : nullptr;
  return card ? card->serial : 0;
}

}  // namespace Lumo
