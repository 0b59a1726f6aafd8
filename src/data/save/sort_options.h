// Save entries of the sort order and the filters of each list. An `orderType` is 0 for descending, 1 for ascending.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/record.h"
#include "core/save/local_save_data.h"
#include "data/save/flag_map.h"

namespace Lumo {

struct CharacterMstRecord;

// SetAllCard, SetGearCard and SetZederirCard rewrite every kind at once through SetKinds, whereas
// SetMaterialCard and SetMaterialCardExclusiveByType change one flag and leave the rest. Make the
// whole choice first and the single changes after it, or the single ones are overwritten.
struct CardSortOption : LocalSaveDataValueBase {
  // The keys of `filterTypeList`.
  enum Kind { Gear, Zederir, Material, Bonus, Rule, MaterialOfOwnType };

  int sortType = 0;
  int orderType = 0;
  bool partyType = false;
  // The keys are the numbers of the enumerators, so a new Kind belongs at the end: a shifted
  // number would give flags already stored another meaning.
  FlagMap filterTypeList;
  // Keyed by characterMstId, as ResetCharacterList writes it.
  FlagMap filterCharList;
  // Keyed by position in EnumValues<Attribute>(), counted from 0.
  FlagMap filterAttributeList;

  std::string GetSaveDataKey() const override { return "CardSortOption"; }
  void SetKindIsOn(int kind, bool on);
  void SetCharIsOn(int characterId, bool on);
  void SetAttributeIsOn(int index, bool on);
  bool IsOnAttribute(int index) const;
  static bool IsOnAllList(const FlagMap& flags);
  static bool IsOffAllList(const FlagMap& flags);
  void ResetAttributeList();
  void ResetCharacterList(const SharedList<CharacterMstRecord>& characters);
  bool IsGearCardForMulti() const;
  bool IsZederirCardForMulti() const;
  bool IsMaterialCardForMulti() const;
  bool IsBonusCardForMulti() const;
  bool IsRuleCardForMulti() const;
  bool IsMaterialCardExclusiveByType() const;
  void SetAllCard(bool on) { SetKinds(on, on, on); }
  // SetGearCard(true) leaves Gear, Material and MaterialOfOwnType on and the other three off; with
  // false, Material goes off too.
  void SetGearCard(bool withMaterial) { SetKinds(true, false, withMaterial); }
  void SetZederirCard(bool withMaterial) { SetKinds(false, true, withMaterial); }
  void SetMaterialCard(bool on) { SetKindIsOn(Material, on); }
  void SetMaterialCardExclusiveByType(bool on) { SetKindIsOn(MaterialOfOwnType, on); }

 private:
  void SetKinds(bool gear, bool zederir, bool material);
};
// Names the fields that make up the record, so a field added to the struct has to be added here as
// well to be kept.
LUMO_RECORD(CardSortOption, void, sortType, orderType, partyType, filterTypeList, filterCharList, filterAttributeList);

// The toggles sit in lists and are addressed by position, unlike the keyed flags of
// CardSortOption.
struct CardCommonSortOption : LocalSaveDataValueBase {
  static constexpr int FILTER_CHARA_NUM = 9;
  static constexpr int FILTER_ATTR_NUM = 8;
  using Toggles = std::vector<std::optional<bool>>;  // all engaged: std::vector<bool> cannot be a field

  int sortType = 0;
  // The parentheses give nine entries that each hold false; braces would make a list of just two.
  Toggles filterCharaType = Toggles(FILTER_CHARA_NUM, false);
  Toggles filterAttrType = Toggles(FILTER_ATTR_NUM, false);

  // Not the name of the type. Changing this text would leave options saved earlier unread.
  std::string GetSaveDataKey() const override { return "SortOption"; }
  // Access is checked: with the nine default toggles, index 8 is the last, and 9 throws
  // std::out_of_range.
  void SetCharIsOn(int index, bool on) { filterCharaType.at(index) = on; }
  void SetAttributeIsOn(int index, bool on) { filterAttrType.at(index) = on; }
  // All on and all off both mean that nothing is filtered out.
  bool IsCharaAll() const;
  bool IsAttributeAll() const;
};
LUMO_RECORD(CardCommonSortOption, void, sortType, filterCharaType, filterAttrType);

// One type serves two entries, told apart by the key name that each object carries with it.
struct MusicSortOption : LocalSaveDataValueBase {
  // A recorded field like the others, so the name is written out together with the options.
  std::string saveKeyName = GetSaveKeyName();
  int sortType = 0;
  bool isShowUnKnown = false;
  bool musicNotLvMax = false;
  FlagMap filterCharList;
  FlagMap filterAttributeList;

  std::string GetSaveDataKey() const override { return saveKeyName; }
  static std::string GetSaveKeyName() { return "MusicSortOption"; }
  static std::string GetTempSaveKeyName() { return "TempMusicSortOption"; }
  // Has to come before the entry is saved under the other name, since GetSaveDataKey answers with
  // whatever the field holds at that moment.
  void SetSaveKeyName(const std::string& key) { saveKeyName = key; }
  void SetCharIsOn(int characterId, bool on);
  void SetAttributeIsOn(int index, bool on);
  bool GetAttributeIsOn(int index) const;
  static bool IsOnAllList(const FlagMap& flags);
  void ResetAttributeList();
};
LUMO_RECORD(MusicSortOption, void, saveKeyName, sortType, isShowUnKnown, musicNotLvMax, filterCharList,
            filterAttributeList);

// Besides the order and the filter, it remembers the ids marked as new; ResetAllNewIcon drops
// those and leaves the rest alone.
struct UserIconSortOption : LocalSaveDataValueBase {
  int sortType = 0;
  int orderType = 0;
  FlagMap filterGradeList;
  std::vector<int> newIconList;

  std::string GetSaveDataKey() const override { return "UserIconSortOption"; }
  void SetGradeIsOn(int grade, bool on);
  void ResetGradeList();
  void SetNew(int id);
  bool IsNew(int id) const;
  void ResetAllNewIcon() { newIconList.clear(); }
};
LUMO_RECORD(UserIconSortOption, void, sortType, orderType, filterGradeList, newIconList);

struct UserSymbolSortOption : LocalSaveDataValueBase {
  int sortType = 0;
  int orderType = 0;
  FlagMap filterRarityList;
  // Keyed by text in upper case, as SetContentsIsOn writes it, whereas filterRarityList is filled
  // by number.
  FlagMap filterContentsList;
  std::vector<int> newSymbolList;

  std::string GetSaveDataKey() const override { return "UserSymbolSortOption"; }
  void SetRarityIsOn(int rarity, bool on);
  void SetContentsIsOn(const std::string& key, bool on);
  void SetNew(int id);
  bool IsNew(int id) const;
  void ResetAllNewSymbol() { newSymbolList.clear(); }
};
LUMO_RECORD(UserSymbolSortOption, void, sortType, orderType, filterRarityList, filterContentsList, newSymbolList);

// Each list holds the toggles that are on. The filter screen resets the entry and then sets every toggle.
struct QuestSideOption : LocalSaveDataValueBase {
  std::vector<int> filterTypeByEx;
  std::vector<int> filterTypeByRarity;
  std::vector<int> filterTypeByChar;

  std::string GetSaveDataKey() const override { return "QuestSideOption"; }
  void SetExIsOn(int index, bool on);
  void SetRarityIsOn(int index, bool on);
  void SetCharIsOn(int index, bool on);
};
LUMO_RECORD(QuestSideOption, void, filterTypeByEx, filterTypeByRarity, filterTypeByChar);

struct FriendSortOption : LocalSaveDataValueBase {
  static constexpr int kSortTypes = 11;  // the orders that the friend list offers
  int sortType = 0;

  std::string GetSaveDataKey() const override { return "FriendSortOption"; }
  // An order that the list does not offer, as a damaged or hand-made preference may hold, reads as the default.
  void LoadProc() override {
    // With eleven orders the valid values are 0 to 10: 10 is kept, while 11 and -1 both become 0.
    if (sortType < 0 || sortType >= kSortTypes) sortType = 0;
  }
};
LUMO_RECORD(FriendSortOption, void, sortType);

// Two orders kept side by side, so that a change of one leaves the other as it was.
struct QuestFriendSortOption : LocalSaveDataValueBase {
  int sortType = 0;
  int qvSortType = 0;

  std::string GetSaveDataKey() const override { return "QuestFriendSortOption"; }
};
LUMO_RECORD(QuestFriendSortOption, void, sortType, qvSortType);

struct QuestFriendSortEventOption : LocalSaveDataValueBase {
  int sortType = 0;

  std::string GetSaveDataKey() const override { return "QuestFriendSortEventOption"; }
};
LUMO_RECORD(QuestFriendSortEventOption, void, sortType);

struct PresentSortOption : LocalSaveDataValueBase {
  enum class SortType { New, Old };

  SortType sortType = SortType::New;

  std::string GetSaveDataKey() const override { return "PresentSortOption"; }
};
LUMO_RECORD(PresentSortOption, void, sortType);

struct RaidFilterOption : LocalSaveDataValueBase {
  // Both filters start at -1, so an untouched entry can be told from one in which 0 was chosen.
  int filterAttr = -1;
  int filterOther = -1;

  std::string GetSaveDataKey() const override { return "RaidFilterOption"; }
};
LUMO_RECORD(RaidFilterOption, void, filterAttr, filterOther);

}  // namespace Lumo
