// The scene "MenuTop": the menu's hub, with its featured character. Each button leaves for another screen, opens a
// sub-menu or shows the help page.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class ShowCharacterView;

class MenuListController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickFriendScene() { Leave(SceneName::FriendTop); }
  void OnClickItemScene() { Leave(SceneName::ItemList, MakeShared<BaseInitialData>()); }
  void OnClickOptionScene() { Leave(SceneName::Option); }
  void OnClickUserInfo() { Leave(SceneName::UserInfo); }
  void OnClickMenuTopRemain() { Leave(SceneName::MenuTopRemain); }
  void OnClickMenuTopPurchase() { Leave(SceneName::MenuTopPurchase); }
  void OnClickMenuTopOther() { Leave(SceneName::MenuTopOther); }
  void OnClickMenuLocation() { Leave("MenuLocationAll"); }
  void OnClickPictorial() { Leave(SceneName::CardPictorial); }
  static void OnClickHelpScene();
  // A developer's way into the first scenario; its button shows only with the developers' tools.
  static void OnClickDebug_Adv();
  static void OnClickDebug_Movie() {}
  static void PlayConformSE();

 private:
  Routine Open();
  void Leave(const std::string& scene, const Shared<BaseInitialData>& data = nullptr);

  Ref<ShowCharacterView> characterView;
};

}  // namespace Lumo
