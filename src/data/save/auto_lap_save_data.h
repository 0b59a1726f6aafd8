// The settings and running totals of an automatic quest repetition.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "core/save/local_save_data.h"

namespace Lumo {

enum class EnumDeedBox { Normal, Rare, Rainbow };

// One drop of a quest result. The picture of its box follows from `enumDeedBox` and is not saved.
struct AutoLapRewardClassItemData {
  EnumDeedBox enumDeedBox = EnumDeedBox::Normal;
  std::string strPresentType;
  int iObjectId = 0;
  int iNum = 0;
  int iAddNumEventBonus = 0;
  int iAddNumPassiveSkill = 0;
  int iAddNumMusicSkill = 0;
};
LUMO_RECORD(AutoLapRewardClassItemData, void, enumDeedBox, strPresentType, iObjectId, iNum, iAddNumEventBonus,
            iAddNumPassiveSkill, iAddNumMusicSkill);

struct AutoLapSaveData : LocalSaveDataValueBase {
  int totalRewardGold = 0;
  std::vector<AutoLapRewardClassItemData> totalRewardItemList;
  bool IsAutoLap = false;
  bool IsSettingLapsNum = false;
  bool IsAutoUseApItem = false;
  int AutoLapNum = 0;
  int SettingAutoLapNum = 0;
  int SettingAutoUseApItemNum = 0;
  bool IsBattleStartedAutoLap = false;

  std::string GetSaveDataKey() const override { return "AutoLapTotalRewards"; }
  void GoBattle();
  bool IsFinishAutoLap() const { return IsBattleStartedAutoLap && !IsAutoLap; }
  int GetTotalRewardGold() const { return totalRewardGold; }
  void AddRewardGold(int gold);
  void AddRewardItemList(const std::vector<AutoLapRewardClassItemData>& items);
  void ResetTotalReward();
  // In display order: event bonuses, cards, items, stones, money; within each the larger id first.
  std::vector<AutoLapRewardClassItemData> GetTotalRewardItemList() const;
};
LUMO_RECORD(AutoLapSaveData, void, totalRewardGold, totalRewardItemList, IsAutoLap, IsSettingLapsNum, IsAutoUseApItem,
            AutoLapNum, SettingAutoLapNum, SettingAutoUseApItemNum, IsBattleStartedAutoLap);

}  // namespace Lumo
