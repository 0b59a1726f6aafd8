// The screens "MovieChapterList" (the quests with an event movie already started) and "MovieSceneList" (one quest's
// movies). They work as the radio lists do, without qualities or an end to playing.
#pragma once

#include <string>

#include "outgame/radio/movie_transition_data.h"
#include "outgame/radio/replay_list_views.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

struct EventAppealMstRecord;

// Adds only the data type that the controller gathers; look and behaviour come from
// ChapterListItem.
class MovieChapterListPrefab : public ChapterListItem {
 public:
  struct MovieChapterData {
    int iRecordID = 0;
    // Holds the whole path with its ".png" ending, not a bare name.
    std::string strSpriteName;
    std::string strName;
    int iQuestMstId = 0;
  };
};

class MovieChapterView : public ChapterCarouselView {
 public:
  // Copied into centredOrder once, in the constructor. Changing it on a finished view has no
  // effect on the order in use.
  int sortingOrderFrontmost = 9999;

  MovieChapterView() { centredOrder = sortingOrderFrontmost; }

 protected:
  // Tells the carousel which component to create for an entry.
  ui::Node ItemTemplate() const override { return ui::View<MovieChapterListPrefab>(); }
};

class MovieChapterListController : public BaseController {
 public:
  // The quest's id and ".png" are appended to this, so the closing slash is needed.
  static constexpr char strSceneImagePath[] = "Asset/Image/Quest/EventMovie/Chapter/";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickChapterList(int questMstId);

 private:
  Routine Setup();

  // Bound by Layout, which has to run before Setup uses it.
  Ref<MovieChapterView> chapterView;
};

class MovieSceneListPrefab : public SceneListRow {
 public:
  struct ClassSceneList {
    Shared<EventAppealMstRecord> recEventAppealMst;
    int iQuestId = 0;
    std::string strSceneDetailPath, strSceneIconPath, strShortName, strName;
  };
};

class MovieSceneInfoView : public SceneInfoPanel {
 public:
  struct ClassSceneInfo {
    std::string strShortTitle, strTitle, strSceneDetailPath, strSceneIconPath;
  };
};

class MovieSceneView : public SceneCarouselView {
 public:
  // The quality buttons are turned off here because these movies come in one version, with a
  // single file path per record.
  MovieSceneView() { ShowQualityButtons(false); }
  // The first row of that quest, or none.
  Ref<SceneObject> GetObjByQuestSceneMstId(int questMstId) const;

 protected:
  ui::Node RowTemplate() const override { return ui::View<MovieSceneListPrefab>(); }

 private:
  // Lets the controller write rowQuestIds, which has no public setter.
  friend class MovieSceneListController;
  // One quest id per row, in the order of the rows.
  std::vector<int> rowQuestIds;
};

class MovieSceneListController : public BaseController {
 public:
  static constexpr char strSceneDetailImagePath[] = "Asset/Image/Quest/EventMovie/Detail/";
  static constexpr char strSceneIconImagePath[] = "Asset/Image/Quest/EventMovie/Icon/";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickJudgement();
  // Static, so that it can be passed on as a plain function and called after the controller is
  // gone.
  static void NextSceneActionAndLoading(const std::string& sceneName, const Shared<BaseInitialData>& data);

 private:
  Routine SetUp();

  Ref<MovieSceneView> sceneView;
  // Set by Initialize. SetUp and the tap handler read it without a test, as SetUp only starts when
  // it is not null.
  Shared<MovieTransitionData> param;
  // The movies behind the rows, at the same indexes.
  SharedList<EventAppealMstRecord> rowRecords;
};

}  // namespace Lumo
