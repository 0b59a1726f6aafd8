/*
 * Changes and queries the filter entries of the list screens. Flags live in maps, written with
 * SetFlag and read with FlagOf, and the resets write explicit off flags rather than emptying a
 * map. Questions about a whole map or toggle list go through the helpers at the top. The quest
 * entry differs: its setters only append, so it must be emptied before a new set of toggles is
 * given.
 */
#include "data/save/sort_options.h"

#include "base/seq.h"
#include "data/entity/card/card_logic.h"
#include "data/master/records/card.h"
#include "data/master/records/character.h"
#include "data/save/flag_map.h"

namespace Lumo {

namespace {

// Looks only at flags present in the map, so a key that was never set counts neither way. An empty
// map passes for both values.
bool AllFlagsAre(const FlagMap& flags, bool on) {
  return seq::All(flags, [on](const auto& flag) { return flag.second == on; });
}

// Counts the different values: nine toggles all off give 1, as do nine all on, but one on among
// eight off gives 2 and the answer false.
bool AllEqual(const CardCommonSortOption::Toggles& toggles) { return seq::Distinct(toggles).size() <= 1; }

// The keys are positions in the list of attributes, not their numbers.
void TurnOffOnePerAttribute(FlagMap& flags) {
  // Writes the keys from 0 to one less than the number of attributes; a flag under another key
  // keeps its value.
  for (int i = 0; i < seq::Size(EnumValues<Attribute>()); ++i) SetFlag(flags, i, false);
}

}  // namespace

void CardSortOption::SetKindIsOn(int kind, bool on) { SetFlag(filterTypeList, kind, on); }

void CardSortOption::SetCharIsOn(int characterId, bool on) { SetFlag(filterCharList, characterId, on); }

void CardSortOption::SetAttributeIsOn(int index, bool on) { SetFlag(filterAttributeList, index, on); }

bool CardSortOption::IsOnAttribute(int index) const { return FlagOf(filterAttributeList, index); }

bool CardSortOption::IsOnAllList(const FlagMap& flags) { return AllFlagsAre(flags, true); }

bool CardSortOption::IsOffAllList(const FlagMap& flags) { return AllFlagsAre(flags, false); }

void CardSortOption::ResetAttributeList() { TurnOffOnePerAttribute(filterAttributeList); }

void CardSortOption::ResetCharacterList(const SharedList<CharacterMstRecord>& characters) {
  const auto hidden = CardLogic::GetHiddenCharacter();
  for (const auto& character : characters) {
    // Hidden characters are passed over, so a flag they already have stays as it is.
    if (!seq::Contains(hidden, character->characterMstId)) SetCharIsOn(character->characterMstId, false);
  }
}

bool CardSortOption::IsGearCardForMulti() const { return FlagOf(filterTypeList, Gear); }

bool CardSortOption::IsZederirCardForMulti() const { return FlagOf(filterTypeList, Zederir); }

bool CardSortOption::IsMaterialCardForMulti() const { return FlagOf(filterTypeList, Material); }

bool CardSortOption::IsBonusCardForMulti() const { return FlagOf(filterTypeList, Bonus); }

bool CardSortOption::IsRuleCardForMulti() const { return FlagOf(filterTypeList, Rule); }

// Passes true as the fallback, so a map without a flag for this kind reads as on, in line with
// what SetKinds writes.
bool CardSortOption::IsMaterialCardExclusiveByType() const { return FlagOf(filterTypeList, MaterialOfOwnType, true); }

// Gives every Kind a value, so nothing of an earlier choice survives. SetAllCard(false), for
// instance, turns Gear, Zederir and Material off but MaterialOfOwnType on.
void CardSortOption::SetKinds(bool gear, bool zederir, bool material) {
  SetKindIsOn(Gear, gear);
  SetKindIsOn(Zederir, zederir);
  SetKindIsOn(Material, material);
  SetKindIsOn(Bonus, false);
  SetKindIsOn(Rule, false);
  SetKindIsOn(MaterialOfOwnType, true);
}

bool CardCommonSortOption::IsCharaAll() const { return AllEqual(filterCharaType); }

bool CardCommonSortOption::IsAttributeAll() const { return AllEqual(filterAttrType); }

void MusicSortOption::SetCharIsOn(int characterId, bool on) { SetFlag(filterCharList, characterId, on); }

void MusicSortOption::SetAttributeIsOn(int index, bool on) { SetFlag(filterAttributeList, index, on); }

bool MusicSortOption::GetAttributeIsOn(int index) const { return FlagOf(filterAttributeList, index); }

bool MusicSortOption::IsOnAllList(const FlagMap& flags) { return AllFlagsAre(flags, true); }

void MusicSortOption::ResetAttributeList() { TurnOffOnePerAttribute(filterAttributeList); }

void UserIconSortOption::SetGradeIsOn(int grade, bool on) { SetFlag(filterGradeList, grade, on); }

void UserIconSortOption::ResetGradeList() { TurnOffOnePerAttribute(filterGradeList); }

void UserIconSortOption::SetNew(int id) { AddOnce(newIconList, id); }

bool UserIconSortOption::IsNew(int id) const { return seq::Contains(newIconList, id); }

void UserSymbolSortOption::SetRarityIsOn(int rarity, bool on) { SetFlag(filterRarityList, rarity, on); }

void UserSymbolSortOption::SetContentsIsOn(const std::string& key, bool on) {
  // Keys are kept in upper case, so "abc" and "ABC" share one flag; a direct lookup in the map
  // needs the upper-case form.
  filterContentsList[str::ToUpper(key)] = on;
}

void UserSymbolSortOption::SetNew(int id) { AddOnce(newSymbolList, id); }

bool UserSymbolSortOption::IsNew(int id) const { return seq::Contains(newSymbolList, id); }

void QuestSideOption::SetExIsOn(int index, bool on) {
  // An off toggle does not remove its index, and the same index given twice is stored twice.
  if (on) filterTypeByEx.push_back(index);
}

void QuestSideOption::SetRarityIsOn(int index, bool on) {
  if (on) filterTypeByRarity.push_back(index);
}

void QuestSideOption::SetCharIsOn(int index, bool on) {
  if (on) filterTypeByChar.push_back(index);
}

LUMO_RECORD_TYPE(CardSortOption);
LUMO_RECORD_TYPE(CardCommonSortOption);
LUMO_RECORD_TYPE(MusicSortOption);
LUMO_RECORD_TYPE(UserIconSortOption);
LUMO_RECORD_TYPE(UserSymbolSortOption);
LUMO_RECORD_TYPE(QuestSideOption);
LUMO_RECORD_TYPE(FriendSortOption);
LUMO_RECORD_TYPE(QuestFriendSortOption);
LUMO_RECORD_TYPE(QuestFriendSortEventOption);
LUMO_RECORD_TYPE(PresentSortOption);
LUMO_RECORD_TYPE(RaidFilterOption);

}  // namespace Lumo
