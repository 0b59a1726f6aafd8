/*
 * Decides whether a card is offered super-evolution or shown with its abilities, and carries out
 * the server calls behind both. SuperEvolutionController builds the shared card data and gives its
 * four operations to SuperEvolutionView, which passes them on to whichever side it shows. A
 * confirmed choice comes back as a SuperEvolutionAction; the controller shows the loading
 * indicator, calls the model, and on success runs the action's onSuccess so that the view updates
 * itself. After a successful super-evolution, ChangeView swaps the offer for the abilities without
 * rebuilding the page.
 */
#include "outgame/card/super_evolution/super_evolution_controller.h"

#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "data/master/evolution_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/quest_repositories.h"
#include "engine/render/graphic.h"
#include "outgame/card/super_evolution/special_ability_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/button_ext.h"
#include "theme/palette.h"

namespace Lumo::Card::SuperEvolution {
namespace {

constexpr int kLevelForSuperEvolution = 70;
constexpr int kLeastAwakening = 4;
constexpr int kLeastExpertLevel = 2;
// White at 60 percent opacity: the offer looks faded but stays in place and can still be clicked.
constexpr Color kDimmedOffer{1, 1, 1, 0.6f};

void ShowLoading(bool isShown) { PopupManager::Instance()->SetActiveMiniLoading(isShown); }

}  // namespace

// Changes how the button looks, not whether it is there or receives clicks, so the click handlers
// have to test their conditions again. The UiGroup is added on first use, and a button without
// ButtonExt only gets the tint.
void SetButtonLook(const Ref<SceneObject>& button, bool isActive) {
  button->GetOrAddComponent<UiGroup>()->tint = isActive ? Palette::White : Palette::Disabled;
  if (const auto feedback = button->GetComponent<ButtonExt>()) feedback->SetActiveMaterial(isActive);
}

// The confirmation popup.

SuperEvolutionStatusClass ConfirmSuperEvolutionPopup::getExchangeStatus(int hp, int atk, int def, int spd, double ctr,
                                                                        double ctd) {
  SuperEvolutionStatusClass status;
  status.hp.statusValue = hp;
  status.atk.statusValue = atk;
  status.def.statusValue = def;
  status.spd.statusValue = spd;
  status.ctr.statusValue = ctr;
  status.ctd.statusValue = ctd;
  return status;
}

// Takes next by value and returns it with the gains filled in, leaving the caller's data alone.
// With hp 5000 now and 5300 after, the bonus is 300. The other five values follow the same rule.
SuperEvolutionStatusClass ConfirmSuperEvolutionPopup::setBonusData(const SuperEvolutionStatusClass& current,
                                                                   SuperEvolutionStatusClass next) {
  next.hp.bonusStatusValue = next.hp.statusValue - current.hp.statusValue;
  next.atk.bonusStatusValue = next.atk.statusValue - current.atk.statusValue;
  next.def.bonusStatusValue = next.def.statusValue - current.def.statusValue;
  next.spd.bonusStatusValue = next.spd.statusValue - current.spd.statusValue;
  next.ctr.bonusStatusValue = next.ctr.statusValue - current.ctr.statusValue;
  next.ctd.bonusStatusValue = next.ctd.statusValue - current.ctd.statusValue;
  return next;
}

void ConfirmSuperEvolutionPopup::Initialize(const Shared<SuperEvolutionCardData>& card, Callback<> confirm) {
  cardData = card;
  onSuperEvolution = std::move(confirm);
  setStatusUI();
}

void ConfirmSuperEvolutionPopup::setStatusUI() {
  const CardDetailData& shown = *cardData->cardDetailData;
  const auto row = SuperEvolutionCardMstModelRepository::Instance()->GetMstBySerialId(cardData->cardData->serial);
  // Without a master row for the serial there is nothing to add, so neither status panel is
  // initialized.
  if (!row) return;
  const auto current = getExchangeStatus(shown.hp, shown.atk, shown.def, shown.spd, shown.ctr, shown.ctd);
  // The row holds increases, not final values: each is added to what the card shows now, and
  // setBonusData then recovers the increase as the difference between the two.
  const auto next =
      getExchangeStatus(shown.hp + row->hp, shown.atk + row->attack, shown.def + row->defence, shown.spd + row->speed,
                        shown.ctr + row->criticalRate, shown.ctd + row->criticalRateDamage);
  currentStatus->Initialize(current);
  newStatus->Initialize(setBonusData(current, next));
}

void ConfirmSuperEvolutionPopup::OnClickOk() {
  // Starts the request first, while the popup and its callback still exist; the popup closes
  // without waiting for the answer.
  onSuperEvolution();
  if (const auto inner = GetComponent<PopupInner>()) inner->PlayConformSE();
  closePopup();
}

void ConfirmSuperEvolutionPopup::OnClickCancel() {
  closePopup();
  if (const auto inner = GetComponent<PopupInner>()) inner->PlayCancelSE();
}

void ConfirmSuperEvolutionPopup::closePopup() {
  // Closes only while the content still sits in a popup frame, so a call without one does nothing.
  if (const auto inner = GetComponent<PopupInner>(); inner && inner->GetPopupFrame()) inner->ClosePopup();
}

// The offer.

void SuperEvolutionConfirmView::Initialize(const Shared<SuperEvolutionCardData>& card, ActionHandler onSuperEvolution,
                                           Callback<> changeView) {
  cardData = card;
  superEvolutionAction = std::move(onSuperEvolution);
  // One action is made for each Initialize and sent on every confirmed click. It carries no ids,
  // because OnSuperEvolution takes the card's id from the controller's own data.
  action = MakeShared<SuperEvolutionAction>();
  // Reaches ChangeView of SuperEvolutionView, which replaces this offer with the abilities. It
  // holds a copy of the callback, as the parameter is gone by the time the answer arrives.
  action->onSuccess = Unowned([changeView](const Shared<SuperEvolutionResponseData>&) {
    Debug::Log("SuperEvolution Success!!!");
    changeView();
  });
  action->onError = Unowned([] { Debug::Log("SuperEvolution Erorror!!!"); });
  setActiveSuperEvolutionButton(cardData->route == CardDetailRoute::RouteA);
  // The button is hidden altogether outside RouteA; on RouteA it is merely faded while a condition
  // is missing.
  setButtonColor(IsQualified() && HasTakenTrial());
}

bool SuperEvolutionConfirmView::IsQualified() const {
  const CardDetailParamEntity& card = *cardData->cardData;
  // All four must hold, and the level has to be exactly 70, while awakening and expert level may
  // be higher. A card at level 70 with awakening 4 and expert level 2 passes; with expert level 1
  // it fails.
  return card.IsCardMaxRarity() && card.currentLevel == kLevelForSuperEvolution &&
         card.evolutionLevel >= kLeastAwakening && cardData->expertLevel >= kLeastExpertLevel;
}

bool SuperEvolutionConfirmView::HasTakenTrial() const {
  // The trial is found through the quest conditions that name this card's serial. Without such a
  // condition the answer is false, so the card cannot be super-evolved.
  const auto conditions = QuestConditionsMstModelRepository::Instance()->getMstByConditionTypeAndConditionValue(
      "superEvolution", cardData->cardData->serial);
  if (conditions.empty()) return false;
  // Only the first condition is followed. A quest without a progress record counts as not taken,
  // and so does one whose first-clear reward flag is not 1.
  const auto progress = QuestProgressDataModelRepository::Instance()->GetByMstId(conditions.front()->questSceneMstId);
  return progress && progress->isGetFirstClearReward == 1;
}

void SuperEvolutionConfirmView::setActiveSuperEvolutionButton(bool isActive) {
  superEvolutionButton->SetActive(isActive);
}

void SuperEvolutionConfirmView::setButtonColor(bool isQualified) {
  superEvolutionButton->GetOrAddComponent<UiGroup>()->tint = isQualified ? Palette::White : kDimmedOffer;
}

void SuperEvolutionConfirmView::OnClickSuperEvolution() {
  // Tested again at the click, because a faded button still receives it and the player should
  // learn why nothing opens.
  if (!IsQualified() || !HasTakenTrial())
    return AlertMessageManager::Instance()->Show(Localize("超覚醒できる条件に達していません。"));
  const Ref<SceneObject> content = PopupManager::Instance()->MakePrefab(confimPop);
  // The popup gets only a callback, so the request is sent when the player confirms and not when
  // the popup opens.
  content->GetComponent<ConfirmSuperEvolutionPopup>()->Initialize(cardData,
                                                                  Guard([this] { superEvolutionAction(action); }));
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, content, Localize("確認"), Unowned([content] {
                                        if (content) content->Destroy();
                                      }));
}

// Which side shows.

namespace View {

void SuperEvolutionView::Initialize(const Shared<SuperEvolutionCardData>& cardData, ActionHandler superEvolution,
                                    ActionHandler open, ActionHandler levelUp, ActionHandler reset) {
  onSuperEvolution = std::move(superEvolution);
  onOpenSpecialAbility = std::move(open);
  onLevelUpSpecialAbility = std::move(levelUp);
  onResetSpecialAbility = std::move(reset);
  setUI(cardData);
}

void SuperEvolutionView::setUI(const Shared<SuperEvolutionCardData>& cardData) {
  superEvolutionCardData = cardData;
  superEvolutionConfirmView->SetActive(true);
  specialAbilityView->SetActive(true);
  // RouteC goes to the abilities even at level 0; on other routes a card at level 0 gets the
  // offer. Only the side that is shown is initialized.
  if (cardData->cardData->superEvolutionLevel != 0 || cardData->route == CardDetailRoute::RouteC) {
    superEvolutionConfirmView->SetActive(false);
    specialAbilityView->Initialize(cardData, onOpenSpecialAbility, onLevelUpSpecialAbility, onResetSpecialAbility);
  } else {
    specialAbilityView->SetActive(false);
    // ChangeView is handed down so that a successful call can swap the sides from inside the
    // offer.
    superEvolutionConfirmView->Initialize(cardData, onSuperEvolution, Method(this, &SuperEvolutionView::ChangeView));
  }
}

void SuperEvolutionView::ChangeView() {
  // Raised in the shared data before the ability view starts, because that view works out its
  // total points from this level. Left at 0, the points would be those of a card not yet evolved.
  superEvolutionCardData->cardData->superEvolutionLevel = 1;
  superEvolutionConfirmView->SetActive(false);
  specialAbilityView->SetActive(true);
  specialAbilityView->Initialize(superEvolutionCardData, onOpenSpecialAbility, onLevelUpSpecialAbility,
                                 onResetSpecialAbility);
}

}  // namespace View

// The server operations.

namespace Controller {

void SuperEvolutionController::Initialize(const Shared<CardDetailData>& cardDetailData,
                                          Callback<void(const Shared<CardDetailParamEntity>&)> onAction) {
  superEvolutionModel = {};
  onSuperEvolutionAction = std::move(onAction);
  // A serial without an ability group has no abilities to list.
  const auto rows = superEvolutionModel.GetSpecialAbilityGroupMasterData(cardDetailData->selectedCardEntity->serial)
                        .value_or(SharedList<SpecialAbilityMstRecord>{});
  // Outside RouteC the expert level is passed as well, since the offer's conditions depend on it.
  superEvolutionCardData = cardDetailData->route == CardDetailRoute::RouteC
                               ? MakeShared<SuperEvolutionCardData>(cardDetailData, rows)
                               : MakeShared<SuperEvolutionCardData>(cardDetailData->expertLevel, cardDetailData, rows);
  // Has to be set before the view is initialized: the route decides which side shows and which
  // buttons are active.
  superEvolutionCardData->route = cardDetailData->route;
  superEvolutionView->Initialize(superEvolutionCardData, Method(this, &SuperEvolutionController::OnSuperEvolution),
                                 Method(this, &SuperEvolutionController::OnOpenSpecialAbility),
                                 Method(this, &SuperEvolutionController::OnLevelUpSpecialAbility),
                                 Method(this, &SuperEvolutionController::OnResetSpecialAbility));
}

// Makes the failure handler shared by all four operations. It hides the indicator that each of
// them shows before its call, so a failed request does not leave the screen waiting.
OnFailure SuperEvolutionController::Failing(const Shared<SuperEvolutionAction>& action) {
  return Guard([action](const std::string& reason) {
    // The actions made by SpecialAbilityView are given no onError, hence the test. An empty reason
    // shows no message, but the indicator is hidden all the same.
    if (action->onError) action->onError();
    if (!reason.empty()) AlertMessageManager::Instance()->Show(reason);
    ShowLoading(false);
  });
}

void SuperEvolutionController::OnSuperEvolution(const Shared<SuperEvolutionAction>& action) {
  ShowLoading(true);
  const int64_t cardDataId = superEvolutionCardData->cardData->cardDataId;
  superEvolutionModel.StartSuperEvolution(
      cardDataId, Guard([this, action](const Shared<SuperEvolutionResponseData>& result) {
        // Runs first, so the page has already changed to the abilities when the owner is told
        // about the new card below.
        action->onSuccess(result);
        // With the party records, so that a party member stays one.
        const auto card = MakeShared<CardDetailParamEntity>(result->CardData,
                                                            DeckCardDataModelRepository::Instance()->allRecordList());
        (void)CardDetailLogic::Instance()->GetCardDetailData(card, CardDetailRoute::RouteA);
        // Hands the card built from the server's answer to whoever opened the page, so that it can
        // replace the one it holds.
        onSuperEvolutionAction(card);
        StartRoutine(showAchievement(result->achievementMissionTitleList));
        ShowLoading(false);
      }),
      Failing(action));
}

// The ability view hides the indicator when its effect ends.
void SuperEvolutionController::OnOpenSpecialAbility(const Shared<SuperEvolutionAction>& action) {
  ShowLoading(true);
  superEvolutionModel.OpenSpecialAbility(superEvolutionCardData->cardData->cardDataId, action->specialAbilityMstId,
                                         Guard([this, action](const Shared<SuperEvolutionResponseData>& result) {
                                           action->onSuccess(result);
                                           StartRoutine(showAchievement(result->achievementMissionTitleList));
                                         }),
                                         Failing(action));
}

void SuperEvolutionController::OnLevelUpSpecialAbility(const Shared<SuperEvolutionAction>& action) {
  ShowLoading(true);
  // The ids are those of the cards chosen in the popup, put into the action by
  // onOpenAbilityLevelUpPop. The indicator stays up after success until the effect routine ends.
  superEvolutionModel.LevelUpSpecialAbility(superEvolutionCardData->cardData->cardDataId, action->specialAbilityMstId,
                                            action->materialCardDataIdList,
                                            Guard([this, action](const Shared<SuperEvolutionResponseData>& result) {
                                              action->onSuccess(result);
                                              StartRoutine(showAchievement(result->achievementMissionTitleList));
                                            }),
                                            Failing(action));
}

void SuperEvolutionController::OnResetSpecialAbility(const Shared<SuperEvolutionAction>& action) {
  ShowLoading(true);
  superEvolutionModel.ResetSpecialAbility(
      action->cardSpecialAbilityDataId, superEvolutionCardData->cardData->cardDataId, action->specialAbilityMstId,
      Guard([this, action](const Shared<SuperEvolutionResponseData>& result) {
        // The icon, the list and the points are refreshed before the message appears. Unlike
        // opening and raising, this operation shows its own message and hides the indicator here.
        action->onSuccess(result);
        AlertMessageManager::Instance()->Show(Localize("スペシャルアビリティをリセットしました。"));
        StartRoutine(showAchievement(result->achievementMissionTitleList));
        // Hidden on success here and on error by Failing, so both ways out of the request end the
        // wait.
        ShowLoading(false);
      }),
      Failing(action));
}

// The titles are taken by value because the routine continues a frame later, when the result they
// came from may be gone.
Routine SuperEvolutionController::showAchievement(std::optional<std::vector<std::string>> titles) {
  co_await NextFrame();
  // No titles and an empty list are treated alike: no mission popup opens.
  if (titles && !titles->empty()) PopupManager::Instance()->OpenMission(*titles, Unowned([] {}));
}

}  // namespace Controller
}  // namespace Lumo::Card::SuperEvolution
