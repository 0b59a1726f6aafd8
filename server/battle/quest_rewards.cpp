/*
 * Pays out a won battle and moves the counters that depend on it. GrantVictory is the main path:
 * it grants the drops and friend points, adds experience, lets CompletePart record the progress
 * and any first-clear reward, then advances missions, deepens bonds and counts the day's clear.
 * Everything granted on the way gathers in one ObtainedStuffs, so the response's lists are filled
 * only after the last step that takes it. CampaignFactor and TodaysLimit can also be asked on
 * their own.
 */
#include "server/battle/quest_rewards.h"

#include "data/master/records/card_growth.h"
#include "data/master/records/event.h"
#include "data/master/records/quest.h"
#include "data/master/records/voice_condition.h"
#include "data/player/records/character_records.h"
#include "server/player/friends.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/points.h"
#include "server/player/progress.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

// Callers dereference the result unchecked, so the row is required here.
Shared<QuestSceneMstRecord> SceneOf(Player& player, int questSceneMstId) {
  return Require(FindMaster(player, &QuestSceneMstRecord::questSceneMstId, questSceneMstId));
}

void GrantFirstClear(Player& player, const QuestSceneMstRecord& scene, ObtainedStuffs& obtained) {
  const std::string note = "初回クリア報酬";
  // An empty presentType means no item and a song id of 0 is an unused place, so a stage may give
  // an item, songs, both or nothing.
  if (!scene.presentType.empty()) Grant(player, {scene.presentType, scene.objectId, scene.num, note}, obtained);
  for (const int song : scene.GetFirstRewardMusicMstIdList()) {
    if (song != 0) Grant(player, {"music", song, 1, note}, obtained);
  }
}

// The room's voices that come with the bond of the card family at the level it has reached are the player's, as the
// quest's result announces them.
void OpenBondVoices(Player& player, int serial, int level) {
  for (const auto& row : player.Master<CharacterVoiceMstRecord>()) {
    // Takes in every level up to the reached one, so a bond that jumps several levels at once also
    // opens the voices in between.
    if (ConditionOf(*row) != VoiceCondition::Expert || row->serial != serial || row->expertLevel > level) continue;
    const auto voice = FindOrAdd(player, &UserVoiceDataRecord::voiceMstId, row->voiceMstId);
    // Only a voice without a time gets one; those opened earlier keep theirs when this runs again
    // after a later battle.
    if (voice->createdTime == DateTime()) voice->createdTime = player.Now();
  }
}

// A bond's levels go by the rarity of the card's first stage. Experience is kept as progress within the level.
Shared<PictorialExpertDataRecord> AddBondExp(Player& player, int serial, int exp) {
  const int rarity = Require(FindMaster(player, &CardMstRecord::serial, serial))->rarity;
  const auto bond = FindOrAdd(player, &PictorialExpertDataRecord::serial, serial);
  // Looks up the bond's level afresh on each call, so the loop below sees the cost of the level it
  // has just reached. 0 also stands for a level without a row, which is where the bond stops
  // growing.
  const auto expToNextLevel = [&] {
    const auto level = seq::Find(player.Master<ExpertLevelMstRecord>(), [&](const auto& row) {
      return row->rarity == rarity && row->level == bond->expertLevel;
    });
    return level ? level->exp : 0;
  };
  bond->expertExp += exp;
  // With 100 needed at level 1 and 150 at level 2, a stored 80 plus 200 gained makes 280: 100 is
  // paid for level 2, 150 for level 3, and 30 remain. Without the test for 0 the loop would never
  // end at the last level.
  while (expToNextLevel() > 0 && bond->expertExp >= expToNextLevel()) {
    bond->expertExp -= expToNextLevel();
    ++bond->expertLevel;
  }
  // There is no next level to fill, so the surplus is dropped.
  if (expToNextLevel() == 0) bond->expertExp = 0;
  OpenBondVoices(player, serial, bond->expertLevel);
  return bond;
}

SharedList<PictorialExpertDataRecord> DeepenBonds(Player& player, const Model::Battle::DeckData& deck, int exp) {
  std::vector<int> serials;
  for (const auto& unit : deck.allyUnitData) serials.push_back(unit->serial);
  for (const auto& unit : deck.subUnitData) serials.push_back(unit->serial);
  // A card family standing in several places gains once per battle and is listed once.
  return seq::Select(seq::Distinct(serials), [&](int serial) { return AddBondExp(player, serial, exp); });
}

Shared<RewardSkillValue> CampaignShare(int amount) { return MakeShared<RewardSkillValue>(0, 0, amount); }

}  // namespace

double CampaignFactor(Player& player, int questMstId, const std::string& campaignType) {
  // Factors of overlapping campaigns are not multiplied: the last matching row wins. A term
  // includes its start and excludes its close, and a campaign without a schedule row counts as
  // closed.
  const auto campaign = seq::FindLast(player.Master<CampaignQuestMstRecord>(), [&](const auto& row) {
    if (row->questMstId != questMstId || row->campaignType != campaignType) return false;
    const auto term = FindMaster(player, &CampaignScheduleMstRecord::campaignScheduleMstId, row->campaignScheduleMstId);
    return term && term->startTime <= player.Now() && player.Now() < term->closeTime;
  });
  return campaign ? campaign->value : 1;
}

Shared<QuestLimitUserDataRecord> TodaysLimit(Player& player, int questMstId) {
  if (Require(FindMaster(player, &QuestMstRecord::questMstId, questMstId))->limitClearCount == 0) return nullptr;
  const auto limit = FindOrAdd(player, &QuestLimitUserDataRecord::questMstId, questMstId);
  if (limit->questUserLimitDataId == 0) limit->questUserLimitDataId = player.NextId();
  // Has to come before updatedTime is overwritten. Three clears last touched at 23:50 become 0
  // when asked for at 00:10. Asking alone resets the count; adding the clear is the caller's part.
  if (limit->updatedTime.Date() != player.Now().Date()) limit->clearCount = 0;
  limit->updatedTime = player.Now();
  return limit;
}

bool CompletePart(Player& player, int questSceneMstId, int partNum, ObtainedStuffs& obtained) {
  const auto progress = OpenScene(player, questSceneMstId);
  const auto parts =
      FindAll(player.Master<QuestPartMstRecord>(), &QuestPartMstRecord::questSceneMstId, questSceneMstId);
  if (partNum < seq::Size(parts)) {
    // Replaying an earlier part must not lower the progress: after part 2 of 3, playing part 1
    // again leaves it at 2.
    progress->progress = std::max(progress->progress, partNum);
    obtained.questProgressDataList.push_back(progress);
    return false;
  }
  seq::Append(obtained.questProgressDataList, ClearScene(player, questSceneMstId));
  // Read after ClearScene has run. Either sign of an earlier clear, the count or the flag,
  // withholds the reward.
  if (progress->clearCount > 1 || progress->isGetFirstClearReward != 0) return false;
  progress->isGetFirstClearReward = 1;
  GrantFirstClear(player, *SceneOf(player, questSceneMstId), obtained);
  return true;
}

UpdateQuestBattleStatusRes GrantVictory(Player& player, const QuestBattle& battle,
                                        const UpdateQuestBattleStatusReq& report) {
  const Model::Battle::QuestPartData& part = *battle.data->questPartData;
  const int questMstId = SceneOf(player, part.questSceneMstId)->questMstId;
  ObtainedStuffs obtained;
  for (const auto& wave : part.questWaveData) {
    for (const auto& drop : wave->dropRewardData)
      Grant(player, {drop->presentType, drop->objectId, drop->num}, obtained);
  }
  if (battle.friendPoint > 0) Grant(player, {"friendPoint", 0, battle.friendPoint}, obtained);
  // The fraction is cut off: 55 at a factor of 1.5 gives 82. The response later reports the 27
  // above the base as the campaign's share.
  const int exp = static_cast<int>(part.exp * CampaignFactor(player, questMstId, "expRateUp"));
  AddPlayerExp(player, exp);

  UpdateQuestBattleStatusRes response{.isSuccess = true, .userData = player.One<UserDataRecord>()};
  response.isGetFirstClearReward = CompletePart(player, part.questSceneMstId, part.partNum, obtained);
  // A report with isDead set counts as at least one fallen unit, even if its deadUnitCount is 0.
  AdvanceMissions(player, {part.questSceneMstId, std::max<int>(report.deadUnitCount, report.isDead)}, obtained,
                  response);
  // The mission screen shows what this achieved; the result announces only the stage's own missions.
  CountUpScreenMissions(player, "BATTLE_CLEAR");
  if (battle.friendUserId != 0) FriendshipWith(player, battle.friendUserId)->lastQuestBringTime = player.Now();
  response.ownFollowCount = FollowCount(player);
  response.userTutorialData = player.One<UserTutorialDataRecord>();
  response.cardDataList = obtained.cardDataList;
  response.itemDataList = obtained.itemDataList;
  response.musicDataList = obtained.musicDataList;
  response.questProgressDataList = obtained.questProgressDataList;
  response.rewardDiff =
      MakeShared<RewardDiff>(CampaignShare(0), CampaignShare(exp - part.exp), CampaignShare(0), CampaignShare(0));
  // A fixed party has no deck of the player's, so it deepens no bonds.
  if (battle.deckDataId != 0)
    response.pictorialExpertDataList = DeepenBonds(player, *battle.data->deckData, part.expertPoint);
  // TodaysLimit first clears a count left from another day, so the first win after midnight is
  // counted as 1.
  response.questUserLimitData = TodaysLimit(player, questMstId);
  if (response.questUserLimitData) ++response.questUserLimitData->clearCount;
  return response;
}

LUMO_RECORD_TYPE(QuestBattle);

}  // namespace Lumo::Server
