// The gallery of past events' illustrations: the scene "EventCGChapterList" chooses the event, and "EventCGList" shows
// its pictures.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class CenterOnChild;
class ChapterCarousel;
class Pager;
struct QuestMstRecord;

// Carries the event from the chapter list to the picture list, which goes back to the chapter list
// when it receives none.
struct EventCGTransitionData : BaseInitialData {
  int QuestMstId = 0;
};

class EventCGChapterListController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  // The event id and ".png" follow: id 12 gives "Asset/Image/EventCgChapter/12.png".
  static constexpr char strSceneImagePath[] = "Asset/Image/EventCgChapter/";

  static ui::Node Card(int questMstId, const std::string& picture);
  Routine OpenOnceLoaded();
  void OnClickChapterList(int index);

  // In the same order as the carousel cards, so a card's index is valid here.
  SharedList<QuestMstRecord> listData;
  Ref<ChapterCarousel> chapterView;
  Ref<SceneObject> objNoneList, objStageNameBlock;
  Ref<UiText> textStoryName;
};

struct EventCGData {
  int questAlbumMstId = 0;
  bool isClear = false;
  std::string strImageName, strThumbName;
};

class EventCGListController : public BaseController {
 public:
  // Matches the grid in PageOf, three columns by two rows; change both together.
  static constexpr int ChunkContentsSize = 6;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  void OnDestroy() override;
  ui::Node PageOf(const std::vector<EventCGData>& pictures);
  Routine Setup(Shared<EventCGTransitionData> parameter);
  void OnFinishedCenter();
  void OnClickCG(const EventCGData& picture);
  void SetActiveZoom(bool isActive);
  static void SendPotDataCGWatch(int questAlbumMstId);

  // Paths to release in OnDestroy, including those of locked pictures.
  std::vector<std::string> loadingImageList;
  // The full picture opened last; it stays set after the zoom closes, so reopening it needs no
  // unload.
  std::string imageCGSelected;
  Ref<CenterOnChild> centerOpen;
  Ref<Pager> pager;
  Ref<SceneObject> transGrid, objScrollAllowLeft, objScrollAllowRight, zoomBg;
  Ref<UiImage> imageZoom;
};

}  // namespace Lumo
