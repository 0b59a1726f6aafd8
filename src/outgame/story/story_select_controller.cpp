/*
 * Fills the four story tiles and leads from them to the chapter list, either for playing or for
 * looking back on past stages. Initialize reads that mode into IsRemain first, since the tiles'
 * data, the texts and the next scene depend on it. MakeSelectData settles each tile's lock through
 * IsUnlocked, and a tap comes back to OnClickQuestSelect with that data, which either moves on or
 * has ExplainLock give the reason.
 */
#include "outgame/story/story_select_controller.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/entity/quest/quest_schedule_master_entity.h"
#include "data/master/quest_repositories.h"
#include "data/player/user_repositories.h"
#include "outgame/quest/quest_campaign_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/load_ahead.h"
#include "screen/header/header_footer_controller.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {
namespace {

using Kind = QuestCommonConst::QuestType;

// More than a yes or no: the callers tell USER_TUTORIAL_CLOSE, USER_TUTORIAL_COMPLETE and other
// values apart.
int TutorialProgress() { return UserTutorialDataRepository::Instance()->GetUserTutorialData()->questClear1_3; }

bool IsUnlocked(Kind kind) {
  if (kind == Kind::MAIN_STORY) return true;
  if (kind == Kind::ORIGINAL_STORY) return TutorialProgress() == CommonConst::USER_TUTORIAL_COMPLETE;
  // From here on only the event and character tiles are asked about. At USER_TUTORIAL_CLOSE both
  // are locked; past it, the character tile is open at once, while the event tile also needs at
  // least one open schedule, so an empty schedule list keeps it locked.
  if (TutorialProgress() == CommonConst::USER_TUTORIAL_CLOSE) return false;
  return kind == Kind::CHARACTER_STORY ||
         seq::Any(QuestScheduleMstModelRepository::Instance()->GetListByQuestType(static_cast<int>(kind)),
                  [](const auto& schedule) { return QuestScheduleMasterEntity(schedule).IsOpen(); });
}

}  // namespace

void StorySelectController::LoadBackgroundsAhead() { LoadAhead::Backgrounds(kBackground, kFeatured); }

void StorySelectController::Initialize(const Shared<BaseInitialData>& data) {
  HeaderFooterController::Instance()->SetPointActive("AP");
  const auto parameter = data.As<QuestSelectTransitionData>();
  // A scene entered without QuestSelectTransitionData is for playing, not for looking back. This
  // has to be set before MakeSelectData runs below.
  IsRemain = parameter && parameter->IsRemine;
  if (IsRemain) {
    QuestScreen::SetHeader(Localize("クエスト回想"), Localize("回想するクエストを選択してください。"));
  } else {
    QuestScreen::SetHeader(Localize("ストーリー"), Localize("ストーリーの種類を選択してください。"),
                           CommonConst::WebViewUrls::HelpStory());
  }

  // One handler serves all four tiles; iQuestType in the data tells it which was tapped.
  const auto onClick = Method(this, &StorySelectController::OnClickQuestSelect);
  selectView->objMainQuest->SetUI(MakeSelectData(Kind::MAIN_STORY), onClick);
  selectView->objEventQuest->SetUI(MakeSelectData(Kind::EVENT_STORY), onClick);
  selectView->objSideQuest->SetUI(MakeSelectData(Kind::CHARACTER_STORY), onClick);
  selectView->objQvQuest->SetUI(MakeSelectData(Kind::ORIGINAL_STORY), onClick);
  // After the tiles' own locks, which a restriction's padlock stands for.
  menuRestriction->Initialize();

  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
  BgmCallLogic::PlayBgmStorySelect();
  tutorial->PlayIfDue();
}

void StorySelectController::ReturnHere() {
  SceneLoader::Instance()->StartChangeScene(SceneName::StoryTop);
  SceneLoader::Instance()->AddBackScene(SceneName::Home, SceneName::StoryTop, nullptr);
  QuestScreen::Toast(QuestCommonConst::ClosedStoryMessage);
}

StorySelectController::MenuData StorySelectController::MakeSelectData(Kind kind) const {
  const auto hasCampaign = [](const auto& chapter) {
    return !QuestCampaignLogic::GetOpenCampaigns(chapter->questMstId).empty();
  };
  const auto chapters = QuestMstModelRepository::Instance()->GetListByQuestType(static_cast<int>(kind));
  // Lock and campaign are worked out apart, so a locked tile can still carry the campaign mark.
  // One chapter with an open campaign is enough, and when looking back none is searched for.
  // Designated initializers have to follow the order in which the fields are declared.
  return {.iQuestType = static_cast<int>(kind),
          .isLock = !IsUnlocked(kind),
          .isCampaign = !IsRemain && seq::Any(chapters, hasCampaign)};
}

void StorySelectController::OnClickQuestSelect(const MenuData& data) {
  // A locked tile still takes taps, in order to explain itself. The lock is the one found when
  // Initialize built the tile, not worked out again at the tap.
  if (data.isLock) return ExplainLock(static_cast<Kind>(data.iQuestType));
  const auto chapters = MakeShared<QuestChapterTransitionData>();
  chapters->QuestType = data.iQuestType;
  chapters->IsRemine = IsRemain;
  QuestScreen::Leave(*this, SceneName::StoryChapterList, chapters);
}

void StorySelectController::ExplainLock(Kind kind) const {
  const Ref<TutorialViewManager> help = TutorialViewManager::Instance();
  if (kind == Kind::ORIGINAL_STORY) {
    // This kind is locked only by an unfinished tutorial. If its first stage has already started,
    // the image is shown; if that stage is missing or still to start, the toast announces it for
    // later.
    const auto first = QuestQuery::Stage(QuestCommonConst::QV_QUEST_FIRST_SCENE_ID);
    if (first && QuestSceneMasterEntity(first).IsStarted())
      return help->OpenPopupImage(QuestCommonConst::QV_QUEST_POPUP_IMAGE);
    QuestScreen::Toast(Localize("今後開放される予定の{0}です。", Localize(IsRemain ? "回想" : "クエスト")));
  } else if (TutorialProgress() == CommonConst::USER_TUTORIAL_CLOSE) {
    // The main story is never locked, so what is not the event story here is the character story.
    help->OpenPopupImage(kind == Kind::EVENT_STORY ? QuestCommonConst::EVENT_QUEST_POPUP_IMAGE
                                                   : QuestCommonConst::SIDE_QUEST_POPUP_IMAGE);
  } else {
    // With the tutorial past USER_TUTORIAL_CLOSE the character story is open, so this is reached
    // for an event story without an open schedule.
    QuestScreen::Toast(Localize("{0}できるクエストがありません。", Localize(IsRemain ? "回想" : "プレイ")));
  }
}

}  // namespace Lumo
