// What the radio lists and the event-movie lists share: a carousel of programmes or quests whose centred item grows,
// a carousel of episodes or movies with an info panel and play buttons, and the hand-over to the movie scene that
// brings the player back to the list.
#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/ui/node.h"
#include "screen/scene/base_initial_data.h"
#include "screen/widget/element.h"

namespace Lumo {

class CenterOnChild;
class ChapterCarouselView;
class SceneCarouselView;

// One programme or quest.
struct ChapterEntry {
  int id = 0;
  std::string name;
  std::string picture;
};

class ChapterListItem : public Element {
 public:
  ui::Node Layout();
  void SetUI(const ChapterEntry& entry, const Ref<ChapterCarouselView>& owner);
  // Grows with nearness to the centre mark; true when it stands there.
  bool ChangeScale(const Ref<SceneObject>& centerMark, int orderCandidate, int centredOrder);
  // Shows the picture that SetUI queued, once the screen's batch has brought it.
  void LoadImageLoader();
  void OnClick();
  const ChapterEntry& Entry() const { return entry; }

  float fScaleSide = 520, fScaleMax = 1, fScaleMin = 0.72f;

 private:
  Ref<SceneObject> scaledRect;
  Ref<UiImage> image;
  Ref<UiText> textName;
  ChapterEntry entry;
  Ref<ChapterCarouselView> view;
};

class ChapterCarouselView : public Component {
 public:
  ui::Node Layout();
  void MakeList(const std::vector<ChapterEntry>& entries);
  void SetUICenterTarget(int index);
  void LoadImages();
  Ref<ChapterListItem> GetCenterObj() const;
  const std::vector<Ref<ChapterListItem>>& GetChapterListOpen() const { return items; }
  void SetUIStory(const std::string& name);
  void SetActiveNoneList(bool isNone);
  void OnClickItem(const Ref<ChapterListItem>& item);
  void OnClickArrowLeft();
  void OnClickArrowRight();
  void PlayConformSE();

  Callback<void(int)> onOpen;
  int centredOrder = 30;

 protected:
  void OnFrame() override;
  virtual ui::Node ItemTemplate() const { return ui::View<ChapterListItem>(); }

 private:
  void OnFinishedCenter();

  Ref<SceneObject> transGrid, transCenterTarget, transArrowLeft, transArrowRight, objNameBlock, objNoneList;
  Ref<CenterOnChild> centerOn;
  Ref<UiText> textName;
  std::vector<Ref<ChapterListItem>> items;
  int centredIndex = -1;
};

// One episode or movie.
struct SceneEntry {
  int id = 0;
  std::string shortName, name, detailPath, iconPath;
  bool hasClose = false;  // the radio's episodes end; event movies do not
  DateTime dateClose;
  bool hasNormal = true, isHigh = false;
};

class SceneListRow : public Element {
 public:
  ui::Node Layout();
  void SetUI(const SceneEntry& entry, const Ref<SceneCarouselView>& owner);
  void LoadImageLoader();
  void OnClick();
  const SceneEntry& Entry() const { return entry; }

 private:
  Ref<UiImage> icon;
  Ref<UiText> textShortName;
  SceneEntry entry;
  Ref<SceneCarouselView> view;
};

class SceneInfoPanel : public Component {
 public:
  ui::Node Layout();
  void SetUI(const SceneEntry& entry);
  // Makes `count` copies of the template under the parent, named "obj0" and on.
  static void MakeList(const ui::Node& itemTemplate, const Ref<SceneObject>& parent, int count);

 private:
  static Routine RefreshRemainingTime(Ref<SceneInfoPanel> panel);

  Ref<UiText> textTitle, textClose;
  Ref<UiImage> imageDetail;
  SceneEntry entry;
  RoutineHandle refresher;
};

class SceneCarouselView : public Component {
 public:
  ui::Node Layout();
  void MakeList(const std::vector<SceneEntry>& entries);
  void SetUICenterTarget(int index);
  void LoadImages();
  Ref<SceneListRow> GetCenterObj() const;
  const std::vector<Ref<SceneListRow>>& Rows() const { return rows; }
  void OnClickRow(const Ref<SceneListRow>& row);
  // The strip's arrows centre the episode beside the centred one.
  void OnClickArrowLeft();
  void OnClickArrowRight();
  void OnClickJudgement();
  void OnClickHighResolutionButton();
  void PlayConformSE();
  void ShowQualityButtons(bool shown) { hasQualities = shown; }

  Callback<> onPlay, onPlayHigh;

 protected:
  virtual ui::Node RowTemplate() const { return ui::View<SceneListRow>(); }

 private:
  void OnFinishedCenter();

  Ref<SceneObject> transGrid, transArrowLeft, transArrowRight, objScrollBlock, objNoneList, btnPlay, btnHigh;
  Ref<CenterOnChild> centerOn;
  Ref<SceneInfoPanel> infoView;
  std::vector<Ref<SceneListRow>> rows;
  bool hasQualities = true;
};

struct ReplayListLogic {
  using SceneAction = Callback<void(const std::string&, const Shared<BaseInitialData>&)>;

  // Downloads the file through the loading scene when it is missing, then plays it in the movie scene, which calls
  // `nextSceneAction` with `nextScene` and `wayBack` when it is done.
  static void MoiveDisplayLogic(const std::string& filePath, const std::string& nextScene,
                                const Shared<BaseInitialData>& wayBack, SceneAction nextSceneAction);
  // The way back from the movie scene: a plain change.
  static void NextSceneActionAndLoading(const std::string& sceneName, const Shared<BaseInitialData>& data);
};

}  // namespace Lumo
