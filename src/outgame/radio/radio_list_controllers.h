// The screens "RadioChapterList" (the radio programmes with an episode open now) and "RadioSceneList" (one
// programme's episodes, in normal and high quality). Both remember the last choice on the device.
#pragma once

#include <string>

#include "outgame/radio/radio_transition_data.h"
#include "outgame/radio/replay_list_views.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

// Declared only, as this header holds the record through Shared and by reference. Code that reads
// its fields needs the full definition.
struct RadioMovieDetailMstRecord;

// Adds no behaviour of its own: layout, scaling and taps come from ChapterListItem.
class RadioChapterListPrefab : public ChapterListItem {
 public:
  struct RadioChapterData {
    std::string strSpriteName;
    std::string strName;
    int iRadioMstId = 0;
    int iSortNum = 0;
  };
};

class RadioChapterView : public ChapterCarouselView {
 protected:
  // The base's MakeList instantiates this template as a ChapterListItem, so the type named here
  // must derive from that class.
  ui::Node ItemTemplate() const override { return ui::View<RadioChapterListPrefab>(); }
};

class RadioChapterListController : public BaseController {
 public:
  static constexpr char strSceneImagePath[] = "Asset/Image/Radio/Chapter/";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickChapterList(int radioMstId);

 private:
  Routine Setup();
  void MakeListByLocalDB(int rememberedRadioMstId);

  Ref<RadioChapterView> chapterView;
};

class RadioSceneListPrefab : public SceneListRow {
 public:
  struct ClassSceneList {
    Shared<RadioMovieDetailMstRecord> recRadioDetailMst;
    int iRadioDetailId = 0;
    std::string strSceneDetailPath, strSceneIconPath, strShortName, strName;
    bool isHigh = false, hasNormal = false;
    DateTime dateClose;
  };
};

class RadioSceneInfoView : public SceneInfoPanel {
 public:
  struct ClassSceneInfo {
    std::string strShortTitle, strTitle, strSceneDetailPath, strSceneIconPath;
    DateTime dateClose;
    bool isHigh = false;
  };
};

class RadioSceneView : public SceneCarouselView {
 protected:
  // Same rule as for the programmes: the base's MakeList takes each copy as a SceneListRow, so the
  // template's type must derive from it.
  ui::Node RowTemplate() const override { return ui::View<RadioSceneListPrefab>(); }
};

class RadioSceneListController : public BaseController {
 public:
  // Both prefixes end in a slash, so a picture's name can follow directly.
  static constexpr char strSceneDetailImagePath[] = "Asset/Image/Radio/Detail/";
  static constexpr char strSceneIconImagePath[] = "Asset/Image/Radio/Icon/";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // Static and with the signature of ReplayListLogic::SceneAction, so it can serve as the movie
  // scene's way back without needing a controller that is still alive when the movie ends.
  static void NextSceneActionAndLoading(const std::string& sceneName, const Shared<BaseInitialData>& data);

 private:
  Routine SetUp();
  void OnClickJudgement();
  void OnClickHighResolutionButton();
  void setMovieLoad(const RadioMovieDetailMstRecord& record);
  Shared<RadioMovieDetailMstRecord> CentredRecord() const;

  Ref<RadioSceneView> sceneView;
  Shared<RadioTransitionData> param;
  SharedList<RadioMovieDetailMstRecord> rowRecords;
};

}  // namespace Lumo
