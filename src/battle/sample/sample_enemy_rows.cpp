// The sample enemies: 468 numbered enemies, eleven world-boss units and one ally that fights as an enemy. Most rows
// come from the defaults of their family; the rows that the sample waves ask for, and every row with a trigger or a
// peculiarity, are written out below.
#include <algorithm>
#include <set>

#include "base/format.h"
#include "battle/sample/sample_rows.h"

namespace Lumo::Sample {
namespace {

using Attr = UnitAttribute;
using Hit = HitEffectKind;

// The highest number in use. The ranges below take out 53 of the 521 numbers, which leaves the 468
// enemies.
constexpr int kLastEnemy = 521;
// Numbers without an enemy, as ranges.
constexpr std::pair<int, int> kGaps[] = {{125, 127}, {140, 143}, {157, 157}, {174, 174}, {189, 189}, {219, 221},
                                         {262, 262}, {287, 290}, {310, 312}, {314, 318}, {331, 337}, {362, 364},
                                         {379, 383}, {471, 473}, {496, 498}, {514, 519}};
// The size of the finished list, the named ones included, so naming one more enemy does not
// lengthen it.
constexpr int kAnimatedCount = 142;
constexpr int kCutinCount = 117;
// Enemies whose own skills the sample waves and triggers name.
constexpr int kAnimatedNamed[] = {7, 9, 10, 11, 12, 13, 235, 267};
// Pairs of enemy and skill number. The skills numbered 3 come from here alone, since EnemyCutins
// picks further enemies with skill 1 only.
const std::vector<std::pair<int, int>> kCutinsNamed = {{9, 3},   {10, 3},  {11, 3},  {12, 3},  {13, 3},
                                                       {235, 1}, {267, 1}, {268, 1}, {269, 1}, {270, 1}};

// Plain enums, so that they convert to the int fields of TriggerRow without a cast.
enum Conditions { HpUnder = 2, Turn = 3, ReceivedState = 4, PlayerUsedSkill = 5, DamageScore = 6 };
enum Times { Once = 1, Every = 2 };

// Ascending. Position and number part ways at the first gap: numbers[123] is 124, but numbers[124]
// is 128. The picks further down step through positions and so never land in a gap.
std::vector<int> EnemyNumbers() {
  std::vector<int> numbers;
  for (int number = 1; number <= kLastEnemy; ++number) {
    // Both ends belong to the gap, so a single missing number is a range with equal ends.
    const bool inGap = std::any_of(std::begin(kGaps), std::end(kGaps),
                                   [number](const auto& gap) { return number >= gap.first && number <= gap.second; });
    if (!inGap) numbers.push_back(number);
  }
  return numbers;
}

std::string EnemyKey(int number) { return Format("e{0:D4}", number); }
// AddEnemySkills spells out this format and the next one again for its own keys. The two places
// must agree, or special attacks and triggers would name skills that have no row.
std::string Animation(int number) { return Format("skillanime_e{0:D4}_1", number); }
std::string Cutin(int number, int skill) { return Format("e{0:D4}_skill_{1:D4}", number, skill); }

// A numbered enemy of its family's defaults: every fourth is a water beast of level 20, every tenth a fire one.
EnemyRow DefaultEnemy(int number) {
  EnemyRow row{.key = EnemyKey(number), .id = 10000 + number, .name = Format("サンプルエネミー{0}", number)};
  row.templateName = row.key;
  // The tens are tested first: 20 divides by both 10 and 4 and becomes a fire enemy of level 10,
  // while 24 becomes a water one. Numbers that fit neither case keep the defaults of EnemyRow, a
  // warrior of level 99.
  if (number % 10 == 0) {
    row.level = 10;
    row.attribute = Attr::Fire;
    row.defence = 100;
    row.tribe = 1;
  } else if (number % 4 == 0) {
    row.level = 20;
    row.attribute = Attr::Water;
    row.defence = 100;
    row.tribe = 15;
  }
  row.criticalRate = number % 3 == 0 ? 50.0f : number % 3 == 1 ? 40.0f : 10.0f;
  // The split by three matches the one AddEnemySkills uses for the skills. Enemy 5, for example,
  // gets Blast, a critical rate of 10, size 2 and no material.
  row.hitEffect = number % 3 == 0 ? Hit::Crash : number % 3 == 1 ? Hit::Slash : Hit::Blast;
  row.size = 1 + number % 4;
  row.hasMaterial = number % 2 == 0;
  return row;
}

// at() throws on an unknown key, where operator[] would quietly add an empty row.
EnemyRow& Row(std::map<std::string, EnemyRow>& rows, const std::string& key) { return rows.at(key); }

void AddNumberedEnemies(std::map<std::string, EnemyRow>& rows) {
  const std::vector<int>& animated = AnimatedEnemies();
  // Both calls return the same static vector, so the two iterators form one valid range. Returning
  // the list by value would break this.
  std::set<std::pair<int, int>> cutins(EnemyCutins().begin(), EnemyCutins().end());
  int family = 0;  // the last enemy with an animation of its own, whose skill the next ones share
  for (const int number : EnemyNumbers()) {
    EnemyRow row = DefaultEnemy(number);
    // Enemies 2 and 3 share the animation of 1, and 8 that of 7. The last animated enemy is 453,
    // so every later one takes its animation.
    if (std::binary_search(animated.begin(), animated.end(), number)) family = number;
    row.specialAttacks = {family > 0 ? Animation(family) : "skillanime_ally_test"};
    // Cut-ins follow the animation by rising skill number. A number absent from this list, such as
    // 4, would be passed over even if EnemyCutins held it.
    for (const int skill : {1, 2, 3, 5, 6}) {
      if (cutins.contains({number, skill})) row.specialAttacks.push_back(Cutin(number, skill));
    }
    rows[row.key] = row;
  }
}

void AddWorldBosses(std::map<std::string, EnemyRow>& rows) {
  for (const int boss : {11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 53}) {
    // Ids repeat: 11, 21 and 31 all give 90001 here. Only the key tells these rows apart.
    EnemyRow row{.key = Format("wb{0:D3}", boss), .id = 90000 + boss % 10, .name = Format("ワールドボス{0:D3}", boss)};
    row.templateName = row.key;
    row.hp = 500000;
    row.speed = 30;
    row.criticalRate = 50;
    row.size = 4;
    row.isBoss = true;
    row.specialAttacks = {Format("skillanime_wb{0:D3}_1", boss)};
    // The bosses ending in 2 are the ones for which AddWorldBossSkills makes a cut-in row.
    if (boss % 10 == 2) row.specialAttacks.push_back(Format("wb{0:D3}_skill_0001", boss));
    rows[row.key] = row;
  }
  Row(rows, "wb022").id = Row(rows, "wb032").id = 90001;
  Row(rows, "wb051").hasMaterial = false;
  EnemyRow& summoner = Row(rows, "wb052");
  summoner.hasMaterial = true;
  summoner.passiveIds = {10};
  // Replaces the list from the loop, so the animation and the cut-in are named again after the two
  // summons.
  summoner.specialAttacks = {"skillanime_wb052_summon", "skillanime_wb052_summon_one", "skillanime_wb052_1",
                             "wb052_skill_0001"};
  EnemyRow& minion = Row(rows, "wb053");
  minion.hp = 2000;
  minion.size = 1;
  minion.isBoss = false;
  minion.isAbsent = true;
  minion.passiveIds = {12, 13};
  minion.name = "ワールドボスの眷属";
  // Filled by position: condition, value, pattern, times, skill key, priority. Several fields are
  // ints, so swapped numbers would still compile.
  Row(rows, "wb042").triggers = {{DamageScore, 505000, "", Once, "skillanime_wb042_1", 1}};
}

// The rows that the sample waves ask for, as the tables give them.
void AddRequestedRows(std::map<std::string, EnemyRow>& rows) {
  // Overwrites an existing row but leaves its key, id, name, template, triggers and absence alone.
  // e0010, by default a fire enemy of level 10, becomes a water one of level 20.
  const auto set = [&rows](const char* key, int level, Attr attribute, int tribe, int hp, int defence, int speed,
                           float criticalRate, Hit hit, int size, bool isBoss, bool hasMaterial,
                           std::vector<std::string> skills) {
    EnemyRow& row = rows.at(key);
    row.level = level;
    row.attribute = attribute;
    row.tribe = tribe;
    row.hp = hp;
    row.attack = 150;
    row.defence = defence;
    row.speed = speed;
    row.criticalRate = criticalRate;
    row.hitEffect = hit;
    row.size = size;
    row.isBoss = isBoss;
    row.hasMaterial = hasMaterial;
    row.passiveIds = {22};
    // Replaces the skills from the family loop. e0239 thereby loses its own animation and uses
    // that of 235.
    row.specialAttacks = std::move(skills);
  };
  set("e0006", 99, Attr::Warrior, 14, 5000, 150, 10, 40, Hit::Slash, 4, true, true, {"power_up", "all_attack"});
  set("e0007", 20, Attr::Water, 15, 2000, 150, 15, 50, Hit::Crash, 1, true, true, {Animation(7), "all_attack"});
  set("e0010", 20, Attr::Water, 16, 300000, 150, 15, 1, Hit::Slash, 1, false, true, {"single_attack"});
  set("e0011", 20, Attr::Water, 16, 500000, 150, 15, 40, Hit::Crash, 1, false, true, {"single_attack"});
  set("e0012", 20, Attr::Water, 16, 100000, 150, 15, 40, Hit::Slash, 1, false, true, {Animation(12)});
  set("e0013", 20, Attr::Water, 16, 100000, 150, 15, 50, Hit::Crash, 1, false, true, {"single_attack"});
  set("e0230", 20, Attr::Fire, 12, 5000, 100, 10, 10, Hit::Slash, 1, false, false, {"add_poison"});
  set("e0231", 20, Attr::Light, 5, 5000, 100, 10, 10, Hit::Crash, 2, false, false, {"add_poison"});
  set("e0232", 20, Attr::Warrior, 9, 5000, 100, 10, 10, Hit::Blast, 2, true, false, {"add_poison"});
  set("e0233", 20, Attr::Water, 1, 5000, 100, 10, 10, Hit::Crash, 1, false, false, {"add_poison"});
  set("e0234", 20, Attr::Soil, 1, 5000, 100, 10, 10, Hit::Slash, 1, false, false, {"add_poison"});
  set("e0235", 20, Attr::Wind, 6, 5000, 100, 10, 10, Hit::Slash, 2, false, true, {Animation(235), Cutin(235, 1)});
  set("e0239", 20, Attr::Water, 1, 50000, 100, 10, 10, Hit::Slash, 1, false, false, {Animation(235)});
  // The four share one animation, but each has its own cut-in, which is why kCutinsNamed lists all
  // of them.
  for (const char* key : {"e0267", "e0268", "e0269", "e0270"}) {
    set(key, 99, Attr::Warrior, 15, 5000, 150, 10, 40, Hit::Slash, 1, false, true,
        {Animation(267), std::string(key) + "_skill_0001"});
  }
  set("e0352", 99, Attr::Warrior, 1, 5000, 150, 10, 50, Hit::Blast, 2, false, false, {"skillanime_ally_test"});
  set("e0353", 99, Attr::Warrior, 2, 5000, 150, 10, 50, Hit::Blast, 2, false, false, {"skillanime_ally_test"});
  set("e0354", 99, Attr::Warrior, 1, 5000, 150, 10, 50, Hit::Blast, 2, false, false, {"skillanime_ally_test"});
  set("e0355", 99, Attr::Warrior, 6, 5000, 150, 10, 50, Hit::Blast, 2, false, false, {"skillanime_ally_test"});
  EnemyRow& wb051 = rows.at("wb051");
  wb051.specialAttacks = {"skillanime_wb051_1"};
  wb051.id = 90001;
  rows.at("wb052").id = 90002;
  rows.at("wb053").id = 90003;
}

// Triggers, odd ids, the absent, those without special attacks, and the copy of another row.
void AddPeculiarRows(std::map<std::string, EnemyRow>& rows) {
  EnemyRow& e0009 = rows.at("e0009");
  e0009.isBoss = true;
  e0009.specialAttacks = {"power_up", "all_attack"};
  // These keys have rows only because 9 is in both named lists; the regular picks skip it.
  e0009.triggers = {{HpUnder, 50, "", Once, Cutin(9, 3), 1},
                    {HpUnder, 20, "", Once, Cutin(9, 3), 2},
                    {Turn, 5, "", Once, Animation(9), 4}};
  // Indexed by number - 10, so the array needs one pair for each enemy of the loop below.
  const std::pair<const char*, const char*> patterns[] = {
      {"POISON", "SLEEP"}, {"DWN_ATK", "UP_ATK"}, {"DARKNESS", "RECOVERY"}, {"RCV_DMG_UP", "GIV_DMG_UP"}};
  for (int number = 10; number <= 13; ++number) {
    const auto& [received, used] = patterns[number - 10];
    const int times = number == 11 ? Every : Once;
    rows.at(EnemyKey(number)).triggers = {{ReceivedState, 0, received, times, Animation(number), 1},
                                          {PlayerUsedSkill, 0, used, times, Cutin(number, 3), 2}};
  }
  // These four take the id of another enemy: e0073 has 10074, as e0074 does. An id therefore does
  // not identify a row.
  rows.at("e0073").id = 10074;
  rows.at("e0177").id = 10019;
  rows.at("e0212").id = 10210;
  rows.at("e0482").id = 10483;
  for (const char* key : {"e0042", "e0084", "e0248", "e0454"}) rows.at(key).isAbsent = true;
  // These rows end with an empty list, so code that picks a special attack must allow for none.
  for (const char* key : {"e0028", "e0339", "e0340", "e0341"}) rows.at(key).specialAttacks.clear();
  rows.at("e0038").specialAttacks = {AllyAnimationKey(1, 1)};
  // A copy by value, made after the earlier steps. Only the key changes: id 10428, the name and
  // the template remain those of e0428.
  EnemyRow copy = rows.at("e0428");
  copy.key = "e0429";
  rows["e0429"] = copy;
}

void AddAllyAsEnemy(std::map<std::string, EnemyRow>& rows) {
  EnemyRow row{.key = AllyKey(1, 6), .id = 20106, .name = "敵に回った灯守"};
  row.templateName = row.key;
  row.attribute = Attr::Fire;
  row.specialAttacks = {AllyAnimationKey(1, 2)};
  rows[row.key] = row;
}

}  // namespace

const std::vector<int>& AnimatedEnemies() {
  static const std::vector<int> animated = [] {
    std::vector<int> chosen(std::begin(kAnimatedNamed), std::end(kAnimatedNamed));
    const std::vector<int> numbers = EnemyNumbers();
    // The named enemies go in first, so the limit never cuts them off. Every third position
    // follows; 7, 10, 13 and 267 are already there and do not count again.
    for (size_t at = 0; at < numbers.size() && chosen.size() < kAnimatedCount; at += 3) {
      if (std::find(chosen.begin(), chosen.end(), numbers[at]) == chosen.end()) chosen.push_back(numbers[at]);
    }
    // AddNumberedEnemies runs a binary search on this list, which needs it sorted.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
  }();
  return animated;
}

const std::vector<std::pair<int, int>>& EnemyCutins() {
  static const std::vector<std::pair<int, int>> cutins = [] {
    std::vector<std::pair<int, int>> chosen = kCutinsNamed;
    const std::vector<int> numbers = EnemyNumbers();
    // Visits 2, 6, 10, 14 and so on. The whole pair is compared: (10, 1) is added beside (10, 3),
    // while (235, 1) and (268, 1) are skipped as duplicates. The last pick is 478.
    for (size_t at = 1; at < numbers.size() && chosen.size() < kCutinCount; at += 4) {
      const std::pair<int, int> cutin = {numbers[at], 1};
      if (std::find(chosen.begin(), chosen.end(), cutin) == chosen.end()) chosen.push_back(cutin);
    }
    return chosen;
  }();
  return cutins;
}

const std::map<std::string, EnemyRow>& EnemyRows() {
  static const std::map<std::string, EnemyRow> rows = [] {
    // The first two steps create the rows that the next two look up with at(), so they must run
    // first.
    std::map<std::string, EnemyRow> built;
    AddNumberedEnemies(built);
    AddWorldBosses(built);
    AddRequestedRows(built);
    AddPeculiarRows(built);
    AddAllyAsEnemy(built);
    return built;
  }();
  return rows;
}

}  // namespace Lumo::Sample
