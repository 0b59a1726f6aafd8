// The regular arena's search for an opponent: the matching on the server, the battle points it costs, the popup of
// the opponent found and the change of opponent.
#include "outgame/arena/pvp_matching.h"
#include "api/answer.h"
#include "api/endpoints/pvp_api.h"
#include "api/retry_manager.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/arena_entities.h"
#include "data/player/arena_repositories.h"
#include "data/player/recover_time_calc.h"
#include "data/player/user_inventory_manager.h"
#include "outgame/arena/arena_leave.h"
#include "outgame/arena/pvp_info_view.h"
#include "outgame/arena/pvp_view.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {
namespace {

constexpr char kOutOfPeriod[] = "バトル期間外です。";
constexpr char kNoOpponent[] = "対戦相手が見つかりません。";
constexpr float kRematchDelay = 0.5f;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(Localize(text)); }
void SetMiniLoading(bool isActive) { PopupManager::Instance()->SetActiveMiniLoading(isActive); }

}  // namespace

void PvpMatching::PvpMatch(bool reload) { matching = screen.StartRoutine(Match(reload)); }

// A refusal shows no popup: the search button greys, and answers that no opponent was found. The screen matches as it
// opens, and the player may leave it before the answer: once it has gone, a failure is not shown.
Routine PvpMatching::Match(bool reload) {
  reMatchDone = false;
  const auto match = co_await Answer(PvpApi::PvpMatch, kErrorsHere, pvpBattleId, standing.pvpEntity->pvpDataId, reload,
                                     RetryManager::OfferRetryWhile(screen.Watch()));
  if (!match) {
    isSearchEnemy = false;
    view->SetSearchButtonImage(false);
    co_return;
  }
  opponentPvpDataRecord = match->OpponentPvpUserData;
  opponentPvpUserEntity = match->OpponentUser;
  pvpBattleId = match->PvpBattleData->pvpBattleDataId;
  reMatchDone = true;
}

void PvpMatching::OnClickSerachEnemy() {
  if (!standing.isOpenPvp) return Toast(kOutOfPeriod);
  if (isSearchEnemy && standing.isBattleTime) return CheckBP();
  Toast(isSearchEnemy ? kOutOfPeriod : kNoOpponent);
}

void PvpMatching::CheckBP() {
  if (RecoverTimeCalc::Current(RecoverTimeCalc::Point::Bp) > 0) {
    screen.StartRoutine(CheckBpCoroutine());
    return;
  }
  // Stones that no query has brought are asked for before they are judged.
  UserInventoryManager& inventory = *UserInventoryManager::Instance();
  if (!inventory.HasGemBalance()) return inventory.WithGemBalance(screen.Guard([this] { CheckBP(); }));
  if (inventory.NumPremiumStone() >= CommonConst::RECOVERY_STONE) {
    popupUseItem->Initialize(UseItemPopupView::EnumItemType::BP);
    popupUseItem->FuncCanCancel = screen.Guard([this] { return standing.isBattleTime; });
    PopupManager::Instance()->OpenPopup(
        EnumPopupType::Normal, popupUseItem->Object(), Localize("討伐ポイント不足"),
        screen.Guard([this] { popupUseItem->SetActionUseItemClose(screen.Guard([this] { CheckBP(); })); }));
    return;
  }
  OfferShop();
}

void PvpMatching::OfferShop() {
  const std::string stone = CommonConst::PURCHASE_ITEM_NAME;
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal,
      Localize("討伐ポイントが不足しています。\n{0}を所持していないので回復できません。\n{0}を購入しますか？", stone),
      Localize("討伐ポイント不足"), screen.Guard([this] {
        const auto shop = MakeShared<ShopTransitionData>();
        shop->ShopType = ShopTransitionData::Type::TYPE_STONE;
        shop->ShopHeaderName = Localize("zarを購入");
        LeaveArenaScreen(screen, SceneName::ShopList, shop);
      }),
      nullptr, nullptr, Localize("ショップで\n購入"));
}

// Waits for the matching's answer; a failed matching ends the wait too, so that the screen stays usable.
Routine PvpMatching::CheckBpCoroutine() {
  SetMiniLoading(true);
  co_await matching;
  SetMiniLoading(false);
  if (!reMatchDone) co_return;
  pvpInfoPopup->SetOpponentData(pvpBattleId, standing.pvpEntity->pvpDataId, standing.myPvpData, opponentPvpDataRecord,
                                opponentPvpUserEntity, 0);
  pvpInfoPopup->Initialize();
  pvpInfoPopup->ChangeOpponent = screen.Guard([this] { SetChangeOpponent(); });
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitleClose, pvpInfoPopup->Object(), "");
}

void PvpMatching::SetChangeOpponent() {
  SetMiniLoading(true);
  PvpMatch(true);
  PopupManager::Instance()->CloseAllPopupViews();
  screen.StartRoutine(ChangeOpponentLater());
}

Routine PvpMatching::ChangeOpponentLater() {
  co_await RealSeconds(kRematchDelay);
  SetPvpDataRecord();
  if (isSearchEnemy) {
    screen.StartRoutine(CheckBpCoroutine());
  } else {
    SetMiniLoading(false);
  }
}

// The new opponent costs the streak, which the screen shows at once, whether or not the matching went through.
void PvpMatching::SetPvpDataRecord() {
  standing.myPvpData->consecutiveVictories = 0;
  PvpDataModelRepository::Instance()->ReplaceAll({standing.myPvpData});
  view->SetUIWinContinue(0, standing.consecutivePoint, true);
}

}  // namespace Lumo
