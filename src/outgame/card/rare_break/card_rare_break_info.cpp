#include "outgame/card/rare_break/card_rare_break_info.h"

#include <algorithm>

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "core/util/go_util.h"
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
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_detail_logic.h"
#include "outgame/card/card_icon_generator.h"
#include "outgame/card/card_movie_picture.h"
#include "outgame/card/card_parts.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/growth_missions.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/growth_request.h"
#include "outgame/card/list/card_sort_utility.h"
#include "outgame/voice/voice_call_logic.h"
#include "presentation/creative/card_rare_break_controller.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

using Share = CardRareBreakShareVariable;
using Card = CardBaseListController::Card;
using Cards = CardBaseListController::Cards;

std::vector<SkillInfoData> SkillsOf(const SkillUtility& skills) {
  return {{skills.GetSkillIconPath1(), skills.GetSkillLevel1(), skills.GetSkillName1(), skills.GetSkillNote1()},
          {skills.GetSkillIconPath2(), skills.GetSkillLevel2(), skills.GetSkillName2(), skills.GetSkillNote2()}};
}

std::string OneLine(std::string text) {
  std::erase(text, '\n');
  return text;
}

}  // namespace

// --- the rules ---

void CardRareBreakDetailController::setData() {
  const Shared<CardDetailParamEntity> card = Share::BaseCardInfo;
  cardCommonData = ClassCardCommonData::Of(card);
  const auto cards = CardMstModelRepository::Instance();
  const auto top = cards->GetLimitBreakMaxCard(card->serial, 0);
  const auto before =
      cards->GetBySerial(card->serial, top ? top->limitBreakLevel : card->limitBreakLevel, card->rareBreakLevel);
  const auto after = cards->GetDataByRareBreakLevel(card->serial, card->rarity + 1, card->rareBreakLevel + 1);
  SkillUtility beforeSkills;
  beforeSkills.Initialize(card, before);
  std::optional<SkillUtility> afterSkills;
  if (after) afterSkills.emplace().Initialize(card, after);
  const auto parameter = [&](const Shared<CardMstRecord>& row) {
    return ParameterData::CreateParameter(row, row->maxLevel, card->evolutionLevel, card->superEvolutionLevel);
  };
  CardRareBreakInfoView::InitData data{
      .CurrentLevel = card->currentLevel,
      .BeforeRarity = before->rarity,
      .BeforeRareBreakLevel = before->rareBreakLevel,
      .BeforeMaxParameter = parameter(before),
      .BeforeLeaderSkill = beforeSkills.GetLeaderSkillNote(),
      .BeforeSkillInfoArray = SkillsOf(beforeSkills),
      .AfterRarity = after ? after->rarity : before->rarity,
      .AfterRareBreakLevel = after ? after->rareBreakLevel : before->rareBreakLevel,
      .AfterMaxParameter = after ? parameter(after) : nullptr,
      .AfterLeaderSkill = afterSkills ? std::optional(afterSkills->GetLeaderSkillNote()) : std::nullopt,
      .AfterSkillInfoArray = afterSkills ? std::optional(SkillsOf(*afterSkills)) : std::nullopt,
      .IsRareBreakMax = card->IsRareBreakAndMaxRarity(),
      .IsCurrentLevelSuffice = card->IsMaxLevel() || card->IsRareBreakAndMaxRarity(),
      .HaveMoney = getHaveMoney(),
      .NeedMoney = getNeedMoney()};
  isSkillChange = afterSkills && (afterSkills->CompareSkill1(beforeSkills) || afterSkills->CompareSkill2(beforeSkills));
  materialDataList = getMaterialCardInfo();
  viewInitData = data;
}

std::vector<ItemEvolutionFrameView::ClassData> CardRareBreakDetailController::getMaterialCardInfo() const {
  const CardDetailParamEntity& card = *Share::BaseCardInfo;
  const auto serial = CardSerialMstModelRepository::Instance()->GetBySerial(card.serial);
  const auto rows = RareBreakCardMaterialMstModelRepository::Instance()->GetDataByCardId(
      card.rarity, static_cast<int>(card.attribute), serial ? serial->gearType : 0);
  return seq::Select(rows, [](const auto& row) {
    const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(row->itemMstId);
    return ItemEvolutionFrameView::ClassData{
        .iItemMstId = row->itemMstId, .iHaveNum = stack ? stack->num : 0, .iNeedNum = row->num};
  });
}

int CardRareBreakDetailController::getNeedMoney() const {
  const auto price = CardRareBreakPriceMstModelRepository::Instance()->GetDataByRarity(Share::BaseCardInfo->rarity);
  return price ? price->price : 0;
}

int CardRareBreakDetailController::getHaveMoney() {
  return UserDataModelRepository::Instance()->GetUserData()->virtualMoney;
}

CardRareBreakDetailController::RareBreakError CardRareBreakDetailController::checkError() const {
  const CardDetailParamEntity& card = *Share::BaseCardInfo;
  const auto reason = [&]() -> std::string {
    if (card.IsRareBreakAndMaxRarity()) return "これ以上レアリティアップできません。";
    if (!card.IsLimitBreakMaxLevel()) return "リミットブレイク段階を満たしていません。";
    if (!card.IsMaxLevel()) return "必要Lv.が足りません。";
    if (materialDataList.empty()) return "素材が足りません。";
    std::string message;
    if (seq::Any(materialDataList, [](const auto& row) { return row.iHaveNum < row.iNeedNum; }))
      message = "素材が足りません。";
    // The money message replaces the material message when both fail.
    if (getHaveMoney() < getNeedMoney()) message = "魔力が足りません。";
    return message;
  }();
  const std::string shown = reason.empty() ? "" : Localize(reason);
  return {.isError = !shown.empty(), .reason = shown};
}

// --- the screen ---

void CardRareBreakDetailController::Initialize() {
  HeaderFooterController::Instance()->SetExplainText(
      "レアリティアップすることでレアリティが1段階上昇し、最大Lvの上限値が上昇します。");
  setData();
  rareBreakError = checkError();
  viewInitData->CanRareBreak = !rareBreakError.isError;
  view->enhanceCharacterView->SetupUI(cardCommonData);
  view->cardPicture->SetUI(Share::BaseCardInfo->cardClipImageName);
  view->iconLongTap->actionClick = Method(this, &CardRareBreakDetailController::OnClickIcon);
  view->iconLongTap->actionLogTap = Method(this, &CardRareBreakDetailController::OnLongTapIcon);
  view->SetUI(*viewInitData);
  view->MakeItem(materialDataList);
  if (!Share::MissionTitleList.empty()) StartRoutine(OpenMissionsNextFrame(&Share::MissionTitleList));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void CardRareBreakDetailController::OnClickIcon() {
  SeCallLogic::PlaySeCommonConfirm();
  if (hub) {
    hub->ChangeScene(SceneName::CardEnhanceList, nullptr);
  } else {
    baseController->ChangeScene(SceneName::CardRareBreakList);
  }
}

void CardRareBreakDetailController::OnLongTapIcon() {
  PopupManager::Instance()->ShowPopUp(
      Share::BaseCardInfo, CardDetailRoute::RouteA, Guard([this](const Shared<CardDetailParamEntity>& closed) {
        cardCommonData = ClassCardCommonData::Of(UserInventoryManager::Instance()->MarkAsReadCard(closed));
        view->enhanceCharacterView->SetupUI(cardCommonData);
      }));
}

void CardRareBreakDetailController::OnClickRareBreakConfirm() {
  SeCallLogic::PlaySeCommonConfirm();
  if (rareBreakError.isError) {
    AlertMessageManager::Instance()->Show(rareBreakError.reason);
    return;
  }
  confirmPopup->GetComponent<CardRareBreakConfirmPopupController>()->Initialize(materialDataList, isSkillChange);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, confirmPopup, Localize("レア度上限解放確認"));
}

void CardRareBreakDetailController::OnClickExecRareBreak() {
  // The input filter lifts after five seconds; a second tap while the request is out sends nothing.
  if (isRequesting) return;
  // Bracketed like the other growth requests, so that the back key cannot leave the presentation.
  GrowthRequest::Begin();
  FilterManager::Instance()->CanvasFilterView(true, 5);
  StartRoutine(doRareBreakProcess(Method(this, &CardRareBreakDetailController::OnRareBreakDone)));
}

Routine CardRareBreakDetailController::doRareBreakProcess(Callback<> callback) {
  isRequesting = true;
  const auto answer = co_await Answer(CardApi::CardRareBreak, Share::BaseCardInfo->cardDataId, kErrorsHere);
  isRequesting = false;
  if (!answer) {
    GrowthRequest::Refused();
    co_return;
  }
  Share::MissionTitleList = answer->achievementMissionTitleList;
  Share::AfterCardInfo = MakeShared<CardDetailParamEntity>(answer->CardData);
  if (const auto master = CardMstModelRepository::Instance()->GetByCardId(answer->CardData->cardMstId)) {
    const auto seen = MakeShared<PictorialRareBreakDataRecord>();
    seen->userId = answer->UserData->userId;
    seen->serial = master->serial;
    seen->rareBreakLevel = master->rareBreakLevel;
    PictorialRareBreakDataModelRepository::Instance()->InsertOrReplace(seen);
  }
  callback();
}

void CardRareBreakDetailController::OnRareBreakDone() {
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  confirmPopup->GetComponent<PopupInner>()->ClosePopup();
  HeaderFooterController::Instance()->HeaderHooterActive(false);
  startMovie();
}

void CardRareBreakDetailController::startMovie() {
  rareBreakMovie->SetActive(true);
  const Ref<CardRareBreakMovie> movie = rareBreakMovie->GetComponent<CardRareBreakMovie>();
  movie->callBackFinishMove = Method(this, &CardRareBreakDetailController::finishMovie);
  movie->StartMovie();
}

void CardRareBreakMovie::StartMovie() {
  // Screen canvases of their own, beside the scene's pages rather than inside the panel.
  if (!moviecontroller) moviecontroller = GoUtil::CreatePrefab<CardRareBreakController>(moviePrefab);
  if (!moviecontroller) {
    // Without its stage the rarity-up still ends in its result.
    OnClickMovie();
    return;
  }
  moviecontroller->Object()->SetActive(false);
  if (!objCloseButton) objCloseButton = GoUtil::CreatePrefab(closeButtonPrefab);
  if (objCloseButton) {
    if (const Ref<UiButton> button = objCloseButton->GetComponentInChildren<UiButton>())
      button->onClick.Add(Method(this, &CardRareBreakMovie::OnClickMovie));
  }
  SetCloseButtonEnabled(false);
  StartRoutine(Prepare(), Guard([this] { SetCloseButtonEnabled(true); }));
}

void CardRareBreakMovie::SetCloseButtonEnabled(bool enabled) {
  if (!objCloseButton) return;
  objCloseButton->SetActive(enabled);
  if (const Ref<UiButton> button = objCloseButton->GetComponentInChildren<UiButton>(true)) button->SetEnabled(enabled);
}

Routine CardRareBreakMovie::Prepare() {
  Lifetime here;
  Ref<SceneObject> before, after;
  const auto keep = [&here](Ref<SceneObject>& view) {
    return here.Guard([target = &view](const Ref<SceneObject>& made) { *target = made; });
  };
  const Shared<CardDetailParamEntity> base = Share::BaseCardInfo;
  const Shared<CardDetailParamEntity> broken = Share::AfterCardInfo;
  StartRoutine(CardMoviePicture::MakeFrame(base, base->cardDetailImageName, cardSizeInMovie, Object(), keep(before)));
  StartRoutine(
      CardMoviePicture::MakeFrame(broken, broken->cardDetailImageName, cardSizeInMovie, Object(), keep(after)));
  co_await Until([&] { return before && after; });
  // Below ★3 there is no branch of its own: it plays the first.
  const int branch = std::clamp(base->rarity - 3, 0, 2);
  moviecontroller->Prepare(CardRareBreakParameters{
      .BaseCard = before, .RareBrokenCard = after, .Branch = static_cast<RarityStarsBranch>(branch)});
  MdwSoundMng::Instance()->StopBgm(0.5f);
  moviecontroller->Play();
  co_await Seconds(1);
}

void CardRareBreakMovie::OnClickMovie() {
  if (moviecontroller) moviecontroller->Object()->SetActive(false);
  if (MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->StopSound(MdwSoundMng::iType::Se, 0);
  BgmCallLogic::PlayBgmCardMenu();
  if (moviecontroller) moviecontroller->Object()->Destroy();
  moviecontroller = nullptr;
  if (objCloseButton) objCloseButton->Destroy();
  objCloseButton = nullptr;
  if (callBackFinishMove) callBackFinishMove();
}

void CardRareBreakDetailController::finishMovie() {
  HeaderFooterController::Instance()->HeaderHooterActive(true);
  rareBreakMovie->SetActive(false);
  showResultView();
}

void CardRareBreakDetailController::showResultView() {
  BackButtonManager::Instance()->SetEnable();
  if (const Ref<SceneObject> layer = Scenes::FindObject("/PopUpCanvas")) resultPopup->SetParent(layer);
  resultPopup->SetActive(true);
  const Shared<CardDetailParamEntity> card = Share::AfterCardInfo;
  const auto cards = CardMstModelRepository::Instance();
  // The sample's stages end at 4; the card's own row stands in for a missing fifth.
  Shared<CardMstRecord> row = cards->GetBySerial(card->serial, 5, card->rareBreakLevel);
  if (!row) row = cards->GetByCardId(card->cardMstId);
  const auto skills = MakeShared<SkillUtility>();
  skills->Initialize(card, row);
  const int maxLevel = CardLevelMstModelRepository::Instance()->GetMaxLevel(EnumName(card->type), card->limitBreakLevel,
                                                                            card->rarity, card->rareBreakLevel);
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(Share::BaseCardInfo->cardDataId);
  HandGrownCardToGrowth(
      MakeShared<CardDetailParamEntity>(record, DeckCardDataModelRepository::Instance()->allRecordList()));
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
  if (card->IsCardMaxRarity()) {
    AlertMessageManager::Instance()->Show(
        Format(Localize("{0}の上限解放達成！！\n強化画面から必殺技Lv.を上げることができるようになりました！"),
               CardUtility::GetCardFullName(cards->GetByCardId(card->cardMstId))));
  }
  VoiceCallLogic::StartCardRareBreakVoice(card->cardMstId);
}

void CardRareBreakDetailController::OnClickCloseResultView() {
  SeCallLogic::PlaySeCommonConfirm();
  MasterDataManager::Instance()->SetUpdateResourceData(false);
  resultPopup->SetActive(false);
  resultPopup->SetParent(transMain);
  ReloadGrowthScreen(*this);
}

// --- the skill comparison ---

bool CardRareBreakDetailController::CloseOpenView() {
  if (IsResultView()) {
    OnClickCloseResultView();
    return true;
  }
  if (IsSkillComparisonView()) {
    OnClickCloseCardSkill();
    return true;
  }
  return false;
}

void CardRareBreakDetailController::OnClickConfirmCardSkill() {
  SeCallLogic::PlaySeCommonConfirm();
  const Shared<CardDetailParamEntity> card = Share::BaseCardInfo;
  const Shared<CardMstRecord> next = card->GetCardMstOfNextRareBreak();
  // A card with no stage above its own at its limit-break level has no skills to compare with.
  if (!next) return;
  if (const Ref<SceneObject> layer = Scenes::FindObject("/PopUpCanvas")) objConfirmCardSkill->SetParent(layer);
  objConfirmCardSkill->SetLocalScale({1, 1, 1});
  objConfirmCardSkill->SetLocalPosition({});
  const auto cards = CardMstModelRepository::Instance();
  const auto before = MakeShared<SkillUtility>();
  before->Initialize(card, cards->GetBySerial(card->serial, card->limitBreakLevel, card->rareBreakLevel));
  const auto after = MakeShared<SkillUtility>();
  after->Initialize(card, next);
  objConfirmCardSkill->GetComponent<ConfirmCardRareBreakSkillView>()->SetUI(
      {.beforeSkillUtility = before,
       .afterSkillUtility = after,
       .changedSkill1 = after->CompareSkill1(*before),
       .changedSkill2 = after->CompareSkill2(*before)});
  objConfirmCardSkill->SetActive(true);
}

void CardRareBreakDetailController::OnClickCloseCardSkill() {
  MdwSoundMng::Instance()->PlaySe("common", "se_cancel");
  objConfirmCardSkill->SetActive(false);
  objConfirmCardSkill->SetParent(transMain);
}

void ConfirmCardRareBreakSkillView::Fill(Side side, const SkillUtility& skills) {
  side.name1->SetText(skills.GetSkillName1());
  side.discription1->SetText(OneLine(skills.GetSkillNote1()));
  side.name2->SetText(skills.GetSkillName2());
  side.discription2->SetText(OneLine(skills.GetSkillNote2()));
  const auto icon = [this](const Ref<UiImage>& image, const std::string& path) {
    image->SetActive(false);
    if (path.empty()) return;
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
  CardLogic::UpdateTextColorFromFlg(afterSkillDiscription1, data.changedSkill1);
  CardLogic::UpdateTextColorFromFlg(afterSkillDiscription2, data.changedSkill2);
}

// --- the view ---

void CardRareBreakInfoView::SetUI(const InitData& data) {
  HoldData = data;
  haveMoney->SetText(Format("{0:#,0}", data.HaveMoney));
  needMoney->SetText(Format("{0:#,0}", data.NeedMoney));
  CardLogic::UpdateTextColorNg(haveMoney, data.HaveMoney < data.NeedMoney);
  objMax->SetActive(data.IsRareBreakMax);
  // A card at the top rarity has no price to pay.
  needMoneyRow->SetActive(!data.IsRareBreakMax);
  FillTab();
  CardLogic::updateButtonAlpha(buttonImage, !data.CanRareBreak);
}

void CardRareBreakInfoView::FillTab() {
  if (!HoldData) return;
  const InitData& data = *HoldData;
  if (currentTabType == TabType::Base) {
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
  const size_t index = currentTabType == TabType::SpecialAbility ? 0 : 1;
  skillTabView->SetUI(
      {.BeforeSkillInfo = data.BeforeSkillInfoArray.at(index),
       .AfterSkillInfo = data.AfterSkillInfoArray ? std::optional(data.AfterSkillInfoArray->at(index)) : std::nullopt});
}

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

void CardRareBreakInfoView::OnSkillTab2ValueChange(bool isOn) {
  currentTabType = TabType::SecretAbility;
  skillTabView->SetActive(isOn);
  if (!isOn) return;
  SeCallLogic::PlaySeCommonConfirm();
  FillTab();
}

void CardRareBreakInfoView::MakeItem(const std::vector<ItemEvolutionFrameView::ClassData>& rows) {
  for (const auto& frame : MaterialObjList) {
    if (frame) frame->SetActive(false);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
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
  const auto children = transGrid->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->DestroyNow();
  for (const auto& row : rows) {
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
  skillLevel1BlockObject->SetActive(data.isSkillChange);
  skillLevel2BlockObject->SetActive(data.isSkillChange);
  for (size_t i = 0; i < objImageRarity.size(); ++i) {
    objImageRarity[i]->SetActive(static_cast<int>(i) < data.rarity);
    objImageRarityAnim.at(i)->SetActive(static_cast<int>(i) < data.rarity);
  }
  const ClassCardCommonData& icon = *data.baseCommonData;
  textCardName->SetText(icon.cardDetailParamEntity ? CardUtility::GetCardFullName(icon.cardDetailParamEntity) : "");
  cardClipBaseView->SetUI(icon.type != CardType::gear ? icon.strCardPath
                                                      : icon.cardDetailParamEntity->cardClipImageName);
  ShowSkillIcon(imageSkillIcon1, data.skillIconPath1);
  ShowSkillIcon(imageSkillIcon2, data.skillIconPath2);
}

void CardRareBreakResultView::ShowSkillIcon(const Ref<UiImage>& icon, const std::string& path) {
  icon->SetEnabled(false);
  if (path.empty()) return;
  ShowPicture(icon, path, Guard([icon] {
                if (icon) icon->SetEnabled(true);
              }));
}

// --- the detail scene ---

void CardRareBreakInfoBaseController::Initialize(const Shared<BaseInitialData>&) {
  CardRareBreakInfoMainController::Instance()->InitDetail();
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

bool CardRareBreakInfoBaseController::ExecBeforeChangeView() { return parts.controller->CloseOpenView(); }

void CardRareBreakInfoBaseController::ChangeScene(const std::string& strName) {
  SceneCloseAnim(Guard([strName] { SceneLoader::Instance()->StartChangeScene(strName); }));
}

// --- the base list ---

bool CardRareBreakBaseListController::canClick(const CardDetailParamEntity& card) {
  return card.type == CardType::gear && !card.IsMaterialCard() && !card.IsCardMaxRarity();
}

bool CardRareBreakBaseListController::canRareBreakCard(const CardDetailParamEntity& card) {
  return canClick(card) && card.IsLimitBreakMaxLevel() && card.IsMaxLevel();
}

void CardRareBreakBaseListPrefab::SetUI(const ClassData& data) {
  CardIconGenerator::ShowCard(cardBase, transCover, data.cardData);
  classData = data;
  cardBase->SetActiveCover(!data.isCanClick);
  objArrowRareBreak->SetActive(data.isCanClick && data.isCanRareBreak);
  longtap->actionClick = Guard([this] {
    if (classData && classData->isCanClick) list->OnClickIcon(*classData);
  });
  longtap->actionLogTap = Guard([this] { list->LongtapIcon(cardBase); });
}

void CardRareBreakBaseListPrefab::SetUISort(int sortType) {
  if (cardBase) cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
}

void CardRareBreakBaseListPrefab::OnFrame() {
  if (!classData) return;
  const Ref<ViewEntity> shared = ViewEntity::Instance();
  const bool shown = shared->enumCardFadeStep2 != 0 && classData->isBase;
  graphicBase->SetActive(shown);
  if (shown) graphicBase->SetAlpha(shared->GetBaseCardTextAlpha());
}

void CardRareBreakBaseView::SetUINum(int iCardNum, int iCardMax) {
  textNum->SetText(CardBaseListController::OwnedCountText(iCardNum, iCardMax));
}

void CardRareBreakBaseListController::Initialize() {
  userDataRecord = UserDataModelRepository::Instance()->GetUserData();
  CardBaseListController::Initialize();
  HeaderFooterController::Instance()->SetExplainText(
      Localize("レアリティアップするキャラクターを選択してください。長押しで詳細を確認できます。"));
  view->SetUINum(cardNum, userDataRecord->maxCard);
  StartRoutine(FillCells());
}

Cards CardRareBreakBaseListController::CreateDataList() {
  const Cards cards = OwnedCards();
  for (const Card& card : cards) Share::CanLRareBreakList[card->cardDataId] = canRareBreakCard(*card);
  return cards;
}

Cards CardRareBreakBaseListController::execSortAndFilter(const Cards& detailDataList) {
  Cards shown = CardSortUtility::SortAndMultiFilter(detailDataList, *PlayerMng::Instance()->CardSortOptionLsd.Value);
  std::stable_partition(shown.begin(), shown.end(), [](const Card& card) { return canClick(*card); });
  return shown;
}

Routine CardRareBreakBaseListController::FillCells() {
  co_await NextFrame();
  Refresh();
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(myUnitModelList, scrolLoop->iMakedObjNum));
  CheckEmptyCard();
  finishLoader = true;
}

void CardRareBreakBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj,
                                                     int, bool) {
  const Ref<CardRareBreakBaseListPrefab> cell = unitIconObj->GetComponent<CardRareBreakBaseListPrefab>();
  cell->list = this;
  cell->SetUI({.cardData = ClassCardCommonData::Of(unitIconEntity),
               .isCanClick = canClick(*unitIconEntity),
               .isCanRareBreak = Share::CanLRareBreakList[unitIconEntity->cardDataId],
               .isBase = unitIconEntity->cardDataId == Share::BaseCardInfo->cardDataId});
  cell->SetUISort(StoredSortType());
}

void CardRareBreakBaseListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  view->SetUINum(cardNum, userDataRecord->maxCard);
  StartRoutine(FillCells());
}

void CardRareBreakBaseListController::PopupOpenSort() {
  SeCallLogic::PlaySeCommonConfirm();
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void CardRareBreakBaseListController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  OpenDetailFromIcon(icon, CardDetailRoute::RouteA, Guard([this](const Card&, bool grown) {
                       if (!grown) return;
                       Share::ClearAllValue();
                       Initialize();
                     }));
}

void CardRareBreakBaseListController::OnClickIcon(const CardRareBreakBaseListPrefab::ClassData& data) {
  Share::ClearValue();
  Share::BaseCardInfo = data.cardData->cardDetailParamEntity;
  baseController->ChangeScene(SceneName::CardRareBreakInfo);
}

void CardRareBreakListBaseController::Initialize(const Shared<BaseInitialData>&) {
  controller->Initialize();
  controller->CheckFinishInitData(Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    if (!Share::MissionTitleList.empty()) StartRoutine(OpenMissionsNextFrame(&Share::MissionTitleList));
    SceneOpenAnim();
  }));
}

void CardRareBreakListBaseController::ChangeScene(const std::string& strName) {
  SceneCloseAnim(Guard([strName] { SceneLoader::Instance()->StartAddScene(strName); }));
}

}  // namespace Lumo
