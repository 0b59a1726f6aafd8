/*
 * Stops with a Mistake at the first row it meets whose key is taken, whose id names no existing
 * row, or whose reward has an unknown kind or target. Each table goes through the key check, then
 * the ids, then the rewards. The last two share one checker, which gathers the ids of a referenced
 * table once and answers later lookups from that set. Cells are compared as text, so the tables
 * must be filled and normalised beforehand.
 */
#include "tables_references.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "tables_formula.h"

namespace Lumo::Tables {
namespace {

using NameMap = std::map<std::string, std::string, std::less<>>;

// Keys other than "the table's own id in its first column".
const NameMap kKeys = {
    {"CardAttributeMst", "cardMstId"},
    {"CardInitialParameterMst", "cardMstId"},
    {"CardLevelMst", "type,rarity,rareBreakLevel,limitBreakLevel,level"},
    {"CardSerialVoiceStyleMst", "serial"},
    {"CharacterRoomChapterMst", "chapterMstId"},
    {"CharacterVoiceMst", "voiceMstId"},
    {"EventQuestMstWithSchedule", "questMstId"},
    {"MusicActiveSkillValueMst", "musicActiveSkillValueMstId,level"},
    {"MusicCharacterMst", "musicMstId,characterMstId"},
    {"MusicLevelMst", "level"},
    {"QuestPartMst", "questSceneMstId,partNum"},
    {"RareBreakSkillMst", "rareBreakSkillMstId,rareBreakSkillLevel"},
    {"ShowCharaChangeMst", "sceneCodeId,progress"},
    {"SpecialAbilityMst", "specialAbilityMstId,specialAbilityLevel"},
    {"SuperEvolutionLevelMst", "superEvolutionLevel"},
    {"UserLevelMst", "level"},
};

// Columns whose name does not say what they refer to, by "Table.column" or "column", without a trailing number.
// The target is a table (its first column) or "Table.column".
const NameMap kTargets = {
    {"serial", "CardSerialMst"},
    {"releaseSerial", "CardSerialMst"},
    {"memory", "MusicMst"},
    {"bossEnemyTribe", "EnemyTribeMst"},
    {"chapterMstId", "CharacterRoomChapterMst"},
    {"showCode", "ShowCharaDetailMst.showCode"},
    {"characterShowCode", "ShowCharaDetailMst.showCode"},
    {"EnemyMst.tribe", "EnemyTribeMst"},
    {"FormationLevelMst.objectId", "ItemMst"},
    {"LoginBonusMst.characterGroupId", "ShowCharaDetailMst.showCode"},
    {"MusicActiveSkillValueMst.musicActiveSkillValueMstId", "MusicSkillEffectiveMst"},
    {"RaidStageMst.enemyMstId", "RaidEnemyMst"},
    {"WorldBossBattleMst.enemyMstId", "WorldBossEnemyMst"},
};

// The table that `objectId` refers to, by `presentType`. Currencies have none.
const NameMap kRewardTables = {
    {"freeCoin", ""},        {"adminFreeCoin", ""},
    {"virtualMoney", ""},    {"friendPoint", ""},
    {"card", "CardMst"},     {"item", "ItemMst"},
    {"music", "MusicMst"},   {"questScene", "QuestSceneMst"},
    {"voice", "VoiceMst"},   {"dress", "CharacterDressMst"},
    {"icon", "UserIconMst"}, {"symbol", "SymbolMst"},
    {"box", "BoxMst"},
};

std::string Capitalised(std::string name) {
  name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return name;
}

// True for CardMst when its first column is cardMstId: "CardMstId" equals "CardMst" + "Id". Needs
// at least one column.
bool HasOwnId(const Table& table) { return Capitalised(table.columns.front().name) == table.name + "Id"; }

void CheckKey(const Table& table) {
  const auto listed = kKeys.find(table.name);
  // A table that is neither listed nor led by its own id has no known key, so its rows may repeat.
  if (listed == kKeys.end() && !HasOwnId(table)) return;
  const std::string key = listed != kKeys.end() ? listed->second : table.columns.front().name;
  const auto columns = Split(key, ',');
  std::map<std::vector<std::string>, const Row*> seen;
  for (const Row& row : table.rows) {
    std::vector<std::string> values;
    for (const auto& column : columns) values.push_back(row.cells[table.IndexOf(column)]);
    // emplace leaves an existing entry alone, so `earlier` is the row that took the key first and
    // the mistake lands on the later one. In QuestPartMst, 3,1 and 3,2 pass together, and a second
    // 3,2 throws.
    if (const auto [earlier, isNew] = seen.emplace(values, &row); !isNew) {
      throw Mistake(row.where,
                    fmt::format("{} {} is taken by {}", key, fmt::join(values, ","), earlier->second->where));
    }
  }
}

class ReferenceChecker {
 public:
  explicit ReferenceChecker(const TableSet& tables) : tables(tables) {}

  void CheckIds(const Table& table) {
    for (size_t i = 0; i < table.columns.size(); ++i) {
      const std::string target = TargetOf(table, table.columns[i].name);
      if (target.empty()) continue;
      for (const Row& row : table.rows) {
        // Single ids and lists go the same way: "4,9" is checked as 4 and as 9, and an empty cell
        // gives no pieces. Ids that IsTrue turns down count as no reference.
        for (const auto& id : Split(row.cells[i], ',')) {
          if (IsTrue(id)) Require(row, table.columns[i].name, id, target);
        }
      }
    }
  }

  void CheckRewards(const Table& table) {
    const auto kindColumn = table.Find("presentType");
    const auto idColumn = table.Find("objectId");
    if (!kindColumn || !idColumn) return;
    for (const Row& row : table.rows) {
      const std::string& kind = row.cells[*kindColumn];
      if (kind.empty()) continue;
      const auto target = kRewardTables.find(kind);
      if (target == kRewardTables.end()) throw Mistake(row.where, "there is no presentType " + kind);
      // Unlike in CheckIds, the id is not put through IsTrue first, so a `card` reward with
      // objectId 0 needs a row 0 in CardMst.
      if (!target->second.empty()) Require(row, "objectId", row.cells[*idColumn], target->second);
    }
  }

 private:
  // prevQuestSceneMstId, questSceneMstId2 and questSceneMstIds all refer to QuestSceneMst: the longest table name
  // that ends the column's name wins.
  std::string TargetOf(const Table& table, std::string column) const {
    // Strips all trailing digits, underscores and s, so a name in kTargets can match only when it
    // has no such ending.
    column.erase(column.find_last_not_of("0123456789_s") + 1);
    for (const std::string& name : {table.name + "." + column, column}) {
      if (const auto listed = kTargets.find(name); listed != kTargets.end()) return listed->second;
    }
    if (!column.ends_with("Id")) return "";
    const std::string stem = Capitalised(column.substr(0, column.size() - 2));
    // prevQuestSceneMstId gives the stem PrevQuestSceneMst, and start 4 leaves QuestSceneMst. The
    // table must also lead with its own id, because IdsOf reads the first column for a bare table
    // name.
    for (size_t start = 0; start < stem.size(); ++start) {
      const auto named = tables.find(stem.substr(start));
      if (named != tables.end() && HasOwnId(named->second)) return named->first;
    }
    return "";
  }

  void Require(const Row& row, const std::string& column, const std::string& id, const std::string& target) {
    if (!IdsOf(target).contains(id)) throw Mistake(row.where, fmt::format("{} {} is not in {}", column, id, target));
  }

  const std::set<std::string>& IdsOf(const std::string& target) {
    // Keyed by the whole target, so a table and one of its columns have separate sets. The rows
    // are read only when the entry is new; map entries stay put, so returned references survive
    // later additions.
    const auto [entry, isNew] = ids.try_emplace(target);
    if (isNew) {
      const auto names = Split(target, '.');
      const Table& table = tables.at(names.front());
      const size_t column = names.size() > 1 ? table.IndexOf(names.back()) : 0;
      for (const Row& row : table.rows) entry->second.insert(row.cells[column]);
    }
    return entry->second;
  }

  const TableSet& tables;
  std::map<std::string, std::set<std::string>> ids;
};

}  // namespace

void CheckReferences(const TableSet& tables) {
  ReferenceChecker checker(tables);
  for (const auto& [name, table] : tables) {
    CheckKey(table);
    checker.CheckIds(table);
    checker.CheckRewards(table);
  }
}

}  // namespace Lumo::Tables
