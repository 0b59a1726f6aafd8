// A developer's browser of the memory master data: every memory in table order, the rows behind the one chosen
// (memory, characters, skill, skill effect), a presentation card of it, and its music from either start point.
#pragma once

#include <string>

#include "data/master/records/music.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class DebugMusicBoxController;
class DebugMusicBoxView;
class ItemCommonElementView;
class UiImage;
class UiText;

class DebugMusicBoxListPrefab : public Component {
 public:
  struct ClassData {
    int iMusicMstId = 0;
    std::string strFileName;
  };

  ui::Node Layout();
  void SetUI(const ClassData& data, DebugMusicBoxView& owner);
  void OnClick();

  Ref<UiImage> imageIcon;
  Ref<SceneObject> objCover;
  Ref<DebugMusicBoxView> view;
  ClassData classData;
};

// Declared ahead because the two views need each other: DebugMusicBoxView holds a Ref to this
// class, whose SetUI takes the nested DebugMusicBoxView::ClassData, so this class has to be
// defined second.
class DebugMusicBoxIntroductionView;

class DebugMusicBoxView : public Component {
 public:
  // A missing row is null, and its fields read "--".
  struct ClassData {
    Shared<MusicMstRecord> musicMstRecord{nullptr};
    SharedList<MusicCharacterMstRecord> musicCharaList;
    Shared<MusicSkillMstRecord> musicSkillMst{nullptr};
    Shared<MusicSkillEffectiveMstRecord> musicSkillEffectMst{nullptr};
  };

  ui::Node Layout();
  void SetUIList(const std::vector<DebugMusicBoxListPrefab::ClassData>& list);
  void SetUI(const ClassData& data);
  void OnClickMusicList(const DebugMusicBoxListPrefab::ClassData& data, const Ref<SceneObject>& item);
  void OnClickListenBattleStart(bool isOn);
  void OnClickListenChangeMusic(bool isOn);
  // Both views show the characters so.
  static void SetCharacterIcons(const Ref<SceneObject>& parent, const ui::Node& iconTemplate,
                                const SharedList<MusicCharacterMstRecord>& characters);

  Ref<DebugMusicBoxController> controller;
  Ref<DebugMusicBoxIntroductionView> introductionView;
  // Layout binds each of these to one captioned row. A new field needs both its member here and
  // its row there before any text can be written to it.
  Ref<UiText> textMusicMstId, textMusicName, textFileName, textLyrics, textComposition, textArrangement,
      textReleaseDate, textBattleStartMs, textChangeMusicStartMs, textMusicSkillMstId, textSkillNote,
      textSkillEffectMstId, textAttribute, textSkillEffect;
  Ref<UiImage> imageIcon;
  Ref<SceneObject> transGridCharaIcon;
  // A template that Layout fills and leaves out of the tree. SetCharacterIcons takes such a node
  // as its iconTemplate, so Layout has to run first.
  ui::Node objCharaIcon;
  Ref<SceneObject> transGrid;
  // Belongs to the row that holds both panels, not to a cell of the grid, and starts hidden.
  Ref<SceneObject> transTargeMarker;
  // Keeps two states apart: without a value no choice is held, while a value with null rows is a
  // choice whose rows are missing.
  std::optional<ClassData> classData;
};

class DebugMusicBoxIntroductionView : public Component {
 public:
  ui::Node Layout();
  void SetUI(const DebugMusicBoxView::ClassData& data);
  void OnClickCapture() {}

  Ref<ItemCommonElementView> itemIcon;
  Ref<UiText> textMusicName;
  // This view's own icon template, separate from objCharaIcon, though the same helper builds both.
  ui::Node objListPrefab;
  Ref<SceneObject> transGridCharaIcon;
  Ref<SceneObject> objCapture;
  std::string strMusicName;
};

class DebugMusicBoxController : public BaseController {
 public:
  static constexpr char kScene[] = "DebugMusicBox";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickMusicList(const DebugMusicBoxListPrefab::ClassData& data);
  void PlayMusic(const std::string& fileName, int startMs);
  void StopMusic();
  // Static, so it can be called without a screen at hand and cannot use view.
  static void resetMusicFilter();

  Ref<DebugMusicBoxView> view;

 private:
  Routine MakeList();
};

}  // namespace Lumo
