// The memory box's grid of memories, one selectable cell each. Cells are reused and never destroyed by the list.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"

namespace Lumo {

class AutoScrollComponent;
class UiLayout;
class UiScroll;
class UiToggle;
class UiToggleGroup;

class MusicCell : public Component {
 public:
  struct MusicCellData {
    int iMstId = 0;
    int iDataId = 0;  // 0: not owned
    int level = 0;
    int number = 0;
    std::string strAttribute;
    std::string strImageName;
    Callback<void(int)> onClick;
    bool isUnKnown = false;
  };

  ui::Node Layout();
  void Setup(const MusicCellData& data);
  // Sets the toggle without its event, then runs the selection.
  void Select(bool isPlaySE);
  void OnToggleValueChange(bool isOn);
  void SetTweenPhaseOffset(float offset);
  void SetToggleGroup(const Ref<UiToggleGroup>& group);
  void SetParentScrollRect(const Ref<UiScroll>& scroll);

  MusicCellData Data;
  bool IsPlaySE = false;

 private:
  Ref<UiToggle> toggle;
  Ref<UiImage> imgMemory;
  Ref<UiText> txtNumber;
  Ref<AutoScrollComponent> autoScrollComponent;
  Ref<SceneObject> tweenPosition;
};

class MusicListView : public Component {
 public:
  ui::Node Layout();
  void Setup(const std::vector<MusicCell::MusicCellData>& records);
  // These select one frame later, without the confirm sound.
  void SelectByIndex(int index);
  void SelectByMstId(int mstId);
  void SelectByDataId(int dataId);
  void DelayExcute(int frameCount, Callback<> action);
  // The cells in a row: four beside the status, three where a taller screen gives the status more width.
  void SetColumns(int columns);
  static float WidthFor(int columns);

  std::vector<Ref<MusicCell>> MusicCellList;

 private:
  static Routine DelayFrames(int frameCount, Callback<> action);
  void SelectLater(const Ref<MusicCell>& cell);

  Ref<SceneObject> musicCellRoot;
  Ref<UiLayout> cellGrid;
  Ref<UiScroll> scrollRect;
  Ref<UiToggleGroup> toggleGroup;
  float cellTweenPhaseOffset = 0.25f;
};

}  // namespace Lumo
