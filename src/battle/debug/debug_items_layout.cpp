/*
 * Builds the widget trees for item cells on the debug pages. Most layouts hand a title and a list
 * of captioned values to Box, which breaks them into rows, while the log and option cells place
 * their widgets by hand. As ties each value widget to a member reference of the controller, so a
 * layout fixes where a value stands and the text is filled in elsewhere. Nothing here reads battle
 * data.
 */
#include "battle/debug/debug_items.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace DebugItem {

constexpr int kFieldsPerRow = 3;

// value is the member reference that As ties to the text widget, so two fields of one item need
// different ones. The text grows into whatever the caption leaves of width.
Node Field(const char* name, Ref<UiText>& value, float width) {
  return Row({Caption(name).FontSize(TypeSize::Tiny), Small().FontSize(TypeSize::Tiny).As(value).Grow()})
      .Gap(6)
      .Width(width);
}

// The title forms the first line and the fields follow in order, three to a line. Eleven fields
// give lines of 3, 3, 3 and 2; an empty list leaves the title alone.
Node Box(const char* title, std::vector<Node> fields) {
  std::vector<Node> lines = {Small(title).TextColor(Palette::Gold)};
  for (size_t at = 0; at < fields.size(); at += kFieldsPerRow) {
    std::vector<Node> line;
    // The min stops the last line at the end of the list: with 11 fields and at = 9 the loop takes
    // 9 and 10 only.
    for (size_t i = at; i < std::min(fields.size(), at + kFieldsPerRow); ++i) line.push_back(fields[i]);
    lines.push_back(Row(std::move(line)).Gap(8));
  }
  return Cell(Column(std::move(lines)).Gap(2).Padding(10, 6));
}

}  // namespace DebugItem

using DebugItem::Box;
using DebugItem::Field;

Node DebugUnitInfoItemController::Layout() {
  return Box("ユニット",
             {Field("Name", TextName), Field("Avatar", TextAvater), Field("Lv", TextLevel), Field("HP", TextHp),
              Field("ATK", TextAtk), Field("DEF", TextDef), Field("SPD", TextSpd), Field("CTR", TextCtr),
              Field("CTD", TextCtd), Field("Attr", TextAttribute), Field("Tribe", TextTribe)});
}

Node DebugAllyInfoItemController::Layout() {
  // Width 408 replaces the default for this field. Box counts fields, not widths, so a wide one
  // still takes one of the three places in its line.
  return Box("味方", {Field("Id", TextId), Field("Chara", TextCharacter), Field("SpRatio", TextSpdRatio),
                      Field("SpFixed", TextSpdFixed), Field("Card", TextCardImage, 408)});
}

Node DebugEnemyInfoItemController::Layout() {
  return Box("敵",
             {Field("Id", TextId), Field("Size", TextSize), Field("Type", TextEnemyType), Field("Elite", TextElite)});
}

Node DebugSkillDataItemController::Layout() {
  return Box("必殺技", {Field("Id", TextId), Field("Name", TextName, 408), Field("Lv", TextSkillLevel),
                        Field("Cool", TextCoolTime), Field("Recast", TextRecastTime)});
}

Node DebugConditionalSkillDataItemController::Layout() {
  return Box("条件発動", {Field("Id", TextId), Field("Name", TextName, 408), Field("Cond", TextConditions),
                          Field("Value", TextValue), Field("Pattern", TextPattern), Field("Times", TextTimes),
                          Field("Priority", TextPriority)});
}

Node DebugExAttackDataItemController::Layout() {
  return Box("EXアタック", {Field("Id", TextId), Field("Name", TextName, 408), Field("Damage", TextDamageMagnification),
                            Field("Status", TextStatus)});
}

Node DebugDamageTakenItemController::Layout() {
  return Box("被ダメ", {Field("Target", targetCountText), Field("Critical", criticalCountText),
                        Field("Counter", counterAttackCountText)});
}

Node DebugDamageAddedItemController::Layout() {
  return Box("与ダメ", {Field("Attack", attackCountText), Field("Additional", additionalAttackCountText)});
}

Node DebugUnitStateItemController::Layout() {
  return Box("ステート", {Field("Type", TextType, 408), Field("Turn", TextTurn), Field("Source", TextSource),
                          Field("From", TextFrom), Field("Id", TextId), Field("Attr", TextAttribute),
                          Field("Tribe", TextTribe), Field("Chara", TextCharacter), Field("Battle", TextBattle),
                          Field("Boss", TextBoss), Field("Value", TextValue)});
}

Node DebugLogItemController::Layout() {
  // The time has a fixed width of 190, so the messages of all entries start at the same place.
  return Cell(Row({Small().FontSize(TypeSize::Tiny).As(TextTimestamp).Width(190),
                   Small().FontSize(TypeSize::Tiny).Wrap().As(TextLog).Grow()})
                  .Gap(8)
                  .Padding(10, 6));
}

Node DebugOptionItemController::Layout() {
  // One check box supplies both toggle and label, so As is called on it twice.
  return Cell(Column({CheckBox(" ").As(toggle).As(label).FontSize(TypeSize::Tiny),
                      Row({DropDown().As(dropDown).Width(260), TextField("0").As(inputField).Width(200)}).Gap(8)})
                  .Gap(4)
                  .Padding(10, 6));
}

}  // namespace Lumo
