/*
 * Runs the list in which the player picks the card to awaken. The scene controller initializes the
 * list controller, which turns the owned cards into entities, works out which can still rise and
 * which can do so now, and fills the cells a frame later. These results live in the static fields
 * of CardEvolutionShareVariable, so they outlast the scene and must be cleared when a card has
 * changed. A tap stores the base card there and moves to the awakening scene, while a long tap
 * opens the details.
 */
#include <algorithm>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_logic.h"
#include "data/master/evolution_repositories.h"
#include "data/master/item_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/save/sort_options.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/evolution/card_evolution_info.h"
#include "outgame/card/evolution/card_evolution_rules.h"
#include "outgame/card/list/card_sort_utility.h"
#include "resource/loader/image_loader.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/view_entity.h"
#include "screen/widget/long_tap_view.h"

namespace Lumo {
namespace {

using Share = CardEvolutionShareVariable;
using Card = CardBaseListController::Card;
using Cards = CardBaseListController::Cards;

}  // namespace

// ShowCard has to come first, since the calls after it work on cardBase, which is unset in a new
// cell. A second call replaces the data and both tap actions, so a cell can be given another card.
void CardEvolutionListPrefab::SetUI(const ClassData& data) {
  CardIconGenerator::ShowCard(cardBase, transCover, data.cardData);
  classData = data;
  SetActiveCanClick(data.isCanClick);
  SetArrowImage(data.isCanClick, data.isCanEvolution);
  longtap->actionClick = Method(this, &CardEvolutionListPrefab::OnClickIcon);
  // Set for covered cells too: only the short tap checks isCanClick, so a card at its top level
  // can still be looked at.
  longtap->actionLogTap = Guard([this] { view->controller->LongtapIcon(cardBase); });
}

void CardEvolutionListPrefab::SetActiveCanClick(bool isCanClick) { cardBase->SetActiveCover(!isCanClick); }

// A covered cell gets neither mark. An open one gets exactly one: with isActive true and
// isEvolution false, only the second is shown.
void CardEvolutionListPrefab::SetArrowImage(bool isActive, bool isEvolution) {
  objArrowEvolution->SetActive(isActive && isEvolution);
  objArrowNoEvolution->SetActive(isActive && !isEvolution);
}

void CardEvolutionListPrefab::SetUISort(int sortType) {
  // The icon doesn't exist until SetUI has run, so an earlier call does nothing.
  if (cardBase) cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(sortType));
}

void CardEvolutionListPrefab::OnClickIcon() {
  if (classData && classData->isCanClick) view->controller->OnClickIcon(*classData);
}

// Runs each frame because the base mark fades. The step and the alpha come from the shared
// ViewEntity, which keeps the fade in time with whatever else reads them. A cell without data is
// left alone.
void CardEvolutionListPrefab::OnFrame() {
  if (!classData) return;
  const Ref<ViewEntity> shared = ViewEntity::Instance();
  const bool shown = shared->enumCardFadeStep2 != 0 && classData->isBase;
  graphicBase->SetActive(shown);
  if (shown) graphicBase->SetAlpha(shared->GetBaseCardTextAlpha());
}

void CardEvolutionListView::SetUINum(int iCardNum, int iCardMax) {
  textNum->SetText(CardBaseListController::OwnedCountText(iCardNum, iCardMax));
}

void CardEvolutionBaseListController::Initialize() {
  // Read before the list is built, because CreateDataList needs the player's money from this
  // record and the count below needs its card limit.
  userDataRecord = UserDataModelRepository::Instance()->GetUserData();
  CardLogic::SetCardFilterCardType(CardType::gear, false);
  CardBaseListController::Initialize();
  HeaderFooterController::Instance()->SetExplainText(
      Localize("覚醒するキャラクターを選択してください。ベースを変更すると素材はリセットされます。長押しで詳細を確認で"
               "きます。"));
  listView->SetUINum(cardNum, userDataRecord->maxCard);
  StartRoutine(FillCells());
}

// Returns the stored list while it still matches the owned cards, and otherwise rebuilds it along
// with both lookup maps. Reusing the list also reuses the marks worked out with it, so a change
// that affects them has to clear the shared values first.
Cards CardEvolutionBaseListController::CreateDataList() {
  if (!Share::SelecteCardList.empty() && ShowsAsStored(Share::SelecteCardList, OwnedCards()))
    return Share::SelecteCardList;
  const SharedList<DeckCardDataRecord> deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
  Cards cards;
  for (const auto& record : CardDataModelRepository::Instance()->allRecordList()) {
    const Card card = cards.emplace_back(MakeShared<CardDetailParamEntity>(record, deckCards));
    // The top level is kept by serial, as copies of a card share it: three copies cost one lookup.
    // Whether a card can rise now depends on the copy's own level, so that map is keyed by
    // cardDataId and rewritten on each rebuild.
    if (!Share::EvolutionMaxLevelList.contains(card->serial))
      Share::EvolutionMaxLevelList[card->serial] = CardEvolutionRules::TopLevel(card->serial);
    Share::CanEvolutionList[card->cardDataId] =
        CardEvolutionRules::canEvolutionCard(*card, record->evolutionLevel, userDataRecord->virtualMoney);
  }
  Share::SelecteCardList = cards;
  return cards;
}

// True while the card can still rise. With a top level of 5, a card at 4 gives true and one at 5
// gives false; a serial missing from the map counts as able to rise.
bool CardEvolutionBaseListController::CheckExcption(const CardDetailParamEntity& card) const {
  const auto top = Share::EvolutionMaxLevelList.find(card.serial);
  return top == Share::EvolutionMaxLevelList.end() || card.evolutionLevel != top->second;
}

// A card missing from the map counts as not ready, and find is used so that asking doesn't add an
// entry.
bool CardEvolutionBaseListController::CheckEvolution(const CardDetailParamEntity& card) const {
  const auto found = Share::CanEvolutionList.find(card.cardDataId);
  return found != Share::CanEvolutionList.end() && found->second;
}

Cards CardEvolutionBaseListController::execSortAndFilter(const Cards& detailDataList) {
  Cards shown = CardSortUtility::SortAndMultiFilter(detailDataList, *PlayerMng::Instance()->CardSortOptionLsd.Value);
  // Moves the cards at their top level to the end. The partition is stable, so the chosen sort
  // order holds within both groups: A (top), B, C (top), D becomes B, D, A, C.
  std::stable_partition(shown.begin(), shown.end(), [this](const Card& card) { return CheckExcption(*card); });
  return shown;
}

// Relies on BaseCardInfo pointing to an entity even before a base has been picked, since its id is
// read for each cell.
CardEvolutionListPrefab::ClassData CardEvolutionBaseListController::CellData(const Card& card) const {
  return {.cardData = ClassCardCommonData::Of(card),
          .isCanClick = CheckExcption(*card),
          .isCanEvolution = CheckEvolution(*card),
          .isBase = card->cardDataId == Share::BaseCardInfo->cardDataId};
}

// Waits a frame so that the call which started it can finish first. The stock comes last because
// it raises finishLoader, by which time the cells have been refreshed.
Routine CardEvolutionBaseListController::FillCells() {
  co_await NextFrame();
  Refresh();
  // Only as many cards as there are cell objects are passed on, counted from the start of the
  // list.
  UserInventoryManager::Instance()->MarkAsRemoveCard(seq::Take(myUnitModelList, scrolLoop->iMakedObjNum));
  CheckEmptyCard();
  MakeEvolutionItemList();
}

void CardEvolutionBaseListController::MakeEvolutionItemList() {
  std::vector<EvolutionItemSmallPrefab::ClassData> stock;
  for (const auto& item : ItemMstModelRepository::Instance()->GetEvolutionItemList()) {
    // An item the player has never held has no record and is listed with a count of 0 instead of
    // being left out.
    const auto owned = ItemDataModelRepository::Instance()->GetByItemMstId(item->itemMstId);
    stock.push_back({ItemIconData::Of("item", item->itemMstId, owned ? owned->num : 0)});
  }
  if (listEvoItemView) listEvoItemView->SetUIEvoItem(stock);
  ImageLoader& loader = *ImageLoader::Instance();
  const auto ready = Guard([this] {
    if (listEvoItemView) listEvoItemView->LoadImageLoader();
    ImageLoader::Instance()->ClearLoadingState();
    finishLoader = true;
  });
  // Registered before the load begins, so a batch that ends at once still finds its callback.
  loader.SetLoadincFinishCallBack(ready);
  // Another batch may be loading: the list is ready all the same.
  if (!loader.LoadImgeFromList()) finishLoader = true;
}

void CardEvolutionBaseListController::CreateUnitCell(const Card& unitIconEntity, const Ref<SceneObject>& unitIconObj,
                                                     int, bool) {
  const Ref<CardEvolutionListPrefab> cell = unitIconObj->GetComponent<CardEvolutionListPrefab>();
  // The view goes in before SetUI because the tap actions reach this list through it. SetUISort
  // comes after, as it needs the icon that SetUI makes.
  cell->view = listView;
  cell->SetUI(CellData(unitIconEntity));
  cell->SetUISort(StoredSortType());
}

// Repeats the last two steps of Initialize, since a new sort or filter changes both the count and
// the cells.
void CardEvolutionBaseListController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  listView->SetUINum(cardNum, userDataRecord->maxCard);
  StartRoutine(FillCells());
}

void CardEvolutionBaseListController::PopupOpenSort() {
  CardBaseListController::PopupOpenSort();
  OpenSortPopup();
}

void CardEvolutionBaseListController::LongtapIcon(const Ref<CardIconBaseView>& icon) {
  OpenDetailFromIcon(icon, CardDetailRoute::RouteA, Guard([this](const Card&, bool grown) {
                       // Without growth the list is still right and stays as it is. After growth
                       // the shared values go before the reload, or CreateDataList could hand back
                       // the stored list with its old marks.
                       if (!grown) return;
                       Share::ClearAllValue();
                       reload();
                     }));
}

void CardEvolutionBaseListController::OnClickIcon(const CardEvolutionListPrefab::ClassData& data) {
  // Cleared before the new base is stored, so the clearing can't touch it. Choices made for the
  // previous base don't carry over, as the help text tells the player.
  Share::ClearValue();
  Share::BaseCardInfo = data.cardData->cardDetailParamEntity;
  baseController->ChangeScene(SceneName::CardEvolutionInfo);
}

void CardEvolutionListBaseController::Initialize(const Shared<BaseInitialData>&) {
  HeaderFooterController::Instance()->SetHeaderTextName(Localize("ベース選択"));
  controller->Initialize();
  // The titles left by an awakening wait until the list is ready. Missions go first and start the
  // achievements themselves when they close, so the two are not opened together. The opening
  // animation runs in either case and doesn't wait for them.
  controller->CheckFinishInitData(Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    if (!Share::MissionTitleList.empty()) {
      StartRoutine(ShowTitlesNextFrame());
    } else if (!Share::AchievementTitleList.empty()) {
      StartRoutine(ShowAchievementsNextFrame());
    }
    SceneOpenAnim();
  }));
}

Routine CardEvolutionListBaseController::ShowTitlesNextFrame() {
  co_await NextFrame();
  PopupManager::Instance()->OpenMission(Share::MissionTitleList, Guard([this] {
                                          // Cleared only once the popup is done with the titles,
                                          // so they aren't shown again on the next visit.
                                          Share::MissionTitleList.clear();
                                          if (!Share::AchievementTitleList.empty())
                                            StartRoutine(ShowAchievementsNextFrame());
                                        }));
}

Routine CardEvolutionListBaseController::ShowAchievementsNextFrame() {
  co_await NextFrame();
  std::vector<std::string> lines;
  // The titles carry a line break as the two characters backslash and n, which are turned into a
  // real one here. All the titles then go into a single message, one below the other.
  for (const std::string& title : Share::AchievementTitleList) lines.push_back(str::Replace(title, "\\n", "\n"));
  AlertMessageManager::Instance()->Show(str::Join(lines, "\n"));
  Share::AchievementTitleList.clear();
}

void CardEvolutionListBaseController::ChangeScene(const std::string& strName) {
  // The name is captured by value because the scene is loaded after the closing animation, when
  // the caller's string may be gone.
  SceneCloseAnim(Guard([strName] { SceneLoader::Instance()->StartAddScene(strName); }));
}

}  // namespace Lumo
