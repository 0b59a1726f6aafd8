// Talk-only stages, opening chapters with items, and the missions of the stage list.
#include "data/master/records/quest.h"
#include "api/records/mission_records.h"
#include "api/records/quest_records.h"
#include "data/master/records/mission.h"
#include "data/master/records/quest_part.h"
#include "server/battle/quest_rewards.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/progress.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

// Answers the requests that open or advance quests without a battle, and reports mission progress.
// The opening handlers share one order: check the chapter and the item, charge one item, then
// write the opened rows and answer with the item's remaining stack. Talk-only parts go through
// CompletePart, whose obtained lists fill the answer.
constexpr int kEvent = 3, kStrength = 4, kEvolution = 5, kTicket = 11;
// Item ids that a request must name. The ticket type has none here, as each chapter carries its
// own in openItemMstId.
constexpr int kStrengthKey = 30, kEvolutionKey = 31, kBookmark = 163;
constexpr int kOpenMinutes = 30;
// This text and the next go out in the answer's error field, while the other failures are thrown
// as a Refusal.
constexpr char kNoItem[] = "アイテムが足りません。";
constexpr char kOpenAlready[] = "すでに開放されています。";

// A story is a stage without battles; read again, it counts again, as a daily mission to read one asks.
bool IsStoryReadToItsEnd(const SharedList<QuestPartMstRecord>& parts, int partNum) {
  // Of three parts without waves, part 3 ends the story and part 2 does not. A single part with
  // waves makes the stage no story at all.
  return partNum >= seq::Size(parts) && seq::All(parts, [](const auto& part) { return part->waveNum == 0; });
}

StartTalkOnlyQuestRes PlayTalk(Player& player, const StartTalkOnlyQuestReq& request) {
  const auto parts =
      FindAll(player.Master<QuestPartMstRecord>(), &QuestPartMstRecord::questSceneMstId, request.questSceneMstId);
  // A part with waves is turned away, so that it can't be completed without its battle.
  if (Require(Find(parts, &QuestPartMstRecord::partNum, request.partNum))->waveNum > 0)
    throw Refusal("バトルのあるクエストです。");
  // Runs before the check below, so that a scene it opens now already has its progress row.
  OpenReachableScenes(player);
  if (!FindOwn(player, &QuestProgressDataRecord::questSceneMstId, request.questSceneMstId))
    throw Refusal("まだ開放されていません。");
  ObtainedStuffs obtained;
  const bool isFirstClear = CompletePart(player, request.questSceneMstId, request.partNum, obtained);
  if (IsStoryReadToItsEnd(parts, request.partNum))
    CountUpScreenMissions(player, "STORY_WATCH", request.questSceneMstId);
  return {.isSuccess = true,
          .questProgressDataList = obtained.questProgressDataList,
          .musicDataList = obtained.musicDataList,
          .isGetFirstClearReward = isFirstClear};
}
LUMO_ENDPOINT(Endpoints::StartTalkOnlyQuest, PlayTalk);

// Event chapters fall to the refusal as well: they are opened by OpenPastEvent.
int KeyOf(const QuestMstRecord& chapter) {
  switch (chapter.questType) {
    case kStrength:
      return kStrengthKey;
    case kEvolution:
      return kEvolutionKey;
    case kTicket:
      return chapter.openItemMstId;
    default:
      throw Refusal("アイテムでは開放できないクエストです。");
  }
}

CreateQuestOpenDataRes OpenChapter(Player& player, const CreateQuestOpenDataReq& request) {
  const auto chapter = Require(FindMaster(player, &QuestMstRecord::questMstId, request.questMstId));
  if (request.itemMstId != KeyOf(*chapter)) throw Refusal("このアイテムでは開放できません。");
  // An opening sent again once its answer was lost finds the chapter open, and is answered with what the key opened.
  const auto window = FindOwn(player, &QuestOpenDataRecord::questMstId, request.questMstId);
  // Answered before the charge, so a repeated request costs no second key.
  if (window && player.Now() < window->closeTime) return {.error = kOpenAlready, .questOpenData = window};
  const auto plays = FindOwn(player, &QuestLimitUserDataRecord::questMstId, request.questMstId);
  // A ticket chapter counts as open while plays are left. With a limit of 3, a clearCount of 1 is
  // still open, and 3 lets another ticket be used.
  if (chapter->questType == kTicket && plays && plays->clearCount < chapter->limitClearCount)
    return {.error = kOpenAlready, .questUserLimitData = plays, .itemData = ItemStack(player, request.itemMstId)};
  // The last thing that can fail: nothing is opened until the item is paid.
  if (!Charge(player, CostType::item, request.itemMstId, 1)) return {.error = kNoItem};

  // The stack is read after the charge, so the client sees what is left.
  CreateQuestOpenDataRes response{.isSuccess = true, .itemData = ItemStack(player, request.itemMstId)};
  if (chapter->questType == kTicket) {
    response.questUserLimitData = TodaysLimit(player, request.questMstId);
    // Back to 0, so the ticket gives the full number of plays again.
    response.questUserLimitData->clearCount = 0;
  } else {
    // An expired window's row is used again instead of adding a second one for the chapter.
    response.questOpenData = FindOrAdd(player, &QuestOpenDataRecord::questMstId, request.questMstId);
    response.questOpenData->startTime = player.Now().AddMinutes(-1);  // The client's clock may be a little behind.
    // Counted from now and not from startTime: opened at 12:00, the window runs from 11:59 to
    // 12:30.
    response.questOpenData->closeTime = player.Now().AddMinutes(kOpenMinutes);
  }
  return response;
}
LUMO_ENDPOINT(Endpoints::CreateQuestOpenData, OpenChapter);

// The event's stages count as seen from then on.
OpenEventQuestProgressDataRes OpenPastEvent(Player& player, const OpenEventQuestProgressDataReq& request) {
  // Chapter type and item are both settled before the bookmark is charged.
  if (Require(FindMaster(player, &QuestMstRecord::questMstId, request.questMstId))->questType != kEvent ||
      request.itemMstId != kBookmark) {
    throw Refusal("このアイテムでは開放できません。");
  }
  if (!Charge(player, CostType::item, kBookmark, 1)) return {.error = kNoItem};
  OpenEventQuestProgressDataRes response{.isSuccess = true, .itemData = ItemStack(player, kBookmark)};
  for (const auto& stage :
       FindAll(player.Master<QuestSceneMstRecord>(), &QuestSceneMstRecord::questMstId, request.questMstId)) {
    // The list holds the same record that is changed below, so the answer carries the new values.
    const auto progress = response.questProgressDataList.emplace_back(OpenScene(player, stage->questSceneMstId));
    // Raises 0 to 1 but leaves a higher count, such as 4, as it is.
    progress->clearCount = std::max(progress->clearCount, 1);
    progress->valid = 0;
  }
  return response;
}
LUMO_ENDPOINT(Endpoints::OpenEventQuestProgressData, OpenPastEvent);

UserMissionDataByMstIdsRes MissionStatus(Player& player, const UserMissionDataByMstIdsReq& request) {
  // Gives one entry for each requested id, in the order asked.
  return {.UserMissionDataList =
              seq::Select(request.missionMstIdList, [&](int id) { return MissionProgress(player, id); })};
}
LUMO_ENDPOINT(Endpoints::GetUserMissionDataByMissionMstIdList, MissionStatus);

}  // namespace

}  // namespace Lumo::Server
