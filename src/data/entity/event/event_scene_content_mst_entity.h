// One button of an event page: the screen that it opens, or the lock that explains what must be done first.
#pragma once

#include <string>

#include "data/entity/show_chara_data_entity.h"
#include "data/master/menu_restriction_repository.h"
#include "data/master/records/event.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

class EventSceneContentMstEntity {
 public:
  using SceneCode = ShowCharaDataEntity::SceneCode;

  struct ContentOpenRequirement {
    std::string RequireQuestMessage;
    std::string RequirePopupOkText;
    bool IsShownJumpButton = false;
  };

  // While locked, the scene and its parameter lead to the quest that blocks the content, if there is one.
  struct ContentTransitionData {
    bool IsLock() const { return OpenRequirement != nullptr; }

    int ContentId = 0;
    std::string SceneName;
    Shared<BaseInitialData> InitData;
    Shared<ContentOpenRequirement> OpenRequirement;
  };

  explicit EventSceneContentMstEntity(const Shared<EventSceneContentMstRecord>& record);

  static SceneCode ToSceneCode(int contentCodeId);
  bool IsBattleQuestContent() const;
  // Null, and logged, for a scene code that an event page cannot open.
  Shared<ContentTransitionData> GetContentTransitionData() const;

  int ContentId = 0;
  int ContentCodeId = 0;
  int ContentMstId = 0;  // a quest; below 1 for the list of all chapters
  SceneCode ContentSceneCode = SceneCode::None;

 private:
  using Transition = Shared<ContentTransitionData>;

  Transition To(const std::string& sceneName, const Shared<BaseInitialData>& initData = nullptr) const;
  Transition Locked(const ContentOpenRequirement& requirement) const;
  Transition ToSceneList(const std::string& sceneName, int questType) const;
  Transition ToMenu(const std::string& sceneName, MenuRestrictionType menuType) const;
  // These two set `lock` when the way is barred.
  bool IsOpenQuestMst(int questMstId, Transition& lock) const;
  bool IsMenuRestriction(MenuRestrictionType menuType, Transition& lock) const;

  Transition CreateDataToStoryTop() const;
  Transition CreateDataToBattleTop() const;
  Transition CreateDataToGuildTop() const;
  Transition CreateDataToQuestBoard() const;
  Transition CreateDataToRaid() const;
  Transition CreateDataToLabyrinth() const;
  Transition CreateDataToArena() const;
  Transition CreateDataToStoryChapterList(int questType) const;
  Transition CreateDataToBattleChapterList(int questType) const;
  Transition CreateDataToStorySceneList(int questType) const;
  Transition CreateDataToBattleSceneList(int questType) const;
};

}  // namespace Lumo
