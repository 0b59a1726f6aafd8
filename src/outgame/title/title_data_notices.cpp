// What the title tells of a data folder that the game could not mend by itself: files with folders in their place,
// files that may not be read or written, and an identity that neither its file nor its copy can give back, for which
// the way back is a migration code.
#include <algorithm>

#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/folders.h"
#include "outgame/title/title_data_notices.h"
#include "platform/playkit/play_kit_account.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

constexpr const char* kBlockedText =
    "データフォルダーの次のファイルの場所に、\nフォルダーなど、ファイルでないものがあります。\n\n{0}\n\n"
    "ゲームはこのまま遊べますが、このファイルには保存できません。\n"
    "ゲームを終了して、それを別の場所へ移してから\nもう一度始めてください。";

constexpr const char* kUnwritableText =
    "データフォルダーの次のファイルに書き込めません。\n\n{0}\n\n"
    "ゲームはこのまま遊べますが、このファイルには保存できません。\n"
    "ゲームを終了して、このファイルとそのフォルダーに\n書き込みを許可してから、もう一度始めてください。";

constexpr const char* kUnreadableText =
    "データフォルダーの次のファイルを読み込めません。\n\n{0}\n\n"
    "ゲームはこのまま遊べますが、このファイルの内容は使われず、\n保存もされません。\n"
    "ゲームを終了して、このファイルとそのフォルダーに\n読み書きを許可してから、もう一度始めてください。";

constexpr const char* kIdentityUnreadableText =
    "この端末のアカウント情報（identity.json）と\nその控えを読み込めません。\n\n"
    "ファイルはそのまま残っています。\nゲームを終了して、これらのファイルに\n読み書きを許可してから、もう一度始めてくだ"
    "さい。";

constexpr const char* kDeviceIdUnreadableText =
    "この端末の識別情報（device_id）と\nその控えを読み込めません。\n\n"
    "ファイルはそのまま残っています。\nゲームを終了して、これらのファイルに\n読み書きを許可してから、もう一度始めてくだ"
    "さい。";

constexpr const char* kLostText =
    "この端末のアカウント情報（identity.json）が壊れていて、\nその控えも読めませんでした。\n\n"
    "以前のデータは「データ引き継ぎ」で、発行した\n機種変更コードとパスワードから戻せます。\n"
    "引き継ぐときも、新しく始めるときも、\nこの端末に残る以前のデータは消えます。";

constexpr const char* kNewGameText =
    "新しくゲームを始めますか？\n\n機種変更コードがあれば、以前のデータには\nあとからでも「データ引き継ぎ」で戻せます"
    "。";

constexpr size_t kMostNamesShown = 3;

// Where each file is in the data folder, one a line; past a few, how many more there are, as a folder that cannot be
// written refuses every file in it.
std::string Names(const std::vector<std::filesystem::path>& files) {
  std::string names;
  for (size_t i = 0; i < std::min(files.size(), kMostNamesShown); ++i) {
    const std::filesystem::path inside = files[i].lexically_relative(Folders::Root());
    const bool isInside = !inside.empty() && *inside.begin() != "..";
    names += (names.empty() ? "" : "\n") + (isInside ? inside : files[i]).string();
  }
  if (files.size() > kMostNamesShown)
    names += "\n" + Localize("ほか {0} 個のファイル", ToText(files.size() - kMostNamesShown));
  return names;
}

}  // namespace

bool TitleDataNotices::ShowFileNotices() {
  // The identity and the device id are read when first asked for: asked now, they add their notices in time.
  PlayKitAccount::IsIdentityLost();
  PlayKitAccount::IsDeviceChanged();
  // Without its identity the game would start as another player, and without the device id as another device, which
  // forgets the player's copies: the title says so at every tap, and starts nothing.
  if (PlayKitAccount::IsIdentityUnreadable()) {
    FileNotices::TakeUnreadable();
    PopupManager::Instance()->OpenPopupOkBig(EnumPopupType::Normal, Localize(kIdentityUnreadableText),
                                             Localize("アカウント情報が読めません"));
    return true;
  }
  if (PlayKitAccount::IsDeviceIdUnreadable()) {
    FileNotices::TakeUnreadable();
    PopupManager::Instance()->OpenPopupOkBig(EnumPopupType::Normal, Localize(kDeviceIdUnreadableText),
                                             Localize("端末の識別情報が読めません"));
    return true;
  }
  // One popup at a time: files that may not be read or written wait for the next tap, which the popup's OK leads to.
  if (const std::string names = Names(FileNotices::TakeBlocked()); !names.empty()) {
    PopupManager::Instance()->OpenPopupOkBig(EnumPopupType::Normal, Localize(kBlockedText, names),
                                             Localize("データの保存場所"));
    return true;
  }
  if (const std::string names = Names(FileNotices::TakeUnreadable()); !names.empty()) {
    PopupManager::Instance()->OpenPopupOkBig(EnumPopupType::Normal, Localize(kUnreadableText, names),
                                             Localize("データの保存場所"));
    return true;
  }
  const std::string names = Names(FileNotices::TakeUnwritable());
  if (names.empty()) return false;
  PopupManager::Instance()->OpenPopupOkBig(EnumPopupType::Normal, Localize(kUnwritableText, names),
                                           Localize("データの保存場所"));
  return true;
}

bool TitleDataNotices::OfferWayBack() {
  if (!PlayKitAccount::IsIdentityLost()) return false;
  PopupManager::Instance()->OpenPopupOkNoBig(
      EnumPopupType::Normal, Localize(kLostText), Localize("アカウント情報が読めません"),
      host.Guard([this] { host.StartRoutine(ForgetLostGame(true)); }), host.Guard([this] { AskForNewGame(); }), nullptr,
      Localize("データ引き継ぎ"));
  return true;
}

void TitleDataNotices::AskForNewGame() {
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, Localize(kNewGameText), Localize("新しく始める"),
                                          host.Guard([this] { host.StartRoutine(ForgetLostGame(false)); }), nullptr,
                                          nullptr, Localize("新しく始める"));
}

// Nothing of the old game's copies stays, so that the account that follows, new or brought back, has none of them.
Routine TitleDataNotices::ForgetLostGame(bool toTransfer) {
  start.TapStateSetBusyOnly(true);
  PlayKitAccount::ForgetLostIdentity();
  co_await LumoShell::Instance()->ForgetPlayerAtOnline();
  start.ShowPlayerId();
  start.TapStateSetBusyOnly(false);
  if (toTransfer) {
    co_await supportMenu.OpenMigrationForm();
  } else {
    co_await start.startGame();
  }
}

}  // namespace Lumo
