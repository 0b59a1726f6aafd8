// The screen "VoiceRoom": the character that the character room centred, its profile and picture, and its voices. An
// unlocked voice plays when tapped; a locked one says how to unlock it, and a mission's reward is collected in place.
// Taps on the character play a voice and are counted for the next visit of the character room.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "outgame/mission/mission_element_view.h"
#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

// These types appear below just inside Ref, Shared or SharedList, or as reference parameters, so
// their names are enough here. mission_element_view.h is included whole because ClassRecieveData
// is nested in MissionElementView, and a nested type cannot be declared ahead.
class MissionReceiveResultView;
class OutgameRichSpineView;
class PopupCondition;
class PopupMissionCondition;
class SpeechBubble;
class Ticker;
class VoiceRoomController;
struct CharacterRoomChapterMstRecord;
struct CharacterVoiceMstRecord;
struct MissionMstRecord;
struct UserMissionDataRecord;
struct VoiceRoomCharacterMstRecord;
struct VoiceRoomData;

// A row of the voice list. It holds no Ref to the view or the controller and reports through its
// events, so it works wherever those are connected.
class VoiceListPrefab : public Component {
 public:
  struct ClassVoiceData {
    std::string strTitle;
    bool isLock = false;
    std::string cueSheetName, cueName, strExpression, strMessage, strItemType;
    int iObjectId = 0;
    Shared<MissionMstRecord> missionMst;
    Shared<UserMissionDataRecord> missionData;
  };

  ui::Node Layout();
  void SetUI(const ClassVoiceData& data);
  void OnClick();

  Event<const ClassVoiceData&> OnShowConditionPopup;
  Event<const std::string&> OnChangeExpression;
  Event<const std::string&> OnVoicePlay;

 private:
  Ref<SceneObject> objLockIcon;
  Ref<Ticker> tickerTitle;
  // Held by value, so the cell does not point into the vector of entries; the two mission records
  // inside are still shared with the entry they came from.
  ClassVoiceData classVoiceData;
};

class VoiceRoomView : public Component {
 public:
  ui::Node Layout();
  void SetBgImage(const std::string& bgImageName);
  void SetCharacterProfile(const VoiceRoomCharacterMstRecord& character);
  void SetCharacterImage(const std::string& imageName);
  void SetCharacterSpine(const std::string& spineName);
  void ChangeExpression(const std::string& name);
  void ReturnToDefaultExpression();
  void OnVoicePlay(const std::string& text);
  void InitLoop(const std::vector<VoiceListPrefab::ClassVoiceData>& entries, bool isChangeTab);
  void onShowConditionPopup(const VoiceListPrefab::ClassVoiceData& entry);
  void openConditionPopup(const VoiceListPrefab::ClassVoiceData& entry);
  void openCompletePopup(const MissionElementView::ClassRecieveData& reward);

  // Layout tests this Ref before passing on a tap, so a view without a controller still shows its
  // parts but ignores taps on the figure and the dress button.
  Ref<VoiceRoomController> controller;

 private:
  void createList(const std::vector<VoiceListPrefab::ClassVoiceData>& entries);
  void Connect(VoiceListPrefab& cell);
  // Static, with the view handed over as a Ref: a routine can outlive the view across a wait, and
  // a Ref can be tested afterwards where `this` could not.
  static Routine WaitVoiceEnd(Ref<VoiceRoomView> view);

  Ref<UiImage> imageBg, imageCharacter;
  Ref<UiText> textCharacterName, textCharacterCv, textGender, textBirthday, textDescription;
  Ref<OutgameRichSpineView> spineView;
  Ref<SceneObject> objEmptyText;
  Ref<SpeechBubble> speechBubble;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<VoiceListPrefab::ClassVoiceData> scrollLoopLogic;
  Ref<PopupCondition> objPopupCondition;
  Ref<PopupMissionCondition> objPopupMissionCondition;
  Ref<MissionReceiveResultView> missionReceiveResultPrefab;
  bool isInit = false;
  RoutineHandle voiceEndWait;
};

class VoiceRoomController : public BaseController {
 public:
  // Numbering begins at 1, so an int still at its starting 0 matches none of these kinds.
  enum class ConditionType { Play = 1, Mission = 2, Expert = 3 };

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickCharacterImage();
  void ChanegTab(int category);
  void PlayConfirmSE();
  void OnClickDressRoom();
  void ReloadAndSetUI();

 protected:
  void OnDisable() override;

 private:
  Routine Open();
  // Sets `isFetched` when the list has come; a refusal leaves the screen as it was.
  Routine getVoiceData();
  Routine Reload();
  void setUp();
  // Const and returning its rows: it leaves listData alone, so storing the result is up to the
  // caller.
  std::vector<VoiceListPrefab::ClassVoiceData> MakeEntries(const SharedList<CharacterVoiceMstRecord>& rows) const;
  void PlayVoiceOf(int voiceMstId);

  Shared<VoiceRoomData> lsd;
  Ref<VoiceRoomView> voiceRoomView;
  int characterMstId = 0;
  Shared<VoiceRoomCharacterMstRecord> voiceRoomCharacterMst;
  Shared<CharacterRoomChapterMstRecord> characterRoomChapterMst;
  SharedList<CharacterVoiceMstRecord> characterVoiceMstList, categoryMstList, randomVoiceData;
  std::vector<VoiceListPrefab::ClassVoiceData> listData;
  SharedList<UserMissionDataRecord> voiceMissionDataList;
  int tapCount = 0;
  // getVoiceData is a bare Routine and hands back no result, so its caller learns from this flag
  // whether the list came.
  bool isFetched = false;
  int changeConditionType = 0, selectedConditionType = 0;
  bool isShown = false;
};

}  // namespace Lumo
