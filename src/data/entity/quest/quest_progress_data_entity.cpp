/*
 * Writes progress rows to the repository and flags untouched scenes as new in the player's save.
 * Both entry points store the rows first, then pass them to MarkIfJustOpened, which changes the
 * flags but leaves saving to its caller, so a whole list costs one save.
 */
#include "data/entity/quest/quest_progress_data_entity.h"

#include "core/save/player_mng.h"
#include "data/player/quest_repositories.h"

namespace Lumo {

namespace {

// A scene is marked once only: a flag that the quest screens have lowered stays down.
bool MarkIfJustOpened(const QuestProgressDataRecord& record) {
  // Just opened means no progress and no clears, with no flag entry yet, whether raised or
  // lowered.
  if (record.progress != 0 || record.clearCount != 0 ||
      PlayerMng::Instance()->QuestNewGetDataLsd.Value->IsAddedSceneData(record.questSceneMstId))
    return false;
  PlayerMng::Instance()->QuestNewGetDataLsd.Value->SetSceneData(record.questSceneMstId, true);
  return true;
}

}  // namespace

void QuestProgressDataEntity::InsertOrReplace(const Shared<QuestProgressDataRecord>& record) {
  if (!record) return;
  QuestProgressDataModelRepository::Instance()->InsertOrReplace(record);
  if (MarkIfJustOpened(*record)) PlayerMng::Instance()->QuestNewGetDataLsd.Save();
}

void QuestProgressDataEntity::InsertOrReplaceByList(const SharedList<QuestProgressDataRecord>& records) {
  QuestProgressDataModelRepository::Instance()->InsertOrReplaceByList(records);
  // Unlike the single insert, this has no null check: each record in the list must exist.
  for (const auto& record : records) MarkIfJustOpened(*record);
  PlayerMng::Instance()->QuestNewGetDataLsd.Save();
}

}  // namespace Lumo
