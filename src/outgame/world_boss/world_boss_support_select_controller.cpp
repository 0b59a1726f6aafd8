/*
 * Lets the player pick support cards in order and hands their ids back to the scene that asked.
 * The base controller checks the entry data and starts the inner controller, which seeds the
 * selection from the quest party, builds the list and reacts to taps. The selection lives in a
 * static vector shared through WorldBossShareVariable, so it has to be cleared and seeded on
 * entry. Each accepted tap redraws both the cells and the bonus block.
 */
#include "outgame/world_boss/world_boss_support_select_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/party_data_entity.h"
#include "data/entity/party/quest_party_singleton.h"
#include "data/player/card_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/rules/party_world_boss_logic.h"
#include "outgame/world_boss/world_boss_support_select_block_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/world_boss_transition_data.h"

namespace Lumo {
namespace {

constexpr int kMostSupportCards = 3;

}  // namespace

// A chosen card is covered until three are chosen; then the others are. A card that cannot be chosen always is.
void WorldBossSupportListPrefab::SetUI(const ClassData& data, bool isSelectionFull) {
  cardBase->SetUI(data.cardData);
  cardBase->SetActiveEventEffect({});
  cardBase->SetActiveAdvantageAttrAnime(data.isAdvantageAttribute);
  cardBase->SetActiveCover(!data.isCanClick || data.isSelect != isSelectionFull);
  objSelectNumBlock->SetActive(data.isSelect);
  textSelectNum->SetText(ToText(data.iSelectNo));
}

void WorldBossSupportSelectBaseController::Initialize(const Shared<BaseInitialData>& data) {
  const auto entry = data.As<WorldBossSelectInitData>();
  // Entry data of another type ends here, before the inner controller is touched.
  if (!entry) return;
  controller->baseController = this;
  controller->Initialize(entry);
  // The opening animation and the end of the loading mark wait until the list reports its data
  // ready.
  controller->CheckFinishInitData(Guard([this] {
    SceneOpenAnim();
    PopupManager::Instance()->SetActiveMiniLoading(false);
  }));
}

void WorldBossSupportSelectController::Initialize(const Shared<WorldBossSelectInitData>& data) {
  // Stored first, because canClick, CreateUnitCell and ShowSelection all read the party and the
  // advantage attributes from it.
  targetPartyUnitSelectInitData = data;
  ChooseInto(&WorldBossShareVariable::SeletedCardsIndex, kMostSupportCards);
  CardLogic::SetCardFilterCardType(CardType::gear, false);
  CardBaseListController::Initialize();
  cardMultiFilterController->materialCardToggle->SetActive(false);
  HeaderFooterController::Instance()->SetHeaderTextName(Localize("支援キャラクター編成"));
  HeaderFooterController::Instance()->SetExplainText(Localize(
      "支援キャラクターに設定するキャラクターを選択して、「決定」をタップしてください。長押しで詳細を確認できます。"));
  // The vector is static and outlives the screen; without this the ids of an earlier visit would
  // stay in front of the ones added below.
  WorldBossShareVariable::ClearAllValue();
  // Empty places hold no positive id and are skipped, so later cards move up: ids 50, 0, 70 become
  // the selection 50, 70, and 70 is now second.
  for (const auto& [place, cardDataId] : QuestPartySingleton::Instance()->assistCardIdList)
    if (cardDataId > 0) Selection().push_back(cardDataId);
  ShowCardCount();
  // Started after the seeding, since each cell asks for its selection number when it is made.
  StartRoutine(MakeList());
}

void WorldBossSupportSelectController::RemakeCardIconList() {
  CardBaseListController::RemakeCardIconList();
  ShowSelection();
}

// A card can be chosen when it is not of the support type, is not already a member of the party
// being edited, and has a level above 0.
bool WorldBossSupportSelectController::canClick(const Card& card) const {
  return card->type != CardType::support &&
         targetPartyUnitSelectInitData->partyData->GetDataEntityFromCardDataId(card->cardDataId) == nullptr &&
         card->currentLevel > 0;
}

CardBaseListController::Cards WorldBossSupportSelectController::execSortAndFilter(const Cards& detailDataList) {
  // False sorts before true, hence the negated key. The base class filters and sorts first, and
  // this pass only regroups its result.
  return seq::SortedBy(CardBaseListController::execSortAndFilter(detailDataList),
                       [this](const Card& card) { return !canClick(card); });
}

void WorldBossSupportSelectController::CreateUnitCell(const Card& card, const Ref<SceneObject>& cell, int, bool) {
  // Card is a handle, so this changes the card entity itself; it comes before Of(card), which
  // builds the view data from that entity.
  card->deckFlg = false;
  const auto cellView = cell->GetComponent<WorldBossSupportListPrefab>();
  WorldBossSupportListPrefab::ClassData data;
  data.cardData = ClassCardCommonData::Of(card);
  data.isCanClick = canClick(card);
  data.iSelectNo = SelectNo(card);
  data.isSelect = data.iSelectNo > 0;
  data.isAdvantageAttribute = PartyWorldBossLogic::GetIsAdvantage(targetPartyUnitSelectInitData->advantageAttributeList,
                                                                  static_cast<int>(card->attribute));
  cellView->SetUI(data, IsSelectionFull());
  cellView->cardBase->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(StoredSortType()));
  WireCell(*cellView->longtap, card, CardDetailRoute::RouteG);
}

void WorldBossSupportSelectController::OnClickIcon(const Card& card) {
  if (!canClick(card) || !Toggle(card)) return;
  // More than the tapped cell can change: choosing the third card uncovers the first two and
  // covers the cards left unchosen.
  Refresh();
  ShowSelection();
}

void WorldBossSupportSelectController::ShowSelection() {
  const auto block = CardLogic::GetAssistCardClassData(Selection());
  // GetAssistCardClassData receives only the ids, so the boss's advantage attributes are added
  // here; SetUI needs them for the bonus of each card.
  block->advantageAttributeList = targetPartyUnitSelectInitData->advantageAttributeList;
  blockView->SetUI(*block);
}

void WorldBossSupportSelectController::OnClickSave() {
  // Nothing is sent to the server here; the ids travel in the transition data, in the order of the
  // selection.
  ReturnWith(targetPartyUnitSelectInitData->returnSceneName, Guard([this]() -> Shared<BaseInitialData> {
               const auto result = MakeShared<WorldBossSupportTransitionData>();
               result->InitParamType = "WorldBossSupportSelect";
               result->cardDataId = Selection();
               return result;
             }));
}

}  // namespace Lumo
