// The popups that belong to the home screen.
#pragma once

#include <string>

#include "data/master/records/radio.h"
#include "engine/scene/component.h"

namespace Lumo {

class OutgameRichSpineView;
class SpeechBubble;
class Tweener;
class UiText;
class UiTextField;

// Friend points earned while the player was away.
class RentalFriendPopup : public Component {
 public:
  ui::Node Layout();
  void SetUI(int acquiredPoint, int possessionPoint);

 private:
  Ref<UiText> textAcquiredFriendPoint, textPossessionFriendPoint;
};

// Plays an announced radio episode in the quality that the player chooses.
class RadioDownLoadPopup : public Component {
 public:
  ui::Node Layout();
  // A quality that no episode has is not offered.
  void SetUI(const SharedList<RadioMovieDetailMstRecord>& episodes);
  bool IsEnabledChangeSceneFlag() const { return isEnabledChangeSceneFlag; }

 private:
  Shared<RadioMovieDetailMstRecord> FirstEpisode(bool isHigh) const;
  void onClickNormalButton() { showRadioMovie(*FirstEpisode(false)); }
  void onClickHighButton() { showRadioMovie(*FirstEpisode(true)); }
  void showRadioMovie(const RadioMovieDetailMstRecord& episode);

  Ref<SceneObject> buttonNormal, buttonHign;
  SharedList<RadioMovieDetailMstRecord> radioMstList;
  bool isEnabledChangeSceneFlag = false;
};

// Asks a new player for a name.
class HomePopupTutorialNameInput : public Component {
 public:
  static constexpr int kLongestName = 10;

  ui::Node Layout();
  Routine Initialize();
  void OpenPopup();
  void ClosePopup() { popupRoot->SetActive(false); }
  void SetOnClick(Callback<void(const std::string&)> action) { onClickNameOk = std::move(action); }
  // The server has refused the name: it is cut to length when the field is selected again.
  void InputErrorFlag() { isError = true; }

 private:
  void OnClickOk();
  void OnSelect();

  std::string characterSpineName, characterPresetName, characterText, voiceCueSheet, voiceCueName;
  Ref<SceneObject> popupRoot;
  Ref<OutgameRichSpineView> spineView;
  Ref<SpeechBubble> textView;
  Ref<UiTextField> inputName;
  std::vector<Ref<Tweener>> tweeners;
  Callback<void(const std::string&)> onClickNameOk;
  bool isError = false;
};

}  // namespace Lumo
