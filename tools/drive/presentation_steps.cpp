// Steps that open presentations directly: "present KIND CARD_ID...", then "expect presentation closed".
#include <set>

#include "base/format.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "kits/skeleton/skeleton_renderer.h"
#include "outgame/home/home_chara_list_view.h"
#include "presentation/draw/gacha_movie_object_factory.h"
#include "presentation/draw/versatile_gacha_controller.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "presentation/older/new_card_get_controller.h"
#include "presentation/older/premium_gacha_controller.h"
#include "presentation/older/preview_starters.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/character/rich_spine_player.h"
#include "screen/character/rich_spine_view.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// Closings counted since the latest present step read its card ids. The steps below share this one
// count, so a second presentation started before the check wipes out what the first one reported.
int closings = 0;

// Handed to presentations that accept a closing callback; CloseWhen calls it for those watched
// from outside.
void CountClosing() { ++closings; }

// Takes the rest of the step's words as integers, so any other word must be taken beforehand. No
// words left gives an empty list.
std::vector<int> Ids(Arguments& arguments) {
  // The reset sits here because ids are read before a presentation starts: when the call is an
  // argument, it is evaluated first, so even a close reported straight away lands on the fresh
  // count.
  closings = 0;
  std::vector<int> ids;
  while (!arguments.AtEnd()) ids.push_back(arguments.Integer());
  return ids;
}

Ref<SceneObject> PictureOf(int cardMstId) {
  return GachaMovieObjectFactory::CreateCardObject(NewCardPreview(cardMstId));
}

// Watches a presentation from a routine: waits until isOver holds, counts one closing, then
// destroys the object. Both parameters are taken by value, because the routine outlives the step
// that started it and must hold its own copies.
template <class F>
Routine CloseWhen(Ref<Component> presentation, F isOver) {
  co_await Until(isOver);
  // Counted before the destroy, since the routine runs on the very component whose object goes
  // away.
  CountClosing();
  presentation->Object()->Destroy();
}

void PresentPremiumDraw(Client&, Arguments& arguments) {
  const auto draw = Instantiate<PremiumGachaController>(ui::View<PremiumGachaController>());
  // The rarity follows the id's last digit, so the script picks it through the card: 1013 gives 3
  // + 2 = 5, and 1010 gives 2. The message is the id itself, which tells the cards apart on
  // screen.
  for (const int id : Ids(arguments))
    draw->Parameters.push_back(
        {.Image = PictureOf(id), .IsNew = true, .Rarity = id % 10 + 2, .Message = std::to_string(id)});
  // Over once the controller is no longer active. The lambda holds its own reference to it.
  draw->StartRoutine(CloseWhen(draw, [draw] { return !draw->IsActive(); }));
}

void PresentFriendDraw(Client&, Arguments& arguments) {
  const auto draw = Instantiate<FriendGachaController>(ui::View<FriendGachaController>());
  // Only the number of ids matters here: each makes one default parameter, and the ids themselves
  // are dropped.
  draw->parameters.resize(Ids(arguments).size());
  // The child is looked up once, when the routine starts. The draw counts as over when that
  // child's own active flag goes off, whatever its parents' state.
  draw->StartRoutine(CloseWhen(draw, [card = draw->Object()->Find("Card")] { return !card->IsActiveSelf(); }));
}

void PresentDraw(Client&, Arguments& arguments) {
  const auto starter = SceneObject::Create("Preview")->AddComponent<VersatileGachaMovieStarter>();
  starter->controller = Instantiate<VersatileGachaController>(ui::View<VersatileGachaController>());
  starter->parameters = MakeShared<VersatileGachaParameters>();
  // Must come before Ids, which would otherwise try to read this word as an integer.
  if (arguments.Take("movie")) starter->parameters->Effect = VersatileGachaParameters::BranchEffect::PickupMovie;
  for (const int id : Ids(arguments)) {
    starter->parameters->ObtainedCardParametersList.push_back(MakeShared<ObtainedCardParameters>(ObtainedCardParameters{
        .CardMstId = id, .CardImage = PictureOf(id), .Type = ObtainedCardParameters::CardType::Veltrane, .Rarity = 3}));
  }
}

// The figure of the character that Home shows now: the one that takes taps.
Ref<SkeletonRenderer> HomeFigure() {
  // Stops at the first list entry that catches the pointer, even if its figure is not ready. The
  // result is null while the view, its spine view or its player is absent, so callers must check
  // it on every call.
  for (const auto& unit : Scenes::FindComponents<HomeViewCharaListPrefab>()) {
    if (!unit->Object()->catchesPointer) continue;
    const auto view = unit->Object()->GetComponentInChildren<OutgameRichSpineView>();
    const auto player = view && view->spineView ? view->spineView->SpinePlayer() : nullptr;
    return player ? player->Object()->GetComponentInChildren<SkeletonRenderer>() : nullptr;
  }
  return nullptr;
}

// `expect home character SECONDS PICTURE...`: watches the home character for that long. Each picture must show on
// its eyes or mouth at some time, and the mouth must stay shut while no voice sounds.
void ExpectHomeCharacter(Client& client, Arguments& arguments) {
  constexpr float kCloseSeconds = 0.2f;  // For the lips to close once the voice has ended.
  const float seconds = arguments.Number();
  std::set<std::string> wanted;
  while (!arguments.AtEnd()) wanted.insert(arguments.Word());
  // Pictures of eyes and mouth go into one set over the whole watch, so the wanted ones may appear
  // in any order and at different moments.
  std::set<std::string> shown;
  // Starts at zero, so the lips get the same grace at the beginning of the watch as after a voice.
  float silence = 0;
  // The frame runs in the loop's own step, so the continue below still moves the game on. The
  // figure is fetched anew each frame, as Home may replace it.
  for (const float end = Time::Real() + seconds; Time::Real() < end; client.Frame()) {
    const Ref<SkeletonRenderer> figure = HomeFigure();
    if (!figure) continue;
    const std::string mouth = figure->BonePicture("mouth");
    shown.insert({figure->BonePicture("eyes"), mouth});
    // A playing voice sets the silence back to zero; otherwise it grows by one frame's length.
    // Frames without a figure leave it as it was.
    silence = MdwSoundMng::Instance()->IsVoicePlaying() ? 0 : silence + Lumo::Host::kFrameSeconds;
    if (silence > kCloseSeconds && mouth == "mouth_open") throw Failure("The mouth moves while no voice sounds");
  }
  // Checked only after the full time has passed, unlike the mouth, which fails at once. With no
  // pictures named, only the mouth is tested.
  for (const std::string& picture : wanted) {
    if (!shown.contains(picture))
      throw Failure(Format("It never showed {0}, only {1}", picture, str::Join({shown.begin(), shown.end()}, " ")));
  }
}

const Step<Client> kSteps[] = {
    {"expect home character",
     "SECONDS PICTURE...: for that long each picture shows on the home character's eyes or mouth, the mouth shut while "
     "no voice sounds",
     ExpectHomeCharacter},
    {"present new cards", "CARD_MST_ID...: plays the presentation of new cards got",
     [](Client&, Arguments& arguments) {
       NewStuffGetController::PlayNewCardGetAnimation(Ids(arguments), CountClosing);
     }},
    {"present songs", "MUSIC_MST_ID...: plays the presentation of new memories got",
     [](Client&, Arguments& arguments) {
       NewStuffGetController::PlayNewMusicGetAnimation(Ids(arguments), false, CountClosing);
     }},
    {"present old cards", "CARD_MST_ID...: plays the older presentation of cards got",
     [](Client&, Arguments& arguments) {
       // Set before the animation starts, so that its closing cannot come before there is anything
       // to count it.
       NewCardGetController::SetActionClose(CountClosing);
       NewCardGetController::ViewAnimation(Ids(arguments));
     }},
    {"present premium draw", "CARD_MST_ID...: plays the premium draw's presentation of those cards",
     PresentPremiumDraw},
    {"present friend draw", "CARD_MST_ID...: plays the friend draw's presentation of those cards", PresentFriendDraw},
    {"present draw", "CARD_MST_ID...: plays the draw's presentation of those cards", PresentDraw},
    {"expect presentation closed", "a second on, the presentation played last has closed exactly once",
     [](Client& client, Arguments&) {
       // The extra second lets a late or repeated close arrive before the count is read: 0 means
       // it never closed, 2 that it closed twice, and both fail.
       client.RunFor(1);
       if (closings != 1) throw Failure("It closed " + std::to_string(closings) + " times");
     }},
};

}  // namespace
}  // namespace Lumo::Drive
