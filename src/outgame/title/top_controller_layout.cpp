// The title's screen and its popups: the support menu, the terms, the migration form, the mail and the resumed
// battle.
#include "engine/ui/ui_text_field.h"
#include "outgame/title/contact_mail_utility.h"
#include "outgame/title/top_controller.h"
#include "outgame/title/top_views.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Puts a caption over a text field and binds that field to the caller's Ref through As. The Ref is
// taken by reference for this: OnIssueDeviceCode later reads what the player typed through the
// same Ref, so it must outlive the layout, as a member of supportMenu does.
Node Field(std::string name, std::string caption, Ref<UiTextField>& field) {
  return Column({Caption(std::move(caption)), TextField("タップして入力", 64).Named(std::move(name)).As(field)}).Gap(4);
}

}  // namespace

// Builds the page and, along the way, fills the Refs that the title's parts work with, such as
// start.versionText or supportMenu.objContact. It has to run before anything that uses them:
// BeforeInit already hides start.objMenuButton through its Ref. A Ref that loses its As here stays
// unbound for the part that reads it.
Node TopController::Layout() {
  isContainHeader = false;
  bgLoadType = BgLoadType::Clear;
  // Built ahead because it sits inside objViewBlock, which starts hidden: the prompt is seen only
  // once that block is shown and objTouchScreen itself is active. It has no tap handler of its
  // own; the area named "Start" takes the tap.
  const Node prompt = Stack({Image(Art::Glow()).Fitted(Fit::Stretch).Tint(Palette::Night),
                             Title("タップしてスタート").Do(Fading(1, 0.5f, 0.9f, {.style = TweenStyle::PingPong}))})
                          .Size(620, 110)
                          .At(Anchor::Bottom, 0, 120)
                          .As(start.objTouchScreen);
  // The background has a Stack to itself. SwapBackground adds the downloaded one to objDefaultBg's
  // parent, so the replacement stays in that inner Stack, at the background's place in the order,
  // and does not land among the tap area and the buttons. Two Refs point at the packaged
  // background: the start sequence's is moved to the replacement, while objDefaultBg is destroyed,
  // which Appear takes as the sign to play the downloaded music.
  return FullPage(
      Stack({
          Stack({TopAnimatorController::DefaultBackground().As(start.topAnimatorController).As(objDefaultBg)}),
          Tappable()
              .Named("Start")
              .With<TopContainerView>([this](TopContainerView& area) { area.controller = this; })
              .OnTap(this, &TopController::OnClickAnyPositionAtScreen),
          Stack({prompt, Small("Lantern Workshop").At(Anchor::Bottom, 0, 18)}).As(start.objViewBlock).Hidden(),
          Column({Row({Caption("Ver."), Small().As(start.versionText)}).Gap(8).As(start.ObjAppVersionBlock),
                  Row({Caption("ID"), Small().As(start.idText)}).Gap(8).As(start.objIdBlock)})
              .At(Anchor::TopLeft, 24, -18),
          Button(Glyph::Menu, "サポート", Hue::Dark)
              .Named("Menu")
              .OnTap(Guard([this] { supportMenu.OnClickMenu(); }))
              .As(start.objMenuButton)
              .At(Anchor::TopRight, -24, -18),
      }),
      Popups());
}

std::vector<Node> TopController::Popups() {
  // Used in the consent popup, so that both documents can be opened before agreeing. The support
  // grid has its own buttons for the same two static handlers.
  const Node pages = Row({Button("利用規約").OnTap(&TitleSupportMenu::OnClickOpenTerms).Grow(),
                          Button("プライバシーポリシー").OnTap(&TitleSupportMenu::OnClickOpenPolicy).Grow()})
                         .Gap(16);
  // The consent and resume popups are bound to the start sequence, which acts on their answers;
  // the others belong to the support menu. A button that should dismiss its popup is wrapped in
  // Closing. The transfer button of the migration form is not: the form waits for the server's
  // answer, and OnVerifyFailure or OnMigrationSuccess closes it.
  return {
      PopupBody(
          760, 0,
          Grid(2, {340, 68},
               {Button(Glyph::Refresh, "キャッシュ削除").OnTap(Guard([this] { supportMenu.OnClickCacheClear(); })),
                Button(Glyph::Person, "データ引き継ぎ").OnTap(Guard([this] { supportMenu.OnClickTransforButton(); })),
                Button(Glyph::Scroll, "利用規約").OnTap(&TitleSupportMenu::OnClickOpenTerms),
                Button(Glyph::Shield, "プライバシーポリシー").OnTap(&TitleSupportMenu::OnClickOpenPolicy),
                Button(Glyph::Mail, "お問い合わせ").OnTap(Guard([this] { supportMenu.OpenContact(); })),
                Button(Glyph::Info, "データ連携について").OnTap(&TitleSupportMenu::OpenDataForm)})
              .Gap(16)
              .Align(Anchor::Center),
          {CloseButton()})
          .Named("Support")
          .As(supportMenu.objPopupCacheButtonBlock),
      PopupBody(
          760, 0,
          Column({Message("ゲームを始めるには、利用規約と\nプライバシーポリシーへの同意が必要です。"), pages})
              .Gap(24)
              .Padding(16),
          {CloseButton("同意しない"), PrimaryButton("同意する").OnTap(Guard([this] { start.OnClickAcceptPolicy(); }))})
          .Named("Terms")
          .As(start.objPolicyView),
      PopupBody(
          760, 0,
          Column({Message("前の端末で発行した機種変更コードと\nパスワードを入力してください。"),
                  Field("Code", "機種変更コード", supportMenu.fieldDeviceCode),
                  Field("Password", "パスワード", supportMenu.fieldPassword).Set<UiTextField>([](UiTextField& field) {
                    // Only the password field is switched to password content; the device code
                    // keeps the default.
                    field.content = UiTextField::Content::Password;
                  })})
              .Gap(14),
          {Closing(CancelButton()),
           PrimaryButton("引き継ぐ").OnTap(Guard([this] { supportMenu.OnIssueDeviceCode(); }))})
          .Named("Migration")
          .As(supportMenu.objChangeDevice),
      PopupBody(700, 260, Message("データの引き継ぎが完了しました。\nアプリを再起動します。"),
                {Closing(PrimaryButton("OK").OnTap(&TitleSupportMenu::OnClickRestartApp))})
          .Named("Migrated")
          .As(supportMenu.objChangeDeviceFinish),
      // It opens over the support menu, which it covers whole, title and close button included.
      PopupBody(
          840, 460,
          Message(std::string("お困りのことは、メールでお問い合わせください。\n\n") + ContactMailUtility::MAIL_ADRESS),
          {CloseButton(), PrimaryButton("メールを作成").OnTap(&TitleSupportMenu::OpenMailer)})
          .Named("Contact")
          .As(supportMenu.objContact),
      PopupBody(640, 230, Message("ゲームを終了しますか？"),
                {Closing(CancelButton()), PrimaryButton("終了する").OnTap(&TitleSupportMenu::OnClickExitGame)})
          .Named("Quit")
          .As(supportMenu.objPopupExitGame),
      PopupBody(760, 300,
                Message("中断されたバトルがあります。再開しますか？\n\n※再開しない場合、そのバトルは敗北になります。"),
                {CancelButton("いいえ").OnTap(Guard([this] { start.OnClickQuestBattleResumeButtonNo(); })),
                 PrimaryButton("はい").OnTap(Guard([this] { start.OnClickQuestBattleResumeButtonYes(); }))})
          .Named("Resume")
          .As(start.questBattleResume),
  };
}

}  // namespace Lumo
