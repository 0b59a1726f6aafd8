// The training panel: the base card, its materials, what training would give, and why it cannot start.
#include "outgame/card/enhance/card_enhance_detail_controller.h"

#include <cmath>

#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/card_utility.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/master/card_growth_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/enhance/after_card_parameter.h"
#include "outgame/card/enhance/card_enhance_confirm_popup.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/enhance/card_enhance_info_view.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;
using Card = Shared<CardDetailParamEntity>;

}  // namespace

using namespace CardEnhanceInfoParts;

// The panel.

void CardEnhanceDetailController::Initialize() {
  // Runs on entry and again from onInitializeList after the base changes, so it must cope with
  // share state left by an earlier visit. The order matters: the list and the skill data are
  // prepared before setStatus, setMaterialCard and checkError read them.
  enhanceBtn = view->EnhanceButton();
  HeaderFooterController::Instance()->SetExplainText(Localize(
      "強化に使う素材を選択してください。素材をタップすると入れ替えができます。長押しすることで詳細が確認できます。"));
  // A selection larger than the slots is dropped whole rather than cut down, because
  // setMaterialCard gives each selected id the slot of its position.
  if (Share::SelectedCardsIndex.size() > kSlotCount) Share::SelectedCardsIndex.clear();
  if (Share::TmpSelectedCardsIndex.size() > kSlotCount) Share::TmpSelectedCardsIndex.clear();
  // The card list is built only when empty, so a later entry reuses it. Code that needs fresh
  // records has to clear it first, as onInitializeList does.
  if (Share::SelecteCardList.empty()) {
    const auto deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
    Share::SelecteCardList = seq::Select(CardDataModelRepository::Instance()->allRecordList(), [&](const auto& record) {
      return MakeShared<CardDetailParamEntity>(record, deckCards);
    });
  }
  // Reset before loading so nothing from an earlier run remains. Both the preview in setStatus and
  // the last check in checkError read this member.
  musicSkillEffectData = {};
  musicSkillEffectData.SetData();
  setStatus();
  setMaterialCard();
  checkError();
  checkEnhanceBtn();
  view->SetMaterialScrollView(false);
  ShowMoneyAndCampaign();
  view->SetBulkMaterialButtonAction(Method(this, &CardEnhanceDetailController::OnClickBulkMaterialButton));
  // The tutorial is asked to play only while the gear filter is on, since the test stops at the
  // first true part. When it does play, MiniLoading(false) is not called here.
  if (!CardLogic::IsGearTypeFilterOn() || !tutorialCharacter->PlayIfDue()) MiniLoading(false);
}

// The price is worked out from SelectedCardsIndex at the time of the call, so this has to run
// again whenever the selection changes, as the bulk choice does.
void CardEnhanceDetailController::ShowMoneyAndCampaign() {
  view->SetUiMoney(UserDataModelRepository::Instance()->GetUserData()->virtualMoney,
                   Share::EnhancePrice(Share::SelectedCardsIndex));
  view->SetActiveEnhanceUp(CampaignCardMergeMasterEntity::IsOpenCampaign());
}

// Fills the panel with a before and after preview. Nothing is written to the base card: the gains
// of the selected materials are summed, turned into a level and capped bonuses, and handed to the
// view.
void CardEnhanceDetailController::setStatus() {
  const Card& base = Share::BaseCardInfo;
  const auto sums = Share::GetEnhanceParam(Share::SelectedCardsIndex, musicSkillEffectData);
  const int afterLevel =
      CardUtility::GetNextLevel(EnumName(base->type), base->currentLevel, base->rarity, base->currentExp,
                                sums.at("exp"), base->limitBreakMaxLevel, base->rareBreakLevel);
  // The row for the current level supplies the experience bar's maximum. If the lookup finds none,
  // iExpMax becomes 0.
  const auto levelRow = CardLevelMstModelRepository::Instance()->GetByTypeAndLevelAndRarity(
      EnumName(base->type), base->currentLevel, base->rarity, base->rareBreakLevel);
  const bool higher = base->IsPossibleSelectPlusFourMaterial();
  // Bonuses are clipped to the caps the base has now. With hpBonus 480, a gain of 50 and the 500
  // cap, hpAfter is 500 and the remaining 30 is not shown.
  const int hpCap = higher ? 700 : 500, statCap = higher ? 299 : 99;
  const int hpAfter = std::min(base->hpBonus + sums.at("bonusHp"), hpCap);
  const int atkAfter = std::min(base->attackBonus + sums.at("bonusAtk"), statCap);
  const int defAfter = std::min(base->defenceBonus + sums.at("bonusDef"), statCap);
  // The caps are asked for again with the predicted level and bonuses, since training itself may
  // open the higher ones. The panel can then show an HP bonus of 500 with a maximum of 700,
  // because hpAfter was already clipped to the earlier cap.
  const bool higherAfter = base->IsPossibleSelectPlusForMaterial(afterLevel, hpAfter, atkAfter, defAfter);
  const int hpCapAfter = higherAfter ? 700 : 500, statCapAfter = higherAfter ? 299 : 99;
  // Both calls use the same card and differ only in level. Each result is read as HP, attack,
  // defence in that order, and the bonuses travel in their own fields.
  const auto before = StatsAt(*base, base->currentLevel);
  const auto after = StatsAt(*base, afterLevel);
  CardEnhanceInfoView::ClassData data{
      .isGearCard = base->type == CardType::gear,
      .iLvBefore = base->currentLevel,
      .iLvAfter = afterLevel,
      .iLvMax = base->limitBreakMaxLevel,
      .iExpGet = sums.at("exp"),
      .iExpNow = base->currentExp,
      .iExpMax = levelRow ? levelRow->exp : 0,
      .iExpMusicSkill = sums.at("upExp"),
      .iHpBefore = before[0],
      .iHpAfter = after[0],
      .iHpPlus = hpAfter,
      .iHpPlusBefore = base->hpBonus,
      .iHpPlusMaxBefore = hpCap,
      .iHpPlusMaxAfter = hpCapAfter,
      .iAtkBefore = before[1],
      .iAtkAfter = after[1],
      .iAtkPlus = atkAfter,
      .iAtkPlusBefore = base->attackBonus,
      .iAtkPlusMaxBefore = statCap,
      .iAtkPlusMaxAfter = statCapAfter,
      .iDefBefore = before[2],
      .iDefAfter = after[2],
      .iDefPlus = defAfter,
      .iDefPlusBefore = base->defenceBonus,
      .iDefPlusMaxBefore = statCap,
      .iDefPlusMaxAfter = statCapAfter,
      .strCardName = base->cardName + " " + base->cardSkillName,
  };
  view->SetUIBaseCard(ClassCardCommonData::Of(base));
  view->SetUI(data);
}

void CardEnhanceDetailController::setMaterialCard() {
  if (Share::SelectedCardsIndex.size() > kSlotCount) {
    view->ResetMaterial();
    return;
  }
  // The list always has kSlotCount entries, and an empty optional stands for a free slot. An id
  // whose card is not found also leaves its slot empty. The position is stored with the card, and
  // OnClickMaterial later reads it back as iListNo.
  std::vector<std::optional<CardEnhanceInMaterialListPrefab::ClassData>> slots(kSlotCount);
  for (size_t i = 0; i < Share::SelectedCardsIndex.size(); ++i) {
    const Card card = Share::GetCardDetailParamEntityByCardDataId(Share::SelectedCardsIndex[i]);
    if (card) slots[i] = CardEnhanceInMaterialListPrefab::ClassData{ClassCardCommonData::Of(card), static_cast<int>(i)};
  }
  view->SetUIMaterialList(slots);
  view->SetAfterStatus(!Share::SelectedCardsIndex.empty());
}

// Leaves in errorMsg the one reason training cannot start, or an empty string when it can.
// checkEnhanceBtn and DoEnhance both rely on that meaning, so this must run before them after any
// change to the base, the selection or a lock.
void CardEnhanceDetailController::checkError() {
  const Card& base = Share::BaseCardInfo;
  const auto& selected = Share::SelectedCardsIndex;
  const bool atCap = base->currentLevel == base->limitBreakMaxLevel;
  const bool skillsFull = base->skillLevel1 == 10 && base->skillLevel2 == 10;
  const bool hasParameter = Share::IsPlusDataInSelectedCard(selected);
  // Added to the ordinary caps, this gives 500 + 200 = 700 for HP and 99 + 200 = 299 for attack
  // and defence, the same higher caps setStatus uses.
  const int plus = base->IsPossibleSelectPlusFourMaterial() ? 200 : 0;
  const bool moneyShort =
      UserDataModelRepository::Instance()->GetUserData()->virtualMoney < Share::EnhancePrice(selected);
  // Returns the message of the first rule that holds, so the order within each list below is the
  // priority of the messages. The conditions are all computed beforehand; only the chosen message
  // is localized.
  const auto first = [](std::initializer_list<std::pair<bool, const char*>> rules) -> std::string {
    for (const auto& [holds, message] : rules)
      if (holds) return Localize(message);
    return "";
  };
  const std::pair<bool, const char*> money{moneyShort, "強化に必要な魔力が不足しています。"};
  const std::pair<bool, const char*> none{selected.empty(), "素材が選択されていません。"};
  const std::pair<bool, const char*> locked{Share::IsLockCard(selected), "お気に入りは素材にすることができません。"};
  // The three kinds of base differ in what counts as finished and in message order. Here skills
  // must be full as well as level and bonuses, and an empty selection is reported before the level
  // message; the other two branches test the level message first.
  if (base->IsRareBreakAndMaxRarity()) {
    const bool full = atCap && base->hpBonus == 500 + plus && base->attackBonus == 99 + plus &&
                      base->defenceBonus == 99 + plus && skillsFull;
    errorMsg = first({{full, "これ以上強化できません。"},
                      none,
                      {atCap && skillsFull && !hasParameter, "Lv.はこれ以上あがりません。"},
                      money,
                      locked});
  } else if (base->IsCardMaxRarity()) {
    errorMsg = first({{atCap && skillsFull && !hasParameter, "Lv.はこれ以上あがりません。"}, money, none, locked});
  } else {
    // Skill levels play no part in this branch. A base at its level cap with bonuses 500, 99 and
    // 98 is not full: it gets the level message unless a selected material carries bonus values,
    // in which case the later rules decide.
    const bool full = atCap && base->hpBonus == 500 && base->attackBonus == 99 && base->defenceBonus == 99;
    errorMsg = first({{full, "これ以上強化できません。"},
                      {atCap && !hasParameter, "Lv.はこれ以上あがりません。"},
                      money,
                      none,
                      locked});
  }
  // Asked only when no rule above applied, so its answer never replaces a more specific message.
  // An empty answer leaves training allowed.
  if (errorMsg.empty()) errorMsg = AfterCardParameter::WhyNothingGrows(selected, musicSkillEffectData);
}

// Only dimmed: a tap on it still says why training cannot start.
void CardEnhanceDetailController::checkEnhanceBtn() {
  CardLogic::updateButtonAlpha(enhanceBtn->Object()->GetComponent<UiImage>(), !errorMsg.empty(), 0.5f);
}

// Refreshes the reason and the button without redrawing slots or preview. LongtapIcon calls it
// after the card popup closes, since a changed lock can change the result.
void CardEnhanceDetailController::ValidateMaterialCards() {
  checkError();
  checkEnhanceBtn();
}

void CardEnhanceDetailController::UpdateAllCategorySignal() { baseController->UpdateAllCategorySignal(); }

void CardEnhanceDetailController::DoEnhance() {
  // This is where a blocked training stops, because the dimmed button still accepts taps.
  if (!errorMsg.empty()) {
    Toast(errorMsg);
    return;
  }
  // Nothing is sent here; the popup is given the slots and two callbacks before it opens. The
  // first callback resets the scroll position, and the one for closing empties the list left by a
  // bulk choice.
  confirmPopup->Initialize(view->GetUIMaterialList(), Guard([this] { view->ResetScrollPosition(); }),
                           Guard([this] { materialCardDataList.clear(); }));
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, confirmPopup->Object(), Localize("強化確認"));
  view->beforeMaterialCount = static_cast<int>(view->GetUIMaterialList().size());
}

}  // namespace Lumo
