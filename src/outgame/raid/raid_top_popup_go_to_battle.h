// The popup in which the player chooses how much CP a raid battle spends. The amounts are read back from the labels
// of the three buttons, so those stay plain decimal numbers.
#pragma once

#include <string>

#include "data/master/records/raid.h"
#include "engine/ui/node.h"

namespace Lumo {

class PopupInner;
class UiText;
class UseItemPopupView;

class RaidTopPopupGoToBattle : public Component {
 public:
  struct ClassData {
    int iRaidMstId = 0;
    int iRaidStageMstId = 0;
    int64_t iBattleDataId = 0;  // 0 for a new battle
    int iChallengeCount = 0;
    RaidConst::RaidDifficulty enumDifficulty = RaidConst::RaidDifficulty::normal;
    int iUseCp = 0;
  };

  Callback<void(const ClassData&)> OnSelectCpBtnAction;
  Ref<UseItemPopupView> popupUseItem;

  ui::Node Layout();
  void SetUI(const ClassData& data);
  void OnClickBtnCp1();
  void OnClickBtnCp2();
  void OnClickBtnCp3();
  void procCommonButton(int iCp);
  static void setButtonMask(const Ref<SceneObject>& button, bool flag);

 private:
  void Choose(int iCp);
  static int AmountOf(const Ref<UiText>& label);

  Ref<UiText> textContent, textNowCp, textCp1, textCp2, textCp3;
  Ref<SceneObject> btnCp1, btnCp2, btnCp3;
  Ref<PopupInner> popupInner;
  std::string remainChallengeCountText = "このクエストはあと<COLOR=#505000>{0}回</COLOR>挑戦できます";
  ClassData viewData;
};

}  // namespace Lumo
