// Which character a screen area features. Each area goes through stages as the player clears the scenes that the
// master data ties to them.
#pragma once

#include "data/entity/scene_code.h"
#include "data/master/records/show_chara.h"
#include "data/player/records/character_records.h"
#include "data/player/records/quest_records.h"

namespace Lumo {

class ShowCharaDataEntity {
 public:
  using SceneCode = Lumo::SceneCode;
  // The values of Type().
  enum ChangeType { None, OnlyBackground, OnlyCharacter };

  ShowCharaDataEntity(const Shared<ShowCharaChangeMstRecord>& mstRecord, const Shared<ShowCharaDataRecord>& dataRecord)
      : master(mstRecord), data(dataRecord) {}
  // Null, and logged, for a scene code without stages.
  static Shared<ShowCharaDataEntity> CreateEntity(int sceneCodeId);
  static Shared<ShowCharaDataEntity> CreateEntity(SceneCode sceneCode) {
    return CreateEntity(static_cast<int>(sceneCode));
  }

  int SceneCodeId() const { return master ? master->sceneCodeId : 0; }
  int Type() const { return master ? master->type : 0; }
  int ShowCode() const { return master ? master->showCode : 0; }

  // Null, and logged, for a show code without rows.
  Shared<ShowCharaDetailMstRecord> GetRandomShowDetail() const { return GetRandomShowDetail(ShowCode()); }
  static Shared<ShowCharaDetailMstRecord> GetRandomShowDetail(int showCode);

  // Moves every area past the stages whose scenes the list reports as cleared.
  static void InsertOrReplaceByList(const SharedList<QuestProgressDataRecord>& progressDataList);
  static void DeleteAllDataRecords();

  Shared<ShowCharaChangeMstRecord> master;
  Shared<ShowCharaDataRecord> data;

 private:
  static Shared<ShowCharaDataEntity> RepairDataRecord(int sceneCodeId);
  static Shared<ShowCharaChangeMstRecord> GetCurrentChangeMst(int sceneCodeId);
};

}  // namespace Lumo
