/*
 * Builds the templates of the battle's effects out of small timed pieces such as Pop, Burst and
 * Drift. One table gives each attribute its colour and shard, and the hits and the attack looks
 * draw on it through ElementOf, so a change there reaches them all. General, Skills and Conditions
 * return lists in which the name identifies an effect, while Hits returns one list in the order of
 * the table. Repeated looks go through local helpers: Hit, Aura, Enchant and AddCondition.
 */
#include "battle/presentation/effect_library.h"

#include "base/seq.h"
#include "battle/presentation/effect_components.h"
#include "battle/presentation/effect_pieces.h"
#include "engine/animation/animator.h"
#include "theme/palette.h"

namespace Lumo::EffectLibrary {
namespace {

using namespace fx;
using enum Shape;

constexpr Color kWhite = Color::White();
constexpr Color kDust = Color::Hex(0xe8dcc0, 0.8f);
constexpr Color kHeal = Color::Hex(0x62f09a);
constexpr Color kShadow = Color::Hex(0x38205c);

// Hit uses all three fields; Eruption takes the colour and the shard but sets its own drift. fall
// is signed: flames, bubbles and hearts have it negative, rocks and drops positive.
struct Element {
  Color color;
  Shape shard;
  float fall;
};

// By attribute.
constexpr Element kElements[] = {
    {Color::Hex(0xffe9b0), Sparkle, 0},  {Color::Hex(0xff7030), Flame, -500}, {Color::Hex(0x40b4ff), Drop, 900},
    {Color::Hex(0x58e070), Leaf, 100},   {Color::Hex(0xd09848), Rock, 1200},  {Color::Hex(0xffe060), Sparkle, 0},
    {Color::Hex(0xa858f0), Crescent, 0}, {Color::Hex(0xff4868), Star, 300},   {Color::Hex(0x40e0d0), Bubble, -200},
    {Color::Hex(0xff88d0), Heart, -200}, {Color::Hex(0xb8c0ff), Bolt, 0},
};

// The attribute's number is the index, so the table's order must follow the enum. A number past
// the end gets entry 0, and so does a negative one, which turns into a huge size_t.
const Element& ElementOf(UnitAttribute attribute) {
  const auto index = static_cast<size_t>(attribute);
  return kElements[index < std::size(kElements) ? index : 0];
}

ui::Node Hit(const Element& element, bool isCritical) {
  // The other measures follow from this one. A normal hit has a glow of 280 and a burst of 672, a
  // critical one 420 and 1008. The last two sparkles are a long and a short bar, 364 by 61.6 and
  // 61.6 by 252 for a normal hit, turned by the same 30 degrees to form a tilted cross.
  const float size = isCritical ? 420 : 280;
  return Effect(
      "eff_Hit",
      {Pop(Glow, element.color.WithAlpha(0.7f), {size, size}, 0.35f), Pop(Ring, element.color, {size, size}, 0.4f),
       Burst(element.shard, element.color, isCritical ? 18 : 10, size * 2.4f, 54, element.fall),
       Burst(Sparkle, kWhite, 7, size * 2, 40), Pop(Sparkle, kWhite, {size * 1.3f, size * 0.22f}, 0.2f).Rotation(30),
       Pop(Sparkle, kWhite, {size * 0.22f, size * 0.9f}, 0.2f).Rotation(30)},
      isCritical ? "se_hit_critical" : "se_hit");
}

// Signs that rise or sink through a unit, inside a ring of their colour.
ui::Node Aura(std::string name, Shape sign, Color color, bool rises, std::string sound) {
  // The direction and the starting height change together: rising signs start at -50 and drift by
  // 230, sinking ones start at 90 and drift by -230, so both cross the middle of the unit. The
  // white sparkles go the same way at about half that figure.
  return Effect(
      std::move(name),
      {Pop(Glow, color.WithAlpha(0.55f), {300, 380}, 0.8f, 0.7f),
       Flat(Pop(Ring, color, {300, 300}, 0.8f)).Position({0, -105, 0}),
       Drift(sign, color, {170, 110}, rises ? 230 : -230, 50, 18, 0.5f).Position({0, rises ? -50.f : 90.f, 0}),
       Drift(Sparkle, kWhite, {190, 190}, rises ? 120 : -120, 26, 18, 0.5f)},
      std::move(sound));
}

// The flash on a unit that begins a skill.
ui::Node Enchant(std::string name, float size) {
  // Ring, sparkle and burst scale with size, but the burst keeps its 12 pieces and their 34. At
  // 380 the sparkle is 456 by 114 and the burst 532; at 760 these double.
  return Effect(std::move(name),
                {Pop(Ring, Palette::Gold, {size, size}, 0.5f), Pop(Sparkle, kWhite, {size * 1.2f, size * 0.3f}, 0.35f),
                 Burst(Sparkle, Palette::Gold, 12, size * 1.4f, 34)},
                "se_magic");
}

// Most ailments come in a second, larger size.
void AddCondition(std::vector<ui::Node>& prefabs, const std::string& stem, const std::vector<ui::Node>& pieces) {
  // The pieces are wrapped in a stack so that the scale also stretches their offsets. A sign
  // placed at (44, 48) ends up at about (57, 62) in the first size and (106, 115) in the second.
  prefabs.push_back(Effect("eff_Cond_" + stem + "_01", {ui::Stack(pieces).Position({}).Scale(1.3f)}));
  prefabs.push_back(Effect("eff_Cond_" + stem + "_02", {ui::Stack(pieces).Position({}).Scale(2.4f)}));
}

}  // namespace

std::vector<ui::Node> General() {
  // Shared by the shield of the Cut effect and the shards of the Through effect, so a broken guard
  // flies apart in the colour of a whole one.
  const Color guard = Color::Hex(0x80d0ff);
  // The targeting mark is the one entry made without Pop, Burst or Drift, so its piece is given no
  // duration here.
  return {
      Effect("eff_Act_Crushing_01",
             {Pop(Glow, kShadow, {340, 340}, 0.6f), Burst(Disc, kShadow.WithAlpha(0.8f), 14, 380, 90, -160),
              Drift(Sparkle, Palette::Gold, {160, 140}, 200, 32, 26, 0.5f)},
             "se_defeat"),
      Effect("eff_Act_Common01_Dash_01", {Burst(Disc, kDust, 12, 300, 80, -120)}),
      Effect("eff_smoke_release_01", {Burst(Disc, kDust, 16, 220, 100, -160)}),
      Effect("eff_Hit_Common01_Damage_Cut_01", {Pop(Shield, guard, {220, 240}, 0.7f, 0.7f)}),
      Effect("eff_Hit_Common01_Through_01",
             {Pop(Shield, Palette::Red, {220, 240}, 0.25f, 0.9f), Burst(Rock, guard, 12, 640, 48, 700)}),
      Effect("eff_invincible_01",
             {Pop(Ring, Palette::Gold, {330, 330}, 0.8f, 0.85f), Pop(Shield, Palette::Gold, {220, 240}, 0.8f, 0.7f)}),
      Effect("eff_targeting_01", {Flat(Spin(Still(Sight, Palette::Red, {240, 240}), 2))}),
  };
}

std::vector<ui::Node> Skills() {
  // Resurrection is an Aura with a beam added. With a centred pivot, a beam 760 high placed at 270
  // has its foot at -110, close to the ring at -105.
  return {
      Enchant("eff_Act_Enchant_01", 380),
      Enchant("eff_Act_Enchant_02", 760),
      Effect("eff_Skill_Movement_Enemy_01",
             {Pop(Glow, kShadow, {620, 620}, 1.4f), Spin(Pop(Rune, Palette::Red, {380, 380}, 1.4f), 4),
              Burst(Bolt, Palette::Violet, 14, 520, 60)},
             "se_debuff"),
      Aura("eff_Hit_Common01_Buff_01", ArrowUp, Palette::Orange, true, "se_buff"),
      Aura("eff_Hit_Common01_Debuff_01", ArrowDown, Color::Hex(0x7860e8), false, "se_debuff"),
      Aura("eff_Hit_Common01_Heal_01", Cross, kHeal, true, "se_heal"),
      Aura("eff_Hit_Common01_Cooltime_Dec_Char_01", Clock, Palette::Blue, true, "se_buff"),
      Aura("eff_Hit_Common01_Cooltime_Inc_Char_01", Clock, Palette::Red, false, "se_debuff"),
      Aura("eff_Hit_Common01_Resurrection_01", Star, Palette::Gold, true, "se_heal")
          .Add(Pop(Beam, Color::Hex(0xfff4c0), {260, 760}, 1.1f, 0.8f).Position({0, 270, 0})),
  };
}

std::vector<ui::Node> Conditions() {
  // The star is moved out to 76 inside an inner stack, and the turn is applied to the stack.
  // Turning the star itself would only tilt it in place; this way indexes 0, 1 and 2 land at 0,
  // 120 and 240 degrees on a circle.
  const auto orbiting = [](int index) {
    return ui::Stack({Still(Star, Palette::Gold, {56, 56}).Position({76, 0, 0})}).Position({}).Rotation(120.f * index);
  };
  // These three have only the first size. For the stun, the squash to 0.55 must stay outside the
  // Spin: the stars then follow a level ellipse, 76 to the side and about 42 up, instead of an
  // ellipse that turns with them.
  std::vector<ui::Node> prefabs = {
      Effect("eff_Cond_Silence_01", {Pulse(Still(Hush, kWhite, {64, 64}).Position({70, 40, 0}), 1.2f)}),
      Effect(
          "eff_Cond_Stun_01",
          {ui::Stack({Spin(ui::Stack(ui::Repeat(3, orbiting)).Position({}), 1.2f)}).Position({}).Scale({1, 0.55f, 1})}),
      Effect("eff_Cond_Protection_01", {Pulse(Still(Shield, Palette::Blue, {200, 220}), 1.6f)}),
  };
  AddCondition(prefabs, "Poison", {Drift(Bubble, Color::Hex(0xb040e0), {90, 20}, 70, 38, 7)});
  AddCondition(prefabs, "Burn",
               {Drift(Flame, Color::Hex(0xff6020), {120, 120}, 110, 60, 10),
                Drift(Flame, Palette::Gold, {100, 100}, 130, 34, 8)});
  AddCondition(prefabs, "Paralysis", {Drift(Bolt, Color::Hex(0xfff040), {150, 160}, 12, 58, 5)});
  // The stem enters the name as written, so this gives "eff_Cond_sleep_01" with a small s. Evening
  // out the spelling would change the name that callers have to ask for.
  AddCondition(prefabs, "sleep", {Drift(Sleep, Color::Hex(0x5088ff), {30, 10}, 80, 44, 2.2f).Rotation(-12)});
  AddCondition(prefabs, "Provoke", {Pulse(Still(Anger, Color::Hex(0xf03030), {60, 60}).Position({44, 48, 0}), 0.5f)});
  AddCondition(prefabs, "Fear", {Drift(Drop, Color::Hex(0x6078e8), {110, 30}, -60, 30, 5).Position({0, 50, 0})});
  AddCondition(prefabs, "Madness",
               {Drift(Glow, Color::Hex(0xe01830, 0.8f), {130, 130}, 130, 120, 10),
                Drift(Anger, Palette::Red, {140, 100}, 60, 40, 2)});
  AddCondition(prefabs, "Darkness", {Drift(Disc, Color::Hex(0x140c20, 0.85f), {90, 24}, 14, 84, 9)});
  AddCondition(prefabs, "Charm", {Drift(Heart, Color::Hex(0xff60a8), {100, 20}, 70, 42, 4)});
  return prefabs;
}

std::vector<ui::Node> Hits(bool isCritical) {
  // The place in the list stands for the attribute. All of these templates share the name
  // "eff_Hit", so a search by name could not tell them apart.
  return seq::Select(kElements, [&](const Element& element) { return Hit(element, isCritical); });
}

UnitAttribute ElementNamed(const std::string& name) {
  constexpr std::array kNames = {"fire", "water", "wind", "soil", "light", "dark"};
  // Entry 0 of the table has no name here, hence the 1 added: "fire" has index 0 and becomes 1,
  // the flame entry, and "dark" becomes 6, the crescent. The names must keep the order of entries
  // 1 to 6.
  return static_cast<UnitAttribute>(seq::IndexOf(kNames, name) + 1);
}

Color ColorOf(UnitAttribute element) { return ElementOf(element).color; }

ui::Node Slash(UnitAttribute element) {
  // The white crescent is smaller and gone after 0.22 s, so the larger one in the element's colour
  // is the last to be seen, up to 0.3 s.
  return Effect("eff_Slash",
                {Pop(Crescent, ColorOf(element), {230, 340}, 0.3f, 0.6f).Rotation(-18),
                 Pop(Crescent, kWhite, {180, 290}, 0.22f, 0.6f).Rotation(-18)},
                "se_slash");
}

ui::Node Missile(UnitAttribute element) {
  // The controller keeps its default type, AimAtTarget, so the missile turns only when SetTarget
  // is called. A target straight to the right gives 0 degrees, which fits a dart drawn facing
  // right.
  return Effect("eff_Missile", {Still(Glow, ColorOf(element), {240, 110}), Still(Dart, kWhite, {170, 70})}, "se_shoot")
      .With<BattleEffectAdjustRotateController>();
}

ui::Node Muzzleflash(UnitAttribute element) {
  // Named without a sound; the missile template carries "se_shoot".
  return Effect("eff_Muzzleflash",
                {Pop(Glow, ColorOf(element), {170, 170}, 0.35f), Pop(Rune, ColorOf(element), {80, 190}, 0.5f),
                 Pop(Sparkle, kWhite, {130, 130}, 0.25f)});
}

ui::Node Eruption(UnitAttribute element) {
  const Element& look = ElementOf(element);
  // The beams pivot at the middle of their lower edge, so their heights of 620 and 520 go up from
  // the ground instead of half below it.
  return Effect("eff_Eruption",
                {Flat(Spin(Pop(Rune, look.color, {380, 380}, 0.9f), 3)),
                 Pop(Beam, look.color, {300, 620}, 0.7f, 0.7f, 0.08f).Pivot({0.5f, 0}),
                 Pop(Beam, kWhite, {120, 520}, 0.5f, 0.6f, 0.1f).Pivot({0.5f, 0}),
                 Drift(look.shard, look.color, {210, 40}, 460, 54, 36, 0.4f)},
                "se_magic");
}

ui::Node Casting(UnitAttribute element) {
  // Shares the flat, spinning rune with Eruption, but lets plain sparkles rise in place of the
  // element's shards, so elements differ here by colour alone.
  return Effect("eff_Casting",
                {Flat(Spin(Pop(Rune, ColorOf(element), {340, 340}, 1.1f), 3)),
                 Drift(Sparkle, ColorOf(element), {220, 40}, 260, 36, 24, 0.6f)},
                "se_magic");
}

}  // namespace Lumo::EffectLibrary
