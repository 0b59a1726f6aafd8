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

Node Field(std::string name, std::string caption, Ref<UiTextField>& field) {
  return Column({Caption(std::move(caption)), TextField("タップして入力", 64).Named(std::move(name)).As(field)}).Gap(4);
}

}  // namespace

Node TopController::Layout() {
  isContainHeader = false;
  bgLoadType = BgLoadType::Clear;
  const Node prompt = Stack({Image(Art::Glow()).Fitted(Fit::Stretch).Tint(Palette::Night),
                             Title("タップしてスタート").Do(Fading(1, 0.5f, 0.9f, {.style = TweenStyle::PingPong}))})
                          .Size(620, 110)
                          .At(Anchor::Bottom, 0, 120)
                          .As(objTouchScreen);
  return FullPage(Stack({
                      Stack({TopAnimatorController::DefaultBackground().As(topAnimatorController).As(objDefaultBg)}),
                      Tappable()
                          .Named("Start")
                          .With<TopContainerView>([this](TopContainerView& area) { area.controller = this; })
                          .OnTap(this, &TopController::OnClickAnyPositionAtScreen),
                      Stack({prompt, Small("Lantern Workshop").At(Anchor::Bottom, 0, 18)}).As(objViewBlock).Hidden(),
                      Column({Row({Caption("Ver."), Small().As(versionText)}).Gap(8).As(ObjAppVersionBlock),
                              Row({Caption("ID"), Small().As(idText)}).Gap(8).As(objIdBlock)})
                          .At(Anchor::TopLeft, 24, -18),
                      Button(Glyph::Menu, "サポート", Hue::Dark)
                          .Named("Menu")
                          .OnTap(this, &TopController::OnClickMenu)
                          .As(objMenuButton)
                          .At(Anchor::TopRight, -24, -18),
                  }),
                  Popups());
}

std::vector<Node> TopController::Popups() {
  const Node pages = Row({Button("利用規約").OnTap(&OnClickOpenTerms).Grow(),
                          Button("プライバシーポリシー").OnTap(&OnClickOpenPolicy).Grow()})
                         .Gap(16);
  return {
      PopupBody(760, 0,
                Grid(2, {340, 68},
                     {Button(Glyph::Refresh, "キャッシュ削除").OnTap(this, &TopController::OnClickCacheClear),
                      Button(Glyph::Person, "データ引き継ぎ").OnTap(this, &TopController::OnClickTransforButton),
                      Button(Glyph::Scroll, "利用規約").OnTap(&OnClickOpenTerms),
                      Button(Glyph::Shield, "プライバシーポリシー").OnTap(&OnClickOpenPolicy),
                      Button(Glyph::Mail, "お問い合わせ").OnTap(this, &TopController::OpenContact),
                      Button(Glyph::Info, "データ連携について").OnTap(&OpenDataForm)})
                    .Gap(16)
                    .Align(Anchor::Center),
                {CloseButton()})
          .Named("Support")
          .As(objPopupCacheButtonBlock),
      PopupBody(760, 0,
                Column({Message("ゲームを始めるには、利用規約と\nプライバシーポリシーへの同意が必要です。"), pages})
                    .Gap(24)
                    .Padding(16),
                {CloseButton("同意しない"), PrimaryButton("同意する").OnTap(this, &TopController::OnClickAcceptPolicy)})
          .Named("Terms")
          .As(objPolicyView),
      PopupBody(760, 0,
                Column({Message("前の端末で発行した機種変更コードと\nパスワードを入力してください。"),
                        Field("Code", "機種変更コード", fieldDeviceCode),
                        Field("Password", "パスワード", fieldPassword).Set<UiTextField>([](UiTextField& field) {
                          field.content = UiTextField::Content::Password;
                        })})
                    .Gap(14),
                {Closing(CancelButton()), PrimaryButton("引き継ぐ").OnTap(this, &TopController::OnIssueDeviceCode)})
          .Named("Migration")
          .As(objChangeDevice),
      PopupBody(700, 260, Message("データの引き継ぎが完了しました。\nアプリを再起動します。"),
                {Closing(PrimaryButton("OK").OnTap(&OnClickRestartApp))})
          .Named("Migrated")
          .As(objChangeDeviceFinish),
      // It opens over the support menu, which it covers whole, title and close button included.
      PopupBody(
          840, 460,
          Message(std::string("お困りのことは、メールでお問い合わせください。\n\n") + ContactMailUtility::MAIL_ADRESS),
          {CloseButton(), PrimaryButton("メールを作成").OnTap(&OpenMailer)})
          .Named("Contact")
          .As(objContact),
      PopupBody(640, 230, Message("ゲームを終了しますか？"),
                {Closing(CancelButton()), PrimaryButton("終了する").OnTap(&OnClickExitGame)})
          .Named("Quit")
          .As(objPopupExitGame),
      PopupBody(760, 300,
                Message("中断されたバトルがあります。再開しますか？\n\n※再開しない場合、そのバトルは敗北になります。"),
                {CancelButton("いいえ").OnTap(this, &TopController::OnClickQuestBattleResumeButtonNo),
                 PrimaryButton("はい").OnTap(this, &TopController::OnClickQuestBattleResumeButtonYes)})
          .Named("Resume")
          .As(questBattleResume),
  };
}

}  // namespace Lumo
