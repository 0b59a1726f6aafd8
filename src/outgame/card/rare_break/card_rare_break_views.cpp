// The awakening screen's result, its skill comparison and its views: the tabs and materials, the confirmation and
// the detail scene.
#include "outgame/card/rare_break/card_rare_break_info.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "core/util/go_util.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/card_utility.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/save/sort_options.h"
#include "data/storage/master_data_manager.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_movie_picture.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/growth_request.h"
#include "outgame/card/list/card_sort_utility.h"
#include "presentation/creative/card_rare_break_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/card/card_parts.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_layer.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Share = CardRareBreakShareVariable;

// The breaks are removed, not turned into spaces: "a\nb" becomes "ab". The text is taken by value,
// so the caller's string stays as it was.
std::string OneLine(std::string text) {
  std::erase(text, '\n');
  return text;
}

}  // namespace

// Raises the result, works out its numbers from the card after the step and its master row, and
// hands them to the view in one struct. AfterCardInfo and BaseCardInfo must both be set by then.
void CardRareBreakDetailController::showResultView() {
  BackButtonManager::Instance()->SetEnable();
  PopupLayer::Raise(resultPopup);
  resultPopup->SetActive(true);
  const Shared<CardDetailParamEntity> card = Share::AfterCardInfo;
  const auto cards = CardMstModelRepository::Instance();
  // The sample's stages end at 4; the card's own row stands in for a missing fifth.
  Shared<CardMstRecord> row = cards->GetBySerial(card->serial, 5, card->rareBreakLevel);
  // The row is dereferenced below, so the card's own id has to lead to one.
  if (!row) row = cards->GetByCardId(card->cardMstId);
  const auto skills = MakeShared<SkillUtility>();
  skills->Initialize(card, row);
  const int maxLevel = CardLevelMstModelRepository::Instance()->GetMaxLevel(EnumName(card->type), card->limitBreakLevel,
                                                                            card->rarity, card->rareBreakLevel);
  // The card handed on is built from the stored record, found by the base card's cardDataId, and
  // not from the shared copy shown here.
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(Share::BaseCardInfo->cardDataId);
  HandGrownCardToGrowth(
      MakeShared<CardDetailParamEntity>(record, DeckCardDataModelRepository::Instance()->allRecordList()));
  // The master row knows nothing of the card's own evolution bonuses, so they are added to the
  // base and the maximum alike. With evoHp 120 and superEvolutionHp 30 the bonus is 150: a row of
  // 2000 and 5000 shows 2150 / 5150.
  const int hpPlus = card->evoHp + card->superEvolutionHp;
  const int atkPlus = card->evoAttack + card->superEvolutionAttack;
  const int defPlus = card->evoDefence + card->superEvolutionDefence;
  const CardMstRecord& stage = *row;
  resultPopup->GetComponent<CardRareBreakResultView>()->SetUI({.rarity = stage.rarity,
                                                               .hp = stage.baseHp + hpPlus,
                                                               .atk = stage.baseAttack + atkPlus,
                                                               .def = stage.baseDefence + defPlus,
                                                               .level = card->currentLevel,
                                                               .maxHp = stage.maxHp + hpPlus,
                                                               .maxAtk = stage.maxAttack + atkPlus,
                                                               .maxDef = stage.maxDefence + defPlus,
                                                               .maxLevel = maxLevel,
                                                               .skillName1 = skills->GetSkillName1(),
                                                               .skillDiscription1 = OneLine(skills->GetSkillNote1()),
                                                               .skillIconPath1 = skills->GetSkillIconPath1(),
                                                               .skillLevel1 = std::to_string(skills->GetSkillLevel1()),
                                                               .skillName2 = skills->GetSkillName2(),
                                                               .skillDiscription2 = OneLine(skills->GetSkillNote2()),
                                                               .skillIconPath2 = skills->GetSkillIconPath2(),
                                                               .skillLevel2 = std::to_string(skills->GetSkillLevel2()),
                                                               .isSkillChange = isSkillChange,
                                                               .baseCommonData = ClassCardCommonData::Of(card)});
  // Only a card that has now reached its top rarity gets this message, on top of the result.
  if (card->IsCardMaxRarity())
    AlertMessageManager::Instance()->Show(
        Format(Localize("{0}の上限解放達成！！\n強化画面から必殺技Lv.を上げることができるようになりました！"),
               CardUtility::GetCardFullName(cards->GetByCardId(card->cardMstId))));
  VoiceCallLogic::StartCardRareBreakVoice(card->cardMstId);
}

void CardRareBreakDetailController::OnClickCloseResultView() {
  SeCallLogic::PlaySeCommonConfirm();
  MasterDataManager::Instance()->SetUpdateResourceData(false);
  resultPopup->SetActive(false);
  // The result was raised to the popup layer, so it goes back under the panel's own parent before
  // the screen reloads. The reload comes last, when this view is closed and in its place.
  resultPopup->SetParent(transMain);
  ReloadGrowthScreen(*this);
}

// --- the skill comparison ---

bool CardRareBreakDetailController::CloseOpenView() {
  // The result is asked first and each call closes one view at most, so if both were open a second
  // press would be needed for the comparison.
  if (IsResultView()) {
    OnClickCloseResultView();
    return true;
  }
  if (IsSkillComparisonView()) {
    OnClickCloseCardSkill();
    return true;
  }
  // Nothing was open, so the caller may go on and leave the screen.
  return false;
}

// Compares the skills of the same card under two master rows, its present one and the one of the
// next rarity step. Since only the row differs, whatever changes in the texts comes from the step
// itself.
void CardRareBreakDetailController::OnClickConfirmCardSkill() {
  SeCallLogic::PlaySeCommonConfirm();
  const Shared<CardDetailParamEntity> card = Share::BaseCardInfo;
  const Shared<CardMstRecord> next = card->GetCardMstOfNextRareBreak();
  // A card with no stage above its own at its limit-break level has no skills to compare with.
  if (!next) return;
  // Raised only after the check above, so a tap without a next stage leaves the view hidden under
  // its usual parent.
  PopupLayer::Raise(objConfirmCardSkill);
  const auto cards = CardMstModelRepository::Instance();
  const auto before = MakeShared<SkillUtility>();
  before->Initialize(card, cards->GetBySerial(card->serial, card->limitBreakLevel, card->rareBreakLevel));
  const auto after = MakeShared<SkillUtility>();
  after->Initialize(card, next);
  // The flags are asked of the later skills against the earlier ones, and the view uses them to
  // colour the later texts.
  objConfirmCardSkill->GetComponent<ConfirmCardRareBreakSkillView>()->SetUI(
      {.beforeSkillUtility = before,
       .afterSkillUtility = after,
       .changedSkill1 = after->CompareSkill1(*before),
       .changedSkill2 = after->CompareSkill2(*before)});
  // Shown after it is filled, so the texts of an earlier card do not appear first.
  objConfirmCardSkill->SetActive(true);
}

void CardRareBreakDetailController::OnClickCloseCardSkill() {
  MdwSoundMng::Instance()->PlaySe("common", "se_cancel");
  objConfirmCardSkill->SetActive(false);
  // Undoes the raise to the popup layer, as closing the result does.
  objConfirmCardSkill->SetParent(transMain);
}

// Side is passed by value, but its members are references, so the texts land in the view's own
// fields.
void ConfirmCardRareBreakSkillView::Fill(Side side, const SkillUtility& skills) {
  side.name1->SetText(skills.GetSkillName1());
  side.discription1->SetText(OneLine(skills.GetSkillNote1()));
  side.name2->SetText(skills.GetSkillName2());
  side.discription2->SetText(OneLine(skills.GetSkillNote2()));
  const auto icon = [this](const Ref<UiImage>& image, const std::string& path) {
    // Hidden first, so the icon of an earlier card cannot stand beside the new name while the
    // picture loads. An empty path ends here and the icon stays hidden.
    image->SetActive(false);
    if (path.empty()) return;
    // The picture may arrive later, so the lambda keeps its own ref and checks it again before
    // showing the image.
    ShowPicture(image, path, Guard([image] {
                  if (image) image->SetActive(true);
                }));
  };
  icon(side.icon1, skills.GetSkillIconPath1());
  icon(side.icon2, skills.GetSkillIconPath2());
}

void ConfirmCardRareBreakSkillView::SetUI(const CardSkillData& data) {
  Fill(Before(), *data.beforeSkillUtility);
  Fill(After(), *data.afterSkillUtility);
  // Only the later side is coloured; the present skills stay plain as the measure.
  CardLogic::UpdateTextColorFromFlg(afterSkillDiscription1, data.changedSkill1);
  CardLogic::UpdateTextColorFromFlg(afterSkillDiscription2, data.changedSkill2);
}

// --- the view ---

void CardRareBreakInfoView::SetUI(const InitData& data) {
  // A copy is kept because a tab change fills its view again without asking the controller.
  HoldData = data;
  // The format groups thousands, so 1234567 reads 1,234,567, and a zero still shows as 0.
  haveMoney->SetText(Format("{0:#,0}", data.HaveMoney));
  needMoney->SetText(Format("{0:#,0}", data.NeedMoney));
  // Having exactly the price is enough: 5,000 against 5,000 is not marked, 4,999 is.
  CardLogic::UpdateTextColorNg(haveMoney, data.HaveMoney < data.NeedMoney);
  objMax->SetActive(data.IsRareBreakMax);
  levelNote->SetActive(!data.IsCurrentLevelSuffice);
  // A card at the top rarity has no price to pay.
  needMoneyRow->SetActive(!data.IsRareBreakMax);
  FillTab();
  CardLogic::updateButtonAlpha(buttonImage, !data.CanRareBreak);
}

void CardRareBreakInfoView::FillTab() {
  // A toggle can report before the first SetUI(), when there is nothing to show yet.
  if (!HoldData) return;
  const InitData& data = *HoldData;
  if (currentTabType == TabType::Base) {
    // Without a next stage there is no later leader skill, and the tab gets an empty text in its
    // place.
    baseTabView->SetUI({.CurrentLevel = data.CurrentLevel,
                        .IsCurrentLevelSuffice = data.IsCurrentLevelSuffice,
                        .BeforeRarity = data.BeforeRarity,
                        .BeforeRareBreakLevel = data.BeforeRareBreakLevel,
                        .BeforeMaxParameter = data.BeforeMaxParameter,
                        .BeforeSkill = data.BeforeLeaderSkill,
                        .AfterRarity = data.AfterRarity,
                        .AfterRareBreakLevel = data.AfterRareBreakLevel,
                        .AfterMaxParameter = data.AfterMaxParameter,
                        .AfterSkill = data.AfterLeaderSkill.value_or("")});
    return;
  }
  // The first skill tab reads entry 0 and the second entry 1, so the arrays need two entries; at()
  // throws on a shorter one. A missing later array is passed on as no later skill, not as an empty
  // one.
  const size_t index = currentTabType == TabType::SpecialAbility ? 0 : 1;
  skillTabView->SetUI(
      {.BeforeSkillInfo = data.BeforeSkillInfoArray.at(index),
       .AfterSkillInfo = data.AfterSkillInfoArray ? std::optional(data.AfterSkillInfoArray->at(index)) : std::nullopt});
}

// Runs both when the tab is switched on and when it is switched off. The sound and the refill
// belong to switching on only, so one change of tab plays one sound.
void CardRareBreakInfoView::OnBaseTabValueChange(bool isOn) {
  currentTabType = TabType::Base;
  baseTabView->SetActive(isOn);
  if (!isOn) return;
  SeCallLogic::PlaySeCommonConfirm();
  FillTab();
}

void CardRareBreakInfoView::OnSkillTab1ValueChange(bool isOn) {
  currentTabType = TabType::SpecialAbility;
  skillTabView->SetActive(isOn);
  if (!isOn) return;
  SeCallLogic::PlaySeCommonConfirm();
  FillTab();
}

// Shares skillTabView with the first skill tab, and both set currentTabType even when switched
// off. The tab being left must therefore report before the tab being entered: from skill 1 to
// skill 2, the first call hides the view and the second shows it with entry 1. In the other order
// the view would end up hidden.
void CardRareBreakInfoView::OnSkillTab2ValueChange(bool isOn) {
  currentTabType = TabType::SecretAbility;
  skillTabView->SetActive(isOn);
  if (!isOn) return;
  SeCallLogic::PlaySeCommonConfirm();
  FillTab();
}

// Frames are kept and reused by position. All are hidden first and then one is shown for each row,
// so after four materials a card with two leaves frames 2 and 3 hidden, and an empty list hides
// them all.
void CardRareBreakInfoView::MakeItem(const std::vector<ItemEvolutionFrameView::ClassData>& rows) {
  for (const auto& frame : MaterialObjList) {
    if (frame) frame->SetActive(false);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    // A frame is made where the list is too short or its ref is gone. A lost one is replaced in
    // its own slot; otherwise the new frame goes to the end, which is slot i, because the loop
    // fills the list without gaps.
    if (i >= MaterialObjList.size() || !MaterialObjList[i]) {
      const auto made = Instantiate<ItemEvolutionFrameView>(ui::View<ItemEvolutionFrameView>(), materialGrid);
      if (i < MaterialObjList.size()) {
        MaterialObjList[i] = made;
      } else {
        MaterialObjList.push_back(made);
      }
    }
    MaterialObjList[i]->SetActive(true);
    MaterialObjList[i]->SetUI(rows[i]);
  }
}

void CardRareBreakConfirmPopupController::Initialize(const std::vector<ItemEvolutionFrameView::ClassData>& rows,
                                                     bool isSkillChange) {
  // The popup is filled anew for each opening. The old frames are destroyed at once, from last to
  // first, so none is left in the grid beside the new ones.
  const auto children = transGrid->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->DestroyNow();
  for (const auto& row : rows) {
    // The frame's owned number is given the needed one, and its need is set to 0, so the popup
    // shows what will be used up: with 12 owned and 5 needed it gets 5.
    Instantiate<ItemEvolutionFrameView>(ui::View<ItemEvolutionFrameView>(), transGrid)
        ->SetUI({.iItemMstId = row.iItemMstId, .iHaveNum = row.iNeedNum, .iNeedNum = 0});
  }
  objSkillEffectMessage->SetActive(isSkillChange);
}

void CardRareBreakResultView::SetUI(const CardRareBreakResultData& data) {
  textLevel->SetText(std::to_string(data.level));
  textMaxLevel->SetText(std::to_string(data.maxLevel));
  textHp->SetText(std::to_string(data.hp));
  textMaxHp->SetText(std::to_string(data.maxHp));
  textAtk->SetText(std::to_string(data.atk));
  textMaxAtk->SetText(std::to_string(data.maxAtk));
  textDef->SetText(std::to_string(data.def));
  textMaxDef->SetText(std::to_string(data.maxDef));
  textSkillName1->SetText(data.skillName1);
  textSkillDiscription1->SetText(data.skillDiscription1);
  skillLevel1Text->SetText(data.skillLevel1);
  textSkillName2->SetText(data.skillName2);
  textSkillDiscription2->SetText(data.skillDiscription2);
  skillLevel2Text->SetText(data.skillLevel2);
  // The levels are shown only if the step changed the skills; names and notes are shown either
  // way.
  skillLevel1BlockObject->SetActive(data.isSkillChange);
  skillLevel2BlockObject->SetActive(data.isSkillChange);
  for (size_t i = 0; i < objImageRarity.size(); ++i) {
    // A rarity of 6 shows slots 0 to 5 and hides slot 6. The sparkles use the same index, and at()
    // would throw if their list were shorter than the stars'.
    objImageRarity[i]->SetActive(static_cast<int>(i) < data.rarity);
    objImageRarityAnim.at(i)->SetActive(static_cast<int>(i) < data.rarity);
  }
  const ClassCardCommonData& icon = *data.baseCommonData;
  textCardName->SetText(icon.cardDetailParamEntity ? CardUtility::GetCardFullName(icon.cardDetailParamEntity) : "");
  // Gear takes its picture from the card entity's cardClipImageName, the other types from
  // strCardPath.
  cardClipBaseView->SetUI(icon.type != CardType::gear ? icon.strCardPath
                                                      : icon.cardDetailParamEntity->cardClipImageName);
  ShowSkillIcon(imageSkillIcon1, data.skillIconPath1);
  ShowSkillIcon(imageSkillIcon2, data.skillIconPath2);
}

void CardRareBreakResultView::ShowSkillIcon(const Ref<UiImage>& icon, const std::string& path) {
  // Switches the image itself off and not its object, unlike the icons of the comparison. It comes
  // back when the picture is there, and stays off for an empty path.
  icon->SetEnabled(false);
  if (path.empty()) return;
  ShowPicture(icon, path, Guard([icon] {
                if (icon) icon->SetEnabled(true);
              }));
}

// --- the detail scene ---

void CardRareBreakInfoBaseController::Initialize(const Shared<BaseInitialData>&) {
  // The agent gets its detail controller from the wiring in CardRareBreakParts::Content(), so the
  // layout must be built before this call. The loading sign goes away last, when the panel has its
  // data.
  CardRareBreakInfoMainController::Instance()->InitDetail();
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// True means that a view was closed and the scene stays, so the back key needs another press to
// leave.
bool CardRareBreakInfoBaseController::ExecBeforeChangeView() { return parts.controller->CloseOpenView(); }

void CardRareBreakInfoBaseController::ChangeScene(const std::string& strName) {
  // The scene changes only after the closing animation. The name is captured by copy, because the
  // caller's string may be gone by then.
  SceneCloseAnim(Guard([strName] { SceneLoader::Instance()->StartChangeScene(strName); }));
}

}  // namespace Lumo
