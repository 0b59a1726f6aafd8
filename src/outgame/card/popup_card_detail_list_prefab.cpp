/*
 * Fills and runs one page of a card detail popup. SetUI keeps a clone of its data as the base card
 * and calls updateUI, which stores the data being shown and refreshes the page from it. The two
 * can differ: the rarity toggle shows a computed preview, while the route-dependent buttons, the
 * lock and the close callback go on reading the base card. updateUI may run many times, but the
 * icon or figure is made once per SetUI and kept in createdObjects. The figure arrives through a
 * callback that can outlive the page. DestroyPopUp reports the base card and destroys the created
 * objects.
 */
#include "outgame/card/popup_card_detail_list_prefab.h"

#include "api/records/deck_records.h"
#include "base/format.h"
#include "base/seq.h"
#include "battle/avatar/ingame_bridge_logic.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/skill_information.h"
#include "data/player/card_repositories.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "outgame/card/detail/card_lock_button_handler.h"
#include "outgame/card/detail/card_release_all_formation.h"
#include "outgame/card/detail/popup_card_detail_card_block.h"
#include "outgame/card/super_evolution/super_evolution_controller.h"
#include "outgame/quest/result/quest_result_kiwami_level_element.h"
#include "resource/loader/unit_detail_asset_bundle_loader.h"
#include "screen/card/card_icon_generator.h"
#include "screen/card/card_parts.h"

namespace Lumo {
namespace {

// Both constants index tabGearGroup, so they have to follow the order in which that vector is
// filled.
constexpr int kStatusTab = 0;
constexpr int kPassiveTab = 2;

// This one test chooses between figure and icon, between the full picture list and a single
// picture, and whether the super-evolution controller is set up. Changing it moves all of these
// together.
bool HasFigure(const CardDetailData& data) { return data.cardType == CardType::gear && !data.isMaterialCard; }

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
  for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

// A skill's name and what it does under its heading. A card without such a skill says なし there rather than leaving
// the place empty, and a skill known only by what it does leaves no empty line above it.
void ShowSkill(const Ref<UiText>& name, const Ref<UiText>& comment, const std::string& skillName,
               const std::string& description) {
  const bool hasNone = skillName.empty() && description.empty();
  name->SetText(hasNone ? Localize("なし") : skillName);
  name->SetActive(hasNone || !skillName.empty());
  comment->SetText(description);
}

}  // namespace

// zoomParent and baseCardDetailData have to be set before updateUI runs, because UpdatePictures
// passes on the first, and UpdateRouteParts and UpdateLock read the second.
void PopupCardDetailListPrefab::SetUI(const Shared<CardDetailData>& cardData, const Ref<SceneObject>& parentOfZoom,
                                      bool isSkipOpenAnim) {
  zoomParent = parentOfZoom;
  baseCardDetailData = cardData->Clone();
  content->SetActive(true);
  updateUI(cardData);
  // Comes after updateUI because it reads cardDetailData, which updateUI sets. It is not part of
  // updateUI, since each switch of the status toggle would then add another icon or figure.
  ShowIconOrAvatar();
  for (const Ref<TweenAlpha>& tween : tweenAlphaStatus)
    cardData->isPlusData ? tween->PlayForward() : tween->SetActive(false);
  // A factor of 1 puts the tween at its end, so the page stands in its final place at once instead
  // of moving there.
  for (const Ref<TweenPosition>& tween : tweenPosirionView)
    isSkipOpenAnim ? tween->SetTweenFactor(1) : tween->Restart();
  OnClickGearTabs(kStatusTab);
  // Cards other than gear show the passive block together with the status block. This has to
  // follow OnClickGearTabs, which leaves a single entry active.
  if (cardData->cardType != CardType::gear) tabGearGroup[kPassiveTab]->SetActive(true);
  if (HasFigure(*cardData))
    superEvolutionController->Initialize(cardData, Method(this, &PopupCardDetailListPrefab::OnSuperEvolved));
}

// Builds fresh detail data under the page's own route and replaces the base card as well as the
// shown one. If just the shown data changed, switching the toggle back or closing the popup would
// bring up the card as it was before.
void PopupCardDetailListPrefab::OnSuperEvolved(const Shared<CardDetailParamEntity>& card) {
  const auto refreshed = CardDetailLogic::Instance()->GetCardDetailData(card, baseCardDetailData->route);
  baseCardDetailData = refreshed->Clone();
  updateUI(refreshed);
}

void PopupCardDetailListPrefab::ShowIconOrAvatar() {
  if (HasFigure(*cardDetailData)) {
    // Loading may finish after the page is gone. The callback therefore tests its reference to the
    // page, and without a page it destroys the unit itself, since no createdObjects list would do
    // so.
    const auto onLoad = Unowned(
        [page = Ref(this)](const Ref<SceneObject>& unit) { page ? page->OnAvatarLoaded(unit) : unit->DestroyNow(); });
    return UnitDetailAssetBundleLoader::Instance()->UnitLoaderPrebs(
        cardDetailData->strAvaterName, cardDetailData->strAvaterMaterialName, "PopUp", transAvaterCover, onLoad);
  }
  createdObjects.push_back(CardIconGenerator::GenerateCard(
      transCardIconCover, ClassCardCommonData::Of(cardDetailData->cardDetailParamEntity.at(0))));
  createdObjects.back()->GetComponent<CardIconBaseView>()->SetActiveAll(false);
}

// The unit is recorded before ToIngame is called, so it is cleaned up with the page even when no
// avatar comes back. The avatar's own object is added just when there is one.
void PopupCardDetailListPrefab::OnAvatarLoaded(const Ref<SceneObject>& unit) {
  createdObjects.push_back(unit);
  avatar = UnitDetailAssetBundleLoader::Instance()->ToIngame(unit, transAvatarPos);
  if (avatar) createdObjects.push_back(avatar->Object());
}

// The data is stored first because the Update methods take no argument and read cardDetailData.
// baseCardDetailData is left alone, which is what lets a preview pass through here and be undone
// later.
void PopupCardDetailListPrefab::updateUI(const Shared<CardDetailData>& cardData) {
  cardDetailData = cardData;
  UpdatePictures();
  characterView->SetupUI(ClassCardCommonData::Of(cardData->selectedCardEntity));
  UpdateRouteParts();
  UpdateLock();
  objMateiralDescription->SetActive(cardData->isMaterialCard);
  objStatusBlockRoot->SetActive(!cardData->isMaterialCard);
  textMaterialDescription->SetText(cardData->selectedCardEntity->cardDescription);
  // The status block has just been hidden for a material card, so its texts are not filled and
  // keep whatever they held.
  if (cardData->isMaterialCard) return;
  UpdateStatus();
  UpdateExpertLevel();
  UpdateSkills();
}

void PopupCardDetailListPrefab::UpdatePictures() {
  using Entry = PopupCardDetailCardBlock::ImageAndEffect;
  const CardDetailData& data = *cardDetailData;
  // A card with a figure passes on its whole entity list, INT32_MAX acting as no limit, while any
  // other card passes its first entry. Distinct then merges equal entries: three entities of which
  // two give the same image and effect become two pictures.
  const auto entries =
      seq::Select(seq::Take(data.cardDetailParamEntity, HasFigure(data) ? INT32_MAX : 1), [&](const auto& card) {
        return Entry{HasFigure(data) ? card->cardDetailImageName : card->cardIconImageName, card->cardEffectName};
      });
  cardBlock->SetUI({seq::Distinct(entries), data.cardType, data.isMaterialCard}, zoomParent);
}

// A party that is being edited (route G) would not learn of a release.
void PopupCardDetailListPrefab::UpdateRouteParts() {
  using enum CardDetailRoute;
  // Taken from the base card, so that switching to the preview does not change which buttons are
  // offered.
  const CardDetailData& data = *baseCardDetailData;
  const bool isOwned = data.route == RouteA || data.route == RouteF || data.route == RouteG;
  SetAllActive(characterParts, HasFigure(data));
  SetAllActive(magicItemParts, data.cardType != CardType::gear);
  SetAllActive(progressParts, isOwned);
  objLockButton->SetActive(isOwned);
  objReleaseButton->SetActive(isOwned && data.route != RouteG && !data.isMaterialCard);
  // Without a next rare-break row there is nothing to preview, and the toggle stays hidden.
  objStatusToggle->SetActive(HasFigure(data) && data.selectedCardEntity->GetCardMstOfNextRareBreak());
}

// Always the card that the popup was opened with, never a preview of it.
void PopupCardDetailListPrefab::UpdateLock() {
  const Shared<CardDetailParamEntity>& card = baseCardDetailData->selectedCardEntity;
  // The repository's protection flag overrides the one carried by the entity, which may be older.
  // If the repository has no card with this id, the entity's flag stands.
  if (const auto owned = CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId))
    card->lockFlg = owned->isProtected;
  cardLockButtonHandler->Initialize(card);
  cardLockButtonHandler->SetLockActive(card->lockFlg);
  // Later lock changes go straight from the handler to the icon, without another updateUI.
  cardLockButtonHandler->SetLockChangedCallback(Method(characterView, &EnhanceCharacterView::SetLockIcon));
  characterView->SetLockIcon(card->lockFlg);
}

// The event bonus has no text of its own and goes into the total alone. With own 1200, trained 30,
// event bonus 20 and cap 99, the texts read 1,200, +30 and 99, and the total is built from 1200
// and 50.
void PopupCardDetailListPrefab::StatTexts::Show(int own, int trained, int eventBonus, int cap) const {
  value->SetText(ToText(own, "#,0"));
  plus->SetText("+" + ToText(trained, "#,0"));
  plusMax->SetText(ToText(cap, "#,0"));
  CardLogic::SetColorTotalParameter(all, own, trained + eventBonus);
}

void PopupCardDetailListPrefab::UpdateStatus() {
  const CardDetailData& data = *cardDetailData;
  const bool isMaxLevel = data.cardLevel == data.limitBreakMaxLevel;
  // A card that can take the plus-four material gets AddPlusValue on top of the training caps of
  // HP, attack and defence alike; for other cards the caps stay at the plain constants.
  const int raise = data.selectedCardEntity->IsPossibleSelectPlusFourMaterial() ? CardLogic::AddPlusValue : 0;
  textRace->SetText(data.tribe);
  textMagicItemDescription->SetText(data.selectedCardEntity->cardDescription);
  textCost->SetText(ToText(data.cost));
  textLv->SetText(ToText(data.cardLevel));
  CardLogic::SetColorMaxParameter(textLv, isMaxLevel);
  textLvMax->SetText(Format("/{0}", data.limitBreakMaxLevel));
  textExpNext->SetText(isMaxLevel ? "--" : Format("{0:#,0}", data.nextLevelExp));
  imageExpGage->fillAmount = data.nextLevelExpGage;
  textHp.Show(data.hp, data.addHp, data.addEventHp, CardLogic::PlusHpMaxValue + raise);
  textAtk.Show(data.atk, data.addAtk, data.addEventAtk, CardLogic::PlusAttackMaxValue + raise);
  textDef.Show(data.def, data.addDef, data.addEventDef, CardLogic::PlusDefenceMaxValue + raise);
  textSpd->SetText(ToText(data.spd));
  textCtr->SetText(ToText(data.ctr) + "%");
  textCtd->SetText(ToText(data.ctd) + "%");
  textCurrentAwake->SetText(ToText(data.evolutionLevel));
  textCardStatusInfo->SetText(data.cardStatusInfo);
}

void PopupCardDetailListPrefab::UpdateExpertLevel() {
  const CardDetailData& data = *cardDetailData;
  const bool isMax = data.expertLevel >= data.expertLevelMax;
  kiwamiCurrentLevelText->SetText(ToText(data.expertLevel));
  CardLogic::SetColorMaxParameter(kiwamiCurrentLevelText, isMax);
  kiwamiMaxLevelText->SetText(Format("/{0}", data.expertLevelMax));
  // The maximum decides how many elements are visible and the level how many are lit. With level
  // 2, maximum 3 and five elements, three are visible and two of them lit.
  for (int i = 0; i < seq::Size(kiwamiElements); ++i) {
    kiwamiElements[i]->Object()->SetActive(i < data.expertLevelMax);
    kiwamiElements[i]->SetActive(i < data.expertLevel);
  }
  // The maximum is tested first, so a finished card shows a full bar whatever its experience
  // fields hold. The zero test prevents a division by zero, and the casts keep the fraction: 50 of
  // 200 gives 0.25, where integer division would give 0.
  sliderKiwamiLevel->SetValue(isMax ? 1
                              : data.expertExpMax == 0
                                  ? 0
                                  : static_cast<float>(data.expertExp) / static_cast<float>(data.expertExpMax));
}

void PopupCardDetailListPrefab::UpdateSkills() {
  const CardDetailData& data = *cardDetailData;
  const bool hasSkillLevels = data.selectedCardEntity->IsRareBreakAndMaxRarity();
  ShowSkill(textLeaderSkillName, textLeaderSkillComment, data.leaderSkillName, data.leaderSkillDescription);
  ShowSkill(textPassiveSkillName, textPassiveSkillComment, data.passiveSkillName, data.passiveSkillDescription);
  skillInformation1->SetUI(data.skillPath1, data.skillName1, data.skillDescription1, data.skillLevel1, hasSkillLevels);
  skillInformation2->SetUI(data.skillPath2, data.skillName2, data.skillDescription2, data.skillLevel2, hasSkillLevels);
  textSkillLevelInfo->SetText(data.skillLevelInfo);
  textSkillLevelInfo->SetActive(hasSkillLevels);
}

// Exactly one tab is left active for an index within the vector; an index outside it hides them
// all.
void PopupCardDetailListPrefab::OnClickGearTabs(int i) {
  for (int tab = 0; tab < seq::Size(tabGearGroup); ++tab) tabGearGroup[tab]->SetActive(tab == i);
}

void PopupCardDetailListPrefab::OnClickRareBreakStatus() {
  // True when this tap leads into the preview, so the label, the new state and the data below all
  // follow from the state before the tap.
  const bool previews = eStatus == eStatusState::Normal;
  eStatus = previews ? eStatusState::RareBreak : eStatusState::Normal;
  currentStatusStateText->SetText(Localize(previews ? "上限解放ステータス" : "通常ステータス"));
  if (!previews) return updateUI(baseCardDetailData);
  // The preview is computed from the card shown in the normal state and goes to updateUI alone, so
  // the base card never takes on preview values.
  const auto preview = CardLogic::GetRareBreakMaxLevelData(cardDetailData->selectedCardEntity);
  updateUI(CardDetailLogic::Instance()->GetCardDetailData(preview, cardDetailData->route));
}

void PopupCardDetailListPrefab::OnClickReleaseAllFormationButton() {
  // The lambda holds its own shared pointer to the card, so the answer can still be written to it
  // after the popup has closed.
  const Shared<CardDetailParamEntity> card = baseCardDetailData->selectedCardEntity;
  CardReleaseAllFormation::ReleaseAllFormation(
      card->cardDataId, card->type, Unowned([card](const Shared<ReleaseDeckRes>& response) {
        const auto owned = CardDataModelRepository::Instance()->GetCardDataById(card->cardDataId);
        // The flag is worked out again from the deck list in the answer instead of simply being
        // cleared. A card no longer in the repository counts as being in no deck.
        card->deckFlg = owned && CardDetailParamEntity::isSetDeckCard(owned, response->DeckList->DeckCardDataList);
      }));
}

void PopupCardDetailListPrefab::DestroyPopUp() {
  if (baseCardDetailData) std::exchange(OnPopupClose, nullptr)(baseCardDetailData->selectedCardEntity);
  // The list is emptied before the objects are destroyed, so a repeated pass finds nothing left,
  // and objects that are already gone are skipped.
  for (const Ref<SceneObject>& object : std::exchange(createdObjects, {})) {
    if (object) object->DestroyNow();
  }
  if (cardBlock) cardBlock->OnClosePopup();
}

}  // namespace Lumo
