// What the developers' console of a battle keeps: its table of options, its log and the hits counted per unit slot.
// It acts on nothing; the debug window lists and edits it, and its unit page is what reads the options.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/date_time.h"
#include "base/ordered_map.h"
#include "base/shared.h"
#include "core/singleton.h"

namespace Lumo {

// The unit is taken by reference alone below, so this declaration is enough.
class GeneralUnitController;

// One entry of an option's choice list. The value is what GetOptionChoiceValue returns and need
// not equal the entry's place in the list.
class DebugOptionChoiceData {
 public:
  DebugOptionChoiceData(std::string label, int value) : label(std::move(label)), value(value) {}
  const std::string& Lable() const { return label; }
  int Value() const { return value; }

 private:
  std::string label;
  int value = 0;
};

// One row of the option table: a fixed description and three editable fields. The constructor used
// decides the controls beside the switch: a choice list, a number field when the text is not
// empty, or neither.
class DebugOptionData {
 public:
  DebugOptionData() = default;
  DebugOptionData(std::string label, const std::type_info* battleManagerType)
      : battleManagerType(battleManagerType), label(std::move(label)) {}
  DebugOptionData(std::string label, std::vector<DebugOptionChoiceData> choices,
                  const std::type_info* battleManagerType)
      : battleManagerType(battleManagerType), label(std::move(label)), choices(std::move(choices)) {}
  DebugOptionData(std::string label, std::string inputText, const std::type_info* battleManagerType)
      : battleManagerType(battleManagerType), label(std::move(label)), defaultText(std::move(inputText)) {}

  // The class of battle manager that the option is listed in, or null for every battle.
  const std::type_info* BattleManagerType() const { return battleManagerType; }
  const std::string& Label() const { return label; }
  // Holds nothing for an option built without choices; the console's item treats an empty list the
  // same way.
  const std::optional<std::vector<DebugOptionChoiceData>>& Choices() const { return choices; }
  // When not empty, it makes the console show the number field. The number shown there comes from
  // InputValue, not from this text.
  const std::string& DefaultText() const { return defaultText; }

  bool IsOn = false;
  // A place in the choice list, not the choice's value: for DamageRates, index 1 means 90.
  int ChoiceIndex = 0;
  int InputValue = 0;

 private:
  const std::type_info* battleManagerType = nullptr;
  std::string label;
  std::optional<std::vector<DebugOptionChoiceData>> choices;
  std::string defaultText;
};

// A log line stamped when it is constructed, not when AddLog stores it. Build it at the moment it
// reports.
class DebugLogData {
 public:
  explicit DebugLogData(std::string logString) : timestamp(DateTime::Now()), logString(std::move(logString)) {}
  DateTime Timestamp() const { return timestamp; }
  const std::string& LogString() const { return logString; }

 private:
  DateTime timestamp;
  std::string logString;
};

// Counters of one slot, keyed by side and position. Units that hold the same slot one after
// another add to the same record until a reset.
struct DebugDamageTakenData {
  DebugDamageTakenData(bool isEnemy, int position) : IsEnemy(isEnemy), Position(position) {}
  bool IsEnemy = false;
  int Position = 0;
  int TargetCount = 0;
  int CriticalCount = 0;
  int CounterAttackCount = 0;
};

// Keyed in the same way but kept in a list of its own, so either kind of count can be reset
// without the other.
struct DebugDamageAddedData {
  DebugDamageAddedData(bool isEnemy, int position) : IsEnemy(isEnemy), Position(position) {}
  bool IsEnemy = false;
  int Position = 0;
  int AttackCount = 0;
  int AdditionalAttackCount = 0;
};

// Holds the options, log and counters that the console's items read. Nothing here limits the log,
// which grows until it is cleared.
class BattleDebugManager : public SingletonSceneAgent<BattleDebugManager> {
 public:
  // These four enumerations number the choices of DISPLAY_ADD_UNIT_STATE, ENEMY_DAMAGE_PAINLESS,
  // STOP_ENEMY_SKILL and ALL_CRITICAL, in that order. The constructor repeats the numbers as
  // literals, so change both together.
  enum class AddStateType { Standard = 0, TargetNum = 1 };
  enum class EnemyType { All = 0, Minion = 1, Boss = 2 };
  enum class SpecialAttackType { All = 0, Normal = 1, Conditional = 2 };
  enum class CriticalType { AllCritical = 0, CriticalNone = 1 };

  BattleDebugManager();

  void ClearLog() { debugLogList.clear(); }
  void AddLog(const DebugLogData& logData) { debugLogList.push_back(logData); }
  // Gives the stored list itself, so a caller's edits change the log.
  std::vector<DebugLogData>& DebugLogList() { return debugLogList; }
  OrderedMap<std::string, DebugOptionData>& DebugOptionDic() { return debugOptionDic; }

  bool IsOptionValid(const std::string& optionKey) const;
  int GetOptionChoiceValue(const std::string& optionKey) const;
  int GetOptionInputValue(const std::string& optionKey) const;
  static std::string GetRichName(const GeneralUnitController& unit);

  Shared<DebugDamageTakenData> GetDebugDamageTakenData(const GeneralUnitController& unit);
  // Creates the slot's record if there is none, so the first call leaves the count at 1.
  void IncrementTargetCount(const GeneralUnitController& unit) { ++GetDebugDamageTakenData(unit)->TargetCount; }
  void IncrementCriticalCount(const GeneralUnitController& unit) { ++GetDebugDamageTakenData(unit)->CriticalCount; }
  void IncrementCounterAttackCount(const GeneralUnitController& unit) {
    ++GetDebugDamageTakenData(unit)->CounterAttackCount;
  }
  // Drops the manager's records, but a handle taken earlier keeps its old record and counts. The
  // next increment starts a new record.
  void resetDamageTaken() { debugDamageTakenList.clear(); }

  Shared<DebugDamageAddedData> GetDebugDamageAddedData(const GeneralUnitController& unit);
  void IncrementAttackCount(const GeneralUnitController& unit) { ++GetDebugDamageAddedData(unit)->AttackCount; }
  void IncrementAdditionalAttackCount(const GeneralUnitController& unit) {
    ++GetDebugDamageAddedData(unit)->AdditionalAttackCount;
  }
  void resetDamageAdded() { debugDamageAddedList.clear(); }

 private:
  std::vector<DebugLogData> debugLogList;
  SharedList<DebugDamageTakenData> debugDamageTakenList;
  SharedList<DebugDamageAddedData> debugDamageAddedList;
  OrderedMap<std::string, DebugOptionData> debugOptionDic;
};

}  // namespace Lumo
