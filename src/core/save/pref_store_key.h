// The keys of single values in the preferences: a member's name is its key. AppealMovie and HomeRadioMovie are
// prefixes, followed by a master id.
#pragma once

#include "engine/storage/preferences.h"

namespace Lumo {

LUMO_ENUM(PrefStoreKey, ResourceEntryVersion, SchemeVersion, MasterDataVersion, AssetVersion, XResourceVersion,
          OptionSoundBgmVolume, OptionSoundSeVolume, OptionSoundVoiceVolume, OptionSoundBgmIsMuted,
          OptionSoundSeIsMuted, OptionSoundVoiceIsMuted, OptionNotifyApIsFull, OptionNotifyEpIsFull,
          OptionNotifyBpIsFull, OptionNotifyCpIsFull, OptionNotifyInformation, OptionVibrateWhenBattleIsOver,
          QuestFriendSortOption, TutorialEndKey, PlayerIdLocalCache, LineRenderOff, AchievementAcceptance, NoCachedData,
          JasracLocalCache, TutorialPartyEditSave, AppealMovie, BuiltInSceneNames, IOsOverrideIPodMusic, AdvVoiceOn,
          LowResolution, DoneAutomaticallyCleanup, WebViewSetupAfterCleaned, OptionShowedCutinSkillSkip,
          PlayedCutinSkillList, OptionArenaSkillSkip, OptionAdventBattleSkillSkip, HomeRadioMovie,
          OptionAllCutinSkillSkip, AdvIsAutoBrPage, ViewedInformationTime, ViewedGachaIndexTime, OptionNotifyFpIsFull,
          LoginBonusUnshown);

}  // namespace Lumo
