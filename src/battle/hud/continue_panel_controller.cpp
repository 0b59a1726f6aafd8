/*
 * Runs the offer to continue after a defeat, from asking the server for the price to confirming
 * and paying, or retreating. Show opens the panel with the server's answer, and both the continue
 * and the retreat pass through the one shared confirmation popup. The outcome reaches the battle
 * through the callbacks given to Init, which has to be called before Show. A continue that is
 * refused or fails is checked against the server's own count before the offer is made again.
 */
#include "battle/hud/continue_panel_controller.h"

#include "api/endpoints/quest_battle_data_api.h"
#include "battle/hud/hud_parts.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

void LogReasons(const Errors& errors) {
  for (const auto& error : errors) Debug::LogError(error->reason);
}

}  // namespace

void ContinuePopupView::SetUI(const std::string& text, Callback<> okAction, Callback<> noAction) {
  popUpText->SetText(text);
  // The popup is reused for the continue and the retreat. Without clearing, a tap would also run
  // the action of an earlier question.
  okButton->onClick.Clear();
  okButton->onClick.Add(std::move(okAction));
  noButton->onClick.Clear();
  noButton->onClick.Add(std::move(noAction));
}

void ContinuePopupView::SetWaitContinueDisabled(bool isWait) { okButton->interactable = isWait; }

void ContinuePanelController::Init(int64_t battleDataId, Callback<> onContinue, Callback<> onRetire,
                                   Callback<int()> continuesHeldNow, bool isWithoutServer) {
  questBattleDataId = battleDataId;
  continueAction = std::move(onContinue);
  retireAction = std::move(onRetire);
  // A callback rather than a number, so that AskWhetherTaken reads the battle's count at the
  // moment it compares.
  continuesHeld = std::move(continuesHeldNow);
  isRunningInEditor = isWithoutServer;
}

void ContinuePanelController::Show() {
  // With no server the panel opens at once, and the amounts are those the fields already hold.
  if (isRunningInEditor)
    return Open(Localize("zarを{0}個使用してコンティニューしますか？\n所持zar：{1}\n"
                         "<color=red>※バトルシーンの直接再生では通信しません※</color>",
                         needGem, totalGem),
                true);
  // The panel stays as it is until an answer or an error arrives; both lead to Open.
  QuestBattleDataApi::CanContinueQuestBattle(
      questBattleDataId, Guard([this](const Shared<CanContinueQuestBattleRes>& res) { Offer(*res); }),
      Guard([this](const Errors& errors) {
        LogReasons(errors);
        Open(Localize("現在コンティニューできません。"), false);  // the retreat is the only way out of the battle
      }));
}

void ContinuePanelController::Offer(const CanContinueQuestBattleRes& res) {
  // The amounts are kept because the confirmation text repeats them after the tap.
  needGem = res.continueGem;
  totalGem = res.totalGem;
  Open(Localize("zarを{0}個使用してコンティニューしますか？\n所持zar：{1}", needGem, totalGem), res.isContinue);
}

void ContinuePanelController::Open(const std::string& information, bool canContinue) {
  informationText->SetText(information);
  continueButton->interactable = canContinue;
  SetActive(true);
}

void ContinuePanelController::Confirm(const std::string& text, Callback<> onOk) {
  PlayBattleButtonSound();
  // Declining closes only the confirmation, so the panel with its choices stays open beneath.
  PopupConfirmation->SetUI(text, std::move(onOk), Guard([this] {
                             PlayBattleButtonSound();
                             PopupConfirmation->SetActive(false);
                           }));
  PopupConfirmation->SetActive(true);
}

void ContinuePanelController::OnClickedContinueButton() {
  Confirm(Localize("zarを{0}個使用してコンティニューします\n所持zar：{1}", needGem, totalGem),
          Method(this, &ContinuePanelController::Continue));
}

void ContinuePanelController::Continue() {
  PlayBattleButtonSound();
  if (isRunningInEditor) {
    continueAction();
    return WaitContinuePopup();
  }
  // Both buttons are disabled before the request goes out, so that a second tap cannot send
  // another continue while the first is pending.
  continueButton->interactable = false;
  PopupConfirmation->SetWaitContinueDisabled(false);
  QuestBattleDataApi::ContinueQuestBattle(questBattleDataId, Guard([this](const Shared<ContinueQuestBattleRes>& res) {
                                            // Success leaves the panel open, with OK still
                                            // disabled, until WaitContinuePopup is called. The
                                            // branch without a server calls it directly.
                                            res->isSuccess ? continueAction() : AskWhetherTaken();
                                          }),
                                          Guard([this](const Errors& errors) {
                                            LogReasons(errors);
                                            AskWhetherTaken();
                                          }));
}

// A refusal, in either form, may meet the retry of a continue whose answer was lost after the server took the stones:
// the server says how many continues it has taken, and one more than the battle holds is carried out without a second
// payment.
void ContinuePanelController::AskWhetherTaken() {
  QuestBattleDataApi::CanContinueQuestBattle(questBattleDataId,
                                             Guard([this](const Shared<CanContinueQuestBattleRes>& res) {
                                               // If the server has counted 2 and the battle holds
                                               // 1, the lost continue is carried out now. If both
                                               // say 1, nothing was taken, and the offer returns
                                               // with fresh amounts.
                                               if (res->continueCount > continuesHeld()) return continueAction();
                                               CloseConfirmation();
                                               Offer(*res);
                                             }),
                                             Guard([this](const Errors& errors) {
                                               LogReasons(errors);
                                               // No new offer is made here, so the continue button
                                               // stays disabled as Continue left it, and the
                                               // retreat remains available.
                                               CloseConfirmation();
                                             }));
}

// The retreat is confirmed with the same OK button.
void ContinuePanelController::CloseConfirmation() {
  PopupConfirmation->SetWaitContinueDisabled(true);
  PopupConfirmation->SetActive(false);
}

void ContinuePanelController::WaitContinuePopup() {
  CloseConfirmation();
  SetActive(false);
}

void ContinuePanelController::OnClickedRetireButton() {
  // The retreat sends no request from here: it runs the battle's callback and then closes both the
  // popup and the panel.
  Confirm(Localize("本当に撤退しますか？"), Guard([this] {
            PlayBattleButtonSound();
            retireAction();
            WaitContinuePopup();
          }));
}

void ContinuePanelController::OnClickedLawButton() {
  // Without a popup manager there is nothing to open the page with, so the tap does nothing and
  // makes no sound.
  if (!PopupManager::HasInstance()) return;
  PlayBattleButtonSound();
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::SpecifiedCommercialTransactions());
}

}  // namespace Lumo
