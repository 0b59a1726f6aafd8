/*
 * Runs the home screen's two tutorials. The first asks for the player's name: its Await command
 * opens the popup, a click sends the name to the server, and a successful answer stores it
 * locally, closes the popup and goes on to the last line. Saving that tutorial then records the
 * step and starts the login bonus. The second frames the battle button.
 */
#include "outgame/tutorial/home_tutorials.h"

#include "api/endpoints/user_api.h"
#include "base/strings.h"
#include "data/player/user_repositories.h"
#include "outgame/home/home_controller.h"
#include "outgame/home/home_popups.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

using Command = TutorialCommand;

bool TutorialHomeFirst::IsTutorial() { return TutorialManager::GetCurrentStep() == TutorialStep::Start_Home; }

void TutorialHomeFirst::Initialize() {
  TutorialController::Initialize();
  CurrentTutorial = {
      Command::Say("到着！ ここが旅団の拠点の町だよ。", "smile"),
      Command::Say("そういえば、灯守さんの名前をまだ聞いてなかった！", "surprised"),
      Command::Await(Method(this, &TutorialHomeFirst::OpenNameInput)),
      Command::Say("すてきな名前！\nこれから一緒に、星灯を灯す旅に出ようね！", "smile"),
  };
}

void TutorialHomeFirst::OpenNameInput() {
  nameInputPopup = controller->NameInputPopup();
  nameInputPopup->SetOnClick(Method(this, &TutorialHomeFirst::OnClickTutorialNameInput));
  StartRoutine(nameInputPopup->Initialize(), Method(nameInputPopup, &HomePopupTutorialNameInput::OpenPopup));
}

void TutorialHomeFirst::OnClickTutorialNameInput(const std::string& name) {
  // Drops further clicks while a name is on its way; both answers clear the flag, so a refused
  // name can be tried again.
  if (std::exchange(isTutorialNameOkButton, true)) return;
  const auto onAnswer = [this, name](const Shared<UserUpdateRes>& res) {
    isTutorialNameOkButton = false;
    if (!res->isSuccess) return;
    // The local name changes only after the server has accepted it, and OnNext is needed because
    // an Await command does not advance by itself.
    const Shared<UserDataRecord> user = UserDataModelRepository::Instance()->GetUserData();
    user->name = name;
    UserDataModelRepository::Instance()->InsertOrReplace(user);
    nameInputPopup->ClosePopup();
    OnNext();
  };
  const auto onRefusal = [this, name](const Errors& errors) {
    isTutorialNameOkButton = false;
    if (!errors.empty() && !errors.front()->reason.empty())
      AlertMessageManager::Instance()->Show(errors.front()->reason);
    // Counted in UTF-16 units, so a kana is 1 and an emoji outside the basic plane is 2.
    if (str::Utf16Length(name) > HomePopupTutorialNameInput::kLongestName) nameInputPopup->InputErrorFlag();
  };
  UserApi::UserUpdateName(Guard(onAnswer), Guard(onRefusal), name, std::nullopt, std::nullopt);
}

void TutorialHomeFirst::SaveTutorial(Callback<>) {
  if (IsTutorial()) EndStartTutorial();
}

void TutorialHomeFirst::EndStartTutorial() {
  // The loading sign stays up until the step is recorded, and the login bonus waits for that too.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  TutorialManager::RecordStepAndFinish(TutorialStep::Content_Tutorial, Guard([this] {
                                         PopupManager::Instance()->SetActiveMiniLoading(false);
                                         controller->StartLoginBonusSequence();
                                       }));
}

// This tutorial records no step of its own, so it stays due until the battle has started.
bool TutorialHomeToBattle::IsTutorial() {
  return !TutorialStep::IsAlreadyBattleStarted(TutorialManager::GetCurrentStep());
}

void TutorialHomeToBattle::Initialize() {
  TutorialController::Initialize();
  CurrentTutorial = {
      Command::Say("ここがホームだよ。冒険も準備も、ここから始めるんだ。"),
      Command::Point("さっそく、カゲリを退治しに行こう！\n「バトル」をタップしてね。", TextPosition::Bottom,
                     ArrowPosition::Left, Method(this, &TutorialHomeToBattle::SetCurrentFocusToBattleButton)),
  };
}

}  // namespace Lumo
