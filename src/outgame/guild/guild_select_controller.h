// The scene "GuildSelect": the way to the quest board, raids, the world boss and the arena. A content is held back,
// behind its introduction picture, until its tutorial flag opens it; the arena and the world boss play their
// introduction scenario on the first way in. The screen makes no server call.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class GuildSelectView;
class MenuRestrictionController;
class TutorialController;
struct UserTutorialDataRecord;

class GuildSelectController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnSelectQuest();
  void OnSelectRaid();
  void OnSelectWorldBoss();
  void OnSelectArena();

  bool IsSpQuestOpen() const;
  bool IsRaidOpen() const;
  bool IsWorldBossOpen() const;
  bool IsArenaOpen() const;

  Ref<GuildSelectView> selectView;

 private:
  Routine Open();
  // The arena and the world boss: their scenario first while the flag says open but not yet seen.
  void EnterWithIntroduction(int flag, const char* scenario, const std::string& target);

  Ref<TutorialController> tutorial;
  Ref<MenuRestrictionController> menuRestriction;
  Shared<UserTutorialDataRecord> userTutorialData;
};

}  // namespace Lumo
