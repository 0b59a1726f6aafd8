// The sample skills: seven families of rows, made from their key lists and defaults, then the rows that differ.
#include <set>
#include <tuple>

#include "base/format.h"
#include "battle/sample/sample_rows.h"

namespace Lumo::Sample {
namespace {

using Hit = HitEffectKind;

// Part of both the cut-in and the animation keys, so a change here renames every ally skill at
// once.
constexpr char kAllySkillPrefix[] = "lm";
// The sample allies' characters, and how many cut-in and animation skills each has.
constexpr int kCharacters[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 21, 22, 23, 24};

// Numbers run from 1 to this count without a gap. The rows adjusted by hand below must lie within
// it, since at() throws for a number that was not made.
int CutinCount(int character) { return character == 24 ? 13 : 14; }
int AnimationCount(int character) { return character == 4 || character == 6 || character == 10 ? 7 : 6; }

// Makes the regular rows first and then changes single ones in place through at(). The references
// stay valid, because a std::map does not move its elements.
void AddAllyCutins(std::map<std::string, SkillRow>& rows) {
  for (const int character : kCharacters) {
    for (int number = 1; number <= CutinCount(character); ++number) {
      const std::string key = AllySkillKey(character, number);
      // Fields left out keep the defaults of SkillRow, among them the cool time of 20. Character
      // 2, number 3 gets id 20003 and Blast. The split by three differs from that of the enemies,
      // where a remainder of 0 means Crash and 2 means Blast.
      SkillRow row{.skillId = character * 10000 + number,
                   .name = Format("【奥義{0}】{1}", number, character),
                   .hitEffect = number % 3 == 0   ? Hit::Blast
                                : number % 3 == 1 ? Hit::Slash
                                                  : Hit::Crash,
                   .effects = {number % 5 == 0 ? "DMG_PECULIAR_ALL80" : "DMG_PHYSICAL_ALL150"},
                   .cutinPrefabName = key,
                   .iconName = number % 5 == 0 ? "dmg_peculiar" : "dmg_physical"};
      // Numbers 4, 8 and 12.
      if (number % 4 == 0) row.coolTime = 15;
      rows[key] = row;
    }
  }
  // The rows that the tables name, and the one whose cut-in is another skill's.
  SkillRow& grand = rows.at(AllySkillKey(2, 3));
  // Only the fields named here change. The name, the icon and the hit effect still come from the
  // loop.
  grand.coolTime = 100;
  grand.isGrandSkill = true;
  grand.effects = {"DMG_PHYSICAL_ALL150", "DMG_HP"};
  SkillRow& fourEffects = rows.at(AllySkillKey(4, 8));
  fourEffects.coolTime = 15;
  // Replaces the whole list, so the damage effect that number 8 would otherwise have is swapped
  // from physical to peculiar, and the icon has to change with it.
  fourEffects.effects = {"DMG_PECULIAR_ALL80", "PARALYSIS", "DWN_ATK_PECULIAR_RATIO", "DWN_DEF_PECULIAR_RATIO"};
  fourEffects.iconName = "dmg_pec_paralysis";
  SkillRow& fourteen = rows.at(AllySkillKey(5, 9));
  // The icon stays dmg_physical, which still suits the new damage effect.
  fourteen.coolTime = 14;
  fourteen.effects = {"DMG_PHYSICAL_ONE170", "DWN_DEF_PHYSICAL_RATIO"};
  // Two rows now share one cut-in prefab, so the prefab name cannot be used to find the skill.
  rows.at(AllySkillKey(1, 14)).cutinPrefabName = AllySkillKey(1, 13);
  // Skills that add an ailment or a raise to their damage, with the icons that say so.
  const struct {
    int character;
    int number;
    const char* ailment;
    const char* icon;
  } kWithAilments[] = {{6, 11, "PARALYSIS", "dmg_pec_paralysis"},
                       {8, 11, "POISON", "dmg_pec_poison"},
                       {9, 11, "STUN", "dmg_pec_stun"},
                       {12, 11, "DARKNESS", "dmg_pec_darkness"},
                       {13, 11, "UP_ATK_PECULIAR_RATIO", "dmg_pec_up_atk"}};
  // By the rule of the loop, number 11 deals physical damage (11 % 5 is 1). Both the effects and
  // the icon are replaced to make it peculiar; the cool time of 20 and the Crash hit effect
  // remain.
  for (const auto& row : kWithAilments) {
    SkillRow& skill = rows.at(AllySkillKey(row.character, row.number));
    skill.effects = {"DMG_PECULIAR_ALL80", row.ailment};
    skill.iconName = row.icon;
  }
  // These two keep the physical damage and only add an ailment. Each tuple deduces to an int and
  // two const char*, and the braced list needs them to be of one type.
  for (const auto& [character, ailment, icon] :
       {std::tuple(14, "PARALYSIS", "dmg_phy_paralysis"), std::tuple(15, "SILENCE", "dmg_phy_silence")}) {
    SkillRow& skill = rows.at(AllySkillKey(character, 11));
    skill.effects = {"DMG_PHYSICAL_ALL150", ailment};
    skill.iconName = icon;
  }
}

// Works like AddAllyCutins: regular rows first, then the exceptions. With at most seven skills a
// character, index 5 is the only peculiar one.
void AddAllyAnimations(std::map<std::string, SkillRow>& rows) {
  for (const int character : kCharacters) {
    for (int index = 1; index <= AnimationCount(character); ++index) {
      const std::string key = AllyAnimationKey(character, index);
      const bool isPeculiar = index % 5 == 0;
      // The id has two forms: character 9, index 1 gives 91001, while character 11, index 1 gives
      // 111001.
      rows[key] = {.skillId = character <= 9 ? character * 10000 + 1000 + index : 100000 + character * 1000 + index,
                   .name = Format("【連撃{0}】{1}", index, character),
                   .coolTime = index % 3 == 0 ? 20.0f : 15.0f,
                   .hitEffect = isPeculiar ? Hit::Blast : Hit::Slash,
                   .effects = {isPeculiar ? "DMG_PECULIAR_ALL80" : "DMG_PHYSICAL_ALL150"},
                   .note = isPeculiar ? "敵全体を光で包む" : "敵全体に斬りかかる",
                   .animationPrefabName = key,
                   .iconName = isPeculiar ? "dmg_peculiar" : "dmg_physical"};
    }
  }
  // Index 7 exists only for the characters to which AnimationCount gives seven skills. Lowering
  // the count of character 4 would make this at() throw while the table is built.
  rows.at(AllyAnimationKey(4, 7)).effects = {"DMG_PHYSICAL_ALL150", "UP_PARAM_CHARACTER", "DWN_PARAM_CHARACTER"};
  rows.at(AllyAnimationKey(6, 4)).effects = {"DMG_PHYSICAL_ALL150", "TARGET_BATTLE"};
  rows.at(AllyAnimationKey(3, 2)).effects = {"DMG_PHYSICAL_ALL150", "CURE_ALL_STATE"};
  for (const int index : {1, 2}) {
    SkillRow& row = rows.at(AllyAnimationKey(10, index));
    // Gives 101001 and 101002, the values that the form for characters up to 9 would yield for 10,
    // in place of 110001 and 110002.
    row.skillId = 101000 + index;
    row.effects = {"DMG_PHYSICAL_ALL150", "SUDDEN_DEATH"};
  }
}

}  // namespace

// The header declares this function and the next for other sources, so they must stand outside the
// unnamed namespace, which is closed above and reopened below. The functions above can call them
// through that declaration. Character 2, number 3 gives lm02_skill_0003.
std::string AllySkillKey(int character, int number) {
  return Format("{0}{1:D2}_skill_{2:D4}", kAllySkillPrefix, character, number);
}

// The index is not padded, unlike the number of a cut-in: character 4, index 7 gives
// skillanime_lm04_7.
std::string AllyAnimationKey(int character, int index) {
  return Format("skillanime_{0}{1:D2}_{2}", kAllySkillPrefix, character, index);
}

namespace {

// Makes one row for each entry of the two lists that AddNumberedEnemies also reads, so the keys it
// puts into the enemies' special attacks have their skills here.
void AddEnemySkills(std::map<std::string, SkillRow>& rows) {
  for (const int number : AnimatedEnemies()) {
    const std::string key = Format("skillanime_e{0:D4}_1", number);
    // Enemy 235 gets id 802350001, well within an int. The hit effect follows the number alone, so
    // an enemy whose own hit effect is written out by hand may differ from its skill.
    rows[key] = {.skillId = 800000000 + number * 10000 + 1,
                 .name = Format("{0}の攻撃", 10000 + number),
                 .hitEffect = number % 3 == 0   ? Hit::Crash
                              : number % 3 == 1 ? Hit::Slash
                                                : Hit::Blast,
                 .effects = {"DMG_PHYSICAL_ALL150"},
                 .animationPrefabName = key};
  }
  for (const auto& [number, skill] : EnemyCutins()) {
    const std::string key = Format("e{0:D4}_skill_{1:D4}", number, skill);
    // With skill 1 the id equals that of the enemy's animation skill, so the two are told apart by
    // key and by which prefab name is filled.
    rows[key] = {.skillId = 800000000 + number * 10000 + skill,
                 .name = Format("{0}の必殺技", 10000 + number),
                 .hitEffect = number % 3 == 0   ? Hit::Crash
                              : number % 3 == 1 ? Hit::Slash
                                                : Hit::Blast,
                 .effects = {"DMG_PHYSICAL_ALL150"},
                 .cutinPrefabName = key};
  }
}

void AddWorldBossSkills(std::map<std::string, SkillRow>& rows) {
  // The same bosses as in AddWorldBosses, which names one of these keys for each; a boss added
  // there needs an entry here too.
  for (const int boss : {11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 53}) {
    const std::string key = Format("skillanime_wb{0:D3}_1", boss);
    // Up to 32 the id carries the boss number: 21 gives 910210001. Beyond that, odd bosses reuse
    // the id of 11 and even ones that of 12, so 41, 51 and 53 all have 910110001.
    const int id = boss <= 32 ? 910000000 + boss * 10000 + 1 : boss % 2 == 1 ? 910110001 : 910120001;
    rows[key] = {.skillId = id,
                 .name = Format("ワールドボス{0:D3}の攻撃", boss),
                 .coolTime = boss == 53 ? 15.0f : 20.0f,
                 .hitEffect = Hit::Crash,
                 .effects = {"DMG_PHYSICAL_ALL150"},
                 .animationPrefabName = key};
  }
  // Both summons carry the same id and differ in key, name and effect. They deal no hit and name
  // no prefab, and wb052 lists both among its special attacks.
  rows["skillanime_wb052_summon"] = {
      .skillId = 910110002, .name = "眷属召喚", .hitEffect = Hit::None, .effects = {"SUMMON"}};
  rows["skillanime_wb052_summon_one"] = {
      .skillId = 910110002, .name = "眷属召喚・単", .hitEffect = Hit::None, .effects = {"SUMMON_ONE"}};
  for (const int boss : {12, 22, 32, 42, 52}) {
    const std::string key = Format("wb{0:D3}_skill_0001", boss);
    // The same scheme as for the animations: 12, 42 and 52 share 920120001.
    rows[key] = {.skillId = boss <= 32 ? 920000000 + boss * 10000 + 1 : 920120001,
                 .name = Format("ワールドボス{0:D3}の必殺技", boss),
                 .hitEffect = Hit::Blast,
                 .effects = {"DMG_PHYSICAL_ALL150"},
                 .cutinPrefabName = key};
  }
}

void AddTestSkills(std::map<std::string, SkillRow>& rows) {
  // Assigns a complete row, so a repeated key would replace the earlier one without notice. The
  // icon comes before the animation and both are plain strings, so swapping them would still
  // compile.
  const auto test = [&rows](const char* key, int id, const char* name, float coolTime, Hit hit,
                            std::vector<std::string> effects, const char* icon, const char* animation = "") {
    rows[key] = {.skillId = id,
                 .name = name,
                 .coolTime = coolTime,
                 .hitEffect = hit,
                 .effects = std::move(effects),
                 .animationPrefabName = animation,
                 .iconName = icon};
  };
  // The sample enemies use some of these rows by key: power_up, all_attack, single_attack,
  // add_poison and skillanime_ally_test. Renaming one means changing sample_enemy_rows.cpp as
  // well.
  test("power_up", 70000001, "肉体強化", 35, Hit::None, {"REFLECT", "UP_COUNTER_ATTACK", "UP_ADDITIONAL_ATTACK"},
       "up_atk");
  test("all_attack", 70000002, "名無し全体攻撃", 18, Hit::Slash, {"DMG_PECULIAR_ALL80"}, "dmg_physical");
  test("all_attack_no_animation", 70000003, "演出なし全体攻撃", 28, Hit::Blast, {"DMG_PHYSICAL_ALL_NOANIME"}, "");
  test("all_continue_recovery", 70000004, "全体リジェネ", 20, Hit::None, {"CONTINUE_RECOVERY"}, "continue_recvery");
  test("all_auto_revival", 70000005, "全体リレイズ", 180, Hit::None, {"AUTO_REVIVAL_ALL"}, "rivival");
  test("all_cure_poison", 70000006, "全体毒消し", 20, Hit::None, {"CURE_POISON_ALL"}, "cure_poison");
  test("single_attack", 70000007, "単体攻撃スキル", 15, Hit::Blast, {"DMG_PHYSICAL_ONE120"}, "dmg_peculiar");
  test("multi_attack", 70000008, "複数体攻撃スキル", 18, Hit::Slash, {"DMG_PHYSICAL_ALL150"}, "dmg_peculiar");
  // Here the key is also the name of the animation prefab. The two skillAttack rows below play the
  // same prefab under keys of their own.
  test("skillanime_ally_test", 70000009, "テスト演出攻撃", 20, Hit::Crash, {"DMG_PHYSICAL_ALL150"}, "dmg_peculiar",
       "skillanime_ally_test");
  test("cooltime_down", 70000010, "必殺技クールタイム短縮", 20, Hit::None, {"IMM_DWN_COOL_TIME"}, "dwn_cool_time");
  test("cooltime_up", 70000011, "必殺技クールタイム延長", 20, Hit::None, {"IMM_UP_COOL_TIME"}, "up_cool_time");
  test("cure_state", 70000012, "状態回復", 25, Hit::None, {"CURE_ALL_STATE"}, "cure_sudden_death");
  test("debug_skill", 70000013, "テストスキル", 20, Hit::None, {"RCV_DMG_CUT_PHYSICAL_LTD"}, "up_atk");
  test("recovery", 70000014, "HP回復", 20, Hit::None, {"RECOVERY_ONE"}, "recovery");
  test("revival", 70000015, "復活", 20, Hit::None, {"REVIVAL_ONE"}, "revival_ratio");
  test("cure_debuff", 70000016, "デバフ回復", 25, Hit::None, {"CURE_ALL_DEBUFF"}, "cure_sudden_death");
  // The capitals are part of the key, and a lookup in lower case finds nothing.
  test("skillAttack_PHYSICAL", 70000020, "スキルの物理攻撃", 20, Hit::Crash, {"DMG_PHYSICAL_INVALID_INVINCIBLE"},
       "dmg_peculiar", "skillanime_ally_test");
  test("skillAttack_PECULIAR", 70000021, "スキルの特殊攻撃", 20, Hit::Crash, {"DMG_PECULIAR_INVALID_INVINCIBLE"},
       "dmg_peculiar", "skillanime_ally_test");
  test("buff_and_debuff_only", 70000022, "バフとデバフのみ", 20, Hit::None,
       {"UP_ATK_PHYSICAL_RATIO", "DWN_ATK_PHYSICAL_RATIO"}, "dmg_peculiar");
  test("defect_attack", 70000023, "弱点攻撃のセット", 20, Hit::None, {"DEFECT_ATTACK", "UP_DEFECT_ATTACK"},
       "dmg_peculiar");
  test("dmg_physical_invalid_def", 70000024, "防御無視の物理攻撃（全体攻撃力100）", 20, Hit::Crash,
       {"DMG_PHYSICAL_INVALID_DEF"}, "dmg_peculiar");
  test("dmg_peculiar_invalid_def", 70000025, "防御無視の特殊攻撃（全体攻撃力100）", 20, Hit::Crash,
       {"DMG_PECULIAR_INVALID_DEF"}, "dmg_peculiar");
  test("dmg_physical_all100", 70000026, "物理攻撃（全体攻撃力100）", 20, Hit::Slash, {"DMG_PHYSICAL_ALL100"},
       "dmg_peculiar");
  // This row and the next two share the id 70000027, so a lookup by id cannot tell them apart.
  test("add_poison", 70000027, "毒付与", 20, Hit::None, {"POISON"}, "dmg_peculiar");
  // One damage effect followed by eleven ailments, which makes it the longest effect list in this
  // table.
  test("dmg_abnormality", 70000027, "ダメージと状態異常付与", 20, Hit::Slash,
       {"DMG_PECULIAR_ALL100", "POISON", "BURN", "STUN", "DARKNESS", "SILENCE", "PARALYSIS", "SLEEP", "CHARM",
        "MADNESS", "PROVOKE", "SUDDEN_DEATH"},
       "dmg_peculiar");
  test("dmg_peculiar_all100", 70000027, "特殊攻撃（全体攻撃力100）", 20, Hit::Slash, {"DMG_PECULIAR_ALL100"},
       "dmg_peculiar");
  // Notes are set last because the helper takes none, and a later assignment of the whole row
  // would wipe them.
  rows.at("power_up").note = rows.at("debug_skill").note = "バフ効果を与えます";
  rows.at("recovery").note = "HPを回復します";
  rows.at("revival").note = "復活させます";
}

}  // namespace

const std::map<std::string, SkillRow>& SkillRows() {
  static const std::map<std::string, SkillRow> rows = [] {
    // The five steps write separate keys and none reads another's rows, so their order is free,
    // unlike in EnemyRows. They use the lists of enemy numbers but not EnemyRows itself, and that
    // table does not call this one, so the two static tables never wait on each other while being
    // built.
    std::map<std::string, SkillRow> built;
    AddAllyCutins(built);
    AddAllyAnimations(built);
    AddEnemySkills(built);
    AddWorldBossSkills(built);
    AddTestSkills(built);
    return built;
  }();
  return rows;
}

}  // namespace Lumo::Sample
