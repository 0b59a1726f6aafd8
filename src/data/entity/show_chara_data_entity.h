// Which character a screen area features. Each area goes through stages as the player clears the scenes that the
// master data ties to them.
#pragma once

#include "base/enum_names.h"
#include "data/master/records/show_chara.h"
#include "data/player/records/character_records.h"
#include "data/player/records/quest_records.h"

namespace Lumo {

class ShowCharaDataEntity {
 public:
  // The screen areas. Event contents and missions name their screens by these too.
  LUMO_NESTED_ENUM(SceneCode, None, Home, Story, Battle, Guild, CardTop, Music, Achieve, Shop, Gacha, Menu, PresentBox,
                   LuckyBox, QuestOpen, PartyEdit = 102, CardSell = 106, Memory, Mission, EnhancementCharacterList,
                   EnhancementMagicItemList, StoryMain = 202, StoryEvent, StoryOriginal, StoryCharacter,
                   StoryMainSceneList = 212, StoryEventSceneList, StoryOriginalSceneList, StoryCharacterSceneList,
                   BattleMain = 302, BattleEvent, BattleOriginal, BattleCharacter, BattleTraining,
                   BattleMainSceneList = 312, BattleEventSceneList, BattleOriginalSceneList, BattleCharacterSceneList,
                   BattleTrainingSceneList, QuestBoard = 402, RaidBattle, Labyrinth, ArenaBattle, PlayerLevelUp = 501,
                   ArenaRankUp = 511, ArenaRankDown);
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
