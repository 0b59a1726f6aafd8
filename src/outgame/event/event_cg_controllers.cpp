/*
 * Drives the two gallery scenes: one picks an event, the other pages through its pictures and
 * zooms into one. The first scene keeps the events with a reached story and album rows, saves the
 * chosen id and passes it on in the transition data. The second builds its pages from that id and
 * sends the player back to the first scene when the data is missing. Both queue their images first
 * and drop the spinner once the queue has loaded. The save entry is shared: it holds the last
 * chosen event and the pictures already reported as watched.
 */
#include "outgame/event/event_cg_controllers.h"

#include "api/endpoints/event_api.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/constants/quest_common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_query.h"
#include "data/entity/quest/quest_scene_master_entity.h"
#include "data/master/quest_repositories.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "outgame/quest/quest_screen.h"
#include "outgame/story/chapter_carousel.h"
#include "resource/loader/image_loader.h"
#include "screen/header/header_footer_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scroll/center_on_child.h"
#include "screen/show_picture.h"
#include "screen/widget/pager.h"

namespace Lumo {
namespace {

constexpr char kExplanation[] = "イベントイラストをみることができます。";

auto& SaveEntry() { return PlayerMng::Instance()->EventCGChapterSelectOptionLsd; }

// In the event's first run or in any reprint.
int BestProgress(int questMstId, int questSceneMstId) {
  const auto own = QuestQuery::Progress(questSceneMstId);
  int best = own ? own->progress : 0;
  for (const auto& reprint : QuestMasterEntity::ReprintProgress(questMstId, questSceneMstId))
    best = std::max(best, reprint->progress);
  return best;
}

// Stages without scenarios are skipped before isFirstStory is cleared, so the first stage that has
// a story gets the extra test even if it is not the first stage. For later stages just progress
// above 0 counts.
bool IsStoryReached(const QuestMasterEntity& quest) {
  bool isFirstStory = true;
  for (const auto& stage : quest.SceneMstList()) {
    if (QuestSceneMasterEntity(stage).GetAllScenarioList().empty()) continue;
    // A story that was opened with an item has no progress, and is no longer valid.
    const auto own = QuestQuery::Progress(stage->questSceneMstId);
    if (BestProgress(quest.questMstId, stage->questSceneMstId) > 0 || (isFirstStory && own && own->valid != 1))
      return true;
    isFirstStory = false;
  }
  return false;
}

// Chapters that refer to a base chapter are left out, as BestProgress already counts reprints
// towards the original. The album lookup keeps out events that would open an empty gallery.
bool HasGallery(const Shared<QuestMstRecord>& chapter) {
  const QuestMasterEntity quest(chapter);
  return chapter->baseQuestMstId == 0 && quest.IsStarted() && IsStoryReached(quest) &&
         !QuestAlbumMstModelRepository::Instance()->GetByMstId(chapter->questMstId).empty() &&
         !seq::Contains(QuestCommonConst::collaboEventIdList, chapter->questMstId);
}

std::vector<EventCGData> PicturesOf(int questMstId) {
  return seq::Select(
      QuestQuery::BySortNum(QuestAlbumMstModelRepository::Instance()->GetByMstId(questMstId)), [&](const auto& row) {
        // A picture opens when the best progress reaches its partNum: with partNum 3, progress 2
        // leaves it locked and 3 opens it.
        return EventCGData{row->questAlbumMstId, BestProgress(questMstId, row->questSceneMstId) >= row->partNum,
                           CommonConst::GetEventCGImagePath(row->image),
                           CommonConst::GetEventCGThumbImagePath(row->image)};
      });
}

// Takes the path off the loading list as well as out of the cache, so it also fits paths that were
// queued but not loaded, or not requested at all.
void Unload(const std::string& path) {
  seq::Remove(ImageLoader::Instance()->LoadingImagePathList(), path);
  if (ImageLoader::Instance()->IsCached(path)) ImageLoader::Instance()->UnloadCachedSprite(path);
}

}  // namespace

void EventCGChapterListController::Initialize(const Shared<BaseInitialData>&) {
  using Kind = QuestCommonConst::QuestType;
  QuestScreen::SetSpinner(true);
  QuestScreen::SetHeader(Localize("イベントイラスト"), Localize(kExplanation));
  const auto events = QuestMstModelRepository::Instance()->GetListByQuestType2(static_cast<int>(Kind::EVENT),
                                                                               static_cast<int>(Kind::QV));
  // The order is fixed here because the carousel index is used directly as an index into listData,
  // when a card is centred, when it is tapped and when the start card is chosen.
  listData = seq::SortedBy(seq::Where(events, HasGallery), [](const auto& chapter) { return chapter->questMstId; });

  objNoneList->SetActive(listData.empty());
  objStageNameBlock->SetActive(!listData.empty());
  chapterView->onChosen = Method(this, &EventCGChapterListController::OnClickChapterList);
  chapterView->onCentered = Guard([this](int index) { textStoryName->SetText(Localize(listData.at(index)->name)); });
  chapterView->MakeList(seq::Select(listData, [](const auto& chapter) {
    const std::string picture = Format("{0}{1}.png", strSceneImagePath, chapter->questMstId);
    // Queued here so that the wait in OpenOnceLoaded covers the card pictures.
    ImageLoader::Instance()->AddImagePath(picture);
    return Card(chapter->questMstId, picture);
  }));
  // Returns to the event chosen last, whose id OnClickChapterList saved.
  chapterView->SetUICenterTarget(seq::FindIndex(
      listData, [](const auto& chapter) { return chapter->questMstId == SaveEntry().Value->QuestMstId; }));
  StartRoutine(OpenOnceLoaded());
}

Routine EventCGChapterListController::OpenOnceLoaded() {
  co_await QuestScreen::LoadQueuedImages();
  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
}

void EventCGChapterListController::OnClickChapterList(int index) {
  const auto data = MakeShared<EventCGTransitionData>();
  // One id goes to both the save entry and the transition data, so the next scene and the later
  // return agree on the event.
  data->QuestMstId = SaveEntry().Value->QuestMstId = listData.at(index)->questMstId;
  SaveEntry().Save();
  QuestScreen::Leave(*this, SceneName::EventCGList, data);
}

void EventCGListController::Initialize(const Shared<BaseInitialData>& data) {
  StartRoutine(Setup(data.As<EventCGTransitionData>()));
}

Routine EventCGListController::Setup(Shared<EventCGTransitionData> parameter) {
  // Without transition data there is no event to show. The running scene load has to end before
  // the change back to the chapter list starts.
  if (!parameter) {
    co_await While([] { return SceneLoader::Instance()->IsLoadingScene; });
    co_return SceneLoader::Instance()->StartChangeScene(SceneName::EventCGChapterList);
  }
  QuestScreen::SetSpinner(true);
  QuestScreen::SetHeader(Localize(QuestQuery::Chapter(parameter->QuestMstId)->name), Localize(kExplanation));
  int count = 0;
  // The key function counts as it goes, so it must run once per picture and in order. Fourteen
  // pictures get the keys 0, 1 and 2 and make pages of 6, 6 and 2.
  const auto pages =
      seq::GroupBy(PicturesOf(parameter->QuestMstId), [&](const auto&) { return count++ / ChunkContentsSize; });
  for (const auto& [number, pictures] : pages) {
    for (const EventCGData& picture : pictures) {
      // Both paths are noted even for a locked picture, so OnDestroy can release whatever was
      // loaded. Just the thumbnails of open pictures are queued; a full picture waits for its tap.
      loadingImageList.insert(loadingImageList.end(), {picture.strImageName, picture.strThumbName});
      if (picture.isClear) ImageLoader::Instance()->AddImagePath(picture.strThumbName);
    }
    Instantiate(PageOf(pictures), transGrid);
  }
  // Counts the pages just instantiated, so it has to follow the loop.
  pager->Setup(transGrid->ChildCount());
  centerOpen->ReInit();
  centerOpen->onFinished = Method(this, &EventCGListController::OnFinishedCenter);
  centerOpen->CenterOnNoAnim(0);
  co_await QuestScreen::LoadQueuedImages();
  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
}

void EventCGListController::OnFinishedCenter() {
  ShowCarouselArrows(objScrollAllowLeft, objScrollAllowRight, centerOpen->iTargetNo, transGrid->ChildCount());
  pager->SelectPage(centerOpen->iTargetNo);
}

void EventCGListController::OnClickCG(const EventCGData& picture) {
  if (!picture.isClear) return QuestScreen::Toast(Localize("未開放のイベントイラストです。"));
  // Clears the previous picture so that it does not show while the new one loads.
  imageZoom->SetSprite(nullptr);
  SetActiveZoom(true);
  // The exchange stores the new path and passes the old one to Unload. Tapping the same picture
  // again keeps its image, while another picture releases the one before it.
  if (imageCGSelected != picture.strImageName) Unload(std::exchange(imageCGSelected, picture.strImageName));
  ShowPicture(imageZoom, picture.strImageName);
  SendPotDataCGWatch(picture.questAlbumMstId);
}

void EventCGListController::SetActiveZoom(bool isActive) {
  zoomBg->SetActive(isActive);
  HeaderFooterController::Instance()->HeaderHooterActive(!isActive);
}

// The id joins TapIdList in the callback rather than at the tap, so a picture whose callback did
// not run is sent again at its next opening. The callback captures the id alone and needs nothing
// of this controller.
void EventCGListController::SendPotDataCGWatch(int questAlbumMstId) {
  if (seq::Contains(SaveEntry().Value->TapIdList, questAlbumMstId)) return;
  EventCGApi::SendPotDataWatch(questAlbumMstId, Unowned([questAlbumMstId] {
                                 SaveEntry().Value->TapIdList.push_back(questAlbumMstId);
                                 SaveEntry().Save();
                               }));
}

void EventCGListController::OnDestroy() {
  // The back key leaves from under an open picture too.
  if (zoomBg && zoomBg->IsActiveSelf() && HeaderFooterController::HasInstance()) SetActiveZoom(false);
  // The loader can be gone before this scene is, and then there is nothing left to release.
  if (!ImageLoader::HasInstance()) return;
  for (const std::string& path : loadingImageList) Unload(path);
}

}  // namespace Lumo
