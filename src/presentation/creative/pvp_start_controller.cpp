/*
 * Fills the versus overlay with names, leader pictures and copies of the battle units, and reports
 * when it can be shown. SetTeamInfo raises a loading flag for its side, Initialize places the
 * copies and starts WatchReadiness, and that routine sets isReady once units, pictures and
 * background are there. DrawUnseen can then draw the overlay once under cover, before OnEnable
 * plays the start sound at the real showing. Dispose deals with the rival's leader picture
 * afterwards.
 */
#include "presentation/creative/pvp_start_controller.h"

#include <algorithm>

#include "base/seq.h"
#include "battle/data/unit_data.h"
#include "battle/mode/battle_mode_common.h"
#include "battle/unit/ally_unit_controller.h"
#include "data/entity/arena_entities.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/routine/wait_marks.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "kits/skeleton/skeleton_animation.h"
#include "resource/loader/image_loader.h"
#include "screen/coroutine_manager.h"
#include "screen/header/user_icon_utility.h"
#include "screen/header/user_symbol_utility.h"

namespace Lumo {
namespace {

constexpr char kClipPath[] = "Asset/Image/Card/Clip/";
// Stands without a unit are moved this far off, each side to its own place.
constexpr Vec3 kAllyStandAway{3000, 0, 0};
constexpr Vec3 kEnemyStandAway{5000, 0, 0};

std::string LeaderPicture(const Shared<AllyUnitData>& unit) {
  return kClipPath + (unit ? unit->cardImageName : std::string());
}

}  // namespace

// A stand.

void PvPStartUnitController::OnFirstFrame() { StartRoutine(ApplySortingOrder()); }

Routine PvPStartUnitController::ApplySortingOrder() {
  // The stand is empty until PutUnit has copied a unit into it, so the order can be set only after
  // that.
  co_await Until([this] { return unitStand && !unitStand->Children().empty(); });
  if (const auto skeleton = unitStand->GetComponentInChildren<SkeletonAnimation>(true))
    skeleton->Object()->sortingOrder = sortingOrder;
}

// The players.

void PvPStartController::ReadLeadersAhead(const Shared<AllyUnitData>& ally, const Shared<AllyUnitData>& rival) {
  for (const auto& leader : {ally, rival}) {
    // No callback is needed: the request is made early so that the same path, asked for again in
    // SetTeamInfo, need not start from nothing.
    if (leader) ImageLoader::Instance()->SpriteGetAfterLoad(LeaderPicture(leader), nullptr);
  }
}

void PvPStartController::SetAllyTeamInfo(const Shared<PvpBattleUserInfo>& userInfo,
                                         const Shared<AllyUnitData>& allyUnitData) {
  SetTeamInfo(false, userInfo, allyUnitData);
}

void PvPStartController::SetEnemyTeamInfo(const Shared<PvpBattleUserInfo>& userInfo,
                                          const Shared<AllyUnitData>& allyUnitData) {
  SetTeamInfo(true, userInfo, allyUnitData);
}

// A leader picture that cannot be had ends its side's wait all the same.
void PvPStartController::SetTeamInfo(bool isEnemy, const Shared<PvpBattleUserInfo>& userInfo,
                                     const Shared<AllyUnitData>& unit) {
  (isEnemy ? enemyName : playerName)->SetText(userInfo ? userInfo->name : "");
  bool& isLoading = isEnemy ? isDuringEnemyImageLoading : isDuringAllyImageLoading;
  const Ref<UiImage> leader = isEnemy ? enemyLeaderCard : playerLeaderCard;
  // The flag is raised before the request, so that an answer arriving at once from the loader can
  // still lower it. The other way round, the side would wait for good.
  isLoading = true;
  const std::string path = LeaderPicture(unit);
  // Success and failure both end here. The rival's path is recorded only now, since Dispose goes
  // by it to know what to unload.
  const auto finish = [this, isEnemy, path] {
    (isEnemy ? isDuringEnemyImageLoading : isDuringAllyImageLoading) = false;
    if (isEnemy) enemyCardImagePath = path;
  };
  ImageLoader::Instance()->SpriteGetAfterLoad(path, Guard([leader, path, finish] {
                                                leader->SetSprite(ImageLoader::Instance()->GetLoadedSprite(path));
                                                leader->SetActive(true);
                                                finish();
                                              }),
                                              Guard(finish));
  // Without user info the name is blank and the leader is still loaded, but the icon and the
  // symbol keep what they had.
  if (!userInfo) return;
  UserIconUtility::ViewUserIcon(userInfo->userIconMstId, isEnemy ? imageEnemyIcon : imagePlayerIcon);
  if (const Ref<UserSymbolView> symbol = isEnemy ? enemySymbolView : playerSymbolView)
    symbol->SetUI(UserSymbolUtility::GetSymbolDataBySymbolMstId(userInfo->symbolMstId));
}

// The stands.

void PvPStartController::ClearUnits() {
  for (const auto* side : {&playerUnitList, &enemyUnitList}) {
    for (const auto& stand : *side) {
      // The copies go at once rather than later, so that CountUnits does not take old units for
      // new ones. Initialize does not clear the stands itself.
      for (const Ref<SceneObject>& child : stand->UnitStand()->Children()) child->DestroyNow();
    }
  }
}

int PvPStartController::CountUnits() const {
  int count = 0;
  for (const auto* side : {&playerUnitList, &enemyUnitList}) {
    // Inactive objects are counted too, because the overlay is still hidden while WatchReadiness
    // asks.
    for (const auto& stand : *side)
      count += seq::Size(stand->UnitStand()->GetComponentsInChildren<GeneralUnitController>(true));
  }
  return count;
}

void PvPStartController::Initialize(const UnitList& allyUnits, const UnitList& enemyUnits,
                                    const Ref<SceneObject>& originalBackground) {
  const auto place = [](const std::vector<Ref<PvPStartUnitController>>& stands, const UnitList& units, Vec3 away) {
    for (int index = 0; index < seq::Size(stands); ++index) {
      // Units and stands are paired by index. With three units and five stands, the last two
      // stands are moved away; units beyond the last stand are left out.
      if (index < seq::Size(units)) {
        PutUnit(units[index], stands[index]);
      } else {
        stands[index]->Object()->SetWorldPosition(away);
      }
    }
  };
  place(playerUnitList, allyUnits, kAllyStandAway);
  place(enemyUnitList, enemyUnits, kEnemyStandAway);
  dontUnloadPathList.clear();
  for (const UnitRef& unit : allyUnits) {
    if (const AllyUnitData* ally = unit->AsAllyData()) dontUnloadPathList.push_back(kClipPath + ally->iconImageName);
  }
  if (originalBackground) {
    const Ref<SceneObject> background = originalBackground->Copy(backgroundRoot);
    background->sortingOrder.reset();  // it draws at the overlay's order, over the field
    background->SetLocalPosition({});
  }
  // The arena passes one unit a stand at most, so this counts what could be placed.
  const int placed = std::min(seq::Size(allyUnits), seq::Size(playerUnitList)) +
                     std::min(seq::Size(enemyUnits), seq::Size(enemyUnitList));
  // The overlay is hidden until it is ready, so its watch runs elsewhere, for this scene only.
  CoroutineManager::Instance()->InvokeSceneScopedCoroutine(WatchReadiness(placed, originalBackground != nullptr),
                                                           nullptr, nullptr, [] {});
}

void PvPStartController::PutUnit(const UnitRef& unit, const Ref<PvPStartUnitController>& stand) {
  const auto ally = unit.As<AllyUnitController>();
  if (!ally) return;
  // The effect is switched off on the original just for the copying, so that the copy comes
  // without it, and then on again for the battle.
  ally->ShowSuperEvolutionEffect(false);
  const Ref<SceneObject> copy = unit->Object()->Copy(stand->UnitStand());
  ally->ShowSuperEvolutionEffect(true);
  if (const Ref<SceneObject> targets = copy->Find("Targets")) targets->SetActive(false);
  // The copy brings along its place and scale from the field, so both are reset to stand it
  // squarely on its new parent. It is activated in case the original was hidden.
  copy->SetLocalPosition({});
  copy->SetLocalScale(Vec3::One());
  copy->SetActive(true);
}

// Without a background to copy there is none to wait for.
Routine PvPStartController::WatchReadiness(int unitCount, bool hasBackground) {
  // Cleared first, so that a second Initialize does not pass for ready on the strength of the last
  // one. The three waits then run in turn, and conditions already met cost nothing.
  isReady = false;
  co_await While([this, unitCount] { return CountUnits() < unitCount; });
  co_await While([this] { return isDuringAllyImageLoading || isDuringEnemyImageLoading; });
  co_await While([this, hasBackground] { return hasBackground && backgroundRoot->Children().empty(); });
  isReady = true;
}

// A picture that never reaches the device, or a machine too slow, leaves the overlay shown as it is after this many
// frames: a few seconds.
constexpr int64_t kMostUnseenFrames = 90;

Routine PvPStartController::DrawUnseen() {
  if (!Device::Get().ShowsLate()) co_return;
  // Both objects live as long as the routine, across its waits, so the mark and the cover last
  // until the overlay is hidden again.
  const WaitMarks::Working working("the versus screen's pictures");
  const Device::Covered covered(Device::Get());
  const int64_t from = Time::FrameCount();
  // The flag must be up before the activation, because OnEnable reads it and would otherwise play
  // the start sound unseen. It comes down only after the overlay is hidden.
  isDrawnUnseen = true;
  Object()->SetActive(true);
  // Started at frame 1000, the wait ends with the first whole drawing, or at frame 1090 at the
  // latest.
  co_await Until([from] { return Renderer::DrewWholeSince(from) || Time::FrameCount() - from >= kMostUnseenFrames; });
  Object()->SetActive(false);
  isDrawnUnseen = false;
}

// Showing and leaving.

void PvPStartController::OnEnable() {
  // An activation before the overlay is ready does not use up the sound; the first real showing
  // afterwards plays it, and later ones stay silent.
  if (hasPlayedStartSound || !isReady || isDrawnUnseen) return;
  hasPlayedStartSound = true;
  PlayBattleSe("se_menu_arenabattlestart");
}

// The player's own pictures stay for the battle, and so does the rival's leader when the player uses it too.
void PvPStartController::Dispose() {
  if (enemyCardImagePath.empty() || seq::Contains(dontUnloadPathList, enemyCardImagePath)) return;
  ImageLoader::Instance()->UnloadCachedSprite(enemyCardImagePath);
}

}  // namespace Lumo
