/*
 * Draws the parts that make up the larger views of a card, from the clip picture and rarity stars
 * to the status texts and level gauge. CardDetailView::SetUI turns its entity into a
 * ClassCardCommonData and passes it to EnhanceCharacterView::SetupUI, which spreads it over its
 * setters. The character toggle at the end stands apart and needs only a character id.
 */
#include "screen/card/card_parts.h"

#include "base/format.h"
#include "base/seq.h"
#include "core/debug.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "engine/ui/controls.h"
#include "screen/show_picture.h"
#include "screen/ui_sound.h"
#include "screen/view_entity.h"

namespace Lumo {

void CardClipBaseView::SetUI(const std::string& imagePath) {
  // Hidden until the picture arrives, unless keepsShownPicture lets the old one stay meanwhile. A
  // failed load hides it in either case.
  if (!keepsShownPicture || !imageChara->GetSprite()) imageChara->SetAlpha(0);
  // imagePath is captured by copy, because the failure callback may run after the caller's string
  // is gone.
  ShowPicture(imageChara, imagePath, Guard([this] { imageChara->SetAlpha(1); }), Guard([this, imagePath] {
                imageChara->SetAlpha(0);
                Debug::LogError("Failed to get sprite. imagePath : " + imagePath);
              }));
}

// Only the difference in stars is built or destroyed: going from 3 to 5 adds two.
void RarityParts::SetRarity(int rarity, int rareBreakCount) {
  const ViewEntity& shared = *ViewEntity::Instance();
  bg->SetSprite(rareBreakCount < 1 ? ViewEntity::Pick(shared.spriteIconBarRarity, rarity)
                                   : shared.spriteIconBarRareBreak);
  while (CurrentRarity() < rarity) starList.push_back(Instantiate(rarityStarPrefab, starsRoot));
  // The clamp to 0 ends the loop at an empty list; with rarity -1 it would otherwise go on and
  // call back() on nothing. Each star is destroyed before pop_back drops its reference.
  for (; CurrentRarity() > std::max(rarity, 0); starList.pop_back()) starList.back()->DestroyNow();
}

// None has a picture of its own here, the magic item's, rather than a hidden image.
void ElementParts::SetElement(Attribute element) {
  const ViewEntity& shared = *ViewEntity::Instance();
  elementImage->SetSprite(element == Attribute::None ? shared.spriteIconAttributeMagicItem
                                                     : shared.GetAttributeSprite(element));
}

void StatusParts::SetLevel(int lv) { textLv->SetText(Format("Lv.{0}", lv)); }

void StatusParts::SetStatus(int lv, int hp, int atk, int def, int spd, int bonusHp, int bounsAtk, int bonusDef,
                            int bonusSpd) {
  SetLevel(lv);
  CardLogic::SetColorTotalParameter(textHp, hp, bonusHp);
  CardLogic::SetColorTotalParameter(textAtk, atk, bounsAtk);
  CardLogic::SetColorTotalParameter(textDef, def, bonusDef);
  CardLogic::SetColorTotalParameter(textSpd, spd, bonusSpd);
}

void StatusParts::SetStatus(const std::string& lv, const std::string& hp, const std::string& atk,
                            const std::string& def, const std::string& spd) {
  textLv->SetText(lv);
  textHp->SetText(hp);
  textAtk->SetText(atk);
  textDef->SetText(def);
  textSpd->SetText(spd);
}

void LevelParts::Setup(int level, int maxLevel) {
  txtLevel->SetText(ToText(level));
  // Level 30 of 60 fills 0.5. Without the casts the integer division would give 0, and a maximum
  // of 0 leaves the gauge empty instead of dividing by it.
  imgGaugeExp->fillAmount = maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0;
}

void LevelParts::SetupUnKnown() {
  txtLevel->SetText("?");
  imgGaugeExp->fillAmount = 0;
}

// iCardMstId must be in the master data, and a gear card must have its detail entity, since both
// are read without a check.
void EnhanceCharacterView::SetupUI(const Shared<ClassCardCommonData>& data) {
  const Shared<CardMstRecord> master = CardMstModelRepository::Instance()->GetByCardId(data->iCardMstId);
  SetCharacterClip(data->type != CardType::gear ? data->strCardPath : data->cardDetailParamEntity->cardClipImageName);
  SetElement(data->Attribute);
  SetRarity(data->iRare, data->iRareBreak);
  SetCharacterNameText(master->cardName);
  SetCardNameText(master->cardSkillName);
  SetLockIcon(data->isLock);
  SetLimitBreakIcons(data->iLimitBreak);
}

// A preview has no clip picture, and then keeps the one that is shown.
void EnhanceCharacterView::SetCharacterClip(const std::string& path) {
  if (path.empty()) return;
  cardClipBaseView->Object()->Parent()->SetActive(true);
  cardClipBaseView->SetUI(path);
}

// A count of 2 enables icons 0 and 1; the record's default of -1 enables none.
void EnhanceCharacterView::SetLimitBreakIcons(int count) {
  for (int i = 0; i < seq::Size(limitBreakIcons); ++i) limitBreakIcons[i]->SetEnabled(i < count);
}

void CardDetailView::SetUI(const ViewData& data) {
  SetCharacterImage(data);
  characterInfoView->SetupUI(ClassCardCommonData::Of(data.Entity));
}

void CardDetailView::SetCharacterImage(const ViewData& data) {
  const Callback<> enable = Guard([this] { characterImage->SetEnabled(true); });
  // A ready sprite wins over the path. ShowPicture then gets an empty path, and the sprite is set
  // after that call so that it is the one that stays.
  ShowPicture(characterImage, data.CharacterImageSprite ? "" : data.CharacterImagePath(), enable);
  if (!data.CharacterImageSprite) return;
  characterImage->SetSprite(data.CharacterImageSprite);
  enable();
}

void CharacterIconBaseView::SetUI(CharacterUIData data) {
  isSound = true;
  characterData = data;
  const ViewEntity::Sprites& faces = ViewEntity::Instance()->spriteCharaMiniIcon;
  // An id outside the list, negative ones included through the cast, gives no face.
  const Shared<Sprite> face =
      static_cast<size_t>(data.iCharacterId) < faces.size() ? faces[data.iCharacterId] : nullptr;
  onImageChara->SetSprite(face);
  offImageChara->SetSprite(face);
}

// Reads the toggle's state after the change: switching on confirms, switching off cancels.
void CharacterIconBaseView::ChangeToggle() {
  if (isSound) toggle->IsOn() ? UiSound::PlayConfirm() : UiSound::PlayCancel();
}

Ref<SceneObject> CharacterIconGenerator::GenerateCharacter(const ui::Node& objCharacter,
                                                           const Ref<SceneObject>& transParent,
                                                           CharacterIconBaseView::CharacterUIData data) {
  const Ref<CharacterIconBaseView> icon = Instantiate<CharacterIconBaseView>(objCharacter, transParent);
  icon->SetUI(data);
  return icon->Object();
}

}  // namespace Lumo
