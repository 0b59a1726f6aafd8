/*
 * Builds a question from the card type and sends the request only when the player answers OK.
 * CardReleaseDeckApi can also be called directly, which skips the question. It puts the mini
 * loading indicator up, and Report, the shared end of success and error, takes it down.
 */
#include "outgame/card/detail/card_release_all_formation.h"

#include "api/endpoints/deck_api.h"
#include "base/format.h"
#include "core/constants/common_const.h"
#include "core/constants/ui_messages.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {
namespace {

using Messages = ReleaseAllFormationMessage;

void Report(const std::string& toast) {
  AlertMessageManager::Instance()->Show(toast);
  FilterManager::Instance()->SetActiveMiniLoading(false);
}

}  // namespace

void CardReleaseAllFormation::ReleaseAllFormation(int64_t cardDataId, CardType cardType,
                                                  OnSuccess<ReleaseDeckRes> onSuccess) {
  const bool isCharacter = cardType == CardType::gear;
  std::string text = Format(Messages::RELEASE_ALL_FORMATION_POPUP_CONTENTS,
                            isCharacter ? CommonConst::CHARACTER_NAME : CommonConst::MAGIC_ITEM_NAME);
  // Appended, not substituted: a gear card gets the common question plus this sentence, other
  // types the question alone.
  if (isCharacter) text += Messages::RELEASE_ALL_FORMATION_POPUP_CHARACTER_CONTENTS;
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, text, Messages::RELEASE_ALL_FORMATION_POPUP_TITLE,
                                          Unowned([=] { CardReleaseDeckApi(cardDataId, onSuccess); }));
}

void CardReleaseAllFormation::CardReleaseDeckApi(int64_t cardDataId, OnSuccess<ReleaseDeckRes> onSuccess) {
  FilterManager::Instance()->SetActiveMiniLoading(true);
  DeckApi::ReleaseDeck(cardDataId, Unowned([onSuccess](const Shared<ReleaseDeckRes>& response) {
                         // The caller's callback runs before Report, so whatever it refreshes
                         // happens while the loading indicator is still up.
                         onSuccess(response);
                         Report(Messages::RELEASE_ALL_FORMATION_ALERT_MESSAGE);
                       }),
                       [](const Errors& errors) { Report(errors.at(0)->reason); });
}

}  // namespace Lumo
