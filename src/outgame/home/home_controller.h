// The home screen: the hub between all activities, and the chain of popups that greets the player on arriving.
#pragma once

#include <optional>

#include "api/records/user_records.h"
#include "outgame/home/home_data.h"
#include "outgame/home/home_radio_logic.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class CommonLoginBonusPopup;
class HomeHelpBoxPlayKitController;
class HomePopupTutorialNameInput;
class HomeView;
class MenuRestrictionController;
class RadioDownLoadPopup;
class RentalFriendPopup;
class TutorialController;
class UiButton;
struct HomeDataRes;
struct LoginBonusMstRecord;

class HomeController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void BeforeInit() override;
  void Initialize(const Shared<BaseInitialData>& data) override;
  void SceneOpenAnim() override;
  bool ExecBeforeChangeView() override;

  void OnActiveInfoButton(bool isInteractable);
  static void OnPlayCharacterVoice(int voiceMstId);

  // The arrival chain: the day's bonuses one by one, then whatever else is due, and at last the hub itself.
  void StartLoginBonusSequence();
  void ViewLoginBonusPopup();
  void StartInformationSequence();
  // The popups that the screen seldom shows are built when first needed, not on every visit: a login bonus's look,
  // and the first tutorial's name input.
  Ref<SceneObject> BuildLoginBonusLook(const ui::Node& look);
  Ref<HomePopupTutorialNameInput> NameInputPopup();

 private:
  friend class HomeView;  // Its layout holds the buttons.

  struct LoginBonusData {
    Shared<LoginBonusDataRecord> DataRecord;
    Shared<LoginBonusMstRecord> MstRecord;
  };

  // The arrival chain goes on through server answers; once another screen has taken this one's place it stops, or the
  // rest of it would show over that screen (the hub's header over a scenario).
  bool IsLeft() const;
  // The summary is asked for as the screen is built, while the loader still shows the header and the background and
  // unloads the screen left; the set-up waits for its answer.
  void AskForSummary();
  void SetUI(Callback<> onComplete);
  Routine GoOnAfterEntry();
  void GoOnWithSummary();
  void ShowSummary(const HomeDataRes& summary);
  void RefreshNewsBadge();
  void SetBadgeInfoNum(const Shared<HomeDataRes>& summary);
  void OpenInformationWebView(Callback<> onClose);
  // The content tutorials are done on the server, and the first one in the save entries.
  void CompleteContentTutorials();

  void Leave(std::string sceneName, Shared<BaseInitialData> data = nullptr);
  void OnClickQuest();
  void OnClickStory();
  void OnClickGuild() { Leave(SceneName::GuildTop, MakeShared<BaseInitialData>()); }
  void OnClickRadio() { Leave(SceneName::RadioChapterList); }
  void OnClickOption() { Leave(SceneName::MenuTop); }
  void OnClickPresent();
  void OnClickCard() { Leave(SceneName::CardTop); }
  void OnClickMission();
  void OnClickFriend() { Leave(SceneName::FriendTop); }
  void OnClickShop() { Leave(SceneName::ShopTop); }
  void OnClickGacha() { Leave(SceneName::GachaTop); }
  void OnClickCharacter();
  void OnClickCheckInMission();
  void OnClickLuckyBox();
  void OnClickInformation();
  void OnClickEventScene(int eventSceneMstId);

  // Today's bonus is asked for as the screen is built, beside its summary; its popups wait for the summary.
  void AskForLoginBonusEarly();
  void GoOnWithEarlyBonus();
  void OnLoginBonusGranted(const Shared<AddLoginBonusRes>& res);
  // Each tells whether it opened something, whose closing then goes on with the chain.
  bool OpenClearMissionIfNeeded();
  bool OpenUnreadInformationIfNeeded();
  bool OpenAppealPageIfNeeded();
  bool OpenUnlockMenusPopupIfNeeded();
  bool OpenRentalFriendIfNeeded();
  void openRadioPopup();
  void OpenHub();
  // Builds it as the child before `next`, where the screen's tree used to hold it.
  Ref<SceneObject> BuildBefore(const ui::Node& popup, const Ref<SceneObject>& next);

  Ref<HomeView> homeView;
  Ref<TutorialController> tutorialFirstHome, tutorialToBattle;
  Ref<HomeHelpBoxPlayKitController> helpBoxController;
  Ref<SceneObject> checkInMissionButton;
  Ref<UiButton> buttonInfo;
  Ref<MenuRestrictionController> menuRestriction;
  Ref<RadioDownLoadPopup> popupRadioDownLoad;
  Ref<RentalFriendPopup> popupRentalFriend;
  Ref<CommonLoginBonusPopup> popupLoginBonus;
  Ref<HomePopupTutorialNameInput> popupNameInput;

  Shared<HomeData> homeData;
  bool isCharacterRoomOpen = false;
  HomeRadioLogic homeRadioLogic;
  std::vector<std::string> achievementMissionTitleList;
  std::vector<LoginBonusData> _loginBonusArr;
  SharedList<HelpBoxRecord> _loginHelpBoxArr;
  int nowPopupNo = 0;
  enum class Summary { None, Asking, Answered, Failed };
  Summary summary = Summary::None;
  Shared<HomeDataRes> summaryAnswer;
  Callback<> onSummarySettled;
  bool isSetUpWaiting = false;
  enum class EarlyBonus { None, Asking, Granted, Failed };
  EarlyBonus earlyBonus = EarlyBonus::None;
  std::optional<Shared<AddLoginBonusRes>> earlyBonusAnswer;
  bool isEarlyBonusAwaited = false;
};

}  // namespace Lumo
