/*
 * Shows one bonus item as its icon plus an amount, a rate, or both on two lines. Positive values
 * decide what appears; when there are none, zeroBonusType chooses which "+0" lines to show
 * instead.
 */
#include "outgame/party/page/party_event_effect_prefab.h"

#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "screen/format/format_utility.h"
#include "screen/show_picture.h"

namespace Lumo {

void PartyEventEffectPrefab::SetUI(const PartyEventBonus& bonus) {
  using enum PartyEventBonus::BonusType;
  ShowPicture(imageIcon, CommonConst::GetThumbnailImagePath(bonus.iItemId));
  // A single positive value is enough to leave the zero case, and zeroBonusType is then ignored:
  // amount 5 with rate 0 shows "+5" alone.
  const bool isZero = bonus.iEffectValue <= 0 && bonus.fEffectRate <= 0;
  const bool hasAmount = isZero ? bonus.zeroBonusType == Value || bonus.zeroBonusType == Both : bonus.iEffectValue > 0;
  const bool hasRate = isZero ? bonus.zeroBonusType == Rate || bonus.zeroBonusType == Both : bonus.fEffectRate > 0;
  if (!hasAmount && !hasRate) return;
  const std::string amount = "+" + FormatUtility::ToStringNumber(isZero ? 0 : bonus.iEffectValue);
  const std::string rate = "+" + ToText(isZero ? 0 : bonus.fEffectRate * 100) + "%";
  textType->SetText(Localize(hasAmount && hasRate ? "獲得数：\n獲得数：" : "獲得数："));
  if (hasRate) return textValue->SetText(hasAmount ? amount + "\n" + rate : rate);
  // Red marks an amount with iOverValue of 1 or more, and is used just when the amount stands
  // without a rate.
  textValue->SetText(!isZero && bonus.iOverValue >= 1 ? "<COLOR=RED>" + amount + "</COLOR>" : amount);
}

}  // namespace Lumo
