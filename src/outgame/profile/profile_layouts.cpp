#include "engine/ui/controls.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/profile/user_info_controller.h"
#include "presentation/character/lip_sync.h"
#include "presentation/character/outgame_rich_spine_view.h"
#include "screen/background/speech_bubble.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node UserInfoCharacterSpineView::Layout() {
  return Stack({Pressable(View<OutgameRichSpineView>()
                              .With<OutgameRichSpineVoiceLipSync>()
                              .As(richSpineView)
                              .Size(1000, 1000)
                              .At(Anchor::Top, 0, 40),
                          UiSound::Cue::None)
                    .Named("Character")
                    .OnTap(this, &UserInfoCharacterSpineView::OnClickCharacter),
                View<SpeechBubble>().As(speechBubble).At(Anchor::Bottom, 0, 20)});
}

Node UserInfoNamePopup::Layout() {
  return PopupBody(
      640, 0,
      Column({Hint("10文字以内で入力してください。"),
              TextField("名前を入力", 0).Named("Name").As(userName).OnTap(this, &UserInfoNamePopup::OnSelect),
              Small().As(alertText).Height(26)})
          .Gap(12),
      {PrimaryButton("決定").OnTap(this, &UserInfoNamePopup::EditUserNameAction)});
}

Node UserInfoBirthPopup::Layout() {
  return PopupBody(
      640, 0,
      Column({Hint("誕生日を選んでください。"), Row({DropDown().Named("Month").As(birthDropdown).Width(220),
                                                     DropDown().Named("Day").As(dayDropdown).Width(220)})
                                                    .Gap(20)
                                                    .Align(Anchor::Center)})
          .Gap(16),
      {PrimaryButton("OK").OnTap(this, &UserInfoBirthPopup::SetBirthDayAction)});
}

Node UserInfoController::Layout() {
  headeName = "プレイヤー情報";
  explainText = "各種プレイヤー情報をみることができます。";
  UseBackground("bg_room");
  const auto line = [](std::string name, Node value) { return Stat(std::move(name), std::move(value)).Height(48); };
  Node name = Row({Label().Bold().Plain().As(userNameText).Grow(),
                   SmallButton("名前変更").Named("Rename").OnTap(this, &UserInfoController::OnClickName)})
                  .Gap(12)
                  .Height(48);
  Node experience = Column({line("レベル", Number().As(level)), line("次のレベルまで", Number().As(NextlevelExpText)),
                            Gauge(Hue::Green).As(levelSlider).Height(14)})
                        .Gap(6);
  Node looks =
      Row({Button(Column({Image().Size(96, 96).As(imagePlayerIcon), Small("アイコン変更").Align(Anchor::Center)})
                      .Gap(4)
                      .Align(Anchor::Center),
                  Hue::Blue)
               .Named("Icon")
               .OnTap(this, &UserInfoController::OnClickUserIcon)
               .Size(180, 150)
               .As(userIconButton),
           Button(Column({View<UserSymbolView>().As(symbolView), Small("称号変更").Align(Anchor::Center)})
                      .Gap(12)
                      .Align(Anchor::Center),
                  Hue::Blue)
               .Named("Symbol")
               .OnTap(this, &UserInfoController::OnClickUserSymbol)
               .Size(300, 150)
               .As(userSymbolButton)})
          .Gap(16)
          .Align(Anchor::Left);
  Node info = Panel(Column({name, experience, line("思い出", Number().As(music)),
                            Row({SmallButton("誕生日の設定")
                                     .Named("Birthday")
                                     .OnTap(this, &UserInfoController::OnClickBirthday)
                                     .Width(260)})
                                .Align(Anchor::Left),
                            looks})
                        .Gap(12))
                  .Padding(24, 18);
  return Page(Stack({View<UserInfoCharacterSpineView>().As(characterSpineView).Size(560, 602).At(Anchor::Left, 20, 0),
                     FromRight(std::move(info)).Width(620).At(Anchor::Right, -30, 0)}),
              {View<UserInfoNamePopup>().As(namePopupView).As(userNamePopup),
               View<UserInfoBirthPopup>().As(birthPopupView).As(birthPopup)});
}

}  // namespace Lumo
