// The screen "CharacterRoom": the chapters of the characters the player has met, a carousel of one chapter's
// characters, and the ways to a character's voice room and memories. Entering it reports the taps counted in the
// voice and dress rooms and the voices heard since.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CenterOnChild;
class CenterOnChildNormalizer;
class CharaListView;
class CharacterRoomController;
class TutorialController;
class UiButton;
struct VoiceRoomCharacterMstRecord;
struct VoiceRoomCharacterDataRecord;
struct VoiceRoomData;

// One character of the carousel. Its look slides between the focus and blur values below as it
// moves to or from the centre.
class VoiceCharaListPrefab : public Component {
 public:
  struct ClassVoiceRoomCharacterData {
    int iVoiceRoomCharacterMstId = 0;
    // Filled from the character's imageName, and turned into the path of the picture.
    std::string strCharacterDressName;
    int iSortNum = 0;
  };

  ui::Node Layout();
  void SetUp(const ClassVoiceRoomCharacterData& data, const Ref<CharaListView>& list);
  const ClassVoiceRoomCharacterData& GetData() const { return characterData; }
  void OnClick();
  void OnCenterOnChildAct(Vec3 position);

  // The layout gives the arrows order 20, so the focus order has to stay below that for them to
  // remain on top.
  int orderOnFocus = 10, orderOnBlur = 1;
  Vec3 scaleOnFocus = {1, 1, 1}, scaleOnBlur = {0.78f, 0.78f, 1};
  Color colorOnFocus = Color::Hex(0xFFFFFF), colorOnBlur = Color::Hex(0x8A86A8);

 private:
  void Look(int order, Vec3 scale, Color color);

  Ref<SceneObject> canvasCharacter;
  Ref<UiImage> imageCharacter;
  ClassVoiceRoomCharacterData characterData;
  // Null until SetUp; OnClick checks it.
  Ref<CharaListView> listview;
};

// Builds the items, follows which one is centred and reports it to the controller. InitLoop comes
// first, then SetUICenterTarget, whose index refers to the entries given to InitLoop.
class CharaListView : public Component {
 public:
  ui::Node Layout();
  void InitLoop(const std::vector<VoiceCharaListPrefab::ClassVoiceRoomCharacterData>& entries);
  // Appends without clearing; InitLoop is the call that replaces the old items.
  void makeList(const std::vector<VoiceCharaListPrefab::ClassVoiceRoomCharacterData>& entries);
  void SetUICenterTarget(int index);
  int CenterNo() const;
  void OnClickItem(const Ref<VoiceCharaListPrefab>& item);

  // Set by CharacterRoomController::Initialize, before the first items are made.
  Ref<CharacterRoomController> controller;
  Ref<UiText> textCharacterName, textCharacterCv;
  // In the same order as the children of transGrid, because the centred index is used directly on
  // this list.
  std::vector<Ref<VoiceCharaListPrefab>> listPrefab;

 private:
  void onFinishedCenter();

  Ref<SceneObject> transGrid, transArrowLeft, transArrowRight, transCenterTarget;
  Ref<CenterOnChild> centerOn;
  Ref<CenterOnChildNormalizer> centerOnChildNormalizer;
};

// Keeps its picture invisible until it has loaded.
class BgBlockView : public Component {
 public:
  ui::Node Layout();
  void Show(const std::string& bgImageName);

 private:
  Ref<SceneObject> canvasGroup;
  Ref<UiImage> bgImage;
};

// Carries its chapter's id and hands it to the callback on a tap; the tint of the focused chapter
// is set from outside.
class ChapterButton : public Component {
 public:
  struct ChapterButtonInitData {
    int ChapterMstId = 0;
    std::string ChapterName;
    Callback<void(int)> OnClickCallback;
  };

  ui::Node Layout();
  void Init(const ChapterButtonInitData& data);
  void SetFocus(bool isFocused);
  void OnClick();

  // Public because SelectChapter compares it with the chosen chapter to set the focus.
  int ChapterMstId = 0;

 private:
  Ref<UiButton> button;
  Ref<UiText> nameText;
  Callback<void(int)> OnClickCallback;
};

// The row of chapter buttons, rebuilt whole by Init.
class ChapterBlockView : public Component {
 public:
  struct ChapterBlockViewInitData {
    std::vector<int> ChapterIds;
    Callback<void(int)> OnChapterButtonClickCallback;
  };

  ui::Node Layout();
  void Init(const ChapterBlockViewInitData& data);

  std::vector<Ref<ChapterButton>> ChapterButtonList;

 private:
  // The template from which Init makes a button for each chapter it finds.
  ui::Node chapterButtonPrefab = ui::View<ChapterButton>();
};

// Owns the choice of chapter and character; the views only report taps and the centred item. The
// lists below stay empty until SetUp has its answers.
class CharacterRoomController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickCharacterList();
  void OnClickMusic();
  void PlayConfirmSE();
  void PlayBackMusic() {}
  void SelectChapter(int chapterMstId);
  void SetCharacterMstId(int characterMstId);
  // Shows the centred character's name and voice actor.
  void ShowCharacter(int characterMstId);

  const std::vector<int>& ShowCharacterMstIds() const { return showCharacterMstIds; }
  const std::vector<int>& ShowChapterMstIds() const { return showChapterMstIds; }
  // -1 means nothing chosen yet; the two buttons ignore values below 1.
  int SelectedCharacterMstId = -1;
  int SelectedChapterMstId = -1;

 private:
  Routine SetUp();
  static void missionMessage(const std::vector<std::string>& titles);
  // Must run before InitChapterBlock, which keeps just the chapters of the characters found here.
  void InitShowCharacterIds();
  void InitChapterBlock();

  // Shared with PlayerMng's VoiceRoomDataLsd, so a write here changes the value held there.
  Shared<VoiceRoomData> lsd;
  SharedList<VoiceRoomCharacterMstRecord> voiceRoomCharacterMstList;
  SharedList<VoiceRoomCharacterDataRecord> voiceRoomCharacterDataList;
  Ref<CharaListView> charaListView;
  Ref<BgBlockView> bgBlockView;
  Ref<ChapterBlockView> chapterBlockView;
  Ref<TutorialController> tutorial;
  // The entries of the chosen chapter, rebuilt by SelectChapter.
  std::vector<VoiceCharaListPrefab::ClassVoiceRoomCharacterData> listData;
  std::vector<int> showCharacterMstIds, showChapterMstIds;
};

}  // namespace Lumo
