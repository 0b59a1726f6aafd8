/*
 * Filters and sorts card lists by the player's stored option. MultiFilter reads the switches into
 * a Filter and keeps the cards that pass it. Sort turns the option into a list of named columns,
 * looks up a numeric key for each name and orders the cards by those numbers. Both return a new
 * list and take the option as an argument, so they depend on no stored sort state; only the party
 * test looks into the player's decks.
 */
#include "outgame/card/list/card_sort_utility.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "data/player/deck_repositories.h"
#include "data/save/sort_options.h"

namespace Lumo {
namespace {

using Card = CardDetailParamEntity;
using Columns = CardSortUtility::Columns;
using enum CardSortUtility::OrderType;
using Key = double (*)(const Card&);

constexpr int kAllRounder = 99;
constexpr int kLastAttribute = 10;

// Makes a key out of a plain member. The cast lets numbers, enums and flags share one function
// type.
template <auto field>
double Field(const Card& card) {
  return static_cast<double>(card.*field);
}

// The columns a list can be sorted by. Sort and ValueOf look names up here, so a name used in
// ColumnsOf or passed in by a caller has to be in this table. The stats are read with their
// bonuses, so cards are ordered by the raised values.
const OrderedMap<std::string, Key>& Keys() {
  static const OrderedMap<std::string, Key> keys = {
      {"createdTime", [](const Card& card) -> double { return card.createdTime.ToUnixSeconds(); }},
      {"hp", [](const Card& card) -> double { return card.ShownStats().HpWithBonuses(); }},
      {"attack", [](const Card& card) -> double { return card.ShownStats().AttackWithBonuses(); }},
      {"defence", [](const Card& card) -> double { return card.ShownStats().DefenceWithBonuses(); }},
      {"speed", [](const Card& card) -> double { return card.TotalSpeed(); }},
      {"criticalRate", [](const Card& card) { return card.TotalCriticalRate(); }},
      {"criticalRateDamage", [](const Card& card) { return card.TotalCriticalRateDamage(); }},
      {"characterMstId", Field<&Card::characterMstId>},
      {"serial", Field<&Card::serial>},
      {"evolutionCardMstId", Field<&Card::evolutionCardMstId>},
      {"cardMstId", Field<&Card::cardMstId>},
      {"currentLevel", Field<&Card::currentLevel>},
      {"type", Field<&Card::type>},
      {"attribute", Field<&Card::attribute>},
      {"rarity", Field<&Card::rarity>},
      {"cost", Field<&Card::cost>},
      {"evolutionLevel", Field<&Card::evolutionLevel>},
      {"limitBreakLevel", Field<&Card::limitBreakLevel>},
      {"dropEffectValue", Field<&Card::dropEffectValue>},
      {"dropEffectRate", Field<&Card::dropEffectRate>},
      {"damageEffectRate", Field<&Card::damageEffectRate>},
      {"IsInOriginalDeck", Field<&Card::IsInOriginalDeck>}};
  return keys;
}

// The columns that follow the player's direction, and then those that break ties. A tie-breaker that repeats one of
// the first has no effect, so most types share one list of them.
Columns ColumnsOf(const CardSortOption& option) {
  // Indexed by sort type, so the order of the rows matters: type 4 is rarity and type 15 the bonus
  // values. A new type has to keep the places of the others.
  static const std::vector<std::vector<const char*>> chosen = {
      {"createdTime"},
      {"characterMstId"},
      {"currentLevel"},
      {"type", "attribute"},
      {"rarity"},
      {"cost"},
      {"evolutionLevel"},
      {"limitBreakLevel"},
      {"hp"},
      {"attack"},
      {"defence"},
      {"speed"},
      {"criticalRate"},
      {"criticalRateDamage"},
      {},
      {"dropEffectValue", "dropEffectRate", "damageEffectRate"}};
  constexpr int kByCharacter = 1, kByBonus = 15;
  // Type 14 has an empty row and, like a type out of range, adds no columns at all, not even the
  // tie-breakers.
  if (option.sortType < 0 || option.sortType >= seq::Size(chosen) || chosen[option.sortType].empty()) return {};

  const auto direction = option.orderType == CommonConst::CARD_ORDER_TYPE_DESC ? DESC : ASC;
  Columns columns =
      seq::Select(chosen[option.sortType], [=](const char* name) { return CardSortUtility::Column{direction, name}; });
  // Sorting by character keeps the cards of one character together: the player's direction orders
  // the characters, while the order within each stays fixed.
  if (option.sortType == kByCharacter) {
    seq::Append(columns,
                Columns{{ASC, "serial"}, {DESC, "evolutionCardMstId"}, {DESC, "cardMstId"}, {DESC, "currentLevel"}});
    return columns;
  }
  // The bonus order goes straight to rarity, so type and attribute do not come between cards of
  // equal bonus. For rarity descending the full list is rarity, type, attribute, rarity, level and
  // cardMstId, where the second rarity changes nothing.
  if (option.sortType != kByBonus) seq::Append(columns, Columns{{ASC, "type"}, {ASC, "attribute"}});
  seq::Append(columns, Columns{{DESC, "rarity"}, {DESC, "currentLevel"}, {ASC, "cardMstId"}});
  return columns;
}

// The option's switches, read once for a whole list.
class Filter {
 public:
  explicit Filter(const CardSortOption& option) : option(option) {}

  // A card has to pass each test that applies to it. Materials skip the party and character tests,
  // and magic items that are not materials skip the attribute and character tests, so those
  // filters do not empty the list of them.
  bool Passes(const Card& card) const {
    const bool isMaterial = card.IsMaterialCard();
    const bool isCharacter = card.type == CardType::gear;
    if (!PassesKind(card, isMaterial)) return false;
    if (option.partyType && !isMaterial && !CardSortUtility::isTargetParty(card)) return false;
    if (byAttribute && (isCharacter || isMaterial) && !CardSortUtility::isTargetAttribute(option, card)) return false;
    return !byCharacter || !isCharacter || isMaterial || CardSortUtility::isTargetCharacter(option, card);
  }

 private:
  // With no kind switched on there is nothing to choose by, so everything passes; so does a card
  // that is neither a character nor a magic item.
  bool PassesKind(const Card& card, bool isMaterial) const {
    const bool isCharacter = card.type == CardType::gear;
    if (!(characters || magicItems || materials || bonus || rule) || (!isCharacter && card.type != CardType::support))
      return true;
    // The helpers answer whether the material is to be left out, hence the negation.
    if (isMaterial)
      return !(isCharacter ? CardSortUtility::IsFilterGearMaterial(option)
                           : CardSortUtility::IsFilterZederirMaterial(option));
    const bool own = isCharacter ? characters : magicItems;
    const bool other = isCharacter ? magicItems : characters;
    // A bonus card shows with its own kind, or by the bonus switch when the other kind is off.
    // With magic items and bonus on, a bonus character is hidden; with bonus alone it shows. This
    // test comes first, so a card with both a bonus and a rule is treated as a bonus card.
    if (card.eventEffectFlg) return own || (!other && bonus);
    if (!card.eventRuleList.empty()) return own || (!other && rule);
    // An ordinary card needs its own kind on, and disappears once the bonus or rule switch narrows
    // the list.
    return own && !bonus && !rule;
  }

  // Has to stay the first member: the switches below are initialized from it in order of
  // declaration. It is a reference, so the option must outlive the filter.
  const CardSortOption& option;
  const bool characters = option.IsGearCardForMulti();
  const bool magicItems = option.IsZederirCardForMulti();
  const bool materials = option.IsMaterialCardForMulti();
  const bool bonus = option.IsBonusCardForMulti();
  const bool rule = option.IsRuleCardForMulti();
  const bool byAttribute = CardSortUtility::IsUseAttributeFilter(option);
  // With no character chosen the test is skipped, as otherwise it would hide every character.
  const bool byCharacter = !CardSortOption::IsOffAllList(option.filterCharList);
};

}  // namespace

CardSortUtility::Cards CardSortUtility::SortAndMultiFilter(const Cards& records, const CardSortOption& option,
                                                           const Columns& extensionColumnList) {
  // Filtering first saves working out sort keys for cards that will not show.
  return Sort(MultiFilter(records, option), option, extensionColumnList);
}

CardSortUtility::Cards CardSortUtility::MultiFilter(const Cards& records, const CardSortOption& option) {
  const Filter filter(option);
  return seq::Where(records, [&](const Shared<Card>& card) { return filter.Passes(*card); });
}

CardSortUtility::Cards CardSortUtility::Sort(const Cards& records, const CardSortOption& option,
                                             const Columns& extensionColumnList) {
  // The caller's columns come first and so outrank the player's choice, which only orders cards
  // that are equal in them.
  Columns columns = extensionColumnList;
  seq::Append(columns, ColumnsOf(option));
  const auto keys = seq::Select(
      columns, [](const Column& column) { return std::pair(Keys().at(column.name), column.order == ASC ? 1 : -1); });
  // Each card gets a list of numbers, compared from the first column on. A descending column is
  // negated so that one ascending sort serves both directions: rarity 5 becomes -5 and comes
  // before -4.
  return seq::SortedBy(records, [&](const Shared<Card>& card) {
    return seq::Select(keys, [&](const std::pair<Key, int>& key) { return key.first(*card) * key.second; });
  });
}

double CardSortUtility::ValueOf(const CardDetailParamEntity& card, const std::string& column) {
  return Keys().at(column)(card);
}

// True if at least one attribute is chosen; with none, Filter skips the attribute test instead of
// hiding the cards.
bool CardSortUtility::IsUseAttributeFilter(const CardSortOption& option) {
  for (int index = 0; index <= kLastAttribute; ++index) {
    if (option.IsOnAttribute(index)) return true;
  }
  return false;
}

// True means that the material is hidden: either materials are off, or they follow their type's
// switch and characters are off. With materials on, the exclusive setting on and characters off, a
// character material is left out.
bool CardSortUtility::IsFilterGearMaterial(const CardSortOption& option) {
  return !option.IsMaterialCardForMulti() || (option.IsMaterialCardExclusiveByType() && !option.IsGearCardForMulti());
}

bool CardSortUtility::IsFilterZederirMaterial(const CardSortOption& option) {
  return !option.IsMaterialCardForMulti() ||
         (option.IsMaterialCardExclusiveByType() && !option.IsZederirCardForMulti());
}

// Looks the card up in the stored decks and not at its deckFlg, which a list may have cleared for
// display.
bool CardSortUtility::isTargetParty(const Card& card) {
  return DeckCardDataModelRepository::Instance()->GetDataByCardDataId(card.cardDataId) != nullptr;
}

bool CardSortUtility::isTargetAttribute(const CardSortOption& option, const Card& card) {
  return option.IsOnAttribute(ToFilterIndex(card.attribute));
}

bool CardSortUtility::isTargetCharacter(const CardSortOption& option, const Card& card) {
  return FlagOf(option.filterCharList, static_cast<int>(card.characterMstId));
}

// The all-rounder's value 99 lies outside the flags 0 to 10, so it uses flag 0; other attributes
// are their own index.
int CardSortUtility::ToFilterIndex(Attribute attribute) {
  return static_cast<int>(attribute) == kAllRounder ? 0 : static_cast<int>(attribute);
}

}  // namespace Lumo
