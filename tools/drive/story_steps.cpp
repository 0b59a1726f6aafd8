// Steps for scenarios, stories and events.
#include "api/endpoints/quest_api.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/save/player_mng.h"
#include "outgame/event/event_menu_transition_data.h"
#include "outgame/scenario/tessel_controller.h"
#include "screen/character/adv_spine_player.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_data.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

// "play scenarios A B" plays those labels, and then goes home.
const Step<Client> kPlayScenarios("play scenarios", "LABEL...: plays those scenarios, and then goes home",
                                  [](Client&, Arguments& arguments) {
                                    // Rest() takes all the remaining words at once, which leaves
                                    // nothing over for Step::Run to reject. For `play scenarios A
                                    // B` the split gives the labels A and B, queued in that order.
                                    const std::vector<std::string> labels = str::Split(arguments.Rest(), " ");
                                    const TesselController::iParam::Labels queue(labels.begin(), labels.end());
                                    // Home is handed over together with the queue, so the way back
                                    // is settled before the first scenario starts and the journey
                                    // needs no step of its own for it.
                                    SceneLoader::Instance()->StartChangeScene(
                                        SceneName::Adv, MakeShared<TesselController::iParam>(queue, SceneName::Home,
                                                                                             nullptr, nullptr, false));
                                  });

const Step<Client> kWaitMouth("wait moving mouth", "runs frames until a scenario's character moves its mouth",
                              [](Client& client, Arguments&) {
                                // The components are looked up inside the condition, not once
                                // before it, so a character that appears while the frames run
                                // counts too. One moving mouth is enough.
                                client.RunUntil(
                                    [] {
                                      return seq::Any(Scenes::FindComponents<AdvSpinePlayer>(),
                                                      [](const auto& each) { return each->IsLipMoving(); });
                                    },
                                    "Nobody's mouth moves");
                              });

// Tells the server that the stage's talk was watched.
const Step<Client> kWatchStage("watch stage", "STAGE: tells the server that the stage's story was watched",
                               [](Client&, Arguments& arguments) {
                                 // The callback does nothing, so the step itself gives the journey
                                 // no sign of when the server has answered.
                                 QuestApi::StartTalkOnlyQuest([] {}, nullptr, arguments.Integer(), 1);
                               });

const Step<Client> kOpenRecollections("open recollections", "the story's recollections", [](Client&, Arguments&) {
  const auto data = MakeShared<QuestSelectTransitionData>();
  // This flag is all that the step sets on the data, and so what asks the story's top scene for
  // the recollections.
  data->IsRemine = true;
  SceneLoader::Instance()->StartAddScene(SceneName::StoryTop, data);
});

const Step<Client> kOpenEvent("open event", "ID: the event's screen", [](Client&, Arguments& arguments) {
  const auto data = MakeShared<EventMenuTransitionData>();
  // For `open event 12`, Step::Run cuts off the name and the space after it, and Integer() reads
  // the 12 from what is left.
  data->EventSceneMstId = arguments.Integer();
  SceneLoader::Instance()->StartAddScene(SceneName::EventMenu, data);
});

// The story screens' tutorial is due again, on whichever of them comes next.
const Step<Client> kForgetStoryTutorial("forget story tutorial", "the story screens' tutorial is due again",
                                        [](Client&, Arguments&) {
                                          // A reference, so that the flag is cleared on the
                                          // player's own state and Save() is called on that same
                                          // object, after the change.
                                          auto& seen = PlayerMng::Instance()->TutorialStateOptionLsd;
                                          seen.Value->ViewedStory = false;
                                          seen.Save();
                                        });

}  // namespace

}  // namespace Lumo::Drive
