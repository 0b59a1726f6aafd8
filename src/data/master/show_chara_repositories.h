// Queries over the character display tables.
#pragma once

#include "data/master/records/show_chara.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class ShowCharaChangeMstModelRepository
    : public ModelRepositoryBase<ShowCharaChangeMstModelRepository, ShowCharaChangeMstRecord> {
 public:
  Shared<ShowCharaChangeMstRecord> GetRecord(int sceneCodeId, int progress);
  SharedList<ShowCharaChangeMstRecord> GetListByQuestSceneMstId(int questSceneMstId);
  // Ordered by `progress`.
  SharedList<ShowCharaChangeMstRecord> GetListBySceneCodeId(int sceneCodeId, bool descending);
  SharedList<ShowCharaChangeMstRecord> GetListDescendingBySceneCodeId(int sceneCodeId);
  // One group, never empty, per scene code, in the order in which the codes first appear.
  std::vector<SharedList<ShowCharaChangeMstRecord>> GetGroupListBySceneCodeId();
  // The player's steps refer to the old table: they are worked out again when next shown.
  void AdditionalWork() override;
};

class ShowCharaDetailMstModelRepository
    : public ModelRepositoryBase<ShowCharaDetailMstModelRepository, ShowCharaDetailMstRecord> {
 public:
  SharedList<ShowCharaDetailMstRecord> GetListByShowCode(int showCode);
};

}  // namespace Lumo
