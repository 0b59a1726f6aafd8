/*
 * Chooses among the room, meadow and town settings for party screens that several modes share.
 * Each Initialize looks at the type or content of the screen's parameter record, and where that
 * doesn't settle it, at the shared party and quest state. The choice is copied into
 * CurrentSetting, so the three stored settings stay unchanged.
 */
#include "screen/background/party_background_setters.h"

#include "core/constants/quest_common_const.h"
#include "core/debug.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/save/temp_data_manager.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/party_unit_select_init_data.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {

// Returns a reference to a member, valid as long as this setter lives.
const CommonBackgroundSetterBase::BaseSetting& QuestBackgroundSetterBase::GetQuestBgSetting(int questType) const {
  return QuestCommonConst::IsSpQuest(questType) ? guildBgSetting : battleBgSetting;
}

void PartyUnitSelectBackgroundSetter::Initialize(const Shared<BaseInitialData>& data) {
  const auto selection = data.As<PartyUnitSelectInitData>();
  // Without a record of this type there is no scene to return to, and the default applies.
  CurrentSetting = selection ? GetBgSetting(selection->returnSceneName) : defaultBgSetting;
}

const CommonBackgroundSetterBase::BaseSetting& PartyUnitSelectBackgroundSetter::GetBgSetting(
    const std::string& returnSceneName) const {
  // In Deck mode this is passed over, and as QuestParty isn't in the guild list below, the result
  // is the default setting.
  if (returnSceneName == SceneName::QuestParty && QuestPartySingleton::Instance()->pageMode != PageMode::Deck)
    return GetQuestBgSetting(TempDataManager::Instance()->SelectQuestType);
  const bool isGuild = returnSceneName == SceneName::RaidParty || returnSceneName == SceneName::WorldBossParty ||
                       returnSceneName == SceneName::PvpParty;
  return isGuild ? guildBgSetting : defaultBgSetting;
}

void QuestFriendBackgroundSetter::Initialize(const Shared<BaseInitialData>& data) {
  if (data.As<WorldBossFriendTransitionData>()) {
    CurrentSetting = guildBgSetting;
  } else if (const auto quest = data.As<QuestFriendTransitionData>()) {
    CurrentSetting = GetQuestBgSetting(quest->QuestType);
  } else {
    Debug::LogError("Not Implemented Commong Background Setting");
  }
}

const CommonBackgroundSetterBase::BaseSetting& QuestPartyBackgroundSetter::GetBgSetting(
    const Shared<BaseInitialData>& data) const {
  if (!data) return defaultBgSetting;
  // Tested before the cast below, so a record with this mark gets the guild setting whatever its
  // class.
  if (data->InitParamType == "LimitedArena") return guildBgSetting;
  if (const auto quest = data.As<QuestPartyTransitionData>()) return GetQuestBgSetting(quest->QuestType);
  // The record didn't name a quest, so the mode kept in the shared party state decides.
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  switch (party->pageMode) {
    case PageMode::Pvp:
    case PageMode::Raid:
    case PageMode::WorldBoss:
    case PageMode::LimtedArena:
      return guildBgSetting;
    case PageMode::Quest:
      // Quest mode can be set while no parameter is there, and then no quest type can be read.
      return party->parameter ? GetQuestBgSetting(party->parameter->QuestType) : defaultBgSetting;
    default:
      return defaultBgSetting;
  }
}

}  // namespace Lumo
