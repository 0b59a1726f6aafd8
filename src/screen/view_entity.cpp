/*
 * Builds the sprites, templates and animation clocks that card and item views share. Layout loads
 * the templates, draws the sprites into lists indexed by rarity, attribute or character, and
 * creates the tweens that the getters read, so it must run before any of them is used. Each
 * clock's finish handler restarts it, which keeps the fades cycling.
 */
#include "screen/view_entity.h"

#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/master/records/card.h"
#include "engine/scene/catalogue.h"
#include "theme/art.h"

namespace Lumo {
namespace {

// The end is inclusive: UpTo(4, f) calls f(0) to f(4) and returns five entries, so a value can
// serve directly as its index.
template <class F>
ViewEntity::Sprites UpTo(int last, F draw) {
  ViewEntity::Sprites sprites;
  for (int i = 0; i <= last; ++i) sprites.push_back(draw(i));
  return sprites;
}

// Each member of the cast has an emblem. Entry 0 stands for nobody.
Shared<Sprite> Emblem(int characterId) {
  struct Look {
    Glyph glyph;
    const char* light;
    const char* dark;
  };
  static constexpr std::array<Look, 9> kLooks = {{
      {Glyph::Person, "#a9a6c0", "#4c4a74"},
      {Glyph::Sword, "#ff9a5c", "#c8421e"},
      {Glyph::Shield, "#d6b27a", "#70502a"},
      {Glyph::Drop, "#8adcff", "#2868c8"},
      {Glyph::Wing, "#a4e88a", "#248a52"},
      {Glyph::Moon, "#b884f0", "#48208c"},
      {Glyph::Sparkle, "#ffe27a", "#d08c14"},
      {Glyph::Flame, "#ff7a86", "#9c1434"},
      {Glyph::Gear, "#ffc49a", "#b8643c"},
  }};
  // Ids from 9 up fall back to entry 0, while at() throws for a negative one.
  const Look& look = kLooks.at(characterId < static_cast<int>(kLooks.size()) ? characterId : 0);
  return Art::Orb(look.glyph, look.light, look.dark);
}

// One lit diamond for each level of awakening.
Shared<Sprite> AwakeningMarks(int level) {
  std::string marks;
  // Centres fall at x = 12, 36, 60 and 84, which fills the width of 96. Level 2 lights the first
  // two, and level 0 none.
  for (int i = 0; i < 4; ++i)
    marks += Format(R"(<path d="M{0} 2l10 12-10 12-10-12z" fill="{1}" stroke="#e9cf94" stroke-width="1.5"/>)",
                    12 + 24 * i, i < level ? "#5fd8ff" : "#1c1a38");
  return Art::Draw(96, 28, marks);
}

}  // namespace

ui::Node ViewEntity::Layout() {
  LoadTemplates();
  DrawSprites();
  // The curve starts and ends at 0, so a restart causes no jump. With a duration of 2, the text
  // rises until 0.24, holds until 1.76 and then fades.
  const AnimationCurve animCurveCardIconText = {{0, 0}, {0.12f, 1}, {0.88f, 1}, {1, 0}};
  return ui::Stack({
      ui::Stack()
          .Do(Fading(0, 1, fDurationCardIconText,
                     {.curve = animCurveCardIconText, .onFinished = Method(this, &ViewEntity::EndAnimBaseCardtext)}))
          .As(alphaBaseCardText),
      ui::Stack()
          .Do(Scaling(1, 1.7f, 1))
          .As(scaleBaseAdvantageAttrImage)
          .Do(Fading(1, 0, 1, {.onFinished = Method(this, &ViewEntity::EndAnimBaseAdvantageAttrImage)}))
          .As(alphaBaseAdvantageAttrImage),
  });
}

void ViewEntity::LoadTemplates() {
  const Catalogue& catalogue = Catalogue::Get();
  objItemBasePrefab = catalogue.Template("Prefabs/Common/ItemIcon");
  objEnemyBasePrefab = catalogue.Template("Prefabs/Common/EnemyIcon");
  objCardBasePrefab = catalogue.Template("Prefabs/Common/CardIcon");
  objCardBaseBigPrefab = catalogue.Template("Prefabs/Common/CardBig");
  objCardDetailPrefab = catalogue.Template("Prefabs/Common/CardDetail");
  musicIconPrefab = catalogue.Template("Prefabs/Common/MusicIcon");
}

ui::Node ViewEntity::ObjNewStuffGetPrefab() { return Catalogue::Get().Template("Prefabs/Card/NewStuffGet"); }

void ViewEntity::DrawSprites() {
  // Must match the last index of the emblem table; a higher id would only repeat the emblem of
  // entry 0.
  constexpr int kLastCharacterId = 8;
  spriteIconAttribute = UpTo(10, Art::AttributeOrb);
  spriteIconAttributeFrame = UpTo(Art::kMaxRarity, Art::RarityRing);
  // The frames are drawn once; the four lists are copies that share the same sprites.
  spriteIconFrameRarity = spriteIconFrameItem = spriteIconFrameEnemy = spriteUserIconRarity =
      UpTo(Art::kMaxRarity, Art::RarityFrame);
  spriteIconBarRarity = spriteSymbolRarity = UpTo(Art::kMaxRarity, Art::RarityPlate);
  spriteIconBgRarity = UpTo(Art::kMaxRarity, Art::RarityGround);
  spriteIconEvolutionLevel = UpTo(4, AwakeningMarks);
  for (const Glyph glyph : {Glyph::Heart, Glyph::Sword, Glyph::Shield, Glyph::Wing, Glyph::Target, Glyph::Bolt})
    spriteIconParameterType.push_back(Art::Icon(glyph));

  spriteCharaMiniIcon = UpTo(kLastCharacterId, Emblem);
  spriteCharaIconBg.assign(kLastCharacterId + 1, Art::RarityGround(2));
  // Copies spriteIconBgRarity, so this has to come after the line that fills it.
  classGearSprite.assign(kLastCharacterId + 1, {spriteIconBgRarity, Art::Rays()});

  spriteIconFrameRareBreak = spriteIconEvoFrameRareBreak = Art::RarityFrame(Art::kRareBreak);
  spriteIconBarRareBreak = Art::RarityPlate(Art::kRareBreak);
  spriteIconAttributeFrameRareBreak = Art::RarityRing(Art::kRareBreak);
  spriteIconSuperEvolutionAttributeFrame = Art::RarityRing(Art::kMaxRarity);
  spriteIconAttributeMagicItem = spriteIconSupport = Art::Orb(Glyph::Book, "#c8b8e8", "#5c4a8c");
  spriteIconMaterial = Art::Orb(Glyph::Sparkle, "#a9f0ff", "#3f86e0");
  spriteCardBgItemSupport = Art::RarityGround(1);
  spriteCardBgItemGear = Art::RarityGround(2);
  spriteFreeCoin = Art::Gem();
  spriteVirtualMoney = Art::Coin();
  spriteFriendPoint = Art::FriendPoint();
  spriteUserIcon = Emblem(0);
}

Shared<Sprite> ViewEntity::Pick(const Sprites& sprites, int index) {
  // With five entries, index 7 gives entry 4 and -1 gives entry 0. An empty list gives null, so
  // callers must allow for that.
  return sprites.empty() ? nullptr : sprites[Clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
}

Shared<Sprite> ViewEntity::GetAttributeSprite(Attribute attribute) const {
  // The all-rounder is mapped to 0 and the others use their enum value; at() throws for anything
  // above 10, the last orb drawn.
  return spriteIconAttribute.at(attribute == Attribute::AllRounder ? 0 : static_cast<int>(attribute));
}

Shared<Sprite> ViewEntity::GetAttributeSprite(const std::string& attributeStr) const {
  // An unknown name is logged and gives null instead of a substitute orb.
  if (Attribute attribute{}; CommonConst::TryToAttribute(attributeStr, attribute)) return GetAttributeSprite(attribute);
  Debug::LogError("attribute=>" + attributeStr + " に該当するAttributeが見つかりませんでした");
  return nullptr;
}

void ViewEntity::EndAnimBaseCardtext() {
  isBaseCardTextViewing = !isBaseCardTextViewing;
  alphaBaseCardText->Restart();
  // Both counters advance before the event is raised, so listeners read the new steps. One runs 0,
  // 1, 2 and the other 0, 1, so the pair repeats after six fades.
  enumCardFadeStep3 = (enumCardFadeStep3 + 1) % 3;
  enumCardFadeStep2 = (enumCardFadeStep2 + 1) % 2;
  OnTextAnimationEnd();
}

void ViewEntity::EndAnimBaseAdvantageAttrImage() {
  // Only the alpha tween reports its end. Restarting both here keeps the growth to 1.7 in step
  // with the fade.
  alphaBaseAdvantageAttrImage->Restart();
  scaleBaseAdvantageAttrImage->Restart();
}

}  // namespace Lumo
