/*
 * Builds the chapter list for one kind of story: it filters the chapter records, turns each listed
 * one into display data and fills one card with it. Initialize checks the incoming data and starts
 * a routine that does the rest behind a spinner. The display data, the cards and the carousel's
 * entries run in the same order, so the index that the carousel reports finds the chapter. A tap
 * on a centred chapter then leads to its stages, or to a guide popup while it is locked.
 */
#include "outgame/story/story_chapter_list_controller.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/master/quest_repositories.h"
#include "data/save/temp_data_manager.h"
#include "outgame/quest/parts/quest_campaign_prefab.h"
#include "outgame/quest/quest_logic.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/story/chapter_carousel.h"
#include "outgame/story/story_scene_logic.h"
#include "outgame/story/story_select_controller.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/load_ahead.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/show_picture.h"

namespace Lumo {
namespace {

// The two modes ask different questions. Recall wants a chapter with no base chapter that has
// started, without asking whether it is still open. The normal list takes an open chapter, and
// also a closed one as long as IsClearPrologueQuest is false.
bool IsListed(const Shared<QuestMstRecord>& chapter, bool isRemain) {
  const QuestMasterEntity entity(chapter);
  return isRemain ? chapter->baseQuestMstId == 0 && entity.IsStarted()
                  : entity.IsOpen() || !entity.IsClearPrologueQuest();
}

// Sums up a chapter from its stages: one open stage unlocks it, one new stage marks it new, but
// all of them must be clear for the clear mark. A chapter without stages comes out as locked and
// not clear, the latter because of the explicit test for an empty list.
QuestChapterData Describe(const QuestMstRecord& chapter, const SharedList<QuestSceneEntry>& stages, bool isRemain) {
  QuestChapterData data{.iQuestMstId = chapter.questMstId,
                        .iQuestType = chapter.questType,
                        .strName = chapter.name,
                        .strSpriteName = "Asset/Image/Quest/Chapter/" + chapter.imageName + ".png",
                        .isRemain = isRemain};
  data.isLock = !seq::Any(stages, [](const auto& stage) { return stage->isOpen; });
  data.isNew = seq::Any(stages, [](const auto& stage) { return stage->isNew; });
  data.isClear = !stages.empty() && seq::All(stages, [](const auto& stage) { return stage->isClear; });
  if (!isRemain) data.campaignList = QuestCampaignLogic::GetOpenCampaigns(chapter.questMstId, chapter.questType);
  // The requirement is looked up for a locked chapter only. If none is found, the text stays empty
  // and the stage id keeps its default.
  if (const auto first = data.isLock ? QuestLogic::GetOpenRequirementSceneMst(chapter.questMstId, 0) : nullptr) {
    data.strOpenRequirement = QuestLogic::GetChapterOpenRequirement(first);
    data.iRequirementSceneMstId = first->questSceneMstId;
  }
  return data;
}

}  // namespace

void StoryChapterListPrefab::SetUI(const QuestChapterData& data) {
  textChapterTitle->SetText(data.strName);
  textOpenRequirement->SetText(data.strOpenRequirement);
  objNew->SetActive(data.isNew);
  objClear->SetActive(data.isClear);
  objLock->SetActive(data.isLock);
  // Old campaign badges go first, so that filling a card a second time does not pile them up.
  transCampaignObj->DestroyChildren();
  for (const QuestCampaignData& campaign : data.campaignList)
    Instantiate<QuestCampaignPrefab>(ui::View<QuestCampaignPrefab>(), transCampaignObj)->SetChapterListUI(campaign);
  // The picture is only queued here. The path is kept because LoadImageLoader shows it later, once
  // the queue has been loaded.
  strSpriteName = data.strSpriteName;
  ImageLoader::Instance()->AddImagePath(strSpriteName);
}

// Needs SetUI to have run, since that sets the path. Setup calls it after waiting for the queued
// images.
void StoryChapterListPrefab::LoadImageLoader() { ShowPicture(imageIcon, strSpriteName); }

void StoryChapterListController::Initialize(const Shared<BaseInitialData>& data) {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  Parameter = data.As<QuestChapterTransitionData>();
  if (!Parameter) return loader->StartChangeScene(SceneName::Top, MakeShared<BaseInitialData>());
  // Back leads to the story kinds and then home, not to the battles that the player came from.
  if (data->InitParamType == SceneName::QuestChapterList || data->InitParamType == SceneName::QuestSceneList) {
    // The history must be cleared before the new entries go in, or they would be lost with the old
    // ones. Each entry names a scene, the one that follows it and the data for the latter.
    loader->ClearStackScene();
    loader->AddBackScene(SceneName::Home, SceneName::StoryTop, MakeShared<QuestSelectTransitionData>());
    loader->AddBackScene(SceneName::StoryTop, SceneName::StoryChapterList, Parameter);
  }
  BgmCallLogic::PlayQuestSceneBgm(Parameter->QuestType);
  StartRoutine(Setup());
}

// Uses the same two constants as Layout, so what is loaded ahead is what the screen then asks for.
void StoryChapterListController::LoadBackgroundsAhead() { LoadAhead::Backgrounds(kBackground, kHost); }

Routine StoryChapterListController::Setup() {
  QuestScreen::SetSpinner(true);
  SetHeader();
  chapters = MakeChapters();
  // With nothing to list, the routine still lets the loader finish bringing this scene in before
  // it asks for the next change.
  if (chapters.empty()) {
    co_await While([] { return SceneLoader::Instance()->IsLoadingScene; });
    co_return StorySelectController::ReturnHere();
  }
  MakeList();
  // Comes after MakeList, because filling the cards is what queues their images.
  co_await QuestScreen::LoadQueuedImages();
  for (const auto& card : cards) card->LoadImageLoader();
  CommonController::Instance()->ShowResumeCurrentView();
  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
  tutorial->PlayIfDue();
}

void StoryChapterListController::SetHeader() const {
  using Kind = QuestCommonConst::QuestType;
  using Urls = CommonConst::WebViewUrls;
  switch (static_cast<Kind>(Parameter->QuestType)) {
    case Kind::EVENT_STORY:
      return QuestScreen::SetHeader("イベントストーリー", "現在開催中のイベントストーリーをプレイすることができます。",
                                    Urls::HelpEventStory());
    case Kind::ORIGINAL_STORY:
      return QuestScreen::SetHeader("オリジナルストーリー",
                                    "ここだけのオリジナルストーリーをプレイすることができます。",
                                    Urls::HelpOriginalStory());
    case Kind::CHARACTER_STORY:
      return QuestScreen::SetHeader("キャラクターストーリー",
                                    "キャラクターごとの視点でのストーリーをプレイすることができます。",
                                    Urls::HelpCharacterStory());
    // Takes the main story and also any type without a case of its own.
    default:
      return QuestScreen::SetHeader("メインストーリー",
                                    "アルドリク視点のストーリーをプレイすることができます。メインストーリーを進めること"
                                    "で記憶を入手することができます。",
                                    Urls::HelpMainStory());
  }
}

std::vector<QuestChapterData> StoryChapterListController::MakeChapters() const {
  const bool isRemain = Parameter->IsRemine;
  std::vector<QuestChapterData> listed;
  for (const auto& chapter :
       QuestQuery::BySortNum(QuestMstModelRepository::Instance()->GetListByQuestType(Parameter->QuestType))) {
    if (!IsListed(chapter, isRemain)) continue;
    const StorySceneLogic logic(chapter->questMstId);
    const auto stages = isRemain ? logic.GetQuestListByRemain() : logic.GetQuestSceneList();
    // In recall a chapter with no stage to replay is dropped. The normal list keeps such a
    // chapter, and Describe then shows it as locked.
    if (!isRemain || !stages.empty()) listed.push_back(Describe(*chapter, stages, isRemain));
  }
  return listed;
}

void StoryChapterListController::MakeList() {
  // Both callbacks are in place before the carousel gets its cards and its target, so that no
  // report can come too early.
  chapterView->onChosen = Method(this, &StoryChapterListController::OnClickChapterList);
  chapterView->onCentered = Guard([this](int index) { textStoryName->SetText(chapters.at(index).strName); });
  chapterView->MakeList(seq::Select(chapters, [this](const QuestChapterData& chapter) -> ui::Node {
    return ui::View<StoryChapterListPrefab>().Named(Format("Chapter{0}", chapter.iQuestMstId)).As(cards);
  }));
  for (size_t i = 0; i < chapters.size(); ++i) cards.at(i)->SetUI(chapters[i]);

  const auto& lsd = PlayerMng::Instance()->QuestChapterSelectOptionLsd.Value;
  // An id given by the caller wins; otherwise the chapter saved by the last tap is used. With
  // chapters 10, 12 and 15 and a saved id of 12, the target is index 1. An id that is not listed
  // gives an index below 0, which the carousel takes as the first card.
  const int centered = Parameter->QuestMstId >= 1 ? Parameter->QuestMstId
                                                  : lsd->GetChapterMstId(Parameter->QuestType, Parameter->IsRemine);
  chapterView->SetUICenterTarget(
      seq::FindIndex(chapters, [&](const auto& chapter) { return chapter.iQuestMstId == centered; }));
}

void StoryChapterListController::OnClickChapterList(int index) {
  const QuestChapterData& chapter = chapters.at(index);
  // A locked chapter returns before anything is stored, so the remembered choice stays as it was.
  if (chapter.isLock) {
    QuestGuidePopup(this).OpenPrevQuestGuidePopup(chapter.iRequirementSceneMstId);
    return;
  }
  const auto stages = MakeShared<QuestSceneTransitionData>();
  stages->QuestType = TempDataManager::Instance()->SelectQuestType = Parameter->QuestType;
  stages->QuestMstId = chapter.iQuestMstId;
  stages->IsRemine = Parameter->IsRemine;
  stages->IsStepTutorial = Parameter->IsStepTutorial;
  auto& lsd = PlayerMng::Instance()->QuestChapterSelectOptionLsd;
  // Stored by story type and mode, and saved before leaving. MakeList reads it on the next visit
  // that names no chapter.
  lsd.Value->SetChapterData(Parameter->QuestType, chapter.iQuestMstId, Parameter->IsRemine);
  lsd.Save();
  QuestScreen::Leave(*this, SceneName::StorySceneList, stages);
}

void StoryChapterListController::OnClickBattle() {
  const auto battles = MakeShared<QuestChapterTransitionData>();
  battles->QuestType = QuestCommonConst::StoryToBattleQuestType(Parameter->QuestType);
  battles->IsRemine = Parameter->IsRemine;
  battles->IsCloseTab = Parameter->IsCloseTab;
  // Names this screen as the origin. Initialize tests the same field when the player comes the
  // other way.
  battles->InitParamType = SceneName::StoryChapterList;
  QuestScreen::Leave(*this, SceneName::QuestChapterList, battles);
}

// The scene change runs as the closing animation's callback. That callback captures nothing, so it
// does not depend on this controller.
void StoryChapterListController::TutorialStepGoQuestTop() {
  SceneCloseAnim(
      [] { SceneLoader::Instance()->StartChangeScene(SceneName::StoryTop, MakeShared<QuestSelectTransitionData>()); });
}

}  // namespace Lumo
