// The screen "DressRoom": the costumes of the character that the character room centred. Owned ones are put on and
// stored on the server; locked ones explain their condition, and a mission's reward is collected in place. Taps on the
// picture play a voice, show the costume's picture for its expression, and are counted like the voice room's.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/node.h"
#include "outgame/mission/mission_element_view.h"
#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class DressRoomController;
class DressRoomView;
class MissionReceiveResultView;
class PopupCondition;
class PopupMissionCondition;
struct CharacterDressMstRecord;
struct CharacterVoiceMstRecord;
struct MissionMstRecord;
struct UserMissionDataRecord;
struct VoiceRoomData;

class DressListPrefab : public Component {
 public:
  struct ClassDressData {
    std::string strTitle;
    bool isLock = false;
    int objectId = 0;
    std::string imageType;
    bool isSelect = false;
    int iVoiceRoomCharacterMstId = 0;
    int iCharacterDressMstId = 0;  // 0 while locked
    Shared<MissionMstRecord> missionMst;
    Shared<UserMissionDataRecord> missionData;
  };

  ui::Node Layout();
  void SetUI(const ClassDressData& data, const Ref<DressRoomView>& owner);
  void SetSelect(bool isSelect);
  void OnClick();
  const ClassDressData& Data() const { return classDressData; }

  Event<const ClassDressData&> OnShowConditionPopup;
  Event<int, int> OnChangeDress;
  Color filterColor = Color::Hex(0x8A86A8);

 private:
  Ref<UiText> textTitle;
  Ref<SceneObject> objLockIcon, iconCommonEleObject, objSelectBg, objIcon;
  Ref<UiImage> background;
  ClassDressData classDressData;
  Ref<DressRoomView> view;
};

class DressRoomView : public Component {
 public:
  ui::Node Layout();
  void SetCharacterImage(const std::string& imageName, bool isChangeCharacterScale);
  void InitLoop(const std::vector<DressListPrefab::ClassDressData>& entries);
  // Marks the worn costume on the cells shown; never a locked cell, whose costume id is 0.
  void MarkWorn(int characterDressMstId);
  void ClearSelection();
  void onShowConditionPopup(const DressListPrefab::ClassDressData& entry);
  void onChangeDress(int voiceRoomCharacterMstId, int characterDressMstId);
  void openCompletePopup(const MissionElementView::ClassRecieveData& reward);

  Ref<DressRoomController> controller;
  Ref<UiText> textCharacterName, textCharacterCv;
  int IntSelectDressId = 0;

 private:
  void Connect(DressListPrefab& cell);
  std::vector<Ref<DressListPrefab>> ActiveCells() const;

  Ref<UiImage> imageCharacter;
  bool isInit = false;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<DressListPrefab::ClassDressData> scrollLoopLogic;
  Ref<PopupCondition> objPopupCondition;
  Ref<PopupMissionCondition> objPopupMissionCondition;
  Ref<MissionReceiveResultView> missionReceiveResultPrefab;
};

class DressRoomController : public BaseController {
 public:
  enum class ConditionType { Mission = 0, Zederir = 1, Default = 2 };

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  void OnClickCharacterImage();
  void OnClickVoice();
  void PlayConfirmSE();
  void ReloadAndSetUI();
  void ChangeDressId(int dressMstId);
  void OnChangeDress(int voiceRoomCharacterMstId, int characterDressMstId);

 protected:
  void OnDisable() override;

 private:
  Routine Open();
  // Sets `isFetched` when the list has come; a refusal leaves the screen as it was.
  Routine getDressData();
  Routine Reload();
  Routine ChangeDress(int voiceRoomCharacterMstId, int characterDressMstId);
  void setUp();
  std::vector<DressListPrefab::ClassDressData> MakeEntries() const;
  std::string GetExpressionPath(const std::string& expression) const;

  Ref<DressRoomView> dressRoomView;
  Shared<VoiceRoomData> lsd;
  int characterMstId = 0;
  SharedList<CharacterDressMstRecord> characterDressMstList;
  SharedList<CharacterVoiceMstRecord> characterVoiceMstList, randomVoiceData;
  SharedList<UserMissionDataRecord> dressMissionDataList;
  int characterDressMstId = 0;
  Shared<CharacterDressMstRecord> characterDressMst;
  std::vector<DressListPrefab::ClassDressData> listData;
  int tapCount = 0;
  bool isFetched = false;
  bool isChangeCharacterScale = false;
  bool isEntered = false;
};

}  // namespace Lumo
