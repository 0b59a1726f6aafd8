/*
 * Turns chapter records into a list of open chapters and a list of those not open. Build picks the
 * path by QuestType: special chapters go through MakeSpecialChapter, other types through
 * MakeQuestListByLocalDB, and ended events fill the second list. Describe sets the fields that the
 * paths share, and they add their own flags. For special chapters the daily and ticket rules
 * replace the lock taken from the schedule, so isOpen is derived at the end.
 */
#include "outgame/quest/chapter/quest_chapter_builder.h"

#include "api/server_time_utility.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_scene_logic.h"

namespace Lumo {

namespace {

using Kind = QuestTransitionData;
using SpKind = QuestCommonConst::SpQuestType;

SharedList<QuestMstRecord> ChaptersOf(int questType) {
  return QuestQuery::BySortNum(QuestMstModelRepository::Instance()->GetListByQuestType(questType));
}

// When the chapter next opens or closes.
DateTime WindowTime(const QuestMstRecord& chapter, const SharedList<QuestSceneMstRecord>& stages) {
  // An open window wins and gives its closing time. Otherwise the schedules of the stages decide;
  // a result of kNever makes MakeSpecialChapter drop the chapter.
  if (const auto window = QuestQuery::OpenWindow(chapter.questMstId)) return window->closeTime;
  SharedList<QuestScheduleMstRecord> schedules;
  for (const auto& stage : stages) {
    seq::Append(schedules, QuestScheduleMstModelRepository::Instance()->GetListByQuestSceneMstIdAndQuestType(
                               stage->questSceneMstId, chapter.questType));
  }
  return QuestQuery::NextScheduleChange(schedules);
}

bool IsFirstCleared(const Shared<QuestSceneMstRecord>& stage) {
  const auto progress = QuestQuery::Progress(stage->questSceneMstId);
  return progress && progress->isGetFirstClearReward == 1;
}

bool IsNewStage(const Shared<QuestSceneMstRecord>& stage) {
  const auto& badges = PlayerMng::Instance()->QuestNewGetDataLsd.Value;
  const int id = stage->questSceneMstId;
  // Any progress ends the badge, whatever the badge data says. Without progress, a stage that the
  // data doesn't know yet counts as new.
  return !QuestQuery::Progress(id) && (!badges->IsAddedSceneData(id) || badges->IsNew(id));
}

void SettingAlwaysLimitQuest(QuestChapterData& data, const QuestMstRecord& chapter) {
  // Drops the lock worked out from the schedule: from here on the daily count alone can lock the
  // chapter.
  data.isLock = false;
  data.strOpenRequirement = UserTutorialDataRepository::Instance()->GetOpenConditionsString(chapter.questMstId);
  if (!data.strOpenRequirement.empty()) {
    data.isLockCountDown = false;
    return;
  }
  data.baseLimitClearCount = chapter.limitClearCount;
  const auto today = QuestLimitUserDataModelRepository::Instance()->GetByQuestMstId(chapter.questMstId);
  if (!today) return;
  data.isLimitQuestPlay = true;
  data.userLimitQuestClearCount = today->clearCount;
  // With a limit of 3, 2 clears keep it open. The third locks it, gives the text 0 and 3 as its
  // numbers, and sets the opening to the start of the next day in server time.
  if (today->clearCount < chapter.limitClearCount) return;
  data.isLock = true;
  data.strOpenRequirement = Localize(QuestUIMessage::QUEST_UPPER_LIMIT_CHALLENGE,
                                     chapter.limitClearCount - today->clearCount, chapter.limitClearCount);
  data.dateTimeOpen = ServerTimeUtility::Now().Date().AddDays(1);
}

void SettingTicketLimitQuest(QuestChapterData& data, const QuestMstRecord& chapter) {
  data.strOpenRequirement = UserTutorialDataRepository::Instance()->GetOpenConditionsString(chapter.questMstId);
  data.isOpenButton = data.strOpenRequirement.empty();
  if (data.isOpenButton) {
    const auto ticket = QuestLimitUserDataModelRepository::Instance()->GetByQuestMstId(chapter.questMstId);
    data.baseLimitClearCount = chapter.limitClearCount;
    data.userLimitQuestClearCount = ticket ? ticket->clearCount : 0;
    // Takes a record as well as room under the limit: with a limit of 1, a record with 0 clears
    // can be played, but neither 1 clear nor a missing record can. While an open condition is
    // unmet, the lock below reads the flag as it came in.
    data.isLimitQuestPlay = ticket && ticket->clearCount < chapter.limitClearCount;
  }
  data.isLock = !data.isLimitQuestPlay;
  data.isLockCountDown = data.isLimitQuestPlay;
}

}  // namespace

QuestChapterBuilder::Lists QuestChapterBuilder::Build() const {
  const bool isBeginning =
      UserTutorialDataRepository::Instance()->GetUserTutorialData()->questClear1_3 == CommonConst::USER_TUTORIAL_CLOSE;
  // While questClear1_3 is still closed, special and event chapters stay hidden; the other types
  // are listed regardless.
  if (QuestType == Kind::TYPE_SPECIAL) return isBeginning ? Lists() : MakeSpecialQuestListByLocalDB();
  if (QuestType == Kind::TYPE_EVENT && isBeginning) return {};
  Lists lists{.open = MakeQuestListByLocalDB()};
  if (QuestType == Kind::TYPE_EVENT && !IsRemineMode) lists.noOpen = MakeOldQuestListByLocalDB();
  return lists;
}

QuestChapterData QuestChapterBuilder::Describe(const QuestMstRecord& chapter) const {
  const char* folder = QuestType == Kind::TYPE_SPECIAL ? "Asset/Image/Quest/QuestBoard/" : "Asset/Image/Quest/Chapter/";
  return {.iQuestMstId = chapter.questMstId,
          .iQuestType = QuestType,
          .strName = chapter.name,
          .strSpriteName = folder + chapter.imageName + ".png",
          .isRemain = IsRemineMode};
}

std::vector<QuestCampaignData> QuestChapterBuilder::GetCampaignList(const QuestMstRecord& chapter) const {
  if (IsRemineMode) return {};
  return QuestCampaignLogic::GetOpenCampaigns(chapter.questMstId, chapter.questType);
}

std::vector<QuestChapterData> QuestChapterBuilder::MakeQuestListByLocalDB() const {
  const int level = static_cast<int>(difficulty);
  const auto isRecallable = [&](const auto& chapter) {
    // Tests that the chapter has started, not that it is still open, so ended ones can be listed
    // too.
    return chapter->baseQuestMstId == 0 && QuestMasterEntity(chapter, level).IsStarted();
  };
  const auto listed = IsRemineMode ? seq::Where(ChaptersOf(QuestType), isRecallable)
                                   : QuestQuery::BySortNum(QuestLogic::GetOpenQuestQuery(QuestType, level));

  std::vector<QuestChapterData> chapters;
  for (const auto& chapter : listed) {
    const QuestSceneLogic logic(chapter->questMstId, difficulty);
    const auto stages = IsRemineMode ? logic.GetQuestListByRemain() : logic.GetQuestSceneList();
    // Outside this mode a chapter without stages stays in the list, locked, because it has no open
    // stage.
    if (IsRemineMode && stages.empty()) continue;

    // The reference holds until the next emplace_back, which may move the elements, so it must not
    // outlive this pass.
    QuestChapterData& data = chapters.emplace_back(Describe(*chapter));
    data.isLock = !seq::Any(stages, [](const auto& stage) { return stage->isOpen; });
    data.isNew = seq::Any(stages, [](const auto& stage) { return stage->isNew; });
    // All is true for an empty list, hence the check: a chapter without stages isn't clear.
    data.isClear = !stages.empty() && seq::All(stages, [](const auto& stage) { return stage->isClear; });
    data.campaignList = GetCampaignList(*chapter);
    if (const auto first = data.isLock ? QuestLogic::GetOpenRequirementSceneMst(chapter->questMstId, level) : nullptr) {
      data.strOpenRequirement = QuestLogic::GetChapterOpenRequirement(first);
      data.iRequirementSceneMstId = first->questSceneMstId;
    }
  }
  return chapters;
}

std::vector<QuestChapterData> QuestChapterBuilder::MakeOldQuestListByLocalDB() const {
  std::vector<QuestChapterData> chapters;
  for (const auto& chapter : ChaptersOf(Kind::TYPE_EVENT)) {
    if (seq::Contains(QuestCommonConst::collaboEventIdList, chapter->questMstId) || chapter->baseQuestMstId >= 1)
      continue;
    const QuestMasterEntity entity(chapter, static_cast<int>(difficulty));
    // Not being open isn't enough: an event yet to start isn't open either, so the start is tested
    // too.
    if (!entity.IsStarted() || entity.IsOpen() || entity.IsClearSenarioQuest()) continue;
    QuestChapterData& data = chapters.emplace_back(Describe(*chapter));
    data.isOpen = false;
    data.isLock = data.isOpenButton = true;
  }
  return chapters;
}

QuestChapterBuilder::Lists QuestChapterBuilder::MakeSpecialQuestListByLocalDB() const {
  SharedList<QuestMstRecord> chapters;
  // Gathered over all kinds before sorting, so the order runs across kinds; the split below keeps
  // it within both lists.
  for (SpKind kind : EnumValues<SpKind>()) seq::Append(chapters, ChaptersOf(static_cast<int>(kind)));
  Lists lists;
  for (const auto& chapter : QuestQuery::BySortNum(chapters)) {
    if (const auto data = MakeSpecialChapter(chapter)) (data->isOpen ? lists.open : lists.noOpen).push_back(*data);
  }
  return lists;
}

std::optional<QuestChapterData> QuestChapterBuilder::MakeSpecialChapter(const Shared<QuestMstRecord>& chapter) const {
  const int level = static_cast<int>(difficulty);
  const auto stages = QuestSceneMstModelRepository::Instance()->GetListByQuestMstId(chapter->questMstId, level);
  const DateTime windowTime = WindowTime(*chapter, stages);
  if (windowTime == QuestQuery::kNever || (chapter->IsLimitQuest() && !QuestMasterEntity(chapter, level).IsOpen()))
    return std::nullopt;

  const auto kind = static_cast<SpKind>(chapter->questType);
  const bool isWindowOpen = QuestQuery::OpenWindow(chapter->questMstId) != nullptr;
  QuestChapterData data = Describe(*chapter);
  data.questType = chapter->questType;
  // An open window of the chapter opens all its stages; otherwise one open stage will do. Without
  // stages it is locked even during a window.
  data.isLock =
      !seq::Any(stages, [&](const auto& stage) { return isWindowOpen || QuestSceneMasterEntity(stage).IsOpen(); });
  // This kind isn't shown while locked, where others can go to the list of chapters not open.
  if (data.isLock && kind == SpKind::FP) return std::nullopt;
  data.isClear = seq::All(stages, IsFirstCleared);
  data.isNew = seq::Any(stages, IsNewStage);
  data.isLockCountDown = true;
  data.isOpenButton = data.isLock && (kind == SpKind::STRENGTH || kind == SpKind::EVO || kind == SpKind::LIMIT_TICKET);
  data.campaignList = GetCampaignList(*chapter);

  // Both helpers overwrite flags set above, so they have to come after them. For the remaining
  // kinds windowTime is the opening time if locked and the closing time if open.
  if (QuestCommonConst::IsDailyLimitQuestType(chapter->questType)) {
    SettingAlwaysLimitQuest(data, *chapter);
  } else if (kind == SpKind::LIMIT_TICKET) {
    SettingTicketLimitQuest(data, *chapter);
  } else {
    (data.isLock ? data.dateTimeOpen : data.dateTimeClose) = windowTime;
  }
  // Comes last, since the helpers can change isLock; MakeSpecialQuestListByLocalDB picks the list
  // by it.
  data.isOpen = !data.isLock;
  return data;
}

}  // namespace Lumo
