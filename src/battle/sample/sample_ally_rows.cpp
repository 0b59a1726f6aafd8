// The sample allies: 202 units of 22 characters, each made from its character's profile, and one enemy that fights
// on the player's side. The rows that the sample decks ask for and every row that differs are written out below.
#include "base/format.h"
#include "battle/sample/sample_rows.h"

namespace Lumo::Sample {
namespace {

using Attr = UnitAttribute;
using Hit = HitEffectKind;

// Starts the key of each ally made from a profile. Material and card image names are derived from
// that key, so a new prefix changes them as well.
constexpr char kAllyPrefix[] = "lmu";

// What every unit of a character shares.
struct Profile {
  int character;
  // The number of units to make, not the highest variant number: character 1 has 28 rows but
  // reaches variant 32.
  int rows;
  int level;
  int hp;
  int attack;
  int defence;
  int speed;
  float criticalDamage;
  Attr attribute;
  int tribe;
  int passiveId;
  // Has to be an id that DummyData::GetMusicData knows; another number gives the units a blank
  // song.
  int songId;
  int serial;
};

constexpr Profile kProfiles[] = {
    {1, 28, 10, 2338, 972, 622, 10, 10, Attr::Fire, 13, 30, 3, 5},
    {2, 20, 20, 2338, 854, 700, 11, 25, Attr::Wind, 13, 23, 5, 15},
    {3, 23, 18, 2338, 1020, 622, 12, 12, Attr::Soil, 13, 23, 7, 25},
    {4, 25, 15, 2200, 800, 750, 15, 10, Attr::Soil, 13, 23, 16, 31},
    {5, 20, 23, 2200, 800, 750, 15, 10, Attr::Light, 13, 22, 20, 52},
    {6, 22, 17, 2200, 800, 750, 10, 10, Attr::Water, 13, 34, 24, 61},
    {7, 12, 17, 2200, 800, 750, 10, 10, Attr::Water, 13, 23, 1, 282},
    {8, 12, 17, 2200, 800, 750, 10, 10, Attr::Water, 13, 23, 26, 283},
    {9, 11, 17, 2200, 800, 750, 10, 10, Attr::Water, 13, 23, 26, 282},
    {10, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 14, 23, 27, 284},
    {11, 1, 17, 2200, 800, 750, 10, 10, Attr::Water, 14, 23, 26, 282},
    {12, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {13, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {14, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {15, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {16, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {18, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {19, 4, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {21, 3, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {22, 3, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {23, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
    {24, 2, 17, 2200, 800, 750, 10, 10, Attr::Water, 17, 23, 26, 282},
};

// Character 1 skips four variant numbers; the others count from 01.
std::vector<int> Variants(const Profile& profile) {
  std::vector<int> variants;
  // Bounded by how many variants were kept, not by the number reached, so a skipped number does
  // not cost a unit. For character 1 the numbers 11, 17, 23 and 29 drop out and the 28 kept ones
  // end at 32.
  for (int variant = 1; static_cast<int>(variants.size()) < profile.rows; ++variant) {
    if (profile.character == 1 && (variant == 11 || variant == 17 || variant == 23 || variant == 29)) continue;
    variants.push_back(variant);
  }
  return variants;
}

// This count and the next say how many numbered skill keys DefaultAlly cycles through for a
// character. They must not exceed the keys in the skill table, or some units would get blank
// skills.
int CutinCount(int character) { return character == 24 ? 13 : 14; }
int AnimationCount(int character) { return character == 4 || character == 6 || character == 10 ? 7 : 6; }

// Derives a whole row from the profile and the variant number, with no state between calls. Even
// variants get a critical rate of 30 and odd ones 50. Divisibility by 3 is tested before 5, so
// variant 15 is Crash, 10 is Blast and 7 is Slash. The designated initializers must follow the
// field order of AllyRow.
AllyRow DefaultAlly(const Profile& profile, int variant) {
  const int character = profile.character;
  AllyRow row{.key = AllyKey(character, variant),
              .id = character,
              .characterAttribute = character,
              .name = Format("サンプル{0}［衣装{1}］", character, variant),
              .level = profile.level,
              .hp = profile.hp,
              .attack = profile.attack,
              .defence = profile.defence,
              .speed = profile.speed,
              .criticalDamage = profile.criticalDamage,
              .attribute = profile.attribute,
              .tribe = profile.tribe,
              .criticalRate = variant % 2 == 0 ? 30.0f : 50.0f,
              .hitEffect = variant % 3 == 0   ? Hit::Crash
                           : variant % 5 == 0 ? Hit::Blast
                                              : Hit::Slash,
              .serial = profile.serial,
              .passiveId = profile.passiveId,
              .supportCardId = character == 5 ? 23 : 22,
              .songId = profile.songId};
  row.materialName = "m_" + row.key;
  row.cardImageName = row.key + ".png";
  // Taking 1 off before the remainder and adding it after keeps the number between 1 and the
  // count: with 14 keys, variant 14 uses 14 and variant 15 goes back to 1. Variant 32 of character
  // 1 gets skill 4 and animation 2.
  const std::string skill = AllySkillKey(character, (variant - 1) % CutinCount(character) + 1);
  const std::string animation = AllyAnimationKey(character, (variant - 1) % AnimationCount(character) + 1);
  // The order matters, since the unit keeps it. Variants 8, 16, 24 and 32 have the cut-in skill
  // first, the others the animation skill.
  row.specialAttacks =
      variant % 8 == 0 ? std::vector<std::string>{skill, animation} : std::vector<std::string>{animation, skill};
  return row;
}

// Overwrites single fields of rows that exist already, so it must run after all profiles are
// expanded. at() throws for a missing key, which shows a wrong pair at once where operator[] would
// add an empty row.
void AddTellingRows(std::map<std::string, AllyRow>& rows) {
  AllyRow& first = rows.at(AllyKey(1, 1));
  // Level 10 and the critical rate of 50 repeat what the profile and the odd variant give; hp and
  // passive are the real changes.
  first.level = 10;
  first.hp = 500;
  first.passiveId = 14;
  first.criticalRate = 50;
  AllyRow& abnormal = rows.at(AllyKey(2, 1));
  abnormal.level = 20;
  abnormal.hp = 2000;
  abnormal.passiveId = 99;
  abnormal.specialAttacks = {"dmg_abnormality"};
  AllyRow& warrior = rows.at(AllyKey(3, 1));
  warrior.level = 18;
  warrior.hp = 5000;
  warrior.attribute = Attr::Warrior;
  warrior.passiveId = 53;
  warrior.criticalRate = 10;
  warrior.hitEffect = Hit::Blast;
  // The one profile ally left with no special attack at all.
  rows.at(AllyKey(3, 2)).specialAttacks.clear();
  AllyRow& friendUnit = rows.at(AllyKey(7, 1));
  // Drops the animation skill and keeps the cut-in skill. This unit is also the friend that
  // GetDeckData puts into the decks.
  friendUnit.specialAttacks = {AllySkillKey(7, 1)};
  // Super evolution, its special abilities, and the one rarity break.
  for (const auto& [character, variant] : std::initializer_list<std::pair<int, int>>{
           {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {1, 3}, {2, 3}, {3, 3}}) {
    rows.at(AllyKey(character, variant)).isSuperEvolution = true;
  }
  rows.at(AllyKey(2, 3)).hasSpecialAbilities = rows.at(AllyKey(8, 2)).hasSpecialAbilities = true;
  rows.at(AllyKey(1, 7)).hasRareBreakPassives = true;
  for (const auto& [character, variant] :
       std::initializer_list<std::pair<int, int>>{{1, 4}, {1, 5}, {3, 3}, {3, 4}, {5, 3}, {5, 4}, {10, 2}, {1, 8}}) {
    rows.at(AllyKey(character, variant)).attribute = Attr::Warrior;
  }
  // Only characterAttribute changes; id stays 19. Variants 3 and 4 are left out, so lmu19_03 in
  // deck 0 keeps 19 for both.
  for (const int variant : {1, 2}) rows.at(AllyKey(19, variant)).characterAttribute = 21;
  for (const int character : {23, 24}) {
    for (const int variant : {1, 2}) rows.at(AllyKey(character, variant)).characterAttribute = 22;
  }
}

// Fields not named here keep the defaults of AllyRow. The key looks like an enemy template, but
// allies and enemies are looked up in separate tables, so the two do not clash.
AllyRow EnemyAsAlly() {
  return {.key = "e0007",
          .id = 107,
          .characterAttribute = 7,
          .name = "味方になった魔獣",
          .materialName = "m_e0007",
          .serial = 0,
          .evolutionLevel = 0,
          .specialAttacks = {"power_up", "all_attack"},
          .passiveId = 23,
          .songId = std::nullopt};
}

}  // namespace

// Pads both numbers to two digits, so (1, 3) gives "lmu01_03". The decks build their keys here as
// well, which keeps them in step with the table.
std::string AllyKey(int character, int variant) { return Format("{0}{1:D2}_{2:D2}", kAllyPrefix, character, variant); }

const std::map<std::string, AllyRow>& AllyRows() {
  // Built once, on the first call, and then shared by reference for the rest of the run; C++ makes
  // that first build safe when threads meet in it.
  static const std::map<std::string, AllyRow> rows = [] {
    std::map<std::string, AllyRow> built;
    for (const Profile& profile : kProfiles) {
      for (const int variant : Variants(profile)) {
        AllyRow row = DefaultAlly(profile, variant);
        // Filed under the row's own key, which GetAllyUnitData relies on when it takes the prefab
        // name from the row. A repeated key would replace the earlier row without notice.
        built[row.key] = row;
      }
    }
    AddTellingRows(built);
    AllyRow enemy = EnemyAsAlly();
    built[enemy.key] = enemy;
    return built;
  }();
  return rows;
}

}  // namespace Lumo::Sample
