/*
 * Puts together quest, arena, raid and advent battles from the constant tables below. A mode
 * builder joins a stage, part or list of waves, whose template names become enemy records, with
 * decks from GetDeckData, whose pairs of character and variant become ally records. The two quest
 * kinds share Wave, Part and Drops and differ in the table and function pointers handed in.
 * Records are built new at each call, so a caller may change its own, as the raid does with its
 * deck. An unknown wave, deck or song number gives a partly filled or blank record instead of an
 * error.
 */
#include "battle/sample/dummy_data.h"

#include <optional>

#include "base/seq.h"
#include "battle/sample/dummy_ally_unit_data.h"
#include "battle/sample/dummy_enemy_unit_data.h"
#include "battle/sample/dummy_skill_data.h"
#include "battle/sample/sample_rows.h"
#include "data/player/records/arena_records.h"

namespace Lumo {
namespace {

using WaveType = QuestWaveData::WaveType;
using BoxType = QuestDropRewardData::BoxType;
using Formation = FormationSkillData::FormationType;

// One wave of a quest. Its number is not stored: the place in the table decides it, the first row
// being wave 1.
struct WaveRow {
  WaveType waveType;
  bool isGround;
  const char* background;
  std::vector<const char*> enemies;  // by position from 1
};

// The rows hold vectors, so they are filled during start-up and not at compile time. A static
// initializer in another file must not ask for a wave, since it could run before them.
const WaveRow kQuestWaves[] = {{WaveType::Minion, true, "bmap005_01", {"e0352", "e0353", "e0354", "e0355"}},
                               {WaveType::Minion, true, "bmap005_02", {"e0010", "e0011", "e0012", "e0013"}},
                               {WaveType::Boss, false, "bmap009_01", {"e0006"}}};
const WaveRow kHexaQuestWaves[] = {
    {WaveType::Minion, true, "bmap065_01", {"e0235", "e0239"}},
    {WaveType::Minion, true, "bmap062_01", {"e0230", "e0231", "e0232", "e0233", "e0234"}},
    {WaveType::Boss, false, "bmap063_01", {"e0267", "e0268", "e0269", "e0270"}}};

// Allies by character and variant, in position order.
const std::map<int, std::vector<std::pair<int, int>>> kDecks = {
    {0, {{19, 3}, {21, 1}, {22, 1}}},
    {1, {{3, 5}, {1, 10}, {2, 10}, {10, 1}, {18, 1}}},
    {2, {{7, 4}, {5, 10}, {6, 10}, {9, 6}, {11, 1}}},
    {3, {{1, 1}, {2, 1}, {3, 1}}},
    {4, {{1, 1}, {2, 5}, {3, 1}, {4, 1}}},
    {5, {{7, 1}, {8, 1}, {9, 1}}},
};

// Attack and defence buffs of positions 1 to 5.
const std::map<Formation, std::vector<std::pair<double, double>>> kFormations = {
    {Formation::Basic, {{0, 45}, {0, 45}, {30, 0}, {30, 0}, {30, 0}}},
    {Formation::Balance, {{0, 30}, {0, 30}, {0, 30}, {40, 0}, {40, 0}}},
    {Formation::Defence, {{10, 0}, {0, 70}, {0, 70}, {0, 70}, {0, 70}}},
    {Formation::Attack, {{0, 15}, {70, 0}, {70, 0}, {70, 0}, {70, 0}}},
};

// start and change go unchanged into the play positions of MusicData, and in each row change is
// the larger, as with 17700 and 32500 for song 1. A song id used by the ally rows has to be listed
// here, or the unit gets a blank song.
struct SongRow {
  int id;
  const char* title;
  const char* cue;
  int start;
  int change;
};

const SongRow kSongs[] = {
    {1, "灯のはじまり", "music_akari", 17700, 32500},    {3, "潮騒のうた", "music_shiosai", 4800, 12300},
    {5, "風の通り道", "music_kaze", 11200, 19700},       {7, "大地の鼓動", "music_daichi", 0, 7250},
    {16, "鉄と歯車", "music_haguruma", 49500, 57600},    {20, "光の回廊", "music_kairou", 5700, 15850},
    {21, "星の架け橋", "music_kakehashi", 39500, 53800}, {24, "水面の月", "music_minamo", 0, 8300},
    {26, "旅路の果て", "music_tabiji", 16500, 24500},    {27, "夜明けの鐘", "music_kane", 3900, 16700}};

// Gives each name its place in the list plus one as position, so e0235 and e0239 get 1 and 2. A
// name may be repeated, since each place has its own record, and an unknown name still takes up
// its place.
SharedList<EnemyUnitData> Enemies(const std::vector<const char*>& templates) {
  SharedList<EnemyUnitData> enemies;
  for (size_t at = 0; at < templates.size(); ++at) {
    enemies.push_back(DummyEnemyUnitData::GetEnemyUnitData(templates[at], static_cast<int>(at) + 1));
  }
  return enemies;
}

// The array reference accepts only tables of exactly three rows; another length does not compile.
// A fourth wave therefore needs this size, the range check and Part changed together. The drops
// function gets the wave number as its id.
Shared<QuestWaveData> Wave(const WaveRow (&rows)[3], int waveNo, SharedList<QuestDropRewardData> (*drops)(int)) {
  auto wave = MakeShared<QuestWaveData>();
  // Must come before the index below, which would read outside the table for 0 or 4. Such a number
  // gives a record with wave type 0 and nothing else filled in.
  if (waveNo < 1 || waveNo > 3) {
    wave->waveType = static_cast<WaveType>(0);
    return wave;
  }
  const WaveRow& row = rows[waveNo - 1];
  wave->questWaveId = wave->waveNo = waveNo;
  wave->waveType = row.waveType;
  wave->isGround = row.isGround;
  wave->backgroundImageName = row.background;
  wave->enemyUnits = Enemies(row.enemies);
  wave->questDropRewards = drops(waveNo);
  return wave;
}

// The count in waveNum has to agree with the list built from it, and the numbers passed must be
// ones that the given function knows.
Shared<QuestPartData> Part(Shared<QuestWaveData> (*waves)(int)) {
  auto part = MakeShared<QuestPartData>();
  part->questSceneId = 1;
  part->partNo = 1;
  part->waveNum = 3;
  part->questWaves = {waves(1), waves(2), waves(3)};
  return part;
}

// The list holds one reward in every case. Ids 1 and 3 give Silver and 2 gives Gold; another id
// sets box type 0 and leaves the reward id as made.
SharedList<QuestDropRewardData> Drops(int id) {
  auto drop = MakeShared<QuestDropRewardData>();
  if (id == 1 || id == 2 || id == 3) {
    drop->questDropRewardId = id;
    drop->treasureBoxType = id == 2 ? BoxType::Gold : BoxType::Silver;
  } else {
    drop->treasureBoxType = static_cast<BoxType>(0);
  }
  return {drop};
}

Shared<QuestBattleData> QuestBattle(Shared<QuestPartData> part, int deckCode) {
  auto battle = MakeShared<QuestBattleData>();
  battle->questPart = std::move(part);
  battle->deck = DummyData::GetDeckData(deckCode);
  return battle;
}

// Ally(19, 3) gives "lmu19_03". A pair without an ally row is not noticed here but in the unit
// lookup, which logs it.
std::string Ally(int character, int variant) { return Sample::AllyKey(character, variant); }

}  // namespace

Shared<QuestBattleData> DummyData::GetQuestBattleData() { return QuestBattle(GetQuestPartData(), 0); }
// Same waves as the plain quest; only the deck differs, code 1 with five allies where code 0 has
// three.
Shared<QuestBattleData> DummyData::GetConditionalQuestBattleData() { return QuestBattle(GetQuestPartData(), 1); }
Shared<QuestBattleData> DummyData::GetHexaQuestBattleData() { return QuestBattle(GetHexaQuestPartData(), 5); }

Shared<ArenaBattleData> DummyData::GetArenaBattleData() {
  auto battle = MakeShared<ArenaBattleData>();
  battle->arenaStage = GetArenaStageData();
  battle->playerDeck = GetDeckData(1);
  battle->rivalDeck = GetDeckData(2);
  battle->exAttackDamage = 130;
  // The formation type and its skills are set separately, so each side must name the same
  // formation twice. Defence gives the player's position 1 an attack buff of 10 and positions 2 to
  // 5 a defence buff of 70.
  battle->playerFormationType = Formation::Defence;
  battle->playerFormationSkills = GetFormationSkills(Formation::Defence);
  battle->rivalFormationType = Formation::Basic;
  battle->rivalFormationSkills = GetFormationSkills(Formation::Basic);
  battle->limitedArena = GetLimitedArenaData();
  return battle;
}

Shared<RaidBattleData> DummyData::GetRaidBattleData() {
  auto battle = MakeShared<RaidBattleData>();
  battle->raidStage = GetRaidStageData();
  battle->deck = GetDeckData(3);
  // GetDeckData puts a friend into each deck, so a raid without one has to remove it afterwards.
  // The deck was built for this call, so no other battle loses its friend.
  battle->deck->friend_ = nullptr;
  return battle;
}

Shared<AdventBattleData> DummyData::GetAdventBattleData() {
  auto battle = MakeShared<AdventBattleData>();
  battle->adventWaves = {GetAdventWaveData(1), GetAdventWaveData(2)};
  battle->assistUpAtkRatio = 0.05f;
  battle->deck = GetDeckData(4);
  return battle;
}

Shared<QuestPartData> DummyData::GetQuestPartData() { return Part(&DummyData::GetQuestWaveData); }
Shared<QuestPartData> DummyData::GetHexaQuestPartData() { return Part(&DummyData::GetHexaQuestWaveData); }

Shared<QuestWaveData> DummyData::GetQuestWaveData(int waveNo) {
  return Wave(kQuestWaves, waveNo, &DummyData::GetQuestDropRewardData);
}

Shared<QuestWaveData> DummyData::GetHexaQuestWaveData(int waveNo) {
  return Wave(kHexaQuestWaves, waveNo, &DummyData::GetHexaQuestDropRewardData);
}

SharedList<QuestDropRewardData> DummyData::GetQuestDropRewardData(int id) { return Drops(id); }
SharedList<QuestDropRewardData> DummyData::GetHexaQuestDropRewardData(int id) { return Drops(id); }

Shared<AdventWaveData> DummyData::GetAdventWaveData(int waveNo) {
  auto wave = MakeShared<AdventWaveData>();
  // Turns away other numbers here, because the choice below would treat each of them as wave 2.
  if (waveNo != 1 && waveNo != 2) return wave;
  wave->adventWaveId = wave->waveNo = waveNo;
  wave->backgroundImageName = "bmap052_01_w";
  // The four wb053 are separate records at positions 1, 2, 3 and 5, around wb052 at 4.
  wave->enemyUnits = waveNo == 1 ? Enemies({"wb051"}) : Enemies({"wb053", "wb053", "wb053", "wb052", "wb053"});
  return wave;
}

// Only the allies depend on the code. An unknown code leaves them empty, while the leader skill,
// music effect, friend and sub units are filled in as for any other deck.
Shared<DeckData> DummyData::GetDeckData(int code) {
  auto deck = MakeShared<DeckData>();
  if (const auto found = kDecks.find(code); found != kDecks.end()) {
    SharedList<AllyUnitData> allies;
    int position = 0;
    for (const auto& [character, variant] : found->second) {
      // The position is raised before use and so starts at 1: deck 0 puts lmu19_03 at 1, lmu21_01
      // at 2 and lmu22_01 at 3.
      allies.push_back(DummyAllyUnitData::GetAllyUnitData(Ally(character, variant), ++position));
    }
    deck->allyUnits = allies;
  }
  deck->leaderSkill = DummySkillData::GetPassiveSkillData(10);
  deck->musicEffects = {DummySkillData::GetSkillEffectData("UP_ATK_PHYSICAL_RATIO")};
  deck->friend_ = GetFriendData();
  // Sub units, like the friend, get position 0, which no ally in the deck has. lmu07_01 is both
  // friend and sub unit, as two separate records.
  deck->subUnits = {DummyAllyUnitData::GetAllyUnitData(Ally(4, 1), 0),
                    DummyAllyUnitData::GetAllyUnitData(Ally(7, 1), 0),
                    DummyAllyUnitData::GetAllyUnitData(Ally(8, 1), 0)};
  return deck;
}

Shared<FriendData> DummyData::GetFriendData() {
  auto friendData = MakeShared<FriendData>();
  friendData->friendUnit = DummyAllyUnitData::GetAllyUnitData(Ally(7, 1), 0);
  friendData->friendLeaderSkill = DummySkillData::GetPassiveSkillData(10);
  return friendData;
}

Shared<ArenaStageData> DummyData::GetArenaStageData() {
  auto stage = MakeShared<ArenaStageData>();
  stage->isGround = true;
  stage->backgroundImgName = "bmap039_01_v";
  return stage;
}

// Numbers the pairs of the table from 1 in their order. For Balance, position 3 gets a defence
// buff of 30 and position 4 an attack buff of 40.
SharedList<FormationSkillData> DummyData::GetFormationSkills(Formation formationType) {
  const auto found = kFormations.find(formationType);
  if (found == kFormations.end()) return {};
  SharedList<FormationSkillData> skills;
  int position = 0;
  for (const auto& [attack, defence] : found->second) {
    skills.push_back(FormationSkillData::CreateFromServerData(FormationData{++position, attack, defence}));
  }
  return skills;
}

Shared<Battle::LimitedArenaData> DummyData::GetLimitedArenaData() {
  auto rules = MakeShared<Battle::LimitedArenaData>();
  rules->limitedSkillEffects = {DummySkillData::GetSkillEffectData("INVALID_RECOVERY"),
                                DummySkillData::GetSkillEffectData("INVALID_GUTS"),
                                DummySkillData::GetSkillEffectData("INVALID_REVIVAL")};
  // These are plain texts. The effects set above match the second block, so barring another effect
  // means changing both the list and its text.
  rules->battleDetails = {
      MakeShared<BattleDetailData>(
          BattleDetailData{"フィールド効果",
                           {"【猛毒】キャラクターターンが1ターン経過する毎に最大HPの20％の毒ダメージを受ける",
                            "【延焼】キャラクターターンが1ターン経過する毎に最大HPの25％の火傷ダメージを受ける",
                            "【常闇】バトル開始時から常闇状態となる"}}),
      MakeShared<BattleDetailData>(
          BattleDetailData{"発動スキル制限",
                           {"【回復無効】回復効果を持つ全ての必殺技/パッシブ/リーダースキルの発動を無効",
                            "【ガッツ無効】ガッツ効果を持つ全ての必殺技/パッシブ/リーダースキルの発動を無効",
                            "【復活無効】復活効果を持つ全ての必殺技/パッシブ/リーダースキルの発動を無効"}}),
      MakeShared<BattleDetailData>(BattleDetailData{
          "特定パラメーター減少", {"キャラ名【必殺技】のHPをN%減少", "キャラ名【必殺技】のATKをN%減少"}})};
  return rules;
}

Shared<RaidStageData> DummyData::GetRaidStageData() {
  auto stage = MakeShared<RaidStageData>();
  stage->isGround = true;
  stage->campaignUpRatio = 0.5f;
  stage->damageUpRatio = 2;
  stage->backgroundImgName = "bmap006_02";
  stage->enemyUnits = Enemies({"e0010", "e0011", "e0012", "e0007", "e0013"});
  // Has as many entries as there are enemies above; a longer or shorter enemy list needs the same
  // change here.
  stage->enemyRemnantHp = {0, 100000, 100000, 50, 0};
  return stage;
}

// An id without a row gives a blank record. The loop runs on after a match, so ids in the table
// must be unique: a second row with the same id would overwrite the first.
Shared<MusicData> DummyData::GetMusicData(int id) {
  auto music = MakeShared<MusicData>();
  for (const SongRow& song : kSongs) {
    if (song.id != id) continue;
    music->musicId = id;
    music->title = song.title;
    music->lyrics = "灯守りの詩人たち";
    music->composition = "星くず工房";
    music->arrangement = "星くず工房";
    music->bgmName = song.cue;
    music->playStartPosition = song.start;
    music->playChangePosition = song.change;
  }
  return music;
}

}  // namespace Lumo
