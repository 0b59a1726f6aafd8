/*
 * Builds the rows of a story chapter's stage list in one of two forms. The normal list carries
 * lock, progress and reward state for each stage, while the recall list holds only watched stages
 * with a scenario to replay. Both start from the same selection by stage type and the same basic
 * description, and both keep the order of the stage records.
 */
#include "outgame/story/story_scene_logic.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/quest_common_const.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/master/quest_part_repositories.h"

namespace Lumo {
namespace {

constexpr int kOnePart = 3;

// Fills only what both lists share. What a caller does not add afterwards keeps its default.
Shared<QuestSceneEntry> Describe(const QuestSceneMstRecord& stage) {
  const auto entry = MakeShared<QuestSceneEntry>();
  entry->iQuestId = stage.questSceneMstId;
  entry->strName = stage.name;
  entry->iViewType = stage.viewType;
  entry->strSceneDetailPath = "Asset/Image/Quest/Snap/Detail/" + stage.imageDetailName + ".png";
  entry->strSceneIconPath = Format("Asset/Image/Quest/Snap/Icon/{0}.png", stage.questSceneMstId);
  return entry;
}

// With no progress record, or with one whose valid is 1, the reprints decide: a single one with
// valid 0 is enough.
bool IsWatched(const QuestSceneMstRecord& stage) {
  const auto progress = QuestQuery::Progress(stage.questSceneMstId);
  return (progress && progress->valid != 1) ||
         seq::Any(QuestMasterEntity::ReprintProgress(stage.questMstId, stage.questSceneMstId),
                  [](const auto& reprint) { return reprint->valid == 0; });
}

}  // namespace

SharedList<QuestSceneMstRecord> StorySceneLogic::OnePartStages() const {
  return seq::Where(GetSceneMstList(0), [](const Stage& stage) { return stage->type == kOnePart; });
}

// Shows locked stages only up to the first one that names a previous stage. If A is open, B is
// locked behind stage 11 and C is locked too, B sets gate to 11 and C is skipped. Open stages
// after that are still listed. A locked stage whose previous id is 0 leaves the gate at 0, so the
// next locked one is listed as well.
SharedList<QuestSceneEntry> StorySceneLogic::GetQuestSceneList(
    const SharedList<QuestProgressDataRecord>& newOpenList) const {
  SharedList<QuestSceneEntry> rows;
  int gate = 0;
  for (const Stage& stage : OnePartStages()) {
    Shared<MissionMstRecord> mission;
    if (!QuestSceneMasterEntity(stage).IsOpen() || IsHiddenByPictorial(stage) || IsHiddenByMission(stage, mission))
      continue;
    const Progress progress = QuestQuery::Progress(stage->questSceneMstId);
    bool isLock = false;
    IsViewQuestScene(stage, progress, isLock);
    if (isLock && gate != 0) continue;
    if (isLock) gate = stage->prevQuestSceneMstId;
    const bool isNewOpen = seq::Any(
        newOpenList, [&](const Progress& opened) { return opened->questSceneMstId == stage->questSceneMstId; });
    rows.push_back(
        MakeSceneData(isNewOpen ? EnumAnimSceneType::Unlock : EnumAnimSceneType::None, stage, progress, isLock));
  }
  return rows;
}

Shared<QuestSceneEntry> StorySceneLogic::MakeSceneData(EnumAnimSceneType animType, const Stage& sceneMst,
                                                       const Progress& progress, bool isLock) const {
  const int id = sceneMst->questSceneMstId;
  const auto entry = Describe(*sceneMst);
  entry->enumAnimType = animType;
  entry->iQuestSceneType = sceneMst->type;
  entry->isOpen = !isLock;
  // Without a first part, the stamina, level and wave fields keep their defaults.
  if (const auto part = QuestQuery::Part(id, 1)) {
    entry->iAp = part->stamina;
    entry->iLv = part->recommendLevel;
    entry->iWave = part->waveNum;
  }
  entry->iUnderWayNum = seq::Size(QuestPartMstModelRepository::Instance()->GetByQuestSceneMstId(id));
  entry->iPartNum = progress ? progress->progress : 0;
  entry->iClearCount = progress ? progress->clearCount : 0;
  entry->isNew = PlayerMng::Instance()->QuestNewGetDataLsd.Value->IsNew(id);
  // With one part and a progress of 1 the stage is clear. An earlier clear also counts, whatever
  // the present progress says.
  entry->isClear = entry->iUnderWayNum == entry->iPartNum || entry->iClearCount > 0;
  entry->isExistFirstReward = !sceneMst->presentType.empty();
  entry->isGotFirstReward = entry->isExistFirstReward && progress && progress->isGetFirstClearReward == 1;
  if (isLock) entry->strOpenRequirement = GetOpenRequirement(sceneMst);
  entry->dateClose = GetCloseTime(id);
  return entry;
}

// Does not ask whether a stage is still open, so a watched one stays available here, and each row
// is marked open.
SharedList<QuestSceneEntry> StorySceneLogic::GetQuestListByRemain() const {
  SharedList<QuestSceneEntry> rows;
  for (const Stage& stage : OnePartStages()) {
    if (QuestSceneMasterEntity(stage).GetAllScenarioList().empty() || !IsWatched(*stage)) continue;
    rows.push_back(Describe(*stage));
    rows.back()->isRemain = rows.back()->isOpen = true;
  }
  return rows;
}

}  // namespace Lumo
