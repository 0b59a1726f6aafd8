// The chain of popups on arriving home. It shows one at a time, and each re-enters it on closing.
#include "api/endpoints/user_api.h"
#include "base/random.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/save/pref_store_key.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/home_repositories.h"
#include "data/master/menu_restriction_repository.h"
#include "data/master/show_chara_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "outgame/home/home_appeal_logic.h"
#include "outgame/home/home_controller.h"
#include "outgame/home/home_popups.h"
#include "outgame/home/home_view.h"
#include "outgame/login_bonus/common_login_bonus_popup.h"
#include "outgame/login_bonus/login_bonus_logic.h"
#include "outgame/tutorial/tutorial_controller.h"
#include "resource/sound/voice_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/restriction/menu_restriction_logic.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

// Shared by the question and the choice of quality after it, so that both steps carry the same
// title.
constexpr char kRadioPopupTitle[] = "ムービーをダウンロードします";

// Draws one of the show code's rows at random. When there are none it logs the gap and hands back
// a blank record instead of null, because ViewLoginBonusPopup reads the speaker's fields without a
// check.
Shared<ShowCharaDetailMstRecord> DrawSpeaker(int showCode) {
  const auto rows = ShowCharaDetailMstModelRepository::Instance()->GetListByShowCode(showCode);
  if (!rows.empty()) return rows.at(Random::Host().Range(0, seq::Size(rows)));
  Debug::LogErrorFormat("【Mstエラー】ShowCharaDetailMstが存在しません。showCode:{0}", showCode);
  return MakeShared<ShowCharaDetailMstRecord>();
}

// A plain function without a hold on the controller, so it asks for itself whether home is still
// the active scene before reloading it.
void ReloadInPlace() {
  if (Scenes::ActiveName() == SceneName::Home) SceneLoader::Instance()->ReloadSamePage(SceneName::Home, nullptr);
}

}  // namespace

// Answers and closing popups can come after the player has gone to another scene. The steps of the
// chain that they call therefore test this first and stop there.
bool HomeController::IsLeft() const { return Scenes::Active() != Object()->GetScene(); }

// The first visit's tutorial asks for the bonus itself once it ends.
void HomeController::AskForLoginBonusEarly() {
  if (tutorialFirstHome->IsPlayingTutorial || tutorialFirstHome->IsTutorial()) return;
  // A grant that was asked for but not shown to its end is asked for again, even when no new bonus
  // is due.
  if (!LoginBonusLogic::IsGrantUnshown()) {
    if (!LoginBonusLogic::isDisplayLoginBonus()) return;
    LoginBonusLogic::MarkGrantAsked();
  }
  // Set before the request goes out, so that the answer's state is written after this one and not
  // overwritten by it.
  earlyBonus = EarlyBonus::Asking;
  UserApi::AddLoginBonus(Guard([this](const Shared<AddLoginBonusRes>& res) {
                           // The answer is stored before the state says Granted, since
                           // GoOnWithEarlyBonus unwraps it on the strength of that state.
                           earlyBonusAnswer = res;
                           earlyBonus = EarlyBonus::Granted;
                           GoOnWithEarlyBonus();
                         }),
                         Guard([this] {
                           earlyBonus = EarlyBonus::Failed;
                           GoOnWithEarlyBonus();
                         }));
}

// The meeting point of two events that come in either order: the answer, and the chain reaching
// its bonus step. Whichever comes first returns here without effect, and the second goes on. If
// the answer is early, isEarlyBonusAwaited is still false; if the chain is early, the state is
// still Asking.
void HomeController::GoOnWithEarlyBonus() {
  if (!isEarlyBonusAwaited || earlyBonus == EarlyBonus::Asking) return;
  isEarlyBonusAwaited = false;
  // State and answer are emptied as they are read, so one answer is used once and a later
  // StartLoginBonusSequence asks the server anew.
  if (std::exchange(earlyBonus, EarlyBonus::None) == EarlyBonus::Granted)
    return OnLoginBonusGranted(*std::exchange(earlyBonusAnswer, std::nullopt));
  // Reached after a failed request alone. A granted one leaves the loading sign to
  // ViewLoginBonusPopup.
  PopupManager::Instance()->SetActiveMiniLoading(false);
  StartInformationSequence();
}

void HomeController::StartLoginBonusSequence() {
  if (IsLeft()) return;
  // A request already sent is waited for rather than sent twice. If its answer is here,
  // GoOnWithEarlyBonus goes on at once.
  if (earlyBonus != EarlyBonus::None) {
    isEarlyBonusAwaited = true;
    PopupManager::Instance()->SetActiveMiniLoading(true);
    return GoOnWithEarlyBonus();
  }
  if (!LoginBonusLogic::IsGrantUnshown()) {
    if (!LoginBonusLogic::isDisplayLoginBonus()) return StartInformationSequence();
    LoginBonusLogic::MarkGrantAsked();
  }
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // On failure the chain skips the bonus and goes on, so that the player still reaches the hub.
  UserApi::AddLoginBonus(Method(this, &HomeController::OnLoginBonusGranted), Guard([this] {
                           PopupManager::Instance()->SetActiveMiniLoading(false);
                           StartInformationSequence();
                         }));
}

void HomeController::OnLoginBonusGranted(const Shared<AddLoginBonusRes>& res) {
  // A call again on the date of a grant answers with the same day, which may have been shown already.
  const auto unseen = seq::Where(res->loginBonusDataList,
                                 [](const auto& record) { return !LoginBonusLogic::IsShown(record->loginBonusMstId); });
  // Bonuses without a master row are logged and dropped here, which lets ViewLoginBonusPopup use
  // MstRecord unchecked.
  std::vector<LoginBonusData> granted;
  for (const auto& record : unseen) {
    if (const auto master = LoginBonusMstModelRepository::Instance()->GetByMstId(record->loginBonusMstId)) {
      granted.push_back({record, master});
    } else {
      Debug::LogErrorFormat("Not Found MasterData: LoginBonusMstId={0}", record->loginBonusMstId);
    }
  }
  _loginBonusArr = seq::SortedBy(granted, [](const LoginBonusData& bonus) { return bonus.MstRecord->priority; });
  _loginHelpBoxArr = res->helpBoxDataList;
  achievementMissionTitleList = res->achievementMissionTitleList;
  nowPopupNo = 0;
  // Tests the unseen records, not the ones left after the master lookup: a new bonus clears the
  // list even if it can't be displayed, while an answer that repeats shown bonuses leaves it
  // alone.
  if (!unseen.empty()) {
    Preferences::DeleteKey(PrefStoreKey::PlayedCutinSkillList);
    Preferences::Save();
  }
  // Called with an empty list too, since its end branch marks the grant as shown and takes the
  // loading sign away.
  ViewLoginBonusPopup();
}

// Opens one bonus per call. nowPopupNo counts those opened so far: with two bonuses, the first
// call shows index 0, the second marks 0 as shown and shows 1, and the third marks 1 and ends the
// list.
void HomeController::ViewLoginBonusPopup() {
  if (IsLeft()) return;
  HeaderFooterController::Instance()->HeaderHooterActive(false);
  // Marked on the way back in and not on opening, so a bonus whose popup was cut short still
  // counts as unseen.
  if (nowPopupNo > 0) LoginBonusLogic::MarkShown(_loginBonusArr.at(nowPopupNo - 1).MstRecord->loginBonusMstId);
  if (nowPopupNo >= seq::Size(_loginBonusArr)) {
    LoginBonusLogic::MarkGrantShown();
    PopupManager::Instance()->SetActiveMiniLoading(false);
    return StartInformationSequence();
  }
  TempDataManager::Instance()->HomePreDisplayPhase = HomePhase::PhaseLoginBonus;
  const auto [record, master] = _loginBonusArr.at(nowPopupNo++);
  const Shared<ShowCharaDetailMstRecord> speaker = DrawSpeaker(master->characterGroupId);
  const auto rewards =
      LoginBonusRewardMstModelRepository::Instance()->GetListByLoginBonusMstId(master->loginBonusMstId);
  LoginBonusInfo info = {
      .strTitleIconImg = CommonConst::GetLoginBonusTitlePath(master->titleImg),
      .strBackgroundImg = CommonConst::GetLoginBonusBgPath(master->backgroundImg),
      .strCharacterImg = speaker->character,
      .strCharacterAnimation = speaker->presetName,
      .strCharacterText = speaker->talk,
      .iLoginCount = record->dayCount,
      .listRewardMst = seq::SortedBy(rewards, [](const auto& reward) { return reward->dayCount; }),
      .iBonusType = static_cast<EnumLoginBonusType>(master->type),
  };
  // A Normal bonus also announces the help box, from the first entry of the list; further entries
  // are not displayed.
  if (info.iBonusType == EnumLoginBonusType::Normal && !_loginHelpBoxArr.empty()) {
    info.strHelpBoxLabel = _loginHelpBoxArr.front()->amenityLabel;
    info.iHelpBoxAmount = _loginHelpBoxArr.front()->amount;
  }
  // Built at the first bonus and then filled again for each following one.
  if (!popupLoginBonus)
    BuildLoginBonusLook(ui::View<CommonLoginBonusPopup>().Named("LoginBonus").As(popupLoginBonus).Hidden());
  popupLoginBonus->SetActive(true);
  // The callback copies the voice id and holds nothing of the controller. An id of 0 plays no
  // voice.
  popupLoginBonus->SetUI(info, Unowned([voice = speaker->voiceMstId] {
                           if (voice > 0) VoiceCallLogic::StartLoginBonusVoice(voice);
                         }));
}

// A new child comes last, then takes the place of next and moves it up by one: with next at index
// 2, the popup gets 2 and next becomes 3. It is thus drawn beneath next.
Ref<SceneObject> HomeController::BuildBefore(const ui::Node& popup, const Ref<SceneObject>& next) {
  const Ref<SceneObject> object = Instantiate(popup, Object());
  object->SetSiblingIndex(next->SiblingIndex());
  return object;
}

// Keeps the order bonus, name input, tutorial, whichever of the two popups is built first.
Ref<SceneObject> HomeController::BuildLoginBonusLook(const ui::Node& look) {
  return BuildBefore(look, popupNameInput ? popupNameInput->Object() : tutorialFirstHome->Object());
}

Ref<HomePopupTutorialNameInput> HomeController::NameInputPopup() {
  if (!popupNameInput)
    BuildBefore(ui::View<HomePopupTutorialNameInput>().As(popupNameInput), tutorialFirstHome->Object());
  return popupNameInput;
}

// The chain stops at the first step that opens something, and starts from the top when that
// closes. A step must therefore use up its own condition, or it would open again without end.
void HomeController::StartInformationSequence() {
  if (IsLeft()) return;
  const bool hasOpened = OpenClearMissionIfNeeded() || OpenUnreadInformationIfNeeded() || OpenAppealPageIfNeeded() ||
                         OpenUnlockMenusPopupIfNeeded() || OpenRentalFriendIfNeeded();
  if (!hasOpened) OpenHub();
}

bool HomeController::OpenClearMissionIfNeeded() {
  if (achievementMissionTitleList.empty()) return false;
  // The titles are moved out before the popup opens, so the next pass finds the list empty.
  PopupManager::Instance()->OpenMission(std::exchange(achievementMissionTitleList, {}),
                                        Method(this, &HomeController::StartInformationSequence));
  return true;
}

bool HomeController::OpenUnreadInformationIfNeeded() {
  if (TempDataManager::Instance()->ViewedInformation || !homeData || !homeData->IsFromTopPage) return false;
  OpenInformationWebView(Method(this, &HomeController::StartInformationSequence));
  return true;
}

bool HomeController::OpenAppealPageIfNeeded() {
  if (tutorialToBattle->IsTutorial()) return false;
  // The radio popups don't lead back into StartInformationSequence. They end in a reload of home
  // or in a change of scene.
  if (homeRadioLogic.CheckRadioMstId()) {
    openRadioPopup();
    return true;
  }
  HomeAppealLogic appeals;
  appeals.SetNextSceneTransitionData(homeData);
  if (appeals.CheckAndJumpAppealPage()) return true;
  // Needed only when the player stays, as a jump to an appeal page has returned already.
  RefreshNewsBadge();
  return false;
}

void HomeController::openRadioPopup() {
  const auto chooseQuality = [this] {
    popupRadioDownLoad->SetUI(homeRadioLogic.GetRadioMstList());
    PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupRadioDownLoad->Object(), kRadioPopupTitle,
                                        Guard([this] {
                                          // Closed without a choice that changes the scene, the
                                          // popup leaves home halfway through its chain, so the
                                          // page is reloaded.
                                          if (!popupRadioDownLoad->IsEnabledChangeSceneFlag()) ReloadInPlace();
                                        }));
  };
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal,
      "輝環詠唱ヴェルトレーンRADIO　ミニ出張版の更新があります。\nデータをダウンロードしますか？", kRadioPopupTitle,
      Guard(chooseQuality), &ReloadInPlace);
}

bool HomeController::OpenUnlockMenusPopupIfNeeded() {
  const auto unlocked = MenuRestrictionLogic::GetNotificationUnlockRecords(true);
  if (unlocked.empty()) return false;
  PopupManager::Instance()->OpenUnlockMenus(
      seq::Select(unlocked, [](const auto& menu) { return MenuUnlockViewData{menu->menuName}; }),
      Method(this, &HomeController::StartInformationSequence));
  return true;
}

// Announces the friend points gained since LogoutFriendPoint was noted: with 300 then and 450 now,
// the popup gets 150 and 450. The note is set to 0 in passing, which makes the next pass skip this
// step. An equal or lower amount opens nothing.
bool HomeController::OpenRentalFriendIfNeeded() {
  if (!homeData || homeData->LogoutFriendPoint == 0) return false;
  const int held = UserDataModelRepository::Instance()->GetUserData()->friendPoint;
  if (held <= homeData->LogoutFriendPoint) return false;
  popupRentalFriend->SetUI(held - std::exchange(homeData->LogoutFriendPoint, 0), held);
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, popupRentalFriend->Object(), "",
                                      Method(this, &HomeController::StartInformationSequence));
  return true;
}

// The end of the chain, once no step has anything to open. It brings back the header that
// ViewLoginBonusPopup hid, and starts the battle tutorial after the hub's entrance.
void HomeController::OpenHub() {
  HeaderFooterController::Instance()->HeaderHooterActive(true);
  HeaderFooterController::Instance()->ReloadHeaderData();
  SceneOpenAnim();
  tutorialToBattle->PlayIfDue();
}

}  // namespace Lumo
