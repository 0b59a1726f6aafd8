/*
 * Colours value texts and button parts by comparing numbers or reading flags. Most of the text
 * functions end in Highlight, which sets either a special colour or the base colour, so calling
 * one again with a false condition undoes the earlier highlight. The functions that share a text
 * overwrite each other's colour, and the last call wins.
 */
#include "base/format.h"
#include "data/entity/card/card_logic.h"
#include "data/player/user_repositories.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screen/view_entity.h"
#include "screen/widget/button_ext.h"

namespace Lumo {

namespace {

constexpr Color GreyedOut = {0.6f, 0.6f, 0.6f, 1};

void Highlight(const Ref<UiText>& text, bool condition, Color color) {
  text->color = condition ? color : ViewEntity::colorBaseValue;
}

}  // namespace

void CardLogic::UpdateMoneyLabel(int totalMoney, const Ref<UiText>& text) {
  // A balance equal to the price is enough: 500 against 500 keeps the base colour, 499 gives the
  // NG colour. The user data must be loaded, as it is read without a check.
  UpdateTextColorNg(text, UserDataModelRepository::Instance()->GetUserData()->virtualMoney < totalMoney);
}

void CardLogic::UpdateUpParamColor(const Ref<UiText>& text, double baseParam, double targetParam) {
  UpdateTextColorFromFlg(text, baseParam < targetParam);
}

void CardLogic::UpdateUpBonusParamColor(const Ref<UiText>& text, double baseParam, double targetParam) {
  UpdateUpParamColor(text, baseParam, targetParam);
}

void CardLogic::UpdateTextColor(const Ref<UiText>& text, double targetValue, double baseValue, Color colorLess,
                                Color colorGreater, Color colorEqual) {
  // Neither less nor greater falls through to colorEqual.
  text->color = targetValue < baseValue ? colorLess : targetValue > baseValue ? colorGreater : colorEqual;
}

void CardLogic::UpdateTextColorFromFlg(const Ref<UiText>& text, bool changed) {
  Highlight(text, changed, ViewEntity::colorUpValue);
}

void CardLogic::UpdateTextColorNg(const Ref<UiText>& text, bool isNg) {
  Highlight(text, isNg, ViewEntity::colorNgValue);
}

void CardLogic::UpdateTextResultColor(const Ref<UiText>& text, bool result) {
  text->color = result ? ViewEntity::colorUpValue : ViewEntity::colorNgValue;
}

void CardLogic::SetColorTotalParameter(const Ref<UiText>& text, int baseParam, int bonusParam) {
  // The bonus is always part of the written sum, but only a positive one changes the colour: 1200
  // and 300 write 1500 highlighted, 1200 and 0 write 1200 in the base colour.
  text->SetText(ToText(baseParam + bonusParam, "N0"));
  SetColorBonusParameter(text, bonusParam > 0);
}

void CardLogic::SetColorBonusParameter(const Ref<UiText>& text, bool isBonus) {
  Highlight(text, isBonus, ViewEntity::colorTotalValue);
}

void CardLogic::SetColorMaxParameter(const Ref<UiText>& text, bool isMax) {
  Highlight(text, isMax, ViewEntity::colorMaxValue);
}

void CardLogic::updateButtonAlpha(const Ref<UiImage>& buttonImage, bool apply, float) {
  buttonImage->color = apply ? GreyedOut : Color::White();
  // ButtonExt is optional, so a plain picture just changes colour. Where it exists, its material
  // is active only while the button is not greyed out.
  if (const auto feedback = buttonImage->Object()->GetComponent<ButtonExt>()) feedback->SetActiveMaterial(!apply);
}

void CardLogic::updateButtonTextAlpha(const Ref<UiText>& buttonText, bool apply) {
  buttonText->color = apply ? GreyedOut : Color::White();
}

}  // namespace Lumo
