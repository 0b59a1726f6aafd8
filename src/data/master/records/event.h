// Records of campaigns and events. Their windows include `startTime` and exclude `closeTime`.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// Campaign rows hold no times of their own and point here instead. Several campaigns can share one
// schedule, so moving its times moves all of them together.
struct CampaignScheduleMstRecord : RecordBase {
  int campaignScheduleMstId = 0;
  DateTime startTime;
  // Since the closing time is excluded, windows can be set end to end: if one closes at 12:00 and
  // the next starts at 12:00, exactly one of them is open at that moment.
  DateTime closeTime;
  DateTime updatedTime;
};
LUMO_RECORD(CampaignScheduleMstRecord, RecordBase, campaignScheduleMstId, startTime, closeTime, updatedTime);

struct CampaignQuestMstRecord : RecordBase {
  int campaignQuestMstId = 0;
  std::string campaignType;
  int questMstId = 0;
  std::string presentType;
  int objectId = 0;
  double value = 0;
  int campaignScheduleMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CampaignQuestMstRecord, RecordBase, campaignQuestMstId, campaignType, questMstId, presentType, objectId,
            value, campaignScheduleMstId, updatedTime);

struct CampaignRaidMstRecord : RecordBase {
  int campaignRaidMstId = 0;
  // Ties the campaign to one raid, as questMstId does for quests. There are no present columns
  // here, so value is the one figure the effect can use.
  int raidMstId = 0;
  std::string campaignType;
  double value = 0;
  int campaignScheduleMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CampaignRaidMstRecord, RecordBase, campaignRaidMstId, raidMstId, campaignType, value, campaignScheduleMstId,
            updatedTime);

// Unlike the quest and raid campaigns it names no target, so a row cannot single out a card.
struct CampaignCardMergeMstRecord : RecordBase {
  int campaignCardMergeMstId = 0;
  std::string campaignType;
  double value = 0;
  int campaignScheduleMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(CampaignCardMergeMstRecord, RecordBase, campaignCardMergeMstId, campaignType, value, campaignScheduleMstId,
            updatedTime);

// Overrides the schedules of the stages of a quest.
struct EventQuestMstWithScheduleRecord : RecordBase {
  // The key is the quest and not a stage, so a single row replaces the times of all its stages and
  // cannot treat one of them differently.
  int questMstId = 0;
  DateTime startTime;
  DateTime closeTime;
  DateTime updatedTime;

  bool IsOpen() const;
  bool IsStarted() const;
};
LUMO_RECORD(EventQuestMstWithScheduleRecord, RecordBase, questMstId, startTime, closeTime, updatedTime);

struct EventSceneMstRecord : RecordBase {
  int eventSceneMstId = 0;
  int eventType = 0;
  std::string eventName;
  int eventItemMstId = 0;
  std::string imageAppealName;
  std::string layoutName;
  std::string backgroundName;
  std::string bgmCue;
  int characterShowCode = 0;
  DateTime startTime;
  DateTime closeTime;
  // Separate from the period: a scene can be within its times and still be switched off, so both
  // have to be checked.
  int valid = 0;
};
LUMO_RECORD(EventSceneMstRecord, RecordBase, eventSceneMstId, eventType, eventName, eventItemMstId, imageAppealName,
            layoutName, backgroundName, bgmCue, characterShowCode, startTime, closeTime, valid);

struct EventSceneContentMstRecord : RecordBase {
  // Repeats for each content of a scene; it is not unique in this table, and contentId is needed
  // to tell the rows apart.
  int eventSceneMstId = 0;
  int contentId = 0;
  int contentCodeId = 0;
  int contentMstId = 0;
};
LUMO_RECORD(EventSceneContentMstRecord, RecordBase, eventSceneMstId, contentId, contentCodeId, contentMstId);

// A bare link between a scene and a mission. It has no period or flag of its own, so removing a
// mission from a scene means removing the row.
struct EventSceneMissionMstRecord : RecordBase {
  int eventSceneMstId = 0;
  int missionMstId = 0;
};
LUMO_RECORD(EventSceneMissionMstRecord, RecordBase, eventSceneMstId, missionMstId);

// A bonus that a card grants in an event.
struct EventSpecialEffectMstRecord : RecordBase {
  int eventSpecialEffectMstId = 0;
  // Names one stage, not the card identity. A card with four stages needs four rows if the bonus
  // is to last through its limit and rarity breaks.
  int cardMstId = 0;
  int targetEventType = 0;
  // Read together with targetEventType, since events of two kinds may carry the same number.
  int targetEventMstId = 0;
  int effectType = 0;
  int effectValue = 0;
  // Fractions belong here and whole amounts in effectValue: that field is an int, so a rate of 0.5
  // put there would become 0.
  double effectRate = 0;
  int effectTargetItemMstId = 0;
  std::string note;
  DateTime updatedTime;
};
LUMO_RECORD(EventSpecialEffectMstRecord, RecordBase, eventSpecialEffectMstId, cardMstId, targetEventType,
            targetEventMstId, effectType, effectValue, effectRate, effectTargetItemMstId, note, updatedTime);

struct LocationEventScheduleMstRecord : RecordBase {
  int locationEventScheduleMstId = 0;
  DateTime startTime;
  DateTime closeTime;
  // Being inside startTime and closeTime is not enough by itself, as this flag can turn the row
  // off without touching its times.
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(LocationEventScheduleMstRecord, RecordBase, locationEventScheduleMstId, startTime, closeTime, valid,
            updatedTime);

}  // namespace Lumo
