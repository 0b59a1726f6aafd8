// The setters of the screens that several battle modes share. They choose by where the player is headed.
#pragma once

#include "screen/background/common_background_setter.h"

namespace Lumo {

// Holds the settings that the setters below choose from, and the rule that splits quests between
// two of them.
class QuestBackgroundSetterBase : public CommonBackgroundSetterBase {
 protected:
  const BaseSetting& GetQuestBgSetting(int questType) const;

  // Of is called without a scene code, so these three change the picture and bring no featured
  // character.
  BaseSetting defaultBgSetting = BaseSetting::Of("bg_room");
  BaseSetting battleBgSetting = BaseSetting::Of("bg_meadow");
  BaseSetting guildBgSetting = BaseSetting::Of("bg_town");
};

class PartyUnitSelectBackgroundSetter : public QuestBackgroundSetterBase {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  // Takes the scene that the selection goes back to, since unit selection is opened from several
  // party screens.
  const BaseSetting& GetBgSetting(const std::string& returnSceneName) const;
};

class QuestFriendBackgroundSetter : public QuestBackgroundSetterBase {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;
};

// Looks at the record first and falls back on the shared party state.
class QuestPartyBackgroundSetter : public QuestBackgroundSetterBase {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override { CurrentSetting = GetBgSetting(data); }

 private:
  const BaseSetting& GetBgSetting(const Shared<BaseInitialData>& data) const;
};

}  // namespace Lumo
