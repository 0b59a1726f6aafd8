// The selected memory's level, skills and description, with its enhance, equip and recollection buttons.
#pragma once

#include <string>

#include "engine/ui/node.h"

namespace Lumo {

class LevelParts;
class UiButton;

class MusicStatusView : public Component {
 public:
  // What Setup needs for one memory; the defaults describe a known memory opened outside a party.
  struct MusicStatusViewData {
    std::string strDescrition;
    int iLevel = 0;
    int iMaxLevel = 0;
    std::string strPassiveDescription;
    std::string strActiveDescription;
    // Swaps two buttons: true shows equip, false shows level-up.
    bool isFromParty = false;
    Callback<> onRecollectClick, onEquipClick, onLevelupClick;
    bool isUnKnown = false;
    // Takes the place of strDescrition, and is read only when isUnKnown is set.
    std::string strHowToGet;
  };

  static constexpr char StrUnKnown[] = "? ? ?";

  ui::Node Layout();
  void Setup(const MusicStatusViewData& data);
  void OnBtnRecollectClick();
  void OnBtnEquipClick();
  void OnBtnLevelupClick();

  // Setup assigns these for a known memory; each click method tests its own before calling it.
  Callback<> OnBtnRecollectClickAction, OnBtnEquipClickAction, OnBtnLevelupClickAction;

 private:
  Ref<LevelParts> levelParts;
  Ref<UiText> txtMaxLevel, txtPassiveEffect, txtActiveEffect, txtDescription;
  Ref<UiButton> btnLevelup, btnEquip, btnRecollect;
};

}  // namespace Lumo
