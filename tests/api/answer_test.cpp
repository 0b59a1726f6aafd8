// A routine that waits for a call resumes with the answer or with the errors, and one stopped or left by its screen
// while the call is in flight never hears of it.
#include "api/answer.h"

#include <stdexcept>

#include "api/app_msg_pack_data_api.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/save/pref_store_key.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_text.h"
#include "screen/scene/scene_name.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

using Kind = Server::Fault::Kind;

// Serves as request, response and stored record at once: in a request the count is the amount to
// add, in a response it is the new total.
struct Counter : AppReqBase {
  int count = 0;
};
LUMO_RECORD(Counter, AppReqBase, count);
LUMO_RECORD_TYPE(Counter);

// Adds to the player's stored record and returns the sum, so calls within one test build on each
// other.
Counter AddToCounter(Server::Player& player, const Counter& request) {
  return {.count = player.One<Counter>()->count += request.count};
}
constexpr ApiEndpoint<Counter, Counter> kCounter{"/api/test/answer_counter"};
LUMO_ENDPOINT(kCounter, AddToCounter);

// An endpoint function of the usual shape, with the success callback between its other arguments.
void AddCount(int count, const OnSuccess<Counter>& onSuccess, const OnError& onError = {}) {
  AppMsgPackDataApi::Post(kCounter, Counter{.count = count}, onSuccess, onError);
}

// Two endpoint functions of one name, told apart by their responses.
void Add(const OnSuccess<Counter>& onSuccess, const OnError& onError, int count) {
  AppMsgPackDataApi::Post(kCounter, Counter{.count = count}, onSuccess, onError);
}
// Throws, so that a test fails loudly if the name resolves to this overload and not to the one
// that answers with a Counter.
[[maybe_unused]] void Add(const OnSuccess<AppReqBase>& /*onSuccess*/, const OnError& /*onError*/, int /*count*/) {
  throw std::logic_error("the other endpoint function of the name");
}

void AddCountOrNotice(int count, const OnSuccess<Counter>& onSuccess, const OnError& onError,
                      const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(kCounter, Counter{.count = count}, onSuccess, onError, onNetworkError);
}

// Shared by the routines and the tests. SetUp clears it, and tests that loop clear it again on
// each pass.
std::vector<std::string> trace;

// Notes the moment a routine's locals are destroyed, which happens when it runs to its end and
// also when it is stopped while waiting.
struct Unwinding {
  ~Unwinding() { trace.emplace_back("unwound"); }
};

// Passes no error callback, so the default handling of a refusal runs as well. Reading
// errors.at(0) needs a refusal by the server; a failed connection leaves the list empty.
Routine AddAndNote(int count) {
  const Unwinding unwinding;
  const auto answer = co_await Answer(AddCount, count);
  trace.push_back(answer ? "answer " + std::to_string(answer->count) : "errors " + answer.errors.at(0)->reason);
}

Routine AddByName(int count) {
  // The response type is named to choose between the two Add functions. The other arguments keep
  // the function's own order, with the success callback left out.
  const auto answer = co_await Answer<Counter>(Add, kErrorsHere, count);
  trace.push_back("answer " + std::to_string(answer->count));
}

Routine AddQuietly(int count) {
  const auto answer = co_await Answer(AddCount, count, kErrorsHere);
  trace.push_back(answer ? "answer" : "errors " + std::to_string(answer.errors.size()));
}

// The given callback runs first and the routine resumes afterwards, hence "handler" before
// "errors".
Routine AddWithHandler(int count) {
  const auto answer = co_await Answer(AddCount, count, OnError([](const Errors&) { trace.emplace_back("handler"); }));
  trace.emplace_back(answer ? "answer" : "errors");
}

// The first kErrorsHere stands for the error callback, the second for the network error callback,
// so a failed connection resumes the routine too.
Routine AddUnlessCutOff(int count) {
  const auto answer = co_await Answer(AddCountOrNotice, count, kErrorsHere, kErrorsHere);
  trace.push_back(answer ? "answer" : "errors " + std::to_string(answer.errors.size()));
}

// A refused call ends the routine that waits for it, and the routine that awaits that one.
Routine AddOrStop(int count) {
  const Unwinding unwinding;
  const auto answer = co_await Answer(AddCount, count, kErrorsHere);
  // Ends this routine here and the one that awaits it, so neither "added" nor "both" is noted
  // after a refusal.
  if (!answer) co_await StopRoutine();
  trace.emplace_back("added");
}

Routine AddTwiceOrStop() {
  co_await AddOrStop(1);
  co_await AddOrStop(2);
  trace.emplace_back("both");
}

class Answers : public ServedClient {
 protected:
  void SetUp() override {
    ServedClient::SetUp();
    Preferences::SetInt(PrefStoreKey::TutorialEndKey, CommonConst::iTutorialEnd);
    Scenes::Load(SceneName::Common, LoadMode::Additive);
    RunFor(0.2f);
    host = SceneObject::Create("Host")->AddComponent<Component>();
    trace.clear();
  }

  static bool Shows(std::string_view text) {
    return std::ranges::any_of(Scenes::FindComponents<UiText>(),
                               [&](const auto& label) { return str::Contains(label->PlainText(), text); });
  }

  Ref<Component> host;
};

TEST_F(Answers, ResumeWithTheResponse) {
  host->StartRoutine(AddAndNote(2));
  RunFor(0.5f);
  host->StartRoutine(AddAndNote(3));
  RunFor(0.5f);
  host->StartRoutine(AddByName(4));
  RunFor(0.5f);
  // The total carries on: 2, then 2+3=5, then 5+4=9. AddByName holds no Unwinding, so nothing
  // follows "answer 9".
  EXPECT_EQ(trace, (std::vector<std::string>{"answer 2", "unwound", "answer 5", "unwound", "answer 9"}));
}

TEST_F(Answers, ResumeWithTheErrorsAfterTheErrorCallbackWouldHaveRun) {
  struct Case {
    Routine routine;
    std::vector<std::string> trace;
    bool showsToast;
  };
  // The routines are made here but send nothing before StartRoutine, by which time the fault for
  // their call is in place.
  Case cases[] = {
      {AddAndNote(1), {"errors 足りません", "unwound"}, true},
      {AddQuietly(1), {"errors 1"}, false},
      {AddWithHandler(1), {"handler", "errors"}, false},
  };
  for (Case& each : cases) {
    trace.clear();
    server->Faults().Add({.value = 101, .reason = "足りません"});
    host->StartRoutine(std::move(each.routine));
    RunFor(0.5f);
    EXPECT_EQ(trace, each.trace);
    // Only the first case leaves the refusal to the default handler, so only there does the reason
    // appear on the screen.
    EXPECT_EQ(Shows("足りません"), each.showsToast) << each.trace.at(0);
    RunFor(5);  // the toast fades
  }
}

TEST_F(Answers, CanResumeWhenTheCallFailsToConnect) {
  server->Faults().Add({.kind = Kind::HttpStatus, .value = 500});
  host->StartRoutine(AddUnlessCutOff(1));
  RunFor(0.5f);
  // A failed connection brings no list of errors from the server, so the routine resumes with
  // none, and the usual dialog stays away.
  EXPECT_EQ(trace, std::vector<std::string>{"errors 0"});
  EXPECT_FALSE(Shows("通信エラー"));
}

TEST_F(Answers, CanEndTheRoutineAndTheRoutinesThatAwaitItOnARefusal) {
  for (const bool refused : {false, true}) {
    trace.clear();
    // The skip lets the first call through and refuses the second. The second AddOrStop then
    // unwinds without "added", and the callback for a finished routine does not run.
    if (refused) server->Faults().Add({.path = "answer_counter", .value = 101, .skip = 1});
    host->StartRoutine(AddTwiceOrStop(), [] { trace.emplace_back("finished"); });
    RunFor(1);
    const std::vector<std::string> expected =
        refused ? std::vector<std::string>{"added", "unwound", "unwound"}
                : std::vector<std::string>{"added", "unwound", "added", "unwound", "both", "finished"};
    EXPECT_EQ(trace, expected);
  }
}

TEST_F(Answers, AreNotHeardByARoutineStoppedOrAScreenGoneWhileTheCallIsInFlight) {
  // The pass that destroys the host comes last, because the other pass needs it to start its
  // routine.
  for (const bool screenGoes : {false, true}) {
    trace.clear();
    server->Faults().Add({.kind = Kind::Stall});
    const RoutineHandle routine = host->StartRoutine(AddAndNote(1));
    RunFor(0.2f);
    if (screenGoes) {
      Lifecycle::Destroy(*host->Object());
    } else {
      routine.Stop();
    }
    RunFor(0.1f);
    // The routine is unwound at once, while the answer is still held back.
    EXPECT_EQ(trace, std::vector<std::string>{"unwound"});
    // Lets the held answer go; the trace must not change when it arrives.
    server->Faults().Release(1);
    RunFor(0.5f);
    EXPECT_EQ(trace, std::vector<std::string>{"unwound"});
    // Requests add up over the passes: one after the first, two after the second.
    EXPECT_EQ(Requests(kCounter.path).size(), screenGoes ? 2u : 1u);
  }
}

}  // namespace
}  // namespace Lumo
