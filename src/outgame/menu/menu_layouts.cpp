/*
 * Builds the node trees of the menu screens: the hub, its three sub-menus, the inquiry page, the
 * device change pages and the notices page. A Layout describes buttons, texts and panels and ties
 * taps to the handlers of its controller or view. As() hands the built objects to fields, which
 * the rest of that class works through, so a field bound here has to stay bound when the tree
 * changes. MenuPage and Masked give the menus their shared grid and their lock covers.
 */
#include "core/debug_utilities/developer_switch.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/menu/device_change_controllers.h"
#include "outgame/menu/faq_top_controller.h"
#include "outgame/menu/information_controller.h"
#include "outgame/menu/menu_list_controller.h"
#include "outgame/menu/menu_sub_menus.h"
#include "platform/web/web_view_controller.h"
#include "screen/background/show_character_view.h"
#include "screen/widgets.h"
#include "theme/art.h"

namespace Lumo {

using namespace ui;

namespace {

// A menu of entries in two columns on the right, leaving room on the left for a figure's face and words.
Node MenuPage(std::vector<Node> entries) {
  // The entries take the width of a column. Two columns of 416 and a gap of 16 make 848, the page
  // width below. Ten entries fill five rows, 5 x 104 + 4 x 16 = 584, which fits the height of 600;
  // a sixth row would need 704, so a longer menu needs other sizes.
  for (Node& entry : entries) entry.Width(416);
  return FromRight(Grid(2, {416, 104}, std::move(entries)).Gap(16)).Size(848, 600).At(Anchor::Right, -32, 10);
}

// Covers a locked entry; taps still reach the entry, which tells why.
Node Masked(Node entry, Ref<SceneObject>& mask) {
  // The cover lies over the entry and starts hidden; mask receives it so that the controller can
  // show it later. The tap handlers read the same object to tell whether the entry is locked, so
  // showing the cover is also what locks it.
  return Stack(
      {std::move(entry), Stack({Solid(Palette::Veil), Icon(Glyph::Lock, 40, Palette::White).At(Anchor::Right, -24, 0)})

                             .As(mask)
                             .Hidden()});
}

}  // namespace

Node MenuListController::Layout() {
  UseBackground("bg_town");
  // Both texts must be set before Initialize runs, because it passes them on to the header as they
  // are then.
  headeName = "メニュー";
  explainText = "各種機能の一覧です。";
  // The figure stands at the bottom left, raised above the footer by the footer's height plus 10.
  // As() fills characterView, which Open() waits on before the scene appears.
  Node page = Stack(
      {View<ShowCharacterView>().As(characterView).At(Anchor::BottomLeft, 0, -kFooterHeight - 10),
       MenuPage({
           MenuButton(Glyph::Friends, "フレンド", "フレンドの一覧と申請")
               .Named("Friend")
               .OnTap(this, &MenuListController::OnClickFriendScene),
           MenuButton(Glyph::Chest, "アイテム", "持っているアイテム")
               .Named("Item")
               .OnTap(this, &MenuListController::OnClickItemScene),
           MenuButton(Glyph::Person, "プロフィール", "プレイヤー情報")
               .Named("UserInfo")
               .OnTap(this, &MenuListController::OnClickUserInfo),
           MenuButton(Glyph::Gear, "オプション", "音量や画質の設定")
               .Named("Option")
               .OnTap(this, &MenuListController::OnClickOptionScene),
           MenuButton(Glyph::Book, "図鑑", "集めたカード")
               .Named("Pictorial")
               .OnTap(this, &MenuListController::OnClickPictorial),
           MenuButton(Glyph::Film, "回想/ムービー", "ストーリーとムービー", Hue::Violet)
               .Named("Remain")
               .OnTap(this, &MenuListController::OnClickMenuTopRemain),
           MenuButton(Glyph::Pin, "位置情報", "チェックインミッション", Hue::Green)
               .Named("Location")
               .OnTap(this, &MenuListController::OnClickMenuLocation),
           MenuButton(Glyph::Scroll, "各種規約/権利文書", "規約と権利文書", Hue::Violet)
               .Named("Documents")
               .OnTap(this, &MenuListController::OnClickMenuTopPurchase),
           MenuButton(Glyph::Help, "ヘルプ", "遊び方の説明").Named("Help").OnTap(&MenuListController::OnClickHelpScene),
           MenuButton(Glyph::Menu, "その他", "お問い合わせ・機種変更", Hue::Violet)
               .Named("Other")
               .OnTap(this, &MenuListController::OnClickMenuTopOther),
       })});
  // The developers' way into the first scenario shows only with their tools.
  if (DeveloperSwitch::IsOn()) {
    // The button must be added before page is moved into the return value, since the node is spent
    // after that. Its handler is static, so OnTap gets no controller.
    page.Add(SmallButton("シナリオ確認", Hue::Dark)
                 .Named("DebugAdv")
                 .OnTap(&MenuListController::OnClickDebug_Adv)
                 .At(Anchor::TopLeft, 40, -96));
  }
  return Page(std::move(page));
}

Node MenuListRemainController::Layout() {
  UseBackground("bg_town");
  // The event illustration entry has no OnTap: its button is stored in buttonEventCG and
  // Initialize attaches the handler. The three masked entries are built uncovered and get their
  // real state from SetUI.
  return Page(MenuPage({
      MenuButton(Glyph::Book, "ストーリー回想", "読んだストーリーをもう一度")
          .Named("QuestRemain")
          .OnTap(this, &MenuListRemainController::OnClickQuestRemain),
      MenuButton(Glyph::Film, "オープニングムービー", "旅のはじまり")
          .Named("OpeningMovie")
          .OnTap(this, &MenuListRemainController::OnClickOpeningMovie),
      Masked(MenuButton(Glyph::Trophy, "アリーナ", "アリーナのはじまり")
                 .Named("PvpRemain")
                 .OnTap(this, &MenuListRemainController::OnClickPvpRemain),
             objPvpStoryMask),
      Masked(MenuButton(Glyph::Skull, "ワールドボス", "ワールドボスのはじまり")
                 .Named("WorldBossRemain")
                 .OnTap(this, &MenuListRemainController::OnClickWorldBossRemain),
             objWorldBossStoryMask),
      MenuButton(Glyph::Play, "イベントムービー", "イベントの映像")
          .Named("EventMovie")
          .OnTap(this, &MenuListRemainController::OnClickEventQuestMovie),
      Masked(MenuButton(Glyph::Sparkle, "イベントイラスト", "イベントの一枚絵").Named("EventCG").As(buttonEventCG),
             objEventCGMask),
  }));
}

Node MenuListPurchaseController::Layout() {
  UseBackground("bg_town");
  // These handlers are static and open web pages without leaving the scene, so OnTap takes no
  // controller here.
  return Page(MenuPage({
      MenuButton(Glyph::Note, "クレジット").Named("Credit").OnTap(&MenuListPurchaseController::OnClickCredit),
      MenuButton(Glyph::Shield, "プライバシーポリシー")
          .Named("PrivacyPolicy")
          .OnTap(&MenuListPurchaseController::OnClickPrivacyPolicy),
      MenuButton(Glyph::Person, "個人情報保護方針")
          .Named("PersonalPolicy")
          .OnTap(&MenuListPurchaseController::OnClickPersonalBasicpolicy),
      MenuButton(Glyph::Info, "権利表記").Named("License").OnTap(&MenuListPurchaseController::OnClickLicense),
      MenuButton(Glyph::Scroll, "利用規約").Named("Terms").OnTap(&MenuListPurchaseController::OnClickTerms),
  }));
}

Node MenuListOtherController::Layout() {
  UseBackground("bg_town");
  // These handlers are members, since they run this controller's closing animation before the next
  // scene starts.
  return Page(MenuPage({
      MenuButton(Glyph::Mail, "お問い合わせ", "ご質問や不具合のご報告")
          .Named("FAQ")
          .OnTap(this, &MenuListOtherController::OnClickFAQ),
      MenuButton(Glyph::Refresh, "機種変更", "データを別の端末へ")
          .Named("DeviceChange")
          .OnTap(this, &MenuListOtherController::OnClickDeviceChange),
      MenuButton(Glyph::Clock, "購入履歴", "zarの購入の記録")
          .Named("PurchaseHistory")
          .OnTap(this, &MenuListOtherController::OnClickPurchaseHistory),
  }));
}

Node FAQTopController::Layout() {
  UseBackground("bg_town");
  // The ID's well starts at width 0 and grows, so it takes what the copy button's 180 and the gap
  // of 16 leave of the row. No ID is written here; userIdText is bound so that it can be filled
  // later.
  return Page(
      FromRight(Panel(Column({Heading("プレイヤーID"),
                              Row({Well(Title().As(userIdText)).Width(0).Grow(),
                                   Button("コピー").Width(180).OnTap(this, &FAQTopController::CopyId)})
                                  .Gap(16)
                                  .Height(72),
                              Paragraph("よくあるご質問で解決しない場合は、メールでお問い合わせください。"),
                              Row({Button(Glyph::Help, "よくあるご質問").Width(320).OnTap(&FAQTopController::MoveFAQ),
                                   Button(Glyph::Mail, "メールで問い合わせる", Hue::Gold)
                                       .Width(360)
                                       .OnTap(&FAQTopController::MoveMail)})
                                  .Gap(24)})
                          .Gap(20)))
          .Size(860, 330)
          .At(Anchor::Right, -60, 20));
}

Node DeviceChangeTopController::Layout() {
  UseBackground("bg_town");
  // The page just hosts the view. The entries and their bindings belong to DeviceChangeTopView, so
  // changes to the buttons go into its Layout.
  return Page(View<DeviceChangeTopView>());
}

Node DeviceChangeTopView::Layout() {
  // Both handlers are tied without an object, so they cannot reach the view's fields through this.
  // The buttons are also stored in fields, which keeps them reachable after the build.
  return MenuPage({
      MenuButton(Glyph::Book, "機種変更の手順", "データ移行の方法")
          .Named("Guide")
          .OnTap(&DeviceChangeTopView::GuidePopup)
          .As(guideButton),
      MenuButton(Glyph::Refresh, "機種変更コード発行", "コードとパスワード", Hue::Gold)
          .Named("DeviceCode")
          .OnTap(&DeviceChangeTopView::NextToDeviceCodePage)
          .As(deviceButton),
  });
}

Node DeviceChangePopup::Layout() {
  // No code is written here; deviceCodeText is bound so that it can be filled later. Set() reaches
  // the text field itself to give it the password content type, and passwordField keeps it for the
  // registration step.
  return PopupBody(
      760, 0,
      Column({Caption("機種変更コード"),
              Row({Well(Title().As(deviceCodeText)).Width(0).Grow(),
                   Button("コピー").Width(160).OnTap(this, &DeviceChangePopup::OnClickCopyDeviceChangeCode)})
                  .Gap(12)
                  .Height(64),
              Caption("パスワード（8〜32文字）"),
              TextField("パスワードを入力")
                  .Set<UiTextField>([](UiTextField& field) { field.content = UiTextField::Content::Password; })
                  .As(passwordField)
                  .Height(60)})
          .Gap(10),
      {CloseButton(), PrimaryButton("登録する").OnTap(this, &DeviceChangePopup::OnClickRegistPassword)});
}

Node DeviceChangeCodeController::Layout() {
  UseBackground("bg_town");
  // The popup is built together with the page but inside a hidden stack, so changeCodePopup is
  // bound from the start while nothing of it shows. Showing the popup therefore also needs the
  // "Popups" stack to be active.
  return Page(
      Stack({FromRight(Panel(Column({Paragraph("機種変更コードとパスワードがあれば、新しい端末にデータを引き継ぐことが"
                                               "できます。コードとパスワードは他の人に教えないでください。"),
                                     Centered(Button(Glyph::Refresh, "コードを発行する", Hue::Gold)
                                                  .Width(360)
                                                  .OnTap(this, &DeviceChangeCodeController::OnIssueDeviceCode))
                                         .Height(70)})
                                 .Gap(24)))
                 .Size(860, 300)
                 .At(Anchor::Right, -60, 20),
             Stack({View<DeviceChangePopup>().As(changeCodePopup)}).Named("Popups").Hidden()}));
}

namespace Menu::Common {

Node InformationController::Layout() {
  UseBackground("bg_town");
  headeName = "お知らせ";
  // Builds one tab and adds its parts to five lists: tabOffTexts, tabBadgeNumbers, tabBadges, tabs
  // and tabViews. The lists are matched by position later, so a part left out for one tab would
  // shift the parts of the tabs after it.
  const auto tab = [this](const char* name, int index) {
    // index has to equal the tab's place in the row, because the toggle handler finds the tab with
    // tabs.at(index): the tab built with 3 must be the fourth. The handler drops the new state and
    // passes on just the tab.
    return Tab(name)
        .Named(Format("InfoTab{0}", index))
        .Add(Stack({Label(name).FontSize(22).TextColor(Palette::Muted).Align(Anchor::Center)})
                 .Inset(16, 4, 16, 4)
                 .As(tabOffTexts))
        .Add(Stack({Small().FontSize(18).Align(Anchor::Center).As(tabBadgeNumbers)})
                 .Size(40, 28)
                 .Background(Art::Tag(Hue::Red))
                 .At(Anchor::TopRight, 4, -6)
                 .Named("Badge")
                 .As(tabBadges)
                 .Hidden())
        .As(tabs)
        .With<InformationTabView>()
        .As(tabViews)
        .OnToggle(Guard([this, index](bool) { ChangeTab(tabs.at(index)); }));
  };
  // The order of these calls sets the indices 0 to 4, so a tab put in between means renumbering
  // those behind it. The web view's frame grows to fill the height between the tabs and the button
  // row.
  return Page(Column(
                  {Tabs({tab("すべて", 0), tab("イベント", 1), tab("更新・その他", 2), tab("重要", 3), tab("個人", 4)})
                       .As(tabsContainer)
                       .With<InformationView>()
                       .As(view),
                   Stack({Stack().With<WebViewController>().As(webView)})
                       .Background(Art::Well())
                       .Named("WebView")
                       .As(informationWebViewFrame)
                       .Grow(),
                   Row({Spacer().Grow(), Button(Glyph::Check, "すべて既読", Hue::Gold)
                                             .Named("AllRead")
                                             .Width(260)
                                             .As(allReadButton)
                                             .OnTap(this, &InformationController::OnClickAllRead)})})
                  .Gap(10)
                  .Padding(30, 12))
      .Then(Guard([this](SceneObject&) {
        // This step is run through Then() because it needs the lists that the build fills; copied
        // earlier, they would reach the view without the tabs.
        view->tab = tabs;
        view->tabViews = tabViews;
        // Position i joins the parts of one tab: tabViews[2] gets the third badge, the third
        // number and the third off text. The other lists must be at least as long as tabViews.
        for (size_t i = 0; i < tabViews.size(); ++i) {
          tabViews[i]->badge = tabBadges.at(i);
          tabViews[i]->badgenum = tabBadgeNumbers.at(i);
          tabViews[i]->offText = tabOffTexts.at(i);
        }
      }));
}

}  // namespace Menu::Common
}  // namespace Lumo
