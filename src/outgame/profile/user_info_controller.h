// The player's own profile: name, level and the experience to the next, memories, the equipped icon and title, and
// the party leader, who speaks on entry and on each tap. The name and birthday popups change what it shows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "screen/scene/base_controller.h"

namespace Lumo {

class OutgameRichSpineView;
class SpeechBubble;
class UiButton;
class UiDropDown;
class UiImage;
class UiSlider;
class UiTextField;
class UserInfoController;
class UserSymbolView;
struct ShowCharaDetailMstRecord;
struct UserDataRecord;

class UserInfoCharacterSpineView : public Component {
 public:
  int ShowCode = 0;
  bool IsLoaded = false;

  ui::Node Layout();
  // A show code without rows loads nothing and never runs `onLoaded`.
  void Setup(int showCode, Callback<> onLoaded);
  void OnClickCharacter();
  void PlayPreset(const std::string& presetName);
  void PlayChacterMotion();
  void PlayVoice();
  void ShowSpeechBubble();

 private:
  Routine Load(std::string asset, Callback<> onLoaded);

  Ref<OutgameRichSpineView> richSpineView;
  Ref<SpeechBubble> speechBubble;
  Shared<ShowCharaDetailMstRecord> detail;
};

class UserInfoNamePopup : public Component {
 public:
  static constexpr int kLongestName = 10;

  Ref<UserInfoController> controller;

  ui::Node Layout();
  void SetName(const Shared<UserDataRecord>& record);
  void EditUserNameAction();
  void OnSelect();

 private:
  Routine CloseLater(std::string name);

  Ref<UiTextField> userName;
  Ref<UiText> alertText;
  Shared<UserDataRecord> userRecord;
  bool isError = false;
  // Set once the server has taken the name: the popup closes a moment later, and its button asks for nothing more.
  bool isClosing = false;
};

class UserInfoBirthPopup : public Component {
 public:
  ui::Node Layout();
  void SetBirthDay(const Shared<UserDataRecord>& record);
  void SetBirthDayAction();
  void ChangeMonth(int monthIndex) { SetDayList(monthIndex); }
  void SetDayList(int monthIndex);
  // The days of a month, February always 29.
  static int DaysOf(int month);

  static constexpr std::array thirtyOneList = {1, 3, 5, 7, 8, 10, 12};
  static constexpr std::array thirtyList = {4, 6, 9, 11};
  static constexpr std::array otherList = {2};

 protected:
  void OnCreate() override;

 private:
  Routine CloseLater();
  void SelectStored();

  Ref<UiDropDown> birthDropdown, dayDropdown;
  int days = 29;
  std::string birthDay;
  Shared<UserDataRecord> userRecord;
  // Set once the server has taken the day: the popup closes a moment later, and its OK asks for nothing more.
  bool isClosing = false;
};

class UserInfoController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OnClickName();
  void OnClickBirthday();
  void OnClickUserIcon();
  void OnClickUserSymbol();
  void PlayConformSE();
  void SetUI(const std::optional<std::string>& name, const std::string& birthday);

 private:
  Routine Open();
  void SetLabels();
  // False when the leader or its rows are missing: the profile then opens without the character.
  bool SetupCharacter(Callback<> onLoaded);
  void MoveScene(const std::string& sceneName, bool isEnabled);

  Ref<UiText> music, level, userNameText, NextlevelExpText;
  Ref<UiSlider> levelSlider;
  Ref<SceneObject> userIconButton, userSymbolButton;
  Ref<UserInfoCharacterSpineView> characterSpineView;
  Ref<UserSymbolView> symbolView;
  Ref<UiImage> imagePlayerIcon;
  Ref<SceneObject> userNamePopup, birthPopup;
  Ref<UserInfoNamePopup> namePopupView;
  Ref<UserInfoBirthPopup> birthPopupView;
  Shared<UserDataRecord> userData;
};

}  // namespace Lumo
