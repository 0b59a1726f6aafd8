/*
 * Fills the inquiry screen and serves its three actions. Initialize sets the music, the header and
 * the player's id, and takes the loading mark down before the open animation. CopyId relies on
 * that step, since it reads the id back from the label; the questions page and the mail need no
 * state of the screen.
 */
#include "outgame/menu/faq_top_controller.h"

#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/player/player_id.h"
#include "data/player/user_repositories.h"
#include "engine/ui/ui_text.h"
#include "outgame/title/contact_mail_utility.h"
#include "platform/native/native_utilities.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void FAQTopController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetExplainText(Localize("本アプリに関するご質問や不具合などのご報告をしていただくことができます。"));
  header->SetHeaderTextName(Localize("お問い合わせ"));
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  // Without user data the label is set to an empty text instead of reading through a null user.
  userIdText->SetText(user ? PlayerIdText(user->playerId) : "");
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void FAQTopController::MoveFAQ() { PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::FAQ()); }

void FAQTopController::CopyId() {
  NativeUtilitiesPluginInterface::SetClipBoard(userIdText->Text());
  AlertMessageManager::Instance()->Show(Localize("IDをコピーしました。"));
}

void FAQTopController::MoveMail() {
  ContactMailUtility::OpenMailer(ContactMailUtility::GetSubject(), ContactMailUtility::GetText("", ""));
}

}  // namespace Lumo
