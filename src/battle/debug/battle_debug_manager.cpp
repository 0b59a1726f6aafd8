/*
 * Builds the console's option table in the constructor, answers questions about it by key, and
 * finds or creates the hit counters of a unit slot. An option's key is the link between the table
 * and its readers: a key that is not in the table reads as off, or as 0. The counters are shared
 * records, so a count raised through a returned handle is also seen in the manager's list.
 */
#include "battle/debug/battle_debug_manager.h"

#include "base/format.h"
#include "battle/mode/advent_battle_manager.h"
#include "battle/mode/arena_battle_manager.h"
#include "battle/unit/ally_unit_controller.h"

namespace Lumo {
namespace {

using Choices = std::vector<DebugOptionChoiceData>;

// Runs from 100 down to 10 in tens, so index 3 carries 70. The value is the percentage itself, and
// the optional 1% comes last at index 10.
Choices DamageRates(bool withOnePercent) {
  Choices rates;
  for (int rate = 100; rate >= 10; rate -= 10) rates.emplace_back(Format("{0}%", rate), rate);
  if (withOnePercent) rates.emplace_back("1%", 1);
  return rates;
}

// Labels count from 1 and values from 0: "Enemy-1" carries 0 and "Enemy-5" carries 4.
Choices Targets(const char* side) {
  Choices targets;
  for (int slot = 0; slot < 5; ++slot) targets.emplace_back(Format("{0}-{1}", side, slot + 1), slot);
  return targets;
}

// A unit of the ally class counts as the player's only while it fights on the player's side.
bool IsEnemySlot(const GeneralUnitController& unit) {
  // The cast gives null for a unit of another class, which therefore lands on the enemy side
  // whatever IsPlayer says.
  return !(dynamic_cast<const AllyUnitController*>(&unit) && unit.IsPlayer());
}

template <class Data>
Shared<Data> SlotRecord(SharedList<Data>& list, const GeneralUnitController& unit) {
  const bool isEnemy = IsEnemySlot(unit);
  const int position = unit.unitData->position;
  for (const auto& record : list) {
    if (record->IsEnemy == isEnemy && record->Position == position) return record;
  }
  // The first request for a slot appends a record with zero counts; later ones find it by side and
  // position.
  return list.emplace_back(MakeShared<Data>(isEnemy, position));
}

}  // namespace

BattleDebugManager::BattleDebugManager() {
  const auto add = [this](const char* key, DebugOptionData option) { debugOptionDic[key] = std::move(option); };
  // Just the last two options name a battle manager; the others pass this null.
  const std::type_info* any = nullptr;
  add("DISPLAY_SKILL_DATA", {"ユニットの必殺技の情報を表示する", any});
  add("DISPLAY_ADD_UNIT_STATE", {"ユニットのステート付与を表示する", Choices{{"標準", 0}, {"攻撃対象数", 1}}, any});
  add("ALLY_DAMAGE_PAINLESS", {"ダメージで味方ユニットのHPが減らなくなる", any});
  add("ENEMY_DAMAGE_PAINLESS",
      {"ダメージで敵ユニットのHPが減らなくなる", Choices{{"すべての敵", 0}, {"ザコのみ", 1}, {"ボスのみ", 2}}, any});
  add("ALL_SKILL_PERMANENT", {"すべてのスキル効果のターンカウントを止める", any});
  add("STOP_ALLY_SKILL", {"味方の必殺技を自動で発動させない", any});
  add("STOP_ENEMY_SKILL",
      {"敵が必殺技を発動しなくなる", Choices{{"すべての必殺技", 0}, {"通常発動のみ", 1}, {"条件発動のみ", 2}}, any});
  add("STOP_ENEMY_COOLTIME", {"敵の必殺技のクールタイムを止める", any});
  add("ALL_CRITICAL", {"クリティカル発動", Choices{{"必ず発動する", 0}, {"必ず発動しない", 1}}, any});
  add("ALL_DAMAGE_ZERO", {"すべてのダメージ値をゼロにする", any});
  add("ALLY_DAMAGED_RATE", {"味方ユニットへの１回のダメージを最大HP×割合にする", DamageRates(true), any});
  add("ENEMY_DAMAGED_RATE", {"敵ユニットへの１回のダメージを最大HP×割合にする", DamageRates(true), any});
  add("ALLY_ATTACK_SELECT", {"味方ユニットの攻撃先として優先する（生存していれば）", Targets("Enemy"), any});
  add("ENEMY_ATTACK_SELECT", {"敵ユニットの攻撃先として優先する（生存していれば）", Targets("Ally"), any});
  add("DISPLAY_DAMAGE_TAKEN", {"ユニットの被ダメ情報を表示する", any});
  add("DISPLAY_DAMAGE_ADDED", {"ユニットの与ダメ情報を表示する", any});
  add("ALLY_ANOTHER_DAMAGED_RATE",
      {"味方ユニットへの反射・追加ダメージのダメージを最大HP×割合にする", DamageRates(false), any});
  add("ENEMY_ANOTHER_DAMAGED_RATE",
      {"敵ユニットへの反射・追加ダメージのダメージを最大HP×割合にする", DamageRates(false), any});
  add("REPLACE_ADVENT_SCORE",
      {"アドベントバトルで計上するスコアを指定する", std::string("0"), &typeid(AdventBattleManager)});
  add("EX_ATTACK_UNLIMITED", {"EXアタックを無制限で発動できる", &typeid(ArenaBattleManager)});
}

bool BattleDebugManager::IsOptionValid(const std::string& optionKey) const {
  const DebugOptionData* option = debugOptionDic.Find(optionKey);
  return option && option->IsOn;
}

// Does not look at IsOn, and 0 is also the value of some first choices, so ask IsOptionValid to
// know whether the option applies. With ChoiceIndex 2, ALLY_DAMAGED_RATE gives 80.
int BattleDebugManager::GetOptionChoiceValue(const std::string& optionKey) const {
  const DebugOptionData* option = debugOptionDic.Find(optionKey);
  if (!option || !option->Choices()) return 0;
  const auto& choices = *option->Choices();
  const auto index = static_cast<size_t>(option->ChoiceIndex);
  // A negative index would turn into a huge size_t, so the sign is tested on the int. An index
  // outside the list gives 0.
  return option->ChoiceIndex >= 0 && index < choices.size() ? choices[index].Value() : 0;
}

int BattleDebugManager::GetOptionInputValue(const std::string& optionKey) const {
  const DebugOptionData* option = debugOptionDic.Find(optionKey);
  return option ? option->InputValue : 0;
}

std::string BattleDebugManager::GetRichName(const GeneralUnitController& unit) {
  // Tested before the side, so a sub-unit gets this one tag without a position.
  if (unit.IsSubUnit()) return "<color=cyan>[EX-Unit]</color>";
  const int position = unit.unitData->position;
  return unit.IsPlayer() ? Format("<color=cyan>[Ally-{0}]</color>", position)
                         : Format("<color=Magenta>[Enemy-{0}]</color>", position);
}

Shared<DebugDamageTakenData> BattleDebugManager::GetDebugDamageTakenData(const GeneralUnitController& unit) {
  return SlotRecord(debugDamageTakenList, unit);
}

Shared<DebugDamageAddedData> BattleDebugManager::GetDebugDamageAddedData(const GeneralUnitController& unit) {
  return SlotRecord(debugDamageAddedList, unit);
}

}  // namespace Lumo
