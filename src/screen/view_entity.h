// The pictures, templates, colours and timings that card and item views share, and the clocks that make every icon
// on a screen fade in step.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/animation/tweener.h"
#include "engine/ui/node.h"

namespace Lumo {

enum class Attribute;

class ViewEntity : public SingletonSceneAgent<ViewEntity> {
 public:
  using Sprites = std::vector<Shared<Sprite>>;
  struct ClassGearSprite {
    Sprites spriteBg;  // By rarity.
    Shared<Sprite> spriteBgMask;
  };

  // These come from the catalogue, as "Prefabs/Common/" + ItemIcon, EnemyIcon, CardIcon, CardBig, CardDetail,
  // MusicIcon.
  ui::Node objItemBasePrefab, objEnemyBasePrefab, objCardBasePrefab, objCardBaseBigPrefab, objCardDetailPrefab,
      musicIconPrefab;

  // By character id.
  Sprites spriteCharaMiniIcon, spriteCharaIconBg;
  std::vector<ClassGearSprite> classGearSprite;
  // By attribute, with the all-rounder at 0.
  Sprites spriteIconAttribute;
  // By rarity, or by a player icon's grade.
  Sprites spriteIconAttributeFrame, spriteIconFrameRarity, spriteIconBarRarity, spriteIconBgRarity, spriteIconFrameItem,
      spriteIconFrameEnemy, spriteUserIconRarity, spriteSymbolRarity;
  Sprites spriteIconEvolutionLevel;
  Sprites spriteIconParameterType;  // HP, attack, defence, speed, critical rate, critical damage.
  Shared<Sprite> spriteIconAttributeMagicItem, spriteIconFrameRareBreak, spriteIconBarRareBreak,
      spriteIconAttributeFrameRareBreak, spriteIconEvoFrameRareBreak, spriteIconSuperEvolutionAttributeFrame;
  Shared<Sprite> spriteCardBgItemSupport, spriteCardBgItemGear, spriteIconMaterial, spriteIconSupport, spriteFreeCoin,
      spriteVirtualMoney, spriteFriendPoint, spriteUserIcon;

  // The opening and closing of screens.
  static constexpr float fAnimFirstDelay = 0.03f, fAnimMoveDelay = 0.04f, fAnimMoveDuration = 0.2f,
                         fAnimScaleDuration = 0.2f, fAnimAlphaDuration = 0.16f;
  static constexpr Ease animCurveMove = Ease::OutCubic, animCurveScale = Ease::OutBack,
                        animCurveQuestResultFade = Ease::OutQuad;
  static constexpr float fLongTapTime = 0.5f, fLongTapSpan = 24, fLongAlertTime = 2;
  // The press feedback of buttons.
  static constexpr Color colorButtonAnim = {0.35f, 0.3f, 0.2f, 1};
  static constexpr float fButtonAnimDuration = 0.3f, fButtonAnimScaleForwardDuration = 0.06f,
                         fButtonAnimScaleBackDuration = 0.12f;
  static constexpr Vec3 v3ButtonAnimScaleNormal = {1.06f, 1.06f, 1}, v3ButtonAnimScaleBig = {1.02f, 1.02f, 1};
  static constexpr float fDurationCardIconText = 2;
  // Of parameter texts.
  static constexpr Color colorBaseValue = Color::Hex(0xFFF8E8), colorTotalValue = Color::Hex(0x6CCBFF),
                         colorBonusValue = Color::Hex(0xFF9AC8), colorUpValue = Color::Hex(0x86E87A),
                         colorNgValue = Color::Hex(0xFF6B62), colorMaxValue = Color::Hex(0xFFB300),
                         colorNormalValue = Color::Hex(0xFFF8E8);

  // Each end of the text fade moves these on, and then raises the event.
  int enumCardFadeStep3 = 0;
  int enumCardFadeStep2 = 0;
  Event<> OnTextAnimationEnd;

  // The entry at `index`, or the nearest one when the list is too short.
  static Shared<Sprite> Pick(const Sprites& sprites, int index);

  ui::Node Layout();
  Shared<Sprite> GetAttributeSprite(Attribute attribute) const;
  Shared<Sprite> GetAttributeSprite(const std::string& attributeStr) const;
  float GetBaseCardTextAlpha() const { return alphaBaseCardText->Value(); }
  bool GetBaseCardTextViewing() const { return isBaseCardTextViewing; }
  float GetBaseAdvantageAttrImageAlpha() const { return alphaBaseAdvantageAttrImage->Value(); }
  Vec3 GetBaseAdvantageAttrImageScale() const { return scaleBaseAdvantageAttrImage->Value(); }
  static ui::Node ObjNewStuffGetPrefab();

 protected:
  // A battle has one of its own, and is still loaded when the shared scene comes back. So a second one is no duplicate:
  // it waits, and takes over when the first has gone.
  void OnCreate() override { Instance(); }

 private:
  void OnFrame() override { Instance(); }
  void LoadTemplates();
  void DrawSprites();
  void EndAnimBaseCardtext();
  void EndAnimBaseAdvantageAttrImage();

  Ref<TweenAlpha> alphaBaseCardText;
  Ref<TweenAlpha> alphaBaseAdvantageAttrImage;
  Ref<TweenScale> scaleBaseAdvantageAttrImage;
  bool isBaseCardTextViewing = false;
};

}  // namespace Lumo
