// The scene "ArenaSelect": the regular arena, the challenge cup and the limited arena. Entry works out which modes are
// held; a tap checks the mode's party or season and moves on. The regular arena's button shows the limited arena's
// qualifying term.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class UiButton;
class UiImage;
class UiText;

class ArenaSelectPreb : public Component {
 public:
  struct ArenaSelectData {
    explicit ArenaSelectData(bool isOpen) : isLock(!isOpen) {}
    bool isLock = false;
    bool isCampaign = false;
  };

  ui::Node Layout();
  static ui::Node Of(std::string title, std::string explanation, std::string picture);
  void SetUI(const ArenaSelectData& data);
  void SetActiveLock(bool isActive);
  void SetActiveCampaign(bool isActive);
  void SetActiveTermGroup(bool isActive);
  void SetTermText(int term);

  Ref<UiImage> imageIcon;
  Ref<SceneObject> objLockBlock, objApEventBlock, termGroup;
  Ref<UiText> termText;
  ArenaSelectData selectData{true};

 private:
  Ref<UiText> textTitle, textExplanation;
  std::string picturePath;
};

class ArenaSelectController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickPvp();
  void OnclickEventPvp();
  void OnClickLimitedArenaButton();
  void PlayConformSE();

  Ref<ArenaSelectPreb> selectViewPvp, selectViewEvent, selectViewLimited;
  Ref<UiButton> Btn_PvpMain, Btn_ChallegeCup, Btn_limitedArena;
  Ref<SceneObject> objChallegeCupText;

  bool isPvpOpen = true;
  bool isEventOpen = true;
  bool isLimitedArenaOpen = false;
  bool isTermWithinPeriod = false;
  bool isSetDeck = true;
  bool isGetChallengeDeckData = false;
  int challengeCupMstId = 0;

 private:
  void initializeButton();
  void setTermStatus();
  void setOpenLimitedArena();
  void OpenHelpOnFirstVisit();
  Routine CheckChallengeCupDeck();
  Routine PvpDeck();
  Routine onClickLimitedArena();
  void transitionDefencePartyEdit();
  void transitionLimitedArenaTop();
  void Leave(const std::string& sceneName, const Shared<BaseInitialData>& data);
};

}  // namespace Lumo
