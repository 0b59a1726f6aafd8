/*
 * Plays the limit break's movie, then shows the card before and after. SetActiveMovie starts
 * CardLimitBreakMovie, which captures three card pictures, puts them on a stage and adds a close
 * button; closing leads to ShowResult, which fills CardLimitBreakResultView. The steps share the
 * base, material and result cards through CardLimitBreakShareVariable, which must be set before
 * the movie starts and hold until CloseSet has run. CloseSet reads the stored card again and
 * passes it to the growth screens.
 */
#include "outgame/card/limit_break/card_limit_break_result.h"

#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/util/go_util.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/player/card_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "outgame/card/card_movie_picture.h"
#include "outgame/card/card_share_variables.h"
#include "outgame/card/limit_break/card_limit_break_detail_controller.h"
#include "presentation/creative/growth_movie_controllers.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/sound_call_logic.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/card/card_parts.h"
#include "screen/popup/popup_layer.h"
#include "screen/scene/back_button_manager.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

using Share = CardLimitBreakShareVariable;

struct Totals {
  int hp = 0, attack = 0, defence = 0;
};

// Adds the evolution and super evolution bonuses to the master's maximum, so the figures don't
// depend on the card's current level. With a maximum HP of 1000, an evolution bonus of 50 and a
// super evolution bonus of 20, hp is 1070.
Totals MaxTotals(const CardMstRecord& master, const CardDetailParamEntity& card) {
  return {master.maxHp + card.evoHp + card.superEvolutionHp,
          master.maxAttack + card.evoAttack + card.superEvolutionAttack,
          master.maxDefence + card.evoDefence + card.superEvolutionDefence};
}

// Line breaks are dropped without a space in their place, so "ab\ncd" becomes "abcd".
std::string OneLine(std::string text) {
  std::erase(text, '\n');
  return text;
}

}  // namespace

void CardLimitBreakMovie::StartMovie(Callback<> start) {
  // Stored rather than called, because initialize runs it only when the pictures are on the stage.
  startMovie = std::move(start);
  const bool isSupport = Share::baseCardInfo->type == CardType::support;
  // A screen canvas of its own, beside the scene's pages rather than inside the panel.
  const Ref<SceneObject> made = GoUtil::CreatePrefab(isSupport ? supportCardMoviePrefab : gearCardMoviePrefab);
  if (!made) {
    // Without its stage the limit break still ends in its result.
    if (startMovie) startMovie();
    // A null stage is allowed: OnClickClose then has nothing to destroy but still closes the movie
    // and shows the result.
    OnClickClose(nullptr);
    return;
  }
  // Only the controller that matches the card type is set. initialize picks its stage by which of
  // the two is non-null, which is why OnClickClose clears both.
  if (isSupport) {
    supportCardMovieController = made->GetComponent<SupportCardLimitBreakController>();
  } else {
    gearCardMovieController = made->GetComponent<GearCardLimitBreakController>();
  }
  made->SetAsLastSibling();
  StartRoutine(initialize(made));
}

void CardLimitBreakMovie::SetCardToCanvas(const Shared<CardDetailParamEntity>& entity,
                                          Callback<void(const Shared<Sprite>&)> onCompleteRasterize) {
  // Gear cards are drawn from their detail image, other types from their icon image.
  const std::string path = entity->type == CardType::gear ? entity->cardDetailImageName : entity->cardIconImageName;
  StartRoutine(CardMoviePicture::MakeFrame(
      entity, path, cardSizeInMovie, Object(),
      Guard([this, onCompleteRasterize = std::move(onCompleteRasterize)](const Ref<SceneObject>& frame) {
        // The frame is remembered here so that initialize can destroy it after the capture.
        cardFrameList.push_back(frame);
        CardMoviePicture::Capture(frame, onCompleteRasterize);
      })));
}

// Runs in fixed stages: hide the stage, request three captures, wait for them, place the sprites,
// show the stage, then play the sound and add the close button. The stage stays inactive until its
// cards have pictures, so an empty one is never seen.
Routine CardLimitBreakMovie::initialize(Ref<SceneObject> movieObj) {
  movieObj->SetActive(false);
  cardFrameList.clear();
  // The capture callbacks write into the local sprites below, so they are guarded by a lifetime
  // that ends with this routine. A callback tied to the component alone could write into locals
  // that no longer exist.
  Lifetime here;
  Shared<Sprite> base, material, broken;
  const auto deliver = [&here, this](Shared<Sprite>& picture) {
    return here.Guard([this, target = &picture](const Shared<Sprite>& sprite) {
      *target = sprite;
      ++numLoadedObjects;
    });
  };
  SetCardToCanvas(Share::baseCardInfo, deliver(base));
  // Both counters are members that run on from one movie to the next: after a first movie they
  // stand at 3 and 3, and the second waits for 6 and 6. Counting up after the request is harmless
  // even if a picture arrives at once, because they are compared only after all three requests.
  ++numToBeLoadedObjects;
  SetCardToCanvas(Share::materialCardInfo, deliver(material));
  ++numToBeLoadedObjects;
  // The result is turned into a card entity here, as SetCardToCanvas takes the same type for all
  // three cards.
  SetCardToCanvas(MakeShared<CardDetailParamEntity>(Share::resultCardInfo), deliver(broken));
  ++numToBeLoadedObjects;
  co_await Until([this] { return numToBeLoadedObjects == numLoadedObjects; });

  const auto put = [&](const Ref<UiImage>& baseCard, const Ref<UiImage>& materialCard, const Ref<UiImage>& after) {
    baseCard->SetSprite(base);
    materialCard->SetSprite(material);
    after->SetSprite(broken);
  };
  if (gearCardMovieController) {
    put(gearCardMovieController->BaseCard, gearCardMovieController->MaterialCard,
        gearCardMovieController->LimitBrokenCard);
  } else if (supportCardMovieController) {
    put(supportCardMovieController->BaseCard, supportCardMovieController->MaterialCard,
        supportCardMovieController->LimitBrokenCard);
  }
  // The capture has used most frames up already.
  for (const Ref<SceneObject>& frame : cardFrameList) {
    // Frames go only after all three sprites have been delivered, as the captures are taken from
    // them. Some may be gone already, hence the check.
    if (frame) frame->Destroy();
  }
  cardFrameList.clear();
  // The caller's callback runs before the stage becomes visible, so whatever it changes is in
  // place when the movie appears.
  if (startMovie) startMovie();
  movieObj->SetActive(true);
  // The sound manager may not exist yet, and Instance is asked for only once it does.
  co_await Until([] { return MdwSoundMng::IsInstanced(); });
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_cardlimitbreak");
  co_await Seconds(1);
  const Ref<SceneObject> close = GoUtil::CreatePrefab(closeButtonPrefab, movieObj);
  if (const Ref<UiButton> button = close ? close->GetComponentInChildren<UiButton>() : nullptr)
    button->onClick.Add(Guard([this, movieObj] { OnClickClose(movieObj); }));
}

// Reached from the close button and, with a null stage, from StartMovie when no prefab could be
// made. The result is shown before the stage is destroyed, so the stage goes only when the next
// view is already up.
void CardLimitBreakMovie::OnClickClose(const Ref<SceneObject>& movieObj) {
  if (MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->StopSound("menu_common", "se_menu_cardlimitbreak");
  BgmCallLogic::PlayBgmCardMenu();
  const Ref<CardLimitBreakInfoMainController> main = CardLimitBreakInfoMainController::Instance();
  main->SetActiveMovie(false, nullptr);
  main->ShowResult();
  if (movieObj) movieObj->Destroy();
  gearCardMovieController = nullptr;
  supportCardMovieController = nullptr;
}

void CardLimitBreakInfoMainController::InitDetail() { limitBreakDetail->Initialize(); }

void CardLimitBreakInfoMainController::SetActiveMovie(bool active, Callback<> startMovie) {
  limitBreakMovie->SetActive(active);
  // The callback matters only when activating; closing passes null and never reaches StartMovie.
  if (active) limitBreakMovie->GetComponent<CardLimitBreakMovie>()->StartMovie(std::move(startMovie));
}

// Returns the view only while the result object is itself active, so a null answer also means that
// no result is open.
Ref<CardLimitBreakResultView> CardLimitBreakInfoMainController::IsResultView() const {
  if (!limitBreakResult || !limitBreakResult->IsActiveSelf()) return nullptr;
  return limitBreakResult->GetComponent<CardLimitBreakResultView>();
}

void CardLimitBreakInfoMainController::ShowResult() {
  // Undoes the SetDisable of GrowthRequest::Begin for an accepted request, where Refused doesn't
  // run.
  BackButtonManager::Instance()->SetEnable();
  limitBreakResult->SetActive(true);
  PopupLayer::Raise(limitBreakResult);
  const Ref<CardLimitBreakResultView> view = limitBreakResult->GetComponent<CardLimitBreakResultView>();

  const auto cards = CardMstModelRepository::Instance();
  const Shared<CardDetailParamEntity> base = Share::baseCardInfo;
  SkillUtility before;
  // The skills before are built from the base card and its own master, because the result may
  // point to a different master record with other skills.
  before.Initialize(base, cards->GetByCardId(base->cardMstId));
  const auto after = MakeShared<CardDetailParamEntity>(Share::resultCardInfo);
  const Shared<CardMstRecord> afterMst = cards->GetByCardId(after->cardMstId);
  const auto afterSkills = MakeShared<SkillUtility>();
  afterSkills->Initialize(after, afterMst);
  // The highest limit break level among the cards of the same serial decides the maximum mark. If
  // the stages run from 0 to 4, a result at 4 is marked and one at 3 isn't.
  int highest = 0;
  for (const auto& stage : cards->GetListBySerial(base->serial)) highest = std::max(highest, stage->limitBreakLevel);

  view->SetUI({.cardDetailData = after,
               .skillUtility = afterSkills,
               .limitbreakMax = highest == afterMst->limitBreakLevel,
               .changedSkill1 = afterSkills->CompareSkill1(before),
               .changedSkill2 = afterSkills->CompareSkill2(before),
               .changedPassiveSkill = afterSkills->ComparePassiveSkill(before.PassiveSkillData())});
  view->SetUIBaseCard(ClassCardCommonData::Of(after));
  VoiceCallLogic::StartCardLimitBreakVoice(after->cardMstId);
}

void CardLimitBreakResultView::SetUI(const CardLimitBreakResultData& data) {
  detailParam = data.cardDetailData;
  // Both areas are hidden first because the view is reused: a character's result may follow a
  // magic item's, and only the matching area may show.
  gearSkillArea->SetActive(false);
  supportSkillArea->SetActive(false);
  levelText->SetText(std::to_string(detailParam->currentLevel));
  levelMaxText->SetText(std::to_string(detailParam->limitBreakMaxLevel));
  const auto cards = CardMstModelRepository::Instance();
  // Must run while baseCardInfo still holds the card from before the limit break; otherwise both
  // columns would show the same totals.
  const Totals before = MaxTotals(*cards->GetByCardId(Share::baseCardInfo->cardMstId), *Share::baseCardInfo);
  const Totals after = MaxTotals(*cards->GetByCardId(detailParam->cardMstId), *detailParam);
  beforeHpText->SetText(std::to_string(before.hp));
  afterHpText->SetText(std::to_string(after.hp));
  beforeAtkText->SetText(std::to_string(before.attack));
  afterAtkText->SetText(std::to_string(after.attack));
  beforeDefText->SetText(std::to_string(before.defence));
  afterDefText->SetText(std::to_string(after.defence));
  const SkillUtility& skills = *data.skillUtility;
  if (detailParam->type == CardType::support) {
    supportSkillArea->SetActive(true);
    passiveSkillDescriptionText->SetText(skills.GetPassiveSkillNote());
  } else {
    gearSkillArea->SetActive(true);
    skillName1Text->SetText(skills.GetSkillName1());
    skillDescription1Text->SetText(OneLine(skills.GetSkillNote1()));
    skillName2Text->SetText(skills.GetSkillName2());
    skillDescription2Text->SetText(OneLine(skills.GetSkillNote2()));
    leaderSkillDescriptionText->SetText(skills.GetLeaderSkillNote());
    // A missing skill gives an empty path instead of reading through a null pointer, and
    // setSkillIconImage returns early on it.
    const auto icon = [](const Shared<SkillMstRecord>& skill) {
      return skill ? CommonConst::GetSkillImagePath(skill->iconName) : std::string();
    };
    setSkillIconImage(icon(skills.SkillData1()), skill1Image);
    setSkillIconImage(icon(skills.SkillData2()), skill2Image);
  }
  SetLimitBreakLavel(*detailParam, data.limitbreakMax);
  setParamColor(data);
}

// Turns on as many marks as the card has levels: at level 2, marks 0 and 1 are on and the rest are
// off. The loop is bounded by the marks, so a higher level can't run past them.
void CardLimitBreakResultView::SetLimitBreakLavel(const CardDetailParamEntity& data, bool limitBreakMax) {
  for (size_t i = 0; i < objsLimitBreakLevel.size(); ++i)
    objsLimitBreakLevel[i]->SetActive(static_cast<int>(i) < data.limitBreakLevel);
  limitBreakLevelMax->SetActive(limitBreakMax);
}

// Colours all three texts whichever area is visible; those in the hidden area simply aren't seen.
void CardLimitBreakResultView::setParamColor(const CardLimitBreakResultData& data) {
  CardLogic::UpdateTextColorFromFlg(skillDescription1Text, data.changedSkill1);
  CardLogic::UpdateTextColorFromFlg(skillDescription2Text, data.changedSkill2);
  CardLogic::UpdateTextColorFromFlg(passiveSkillDescriptionText, data.changedPassiveSkill);
}

void CardLimitBreakResultView::setSkillIconImage(const std::string& skillPath, const Ref<UiImage>& image) {
  if (skillPath.empty()) return;
  // Hidden until the new picture has arrived, so that no earlier icon shows meanwhile. The
  // callback checks the image again because it may be gone by then.
  image->SetActive(false);
  ShowPicture(image, skillPath, Guard([image] {
                if (image) image->SetActive(true);
              }));
}

void CardLimitBreakResultView::SetUIBaseCard(const Shared<ClassCardCommonData>& data) {
  cardClipBaseView->SetUI(data->type == CardType::support ? data->strCardPath
                                                          : data->cardDetailParamEntity->cardClipImageName);
}

void CardLimitBreakResultView::CloseSet() {
  SeCallLogic::PlaySeCommonConfirm();
  // Ends the hold on master data that GrowthRequest::Begin set; on the accepted path it lasts
  // until the result closes.
  MasterDataManager::Instance()->SetUpdateResourceData(false);
  Object()->SetActive(false);
  // Returns the view to its home in the screen after ShowResult has raised it to the popup layer.
  Object()->SetParent(transMain);
  // The card is read again by its data id because baseCardInfo still describes it before the limit
  // break. The growth operations must get the stored state, deck use included.
  const auto record = CardDataModelRepository::Instance()->GetCardDataById(Share::baseCardInfo->cardDataId);
  const auto fresh =
      MakeShared<CardDetailParamEntity>(record, DeckCardDataModelRepository::Instance()->allRecordList());
  HandGrownCardToGrowth(fresh);
  if (panel) ReloadGrowthScreen(*panel);
}

}  // namespace Lumo
