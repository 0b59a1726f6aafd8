// The cells and views of the limit break's card lists: the base card's list and the materials' list.
#include "outgame/card/limit_break/card_limit_break_list.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/evolution_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/save/sort_options.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/growth_missions.h"
#include "outgame/card/list/card_sort_utility.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {

// --- cells ---

void CardLimitBreakBaseListPrefab::SetUI(const std::optional<ClassData>& data) {
  // Without data the cell keeps the card and the state it had before.
  if (!data) return;
  // Has to come first: the lines below use cardBase without a test, and a cell that has shown no
  // card yet may have none.
  CardIconGenerator::ShowCard(cardBase, transCover, data->cardData);
  classData = data;
  cardBase->SetActiveCover(!data->isCanClick);
  // The tap handler reads classData when the tap comes, so a cell reused for another row answers
  // for the card it shows now. It also needs view, which HandToCells sets before calling SetUI.
  longtap->actionClick = Method(this, &CardLimitBreakBaseListPrefab::OnClickIcon);
  longtap->actionLogTap = Guard([this] { view->LongtapIcon(cardBase); });
  SetArrowImage(data->isCanClick, data->isCanLimitBreak);
}

// At most one arrow is on: a card that can't be clicked shows neither, a clickable one shows the
// arrow that matches isLimitBreak.
void CardLimitBreakBaseListPrefab::SetArrowImage(bool isActive, bool isLimitBreak) {
  objArrowLimitBreak->SetActive(isActive && isLimitBreak);
  objArrowNoLimitBreak->SetActive(isActive && !isLimitBreak);
}

// The cells can be asked to sort before they have shown a card, hence the test.
void CardLimitBreakBaseListPrefab::SetUISort(int sortType) {
  if (cardBase) cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
}

// A covered cell still receives taps, so isCanClick is tested here again.
void CardLimitBreakBaseListPrefab::OnClickIcon() {
  if (classData && classData->isCanClick) view->OnClickIcon(*classData);
}

// Fades the text of the base mark. The alpha comes from the shared ViewEntity, so the marks on all
// cells fade in step. The mark is hidden while enumCardFadeStep2 is zero, and on cards that aren't
// the base.
void CardLimitBreakBaseListPrefab::OnFrame() {
  if (!classData || !graphicBase) return;
  const Ref<ViewEntity> shared = ViewEntity::Instance();
  const bool shown = shared->enumCardFadeStep2 != 0 && classData->isBase;
  graphicBase->SetActive(shown);
  if (shown) graphicBase->GetComponentInChildren<UiText>()->SetAlpha(shared->GetBaseCardTextAlpha());
}

// Works like the base list's cell, but carries a base mark and a material mark in place of the
// arrows.
void CardLimitBreakMaterialListPrefab::SetUI(const std::optional<ClassData>& data) {
  if (!data) return;
  CardIconGenerator::ShowCard(cardBase, transCover, data->cardData);
  classData = data;
  cardBase->SetActiveCover(!data->isCanClick);
  longtap->actionClick = Method(this, &CardLimitBreakMaterialListPrefab::OnClickIcon);
  longtap->actionLogTap = Guard([this] { view->LongtapIcon(cardBase); });
  canvasGroupBase->SetActive(data->isBase);
  canvasGroupMaterial->SetActive(data->isMaterial);
}

void CardLimitBreakMaterialListPrefab::SetUISort(int sortType) {
  if (cardBase) cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
}

void CardLimitBreakMaterialListPrefab::OnClickIcon() {
  if (classData && classData->isCanClick) view->OnClickIcon(*classData);
}

// Only cells with isSameBase fade their mark. The base mark is tried first, and the loop stops at
// the first visible one, so the material mark fades only when the base mark is hidden.
void CardLimitBreakMaterialListPrefab::OnFrame() {
  if (!classData || !classData->isSameBase) return;
  const float alpha = ViewEntity::Instance()->GetBaseCardTextAlpha();
  for (const Ref<SceneObject>& mark : {canvasGroupBase, canvasGroupMaterial}) {
    if (mark && mark->IsActiveInHierarchy()) {
      mark->GetComponentInChildren<UiText>()->SetAlpha(alpha);
      return;
    }
  }
}

// --- views ---

namespace {

// The scroll loop reuses a limited set of cells, and iOffPieceCounter is the list index of the
// first one. With an offset of 12, ten cells and 20 entries, the first eight cells take entries 12
// to 19, and the last two get the view but no new data.
template <class Prefab, class Data>
void HandToCells(const Ref<ListScrollViewLoop>& loop, const std::vector<Data>& list, const auto& view) {
  size_t index = loop->iOffPieceCounter;
  for (const Ref<SceneObject>& cell : loop->GetObjList()) {
    const Ref<Prefab> prefab = cell->GetComponent<Prefab>();
    // Set even for cells past the end of the list, and before SetUI, because the tap handlers call
    // through it.
    prefab->view = view;
    if (index < list.size()) prefab->SetUI(list[index]);
    ++index;
  }
}

// Expects each cell of the loop to carry the Prefab component, so the type must match the list the
// loop belongs to.
template <class Prefab>
void SortCells(const Ref<ListScrollViewLoop>& loop, int mode) {
  for (const Ref<SceneObject>& cell : loop->GetObjList()) cell->GetComponent<Prefab>()->SetUISort(mode);
}

// Takes as many cards from the start of the list as the loop has made cells. With 40 cards and 12
// cells, the first 12 are handed over, whatever the scroll position is.
void RemoveNewMarks(const Ref<ListScrollViewLoop>& loop, const SharedList<CardDetailParamEntity>& list) {
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(list, loop->iMakedObjNum));
}

}  // namespace

// Passes itself along as the view, so that taps on the cells come back to OnClickIcon and
// LongtapIcon below, which hand them to the controller.
void CardLimitBreakBaseView::SetUIList(const std::vector<CardLimitBreakBaseListPrefab::ClassData>& list) {
  HandToCells<CardLimitBreakBaseListPrefab>(controller->scrolLoop, list, Ref<CardLimitBreakBaseView>(this));
}
void CardLimitBreakBaseView::SetUISort(int mode) {
  SortCells<CardLimitBreakBaseListPrefab>(controller->scrolLoop, mode);
}
void CardLimitBreakBaseView::RemoveNewMarkList(const SharedList<CardDetailParamEntity>& list) {
  RemoveNewMarks(controller->scrolLoop, list);
}
void CardLimitBreakBaseView::SetUINum(int iCardNum, int iCardMax) {
  textNum->SetText(CardBaseListController::OwnedCountText(iCardNum, iCardMax));
}
void CardLimitBreakBaseView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->LongtapIcon(icon); }
void CardLimitBreakBaseView::OnClickIcon(const CardLimitBreakBaseListPrefab::ClassData& data) {
  controller->OnClickIcon(data);
}

void CardLimitBreakMaterialView::SetUIList(const std::vector<CardLimitBreakMaterialListPrefab::ClassData>& list) {
  HandToCells<CardLimitBreakMaterialListPrefab>(controller->scrolLoop, list, Ref<CardLimitBreakMaterialView>(this));
}
void CardLimitBreakMaterialView::SetUISort(int mode) {
  SortCells<CardLimitBreakMaterialListPrefab>(controller->scrolLoop, mode);
}
void CardLimitBreakMaterialView::RemoveNewMarkList(const SharedList<CardDetailParamEntity>& list) {
  RemoveNewMarks(controller->scrolLoop, list);
}
// The owned number turns red only above the maximum: 30 of 30 stays plain, 31 of 30 is red.
void CardLimitBreakMaterialView::SetUINum(int iCardNum, int iCardMax) {
  // This count is written without separators.
  textNum->SetText(Format(iCardNum > iCardMax ? "<color=red>{0}</color>/{1}" : "{0}/{1}", iCardNum, iCardMax));
}
// Gear cards show the character note and support cards the magic item note. Both are set on each
// call, so the note of the previous type goes away, and other types show neither.
void CardLimitBreakMaterialView::SetEmptyTextActive(CardType cardType) {
  objEmptyCharacter->SetActive(cardType == CardType::gear);
  objEmptyMagicItem->SetActive(cardType == CardType::support);
}
// Reads back whichever note is switched on, so it reflects the last SetEmptyTextActive call. It is
// empty when neither is on.
std::string CardLimitBreakMaterialView::EmptyNote() const {
  if (objEmptyMagicItem->IsActiveSelf()) return textEmptyMagicItem->Text();
  return objEmptyCharacter->IsActiveSelf() ? textEmptyCharacter->Text() : "";
}
void CardLimitBreakMaterialView::LongtapIcon(const Ref<CardIconBaseView>& icon) { controller->LongtapIcon(icon); }
void CardLimitBreakMaterialView::OnClickIcon(const CardLimitBreakMaterialListPrefab::ClassData& data) {
  controller->OnClickIcon(data);
}

}  // namespace Lumo
