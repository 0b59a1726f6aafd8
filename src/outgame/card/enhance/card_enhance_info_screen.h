// The growth hub: one base card under a tab for each growth operation. The training tab is built beside it: its panel
// previews the training (card_enhance_info_view.h), its confirmation sends the merge (card_enhance_confirm_popup.h),
// a presentation shows the grade (card_enhance_effect_controller.h) and the result view counts the level up
// (card_enhance_result_view.h). The other tabs hold the panels of awakening, limit break and rarity-up, from their own
// folders.
#pragma once

#include <array>

#include "core/singleton.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_detail_controller.h"
#include "outgame/card/enhance/card_enhance_result_view.h"
#include "outgame/card/enhance/enhance_detail_controller.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/limit_break/card_limit_break_confirm.h"
#include "outgame/card/rare_break/card_rare_break_info.h"
#include "outgame/music/music_skill_effect_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class MenuRestrictionController;
class UiToggle;
struct CardTransitionData;

// The hub's screen controller.
class CardEnhanceBaseController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void BeforeInit() override;
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnCategoryChange(int index);
  void SetCategoryTabOn(EnhanceCategory category);
  void ChangeEnhanceCategory(EnhanceCategory category, bool isForce);
  void UpdateAllCategorySignal();
  void ChangeScene(const std::string& strName, const Shared<CardTransitionData>& parameter);
  void SceneCloseAnim(Callback<> action) override;
  bool ExecBeforeChangeView() override;
  static void PlayConfirmSE();
  EnhanceCategory CurrentCategory() const;

 private:
  const std::vector<IEnhanceDetailController*>& DetailControllerList();

  Ref<CardEnhanceDetailController> enhanceController;
  Ref<CardEvolutionDetailController> awakeningController;
  Ref<CardLimitBreakDetailController> limitBreakController;
  Ref<CardRareBreakDetailController> rareBreakController;
  CardEvolutionParts awakening;
  CardLimitBreakParts limitBreak;
  CardRareBreakParts rareBreak;
  Ref<CardEnhanceResultView> result;
  std::array<Ref<UiToggle>, 4> togglesEnhanceCategory;
  Ref<SceneObject> objAwakeningSignal, objLimitBreakSignal, objRarityUpSignal;
  Ref<MenuRestrictionController> menuRestrictionCharacter, menuRestrictionMagicItem;
  IEnhanceDetailController* CurrentDetailController = nullptr;
  std::vector<IEnhanceDetailController*> detailControllerList;
  bool IsBeforeInit = true;
  bool IsIniting = false;
};

// Of the hub's scene: the result view and the training panel.
class CardEnhanceInfoMainController : public SingletonSceneAgent<CardEnhanceInfoMainController> {
 public:
  Ref<CardEnhanceResultView> enhanceResult;
  Ref<CardEnhanceDetailController> enhanceDetail;

  void ShowResult(int32_t bonusType);
  Ref<CardEnhanceResultView> IsResultView() const;
};

}  // namespace Lumo
