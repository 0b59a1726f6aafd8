// Awakening a card: the confirmation, the request, the movie, and the switch to the result.
#include "outgame/card/evolution/card_evolution_info.h"

#include "api/answer.h"
#include "api/endpoints/card_api.h"
#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "core/util/go_util.h"
#include "data/entity/card/skill_utility.h"
#include "data/master/card_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/pictorial_repositories.h"
#include "data/player/user_inventory_manager.h"
#include "engine/ui/controls.h"
#include "outgame/card/card_movie_picture.h"
#include "outgame/card/evolution/card_evolution_rules.h"
#include "outgame/card/limit_break/growth_request.h"
#include "presentation/creative/growth_movie_controllers.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/item/item_icon_generator.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_layer.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using Share = CardEvolutionShareVariable;

}  // namespace

// --- the confirmation and the request ---

void CardEvolutionConfirmPopupController::Initialize() {
  // Old cells go first, so opening the popup again doesn't add a second set of rows to the grid.
  transGrid->DestroyChildren();
  // The amount to be spent is passed as iHaveNum and the required count as zero. CountText then
  // writes a cost of 3 as "×3", with no slash, no red and no lack mark.
  for (const EvolutionCardMaterialEntity& material : Share::MaterialItemList) {
    Instantiate<ItemEvolutionFrameView>(ui::View<ItemEvolutionFrameView>(), transGrid)
        ->SetUI({.iItemMstId = material.evolutionCardMaterialMstRecord->itemMstId,
                 .iHaveNum = material.evolutionCardMaterialMstRecord->num,
                 .iNeedNum = 0});
  }
  messageText->SetText(Localize("以下の素材アイテムは覚醒後になくなります。\n\rよろしいですか？"));
  evolutionBtn->interactable = true;
}

void CardEvolutionConfirmPopupController::doEvolution() {
  // The input filter lifts after five seconds; a second tap while the request is out sends nothing.
  if (isRequesting) return;
  // On a failed answer Request calls GrowthRequest::Refused, the counterpart of this call.
  GrowthRequest::Begin();
  StartRoutine(Request());
}

// Sends the base card's id and waits for the answer. On failure it leaves the shared variables and
// the item stock as they were. On success it first brings the shared and local player data up to
// date and only then starts the movie, because the movie and the result page read that data.
Routine CardEvolutionConfirmPopupController::Request() {
  isRequesting = true;
  FilterManager::Instance()->CanvasFilterView(true, 5);
  const auto answer = co_await Answer(CardApi::CardEvolution, Share::BaseCardInfo->cardDataId, kErrorsHere);
  // Cleared before the answer is looked at, so that doEvolution accepts another tap after a
  // refusal too.
  isRequesting = false;
  if (!answer) {
    GrowthRequest::Refused();
    co_return;
  }
  const Shared<CardEvolutionRes>& res = answer.response;
  // Prepare and ShowResult both read ResultCardInfo, so it must be set before SetActiveMovie is
  // called below.
  Share::ResultCardInfo = res->CardData;
  Share::MissionTitleList = res->achievementMissionTitleList;
  Share::AchievementTitleList = res->achievementTitleList;
  const auto master = CardMstModelRepository::Instance()->GetByCardId(res->CardData->cardMstId);
  // Enters the form just reached in the pictorial records, under the card's serial and its new
  // evolution level. A card without a master record is entered with serial 0.
  const auto seen = MakeShared<PictorialDataRecord>();
  seen->userId = res->UserData->userId;
  seen->serial = master ? master->serial : 0;
  seen->evolutionLevel = res->CardData->evolutionLevel;
  PictorialDataModelRepository::Instance()->InsertOrReplace(seen);
  // The answer carries no items: the server takes exactly these.
  for (const EvolutionCardMaterialEntity& material : Share::MaterialItemList) {
    // An absent stack has nothing to subtract from, and the optional must not be dereferenced when
    // empty. Otherwise the cost comes off the stack, so 10 owned with a cost of 3 leaves 7, and
    // the record is stored again.
    if (!material.itemDataModel) continue;
    (*material.itemDataModel)->num -= material.evolutionCardMaterialMstRecord->num;
    ItemDataModelRepository::Instance()->InsertOrReplace(*material.itemDataModel);
  }
  Share::SelecteCardList.clear();
  // The mark is set to false directly, without asking canEvolutionCard about the step after this
  // one.
  Share::CanEvolutionList[Share::ResultCardInfo->cardDataId] = false;
  UserInventoryManager::Instance()->MarkAsReadCard(Share::ResultCardInfo->cardDataId);
  HeaderFooterController::Instance()->ReloadHeaderData();
  // The popup isn't closed here. Its StartMovie travels along as a callback, and
  // CardEvolutionMovie runs it once the pictures are ready, so the popup covers the loading time.
  CardEvolutionInfoMainController::Instance()->SetActiveMovie(
      true, Method(this, &CardEvolutionConfirmPopupController::StartMovie));
}

// Runs as the callback handed to SetActiveMovie. It ends the waiting state: the small loading sign
// goes off, the popup closes and the input filter lifts before its five seconds are up or after
// them.
void CardEvolutionConfirmPopupController::StartMovie() {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // The cells are removed a moment after the popup has been told to close, not at once. The guard
  // ties the delayed call to this popup, which may be gone by then.
  CallAfter(0.1f, Guard([this] { transGrid->DestroyChildren(); }));
  GetComponent<PopupInner>()->ClosePopup();
  FilterManager::Instance()->CanvasFilterView(false);
}

// --- the movie and the result ---

void CardEvolutionMovie::StartMovie(Callback<> start) {
  // Kept in a member because Prepare needs it only after its wait for the pictures.
  startMovie = std::move(start);
  // A screen canvas of its own, beside the scene's pages rather than inside the panel.
  const Ref<SceneObject> made = GoUtil::CreatePrefab(cardEvolutionObj);
  movieController = made ? made->GetComponent<CardEvolutionController>() : nullptr;
  // The callback has to run on this path too, since it is what closes the confirmation and lifts
  // the input filter. OnClickClose copes with a null movieController and goes straight on to the
  // result.
  if (!movieController) {
    // Without its stage the awakening still ends in its result.
    if (startMovie) startMovie();
    OnClickClose();
    return;
  }
  made->SetAsLastSibling();
  StartRoutine(Prepare());
}

// Captures the card and material pictures while the stage is hidden, waits until all are in, then
// fills the stage, shows it and plays its sound. The close button follows a second later.
Routine CardEvolutionMovie::Prepare() {
  const Ref<CardEvolutionController> stage = movieController;
  const Ref<SceneObject> movieObject = stage->Object();
  CardEvolutionBy2MaterialsParameters& two = stage->CardEvolutionBy2Materials;
  // Both movie roots and the whole stage are switched off while the pictures load, so that no
  // half-filled stage is seen. Of the two roots only the one for two materials is switched on
  // again below.
  two.MovieRoot->SetActive(false);
  stage->CardEvolutionBy3Materials.MovieRoot->SetActive(false);
  movieObject->SetActive(false);

  const Shared<CardDetailParamEntity> card = Share::BaseCardInfo;
  // Request leaves BaseCardInfo as it was before the awakening, so its level plus one is the step
  // just taken: a base at level 1 gives the materials of level 2.
  const auto materials = CardEvolutionRules::Materials(*card, card->evolutionLevel + 1);
  const auto evolved = MakeShared<CardDetailParamEntity>(Share::ResultCardInfo);
  // The callbacks below hold references to locals of this routine. Guarding them with this
  // lifetime keeps a late one from writing to those locals after the routine has ended.
  Lifetime here;
  // toLoad goes up by one for each picture started and loaded by one for each picture captured.
  // Two cards and two materials make 4.
  int toLoad = 0, loaded = 0;
  Shared<Sprite> basePicture, evolvedPicture;
  // Builds a callback in two stages: the finished frame is captured, and the captured sprite is
  // stored and counted. The picture's address is copied into target because the callback runs long
  // after this call has returned.
  const auto capture = [&here, &loaded](Shared<Sprite>& picture) {
    return here.Guard([&here, &loaded, target = &picture](const Ref<SceneObject>& frame) {
      CardMoviePicture::Capture(frame, here.Guard([&loaded, target](const Shared<Sprite>& sprite) {
        *target = sprite;
        ++loaded;
      }));
    });
  };
  ++toLoad;
  StartRoutine(
      CardMoviePicture::MakeFrame(card, card->cardIconImageName, cardSizeInMovie, Object(), capture(basePicture)));
  ++toLoad;
  StartRoutine(CardMoviePicture::MakeFrame(evolved, evolved->cardIconImageName, cardSizeInMovie, Object(),
                                           capture(evolvedPicture)));
  // The materials are captured as well, though the stage has no place for them yet.
  for (const EvolutionCardMaterialEntity& material : materials) {
    auto data = ItemIconData::Of("item", material.evolutionCardMaterialMstRecord->itemMstId, 0);
    data->isLongTap = false;
    ++toLoad;
    StartRoutine(CardMoviePicture::CaptureWhenReady(ItemIconGenerator::GenerateGeneralIcon(Object(), data),
                                                    here.Guard([&](const Shared<Sprite>&) { ++loaded; })));
  }
  // Nothing else ends this wait, so a picture added to toLoad must report exactly once.
  co_await Until([&] { return loaded == toLoad; });

  two.BaseCard->SetSprite(basePicture);
  two.EvolvedCard->SetSprite(evolvedPicture);
  two.MovieRoot->SetActive(true);
  // Runs between filling the stage and showing it, so the confirmation is told to close before the
  // movie appears.
  if (startMovie) startMovie();
  movieObject->SetActive(true);
  // The sound manager may not exist yet, and Instance is asked for only once it does.
  co_await Until([] { return MdwSoundMng::IsInstanced(); });
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_cardevolution");
  co_await Seconds(1);
  // The button arrives a second after the sound starts, so the movie can't be closed before that.
  // As a child of the stage it goes away with it.
  const Ref<SceneObject> close = GoUtil::CreatePrefab(closeButtonPrefab, movieObject);
  if (const Ref<UiButton> button = close ? close->GetComponentInChildren<UiButton>() : nullptr)
    button->onClick.Add(Method(this, &CardEvolutionMovie::OnClickClose));
}

// Reached from the close button and also from StartMovie when there is no stage. The result is
// opened before the stage is destroyed, so the stage covers the change of pages.
void CardEvolutionMovie::OnClickClose() {
  // Tested here as well, because the path without a stage never waited for the sound manager.
  if (MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->StopSound("menu_common", "se_menu_cardevolution");
  BgmCallLogic::PlayBgmCardMenu();
  // The stage lives outside the movie panel, so switching the panel off doesn't remove it. It is
  // held here to be destroyed explicitly at the end.
  const Ref<SceneObject> stage = movieController ? movieController->Object() : nullptr;
  const Ref<CardEvolutionInfoMainController> main = CardEvolutionInfoMainController::Instance();
  main->SetActiveMovie(false, nullptr);
  main->ShowResult();
  if (stage) stage->Destroy();
  movieController = nullptr;
}

// The panel is switched on before StartMovie starts a routine on its component. The callback is
// used only when active is true, so closing passes null.
void CardEvolutionInfoMainController::SetActiveMovie(bool active, Callback<> startMovie) {
  evolutionMovie->SetActive(active);
  if (active) evolutionMovie->GetComponent<CardEvolutionMovie>()->StartMovie(std::move(startMovie));
}

// Gives the result view only while its page is switched on, so a null answer also means that no
// result is being shown.
Ref<CardEvolutionResultView> CardEvolutionInfoMainController::IsResultView() const {
  if (!evolutionResult || !evolutionResult->IsActiveSelf()) return nullptr;
  return evolutionResult->GetComponent<CardEvolutionResultView>();
}

// Opens the result page over the others and fills it with the awakened card, its passive skill and
// the voice line for the new level.
void CardEvolutionInfoMainController::ShowResult() {
  BackButtonManager::Instance()->SetEnable();
  evolutionResult->SetActive(true);
  PopupLayer::Raise(evolutionResult);
  // The card is read back from the player's repository by id, not taken from the answer, so its
  // updated record must be stored there before this runs.
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(Share::ResultCardInfo->cardDataId);
  const auto card = MakeShared<CardDetailParamEntity>(record);
  SkillUtility skills;
  skills.Initialize(card, CardMstModelRepository::Instance()->GetByCardId(card->cardMstId));
  const Ref<CardEvolutionResultView> view = evolutionResult->GetComponent<CardEvolutionResultView>();
  // BaseCardInfo still describes the card before the awakening, which gives the view its old
  // state.
  view->before = Share::BaseCardInfo;
  view->SetUI({.cardDetailData = card,
               .passiveSkillDescription = skills.GetPassiveSkillNote(),
               .changedPassiveSkill = skills.ComparePassiveSkill(skills.GetPrevLevelPassiveSkillData())});
  view->SetUIBaseCard(ClassCardCommonData::Of(card));
  VoiceCallLogic::StartCardEvolutionVoice(card->cardMstId, card->evolutionLevel);
}

}  // namespace Lumo
