// The scene "EventMenu": the hub of one running event.
#pragma once

#include "data/entity/event/event_scene_mst_entity.h"
#include "outgame/event/event_menu_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

// Ties the event hub's server data to its view: the response goes into StartUp as a shared
// pointer, which the routine's frame keeps alive across suspensions, and CreateViewData maps it to
// plain view data. CreateCharacterData may return no character, a case EventMenuView::Setup
// accepts by starting no character load.
struct UserEventMenuDataRes;

class EventMenuController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void Show() { eventMenuView->Show(); }

 private:
  using Content = Shared<EventSceneMstEntity::ContentTransitionData>;

  void GoHome();
  Routine ChangeToHome();
  void RequestEventData();
  Routine StartUp(Shared<UserEventMenuDataRes> res);
  EventMenuView::Data CreateViewData(const UserEventMenuDataRes& res);
  std::optional<EventMenuCharacterView::Data> CreateCharacterData() const;
  void OnClickShop();
  void OnClickMission();
  void OnClickContent(const Content& content);

  Ref<EventMenuView> eventMenuView;
  Shared<EventSceneMstEntity> eventSceneEntity;
};

}  // namespace Lumo
