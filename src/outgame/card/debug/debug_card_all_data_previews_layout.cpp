/*
 * Builds the widget trees of the card browser's preview panels and ties their nodes to the members
 * that the panels' other methods write through. The two button types share one checkbox shape,
 * while the avatar and voice panels each carry a toggle group that lets the chosen toggle be
 * switched off again. The lists of motions and voices start as empty named columns, since their
 * rows depend on the card chosen.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/card/debug/debug_card_all_data_previews.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Takes the Ref by reference so that the binding lands in the caller's own field; a copy would
// leave that field unbound.
Node Tiny(Ref<UiText>& text) { return Small().FontSize(TypeSize::Tiny).Wrap().As(text); }

// One control is bound twice, once for its state and once for its caption, which stays blank until
// a text is set.
Node Choice(Ref<UiToggle>& toggle, Ref<UiText>& label) {
  return CheckBox(" ").As(toggle).As(label).FontSize(TypeSize::Tiny);
}

}  // namespace

Node DebugCardAllAvatarAnimButton::Layout() {
  return Choice(toggle, label).OnToggle(this, &DebugCardAllAvatarAnimButton::OnClick).Width(200);
}

Node DebugCardAllDataVoiceButton::Layout() {
  return Choice(toggle, label).OnToggle(this, &DebugCardAllDataVoiceButton::OnClick).Width(200);
}

Node DebugCardAllDataStatusViewAvatar::Layout() {
  // The picture is drawn at 170 by 170 here although its side is 256 pixels; both are square, so
  // the avatar keeps its proportions.
  return Column({Row({Caption("アバター"), Tiny(textAvatarName).Grow(), Tiny(textAvatarMaterial).Grow()}).Gap(8),
                 Row({Image().Named("AvatarImage").As(rawImage).Size(170, 170),
                      Column({Row({Caption("速度"), TextField("1").Named("TimeScale").As(inputTimeScale).Width(90),
                                   CheckBox("停止").Named("Stop").OnToggle(
                                       this, &DebugCardAllDataStatusViewAvatar::OnclickStop)})
                                  .Gap(6),
                              Column().Gap(2).Named("Motions").As(transAnimGrid)})
                          .Gap(4)
                          .Grow()})
                     .Gap(8)
                     .Align(Anchor::TopLeft)})
      .Gap(4)
      .With<UiToggleGroup>([](UiToggleGroup& group) { group.allowSwitchOff = true; })
      .As(toggleGroup);
}

// The loading note shares the stack with the groups and starts hidden.
Node DebugCardAllDataStatusViewVoice::Layout() {
  return Stack({Column().Gap(4).Named("VoiceGroups").As(transGroups),
                Small("ボイスデータ読み込み中").Named("Loading").As(objLoadingCover).Hidden()})
      .With<UiToggleGroup>([](UiToggleGroup& group) { group.allowSwitchOff = true; })
      .As(toggleGroup);
}

Node DebugCardAllDataStatusViewVoice::GroupLayout(const std::string& title) {
  return Column({Small(title).FontSize(TypeSize::Tiny).TextColor(Palette::Gold), Column().Gap(2).Named("Grid")}).Gap(2);
}

Node DebugCardAllDataEventCardStatusView::Layout() {
  return Cell(Column({Row({Tiny(textName).Grow(), Tiny(textStars)}).Gap(6), Tiny(textSkill), Tiny(textStatus),
                      Tiny(textSkills), Row({Caption("ボーナス"), Tiny(textBonus).Grow()}).Gap(6)})
                  .Gap(3)
                  .Padding(10, 6))
      .Named("EventCard");
}

}  // namespace Lumo
