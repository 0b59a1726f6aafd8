/*
 * Asks the player to confirm a limit break, sends it, and folds the answer back into the shared
 * card state. Initialize fills the grid with what will be spent; doLimitBreak then starts a
 * coroutine that waits for the server, and OnLimitBreakDone runs after a successful answer to play
 * the movie or show the result. These steps pass their data through the static fields of Share, so
 * the base and material cards must be set there before the popup is filled. The scene controllers
 * at the end set up the stand-alone screen and choose how it is left.
 */
#include "outgame/card/limit_break/card_limit_break_confirm.h"

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/player/deck_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "data/storage/master_data_manager.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "outgame/card/limit_break/card_limit_break_result.h"
#include "outgame/card/limit_break/growth_request.h"
#include "screen/card/card_icon_generator.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_data.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

using Share = CardLimitBreakShareVariable;

}  // namespace

void CardLimitBreakConfirmPopupController::Initialize() {
  destoroyGridChild();
  CardIconGenerator::GenerateCard(transGrid, ClassCardCommonData::Of(Share::materialCardInfo));
  if (Share::GetMaterialItemDataId() > 0) {
    // The item count follows the base card's rarity: rarity 5 asks for 3 items, rarity 3 for 1,
    // and rarity 2 or lower is held at 0 instead of going negative.
    const int count = std::max(0, Share::baseCardInfo->rarity - 2);
    auto keys = ItemIconData::Of("item", CommonConst::LIMIT_BREAK_ITEM_ID, count);
    keys->isLongTap = false;
    ItemIconGenerator::GenerateGeneralIcon(transGrid, keys);
  }
  messageText->SetText(Localize("以下の素材はリミットブレイク後になくなります。\n\rよろしいですか？"));
  limitBreakBtn->interactable = true;
}

void CardLimitBreakConfirmPopupController::doLimitBreak() {
  // The input filter lifts after five seconds; a second tap while the first request is out sends nothing.
  if (isRequesting) return;
  // Begin comes before the request goes out; a failed answer is met by Refused in the coroutine.
  GrowthRequest::Begin();
  StartRoutine(doLimitBreakProcess(Method(this, &CardLimitBreakConfirmPopupController::OnLimitBreakDone)));
}

Routine CardLimitBreakConfirmPopupController::doLimitBreakProcess(Callback<> callback) {
  FilterManager::Instance()->CanvasFilterView(true, 5);
  isRequesting = true;
  // Copied before the wait, so the clean-up below works on the id that was sent even if the shared
  // material changes meanwhile.
  const int64_t materialId = Share::materialCardInfo->cardDataId;
  const auto answer = co_await Answer(CardApi::CardLimitBreak, Share::baseCardInfo->cardDataId, materialId,
                                      Share::GetMaterialItemDataId(), kErrorsHere);
  // Cleared before the answer is looked at, so that a refusal also lets the player try again.
  isRequesting = false;
  if (!answer) {
    GrowthRequest::Refused();
    co_return;
  }
  Share::resultCardInfo = answer->CardData;
  // The panel's Initialize opens these titles when it next runs and the list is not empty.
  Share::missionTitleList = answer->achievementMissionTitleList;
  auto& marks = PlayerMng::Instance()->CardNewGetDataLsd;
  marks.Value->DeleteGetNewCardIdList(materialId);
  marks.Save();
  const SharedList<DeckCardDataRecord> deckCards = DeckCardDataModelRepository::Instance()->allRecordList();
  SharedList<CardDetailParamEntity> rebuilt;
  // Builds a new list in the old order: the material is dropped, the base card is replaced by an
  // entity made from the answer, and other cards stay as they are. With A as base and C as
  // material, A, B, C becomes the new A, then B.
  for (const auto& card : Share::selecteCardList) {
    if (card->cardDataId == materialId) continue;
    if (card->cardDataId != Share::resultCardInfo->cardDataId) {
      rebuilt.push_back(card);
      continue;
    }
    rebuilt.push_back(UserInventoryManager::Instance()->MarkAsReadCard(
        MakeShared<CardDetailParamEntity>(Share::resultCardInfo, deckCards)));
  }
  Share::selecteCardList = rebuilt;
  // The material is gone: the lists of training and awakening that the hub goes back to must not show it either.
  const auto isMaterial = [materialId](const auto& card) { return card->cardDataId == materialId; };
  std::erase_if(CardEnhanceShareVariable::SelecteCardList, isMaterial);
  std::erase_if(CardEvolutionShareVariable::SelecteCardList, isMaterial);
  Share::canLimitBreakList[Share::resultCardInfo->cardDataId] = false;
  HeaderFooterController::Instance()->ReloadHeaderData();
  callback();
}

void CardLimitBreakConfirmPopupController::OnLimitBreakDone() {
  const Ref<CardLimitBreakInfoMainController> main = CardLimitBreakInfoMainController::Instance();
  const Callback<> closeAll = Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    destroyChild();
    GetComponent<PopupInner>()->ClosePopup();
    FilterManager::Instance()->CanvasFilterView(false);
  });
  // With a material card, closing is handed to the movie as its callback, so the popup stays up
  // until the movie calls it. Otherwise the popup closes at once and the result follows.
  if (Share::materialCardInfo->cardDataId > 0) {
    main->SetActiveMovie(true, closeAll);
    return;
  }
  closeAll();
  main->ShowResult();
}

void CardLimitBreakConfirmPopupController::destroyChild() {
  // The delay lets closeAll get as far as ClosePopup before the icons and this object go away.
  CallAfter(0.1f, Guard([this] {
              transGrid->DestroyChildren();
              Object()->SetActive(false);
            }));
}

// Removes the icons at once, unlike destroyChild, so that Initialize can add new ones to an empty
// grid. Walking a local list from the back keeps each removal from disturbing the children still
// to come.
void CardLimitBreakConfirmPopupController::destoroyGridChild() {
  const auto children = transGrid->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->DestroyNow();
}

// --- the stand-alone scene ---

void CardLimitBreakInfoBaseController::Initialize(const Shared<BaseInitialData>&) {
  CardLimitBreakInfoMainController::Instance()->InitDetail();
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

bool CardLimitBreakInfoBaseController::ExecBeforeChangeView() {
  // Despite its name, IsResultView hands back the view itself, which is null when no result is up.
  const Ref<CardLimitBreakResultView> result = CardLimitBreakInfoMainController::Instance()->IsResultView();
  if (!result) return false;
  result->CloseSet();
  return true;
}

void CardLimitBreakInfoBaseController::ChangeScene(const std::string& strName,
                                                   const Shared<CardTransitionData>& parameter) {
  // A picked material comes back to this screen.
  Share::materialListCaller = SceneName::CardLimitBreakInfo;
  // The name and parameter are captured by value because the callback runs after the closing
  // animation, when the caller's references may be gone. A material pick ignores strName and adds
  // the list scene; other moves, and those with a null parameter, change to strName.
  SceneCloseAnim(Guard([strName, parameter] {
    if (parameter && parameter->SelectType == CardTransitionData::MATERIAL_SELECT) {
      SceneLoader::Instance()->StartAddScene(SceneName::CardLimitBreakList, parameter,
                                             SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
    } else {
      SceneLoader::Instance()->StartChangeScene(strName, parameter);
    }
  }));
}

void CardLimitBrakController::Initialize(const Shared<BaseInitialData>&) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

}  // namespace Lumo
