// The parts of the home index. Three are stored, because other screens read them later.
#pragma once

#include "base/record.h"

namespace Lumo {

// Gives each part of the home index a small struct of flags, counts and times, with a LUMO_RECORD
// line that describes its fields. Every flag starts as false and every number as zero, so a part
// that was never filled in reads as closed, empty or without a badge. The base named in
// LUMO_RECORD has to match the one in the struct: RecordBase, another record, or void for none.
struct HomeCountDataRecord {
  int count = 0;
};
LUMO_RECORD(HomeCountDataRecord, void, count);

struct InformationDataRecord : HomeCountDataRecord {
  DateTime lastNoticeTime;
};
// Lists only the field added here; count is described by HomeCountDataRecord, which is named as
// the base.
LUMO_RECORD(InformationDataRecord, HomeCountDataRecord, lastNoticeTime);

struct HomeBannerDataRecord {
  int bannerMstId = 0;
  std::string url;
  std::string img;
  DateTime from;
  DateTime to;
  int viewSiequence = 0;
  int valid = 0;
  std::string comment;
  DateTime updatedTime;
  std::string campaignType;
};
LUMO_RECORD(HomeBannerDataRecord, void, bannerMstId, url, img, from, to, viewSiequence, valid, comment, updatedTime,
            campaignType);

struct HomeOpenDataRecord {
  bool isOpen = false;
};
LUMO_RECORD(HomeOpenDataRecord, void, isOpen);

struct HomeWorldBossOpenDataRecord {
  bool isOpen = false;
  bool isAction = false;  // the button shows its badge
};
LUMO_RECORD(HomeWorldBossOpenDataRecord, void, isOpen, isAction);

struct HomeRaidOpenDataRecord {
  bool isOpen = false;
};
LUMO_RECORD(HomeRaidOpenDataRecord, void, isOpen);

// Players up to the level get the boost.
struct BeginnerBoostRecord : RecordBase {
  // The limit itself still counts: with 30, a player of level 30 gets the boost and one of level
  // 31 does not. The default 0 leaves out everyone from level 1 up.
  int beginnerBoostMaxLevel = 0;
  double expRateUp = 0;
};
LUMO_RECORD(BeginnerBoostRecord, RecordBase, beginnerBoostMaxLevel, expRateUp);

struct HomeShopPickupRecord : RecordBase {
  bool isPickupPack = false;
  DateTime pickupEndTime;
};
LUMO_RECORD(HomeShopPickupRecord, RecordBase, isPickupPack, pickupEndTime);

// Which features of the profile screen are enabled.
struct HomeUserContents : RecordBase {
  bool enableSymbol = false;
  bool enableUserIcon = false;
  bool enableAgeConfirm = false;
};
LUMO_RECORD(HomeUserContents, RecordBase, enableSymbol, enableUserIcon, enableAgeConfirm);

struct BattleArenaRecord : RecordBase {
  bool isCanReceiveReward = false;
};
LUMO_RECORD(BattleArenaRecord, RecordBase, isCanReceiveReward);

struct HomeTweetButtonOpenDataRecord {
  bool isOpen = false;
};
LUMO_RECORD(HomeTweetButtonOpenDataRecord, void, isOpen);

// The four flags are independent of each other, and battleArena here is a separate value from
// isCanReceiveReward in BattleArenaRecord.
struct HomeGuildRedBadgeDataRecord {
  bool questBoard = false;
  bool urgentQuest = false;
  bool labyrinthExploration = false;
  bool battleArena = false;
};
LUMO_RECORD(HomeGuildRedBadgeDataRecord, void, questBoard, urgentQuest, labyrinthExploration, battleArena);

struct HomeGachaDataRecord {
  DateTime indexUpdatedTime;
  bool isDailyFreeDrawable = false;
};
LUMO_RECORD(HomeGachaDataRecord, void, indexUpdatedTime, isDailyFreeDrawable);

}  // namespace Lumo
