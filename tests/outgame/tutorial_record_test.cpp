// Records of the opening tutorial's steps whose answers come after the player went on to a later step.
#include "api/endpoints/user_api.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "screen/scene/scene_name.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

using Kind = Server::Fault::Kind;
constexpr const char* kStepPath = "/api/tutorial/step";

class TutorialRecord : public ServedClient {
 protected:
  void SetUp() override {
    ServedClient::SetUp();
    Scenes::Load(SceneName::Common, LoadMode::Additive);
    UserApi::GetUserData(nullptr);
    RunFor(0.2f);
  }

  static bool Shows(std::string_view text) {
    return std::ranges::any_of(Scenes::FindComponents<UiText>(),
                               [&](const auto& label) { return str::Contains(label->PlainText(), text); });
  }

  // The home step is recorded and played at once, and the player is in the guided battle before the answer.
  void RecordHomeAndGoOn() {
    TutorialManager::RecordStep(TutorialStep::Start_Home);
    TutorialManager::CacheStep(std::to_string(TutorialStep::Content_BattleStarted));
    RunFor(3);
  }
};

TEST_F(TutorialRecord, ALateAnswerLeavesTheLaterStep) {
  RecordHomeAndGoOn();
  EXPECT_EQ(Requests(kStepPath).size(), 1u);
  EXPECT_EQ(TutorialManager::GetCurrentStep(), TutorialStep::Content_BattleStarted);
}

TEST_F(TutorialRecord, AFailedRecordOfAPassedStepIsNotSentAgain) {
  for (const Kind kind : {Kind::HttpStatus, Kind::DropBefore}) {
    SCOPED_TRACE(static_cast<int>(kind));
    server->Faults().Add({.kind = kind, .path = kStepPath, .value = 500});
    server->ForgetRequests();
    RecordHomeAndGoOn();
    EXPECT_FALSE(Shows("リトライ"));
    EXPECT_EQ(Requests(kStepPath).size(), 1u);
    EXPECT_EQ(TutorialManager::GetCurrentStep(), TutorialStep::Content_BattleStarted);
  }
}

TEST_F(TutorialRecord, AFailedRecordOfTheCurrentStepIsOfferedAgain) {
  server->Faults().Add({.kind = Kind::HttpStatus, .path = kStepPath, .value = 500});
  TutorialManager::CacheStep(std::to_string(TutorialStep::Content_Tutorial));
  TutorialManager::RecordStep(TutorialStep::Content_BattleSelect);
  RunFor(3);
  EXPECT_TRUE(Shows("リトライ"));
}

}  // namespace
}  // namespace Lumo
