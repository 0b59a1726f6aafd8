/*
 * Fills the enlarged view of a card and pulses its newest evolution icon. ClassData::Init copies
 * the card record into plain fields, and SetUI stores that data, which most other methods read, so
 * it has to come first. For a big card image SetUI goes on to swap the icon for the large picture
 * with its stars. The pulse is a cycle of its own: PlayAnimEvoIconLast picks the icon, AnimEvoIcon
 * works out each step from the time passed, and resetEvoIcons ends it.
 */
#include "screen/card/card_icon_base_big_view.h"

#include <cmath>

#include "base/seq.h"
#include "data/entity/card/card_utility.h"
#include "engine/scene/host.h"
#include "screen/show_picture.h"
#include "screen/view_entity.h"
#include "theme/art.h"

namespace Lumo {
namespace {

// The longest names, in UTF-16 units, that are drawn at full width; SetUIScaleName narrows longer
// ones.
constexpr int iCardNameBaseMaxLengthGear = 8;
constexpr int iCardNameBaseMaxLengthZederir = 10;
constexpr float fCardNameBaseScale = 0.5f;
constexpr float fCardNameBaseMaxScale = 0.75f;
constexpr Vec2 v2CostPosGear = {-12, -12};
constexpr Vec2 v2CostPosSuppo = {-12, -60};
constexpr Color colorKiwamiAnim = {0.6f, 0.5f, 0.2f, 1};
constexpr Vec3 v3KiwamiAnimScale = {1.3f, 1.3f, 1};
constexpr float fKiwamiDuration = 0.5f;
// The card's own picture, upright, at the proportions of its file.
constexpr Vec2 kBigPictureSize = {360, 504};

// The slots that show, by number of stars.
const std::vector<int> kStarSlots[] = {{}, {1}, {1, 5}, {1, 2, 5}, {1, 2, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}};

}  // namespace

void CardBigEntity::OnCreate() {
  SingletonSceneAgent::OnCreate();
  // Runs up to and including the highest rarity, so that a plate's index equals the rarity it is
  // picked by.
  for (int rarity = 0; rarity <= Art::kMaxRarity; ++rarity) spriteEvoBg.push_back(Art::RarityPlate(rarity));
  spriteEvoInIcon = {Art::Orb(Glyph::Sparkle, "#ffe9a0", "#d08a20")};
}

// The record must not be null. The fields are copies, so a later change to the record shows only
// after another Init.
void CardIconBaseBigView::ClassData::Init(const Shared<CardDetailParamEntity>& data) {
  const CardDetailParamEntity& card = *data;
  cardDetailParamEntity = data;
  iCardDataId = card.cardDataId;
  iCardMstId = card.cardMstId;
  strCardPath = card.cardDetailImageName;
  strCardBigPath = card.cardDetailBigImageName;
  // A gear card that belongs to a series goes by its character's type name; other cards keep their
  // own.
  strCardName = card.type != CardType::gear || card.series.empty() ? card.cardName
                                                                   : CardUtility::GetCharaTypeName(card.characterMstId);
  strCardSkillName = card.cardSkillName;
  iLv = card.currentLevel;
  iRare = card.rarity;
  iCost = card.cost;
  iEvolution = card.evolutionLevel;
  iLimitBreak = card.limitBreakLevel;
  iRareBreak = card.rareBreakLevel;
  charaType = card.characterMstId;
  Attribute = card.attribute;
  type = card.type;
  series = ToCharacterSeries(card.series);
  isRareBreak = card.IsRareBreak();
}

void CardIconBaseBigView::SetUI(const Shared<ClassData>& record, bool isShowLv) {
  // Null leaves the view and its earlier data as they were.
  if (!record) return;
  data = record;
  // ShowBigPicture turns the icon off, so a reused view has to turn it on again.
  cardIconBaseView->SetActive(true);
  cardIconBaseView->SetUI(ClassCardCommonData::Of(data->cardDetailParamEntity), isShowLv);
  cardIconBaseView->SetActiveAll(false);
  if (data->isCardImageBig) ShowBigPicture();
}

// The zoom shows the card's large picture with its stars in place of the enlarged icon.
void CardIconBaseBigView::ShowBigPicture() {
  cardIconBaseView->SetActive(false);
  Object()->SetSize(kBigPictureSize);
  imageChara->SetActive(true);
  ShowPicture(imageChara, data->strCardBigPath);
  SetUIStar(data->iRare);
}

void CardIconBaseBigView::setAttributeFrame() {
  const ViewEntity& shared = *ViewEntity::Instance();
  // A rare-broken card has one frame of its own, whatever its rarity.
  imageFrameAttribute->SetSprite(data->isRareBreak ? shared.spriteIconAttributeFrameRareBreak
                                                   : ViewEntity::Pick(shared.spriteIconAttributeFrame, data->iRare));
}

void CardIconBaseBigView::setAttributeEvoFrame() {
  imageEvoBg->SetSprite(data->isRareBreak ? ViewEntity::Instance()->spriteIconEvoFrameRareBreak
                                          : ViewEntity::Pick(CardBigEntity::Instance()->spriteEvoBg, data->iRare));
}

void CardIconBaseBigView::SetUIScaleName(const std::string& str, CardType type) {
  const int limit = type == CardType::gear      ? iCardNameBaseMaxLengthGear
                    : type == CardType::support ? iCardNameBaseMaxLengthZederir
                                                : -1;
  // Only the width is squeezed. A gear name of 9 units exceeds 8 and is drawn at 0.5 * 0.75 =
  // 0.375 wide and 0.5 high; one of 8 units stays at 0.5 both ways.
  const float squeeze = str::Utf16Length(str) > limit ? fCardNameBaseMaxScale : 1;
  textName->Object()->SetLocalScale({fCardNameBaseScale * squeeze, fCardNameBaseScale, 1});
}

void CardIconBaseBigView::SetActiveMode() {
  const bool isCharacter = data->type == CardType::gear;
  // For other card types the layout stays as it was.
  if (!isCharacter && data->type != CardType::support) return;
  rectCost->SetAnchoredPosition(isCharacter ? v2CostPosGear : v2CostPosSuppo);
  imageLogo->SetActive(isCharacter);
  imageEvoBg->SetActive(isCharacter);
  objSkillBlock->SetActive(isCharacter);
  // A gear card without a series has no attribute frame, and neither has a support card.
  imageFrameAttribute->SetActive(isCharacter && data->series != CharacterSeries::Nothing);
}

void CardIconBaseBigView::SetUIEvoIcon(int iEvo) {
  const Shared<Sprite> mark =
      ViewEntity::Pick(CardBigEntity::Instance()->spriteEvoInIcon, static_cast<int>(data->charaType));
  for (int i = 0; i < seq::Size(imageEvoIcons); ++i) {
    imageEvoIcons[i]->SetSprite(mark);
    // Level 2 lights icons 0 and 1. The others are turned off explicitly, as an earlier card may
    // have lit them.
    imageEvoIcons[i]->SetActive(i < iEvo);
  }
  // The plate takes the flash colour only when all icons are lit. Null clears the flash left by an
  // earlier card.
  imageEvoBg->material =
      iEvo == seq::Size(imageEvoIcons) ? MakeShared<Material>(Material{.flash = colorKiwamiAnim}) : nullptr;
}

void CardIconBaseBigView::SetUIStar(int iStar) {
  // Counts outside 0 to 6 fall back on the empty list and show no star. Four stars light slots 1,
  // 2, 4 and 5, leaving 3 dark; slot 0 is in none of the lists.
  const std::vector<int>& shown = kStarSlots[iStar >= 0 && iStar < seq::Size(kStarSlots) ? iStar : 0];
  for (int slot = 0; slot < seq::Size(imageStarIcons); ++slot) {
    imageStarIcons[slot]->SetActive(seq::Contains(shown, slot));
    imageStarIcons[slot]->SetSprite(Art::RarityStar(iStar >= 5));
  }
}

void CardIconBaseBigView::PlayAnimEvoIconLast() {
  // Without an evolution no icon is lit, and the index below would be negative.
  if (data->iEvolution < 1) return;
  // Levels count from one and icons from zero, so level 3 pulses icon 2. An icon that pulsed
  // before keeps its last colour and size until resetEvoIcons.
  pulsingIcon = imageEvoIcons.at(data->iEvolution - 1);
  startTime = Time::Now();
}

void CardIconBaseBigView::AnimEvoIcon() {
  if (!pulsingIcon) return;
  // A triangle wave that rises for one duration and falls for the next. With 0.5 as the duration,
  // elapsed times of 0, 0.25, 0.5 and 0.75 give 0, 0.5, 1 and 0.5, and at 1 it starts over.
  const float swing = 1 - std::abs(std::fmod((Time::Now() - startTime) / fKiwamiDuration, 2.f) - 1);
  pulsingIcon->OwnMaterial().flash = Lerp(Color::Black(), colorKiwamiAnim, swing);
  // The size follows the same swing as the colour, from 1 up to 1.3 and back, with the depth
  // unchanged.
  pulsingIcon->Object()->SetLocalScale(Lerp(Vec3::One(), v3KiwamiAnimScale, swing));
}

void CardIconBaseBigView::resetEvoIcons() {
  // Stops the pulse; otherwise the next AnimEvoIcon would write the colour and size again.
  pulsingIcon = nullptr;
  for (const Ref<UiImage>& icon : imageEvoIcons) {
    icon->material = nullptr;
    icon->Object()->SetLocalScale(Vec3::One());
  }
}

}  // namespace Lumo
