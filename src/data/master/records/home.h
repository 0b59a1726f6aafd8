// Records of login bonuses, home appeals, help pages and the title promotion.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// A login bonus and its period. Its rewards are the LoginBonusRewardMstRecord rows with the same
// loginBonusMstId.
struct LoginBonusMstRecord : RecordBase {
  int loginBonusMstId = 0;
  int type = 0;
  int priority = 0;
  std::string titleImg;
  std::string backgroundImg;
  // Matches groupId of LoginBonusCharacterMstRecord, whose field has a shorter name.
  int characterGroupId = 0;
  DateTime startTime;
  DateTime closeTime;
};
LUMO_RECORD(LoginBonusMstRecord, RecordBase, loginBonusMstId, type, priority, titleImg, backgroundImg, characterGroupId,
            startTime, closeTime);

// One reward of one day. There is no id for the row itself: loginBonusMstId is the parent's, and
// dayCount with bonusNo tells the rewards apart, so day 3 can have a bonusNo 1 and a bonusNo 2.
struct LoginBonusRewardMstRecord : RecordBase {
  int loginBonusMstId = 0;
  int dayCount = 0;
  int bonusNo = 0;
  int isSpecialReward = 0;
  // Says what kind of thing objectId refers to. The three fields presentType, objectId and num
  // belong together, here and in the reward records of missions and arenas.
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int valid = 0;
};
LUMO_RECORD(LoginBonusRewardMstRecord, RecordBase, loginBonusMstId, dayCount, bonusNo, isSpecialReward, presentType,
            objectId, num, valid);

// A character with picture, animation and text for the login bonus. Several rows may have the same
// groupId, so a lookup by it can give more than one.
struct LoginBonusCharacterMstRecord : RecordBase {
  int groupId = 0;
  std::string characterMaterialId;
  std::string characterImg;
  std::string characterAnimation;
  std::string characterText;
  DateTime updatedTime;
};
LUMO_RECORD(LoginBonusCharacterMstRecord, RecordBase, groupId, characterMaterialId, characterImg, characterAnimation,
            characterText, updatedTime);

// A picture or movie of the home monitor.
struct HomeAppealMstRecord : RecordBase {
  int homeAppealMstId = 0;
  std::string filePath;
  std::string fileType;
  DateTime startTime;
  DateTime closeTime;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(HomeAppealMstRecord, RecordBase, homeAppealMstId, filePath, fileType, startTime, closeTime, valid,
            updatedTime);

// A page or movie shown once on entering home.
struct EventAppealMstRecord : RecordBase {
  int eventAppealMstId = 0;
  std::string filePath;
  // Names the scene to go to from the appeal, while filePath names what is shown.
  std::string nextScenePath;
  std::string fileType;
  std::string appealType;
  int questMstId = 0;
  int objectId = 0;
  std::string movieShortTitle;
  std::string movieTitle;
  DateTime startTime;
  DateTime closeTime;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(EventAppealMstRecord, RecordBase, eventAppealMstId, filePath, nextScenePath, fileType, appealType,
            questMstId, objectId, movieShortTitle, movieTitle, startTime, closeTime, valid, updatedTime);

// A banner with its link and picture. Its period is in from and to, where the other records here
// use startTime and closeTime, so code shared between them cannot rely on the field names.
struct BannerMstRecord : RecordBase {
  int bannerMstId = 0;
  std::string url;
  std::string img;
  DateTime from;
  DateTime to;
  // The odd spelling is also in the LUMO_RECORD list below and in MissionMstRecord, while
  // ItemMstRecord has viewSequence. A change here has to reach the list too.
  int viewSiequence = 0;
  int valid = 0;
  std::string comment;
  DateTime updatedTime;
  std::string campaignType;
};
LUMO_RECORD(BannerMstRecord, RecordBase, bannerMstId, url, img, from, to, viewSiequence, valid, comment, updatedTime,
            campaignType);

// One middle heading of the help pages. Both heading levels sit in one row, so rows with the same
// categoryLarge each carry their own copy of largeTitle.
struct HelpMstRecord : RecordBase {
  int categoryLarge = 0;
  std::string largeTitle;
  int categoryMiddle = 0;
  std::string middleTitle;
  DateTime updatedTime;
};
LUMO_RECORD(HelpMstRecord, RecordBase, categoryLarge, largeTitle, categoryMiddle, middleTitle, updatedTime);

// The same two heading levels for the FAQ, as a separate type because it fills a separate table.
// It has no updatedTime, so the two are not interchangeable.
struct FAQMstRecord : RecordBase {
  int categoryLarge = 0;
  std::string largeTitle;
  int categoryMiddle = 0;
  std::string middleTitle;
};
LUMO_RECORD(FAQMstRecord, RecordBase, categoryLarge, largeTitle, categoryMiddle, middleTitle);

// The look of the title screen; sent by the server.
struct PromotionMstRecord : RecordBase {
  // This record is registered in home.cpp with LUMO_RECORD_TYPE, not the master variant, so it
  // gets a description but no NewListOf.
  int promotionMstId = 0;
  int scenesType = 0;
  DateTime startTime;
  DateTime closeTime;
  std::string prefabName;
  int musicMstId = 0;
  std::string musicFileName;
  int priority = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(PromotionMstRecord, RecordBase, promotionMstId, scenesType, startTime, closeTime, prefabName, musicMstId,
            musicFileName, priority, valid, updatedTime);

}  // namespace Lumo
