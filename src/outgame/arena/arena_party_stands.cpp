/*
 * Loads the bundles of a party's figures, makes the figures and puts them on a row of stands that
 * react to taps. LoadBundles has to finish before Instantiate or Stand, which read the units from
 * the loaded bundles. A figure first sits in its slot's hidden cover while the battle avatar is
 * built from it; the built object then moves to the visible stage, and its controller is what a
 * tap calls. The support member has a slot of its own, addressed by the index kPartySlots.
 */
#include "outgame/arena/arena_party_stands.h"

#include "battle/avatar/ingame_bridge_logic.h"
#include "battle/unit/ally_unit_controller.h"
#include "resource/loader/asset_bundle_loader.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

using BundleDataType = AssetBundleLoader::BundleDataType;

Routine LoadBundlesOf(std::vector<std::string> names, BundleDataType type) {
  const Lifetime here;
  bool isDone = false;
  // The callback writes to a local of this routine, so it is guarded by `here`, which ends
  // together with that local. An answer that comes after the routine was dropped then leaves the
  // flag alone.
  AssetBundleLoader::Instance()->GetMultiBundle(std::move(names), here.Guard([&] { isDone = true; }), type);
  co_await Until([&] { return isDone; });
}

}  // namespace

using namespace ui;

Node ArenaPartyStands::Layout() {
  std::vector<Node> stands;
  const auto stand = [this](Slot& slot, int index, bool isEx) {
    return Pressable(Stack({Image(Art::Disc())
                                .Tint(isEx ? Palette::Gold : Palette::Night)
                                .Size(110, 28)
                                .At(Anchor::Bottom, 0, 4),
                            Stack({}).Named("Cover").Hidden().As(slot.cover),
                            Stack({}).Size(110, 10).Scale(0.78f).At(Anchor::Bottom, 0, 14).As(slot.stage),
                            isEx ? Tag("EX", Hue::Gold).At(Anchor::Bottom, 0, 36) : Node()}))
        .Named(isEx ? "ExStand" : "Stand" + std::to_string(index + 1))
        .OnTap(Guard([this, index] { OnClickChara(index); }))
        .Size(112, kHeight);
  };
  for (int index = 0; index < kPartySlots; ++index) stands.push_back(stand(slots[index], index, false));
  stands.push_back(stand(exSlot, kPartySlots, true));
  return Row(std::move(stands)).Gap(2).Height(kHeight);
}

Routine ArenaPartyStands::LoadBundles(std::vector<AvatarData> avatars) {
  std::vector<std::string> units, materials;
  for (const auto& avatar : avatars) {
    if (avatar.unitAsset.empty()) continue;
    units.push_back(avatar.unitAsset);
    materials.push_back(avatar.materialAsset);
  }
  co_await LoadBundlesOf(units, BundleDataType::Unit);
  co_await LoadBundlesOf(materials, BundleDataType::Material);
}

std::pair<std::vector<ArenaPartyStands::ClassCharaData>, ArenaPartyStands::ClassCharaData>
ArenaPartyStands::Instantiate(const std::vector<AvatarData>& avatars, const Ref<SceneObject>& parent) {
  std::vector<ClassCharaData> members;
  // Stays without an object when no support member is made; placeChara ignores such an entry, so
  // the support stand is simply empty.
  ClassCharaData ex;
  for (const auto& avatar : avatars) {
    if (avatar.unitAsset.empty()) continue;
    const auto bundle = AssetBundleLoader::Instance()->AssetLoad(avatar.unitAsset, BundleDataType::Unit);
    const Node figure = bundle ? bundle->LoadTemplate(avatar.unitAsset) : Node();
    if (!figure) continue;
    const Ref<SceneObject> unit = Lumo::Instantiate(figure, parent);
    if (const auto controller = unit->GetComponent<AllyUnitController>()) controller->SetGameSpeed(1);
    (avatar.isExChara ? ex : members.emplace_back()).objChara = unit;
  }
  return {members, ex};
}

void ArenaPartyStands::Stand(const std::vector<AvatarData>& avatars, const Ref<SceneObject>& parent) {
  const auto [members, ex] = Instantiate(avatars, parent);
  SetUiChara(members);
  SetUiExChara(ex);
}

void ArenaPartyStands::SetUiChara(const std::vector<ClassCharaData>& avatars) {
  // All slots are emptied before any is filled, so after a party of five a party of three leaves
  // the last two stands bare. The loop below stops at the shorter of the two lists.
  for (Slot& slot : slots) {
    slot.cover->DestroyChildren();
    slot.stage->DestroyChildren();
    slot.avatar = nullptr;
  }
  for (size_t index = 0; index < slots.size() && index < avatars.size(); ++index)
    placeChara(avatars[index], slots[index]);
}

void ArenaPartyStands::SetUiExChara(const ClassCharaData& avatar) {
  exSlot.cover->DestroyChildren();
  exSlot.stage->DestroyChildren();
  exSlot.avatar = nullptr;
  placeChara(avatar, exSlot);
}

void ArenaPartyStands::placeChara(const ClassCharaData& avatar, Slot& slot) {
  if (!avatar.objChara) return;
  avatar.objChara->SetParent(slot.cover);
  // The callback keeps an index instead of the slot's reference. It comes from the slot's address:
  // slots[2] lies two past slots.data() and gives 2, while exSlot lies outside the vector and
  // gives kPartySlots, 5.
  const int index = &slot == &exSlot ? kPartySlots : static_cast<int>(&slot - slots.data());
  IngameBridgeLogic::BuildOutgameBattleAvatarDelayed(
      avatar.objChara, Guard([this, index](const Ref<SceneObject>& built) {
        Slot& target = index == kPartySlots ? exSlot : slots[index];
        // The build ends later, so it may bring no object, or the stage may no longer be there to
        // take it.
        if (!built || !target.stage) return;
        built->SetParent(target.stage);
        target.avatar = built->GetComponentInChildren<OutgameBattleAvatarController>(true);
      }));
}

void ArenaPartyStands::OnClickChara(int index) {
  const Slot& slot = index == kPartySlots ? exSlot : slots.at(index);
  // The avatar is null on an empty stand and until the build has ended, so a tap does nothing
  // then.
  if (slot.avatar) slot.avatar->Appeal();
}

}  // namespace Lumo
