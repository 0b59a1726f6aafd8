/*
 * Turns two snapshots of the player and the battle's result into plain values that the result view
 * can show without further sums. QuestResultViewData::Of is the entry: it calls StatusOf for the
 * player, FollowOffer for the helper and CardRow for each card, and lists the stage's missions
 * itself. Player experience, bond and super awakening all go through QuestResultGrowth::Between,
 * each with its own function for what a level needs. Nothing is stored here, but the master data
 * must hold the levels that are looked up.
 */
#include "outgame/quest/result/quest_result_data.h"

#include "api/records/quest_battle_records.h"
#include "battle/data/stage_data.h"
#include "core/localize/localize_manager.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_result_data_entity.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/records/pictorial_records.h"
#include "data/player/records/user_records.h"
#include "kits/web_view/page.h"
#include "outgame/quest/quest_friend_status.h"
#include "screen/transition/quest_result_transition_data.h"

namespace Lumo {

namespace {

Shared<UserLevelMstRecord> UserLevel(int level) { return UserLevelMstModelRepository::Instance()->GetByLevel(level); }

// The member pointer picks which kind of gain to read from the shared diff. Without a gain or a
// diff all parts stay 0, so no bonus is shown beside a gain of nothing. The bonus field is not
// filled here and keeps its 0.
QuestResultBonus BonusOf(int gain, const Shared<RewardDiff>& diff, Shared<RewardSkillValue> RewardDiff::* kind) {
  const Shared<RewardSkillValue> parts = gain > 0 && diff ? (*diff).*kind : nullptr;
  if (!parts) return {};
  return {
      .musicSkill = parts->musicSkillValue, .passiveSkill = parts->cardSkillValue, .campaign = parts->campaignValue};
}

AutoLapRewardClassItemData DropRow(const Shared<QuestDropRewardData>& drop) {
  using Box = QuestDropRewardData::BoxType;
  // A box type other than gold or rainbow counts as normal.
  EnumDeedBox box = EnumDeedBox::Normal;
  if (drop->treasureBoxType == Box::Gold) box = EnumDeedBox::Rare;
  if (drop->treasureBoxType == Box::Rainbow) box = EnumDeedBox::Rainbow;
  // The amount shown is the base plus the extra: 3 with 2 added gives 5. The last three values
  // only tell where an extra came from and are not added again.
  return {box,
          EnumName(drop->presentType),
          drop->objectId,
          drop->num + drop->addNum,
          drop->addEventNum,
          drop->addCardNum,
          drop->addMusicNum};
}

// Materials are not announced, and the stage list announces the first-clear card.
std::vector<int> CardsToAnnounce(std::vector<int> cardMstIds, const QuestSceneMstRecord& stage) {
  CardAttributeMstModelRepository::Instance()->RemoveAttributeDataList(cardMstIds);
  if (stage.presentType == "card") seq::Remove(cardMstIds, stage.objectId);
  return cardMstIds;
}

QuestResultStatusData StatusOf(const QuestResultTransitionData& result, const UserDataRecord& before,
                               const UserDataRecord& after, const QuestSceneMstRecord& stage) {
  const auto from = UserLevel(before.level), to = UserLevel(after.level);
  QuestResultStatusData status{
      .strStageName = stage.name, .iGoldNow = before.virtualMoney, .iGolAdd = after.virtualMoney - before.virtualMoney};
  status.exp = QuestResultGrowth::Between(before.level, before.exp, after.level, after.exp,
                                          [](int level) { return UserLevel(level)->exp; });
  status.expBonus = BonusOf(status.exp.iExpAdd, result.rewardDiff, &RewardDiff::exp);
  status.goldBonus = BonusOf(status.iGolAdd, result.rewardDiff, &RewardDiff::virtualMoney);
  // Filled even when the level has not changed, in which case each pair holds the same number
  // twice. The values follow the field order of QuestResultLevelUpData, so a new field there must
  // be matched here.
  status.levelUp = {from->level, to->level,    from->ap,   to->ap,         from->cost,
                    to->cost,    from->follow, to->follow, from->follower, to->follower};
  status.listItemData = seq::Select(result.questDropRewardDataList, DropRow);
  status.notOwnedCardMstIdList = CardsToAnnounce(result.notOwnedCardMstIdList, stage);
  status.strSubMission = result.achievementSubMissionTitleList;
  return status;
}

// The caller must pass a card that has an expert record after the battle, since that one is read
// unchecked. The record from before may be missing, as for a character's first bond points, and a
// default one then stands in for it.
QuestResultCardData CardRow(const QuestCardEntity& before, const QuestCardEntity& after,
                            const Shared<RewardDiff>& diff) {
  QuestResultCardData row{.cardDataRecord = after.CardData, .cardMstRecord = after.CardMst};
  const int rarity = CardMstModelRepository::Instance()->GetBaseRarityBySerial(after.CardMst->serial);
  const PictorialExpertDataRecord was =
      before.PictorialExpertData ? *before.PictorialExpertData : PictorialExpertDataRecord();
  row.expert = QuestResultGrowth::Between(
      was.expertLevel, was.expertExp, after.PictorialExpertData->expertLevel, after.PictorialExpertData->expertExp,
      Unowned([rarity](int level) {
        return ExpertLevelMstModelRepository::Instance()->GetByRarityAndLevel(rarity, level)->exp;
      }));
  row.expertBonus = BonusOf(row.expert.iExpAdd, diff, &RewardDiff::expertPoint);
  // Stays 0 without a level-up, so neither mark below can appear. A rise from 1 to 2 gives 2 and
  // sets the bonus mark, while a rise from 3 to 4 gives 4 and asks for a voice.
  const int newLevel = row.expert.IsLevelUp() ? row.expert.iLvNext : 0;
  row.isKiwamiBonus = newLevel == 2 || newLevel == 3;
  // The levels that open a voice, where the card's family has one that the room shows: a room not yet open, such as
  // one whose character joins later, has none to announce.
  row.isNewVoice = (newLevel == 1 || newLevel == 4) &&
                   CharacterVoiceMstModelRepository::Instance()->HasBondVoice(after.CardMst->serial, newLevel);

  const CardDataRecord &from = *before.CardData, &to = *after.CardData;
  // A higher level is proof enough, even if the experience within it is now lower. At an unchanged
  // level the experience must have grown, and the level must already be above 0.
  row.isGetSuperEvoExp = from.superEvolutionLevel < to.superEvolutionLevel ||
                         (from.superEvolutionLevel > 0 && from.superEvolutionExp < to.superEvolutionExp);
  if (row.isGetSuperEvoExp) {
    row.superEvo = QuestResultGrowth::Between(
        from.superEvolutionLevel, from.superEvolutionExp, to.superEvolutionLevel, to.superEvolutionExp, [](int level) {
          const auto step = SuperEvolutionLevelMstModelRepository::Instance()->GetSingleMstByLevel(level);
          // A level without a row needs nothing more, and the 0 makes the gauge show as full.
          return step ? step->nextLevelExp : 0;
        });
  }
  return row;
}

QuestResultFriendData FollowOffer(const QuestResultTransitionData& result, const QuestResultDataEntity& after) {
  return QuestResultFriendData::Offer(after.FriendData, result.ownFollowCount, result.helperFollowerCount,
                                      after.UserData->level);
}

}  // namespace

QuestResultFriendData QuestResultFriendData::Offer(const Shared<QuestFriendListDataRecord>& helper, int ownFollowCount,
                                                   int helperFollowerCount, int ownLevel) {
  // The empty result has isNewFriend false, which tells the view that there is no offer.
  if (!helper || helper->friendStatus != FRIEND_HELPER) return {};
  QuestResultFriendData offer{.isNewFriend = true,
                              .viewFriendData = QuestFriendData::Of(helper),
                              .iFriendNum = ownFollowCount,
                              .iFriendMax = UserLevel(ownLevel)->follow};
  // The player's own limit is tested first, so its message wins when both sides are full. Reaching
  // the limit is enough: 50 of 50 already blocks the request.
  if (offer.iFriendNum >= offer.iFriendMax) {
    offer.strContents = Localize("あなたのフォロー人数がいっぱいのため、フォローできません。");
  } else if (helperFollowerCount >= UserLevel(helper->level)->follower) {
    offer.strContents = Localize("相手のフォロワー人数がいっぱいのため、フォローできません。");
  } else {
    offer.strContents = Localize("連れていったプレイヤーをフォローしますか？");
    offer.isEnableRequest = true;
  }
  return offer;
}

QuestResultGrowth QuestResultGrowth::Between(int levelBefore, int expBefore, int levelAfter, int expAfter,
                                             const Callback<int(int)>& expToPass) {
  QuestResultGrowth growth{levelBefore,           levelAfter,          expBefore, expAfter, expToPass(levelBefore),
                           expToPass(levelAfter), expAfter - expBefore};
  // Adds the need of each level left behind, because experience starts again from 0 in a new
  // level. From level 3 with 80 of 100 to level 5 with 10, where level 4 needs 150, the sum is 10
  // - 80 + 100 + 150 = 180.
  for (int level = levelBefore; level < levelAfter; ++level) growth.iExpAdd += expToPass(level);
  return growth;
}

QuestResultViewData QuestResultViewData::Of(const QuestResultTransitionData& result,
                                            const QuestResultDataEntity& before, const QuestResultDataEntity& after,
                                            int questSceneMstId, int partNum) {
  QuestResultViewData data{
      .viewStatusData = StatusOf(result, *before.UserData, *after.UserData, *QuestQuery::Stage(questSceneMstId)),
      .viewFriendData = FollowOffer(result, after),
      .strMission = result.achievementMissionTitleList};
  data.viewMusicData.isFixedDeck = QuestQuery::Part(questSceneMstId, partNum)->isFixedDeck == 1;
  // Stops at the shorter list, so an index is valid in both.
  for (size_t index = 0; index < std::min(before.CardEntity.size(), after.CardEntity.size()); ++index) {
    // A card without an expert record has no bond to show and gets no row.
    if (!after.CardEntity[index].PictorialExpertData) continue;
    data.viewMusicData.listCardData.push_back(
        CardRow(before.CardEntity[index], after.CardEntity[index], result.rewardDiff));
  }

  for (const auto& mission : MissionMstModelRepository::Instance()->GetListByQuestMissions(
           QuestQuery::kStageMissionCategory, questSceneMstId)) {
    // A mission found in both lists counts as cleared earlier, so it is not presented as new.
    const bool wasCleared = seq::Contains(result.clearedBattleMissionIds, mission->missionMstId);
    const bool isCleared = wasCleared || seq::Contains(result.clearBattleMissionIds, mission->missionMstId);
    // The index is taken before the mission is appended, so it equals the mission's own place.
    // With two missions already listed, the third is recorded as 2.
    if (isCleared)
      (wasCleared ? data.clearedMissionIndexList : data.clearMissionIndexList)
          .push_back(seq::Size(data.battleMissions));
    data.battleMissions.push_back({mission->missionTitle, mission->missionMstId, isCleared});
  }
  return data;
}

}  // namespace Lumo
