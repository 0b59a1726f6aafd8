/*
 * Declares the widgets of the costume screen: the list cell, the view with name plate, picture and
 * list, and the page around them. As() ties a widget to the member through which the controller
 * code later fills or toggles it. Taps on the plate and the picture go through the view to the
 * controller.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/voice/dress_room_controller.h"
#include "outgame/voice/popup_mission_condition.h"
#include "screen/popup/popup_condition.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node DressListPrefab::Layout() {
  // The press has no sound of its own because OnClick plays the confirm sound; a cue here would
  // add a second one.
  return Pressable(Stack({Image(Art::Cell()).As(background), Selection().As(objSelectBg).Hidden(),
                          Row({IconSlot(84).As(iconCommonEleObject), Label().Bold().As(textTitle).Grow(),
                               Icon(Glyph::Lock, 26, Palette::Muted).As(objLockIcon).Hidden()})
                              .Gap(12)
                              .Padding(12, 6)}),
                   UiSound::Cue::None)
      .Height(104)
      .OnTap(this, &DressListPrefab::OnClick);
}

Node DressRoomView::Layout() {
  const Node plate =
      Panel(Column({Label().FontSize(TypeSize::Large).Bold().As(textCharacterName), Small().As(textCharacterCv),
                    Spacer(), Button(Glyph::Speaker, "ボイス").Named("Voice").OnTap(Guard([this] {
                      // The view gets its controller in Initialize, so a tap before that does
                      // nothing.
                      if (controller) controller->OnClickVoice();
                    }))})
                .Gap(6))
          .Padding(18)
          .Width(320);
  const Node figure = Stack({Image().Fitted(Fit::Contain).As(imageCharacter).Hidden()})
                          .Named("Figure")
                          .OnTap(Guard([this] {
                            if (controller) controller->OnClickCharacterImage();
                          }))
                          .Grow();
  // The popups belong to the view but start hidden; PopupManager is given their objects when one
  // is opened.
  return Stack(
      {Row({FromLeft(plate), figure, FromRight(Panel(LoopList(8).As(scrolLoop)).Padding(12).Width(460))}).Gap(12),
       View<PopupCondition>().As(objPopupCondition).Hidden(),
       View<PopupMissionCondition>().As(objPopupMissionCondition).Hidden(),
       View<MissionReceiveResultView>().As(missionReceiveResultPrefab).Hidden()});
}

Node DressRoomController::Layout() {
  headeName = "着せ替え一覧";
  UseBackground("bg_room");
  return Page(View<DressRoomView>().As(dressRoomView));
}

}  // namespace Lumo
