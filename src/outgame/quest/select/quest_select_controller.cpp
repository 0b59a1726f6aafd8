/*
 * Fills the quest kind tiles and decides what a tap on one does. Initialize reads the transition
 * data and the tutorial record, from which MakeSelectData works out each tile's lock and badges. A
 * tap brings the tile's data back to OnClickQuestSelect, which opens the chapter list for an open
 * kind or explains the lock. The same screen serves for replaying past quests when IsRemain is
 * set, with other texts and no badges.
 */
#include "outgame/quest/select/quest_select_controller.h"

#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/quest/campaign_entities.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/entity/quest/quest_schedule_master_entity.h"
#include "data/master/event_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/player/user_repositories.h"
#include "engine/render/graphic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/load_ahead.h"
#include "screen/header/header_footer_controller.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/show_picture.h"
#include "screen/transition/quest_transition_data.h"
#include "theme/palette.h"

namespace Lumo {

namespace {

using Kind = QuestCommonConst::QuestType;

// One campaign with a schedule row is enough. The row normally has to be open, but for a MAIN
// chapter while IsBeginnerQuestBadge holds, its existence suffices: a closed schedule then still
// gives the badge. A campaign whose row is missing never counts.
bool HasCampaign(const QuestMstRecord& chapter) {
  const bool isBoosted = chapter.questType == static_cast<int>(Kind::MAIN) && QuestCommonConst::IsBeginnerQuestBadge();
  return seq::Any(
      CampaignQuestMstModelRepository::Instance()->GetListByQuestMstId(chapter.questMstId), [&](const auto& campaign) {
        const auto schedule =
            CampaignScheduleMstModelRepository::Instance()->GetByScheduleMstId(campaign->campaignScheduleMstId);
        return schedule && (isBoosted || CampaignScheduleMasterEntity(schedule).IsOpen());
      });
}

// All three tests must hold, and a chapter without scenes fails before the others are asked.
bool HasPlaysLeft(const Shared<QuestMstRecord>& chapter) {
  const QuestMasterEntity entity(chapter);
  return !entity.SceneMstList().empty() && entity.IsOpen() && entity.IsPlayLimitQuest();
}

// Null for a kind without a picture, which OpenPopupLockQuest takes as nothing to show.
const char* IntroductionPicture(Kind kind) {
  switch (kind) {
    case Kind::HEXA:
      return QuestCommonConst::HEXA_QUEST_POPUP_IMAGE;
    case Kind::EVENT:
      return QuestCommonConst::EVENT_QUEST_POPUP_IMAGE;
    case Kind::SIDE:
      return QuestCommonConst::SIDE_QUEST_POPUP_IMAGE;
    case Kind::SP:
      return QuestCommonConst::SP_QUEST_POPUP_IMAGE;
    default:
      return nullptr;
  }
}

}  // namespace

void QuestSelectPrefab::SetUI(const QuestSelectData& data, Callback<void(const QuestSelectData&)> onClick) {
  selectData = data;
  onClicked = std::move(onClick);
  ShowPicture(imageIcon, picturePath);
  objBadgeBlock->SetActive(data.iNewCount >= 1);
  textQuestCount->SetText(ToText(data.iNewCount));
  objNew->SetActive(data.isNew);
  objLockBlock->SetActive(data.isLock);
  // A locked tile is dimmed as one that a restriction locks, its padlock bright, and still says on a tap what opens it.
  for (const Ref<SceneObject>& part : {Ref<SceneObject>(imageIcon->Object()), textTitle->Object()->Parent()})
    part->GetOrAddComponent<UiGroup>()->tint = data.isLock ? Palette::Disabled : Color::White();
  objCampaingBadge->SetActive(data.isCampaign);
  objQuizQuestBadge->SetActive(data.isQuizQuest);
  // The block around the two badges, shown if either is, so that no empty frame is left.
  objApEventBlock->SetActive(data.isCampaign || data.isQuizQuest);
}

void QuestSelectController::LoadBackgroundsAhead() { LoadAhead::Backgrounds(kBackground, kFeatured); }

void QuestSelectController::Initialize(const Shared<BaseInitialData>& data) {
  HeaderFooterController::Instance()->SetPointActive("AP");
  // Null when the scene is entered without this kind of data, which then counts as normal play.
  const auto parameter = data.As<QuestSelectTransitionData>();
  IsRemain = parameter && parameter->IsRemine;
  // Has to be read before SetUI, since IsUnlocked uses the record without a null test.
  userTutorialData = UserTutorialDataRepository::Instance()->GetUserTutorialData();
  SetHeader();
  SetUI();
  // After the tiles' own locks, which a restriction's padlock stands for.
  menuRestriction->Initialize();
  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
  BgmCallLogic::PlayBgmBattleSelect();
  tutorial->PlayIfDue();
}

void QuestSelectController::SetHeader() {
  if (IsRemain) {
    QuestScreen::SetHeader(Localize("クエスト回想"), Localize("回想するクエストを選択してください。"));
  } else {
    QuestScreen::SetHeader(Localize("バトル"), Localize("バトルの種類を選択してください。"),
                           CommonConst::WebViewUrls::HelpBattle());
  }
}

void QuestSelectController::SetUI() {
  const auto onClick = Method(this, &QuestSelectController::OnClickQuestSelect);
  selectView->objMainQuest->SetUI(MakeSelectData(Kind::MAIN), onClick);
  selectView->objEventQuest->SetUI(MakeSelectData(Kind::EVENT), onClick);
  selectView->objSideQuest->SetUI(MakeSelectData(Kind::SIDE), onClick);
  selectView->objQvQuest->SetUI(MakeSelectData(Kind::QV), onClick);
  selectView->objTrainingQuest->SetUI(MakeSelectData(Kind::TRAINING_BATTLE), onClick);
}

QuestSelectController::QuestSelectData QuestSelectController::MakeSelectData(Kind enumQuestType) const {
  QuestSelectData data{.iQuestType = static_cast<int>(enumQuestType), .isLock = !IsUnlocked(enumQuestType)};
  // A replay needs only the kind and the lock, so the badge flags stay false and the chapters are
  // not searched.
  if (IsRemain) return data;
  for (const auto& chapter : QuestMstModelRepository::Instance()->GetListByQuestType(data.iQuestType)) {
    data.isCampaign |= HasCampaign(*chapter);
    // One matching chapter is enough to set a flag, and later chapters cannot clear it. Plays are
    // looked up only for the quiz chapter.
    data.isQuizQuest |= chapter->questMstId == QuizQuestMstId && HasPlaysLeft(chapter);
  }
  return data;
}

// The order of the tests matters. While questClear1_3 is CLOSE, only MAIN is open. At a value that
// is neither CLOSE nor COMPLETE, kinds such as SIDE open but QV does not. EVENT and HEXA also need
// at least one open schedule, so they can lock again later.
bool QuestSelectController::IsUnlocked(Kind kind) const {
  if (kind == Kind::MAIN) return true;
  if (kind == Kind::QV) return userTutorialData->questClear1_3 == CommonConst::USER_TUTORIAL_COMPLETE;
  if (userTutorialData->questClear1_3 == CommonConst::USER_TUTORIAL_CLOSE) return false;
  if (kind != Kind::EVENT && kind != Kind::HEXA) return true;
  return seq::Any(QuestScheduleMstModelRepository::Instance()->GetListByQuestType(static_cast<int>(kind)),
                  [](const auto& schedule) { return QuestScheduleMasterEntity(schedule).IsOpen(); });
}

void QuestSelectController::OnClickQuestSelect(const QuestSelectData& data) {
  if (data.isLock) return OpenPopupLockQuest(data);
  const auto chapters = MakeShared<QuestChapterTransitionData>();
  // IsRemain goes along, so that the chapter list knows whether it was opened for a replay.
  chapters->QuestType = data.iQuestType;
  chapters->IsRemine = IsRemain;
  chapters->IsStepTutorial = IsStepTutorial;
  QuestScreen::Leave(*this, SceneName::QuestChapterList, chapters);
}

// The reason shown follows the tests in IsUnlocked. QV has its own: a picture once its first stage
// has started, otherwise a notice that it is still to come. For another kind with the tutorial
// past CLOSE, only a missing schedule can be the cause, so the toast says there is nothing to
// play. What remains is locked by the tutorial and gets its introduction picture.
void QuestSelectController::OpenPopupLockQuest(const QuestSelectData& data) const {
  const auto kind = static_cast<Kind>(data.iQuestType);
  if (kind == Kind::QV) {
    const auto first = QuestQuery::Stage(QuestCommonConst::QV_QUEST_FIRST_SCENE_ID);
    if (first && QuestSceneMasterEntity(first).IsStarted()) {
      TutorialViewManager::Instance()->OpenPopupImage(QuestCommonConst::QV_QUEST_POPUP_IMAGE);
    } else {
      QuestScreen::Toast(Localize("今後開放される予定の{0}です。", Localize(IsRemain ? "回想" : "クエスト")));
    }
  } else if (userTutorialData->questClear1_3 != CommonConst::USER_TUTORIAL_CLOSE) {
    QuestScreen::Toast(Localize("{0}できるクエストがありません。", Localize(IsRemain ? "回想" : "プレイ")));
  } else if (const char* picture = IntroductionPicture(kind)) {
    TutorialViewManager::Instance()->OpenPopupImage(picture);
  }
}

}  // namespace Lumo
