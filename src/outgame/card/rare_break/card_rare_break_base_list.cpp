// The list of cards that can be awakened, from which the awakening screen opens.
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
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_movie_picture.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/enhance/card_enhance_info_screen.h"
#include "outgame/card/growth_missions.h"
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

}  // namespace

// --- the base list ---

bool CardRareBreakBaseListController::canClick(const CardDetailParamEntity& card) {
  // Decides whether a cell accepts a tap, and also whether it is covered and in which half of the
  // list it stands.
  return card.type == CardType::gear && !card.IsMaterialCard() && !card.IsCardMaxRarity();
}

// Stricter than canClick: limit break and level must both be at their maximum. A card that passes
// canClick alone can still be opened, and the detail screen then gives the reason why it cannot be
// raised yet.
bool CardRareBreakBaseListController::canRareBreakCard(const CardDetailParamEntity& card) {
  return canClick(card) && card.IsLimitBreakMaxLevel() && card.IsMaxLevel();
}

void CardRareBreakBaseListPrefab::SetUI(const ClassData& data) {
  CardIconGenerator::ShowCard(cardBase, transCover, data.cardData);
  classData = data;
  cardBase->SetActiveCover(!data.isCanClick);
  objArrowRareBreak->SetActive(data.isCanClick && data.isCanRareBreak);
  // The handler reads classData when the tap comes instead of capturing the argument, so a cell
  // that SetUI has filled again opens the card it shows now. A covered cell ignores the tap.
  longtap->actionClick = Guard([this] {
    if (classData && classData->isCanClick) list->OnClickIcon(*classData);
  });
  // Not tied to isCanClick, so the details of a covered card can still be opened.
  longtap->actionLogTap = Guard([this] { list->LongtapIcon(cardBase); });
}

void CardRareBreakBaseListPrefab::SetUISort(int sortType) {
  if (cardBase) cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
}

// The alpha comes from the shared ViewEntity and not from a timer in the cell, which keeps this
// mark in step with whatever else reads that value. A cell that does not hold the base card, or a
// fade step of 0, hides the mark.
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
  // Fetched before anything else because maxCard is read from this record below and again in
  // RemakeCardIconList.
  userDataRecord = UserDataModelRepository::Instance()->GetUserData();
  CardBaseListController::Initialize();
  HeaderFooterController::Instance()->SetExplainText(
      Localize("レアリティアップするキャラクターを選択してください。長押しで詳細を確認できます。"));
  view->SetUINum(cardNum, userDataRecord->maxCard);
  StartRoutine(FillCells());
}

// Works out once per card whether it can be raised and stores the answer under its cardDataId,
// where CreateUnitCell looks it up while filling cells. The list has to be created before its
// cells for that lookup to find current values.
Cards CardRareBreakBaseListController::CreateDataList() {
  const Cards cards = OwnedCards();
  for (const Card& card : cards) Share::CanLRareBreakList[card->cardDataId] = canRareBreakCard(*card);
  return cards;
}

Cards CardRareBreakBaseListController::execSortAndFilter(const Cards& detailDataList) {
  Cards shown = CardSortUtility::SortAndMultiFilter(detailDataList, *PlayerMng::Instance()->CardSortOptionLsd.Value);
  // Brings the clickable cards to the front and keeps the chosen sort order within both groups,
  // which a plain partition would not promise. If the sorted ids are 11, 12, 13, 14 and just 12
  // and 14 are clickable, the result is 12, 14, 11, 13.
  std::stable_partition(shown.begin(), shown.end(), [](const Card& card) { return canClick(*card); });
  return shown;
}

Routine CardRareBreakBaseListController::FillCells() {
  co_await NextFrame();
  Refresh();
  // Limited to as many cards as the scroll view has made cells for: with 200 cards and 30 cells,
  // the first 30 are passed on.
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(myUnitModelList, scrolLoop->iMakedObjNum));
  CheckEmptyCard();
  // Set last, so the flag stands for a list whose cells are filled and whose empty check is done.
  finishLoader = true;
}

void CardRareBreakBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj,
                                                     int, bool) {
  const Ref<CardRareBreakBaseListPrefab> cell = unitIconObj->GetComponent<CardRareBreakBaseListPrefab>();
  // The tap handlers installed by SetUI go through this pointer, so it has to be set before the
  // cell can be touched.
  cell->list = this;
  cell->SetUI({.cardData = ClassCardCommonData::Of(unitIconEntity),
               .isCanClick = canClick(*unitIconEntity),
               .isCanRareBreak = Share::CanLRareBreakList[unitIconEntity->cardDataId],
               .isBase = unitIconEntity->cardDataId == Share::BaseCardInfo->cardDataId});
  cell->SetUISort(StoredSortType());
}

// Repeats the later steps of Initialize, since the number of cards may have changed. The maximum
// still comes from the user record fetched there.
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
  // The list is reloaded just when the detail popup reports that the card has grown. The shared
  // values are cleared first, as they describe the cards before that change.
  OpenDetailFromIcon(icon, CardDetailRoute::RouteA, Guard([this](const Card&, bool grown) {
                       if (!grown) return;
                       Share::ClearAllValue();
                       Initialize();
                     }));
}

void CardRareBreakBaseListController::OnClickIcon(const CardRareBreakBaseListPrefab::ClassData& data) {
  // The previous choice is cleared before the new card is stored, and the card is stored before
  // the scene changes, because the detail screen reads BaseCardInfo as soon as it initializes.
  Share::ClearValue();
  Share::BaseCardInfo = data.cardData->cardDetailParamEntity;
  baseController->ChangeScene(SceneName::CardRareBreakInfo);
}

void CardRareBreakListBaseController::Initialize(const Shared<BaseInitialData>&) {
  controller->Initialize();
  // Runs once the list reports that its data is ready, so the loading sign disappears and the
  // opening animation starts over a filled list. Mission titles still waiting in the shared list
  // are handed over in between.
  controller->CheckFinishInitData(Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    if (!Share::MissionTitleList.empty()) StartRoutine(OpenMissionsNextFrame(&Share::MissionTitleList));
    SceneOpenAnim();
  }));
}

void CardRareBreakListBaseController::ChangeScene(const std::string& strName) {
  // The next scene is requested when the closing animation has ended. The name is captured by
  // value, since the caller's string may be gone by then.
  SceneCloseAnim(Guard([strName] { SceneLoader::Instance()->StartAddScene(strName); }));
}

}  // namespace Lumo
