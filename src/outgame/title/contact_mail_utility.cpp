/*
 * Builds the support mail's subject and body and hands them to the external browser as a mailto
 * address. The body is filled in from the player's record and the device, then escaped as a whole.
 */
#include "outgame/title/contact_mail_utility.h"

#include "base/format.h"
#include "base/strings.h"
#include "data/player/user_repositories.h"
#include "kits/device/device.h"
#include "kits/web_view/url.h"
#include "screen/popup/external_browser.h"

namespace Lumo {

namespace {

constexpr char kBody[] =
    "\n【お客様情報】\n"
    "  プレイヤー名：{0}\n"
    "  プレイヤーID：{1}\n"
    "  ご利用機種名：{2}\n"
    "  ご利用のOS：{3}\n"
    "\n【お問い合わせ内容】\n\n\n\n\n"
    "【注意事項】\n"
    "・サポート対応時間 : 11:00～19:00（土日祝祭日を除く）\n"
    "・ドメイン指定など行っている場合、弊社からのメール(＠{4})が受信できるよう設定を行ってください。\n"
    "・お問い合わせへの返答はメールのみとなっております。\n"
    "・お問い合わせへの返答は順次ご返答させていただきますが、調査などが必要な場合、ご返答までに数日お時間を頂く場合がご"
    "ざいます。\n"
    "・大規模な障害などが発生した場合、アプリ内でのお知らせをもって返答と代えさせて頂く場合がございます。\n"
    "・機種変更に伴なうデータ移行については [メニュー] > [その他] > [機種変更] をご参照ください。\n";

// Cuts out each bracketed part but leaves the spaces around it: "OS 12 (abc)" becomes "OS 12 ". An
// opening bracket that is never closed stays, and ends the search.
std::string WithoutParentheses(std::string text) {
  for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open)) {
    const size_t close = text.find(')', open + 2);
    if (close == std::string::npos) break;
    text.erase(open, close - open + 1);
  }
  return text;
}

}  // namespace

std::string ContactMailUtility::GetSubject() { return web_view::Escape("【蒼穹譚 ～遊戯の章～】お問い合わせ"); }

std::string ContactMailUtility::GetText(std::string playerName, std::string playerId) {
  // Without a user record the arguments are used as they came.
  if (const auto user = UserDataModelRepository::Instance()->GetUserData()) {
    if (playerName.empty()) playerName = user->name;
    if (playerId.empty()) playerId = user->playerId;
  }
  // Escaping comes after Format, so that an & or a line break in a player name cannot split the
  // address. The last argument is the mail domain, the part after the @.
  return web_view::Escape(Format(kBody, playerName, playerId, device::Model(),
                                 WithoutParentheses(device::OperatingSystem()), str::Split(MAIL_ADRESS, "@").back()));
}

void ContactMailUtility::OpenMailer(const std::string& subject, const std::string& body) {
  // Both texts are inserted as they are, so they must arrive already escaped.
  OpenExternalBrowser(Format("mailto:{0}?subject={1}&body={2}", MAIL_ADRESS, subject, body));
}

}  // namespace Lumo
