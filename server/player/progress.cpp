/*
 * Keeps which scenes the player can enter and has cleared, as progress rows. A clear updates the
 * scene's row, raises its feature flag, then walks the master scenes for those that have become
 * reachable, and hands all these rows back together. A scene gets no second row, since both ways
 * of opening one look for an existing row first.
 */
#include "server/player/progress.h"

#include <algorithm>

#include "data/master/records/quest.h"
#include "data/master/records/quest_part.h"
#include "data/player/records/user_records.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int HiddenUntilReleased = 2;

struct Unlock {
  int questSceneMstId;
  int UserTutorialDataRecord::* flag;
};

constexpr Unlock Unlocks[] = {
    {101003, &UserTutorialDataRecord::questClear1_3},
    {101004, &UserTutorialDataRecord::questClear1_10},
    {101040, &UserTutorialDataRecord::questClear1_20},
    {103020, &UserTutorialDataRecord::questClear3_20},
};

Shared<QuestProgressDataRecord> ProgressOf(Player& player, int questSceneMstId) {
  return FindOwn(player, &QuestProgressDataRecord::questSceneMstId, questSceneMstId);
}

// Stories and prologues are marked as watched by losing `valid`. Any other stage would drop off its list.
bool IsWatchedOnce(Player& player, int questSceneMstId) {
  constexpr int kFirstStoryKind = 14, kLastStoryKind = 17;
  const auto scene = Require(FindMaster(player, &QuestSceneMstRecord::questSceneMstId, questSceneMstId));
  const int kind = Require(FindMaster(player, &QuestMstRecord::questMstId, scene->questMstId))->questType;
  return scene->isPrologue || (kind >= kFirstStoryKind && kind <= kLastStoryKind);
}

// A previous scene of 0 means that there is none, and so blocks nothing.
bool IsOutOfTheWay(Player& player, int previousSceneMstId) {
  const auto progress = ProgressOf(player, previousSceneMstId);
  return previousSceneMstId == 0 || (progress && progress->IsCleared());
}

}  // namespace

Shared<QuestProgressDataRecord> OpenScene(Player& player, int questSceneMstId) {
  if (const auto open = ProgressOf(player, questSceneMstId)) return open;
  const auto progress = AddRow<QuestProgressDataRecord>(player);
  progress->questSceneMstId = questSceneMstId;
  progress->valid = 1;
  return progress;
}

SharedList<QuestProgressDataRecord> OpenReachableScenes(Player& player) {
  SharedList<QuestProgressDataRecord> opened;
  for (const auto& scene : player.Master<QuestSceneMstRecord>()) {
    // The stage list shows a hidden scene as open once its previous scene is cleared, whatever else releases it.
    const bool waitsForRelease =
        scene->appearanceType == HiddenUntilReleased && (scene->releaseSerial > 0 || scene->prevQuestSceneMstId == 0);
    // A hidden scene with no previous one has to be held back here: 0 counts as cleared, so it
    // could open at once. One with previous scene 101003 and a release serial of 0 goes on to the
    // check below.
    if (waitsForRelease || ProgressOf(player, scene->questSceneMstId)) continue;
    if (IsOutOfTheWay(player, scene->prevQuestSceneMstId) && IsOutOfTheWay(player, scene->subPrevQuestSceneMstId))
      opened.push_back(OpenScene(player, scene->questSceneMstId));
  }
  return opened;
}

SharedList<QuestProgressDataRecord> ClearScene(Player& player, int questSceneMstId) {
  const auto progress = OpenScene(player, questSceneMstId);
  const auto parts =
      FindAll(player.Master<QuestPartMstRecord>(), &QuestPartMstRecord::questSceneMstId, questSceneMstId);
  // All the stage's parts count as done: 3 part rows for the scene give 3.
  progress->progress = seq::Size(parts);
  if (IsWatchedOnce(player, questSceneMstId)) progress->valid = 0;
  progress->updatedTime = player.Now();
  ++progress->clearCount;
  for (const Unlock& unlock : Unlocks) {
    int& flag = (*player.One<UserTutorialDataRecord>()).*unlock.flag;
    // A flag already above 1 keeps its value, and a repeated clear changes nothing.
    if (unlock.questSceneMstId == questSceneMstId) flag = std::max(flag, 1);
  }
  SharedList<QuestProgressDataRecord> changed = {progress};
  // Comes after the row is updated, as the search asks that row whether the scene is cleared.
  seq::Append(changed, OpenReachableScenes(player));
  return changed;
}

}  // namespace Lumo::Server
