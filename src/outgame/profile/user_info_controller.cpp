/*
 * Runs the player's profile and its name and birthday popups. Opening reads the stored user
 * record, fills the labels, and waits for the party leader's model before the scene is shown;
 * without a leader to show it does not wait. Each popup is handed the stored record, sends the
 * change to the server, and on success updates the record, puts it back in the repository and
 * closes after a short delay. Moves to the icon and title screens run once the closing animation
 * is over, and first tidy the way back.
 */
#include "outgame/profile/user_info_controller.h"

#include "api/endpoints/user_api.h"
#include "base/engine_log.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/card_growth_repositories.h"
#include "data/master/card_repositories.h"
#include "data/master/music_repositories.h"
#include "data/player/deck_repositories.h"
#include "data/player/home_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/show_character_view.h"
#include "screen/background/speech_bubble.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/format/string_utility.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

constexpr float kCloseDelay = 0.5f;
constexpr float kShortestSpeechSeconds = 2;

// Equipping an icon makes the icon screen the profile's way back, for the back key that follows. Once the player
// goes on to the icons or titles again, back from the profile leads where it led before the icon screen was opened,
// not through an icon list that was left behind.
void ForgetIconScreenBehind() {
  SceneLoader& loader = *SceneLoader::Instance();
  // After profile, icons, equip and profile again, the profile's way back is the icon screen and
  // the icon screen's is the profile, so both entries are popped. If the icon screen was reached
  // from elsewhere, the profile's entry alone goes.
  if (loader.BackTargetOf(SceneName::UserInfo) != SceneName::UserIcon) return;
  loader.PopSceneAndEmptyDictonaryClear(SceneName::UserInfo);
  if (loader.BackTargetOf(SceneName::UserIcon) == SceneName::UserInfo)
    loader.PopSceneAndEmptyDictonaryClear(SceneName::UserIcon);
}

}  // namespace

// The character.

void UserInfoCharacterSpineView::Setup(int showCode, Callback<> onLoaded) {
  ShowCode = showCode;
  richSpineView->Initialize();
  // Taps are ignored from here until Load has finished, as the model cannot play a preset yet.
  IsLoaded = false;
  detail = ShowCharaDataEntity::GetRandomShowDetail(showCode);
  if (!detail) return;
  StartRoutine(Load(detail->character, std::move(onLoaded)));
}

// The asset name is taken by value because the routine goes on after the caller's argument may be
// gone.
Routine UserInfoCharacterSpineView::Load(std::string asset, Callback<> onLoaded) {
  co_await richSpineView->SetUpView({asset, true});
  richSpineView->FadeIn(ShowCharacterView::kFadeSeconds);
  // Releases the wait in UserInfoController::Open, so the scene can open while the first motion
  // and voice start.
  onLoaded();
  IsLoaded = true;
  PlayChacterMotion();
}

void UserInfoCharacterSpineView::OnClickCharacter() {
  if (!IsLoaded) return;
  // Draws new lines for the same show code. If nothing is drawn the former detail stays, so
  // PlayChacterMotion has one to read.
  if (const auto next = ShowCharaDataEntity::GetRandomShowDetail(ShowCode)) detail = next;
  PlayChacterMotion();
}

void UserInfoCharacterSpineView::PlayPreset(const std::string& presetName) { richSpineView->PlayPreset(presetName); }

void UserInfoCharacterSpineView::PlayChacterMotion() {
  PlayPreset(detail->presetName);
  PlayVoice();
  ShowSpeechBubble();
}

void UserInfoCharacterSpineView::PlayVoice() { ShowCharacterView::Speak(detail); }

void UserInfoCharacterSpineView::ShowSpeechBubble() {
  speechBubble->SetUI(detail->talk);
  speechBubble->Open(true, true, kShortestSpeechSeconds);
}

// The name popup.

void UserInfoNamePopup::SetName(const Shared<UserDataRecord>& record) {
  // The record is shared, not copied: a successful update changes the name in this same object.
  userRecord = record;
  userName->SetText(record->name);
  alertText->SetText("");
  isClosing = false;
}

void UserInfoNamePopup::EditUserNameAction() {
  if (isClosing) return;
  // Kept as a copy for the callbacks, so the stored name is the one that was sent even if the
  // field is edited before the answer arrives.
  const std::string typed = userName->Text();
  // Text made up wholly of characters that the strip removes counts as empty, and no request is
  // sent.
  if (StringUtility::StripNonPrintableCharacters(typed).empty()) {
    alertText->SetText(Localize("1文字以上入力してください。"));
    return;
  }
  UserApi::UserUpdateName(Guard([this, typed](const Shared<UserUpdateRes>& res) {
                            if (!res->isSuccess) return;
                            // Set before the delayed close starts, so another press during the
                            // delay returns at the top.
                            isClosing = true;
                            userRecord->name = typed;
                            UserDataModelRepository::Instance()->InsertOrReplace(userRecord);
                            StartRoutine(CloseLater(typed));
                          }),
                          Guard([this, typed](const Errors& errors) {
                            if (!errors.empty() && !errors.front()->reason.empty())
                              AlertMessageManager::Instance()->Show(errors.front()->reason);
                            // A refused name longer than 10 UTF-16 units is marked here and
                            // shortened by OnSelect. Characters outside the basic plane count as
                            // two units.
                            if (str::Utf16Length(typed) > kLongestName) isError = true;
                          }),
                          typed, std::nullopt, std::nullopt);
}

Routine UserInfoNamePopup::CloseLater(std::string name) {
  co_await RealSeconds(kCloseDelay);
  PopupManager::Instance()->CloseTopPopup();
  // The label is changed directly, because the profile fills its labels just once, on opening.
  if (controller) controller->SetUI(name, "");
}

void UserInfoNamePopup::OnSelect() {
  // The exchange clears the mark, so the text is cut once per refusal: 12 units become the first
  // 10.
  if (std::exchange(isError, false)) userName->SetText(str::Utf16Substring(userName->Text(), 0, kLongestName));
}

// The birthday popup.

int UserInfoBirthPopup::DaysOf(int month) {
  // A month found in none of the lists gives 0 days; 4 gives 30, 2 gives 29 and 13 gives 0.
  if (seq::Contains(thirtyOneList, month)) return 31;
  if (seq::Contains(thirtyList, month)) return 30;
  return seq::Contains(otherList, month) ? 29 : 0;
}

void UserInfoBirthPopup::OnCreate() {
  std::vector<std::string> months;
  for (int month = 1; month <= 12; ++month) months.push_back(Format("{0}{1}", month, Localize("月")));
  birthDropdown->SetOptions(months);
  birthDropdown->onValueChanged.Add(Method(this, &UserInfoBirthPopup::ChangeMonth));
  // Builds January's 31 days, so the day list is filled even when no birthday is stored.
  SetDayList(0);
  // The profile hands the stored birthday over before the popup first opens, when there is no list to select in yet.
  SelectStored();
}

void UserInfoBirthPopup::SetDayList(int monthIndex) {
  days = DaysOf(monthIndex + 1);
  // Read before the options are replaced, so the chosen day carries over to the new month. From
  // the 31st, index 30, a change to February gives min(30, 28), which is the 29th. The month index
  // must be 0 to 11, or there would be no days to select.
  const int selected = dayDropdown->Value();
  std::vector<std::string> entries;
  for (int day = 1; day <= days; ++day) entries.push_back(Format("{0}{1}", day, Localize("日")));
  dayDropdown->SetOptions(entries);
  dayDropdown->SetValue(std::min(selected, days - 1));
}

void UserInfoBirthPopup::SetBirthDay(const Shared<UserDataRecord>& record) {
  userRecord = record;
  birthDay = record->birthday;
  isClosing = false;
  // Does nothing while the month list is still empty; OnCreate repeats the call once the list
  // exists.
  SelectStored();
}

void UserInfoBirthPopup::SelectStored() {
  // The birthday is four digits, month then day. "0230" selects month index 1, builds 29 days and
  // clamps 30 to 29, so the 29th is shown. A month such as 13 leaves both lists as they are.
  if (birthDay.size() != 4 || birthDropdown->Options().empty()) return;
  const int month = std::atoi(birthDay.substr(0, 2).c_str()), day = std::atoi(birthDay.substr(2, 2).c_str());
  if (month < 1 || month > 12) return;
  birthDropdown->SetValue(month - 1);
  // Called directly so that days belongs to this month before the clamp below, whether or not
  // SetValue raises the change handler.
  SetDayList(month - 1);
  dayDropdown->SetValue(std::clamp(day, 1, days) - 1);
}

void UserInfoBirthPopup::SetBirthDayAction() {
  if (isClosing) return;
  // Indexes start at 0 and the parts are padded to two digits: month index 2 and day index 6 give
  // "03" and "07", stored as "0307", the form SelectStored reads.
  const std::string month = Format("{0:D2}", birthDropdown->Value() + 1);
  const std::string day = Format("{0:D2}", dayDropdown->Value() + 1);
  // A server error shows its reason through the default handling, and the popup stays.
  UserApi::UserUpdateBirthDay(Guard([this, month, day](const Shared<UserUpdateRes>& res) {
                                if (!res->isSuccess) return;
                                isClosing = true;
                                userRecord->birthday = month + day;
                                UserDataModelRepository::Instance()->InsertOrReplace(userRecord);
                                StartRoutine(CloseLater());
                              }),
                              nullptr, std::nullopt, month, day);
}

// SetLabels puts no birthday on the profile, so nothing is passed back to the controller here.
Routine UserInfoBirthPopup::CloseLater() {
  co_await RealSeconds(kCloseDelay);
  PopupManager::Instance()->CloseTopPopup();
}

// The profile.

void UserInfoController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpPlayerInfo());
  // The name popup needs this link to update the name label after a change.
  namePopupView->controller = Ref<UserInfoController>(this);
  StartRoutine(Open());
}

Routine UserInfoController::Open() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  userData = UserDataModelRepository::Instance()->GetUserData();
  co_await NextFrame();
  SetLabels();
  bool isLoaded = false;
  // The flag lives in this routine and the callback refers to it, so the wait also keeps it alive
  // until the callback has run. A false result skips the wait, since the callback would never
  // come.
  if (SetupCharacter(Guard([&isLoaded] { isLoaded = true; }))) co_await Until([&] { return isLoaded; });
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void UserInfoController::SetLabels() {
  if (!userData) return;
  userNameText->SetText(userData->name);
  const auto owned = MusicDataModelRepository::Instance()->allRecordList();
  const auto released = MusicMstModelRepository::Instance()->GetListByActiveTime();
  music->SetText(Format("{0:#,0}/{1:#,0}", owned.size(), released.size()));
  level->SetText(ToText(userData->level));
  // With 1,200 needed and 450 gained, the text shows 750 and the slider stands at 0.375. Equal
  // values show the limit text instead of 0. Without a row for the level both stay unchanged.
  if (const auto row = UserLevelMstModelRepository::Instance()->GetByLevel(userData->level)) {
    NextlevelExpText->SetText(row->exp == userData->exp ? CommonConst::USER_LEVEL_UPPER_LIMIT_NEXT_EXP
                                                        : Format("{0:#,0}", row->exp - userData->exp));
    // The test for less than 1 keeps the division away from zero.
    levelSlider->SetValue(row->exp < 1 ? 0 : static_cast<float>(userData->exp) / static_cast<float>(row->exp));
  }
  // Without contents data the buttons keep their state, and the click handlers likewise treat the
  // feature as enabled.
  if (const auto contents = UserContentsRepository::Instance()->GetData()) {
    userIconButton->SetActive(contents->enableUserIcon);
    userSymbolButton->SetActive(contents->enableSymbol);
  }
  UserIconUtility::ViewUserIcon(userData->userIconMstId, imagePlayerIcon);
  symbolView->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(userData->symbolMstId, true));
}

bool UserInfoController::SetupCharacter(Callback<> onLoaded) {
  // Each lookup depends on the one before, and a missing link passes null down to the single test
  // below.
  const auto leader = DeckCardDataModelRepository::Instance()->GetDataByIndex(userData->mainDeckDataId, 1, 1);
  const auto card = leader ? CardMstModelRepository::Instance()->GetByCardId(leader->cardMstId) : nullptr;
  const auto serial = card ? CardSerialMstModelRepository::Instance()->GetBySerial(card->serial) : nullptr;
  // The show rows are tested here because Setup would return without running onLoaded, and Open
  // would then wait without end.
  if (!serial || !ShowCharaDataEntity::GetRandomShowDetail(serial->showCode)) {
    EngineLog::Warning("The profile opens without the party leader, who has no show rows.");
    return false;
  }
  characterSpineView->Setup(serial->showCode, std::move(onLoaded));
  return true;
}

void UserInfoController::SetUI(const std::optional<std::string>& name, const std::string&) {
  // An absent name leaves the label alone; the birthday argument is not used.
  if (name) userNameText->SetText(*name);
}

void UserInfoController::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void UserInfoController::OnClickName() {
  namePopupView->SetName(UserDataModelRepository::Instance()->GetUserData());
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, userNamePopup, Localize("名前の変更"));
}

void UserInfoController::OnClickBirthday() {
  birthPopupView->SetBirthDay(UserDataModelRepository::Instance()->GetUserData());
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, birthPopup, Localize("誕生日の設定"));
}

void UserInfoController::MoveScene(const std::string& sceneName, bool isEnabled) {
  if (!isEnabled) return;
  // The name is captured by value because the closure runs after this call has returned. History
  // is tidied before the new scene is added, while the back targets are still those of the
  // profile.
  SceneCloseAnim(Unowned([sceneName] {
    ForgetIconScreenBehind();
    SceneLoader::Instance()->StartAddScene(sceneName);
  }));
}

void UserInfoController::OnClickUserIcon() {
  const auto contents = UserContentsRepository::Instance()->GetData();
  // Missing contents data counts as enabled, so the move is refused just when the data says so.
  MoveScene(SceneName::UserIcon, !contents || contents->enableUserIcon);
}

void UserInfoController::OnClickUserSymbol() {
  const auto contents = UserContentsRepository::Instance()->GetData();
  MoveScene(SceneName::UserSymbol, !contents || contents->enableSymbol);
}

}  // namespace Lumo
