// Steps that open presentations directly: "present KIND CARD_ID...", then "expect presentation closed".
#include "base/seq.h"
#include "engine/scene/scenes.h"
#include "presentation/draw/gacha_movie_object_factory.h"
#include "presentation/draw/versatile_gacha_controller.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "presentation/older/new_card_get_controller.h"
#include "presentation/older/premium_gacha_controller.h"
#include "presentation/older/preview_starters.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

int closings = 0;

void CountClosing() { ++closings; }

std::vector<int> Ids(Arguments& arguments) {
  closings = 0;
  std::vector<int> ids;
  while (!arguments.AtEnd()) ids.push_back(arguments.Integer());
  return ids;
}

Ref<SceneObject> PictureOf(int cardMstId) {
  return GachaMovieObjectFactory::CreateCardObject(NewCardPreview(cardMstId));
}

template <class F>
Routine CloseWhen(Ref<Component> presentation, F isOver) {
  co_await Until(isOver);
  CountClosing();
  presentation->Object()->Destroy();
}

void PresentPremiumDraw(Client&, Arguments& arguments) {
  const auto draw = Instantiate<PremiumGachaController>(ui::View<PremiumGachaController>());
  for (const int id : Ids(arguments))
    draw->Parameters.push_back(
        {.Image = PictureOf(id), .IsNew = true, .Rarity = id % 10 + 2, .Message = std::to_string(id)});
  draw->StartRoutine(CloseWhen(draw, [draw] { return !draw->IsActive(); }));
}

void PresentFriendDraw(Client&, Arguments& arguments) {
  const auto draw = Instantiate<FriendGachaController>(ui::View<FriendGachaController>());
  draw->parameters.resize(Ids(arguments).size());
  draw->StartRoutine(CloseWhen(draw, [card = draw->Object()->Find("Card")] { return !card->IsActiveSelf(); }));
}

void PresentDraw(Client&, Arguments& arguments) {
  const auto starter = SceneObject::Create("Preview")->AddComponent<VersatileGachaMovieStarter>();
  starter->controller = Instantiate<VersatileGachaController>(ui::View<VersatileGachaController>());
  starter->parameters = MakeShared<VersatileGachaParameters>();
  if (arguments.Take("movie")) starter->parameters->Effect = VersatileGachaParameters::BranchEffect::PickupMovie;
  for (const int id : Ids(arguments)) {
    starter->parameters->ObtainedCardParametersList.push_back(MakeShared<ObtainedCardParameters>(ObtainedCardParameters{
        .CardMstId = id, .CardImage = PictureOf(id), .Type = ObtainedCardParameters::CardType::Veltrane, .Rarity = 3}));
  }
}

const Step<Client> kSteps[] = {
    {"present new cards",
     [](Client&, Arguments& arguments) {
       NewStuffGetController::PlayNewCardGetAnimation(Ids(arguments), CountClosing);
     }},
    {"present songs",
     [](Client&, Arguments& arguments) {
       NewStuffGetController::PlayNewMusicGetAnimation(Ids(arguments), false, CountClosing);
     }},
    {"present old cards",
     [](Client&, Arguments& arguments) {
       NewCardGetController::SetActionClose(CountClosing);
       NewCardGetController::ViewAnimation(Ids(arguments));
     }},
    {"present premium draw", PresentPremiumDraw},
    {"present friend draw", PresentFriendDraw},
    {"present draw", PresentDraw},
    {"expect presentation closed",
     [](Client& client, Arguments&) {
       client.RunFor(1);
       if (closings != 1) throw Failure("It closed " + std::to_string(closings) + " times");
     }},
};

}  // namespace
}  // namespace Lumo::Drive
