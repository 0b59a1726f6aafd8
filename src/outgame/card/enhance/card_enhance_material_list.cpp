// The training's material list: the cards that can feed the base card, and the choice of up to ten.
#include "outgame/card/enhance/card_enhance_list_screen.h"

#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/card/skill_enhancement_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/animation/tweener.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_info_parts.h"
#include "outgame/card/enhance/enhanceablity_logic.h"
#include "outgame/card/list/card_sort_utility.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/card_transition_data.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

namespace {

using Share = CardEnhanceShareVariable;

// Lets the player pick material cards from a scrolling list and shows what the picks would give
// the base card before anything is confirmed. Taps on a cell go through the view to the
// controller, which edits Share::TmpSelectedCardsIndex, recomputes the figures and redraws the
// cells. That list of ids is the real selection and its order gives the numbers; cells only mirror
// it, and a picked card may have no active cell. The predicted base card in afterCardParameter
// feeds the check on the next pick, so the figures must be refreshed after a change. Confirming
// copies the temporary list to Share::SelectedCardsIndex.
bool IsSelected(int64_t cardDataId) { return seq::Contains(Share::TmpSelectedCardsIndex, cardDataId); }

}  // namespace

using namespace CardEnhanceInfoParts;

// The material list.

void CardEnhanceMaterialListPrefab::SetUI(const ClassMaterialData& data) {
  // Data without a card is ignored, and the cell keeps what it showed before.
  if (!data.cardData) return;
  CardIconGenerator::ShowCard(cardBase, transCover, data.cardData);
  // Stored before the setters run, since SetUISelectNum writes into materialData and reads
  // isCanClick from it.
  materialData = data;
  SetUISelectNum(data.isSelect, data.iSelectNo);
  SetSkillLevelUp(data.isSkillLevelUp);
  longtap->actionClick = Method(this, &CardEnhanceMaterialListPrefab::OnClickIcon);
  longtap->actionLogTap = Method(this, &CardEnhanceMaterialListPrefab::SetActionLongTap);
  canvasGroupBase->SetActive(data.isBase);
}

// Copies the shared alpha from ViewEntity to the base card's label, so the cell needs no timer of
// its own.
void CardEnhanceMaterialListPrefab::OnFrame() {
  if (!HasData() || !canvasGroupBase->IsActiveSelf()) return;
  canvasGroupBase->GetComponentInChildren<UiText>()->SetAlpha(ViewEntity::Instance()->GetBaseCardTextAlpha());
}

// Keeps data and display in step: OnClickIcon later branches on isSelect to choose between adding
// and removing.
void CardEnhanceMaterialListPrefab::SetUISelectNum(bool isActive, int32_t number) {
  materialData.isSelect = isActive;
  materialData.iSelectNo = number;
  objSelectNumBlock->SetActive(isActive);
  textSelectNum->SetText(ToText(number));
  // A cell is covered when it is picked or when it cannot be clicked, so callers that change
  // isCanClick must do so before this call.
  cardBase->SetActiveCover(isActive || !materialData.isCanClick);
}

// Passing false does not always uncover the cell: one that cannot be clicked stays covered. Unlike
// SetUISelectNum, this leaves isSelect alone.
void CardEnhanceMaterialListPrefab::SetActiveCover(bool isActive) {
  cardBase->SetActiveCover(isActive || !materialData.isCanClick);
}

void CardEnhanceMaterialListPrefab::SetSkillLevelUp(bool isActive) { objSkillLevelUp->SetActive(isActive); }

void CardEnhanceMaterialListPrefab::SetUISort(int32_t sortType) {
  // The cast is unchecked, so stored sort types and SortVisibleMode must use the same values.
  cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
}

void CardEnhanceMaterialListPrefab::OnClickIcon() {
  // Applies to removal too: a picked cell must keep isCanClick true, or the player could not take
  // it back out.
  if (!materialData.isCanClick) return;
  if (materialData.isSelect) {
    view->controller->OnClickIconRemove(*this);
  } else {
    view->controller->OnClickIconSelect(*this);
  }
}

void CardEnhanceMaterialListPrefab::SetActionLongTap() { view->controller->LongtapIcon(cardBase); }

void CardEnhanceMaterialListView::SetUIData(const ClassEnhanceMaterialViewData& data) {
  textLv->SetText(ToText(data.iLv));
  // Only a starting value; SetUIAddData replaces it with the predicted level.
  textLvNext->SetText(ToText(data.iNextLv));
}

void CardEnhanceMaterialListView::SetUIAddData(const ClassEnhanceMaterialViewAddData& data) {
  // Kept because the fade handlers read iExpMusicSkill from it after this call has ended.
  materialViewAddData = data;
  textGetExp->SetText(Format("{0:#,0}", data.iGetExp));
  textExpMusicSkill->SetText("+" + Format("{0:#,0}", data.iExpMusicSkill));
  textLvNext->SetText(ToText(data.iNextLv));
  textTotalMoney->SetText(Format("{0:#,0}", data.iTotalMoney));
  textProbability->SetText(Format("{0}%", data.iProbability));
  PlayFadeAnim();
}

// With a music bonus above 0, hides that figure and fades the normal one first; the two End
// handlers then take turns. Without a bonus, both tweens are reset and stopped, and the normal
// figure stays fully visible.
void CardEnhanceMaterialListView::PlayFadeAnim() {
  if (!Object()->IsActiveInHierarchy()) return;
  if (materialViewAddData.iExpMusicSkill > 0) {
    tweenAlphaMusic->SetEnabled(false);
    tweenAlphaMusic->SetTweenFactor(0);
    StartRoutine(Fade(tweenAlphaNoraml));
    return;
  }
  for (const Ref<TweenAlpha>& tween : {tweenAlphaNoraml, tweenAlphaMusic}) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  textGetExp->SetAlpha(1);
  // Hidden through its tween, whose group the memory's alternation shows again: the text's own colour stays opaque.
  tweenAlphaMusic->SetTweenFactor(0);
}

// Restarts one tween from its beginning on the next frame. The Ref is taken by value because the
// coroutine outlives the call that started it.
Routine CardEnhanceMaterialListView::Fade(Ref<TweenAlpha> tween) {
  co_await NextFrame();
  tween->duration = ViewEntity::fDurationCardIconText;
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void CardEnhanceMaterialListView::EndFadeAnimNormal() {
  // Testing the bonus again lets the alternation end by itself once a refresh has brought it to 0.
  if (materialViewAddData.iExpMusicSkill > 0) StartRoutine(Fade(tweenAlphaMusic));
}

void CardEnhanceMaterialListView::EndFadeAnimMusic() {
  if (materialViewAddData.iExpMusicSkill > 0) StartRoutine(Fade(tweenAlphaNoraml));
}

// Clears the new mark only for the first iMakedObjNum cards of the list; cards further down keep
// theirs.
void CardEnhanceMaterialListView::RemoveNewMarkList(const SharedList<CardDetailParamEntity>& models) {
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(models, controller->scrolLoop->iMakedObjNum));
}

void CardEnhanceMaterialListView::SetUINum(int32_t count, int32_t max) {
  // Only going over the limit turns the count red: 101 of 100 is red, 100 of 100 is not.
  textNum->SetText(Format(count > max ? "<color=red>{0}</color>/{1}" : "{0}/{1}", count, max));
}

void CardEnhanceMaterialListView::SetPlusBlock(bool isActive) { objPlusBlock->SetActive(isActive); }

void CardEnhanceMaterialListView::SetPlusIcon(bool hp, bool atk, bool def) {
  togglePlusHp->SetOn(hp);
  togglePlusAtk->SetOn(atk);
  togglePlusDef->SetOn(def);
}

void CardEnhanceMaterialListView::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }
void CardEnhanceMaterialListView::PlayCancelSE() { MdwSoundMng::Instance()->PlaySe("common", "se_cancel"); }

void CardEnhanceMaterialListController::Initialize() {
  // CheckExcption looks cards up in this table, so it is rebuilt before the base class sets up the
  // list.
  cardAttributeMstModelList.clear();
  for (const auto& row : CardAttributeMstModelRepository::Instance()->allRecordList())
    cardAttributeMstModelList.emplace(row->cardMstId, row);
  const auto& base = Share::BaseCardInfo;
  CardLogic::SetCardFilterCardType(base->type, true);
  SetActive(true);
  CardBaseListController::Initialize();
  // The screen edits this working copy, so leaving without confirming keeps the earlier selection.
  Share::TmpSelectedCardsIndex = Share::SelectedCardsIndex;
  view->SetUIData({.iLv = base->currentLevel, .iNextLv = base->currentLevel});
  view->SetUINum(cardNum, UserDataModelRepository::Instance()->GetUserData()->maxCard);
  view->SetPlusBlock(base->type == CardType::gear);
  // Starts the prediction at the base card's present state. RefreshFigures then moves the level,
  // the bonuses and the skill probability with the selection; the two skill levels stay as set
  // here.
  afterCardParameter = {.level = base->currentLevel,
                        .hpBonus = base->hpBonus,
                        .attackBonus = base->attackBonus,
                        .defenceBonus = base->defenceBonus,
                        .skillLevel1 = base->skillLevel1,
                        .skillLevel2 = base->skillLevel2};
  // Must be filled before RefreshFigures, which passes it to both the experience sums and the
  // prediction.
  musicSkillEffectData = {};
  musicSkillEffectData.SetData();
  RefreshFigures();
  StartRoutine(CellRoutine());
}

void CardEnhanceMaterialListController::SetActive(bool isActive) { Object()->SetActive(isActive); }

// A filled cache is handed back as it is, so a caller that needs newly read cards has to empty it
// first.
CardBaseListController::Cards CardEnhanceMaterialListController::CreateDataList() { return CachedCards(OwnedCards()); }

void CardEnhanceMaterialListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  StartRoutine(CellRoutine());
}

// Finishes the list one frame after it was requested. Code that follows StartRoutine in the caller
// therefore runs before these steps, and finishLoader turns true only when they are done.
Routine CardEnhanceMaterialListController::CellRoutine() {
  co_await NextFrame();
  Refresh();
  view->RemoveNewMarkList(myUnitModelList);
  CheckEmptyCard();
  // Redrawn cells know nothing of a full selection, so the cover on the remaining cards is applied
  // again.
  if (Share::TmpMaterialSelectedCardsCount() >= CardLogic::SelectMaterialMaxCount) AllselectedProcess(1);
  checkResetButton();
  finishLoader = true;
}

// Moves usable cards to the front and keeps the chosen sort order inside both groups: A, B
// (locked), C, D (in a party) becomes A, C, B, D.
CardBaseListController::Cards CardEnhanceMaterialListController::execSortAndFilter(const Cards& detailDataList) {
  const Cards sorted = CardBaseListController::execSortAndFilter(detailDataList);
  return StablePartition(sorted, [this](const Card& card) { return CheckExcption(card); });
}

// Decides whether a card can be spent on the current base. A card without an attribute record
// needs only the basic conditions; one with a record must also be a merge or parameter material. A
// locked card still passes while it is selected, so locking it afterwards does not trap it in the
// selection.
bool CardEnhanceMaterialListController::CheckExcption(const Card& card) const {
  const auto& base = Share::BaseCardInfo;
  const auto found = cardAttributeMstModelList.find(card->cardMstId);
  const Shared<CardAttributeMstRecord> rec = found == cardAttributeMstModelList.end() ? nullptr : found->second;
  const bool isParameter = rec && rec->isParameterMaterial == 1;
  // What no rarity lifts: a favourite, a party member, the base itself or a card of the other type can never be spent.
  const bool isFree = (!card->lockFlg || IsSelected(card->cardDataId)) && !card->deckFlg &&
                      card->cardDataId != base->cardDataId && card->type == base->type;
  // A parameter material must share the base's attribute unless it is AllRounder.
  bool eligible = isFree && !(rec && rec->isMergeMaterial != 1 && rec->isParameterMaterial != 1) &&
                  !(isParameter && card->attribute != Attribute::AllRounder && card->attribute != base->attribute);
  if (!rec) return eligible;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(rec->cardMstId);
  if (!master || !isParameter) return eligible;
  // Once the base accepts plus-four materials, parameter materials of rarity 3 or lower are
  // refused.
  if (base->IsPossibleSelectPlusFourMaterial() && master->rarity <= 3) eligible = false;
  // From rarity 4 up, the attribute rule no longer counts. A rarity 4 parameter material of
  // another attribute fails above, yet passes here if it is free and the base accepts plus-four
  // materials.
  if (master->rarity >= 4) eligible = isFree && base->IsPossibleSelectPlusFourMaterial();
  return eligible;
}

// Checks the card against the predicted base, with the picks so far included, not against its
// present state. An empty text means the card may be added.
std::string CardEnhanceMaterialListController::getEnhanceErrorMessage(const Card& card) const {
  return AfterCardParameter::getEnhanceErrorMessage(card, afterCardParameter,
                                                    AfterCardParameter::Variant::MaterialList);
}

CardEnhanceMaterialListPrefab::ClassMaterialData CardEnhanceMaterialListController::SettingUIData(
    const Card& card) const {
  const auto& base = Share::BaseCardInfo;
  // A card that is not selected gives a negative place and so number 0; the third pick has place 2
  // and shows 3.
  const int place = seq::IndexOf(Share::TmpSelectedCardsIndex, card->cardDataId);
  return {.cardData = ClassCardCommonData::Of(card),
          .iSelectNo = place + 1,
          .isSelect = place >= 0,
          .isCanClick = CheckExcption(card),
          .isBase = card->cardDataId == base->cardDataId,
          .isSkillLevelUp = SkillEnhancementLogic::CanEnhancementSkill(base) &&
                            SkillEnhancementLogic::IsUsableSkillLevelUpMaterial(base, card)};
}

void CardEnhanceMaterialListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj,
                                                       int, bool) {
  auto& cell = *unitIconObj->GetComponent<CardEnhanceMaterialListPrefab>();
  // Set before the cell can be used, because its tap and long tap handlers reach the controller
  // through this view.
  cell.view = view;
  cell.SetUI(SettingUIData(unitIconEntity));
  cell.SetUISort(StoredSortType());
  // A cell filled while the selection is already full missed AllselectedProcess, so it gets its
  // cover here.
  if (Share::TmpMaterialSelectedCardsCount() >= CardLogic::SelectMaterialMaxCount) AllselectedProcessPieces(cell, 1);
}

// Skips inactive and empty cells, which lets callers read cardData without a check of their own.
std::vector<Ref<CardEnhanceMaterialListPrefab>> CardEnhanceMaterialListController::ActiveCells() const {
  std::vector<Ref<CardEnhanceMaterialListPrefab>> cells;
  for (const Ref<SceneObject>& object : scrolLoop->GetObjList()) {
    if (!object->IsActiveSelf()) continue;
    const auto cell = object->GetComponent<CardEnhanceMaterialListPrefab>();
    if (cell->HasData()) cells.push_back(cell);
  }
  return cells;
}

// Returns an empty Ref when the card has no active cell, which callers have to test for.
Ref<CardEnhanceMaterialListPrefab> CardEnhanceMaterialListController::getCardEnhanceMaterialPrefab(
    int64_t cardDataId) const {
  for (const auto& cell : ActiveCells())
    if (cell->GetData().cardData->cardDetailParamEntity->cardDataId == cardDataId) return cell;
  return {};
}

void CardEnhanceMaterialListController::OnClickIconSelect(CardEnhanceMaterialListPrefab& cell) {
  if (Share::TmpMaterialSelectedCardsCount() < CardLogic::SelectMaterialMaxCount) {
    const Card card = cell.GetData().cardData->cardDetailParamEntity;
    const std::string message = getEnhanceErrorMessage(card);
    if (!message.empty()) {
      AlertMessageManager::Instance()->Show(message);
      return;
    }
    // The id is added on the next line, so the count is still one short: with three picks, this
    // one shows 4.
    cell.SetUISelectNum(true, Share::TmpMaterialSelectedCardsCount() + 1);
    Share::TmpSelectedCardsIndex.push_back(card->cardDataId);
    if (Share::TmpMaterialSelectedCardsCount() >= CardLogic::SelectMaterialMaxCount) AllselectedProcess(1);
  }
  RefreshFigures();
  checkResetButton();
}

void CardEnhanceMaterialListController::OnClickIconRemove(CardEnhanceMaterialListPrefab& cell) {
  // Has to run while the count is still at the maximum; after the erase below, the test would fail
  // and the other cards would stay covered.
  if (Share::TmpMaterialSelectedCardsCount() >= CardLogic::SelectMaterialMaxCount) AllselectedProcess(2);
  const Card card = cell.GetData().cardData->cardDetailParamEntity;
  // A card locked while it was selected becomes unusable as soon as it is taken out.
  cell.GetData().isCanClick = !card->lockFlg;
  cell.SetUISelectNum(false, 0);
  std::erase(Share::TmpSelectedCardsIndex, card->cardDataId);
  // Closes the gap: removing the second of three picks turns number 3 into 2.
  ReIndexingProcess();
  RefreshFigures();
  checkResetButton();
}

void CardEnhanceMaterialListController::RefreshFigures() {
  GetSetExpAndMoney();
  setBaseParameterAddMaterial();
}

// Sums the gains of the whole selection anew instead of adjusting the last result, so adding and
// removing cannot drift apart. Ids that no longer lead to a card add no probability, and the total
// stops at 100: 60 and 55 show as 100%.
void CardEnhanceMaterialListController::GetSetExpAndMoney() {
  const auto& selection = Share::TmpSelectedCardsIndex;
  const auto sums = Share::GetEnhanceParam(selection, musicSkillEffectData);
  const AfterCardParameter predicted = AfterCardParameter::Of(selection, musicSkillEffectData);
  double probability = 0;
  for (const int64_t id : selection) {
    if (const auto card = Share::GetCardDetailParamEntityByCardDataId(id))
      probability += SkillEnhancementLogic::GetProbability(Share::BaseCardInfo, card);
  }
  view->SetUIAddData({.iGetExp = sums.at("exp"),
                      .iExpMusicSkill = sums.at("upExp"),
                      .iTotalMoney = Share::EnhancePrice(selection),
                      .iNextLv = predicted.level,
                      .iProbability = std::min(probability, 100.0)});
  // getEnhanceErrorMessage judges the next pick by this level.
  afterCardParameter.level = predicted.level;
}

void CardEnhanceMaterialListController::setBaseParameterAddMaterial() {
  const AfterCardParameter predicted = AfterCardParameter::Of(Share::TmpSelectedCardsIndex, musicSkillEffectData);
  afterCardParameter.hpBonus = predicted.hpBonus;
  afterCardParameter.attackBonus = predicted.attackBonus;
  afterCardParameter.defenceBonus = predicted.defenceBonus;
  afterCardParameter.skillLevelProbability = predicted.skillLevelProbability;
  // A base that accepts plus-four materials has higher limits, so its icons light up later.
  // Reaching a limit exactly is enough.
  const int plus = Share::BaseCardInfo->IsPossibleSelectPlusFourMaterial() ? CardLogic::AddPlusValue : 0;
  view->SetPlusIcon(predicted.hpBonus >= CardLogic::PlusHpMaxValue + plus,
                    predicted.attackBonus >= CardLogic::PlusAttackMaxValue + plus,
                    predicted.defenceBonus >= CardLogic::PlusDefenceMaxValue + plus);
}

void CardEnhanceMaterialListController::AllselectedProcess(int kind) {
  // Any kind other than 1 marks the selection as no longer full.
  Share::SelectComplete = kind == 1;
  for (const auto& cell : ActiveCells()) AllselectedProcessPieces(*cell, kind);
}

// Kind 1 covers what can no longer join a full selection; kind 2 lifts that cover, but not from a card that cannot
// be a material at all.
void CardEnhanceMaterialListController::AllselectedProcessPieces(CardEnhanceMaterialListPrefab& cell, int kind) {
  const Card card = cell.GetData().cardData->cardDetailParamEntity;
  // Leaves the present cover as it is.
  if (kind == 2 && (card->lockFlg || card->deckFlg || card->cardDataId == Share::BaseCardInfo->cardDataId)) return;
  const bool selected = cell.GetData().isSelect;
  // In a full selection the picked cards are the clear ones and the rest are covered; below that,
  // the picked cards carry the cover.
  cell.SetActiveCover(kind == 1 ? !selected : selected);
}

void CardEnhanceMaterialListController::ReIndexingProcess() {
  for (const auto& cell : ActiveCells()) {
    const int place =
        seq::IndexOf(Share::TmpSelectedCardsIndex, cell->GetData().cardData->cardDetailParamEntity->cardDataId);
    if (place >= 0) cell->SetUISelectNum(true, place + 1);
  }
}

void CardEnhanceMaterialListController::checkResetButton() {
  CardLogic::updateButtonAlpha(btnReset->GetComponent<UiImage>(), Share::TmpSelectedCardsIndex.empty(), 0.5f);
}

// Cells are reset first, while isSelect still tells which ones were picked. Clearing the list then
// also drops picks without an active cell, and the figures are computed from the empty list.
void CardEnhanceMaterialListController::ResetSelectedCards() {
  for (const auto& cell : ActiveCells()) {
    if (!cell->GetData().isSelect) continue;
    const bool locked = cell->GetData().cardData->cardDetailParamEntity->lockFlg;
    cell->GetData().isCanClick = !locked;
    cell->SetUISelectNum(false, 0);
  }
  Share::TmpSelectedCardsIndex.clear();
  Share::SelectComplete = false;
  RefreshFigures();
  AllselectedProcess(2);
  checkResetButton();
}

void CardEnhanceMaterialListController::OnClickBulkSelect() {
  // Collected before the reset, so finding no candidate leaves the current selection untouched.
  const auto candidates =
      seq::Where(CardMaterialBulkLogic().GetCardDataList(Share::BaseCardInfo, Share::SelecteCardList),
                 [](const Card& card) { return !card->lockFlg; });
  const std::string none = Localize("一括選択ができる素材がありません。");
  if (candidates.empty()) {
    AlertMessageManager::Instance()->Show(none);
    return;
  }
  ResetSelectedCards();
  for (const Card& card : candidates) {
    // Stops at the first refused card instead of trying the rest: if the third of five is refused,
    // the first two stay selected.
    if (!getEnhanceErrorMessage(card).empty()) break;
    Share::TmpSelectedCardsIndex.push_back(card->cardDataId);
    if (const auto cell = getCardEnhanceMaterialPrefab(card->cardDataId))
      cell->SetUISelectNum(true, Share::TmpMaterialSelectedCardsCount());
    if (Share::TmpMaterialSelectedCardsCount() >= CardLogic::SelectMaterialMaxCount) AllselectedProcess(1);
    // Needed inside the loop, as the check on the next candidate reads the prediction updated
    // here.
    RefreshFigures();
  }
  checkResetButton();
  // Reached with an empty list when even the first candidate was refused.
  if (Share::TmpSelectedCardsIndex.empty()) AlertMessageManager::Instance()->Show(none);
}

void CardEnhanceMaterialListController::SelectComleteConfirm() {
  Share::SelectedCardsIndex = Share::TmpSelectedCardsIndex;
  SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(SceneName::CardEnhanceInfo);
}

void CardEnhanceMaterialListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void CardEnhanceMaterialListController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  const Card card = icon->GetData()->cardDetailParamEntity;
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  // Lock state and abilities are noted before the popup opens, because the player can change the
  // card in it.
  const bool wasLocked = card->lockFlg;
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteF,
                                      Guard([this, icon, abilities, wasLocked](const Card& closed) {
                                        const Card read = UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                        icon->SetUI(ClassCardCommonData::Of(read), true);
                                        icon->SetActiveCover(read->lockFlg);
                                        // The limit break screen keeps its own card list, so a
                                        // changed lock is copied there by id.
                                        if (read->lockFlg != wasLocked) {
                                          for (const Card& entry : CardLimitBreakShareVariable::selecteCardList)
                                            if (entry->cardDataId == read->cardDataId) entry->lockFlg = read->lockFlg;
                                        }
                                        if (const auto cell = getCardEnhanceMaterialPrefab(read->cardDataId)) {
                                          auto& data = cell->GetData();
                                          if (!CheckExcption(read)) {
                                            // A picked card stays clickable even if it no longer
                                            // qualifies, so that it can still be removed.
                                            if (!data.isSelect) data.isCanClick = false;
                                            cell->SetActiveCover(true);
                                          } else if (!data.isSelect) {
                                            data.isCanClick = !read->lockFlg;
                                          }
                                        }
                                        // Draws the numbers and covers of picked cells again after
                                        // the icon's own redraw.
                                        ReIndexingProcess();
                                        if (isInitializeList(read->cardDataId, abilities)) {
                                          // This list's own cards, rebuilt with the materials: the cache is emptied
                                          // first, as it would hand itself back.
                                          Share::SelecteCardList.clear();
                                          cacheList = CreateDataList();
                                          SetEventEffectDataList(cacheList);
                                          myUnitModelList = execSortAndFilter(cacheList);
                                          scrollLoopLogic.ReInitData(myUnitModelList);
                                          StartRoutine(CellRoutine());
                                          // Runs before the routine started above resumes, so its
                                          // test for a full selection sees the emptied list.
                                          ResetSelectedCards();
                                        }
                                      }));
}

}  // namespace Lumo
