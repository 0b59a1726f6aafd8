/*
 * Runs the chapter list scene from entry to exit. Initialize reads the transition data, arranges
 * the way back and starts Setup, which fills the header, the difficulty selector and the lists,
 * waits for the pictures, plays the opening and then shows the unlock, the release popup and the
 * tutorial in turn. Taps lead from here to a guide, a stage list or the story list. QuestType,
 * difficulty, IsRemineMode and IsCloseTab are shared by these steps and must be set before the
 * lists are made.
 */
#include "outgame/quest/chapter/quest_chapter_list_controller.h"

#include "core/constants/ui_messages.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/save/temp_data_manager.h"
#include "engine/routine/wait_marks.h"
#include "outgame/quest/chapter/quest_chapter_builder.h"
#include "outgame/quest/parts/quest_difficulty_selector.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_scene_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/quest/stage/quest_release_controller.h"
#include "outgame/story/story_chapter_list_controller.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/overlay/filter_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

using Kind = QuestTransitionData;
using Urls = CommonConst::WebViewUrls;

// The texts are kept untranslated here; SetHeaderTitle passes them through Localize and picks one
// of the two explanations by IsRemineMode.
struct Heading {
  const char* title;
  const char* explanation;
  const char* remindExplanation;
  std::string helpUrl;
};

// Main quests have no case of their own: they and any kind not named here get the default heading.
Heading HeadingOf(int questType) {
  switch (questType) {
    case Kind::TYPE_SPECIAL: {
      constexpr const char* kExplanation =
          "挑戦するクエストを選択してください。曜日によって切り替わるクエストなどがあります。";
      return {"強化クエスト", kExplanation, kExplanation, Urls::HelpEnhancedQuest()};
    }
    case Kind::TYPE_EVENT:
      return {"イベントバトル", QuestUIMessage::EVENT_BATTLE_TICKER,
              "イベントクエストのストーリーを回想することができます。", Urls::HelpEventStory()};
    case Kind::TYPE_SIDE:
      return {"キャラクターバトル",
              "キャラクターバトルをプレイすることができます。キャラクターバトルを進めることでキャラクターストーリーが開"
              "放されます。",
              "サイドクエストのストーリーを回想することができます。", Urls::HelpCharacterStory()};
    case Kind::TYPE_QV:
      return {"オリジナルバトル",
              "オリジナルバトルをプレイすることができます。オリジナルバトルを進めることでオリジナルストーリーが開放され"
              "ます。",
              "QVクエストのストーリーを回想することができます。", Urls::HelpOriginalStory()};
    case Kind::TYPE_TRAINING:
      return {"トレーニングバトル", "トレーニングバトルをプレイすることができます。",
              "トレーニングクエストのストーリーを回想することができます。", Urls::HelpTrainingStory()};
    default:
      return {"メインバトル",
              "アルドリク視点のバトルをプレイすることができます。メインバトルを進めることでメインストーリーが開放されま"
              "す。",
              "メインクエストのストーリーを回想することができます。", Urls::HelpMainStory()};
  }
}

// Back leads to the quest kinds and then home, not to the story that the player came from.
void ForgetStoryHistory(const Shared<QuestChapterTransitionData>& parameter) {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  // The stack is emptied first, because the two entries added below describe the whole way back,
  // from the outermost scene inwards.
  loader->ClearStackScene();
  loader->AddBackScene(SceneName::Home, SceneName::QuestTop, MakeShared<QuestSelectTransitionData>());
  loader->AddBackScene(SceneName::QuestTop, SceneName::QuestChapterList, parameter);
}

}  // namespace

// The quest kind is not known yet, so both parts stay hidden until Setup decides about them.
void QuestChapterListController::BeforeInit() {
  BaseController::BeforeInit();
  chapterView->difficultySelector->SetActive(false);
  chapterView->SetActiveStoryButton(false);
}

void QuestChapterListController::Initialize(const Shared<BaseInitialData>& data) {
  Parameter = data.As<QuestChapterTransitionData>();
  // The cast gives null when the scene was entered with another kind of data. The code below and
  // the later routines read Parameter without a check, so the scene has to be left here.
  if (!Parameter) return SceneLoader::Instance()->StartChangeScene(SceneName::Top, MakeShared<BaseInitialData>());
  // A record made from one special chapter names that chapter's own kind; they all share one list.
  QuestType = QuestCommonConst::ListedQuestType(Parameter->QuestType);
  IsRemineMode = Parameter->IsRemine;
  IsCloseTab = Parameter->IsCloseTab;
  difficulty = Parameter->Difficulty;
  // The story history is replaced before KeepWayBack runs, since that method looks at the back
  // stack as it then stands.
  if (data->InitParamType == SceneName::StoryChapterList || data->InitParamType == SceneName::StorySceneList)
    ForgetStoryHistory(Parameter);
  if (Parameter->QuestProgress) KeepWayBack();
  BgmCallLogic::PlayQuestSceneBgm(QuestType);
  StartRoutine(Setup());
}

// A stage list whose last stage opened a new chapter gives way to this list in its place. Entered so from a stage
// list that had no chapter list behind it (a link, a mission), the list would have no back key; it goes back to the
// battle menu, as it does when entered from there.
void QuestChapterListController::KeepWayBack() {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  if (loader->IsBackButtonAvailable()) return;
  loader->AddBackScene(SceneName::Home, SceneName::QuestTop, MakeShared<QuestSelectTransitionData>());
  loader->AddBackScene(SceneName::QuestTop, SceneName::QuestChapterList, nullptr);
}

// Runs on entry and again after a special chapter has been opened, so nothing in it may count on a
// fresh scene. It works from the members and from Parameter, whose QuestProgress is cleared once
// its popup has closed.
Routine QuestChapterListController::Setup() {
  FilterManager::Instance()->CanvasFilterView(true, 0);
  QuestScreen::SetSpinner(true);
  SetHeaderTitle();
  SetupDifficultySelector();
  chapterView->SetUIType(QuestType, IsRemineMode);
  chapterView->SetActiveStoryButton(HasStoryButton());
  // With both lists empty there is nothing to show. The loader may still be bringing this scene
  // in, so the return to the quest menu waits until that is over.
  if (!MakeQuestList()) {
    co_await While([] { return SceneLoader::Instance()->IsLoadingScene; });
    QuestScreen::SetFilter(false);
    QuestScreen::ReturnToQuestTop(QuestType);
    co_return;
  }
  // The popup of what has opened comes after the list's opening and the new chapter's, which leave it time to load.
  if (Parameter->QuestProgress && Parameter->QuestProgress->IsNewOpenQuest())
    QuestReleaseController::LoadCharacterAhead();
  co_await QuestScreen::LoadQueuedImages();

  // 0 stands for no new chapter. The same id goes to SetPrevAnimation before the scene opens and
  // to PlayOpenNewChapter after it, so the list has to be prepared before the player sees it.
  const int newChapter = Parameter->QuestProgress ? Parameter->QuestProgress->NewOpenQuestMstId : 0;
  chapterView->SetPrevAnimation(newChapter);
  QuestScreen::SetSpinner(false);
  chapterView->LoadImageLoader();
  CommonController::Instance()->ShowResumeCurrentView();
  // Must be cleared before the animation starts. On a second run the flag is still true from the
  // first, and the wait below would end at once; cleared later, it could wipe out a finish already
  // reported.
  isFinishedOpenAnim = false;
  SceneOpenAnim();
  if (HasStoryButton()) StoryChapterListController::LoadBackgroundsAhead();
  co_await WaitMarks::Hold("a list's opening", Guard([this] { return isFinishedOpenAnim; }));

  // Each step is awaited, so the unlock, the popup and the tutorial don't run over one another.
  co_await chapterView->PlayOpenNewChapter(newChapter);
  co_await ViewNewOpenQuests();
  tutorial->PlayIfDue();
  FilterManager::Instance()->OffCanvasFilterDelayEndFrame();
}

void QuestChapterListController::SetHeaderTitle() {
  const Heading heading = HeadingOf(QuestType);
  const bool isSpecial = QuestType == Kind::TYPE_SPECIAL;
  // Special quests have tabs in both modes, events only outside recollection, and the other kinds
  // none.
  chapterView->SetActiveTabBlock(isSpecial || (QuestType == Kind::TYPE_EVENT && !IsRemineMode));
  chapterView->SetTabName(QuestType);
  QuestScreen::SetHeader(Localize(heading.title) + (IsRemineMode && !isSpecial ? Localize("(回想)") : ""),
                         Localize(IsRemineMode ? heading.remindExplanation : heading.explanation), heading.helpUrl);
}

void QuestChapterListController::SetupDifficultySelector() {
  // A level counts as open as soon as one open chapter of this kind passes the check at that
  // level.
  const auto isOpen = Guard([this](Difficulty level) {
    return seq::Any(QuestLogic::GetOpenQuestQuery(QuestType, static_cast<int>(level)), [&](const auto& chapter) {
      return QuestSceneLogic(chapter->questMstId, level).IsOpenDifficulty(level);
    });
  });
  chapterView->difficultySelector->Show(QuestType, difficulty, isOpen,
                                        Method(this, &QuestChapterListController::OnClickDifficulty));
}

bool QuestChapterListController::MakeQuestList() {
  const QuestChapterBuilder::Lists lists = QuestChapterBuilder{QuestType, difficulty, IsRemineMode}.Build();
  chapterView->MakeListNoOpen(lists.noOpen);
  chapterView->MakeList(lists.open);
  chapterView->SetUIChangeTabOpen(!IsCloseTab);

  // A requested chapter is centred before the remembered one, but ids start at 1, so 0 means no
  // request. For special quests the request is ignored and the saved choice decides, which is how
  // a chapter just opened with an item gets centred.
  const bool isRequested = Parameter->QuestMstId >= 1 && QuestType != Kind::TYPE_SPECIAL;
  const int centered =
      isRequested ? Parameter->QuestMstId
                  : PlayerMng::Instance()->QuestChapterSelectOptionLsd.Value->GetChapterMstId(QuestType, IsRemineMode);
  // The index counts within the open list, so it doesn't find a chapter that stands in the other
  // one.
  chapterView->SetUICenterTarget(
      true, seq::FindIndex(lists.open, [&](const auto& chapter) { return chapter.iQuestMstId == centered; }));
  return !lists.open.empty() || !lists.noOpen.empty();
}

// Used for a change of difficulty: the lists and pictures are renewed without the scene's opening.
// Unlike in Setup, an empty result doesn't lead back to the quest menu.
Routine QuestChapterListController::ReloadQuestList() {
  MakeQuestList();
  co_await QuestScreen::LoadQueuedImages();
  chapterView->LoadImageLoader();
  QuestScreen::SetSpinner(false);
}

Routine QuestChapterListController::ViewNewOpenQuests() {
  if (!Parameter->QuestProgress || !Parameter->QuestProgress->IsNewOpenQuest()) co_return;
  // The callback writes to a local of this routine. Guarding it with a local Lifetime ties it to
  // the routine, so it can't write to isClosed after the routine has ended.
  Lifetime here;
  bool isClosed = false;
  releaseQuestPopup->PlayRelease(Parameter->QuestProgress, here.Guard([&] { isClosed = true; }));
  co_await Until([&] { return isClosed; });
  // Cleared so that a later run of Setup doesn't unlock the same chapter or show the same popup
  // again.
  Parameter->QuestProgress = nullptr;
}

void QuestChapterListController::OnClickDifficulty(Difficulty tapped, bool isLock) {
  if (tapped == difficulty) return;
  // The toast names the level one step below the tapped one, as that is the one to clear. The
  // current difficulty stays as it is.
  if (isLock)
    return QuestScreen::Toast(Format("難易度 {0} をクリアすることで開放されます", QuestCommonConst::Downgrade(tapped)));
  difficulty = tapped;
  StartRoutine(ReloadQuestList());
}

// Saved by quest kind and by mode, so normal play and recollection each keep their own place.
// MakeQuestList reads it back to centre the list.
void QuestChapterListController::RememberChapter(int questMstId) const {
  auto& lsd = PlayerMng::Instance()->QuestChapterSelectOptionLsd;
  lsd.Value->SetChapterData(QuestType, questMstId, IsRemineMode);
  lsd.Save();
}

void QuestChapterListController::OnClickChapterList(const QuestChapterData& chapter) {
  // A locked chapter never reaches its stages; the tap explains the scene that has to be cleared
  // first.
  if (chapter.isLock) {
    QuestGuidePopup(this).OpenPrevQuestGuidePopup(chapter.iRequirementSceneMstId);
    return;
  }
  const auto stages = MakeShared<QuestSceneTransitionData>();
  stages->QuestType = QuestType;
  stages->QuestMstId = chapter.iQuestMstId;
  stages->IsRemine = IsRemineMode;
  stages->IsStepTutorial = Parameter->IsStepTutorial;
  stages->Difficulty = difficulty;
  TempDataManager::Instance()->SelectQuestType = QuestType;
  // Saved before leaving, so that the list is centred on this chapter when it is next built
  // without a request.
  RememberChapter(chapter.iQuestMstId);
  QuestScreen::Leave(*this, SceneName::QuestSceneList, stages);
}

bool QuestChapterListController::HasStoryButton() const {
  // A kind without a matching story list maps to 0 or less. OnClickStory uses the same mapping, so
  // the button must stay hidden for those kinds.
  return QuestCommonConst::BattleToStoryQuestType(QuestType) > 0;
}

void QuestChapterListController::OnClickStory() {
  const auto stories = MakeShared<QuestChapterTransitionData>();
  stories->QuestType = QuestCommonConst::BattleToStoryQuestType(QuestType);
  stories->IsRemine = IsRemineMode;
  stories->IsCloseTab = IsCloseTab;
  // Tells the story list which scene it was entered from, just as Initialize here recognises the
  // story scenes by this field.
  stories->InitParamType = SceneName::QuestChapterList;
  QuestScreen::Leave(*this, SceneName::StoryChapterList, stories);
}

void QuestChapterListController::TutorialStepGoQuestTop() {
  // The scene change is started from the callback, so the closing animation plays out first.
  SceneCloseAnim(
      [] { SceneLoader::Instance()->StartChangeScene(SceneName::QuestTop, MakeShared<QuestSelectTransitionData>()); });
}

}  // namespace Lumo
