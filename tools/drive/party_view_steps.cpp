// Steps that look into an open party screen: its cost limit, its views, its card pictures and the battle it hands
// over.
#include "base/format.h"
#include "base/seq.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_parameters.h"
#include "data/master/card_growth_repositories.h"
#include "data/player/item_repositories.h"
#include "data/player/user_repositories.h"
#include "data/save/temp_data_manager.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "outgame/party/detail/battle_detail_view.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/rules/party_logic.h"
#include "screen/card/card_parts.h"
#include "theme/theme.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// `cost limit N`: puts the player's limit that far above the first page's cost, on the device only.
void SetCostLimit(Client&, Arguments& arguments) {
  const int level = UserDataModelRepository::Instance()->GetUserData()->level;
  UserLevelMstModelRepository::Instance()->GetByLevel(level)->cost =
      PartyLogic::GetPartyCost(PartyScreen::Pages().at(0)) + arguments.Integer();
}

// `show party view details|deck|effects`, of the first page.
void ShowPartyView(Client&, Arguments& arguments) {
  SharedList<CardPartyCardEntity> places;
  for (const auto& slot : PartyLogic::OwnSlots(PartyScreen::Pages().at(0)))
    seq::Append(places, slot->GetCardEntities());
  const auto memories = seq::Select(MusicDataModelRepository::Instance()->allRecordList(),
                                    [](const auto& owned) { return MakeShared<MusicEntity>(owned); });
  const auto canvas = Instantiate(ui::Stack().OnScreen(ui::DrawOrder::kPopup));
  const std::string kind = arguments.Word();
  if (kind == "details")
    Instantiate<BattleDetailPopupView>(ui::View<BattleDetailPopupView>(), canvas)->SetUI(places, memories);
  if (kind == "effects") Instantiate<MusicEffectView>(ui::View<MusicEffectView>(), canvas)->SetUI(memories);
  if (kind == "deck")
    Instantiate<DeckView>(ui::View<DeckView>().At(Anchor::Center), canvas)->SetUI(seq::Take(places, 2));
}

void ExpectBattleHandedOver(Client& client, Arguments&) {
  client.RunUntil(
      [] {
        const int64_t id = QuestParameter::Instance()->questBattleDataId;
        const auto saved = BattleLocalSaveUtility::Instance()->GetQuestPartyData();
        return id != 0 && TempDataManager::Instance()->questBattleDataId == id && saved &&
               saved->questBattleDataId == id;
      },
      "The battle's id has not reached the parameter, the temporary data and the resume save");
}

// The card pictures that lie on the screen and show nothing: no picture, or a transparent one.
int BlankCardPictures() {
  const std::vector<DrawItem> items = CollectDrawList();
  int blank = 0;
  for (const Ref<CardClipBaseView>& clip : Scenes::FindComponents<CardClipBaseView>()) {
    const UiImage* image = clip->imageChara.Get();
    const bool shown = seq::Any(items, [&](const DrawItem& item) {
      return item.graphic == image &&
             HasArea(Overlap(Overlap(item.PixelBounds(item.rect), item.clip), item.projection.pixels));
    });
    if (shown && (!image->GetSprite() || image->color.a < 0.5f)) ++blank;
  }
  return blank;
}

// watch card pictures SECONDS: for that long, no card picture on screen is ever blank, as when a party's cards change.
void WatchCardPictures(Client& client, Arguments& arguments) {
  const int frames = RoundToInt(arguments.Number() / Host::kFrameSeconds);
  for (int frame = 0; frame <= frames; ++frame) {
    if (frame > 0) client.Frame();
    if (const int blank = BlankCardPictures()) throw Failure(Format("{0} card pictures are blank", blank));
  }
}

const Step<Client> kSteps[] = {
    {"watch card pictures", "SECONDS: for that long, no card picture on screen is blank", WatchCardPictures},
    {"cost limit", "N: the player's cost limit stands that far above the first page's cost, on the device only",
     SetCostLimit},
    {"show party view", "details|deck|effects: the first page of the party screen shows that view", ShowPartyView},
    {"expect battle handed over", "the battle that the party screen loaded ahead is the one that its start enters",
     ExpectBattleHandedOver},
};

}  // namespace
}  // namespace Lumo::Drive
