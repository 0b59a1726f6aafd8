/*
 * Runs the screen that picks a party's support members. The base controller starts the list and
 * opens the scene once the list's data is ready. The list keeps the chosen ids in a shared
 * selection: a tap toggles a card, then ShowSelection refreshes the cells and the damage text from
 * it. Reset, the bonus popup and saving work on that same selection, and saving hands it to the
 * calling scene together with the deck's id.
 */
#include "outgame/party/ex_card/ex_card_select_controller.h"

#include <tuple>

#include "base/format.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_logic.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/entity/party/ex_card_damage_bonus_logic.h"
#include "data/player/card_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {}  // namespace

void ExCardListPrefab::SetUI(const ClassData& data, bool isSelectionFull) {
  const bool isSelect = data.iSelectNo > 0;
  cardIcon->SetUI(data.cardData);
  cardIcon->SetActiveEventEffect({});
  cardIcon->SetExpertLv(data.cardData->iExpertLv);
  cardIcon->SetActiveExpertLv(true);
  // While places are free, the chosen cards are covered; once the selection is full, the cover
  // moves to the others. A card that cannot be clicked is covered in both cases.
  cardIcon->SetActiveCover(!data.isCanClick || isSelect != isSelectionFull);
  objSelectNumBlock->SetActive(isSelect);
  objExAttack->SetActive(data.iSelectNo == 1);
  textSelectNum->SetText(ToText(data.iSelectNo));
}

void ExCardCoverPrefab::SetData(CardData data) {
  // deckIndex counts from 1 and the pages from 0. data is captured by value, as the parameter is
  // gone when the long tap comes.
  longTapView->actionLogTap =
      Unowned([data] { PartyScreen::ShowExCardDetail(PartyScreen::Pages().at(data.deckIndex - 1), data.index); });
}

void ExCardSelectBaseController::Initialize(const Shared<BaseInitialData>& data) {
  HeaderFooterController::Instance()->SetExplainText(
      Localize("パーティに入れるキャラクターを選択してください。長押しで詳細を確認できます。"));
  list->baseController = this;
  list->Initialize(data.As<ExCardSelectInitData>());
  list->CheckFinishInitData(Guard([this] {
    SceneOpenAnim();
    PopupManager::Instance()->SetActiveMiniLoading(false);
  }));
}

void ExCardSelectController::Initialize(const Shared<ExCardSelectInitData>& data) {
  initData = data;
  ChooseInto(&ExCardShareVariable::SeletedCardsIndex, PartyLogic::EX_CARD_COUNT);
  // Ids that are not positive mark empty slots and are dropped, so {501, 0, 733} becomes {501,
  // 733}. ChooseInto comes first because it names the list that Selection() works on.
  Selection() = seq::Where(data->partyData->GetExCardCardDataIdList(), [](int64_t id) { return id > 0; });
  CardLogic::SetCardFilterCardType(CardType::gear, false);
  CardBaseListController::Initialize();
  cardMultiFilterController->materialCardToggle->SetActive(false);
  HeaderFooterController::Instance()->SetHeaderTextName(Localize(std::string(CommonConst::EX_MEMBER_NAME) + "選択"));
  HeaderFooterController::Instance()->SetExplainText(Localize(ArenaUIMessage::ARENA_EX_CARD_SELECT_TICKER));
  ShowCardCount();
  StartRoutine(MakeList());
}

CardBaseListController::Cards ExCardSelectController::CreateDataList() {
  const Cards cards = CardBaseListController::CreateDataList();
  for (const Card& card : cards) {
    // The expert level comes from the record for the card's serial; a card without one is left as
    // it is.
    if (const auto bond = PictorialExpertDataModelRepository::Instance()->GetBySerial(card->serial))
      card->SetExpertLevel(bond);
  }
  return cards;
}

CardBaseListController::Cards ExCardSelectController::execSortAndFilter(const Cards& detailDataList) {
  return seq::SortedBy(CardBaseListController::execSortAndFilter(detailDataList), [this](const Card& card) {
    // False sorts before true: chosen cards come first by their number, then the selectable ones,
    // then the rest. Numbers 2, 0, 1 end up as 1, 2, 0.
    return std::tuple(SelectNo(card) == 0, SelectNo(card), !IsSelectable(card));
  });
}

bool ExCardSelectController::IsInParty(const Card& card) const {
  return initData->partyData->GetDataEntityFromCardDataId(card->cardDataId) != nullptr;
}

void ExCardSelectController::CreateUnitCell(const Card& card, const Ref<SceneObject>& cell, int, bool) {
  const auto icon = ClassCardCommonData::Of(card);
  // Set before SetUI, which passes icon on to the cell's view.
  icon->isDeckUse = IsInParty(card);
  const auto item = cell->GetComponent<ExCardListPrefab>();
  item->SetUI({icon, SelectNo(card), IsSelectable(card)}, IsSelectionFull());
  item->cardIcon->SetUISortMode(static_cast<CardIconBaseView::SortVisibleMode>(StoredSortType()));
  WireCell(*item->longTapView, card, CardDetailRoute::RouteA);
}

void ExCardSelectController::OnClickIcon(const Card& card) {
  if (card->type == CardType::support) return;
  // A party member cannot be a support member as well, so it is refused before Toggle changes the
  // selection.
  if (IsInParty(card))
    return PartyScreen::Toast("パーティに編成済みのキャラクターを支援メンバーにセットすることはできません");
  Toggle(card);
  ShowSelection();
}

void ExCardSelectController::ShowSelection() {
  // One tap can affect other cells too, since filling the selection or freeing a place in it moves
  // the covers.
  Refresh();
  textPartyEffect->SetText(Localize("{0}によって与えるダメージを{1}%増加する", CommonConst::EX_ATTACK_NAME,
                                    ExCardDamageBonusLogic::GetEffectRate(Selection())));
}

void ExCardSelectController::OnClickReset() {
  ExCardShareVariable::ClearValue();
  ShowSelection();
}

void ExCardSelectController::OnClickBonus() {
  // The popup is filled just before it opens, so it shows the selection as it stands now.
  damageBonusList->SetUI(ExCardDamageBonusLogic::OwnedCards(Selection()));
  PartyScreen::OpenPopup(damageBonusList->Object());
}

void ExCardSelectController::OnClickSave() {
  ReturnWith(initData->returnSceneName, Guard([this]() -> Shared<BaseInitialData> {
               const auto result = MakeShared<ExCardTransitionData>();
               // InitParamType tells the receiving scene that support members come back, and
               // deckDataId for which deck.
               result->InitParamType = PartyReturn::ExCards;
               result->deckDataId = initData->partyData->deck->deckDataId;
               result->cardDataId = Selection();
               return result;
             }));
}

}  // namespace Lumo
