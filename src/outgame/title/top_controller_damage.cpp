// What the title tells of a data folder that the game could not mend by itself: files with folders in their place,
// and an identity that neither its file nor its copy can give back, for which the way back is a migration code.
#include <algorithm>

#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "engine/storage/file_notices.h"
#include "outgame/title/top_controller.h"
#include "platform/playkit/play_kit_account.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

constexpr const char* kBlockedText =
    "データフォルダーの次のファイルの場所に、\nフォルダーがあります。\n\n{0}\n\n"
    "ゲームはこのまま遊べますが、このファイルには保存できません。\n"
    "ゲームを終了して、このフォルダーを別の場所へ移してから\nもう一度始めてください。";

constexpr const char* kLostText =
    "この端末のアカウント情報（identity.json）が壊れていて、\nその控えも読めませんでした。\n\n"
    "以前のデータは「データ引き継ぎ」で、発行した\n機種変更コードとパスワードから戻せます。\n"
    "引き継ぐときも、新しく始めるときも、\nこの端末に残る以前のデータは消えます。";

constexpr const char* kNewGameText =
    "新しくゲームを始めますか？\n\n機種変更コードがあれば、以前のデータには\nあとからでも「データ引き継ぎ」で戻せます"
    "。";

}  // namespace

bool TopController::ShowFileNotices() {
  // The identity and the device id are read when first asked for: asked now, they add their notices in time.
  PlayKitAccount::IsIdentityLost();
  PlayKitAccount::IsDeviceChanged();
  std::string names;
  for (const std::filesystem::path& file : FileNotices::Take())
    names += (names.empty() ? "" : "\n") + file.filename().string();
  if (names.empty()) return false;
  PopupManager::Instance()->OpenPopupOkBig(EnumPopupType::Normal, Localize(kBlockedText, names),
                                           Localize("データの保存場所"));
  return true;
}

bool TopController::OfferWayBack() {
  if (!PlayKitAccount::IsIdentityLost()) return false;
  PopupManager::Instance()->OpenPopupOkNoBig(
      EnumPopupType::Normal, Localize(kLostText), Localize("アカウント情報が読めません"),
      Guard([this] { StartRoutine(ForgetLostGame(true)); }), Method(this, &TopController::AskForNewGame), nullptr,
      Localize("データ引き継ぎ"));
  return true;
}

void TopController::AskForNewGame() {
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize(kNewGameText), Localize("新しく始める"),
                                          Guard([this] { StartRoutine(ForgetLostGame(false)); }), nullptr, nullptr,
                                          Localize("新しく始める"));
}

// Nothing of the old game's copies stays, so that the account that follows, new or brought back, has none of them.
Routine TopController::ForgetLostGame(bool toTransfer) {
  isBusy = true;
  PlayKitAccount::ForgetLostIdentity();
  co_await LumoShell::Instance()->ForgetPlayerAtOnline();
  ShowPlayerId();
  isBusy = false;
  if (toTransfer) {
    co_await OpenMigrationForm();
  } else {
    co_await startGame();
  }
}

}  // namespace Lumo
