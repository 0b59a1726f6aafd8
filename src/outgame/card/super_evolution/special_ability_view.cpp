/*
 * Shows the abilities of one card as icons and leads from an icon to the popups that open, raise
 * or reset an ability. A click travels through stored callbacks to SpecialAbilityView, which
 * places the detail popup; that popup's buttons call back into the view for the next one.
 * Confirming there packs a SuperEvolutionAction and gives it to the matching API handler, and
 * success returns through the action to OnCalled, which refreshes the icon, the list and the
 * points. The view's methods share superEvolutionCardData, so Initialize has to run before the
 * others.
 */
#include "outgame/card/super_evolution/special_ability_view.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/master/evolution_repositories.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/super_evolution/special_ability_popups.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "theme/palette.h"

namespace Lumo::Card::SuperEvolution {
namespace {

constexpr Color kClosedNote{0.9647059f, 1, 0, 1};
constexpr Color kUnlitStar{0.35f, 0.33f, 0.45f, 0.8f};
// Cards are accepted only below this level: the card button leads on at levels 1 to 3, and at 4 it
// answers that only materials will do.
constexpr int kLastCardLevel = 4;
constexpr int kTopLevel = 5;

const char* const kNoMore = "これ以上強化出来ません。";

void Toast(const char* text) { AlertMessageManager::Instance()->Show(Localize(text)); }

void PlayConfirm() { MdwSoundMng::Instance()->PlaySe("common", "se_confirm"); }

}  // namespace

// Stars and icons.

void SpecialAbilityLevel::UpdateUI(int level) {
  // Star k is lit while k < level, so level 3 lights stars 0, 1 and 2 and dims the rest. Level 0
  // dims them all, and the number of stars comes from the list itself.
  for (int k = 0; k < seq::Size(starToggle); ++k) starToggle[k]->color = k < level ? Palette::White : kUnlitStar;
}

void SpecialAbilityItemView::Initialize(const Shared<SpecialAbilityEntity>& shown, ActionHandler onOpen,
                                        ActionHandler onLevelUp, ActionHandler onReset) {
  onOpenSpecialAbility = std::move(onOpen);
  onLevelUpSpecialAbility = std::move(onLevelUp);
  onResetSpecialAbility = std::move(onReset);
  const std::string path = CommonConst::GetSpecialAbilityIconPath(shown->iconName);
  // The sprite may arrive after this method has returned, so the callback keeps its own copy of
  // the path and tests the image again before setting it. The rest of the icon is drawn at once by
  // UpdateUI below, without waiting for the load.
  ImageLoader::Instance()->SpriteGetAfterLoad(
      path, Guard([this, path] {
        if (specialAbilityIconImage) specialAbilityIconImage->SetSprite(ImageLoader::Instance()->GetLoadedSprite(path));
      }));
  UpdateUI(shown);
}

void SpecialAbilityItemView::UpdateUI(const Shared<SpecialAbilityEntity>& shown) {
  entity = shown;
  // Level 0 means the ability is still closed: the button is dimmed and the lock shown. A null
  // entity is drawn the same way, with no stars lit.
  SetOpenLook(entity && entity->specialAbilityLevel != 0);
  if (specialAbilityLevel) specialAbilityLevel->UpdateUI(entity ? entity->specialAbilityLevel : 0);
}

void SpecialAbilityItemView::SetOpenLook(bool isOpen) {
  SetButtonLook(specialAbilityButton, isOpen);
  lockIconImage->SetActive(!isOpen);
}

void SpecialAbilityItemView::setOpenPop(EntityPopup onOpen, EntityPopup onDetail, LevelUpPopup onLevelUp,
                                        EntityPopup onReset) {
  onOpenSpecialAbilityAction = std::move(onOpen);
  onOpenSpecialAbilityDetailAction = std::move(onDetail);
  onlevelupSpecialAbilityAction = std::move(onLevelUp);
  onResetSpecialAbilityAction = std::move(onReset);
}

void SpecialAbilityItemView::openSpecialAbilityAction(const Shared<SpecialAbilityEntity>& shown) { UpdateUI(shown); }

// Goes to the level-up callback with type None and no completion; the detail popup itself is
// reached through OnClick.
void SpecialAbilityItemView::openSpecialAbilityDetailPop(const Shared<SpecialAbilityEntity>& shown) {
  onlevelupSpecialAbilityAction(shown, eLevelUpPopOpenType::None, nullptr);
}

void SpecialAbilityItemView::OnClick() {
  PlayConfirm();
  // Passes the entity held now, which UpdateUI replaces after each successful call, so the popup
  // starts from the latest level. setOpenPop must have supplied the callback before a click can
  // arrive.
  onOpenSpecialAbilityDetailAction(entity, nullptr);
}

// The detail popup.

void SpecialAbilityDetailPopup::Initialize(const Shared<SpecialAbilityEntity>& shown, int openSpecialAbilityCount,
                                           bool isActive, EntityPopup onOpen, LevelUpPopup onLevelUp,
                                           EntityPopup onReset) {
  entity = shown;
  isActiveButtons = isActive;
  onOpenAction = std::move(onOpen);
  onLevelUpAction = std::move(onLevelUp);
  onResetAction = std::move(onReset);
  const bool isClosed = entity->specialAbilityLevel == 0;
  // Opening is refused only when the limit is reached, this ability is closed and the buttons are
  // active. With 10 counted, an ability at level 0 gives false, while one at level 3 gives true,
  // since raising it adds nothing to the count.
  canOpen = !(openSpecialAbilityCount == kMostOpen && isClosed && isActiveButtons);
  SetButtonLook(okButton, canOpen);
  const eState state = isClosed ? eState::Open : eState::LevelUp;
  // With active buttons, level 0 shows only the cancel button of these four, and a higher level
  // shows reset and both level-up buttons instead. Without active buttons all four are hidden, and
  // okButton, whose visibility is not touched here, just closes the popup.
  abilityResetButton->SetActive(isActiveButtons && state == eState::LevelUp);
  abilityLevelUpButton->SetActive(isActiveButtons && state == eState::LevelUp);
  abilityLevelUpFromCardButton->SetActive(isActiveButtons && state == eState::LevelUp);
  cancelButton->SetActive(isActiveButtons && state == eState::Open);
  skillMessageText->SetText(entity->note);
  skillMessageText->color = isActiveButtons && isClosed ? kClosedNote : Palette::White;
  confirmLabel->SetActive(isActiveButtons && isClosed);
  // Both conditions are needed: a level 5 entry with a non-zero cardSpecialAbilityDataId does not
  // show the label.
  alertLabel->SetActive(entity->cardSpecialAbilityDataId == 0 && entity->specialAbilityLevel == kTopLevel);
  // An empty price list means there is no further level to pay for. The button is only dimmed, so
  // OnClickLevelUp tests the same list again and answers with a message.
  SetButtonLook(abilityLevelUpButton, !entity->priceDataList.empty());
  SetButtonLook(abilityLevelUpFromCardButton, entity->specialAbilityLevel < kLastCardLevel);
}

void SpecialAbilityDetailPopup::Close() {
  if (const auto inner = GetComponent<PopupInner>()) inner->ClosePopup();
}

void SpecialAbilityDetailPopup::OnClickReset() {
  PlayConfirm();
  GetComponent<PopupInner>()->PlayConformSE();
  // The reset popup is placed by this callback before Close takes the detail popup away. No level
  // test is needed here, as the button is shown only for an opened ability.
  onResetAction(entity, nullptr);
  Close();
}

void SpecialAbilityDetailPopup::OnClickLevelUp() {
  PlayConfirm();
  GetComponent<PopupInner>()->PlayConformSE();
  // Returning before Close leaves the detail popup open behind the message, so the player can
  // still choose another button.
  if (entity->priceDataList.empty()) return Toast(kNoMore);
  if (entity->specialAbilityLevel != 0) onLevelUpAction(entity, eLevelUpPopOpenType::UseMaterial, nullptr);
  Close();
}

void SpecialAbilityDetailPopup::OnClickLevelUpFromCard() {
  PlayConfirm();
  GetComponent<PopupInner>()->PlayConformSE();
  const int level = entity->specialAbilityLevel;
  // The top level is tested first, so level 5 gets the general message and only level 4 gets the
  // one about materials. Both return with the popup still open; levels 1 to 3 go on to the choice
  // of cards.
  if (level >= kTopLevel) return Toast(kNoMore);
  if (level == kLastCardLevel) return Toast("スペシャルアビリティLv.5には素材でのみ強化できます。");
  if (level > 0) onLevelUpAction(entity, eLevelUpPopOpenType::UseCard, nullptr);
  Close();
}

void SpecialAbilityDetailPopup::OnClickCancel() {
  GetComponent<PopupInner>()->PlayCancelSE();
  Close();
}

void SpecialAbilityDetailPopup::OnClickOk() {
  PlayConfirm();
  // Comes before the opening step, because at the limit the ability is still at level 0 and would
  // otherwise pass the next test. The number in the message is written out, so it has to be
  // changed together with kMostOpen.
  if (isActiveButtons && !canOpen)
    return Toast(
        "スペシャルアビリティ解放数の上限に達しています。\n解放出来るスペシャルアビリティの上限は「10」となります。");
  // For an ability already opened, or when the buttons are inactive, OK does nothing but close the
  // popup.
  if (isActiveButtons && entity->specialAbilityLevel == 0) onOpenAction(entity, nullptr);
  Close();
}

// The view.

void SpecialAbilityView::Initialize(const Shared<SuperEvolutionCardData>& cardData, ActionHandler onOpen,
                                    ActionHandler onLevelUp, ActionHandler onReset) {
  superEvolutionModel = {};
  specialAbilityItemList.clear();
  superEvolutionCardData = cardData;
  onOpenSpecialAbilityApiAction = std::move(onOpen);
  onLevelUpSpecialAbilityApiAction = std::move(onLevelUp);
  onResetSpecialAbilityApiAction = std::move(onReset);
  // Copied before the next call, since updateSpecialAbilityPoint reads the route to decide whether
  // the point group is shown, and the detail popup asks for it later through IsActiveButtons.
  route = cardData->route;
  updateSpecialAbilityPoint();
  setSpecialAbilityItem();
}

void SpecialAbilityView::updateSpecialAbilityPoint() {
  const CardDetailParamEntity& card = *superEvolutionCardData->cardData;
  // The total follows from the card's super-evolution level, and the remainder is worked out from
  // that total and the shared card data. Both must therefore be up to date before this method
  // runs, as ChangeView and OnCalled take care to do.
  const int total = superEvolutionModel.GetSpecialAbilityPoint(card.superEvolutionLevel);
  needOpenSpecialAbilityPoint = superEvolutionModel.GetNeedOpenSpecialAbilityPoint(card.cardDataId);
  haveSpecialAbilityPoint = superEvolutionModel.GetRemaininsSpecialAbilityPoint(*superEvolutionCardData, total);
  haveSpecialAbilityPointText->SetText(Format("{0:N0}", haveSpecialAbilityPoint));
  setActiveSpecialAbilityGroup(route == CardDetailRoute::RouteA);
}

void SpecialAbilityView::setActiveSpecialAbilityGroup(bool isActive) { specialAbilityGroup->SetActive(isActive); }

void SpecialAbilityView::setUI() { setSpecialAbilityItem(); }

// Icons placed before stay where they are.
void SpecialAbilityView::setSpecialAbilityItem() {
  specialAbilityItemList.clear();
  for (const auto& entity : superEvolutionCardData->specialiAbilityList) {
    const auto item = Instantiate(specialAbilityItem, scrollParent)->GetComponent<SpecialAbilityItemView>();
    item->Initialize(entity, onOpenSpecialAbilityApiAction, onLevelUpSpecialAbilityApiAction,
                     onResetSpecialAbilityApiAction);
    // Gives each icon the view's own methods, so the popups are all placed here, where the points
    // and the card data are at hand. OnClick uses the second one.
    item->setOpenPop(Method(this, &SpecialAbilityView::onOpenSpecialAbilityPop),
                     Method(this, &SpecialAbilityView::onOpenSpecialAbilityDetailPop),
                     Method(this, &SpecialAbilityView::onOpenAbilityLevelUpPop),
                     Method(this, &SpecialAbilityView::onOpenAbilityResetPop));
    specialAbilityItemList.push_back(item);
  }
}

Ref<SpecialAbilityItemView> SpecialAbilityView::getSpecialAbilityItemView(int specialAbilityMstId) const {
  for (const auto& item : specialAbilityItemList) {
    // An icon may have been destroyed while its reference stayed in the list, hence the test
    // before it is read. The first match wins, and an unknown id gives an empty reference that
    // callers must test.
    if (item && item->specialAbilityEnity()->specialAbilityMstId == specialAbilityMstId) return item;
  }
  return {};
}

Ref<SceneObject> SpecialAbilityView::Place(const ui::Node& popup) {
  return PopupManager::Instance()->MakePrefab(popup);
}

void SpecialAbilityView::openPop(const Ref<SceneObject>& popup, const std::string& title) {
  // Content is placed and initialized first and only then opened here. The callback holds its own
  // reference to the content and destroys it, unless something else has done so already.
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popup, Localize(title), Unowned([popup] {
                                        if (popup) popup->Destroy();
                                      }));
}

void SpecialAbilityView::onOpenSpecialAbilityDetailPop(const Shared<SpecialAbilityEntity>& entity, Callback<>) {
  // Remembered so that onPlayEffect can later find the icon on which to play the effect.
  selectSpecialAbility = entity;
  // Counted again at each click rather than kept, so abilities opened or reset since the last
  // popup are taken into account by the limit.
  const int count = seq::Size(CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(
      superEvolutionCardData->cardData->cardDataId));
  const Ref<SceneObject> popup = Place(specialAbilityDetailPop);
  popup->GetComponent<SpecialAbilityDetailPopup>()->Initialize(
      entity, count, IsActiveButtons(), Method(this, &SpecialAbilityView::onOpenSpecialAbilityPop),
      Method(this, &SpecialAbilityView::onOpenAbilityLevelUpPop),
      Method(this, &SpecialAbilityView::onOpenAbilityResetPop));
  openPop(popup, "スペシャルアビリティ");
}

void SpecialAbilityView::onOpenSpecialAbilityPop(const Shared<SpecialAbilityEntity>& entity, Callback<> completion) {
  const Ref<SceneObject> popup = Place(specialiAbilityLevelUpPop);
  // Opening shares its popup with raising and differs by the type passed in. The callback ignores
  // the chosen cards, as opening sends none.
  popup->GetComponent<SpecialAbilityLevelUpPopup>()->Initialize(
      entity, eLevelUpPopOpenType::Open, haveSpecialAbilityPoint, needOpenSpecialAbilityPoint,
      Guard([this, entity, completion](const std::vector<Shared<CardData>>&) {
        const auto action = MakeShared<SuperEvolutionAction>();
        action->cardSpecialAbilityDataId = entity->cardSpecialAbilityDataId;
        action->specialAbilityMstId = entity->specialAbilityMstId;
        // Runs only once the server has accepted the call. The caller's completion goes first,
        // then OnCalled redraws from the result, using the ids of the entity the popup was opened
        // with.
        action->onSuccess = Guard([this, entity, completion](const Shared<SuperEvolutionResponseData>& result) {
          completion();
          OnCalled(entity, result, "スペシャルアビリティを解放しました。");
        });
        onOpenSpecialAbilityApiAction(action);
      }));
  openPop(popup, "スペシャルアビリティを解放");
}

void SpecialAbilityView::onOpenAbilityLevelUpPop(const Shared<SpecialAbilityEntity>& entity, eLevelUpPopOpenType type,
                                                 Callback<> completion) {
  const Ref<SceneObject> popup = Place(specialiAbilityLevelUpPop);
  popup->GetComponent<SpecialAbilityLevelUpPopup>()->Initialize(
      entity, type, haveSpecialAbilityPoint, needOpenSpecialAbilityPoint,
      Guard([this, entity, completion](const std::vector<Shared<CardData>>& cards) {
        const auto action = MakeShared<SuperEvolutionAction>();
        action->cardSpecialAbilityDataId = entity->cardSpecialAbilityDataId;
        action->specialAbilityMstId = entity->specialAbilityMstId;
        // Only the ids of the chosen cards travel with the action; OnLevelUpSpecialAbility passes
        // them on to the model. No chosen cards gives an empty list.
        action->materialCardDataIdList = seq::Select(cards, [](const auto& card) { return card->iCardDataId; });
        action->onSuccess = Guard([this, entity, completion](const Shared<SuperEvolutionResponseData>& result) {
          completion();
          OnCalled(entity, result, "スペシャルアビリティを強化しました。");
        });
        onLevelUpSpecialAbilityApiAction(action);
      }));
  openPop(popup, "スペシャルアビリティを強化");
}

void SpecialAbilityView::onOpenAbilityResetPop(const Shared<SpecialAbilityEntity>& entity, Callback<> completion) {
  const Ref<SceneObject> popup = Place(specialAbilityResetPop);
  const Ref<SpecialAbilityResetPopup> reset = popup->GetComponent<SpecialAbilityResetPopup>();
  // The request is sent from this callback, so nothing happens to the ability until the player
  // confirms in the reset popup.
  reset->initializeButton(Guard([this, entity, completion] {
    const auto action = MakeShared<SuperEvolutionAction>();
    action->cardSpecialAbilityDataId = entity->cardSpecialAbilityDataId;
    action->specialAbilityMstId = entity->specialAbilityMstId;
    action->onSuccess = Guard([this, entity, completion](const Shared<SuperEvolutionResponseData>& result) {
      completion();
      OnCalled(entity, result, "");
    });
    onResetSpecialAbilityApiAction(action);
  }));
  reset->setUI(entity);
  openPop(popup, "スペシャルアビリティをリセット");
}

// After a call: the effect, the rebuilt entry on its icon, the points. Every entry's choice of cards is refreshed,
// since a level-up with cards consumed some of them.
void SpecialAbilityView::OnCalled(const Shared<SpecialAbilityEntity>& entity,
                                  const Shared<SuperEvolutionResponseData>& result, const std::string& message) {
  // The effect routine also hides the loading indicator at its end. Without a message there is no
  // effect, and the caller has to hide the indicator itself.
  if (!message.empty()) onPlayEffect(message);
  const int serial = superEvolutionCardData->cardData->serial;
  const auto rebuilt = superEvolutionModel.getSpecialAbilityEntity(*result, serial, entity->specialAbilityMstId,
                                                                   entity->specialAbilityGroupId);
  if (const auto item = getSpecialAbilityItemView(entity->specialAbilityMstId)) item->UpdateUI(rebuilt);
  // The shared list must take the rebuilt entry before the cards are handed out below, or that
  // entry would miss them, and before the points are worked out from the same data.
  superEvolutionModel.updateSpecialAbilityListData(*superEvolutionCardData, rebuilt);
  const auto cards =
      superEvolutionModel.GetSpecialAbilityCardData(superEvolutionCardData->cardData->cardDataId, serial);
  for (const auto& shown : superEvolutionCardData->specialiAbilityList) shown->sameSirialCardDataList = cards;
  updateSpecialAbilityPoint();
}

void SpecialAbilityView::onPlayEffect(const std::string& message) {
  const auto item = selectSpecialAbility ? getSpecialAbilityItemView(selectSpecialAbility->specialAbilityMstId)
                                         : Ref<SpecialAbilityItemView>{};
  // The effect is placed on the icon of the ability last looked at, or on the view's own object
  // when none was selected or its icon is gone.
  const Ref<SceneObject> effect = Instantiate(specialAbilityLevelUpEffect, item ? item->Object() : Object());
  effect->SetActive(true);
  // Set before the routine starts, so that OnDestroy can tell an effect is pending from its first
  // moment.
  isEffectRunning = true;
  tweenUpdateResult = StartRoutine(PlayEffect(effect, message));
}

// Both waits run in real time, whatever the game's speed.
Routine SpecialAbilityView::PlayEffect(Ref<SceneObject> effect, std::string message) {
  // The two waits add up to 2.1 seconds with the default times. The effect and the message are
  // taken by value because the routine outlives the call that started it.
  co_await RealSeconds(enhanceAnimatorTime);
  co_await RealSeconds(enhanceResultTapWaitTime);
  tweenUpdateResult = {};
  // The icon that carries the effect may have been destroyed during the waits, and the effect with
  // it.
  if (effect) effect->Destroy();
  AlertMessageManager::Instance()->Show(Localize(message));
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // Cleared only after the indicator is hidden; from here on OnDestroy has nothing left to do.
  isEffectRunning = false;
}

// A page closed during the effect leaves no indicator behind.
void SpecialAbilityView::OnDestroy() {
  if (isEffectRunning) PopupManager::Instance()->SetActiveMiniLoading(false);
}

}  // namespace Lumo::Card::SuperEvolution
