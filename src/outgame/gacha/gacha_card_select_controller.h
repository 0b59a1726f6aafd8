// The screen on which the player chooses the card that the last step of a select step-up gives.
#pragma once

#include <string>

#include "outgame/gacha/gacha_transition_data.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class GachaCardSelectController;
class LongTapView;

// One card with its number, used both in the scroll list and inside the confirm popup. SetUI may
// be called repeatedly with different cards.
class GachaSelectableCardPrefab : public Component {
 public:
  struct ClassData {
    Shared<ClassCardCommonData> cardData;
    // Set for the icon in the popup, where a tap must not choose the card again; the long tap is
    // not affected.
    bool disallowSingleTap = false;
  };

  // Whoever fills the item must set this, as both tap handlers call it without a check.
  Ref<GachaCardSelectController> controller;

  ui::Node Layout();
  void SetUI(const ClassData& data);

 private:
  Ref<CardIconBaseView> cardBase;
  Ref<LongTapView> longtap;
  Ref<UiText> cardNo;
};

// Asks for confirmation of one card and reports only OK, with the card id remembered by SetUI.
class GachaCardSelectPopupConfirm : public Component {
 public:
  struct ClassPopupData {
    Shared<ClassCardCommonData> cardIconData;
    std::string cardName;
    int maxStepUpCount = 0;
  };

  Ref<GachaCardSelectController> controller;

  ui::Node Layout();
  void SetUI(const ClassPopupData& data);

 private:
  void OnClickOkButton();

  Ref<GachaSelectableCardPrefab> cardIcon;
  Ref<UiText> message;
  // Empty until the first SetUI, then the message with its placeholders still in it.
  std::string messageFormat;
  int desiredCardMstid = 0;
};

class GachaCardSelectController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickIcon(const Shared<ClassCardCommonData>& card);
  void OnLongTapIcon(const Shared<ClassCardCommonData>& card);
  // Goes back to the gacha, whatever the server answers.
  void SetDesiredCard(int cardMstId);

 private:
  // Runs from Initialize and needs parameters to be set by then.
  Routine SetUp();

  Ref<ListScrollViewLoop> scrollLoop;
  Ref<GachaCardSelectPopupConfirm> cardSelectPopupConfirm;
  // Never null once Initialize has run; it may be an empty record.
  Shared<GachaCardSelectTransitionData> parameters;
  ScrollLoopLogic<Shared<CardDetailParamEntity>> scrollLoopLogic;
};

}  // namespace Lumo
