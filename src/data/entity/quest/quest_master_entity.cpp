/*
 * Joins a quest chapter to its scenes and event schedule, and works out from the player's progress
 * whether it is open and how much of its story is done. The constructor loads the scenes and the
 * schedule once, and the other methods walk that list. Progress is looked up at each call, but a
 * story found complete is also written to the player's save, which later calls consult first.
 */
#include "data/entity/quest/quest_master_entity.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/quest_common_const.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/master/event_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/quest_repositories.h"

namespace Lumo {

namespace {

constexpr size_t QuestIdDigits = 3;

bool IsDone(int questSceneMstId) {
  const auto progress = QuestProgressDataModelRepository::Instance()->GetByMstId(questSceneMstId);
  // A scene without a progress row is not done; with one, any valid value except 1 counts as done.
  return progress && progress->valid != 1;
}

bool HasScenario(const Shared<QuestSceneMstRecord>& scene) {
  return !QuestSceneMasterEntity(scene).GetAllScenarioList().empty();
}

}  // namespace

// The record must not be null, since the base is copied from it. The base is built before
// _questSchedule, so questMstId is already set when the schedule is looked up.
QuestMasterEntity::QuestMasterEntity(const Shared<QuestMstRecord>& questMstRecord, int difficulty)
    : QuestMstRecord(*questMstRecord),
      _questSchedule(EventQuestMstWithScheduleModelRepository::Instance()->GetByMstId(questMstId)) {
  const auto scenes = QuestSceneMstModelRepository::Instance();
  _sceneMstRecordList = seq::SortedBy(
      difficulty < 1 ? scenes->GetListByQuestMstId(questMstId) : scenes->GetListByQuestMstId(questMstId, difficulty),
      [](const auto& scene) { return scene->sortNum; });
}

bool QuestMasterEntity::IsOpen() const {
  if (_questSchedule) return _questSchedule->IsOpen();
  // An open prologue alone does not open the chapter, whereas IsStarted below counts prologues
  // too. A chapter with neither schedule nor scenes is closed.
  return seq::Any(_sceneMstRecordList,
                  [](const auto& scene) { return !scene->isPrologue && QuestSceneMasterEntity(scene).IsOpen(); });
}

bool QuestMasterEntity::IsStarted() const {
  if (_questSchedule) return _questSchedule->IsStarted();
  return seq::Any(_sceneMstRecordList, [](const auto& scene) { return QuestSceneMasterEntity(scene).IsStarted(); });
}

bool QuestMasterEntity::HasPrologueQuest() const {
  return seq::Any(_sceneMstRecordList, [](const auto& scene) { return scene->isPrologue; });
}

bool QuestMasterEntity::IsClearPrologueQuest() const {
  // Scenes that are not prologues pass at once, so a chapter without a prologue counts as cleared.
  return seq::All(_sceneMstRecordList,
                  [](const auto& scene) { return !scene->isPrologue || IsDone(scene->questSceneMstId); });
}

bool QuestMasterEntity::IsScenarioQuest() const {
  return seq::Any(_sceneMstRecordList, [](const auto& scene) { return !scene->isPrologue && HasScenario(scene); });
}

bool QuestMasterEntity::IsClearSenarioQuest() const {
  // The saved answer comes first and spares the scan, so a chapter once found complete stays so
  // even if its progress rows change.
  if (PlayerMng::Instance()->QuestChapterSkipOptionLsd.Value->IsSkipByQuestMstId(questMstId)) return true;
  for (const auto& scene : _sceneMstRecordList) {
    // Prologues, epilogues and scenes without a scenario cannot hold the story back. If no other
    // scene is left, the loop ends without a false and the chapter is saved as complete.
    if (scene->isPrologue || scene->isEpilogue || !HasScenario(scene)) continue;
    if (!IsDone(scene->questSceneMstId) && !IsDoneInReprint(scene->questSceneMstId)) return false;
  }
  PlayerMng::Instance()->QuestChapterSkipOptionLsd.Value->AddSkipQuestMsdId(questMstId);
  PlayerMng::Instance()->QuestChapterSkipOptionLsd.Save();
  return true;
}

// A reprinted scene's id is the original's with the reprint's quest id in place of its first three digits.
SharedList<QuestProgressDataRecord> QuestMasterEntity::ReprintProgress(int questMstId, int questSceneMstId) {
  const std::string original = std::to_string(questSceneMstId);
  // substr throws when its start lies past the end of the string, so shorter ids have to leave
  // here.
  if (original.size() < QuestIdDigits) return {};
  SharedList<QuestProgressDataRecord> rows;
  for (const auto& reprint : QuestMstModelRepository::Instance()->GetListByBaseQuestMstId(questMstId)) {
    // For example, scene 1230104 of quest 123 and a reprint with quest id 456 give "456" + "0104",
    // so 4560104 is looked up. A text that does not parse as an int is skipped.
    const auto id = str::TryParseInt(std::to_string(reprint->questMstId) + original.substr(QuestIdDigits));
    if (const auto progress = id ? QuestProgressDataModelRepository::Instance()->GetByMstId(*id) : nullptr)
      rows.push_back(progress);
  }
  return rows;
}

bool QuestMasterEntity::IsDoneInReprint(int questSceneMstId) const {
  return seq::Any(ReprintProgress(questMstId, questSceneMstId),
                  [](const auto& progress) { return progress->valid == 0; });
}

bool QuestMasterEntity::IsPlayLimitQuest() const {
  if (!QuestCommonConst::IsLimitQuest(questType)) return false;
  const auto count = QuestLimitUserDataModelRepository::Instance()->GetByQuestMstId(questMstId);
  // No count row means that no clear is recorded, so plays are left. With a limit of 3, a count of
  // 2 still allows a play and 3 does not.
  return !count || count->clearCount < limitClearCount;
}

}  // namespace Lumo
