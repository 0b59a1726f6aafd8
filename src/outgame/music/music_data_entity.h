// One memory, owned or not, joined with its skill rows for display, sorting and filtering.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/records/music_data_record.h"

namespace Lumo {

class MusicDataEntity {
 public:
  // These fill what they find. A field whose master row is missing keeps its value, and the gap is logged.
  void SetDataByMstId(int mstId);
  void SetDataByDataId(int dataId);
  void SetData(const Shared<MusicDataRecord>& dataRecord);

  int MstId = 0;
  int DataId = 0;  // below 1: not owned
  int Level = 0;
  int Number = 0;
  std::string Name, ImageFileName, WordFileName, RecollectionName, Description, HowToGet;
  int64_t CreatedTime = 0;
  int PassiveSkillMstId = 0;
  std::string PassiveDescription;
  int PassiveEffectType = 0;
  std::string PassiveAttribute, PassiveEffect;
  float PassiveValue = 0;
  int AcitveSkillMstId = 0;
  std::string ActiveAttribute, ActiveDescription;
  int ActiveEffectType = 0;
  std::string ActiveEffect;
  float ActiveValue = 0;
  std::vector<int> OwnerCharaMstIdList;

 private:
  void TakePassiveSkill();
  void TakeActiveSkill();
};

}  // namespace Lumo
