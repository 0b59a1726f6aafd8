// The training's base-card list: the cards that can be trained, and the choice of one.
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

// A card counts as a material when the attribute repository holds a record for its master id; the
// record's content does not matter.
bool IsMaterial(const Shared<CardDetailParamEntity>& card) {
  return CardAttributeMstModelRepository::Instance()->GetByCardMstId(card->cardMstId) != nullptr;
}

}  // namespace

using namespace CardEnhanceInfoParts;

// The base-card list.

void CardEnhanceBaseListPrefab::SetUI(const ClassData& data) {
  CardIconGenerator::ShowCard(cardBase, transCover, data.cardData);
  cardBase->SetActiveCover(data.cardData->isCover);
  classData = data;
  // The mark for a fully trained card wins over the base mark, so the two are not shown together.
  if (classData->isMaxParam) classData->isBase = false;
  longtap->actionClick = Method(this, &CardEnhanceBaseListPrefab::OnClickIcon);
  longtap->actionLogTap = Method(this, &CardEnhanceBaseListPrefab::SetActionLongTap);
  canvasGroupBase->SetActive(classData->isBase);
  const bool isItem = data.cardData->cardDetailParamEntity->type == CardType::support;
  // The two maximum marks exclude each other: support cards use the second, all other types the
  // first.
  canvasGroupMax->SetActive(classData->isMaxParam && !isItem);
  canvasGroupMateriaLevelMax->SetActive(classData->isMaxParam && isItem);
  objCanEnhance->SetActive(data.canEnhance);
}

void CardEnhanceBaseListPrefab::OnFrame() {
  // classData is empty until SetUI has run, and a hidden base mark needs no fading. The alpha
  // comes from one shared value, so the text fades in step wherever that value is used.
  if (!classData || !canvasGroupBase->IsActiveSelf()) return;
  canvasGroupBase->GetComponentInChildren<UiText>()->SetAlpha(ViewEntity::Instance()->GetBaseCardTextAlpha());
}

void CardEnhanceBaseListPrefab::SetUISort(int sortType) {
  cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
}

void CardEnhanceBaseListPrefab::OnClickIcon() {
  // A covered card ignores the tap. SetActionLongTap has no such test, so its details can still be
  // opened.
  if (classData && !classData->cardData->isCover) view->OnClickIcon(classData->cardData);
}

void CardEnhanceBaseListPrefab::SetActionLongTap() { view->LongtapIcon(cardBase); }

void CardEnhanceBaseListView::RemoveNewMarkList(const SharedList<CardDetailParamEntity>& models) {
  // Passes on only as many cards from the front of the list as the scroll loop has made cell
  // objects; those further down are left out.
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(models, controller->scrolLoop->iMakedObjNum));
}

void CardEnhanceBaseListView::SetUINum(int count, int max) {
  // Red begins above the limit, not at it: 100 of 100 is plain, 101 of 100 is red. Thousands are
  // grouped, as in 1,234.
  textNum->SetText(Format(count > max ? "<color=red>{0:#,0}</color>/{1:#,0}" : "{0:#,0}/{1:#,0}", count, max));
}

void CardEnhanceBaseListView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->LongtapIcon(icon); }
void CardEnhanceBaseListView::OnClickIcon(const Shared<ClassCardCommonData>& data) { controller->OnClickIcon(data); }

void CardEnhanceBaseListController::Initialize() {
  CardLogic::SetMaterialCard(false);
  SetActive(true);
  CardBaseListController::Initialize();
  view->SetUINum(cardNum, UserDataModelRepository::Instance()->GetUserData()->maxCard);
  StartRoutine(InitListGameObject());
}

void CardEnhanceBaseListController::SetActive(bool isActive) { Object()->SetActive(isActive); }

CardBaseListController::Cards CardEnhanceBaseListController::CreateDataList() { return CachedCards(OwnedCards()); }

void CardEnhanceBaseListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  StartRoutine(InitListGameObject());
}

// Started by both Initialize and RemakeCardIconList, after the base class has done its part. The
// refresh waits for the next frame, and finishLoader goes up last, when the marks and the empty
// check are done too.
Routine CardEnhanceBaseListController::InitListGameObject() {
  co_await NextFrame();
  Refresh();
  view->RemoveNewMarkList(myUnitModelList);
  CheckEmptyCard();
  finishLoader = true;
}

CardEnhanceBaseListPrefab::ClassData CardEnhanceBaseListController::CellData(const Card& card) const {
  CardEnhanceBaseListPrefab::ClassData data{.cardData = ClassCardCommonData::Of(card)};
  // Covered cards are those that cannot be chosen as a base: materials and fully trained cards.
  data.cardData->isCover = CheckExcption(card);
  // Reads the id of Share::BaseCardInfo, so a base card has to be set before the cells are built.
  data.isBase = card->cardDataId == Share::BaseCardInfo->cardDataId;
  data.isMaxParam = isMaxParamData(card);
  data.canEnhance = CheckCanBeEnhanced(card);
  return data;
}

void CardEnhanceBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj, int,
                                                   bool) {
  auto& cell = *unitIconObj->GetComponent<CardEnhanceBaseListPrefab>();
  // The tap handlers that SetUI binds go through view, so it is set first.
  cell.view = view;
  cell.SetUI(CellData(unitIconEntity));
  cell.SetUISort(StoredSortType());
}

CardBaseListController::Cards CardEnhanceBaseListController::execSortAndFilter(const Cards& detailDataList) {
  const Cards sorted = CardBaseListController::execSortAndFilter(detailDataList);
  // Cards that can be chosen come first and covered ones last, each group keeping its sorted
  // order: A, b, C, d with b and d covered becomes A, C, b, d.
  return StablePartition(sorted, [](const Card& card) { return !CheckExcption(card); });
}

bool CardEnhanceBaseListController::CheckExcption(const Card& card) { return IsMaterial(card) || isMaxParamData(card); }

bool CardEnhanceBaseListController::isMaxParamData(const Card& card) {
  // A material is not called fully trained, so it gets no maximum mark; CheckExcption covers it
  // through its own test.
  if (IsMaterial(card)) return false;
  const bool skillsFull = card->skillLevel1 == 10 && card->skillLevel2 == 10;
  // Cards open to the raised caps are full only at 700, 299 and 299 with both skills at 10, so one
  // at 500, 99 and 99 stays in the choice.
  if (card->IsPossibleSelectPlusFourMaterial())
    return card->type == CardType::gear && card->hpBonus == 700 && card->attackBonus == 299 &&
           card->defenceBonus == 299 && skillsFull;
  const bool grown = card->IsLimitBreakMaxLevel() && card->IsMaxLevel();
  // A support card is done with its last limit break and top level. Other types also need the
  // highest rarity, the ordinary bonus caps and both skills at 10.
  if (card->type == CardType::support) return grown;
  return grown && card->IsCardMaxRarity() && card->hpBonus == 500 && card->attackBonus == 99 &&
         card->defenceBonus == 99 && skillsFull;
}

bool CardEnhanceBaseListController::CheckCanBeEnhanced(const Card& card) {
  // One possible step out of the three is enough for the mark on the cell.
  return EnhanceablityLogic::CheckCanBeAwakened(card) || EnhanceablityLogic::CheckCanBeLimitBreaked(card) ||
         EnhanceablityLogic::CheckCanBeRarityUpped(card);
}

void CardEnhanceBaseListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void CardEnhanceBaseListController::OnClickIcon(const Shared<ClassCardCommonData>& data) {
  const Card card = data->cardDetailParamEntity;
  // The old base id and the materials are copied before ClearValue, because both are needed after
  // the share state has been reset.
  const int64_t lastBase = Share::BaseCardInfo->cardDataId;
  const std::vector<int64_t> materials = Share::SelectedCardsIndex;
  Share::ClearValue();
  Share::BaseCardInfo = card;
  // Choosing the same card again keeps its materials. Another card starts with none, as the old
  // selection was made for a different base.
  if (card->cardDataId == lastBase) Share::SelectedCardsIndex = materials;
  // The evolution, limit break and rare break states take the same base, so those screens start
  // from this card. Each is cleared before the assignment, so that the clearing cannot wipe the
  // new base.
  CardEvolutionShareVariable::ClearValue();
  CardEvolutionShareVariable::BaseCardInfo = card;
  CardLimitBreakShareVariable::ClearValue();
  CardLimitBreakShareVariable::baseCardInfo = card;
  CardRareBreakShareVariable::ClearValue();
  CardRareBreakShareVariable::BaseCardInfo = card;
  auto parameter = MakeShared<CardTransitionData>();
  parameter->SelectType = CardTransitionData::BASE_SELECT;
  baseController->ChangeScene(SceneName::CardEnhanceInfo, parameter);
}

void CardEnhanceBaseListController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  const Card card = icon->GetData()->cardDetailParamEntity;
  const auto abilities = CardSpecialAbilityDataModelRepository::Instance()->GetListByCardDataId(card->cardDataId);
  // Taken before the popup opens: the lock can be changed there, and the comparison on closing
  // needs the old value. The abilities are read early for the same reason.
  const bool wasLocked = card->lockFlg;
  PopupManager::Instance()->ShowPopUp(card, CardDetailRoute::RouteA,
                                      Guard([this, icon, abilities, wasLocked](const Card& closed) {
                                        const Card read = UserInventoryManager::Instance()->MarkAsReadCard(closed);
                                        auto data = ClassCardCommonData::Of(read);
                                        // Worked out again, since the card that comes back from
                                        // the popup may now belong to the other group.
                                        data->isCover = CheckExcption(read);
                                        icon->SetUI(data, true);
                                        if (read->lockFlg != wasLocked) {
                                          // The limit break state keeps a card list of its own, so
                                          // a changed lock is copied to the entry with the same
                                          // id.
                                          for (const Card& entry : CardLimitBreakShareVariable::selecteCardList)
                                            if (entry->cardDataId == read->cardDataId) entry->lockFlg = read->lockFlg;
                                        }
                                        if (isInitializeList(read->cardDataId, abilities)) {
                                          // The order matters: the shared list is emptied, the
                                          // cards are gathered anew, and only then does Initialize
                                          // build the screen from them.
                                          Share::SelecteCardList.clear();
                                          myUnitModelList = CreateDataList();
                                          Initialize();
                                        }
                                      }));
}

}  // namespace Lumo
