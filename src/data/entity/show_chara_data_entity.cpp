/*
 * Tracks, for each scene code, how far the featured character has advanced, and joins that saved
 * progress with its master stage. InsertOrReplaceByList moves the progress forward from a list of
 * quest results. CreateEntity reads it back and, if nothing is saved, rebuilds it from the
 * player's cleared quests and stores it.
 */
#include "data/entity/show_chara_data_entity.h"

#include "base/random.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/master/show_chara_repositories.h"
#include "data/player/character_repositories.h"
#include "data/player/quest_repositories.h"

namespace Lumo {

namespace {

Shared<ShowCharaDataRecord> MakeRow(int sceneCodeId, int progress) {
  const auto row = MakeShared<ShowCharaDataRecord>();
  row->sceneCodeId = sceneCodeId;
  row->progress = progress;
  return row;
}

}  // namespace

Shared<ShowCharaDataEntity> ShowCharaDataEntity::CreateEntity(int sceneCodeId) {
  const auto stored = ShowCharaDataModelRepository::Instance()->GetBySceneCodeId(sceneCodeId);
  if (!stored) return RepairDataRecord(sceneCodeId);
  const auto stage = ShowCharaChangeMstModelRepository::Instance()->GetRecord(sceneCodeId, stored->progress);
  // Saved progress can lie one above the last stage: clearing stage 3 of 3 saves 4, which has no
  // master row. The fallback then gives stage 3 again, while the saved row keeps its 4.
  return MakeShared<ShowCharaDataEntity>(stage ? stage : GetCurrentChangeMst(sceneCodeId), stored);
}

Shared<ShowCharaDetailMstRecord> ShowCharaDataEntity::GetRandomShowDetail(int showCode) {
  const auto details = ShowCharaDetailMstModelRepository::Instance()->GetListByShowCode(showCode);
  if (!details.empty()) return details.at(Random::Host().Range(0, seq::Size(details)));
  Debug::LogErrorFormat("指定の ShowCode={0} に該当する ShowCharaDetailMst が見つかりませんでした", showCode);
  return nullptr;
}

void ShowCharaDataEntity::InsertOrReplaceByList(const SharedList<QuestProgressDataRecord>& progressDataList) {
  if (progressDataList.empty()) return;
  // Looks only at the rows passed in, so quests cleared earlier count through the saved progress
  // alone.
  const auto isCleared = [&](int questSceneMstId) {
    return seq::Any(progressDataList,
                    [&](const auto& row) { return row->questSceneMstId == questSceneMstId && row->IsCleared(); });
  };
  SharedList<ShowCharaDataRecord> changed;
  for (const auto& stages : ShowCharaChangeMstModelRepository::Instance()->GetGroupListBySceneCodeId()) {
    const int sceneCodeId = stages.front()->sceneCodeId;
    const auto stored = ShowCharaDataModelRepository::Instance()->GetBySceneCodeId(sceneCodeId);
    const int before = stored ? stored->progress : 0;
    int progress = before;
    for (const auto& stage : stages) {
      // Progress only rises, and it may skip stages: from 1, with stages 1 and 3 cleared, it goes
      // to 2 and then to 4. Stages below the current progress are passed over, so clearing an old
      // quest again does not set it back.
      if (stage->progress >= progress && isCleared(stage->questSceneMstId)) progress = stage->progress + 1;
    }
    // A scene with no saved row and nothing cleared stays at 0 and is not written, which leaves it
    // to CreateEntity to repair.
    if (progress != before) changed.push_back(MakeRow(sceneCodeId, progress));
  }
  if (!changed.empty()) ShowCharaDataModelRepository::Instance()->InsertOrReplaceByList(changed);
}

void ShowCharaDataEntity::DeleteAllDataRecords() { ShowCharaDataModelRepository::Instance()->DeleteAll(); }

Shared<ShowCharaDataEntity> ShowCharaDataEntity::RepairDataRecord(int sceneCodeId) {
  const auto stage = GetCurrentChangeMst(sceneCodeId);
  if (!stage) {
    Debug::LogErrorFormat("指定のSceneCodeId={0} に該当するShowCharaChangeMstRecordが見つかりませんでした",
                          sceneCodeId);
    return nullptr;
  }
  const auto row = MakeRow(sceneCodeId, stage->progress);
  // Saved at once, so that the next CreateEntity finds a row and does not need the repair.
  ShowCharaDataModelRepository::Instance()->InsertOrReplace(row);
  return MakeShared<ShowCharaDataEntity>(stage, row);
}

// The stage just above the highest one whose scene is cleared, or the highest of all.
Shared<ShowCharaChangeMstRecord> ShowCharaDataEntity::GetCurrentChangeMst(int sceneCodeId) {
  const auto highestFirst = ShowCharaChangeMstModelRepository::Instance()->GetListBySceneCodeId(sceneCodeId, true);
  auto current = seq::FirstOrDefault(highestFirst);
  for (const auto& stage : highestFirst) {
    // With stages 3, 2 and 1 and only stage 1 cleared, the loop stops at 1 and gives 2. If stage 3
    // is cleared it stops at once and gives 3; if none is, it runs through to 1. A scene without
    // stages gives null, which RepairDataRecord checks for.
    if (QuestProgressDataModelRepository::Instance()->IsCleared(stage->questSceneMstId)) break;
    current = stage;
  }
  return current;
}

}  // namespace Lumo
