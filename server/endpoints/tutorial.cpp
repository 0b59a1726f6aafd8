// The tutorial's step, the flags of the feature tutorials, and the name that a new player chooses.
#include "api/records/support_records.h"
#include "api/records/tutorial_records.h"
#include "api/records/user_records.h"
#include "base/strings.h"
#include "data/player/records/tutorial_step.h"
#include "server/frame/endpoint.h"
#include "server/player/texts.h"

namespace Lumo::Server {

namespace {

constexpr int kLongestName = 10;

// The tutorial goes one way, through the steps that the client plays.
TutorialDataRes RecordStep(Player& player, const TutorialFinishDataReq& request) {
  const std::optional<int> step = str::TryParseInt(request.step);
  if (!step || !TutorialStep::Exists(*step)) throw Refusal("チュートリアルの進行状況が正しくありません。");
  const auto stored = player.One<TutorialDataRecord>();
  if (*step < str::TryParseInt(stored->tutorialStep).value_or(0))
    throw Refusal("チュートリアルを前の段階に戻すことはできません。");
  stored->tutorialStep = std::to_string(*step);
  return {};
}
// With the step alone or marked as the last: both request records read as the second.
LUMO_ENDPOINT(Endpoints::TutorialStep, RecordStep);

template <class Response, class Request>
Response SetFlags(Player& player, const Request& request) {
  Response response;
  response.userTutorialData = player.One<UserTutorialDataRecord>();
  UserTutorialDataRecord& flags = *player.One<UserTutorialDataRecord>();
  flags.questClear1_3 = request.questClear1_3;
  flags.questClear1_10 = request.questClear1_10;
  flags.questClear1_20 = request.questClear1_20;
  flags.questClear3_20 = request.questClear3_20;
  flags.gearCardLimitBreak = request.gearCardLimitBreak;
  if constexpr (requires { request.qvQuest; }) flags.qvQuest = request.qvQuest;
  flags.updatedTime = player.Now();
  return response;
}
LUMO_ENDPOINT(Endpoints::UserTutorialCompleteData, &SetFlags<UserTutorialDataRes, UserTutorialFinishDataReq>);

// The home screen asks for every flag to be set on each entry. A development server does so; the player's answers
// with the player's own record, unchanged and without a refusal, so that nothing opens that was not earned.
SupportUserTutorialDataRes ChangeStatus(Player& player, const SupportUserTutorialFinishDataReq& request) {
  if (player.TakesDevelopmentCalls()) return SetFlags<SupportUserTutorialDataRes>(player, request);
  SupportUserTutorialDataRes response;
  response.userTutorialData = player.One<UserTutorialDataRecord>();
  return response;
}
LUMO_ENDPOINT(Endpoints::TutorialDebugChangeStatus, ChangeStatus);

UserUpdateRes UpdateName(Player& player, const UserUpdateReq& request) {
  RequireTypedText(request.name.value_or(""), "名前");
  const int length = str::Utf16Length(request.name.value_or(""));
  if (length < 1 || length > kLongestName) throw Refusal("名前は10文字以内で入力してください。");
  player.One<UserDataRecord>()->name = *request.name;
  UserUpdateRes response;
  response.isSuccess = true;
  return response;
}
LUMO_ENDPOINT(Endpoints::UserUpdateName, UpdateName);

}  // namespace

}  // namespace Lumo::Server
