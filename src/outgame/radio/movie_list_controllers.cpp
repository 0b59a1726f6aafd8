/*
 * Runs the two screens for event movies: first the quests that have a movie, then the movies of
 * the chosen quest. Both filter the same master records through StartedMovies, so they agree on
 * which movies exist and in what order. A tap on a quest saves the choice and passes its id on in
 * a MovieTransitionData, which the second screen cannot work without. That screen keeps rowRecords
 * in step with its rows, and uses the centred row's index to find the movie to play.
 */
#include "outgame/radio/movie_list_controllers.h"

#include <algorithm>

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/home_repositories.h"
#include "data/master/quest_repositories.h"
#include "data/save/last_choices.h"
#include "engine/scene/scenes.h"
#include "outgame/quest/quest_screen.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

constexpr char kTitle[] = "イベントクエストムービー";
constexpr char kExplanation[] = "イベントクエストムービーをみることができます。";

// With the icon prefix and id 12 this gives "Asset/Image/Quest/EventMovie/Icon/12.png".
std::string PathOf(const char* prefix, int id) { return Format("{0}{1}.png", prefix, id); }

// Event movies are tested by their start alone: they stay after their event has ended.
SharedList<EventAppealMstRecord> StartedMovies() {
  // The time is read once, so that each record is held against the same moment.
  const DateTime now = ServerTimeUtility::Now();
  SharedList<EventAppealMstRecord> movies =
      seq::Where(EventAppealMstModelRepository::Instance()->allRecordList(), [&](const auto& record) {
        // A record without a quest (questMstId 0) is dropped, because both screens group by quest.
        return record->valid == 1 && record->fileType == "movie" && record->appealType == "event" &&
               record->questMstId != 0 && record->startTime <= now;
      });
  // Sorting by id makes the order independent of the table's order. It also sets the order of the
  // quests, since a quest takes the place of its movie with the lowest id.
  std::ranges::stable_sort(movies, {}, [](const auto& record) { return record->eventAppealMstId; });
  return movies;
}

}  // namespace

Ref<SceneObject> MovieSceneView::GetObjByQuestSceneMstId(int questMstId) const {
  // The index is held against the built rows as well, because rowQuestIds is filled before
  // MakeList creates them.
  const int index = seq::IndexOf(rowQuestIds, questMstId);
  return index >= 0 && index < seq::Size(Rows()) ? Rows()[index]->Object() : Ref<SceneObject>();
}

// The quests.

void MovieChapterListController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  StartRoutine(Setup());
}

// The screen opens once the quests' pictures are in, or have failed.
Routine MovieChapterListController::Setup() {
  // A copy: the save entry's value may be replaced while the pictures load.
  const int rememberedQuestMstId = PlayerMng::Instance()->MovieChapterSelectOptionLsd.Value->questMstId;
  // The loading mark stays on until the last line of the routine, after the opening has been
  // started.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  headeName = Localize(kTitle);
  HeaderFooterController::Instance()->SetHeaderTextName(headeName);
  HeaderFooterController::Instance()->SetExplainText(Localize(kExplanation));

  // Keeps each quest once, at its first appearance: movies of quests 7, 3, 7 give the list 7, 3.
  // The search is linear, which suits a short list.
  std::vector<int> quests;
  for (const auto& movie : StartedMovies()) {
    if (!seq::Contains(quests, movie->questMstId)) quests.push_back(movie->questMstId);
  }
  std::vector<MovieChapterListPrefab::MovieChapterData> items;
  for (const int id : quests) {
    const auto quest = QuestMstModelRepository::Instance()->GetByMstId(id);
    // A quest missing from the master table is logged and left out. Items can thus be shorter than
    // quests, so positions on screen have to be looked up in items.
    if (!quest) {
      Debug::LogErrorFormat("[Mstエラー]QuestMstが存在しません。key:{0}", id);
      continue;
    }
    items.push_back({.strSpriteName = PathOf(strSceneImagePath, id), .strName = quest->name, .iQuestMstId = id});
  }
  chapterView->onOpen = Method(this, &MovieChapterListController::OnClickChapterList);
  chapterView->MakeList(seq::Select(
      items, [](const auto& item) { return ChapterEntry{item.iQuestMstId, item.strName, item.strSpriteName}; }));
  // FindIndex gives -1 when the remembered quest is no longer listed or none was saved, and max
  // turns that into 0, the first item.
  chapterView->SetUICenterTarget(
      std::max(seq::FindIndex(items, [&](const auto& item) { return item.iQuestMstId == rememberedQuestMstId; }), 0));
  // The wait has to come before LoadImages, which puts the pictures into items that MakeList has
  // already made.
  co_await QuestScreen::LoadQueuedImages();
  chapterView->LoadImages();
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void MovieChapterListController::OnClickChapterList(int questMstId) {
  const auto data = MakeShared<MovieTransitionData>();
  data->QuestMstId = questMstId;
  LocalSaveData<MovieChapterSelectOption>& remembered = PlayerMng::Instance()->MovieChapterSelectOptionLsd;
  remembered.Value->questMstId = questMstId;
  // Saved before the screen closes, so that Setup can centre this quest on the next visit.
  remembered.Save(true);
  // The callback holds only the parameter, not the controller, so it does not depend on this
  // screen while the next one is added.
  SceneCloseAnim(Unowned([data] { SceneLoader::Instance()->StartAddScene(SceneName::MovieSceneList, data); }));
}

// The movies of one quest.

void MovieSceneListController::Initialize(const Shared<BaseInitialData>& data) {
  param = data ? data.As<MovieTransitionData>() : nullptr;
  // Without its parameter the screen cannot tell which quest to show, so it leaves for the top
  // screen. Returning here keeps SetUp, which reads param freely, from starting.
  if (!param) return SceneLoader::Instance()->StartChangeScene(SceneName::Top, MakeShared<BaseInitialData>());
  StartRoutine(SetUp());
  BgmCallLogic::PlayBgmHome();
}

// The screen opens once the movies' icons are in, or have failed.
Routine MovieSceneListController::SetUp() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // The header lives in a scene of its own. Its instance is dereferenced just below, so that scene
  // has to be loaded first.
  co_await Until([] { return Scenes::IsLoaded("HeaderFooter"); });
  const auto quest = QuestMstModelRepository::Instance()->GetByMstId(param->QuestMstId);
  HeaderFooterController& header = *HeaderFooterController::Instance();
  // A quest that is missing from the table leaves the general title in the header, and the list is
  // still built.
  header.SetHeaderTextName(quest ? quest->name : Localize(kTitle));
  header.ReloadHeaderData();
  header.SetExplainText(Localize(kExplanation));

  // Row n on screen shows rowRecords[n]. OnClickJudgement relies on this, so neither list may be
  // filtered or sorted alone afterwards.
  rowRecords =
      seq::Where(StartedMovies(), [this](const auto& movie) { return movie->questMstId == param->QuestMstId; });
  std::vector<MovieSceneListPrefab::ClassSceneList> rows;
  for (const auto& movie : rowRecords) {
    // Both paths are made from the quest's id, not the movie's, so the movies of one quest share
    // their pictures.
    rows.push_back({.recEventAppealMst = movie,
                    .iQuestId = movie->questMstId,
                    .strSceneDetailPath = PathOf(strSceneDetailImagePath, movie->questMstId),
                    .strSceneIconPath = PathOf(strSceneIconImagePath, movie->questMstId),
                    .strShortName = movie->movieShortTitle,
                    .strName = movie->movieTitle});
  }
  sceneView->rowQuestIds = seq::Select(rows, [](const auto& row) { return row.iQuestId; });
  sceneView->onPlay = Method(this, &MovieSceneListController::OnClickJudgement);
  // The entry's id is the movie record's, as the quest's id would be the same in each row.
  sceneView->MakeList(seq::Select(rows, [](const MovieSceneListPrefab::ClassSceneList& row) {
    return SceneEntry{.id = row.recEventAppealMst->eventAppealMstId,
                      .shortName = row.strShortName,
                      .name = row.strName,
                      .detailPath = row.strSceneDetailPath,
                      .iconPath = row.strSceneIconPath};
  }));
  // The last movie is remembered per quest. If it is not in the list, the first row is centred.
  const int remembered = PlayerMng::Instance()->MovieSceneSelectOptionLsd.Value->GetSceneMstId(param->QuestMstId);
  sceneView->SetUICenterTarget(std::max(
      seq::FindIndex(rowRecords, [&](const auto& movie) { return movie->eventAppealMstId == remembered; }), 0));
  co_await QuestScreen::LoadQueuedImages();
  sceneView->LoadImages();
  SceneOpenAnim();
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void MovieSceneListController::OnClickJudgement() {
  // IndexOf gives -1 when the centred object is not among the rows, as with an empty list. The tap
  // then does nothing.
  const int index = seq::IndexOf(sceneView->Rows(), sceneView->GetCenterObj());
  if (index < 0 || index >= seq::Size(rowRecords)) return;
  const auto movie = rowRecords[index];
  LocalSaveData<MovieSceneSelectOption>& remembered = PlayerMng::Instance()->MovieSceneSelectOptionLsd;
  remembered.Value->SetSceneData(param->QuestMstId, movie->eventAppealMstId);
  remembered.Save(true);
  // The way back needs a parameter of its own, as this screen's Initialize goes to the top screen
  // without one.
  const auto wayBack = MakeShared<MovieTransitionData>();
  wayBack->QuestMstId = param->QuestMstId;
  // The last argument is a static function, so going on after the movie needs no live controller.
  ReplayListLogic::MoiveDisplayLogic(movie->filePath, SceneName::MovieSceneList, wayBack,
                                     &MovieSceneListController::NextSceneActionAndLoading);
  FilterManager::Instance()->CanvasFilterView(false);
}

void MovieSceneListController::NextSceneActionAndLoading(const std::string& sceneName,
                                                         const Shared<BaseInitialData>& data) {
  ReplayListLogic::NextSceneActionAndLoading(sceneName, data);
}

}  // namespace Lumo
