// Every endpoint of the lists, as its declaration alone gives it: answered by the server's own handler, and repaired
// at the next start when it says so.
#include "api/http/telmo_http_exception.h"
#include "api/recovery/error_api_sync_logic.h"
#include "api/recovery/error_api_sync_manager.h"
#include "core/telmo_coroutine.h"
#include "data/storage/model_repository_base.h"
#include "tests/api/declared_endpoints.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

// The rows of every part, each with its post.
std::vector<Declared> EveryEndpoint() {
  std::vector<Declared> rows = DeclaredEndpoints<0>();
  const auto fill = [&](const std::vector<Declared>& part) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (part.at(i).post) rows[i].post = part[i].post;
    }
  };
  fill(DeclaredEndpoints<1>());
  fill(DeclaredEndpoints<2>());
  fill(DeclaredEndpoints<3>());
  fill(DeclaredEndpoints<4>());
  fill(DeclaredEndpoints<5>());
  fill(DeclaredEndpoints<6>());
  fill(DeclaredEndpoints<7>());
  fill(DeclaredEndpoints<8>());
  fill(DeclaredEndpoints<9>());
  fill(DeclaredEndpoints<10>());
  fill(DeclaredEndpoints<11>());
  fill(DeclaredEndpoints<12>());
  fill(DeclaredEndpoints<13>());
  fill(DeclaredEndpoints<14>());
  fill(DeclaredEndpoints<15>());
  return rows;
}

class EveryDeclaredEndpoint : public ServedClient {
 protected:
  // The fetch that settles each group, as the start-up repair makes it; none for the groups that their screens fetch.
  static const char* FetchPath(RivalData group) {
    switch (group) {
      case RivalData::Item:
        return Endpoints::ItemData.path;
      case RivalData::QuestProgress:
        return Endpoints::QuestProgressData.path;
      case RivalData::QuestOpen:
        return Endpoints::QuestOpenData.path;
      case RivalData::QuestLimit:
        return Endpoints::GetQuestUserLimitData.path;
      case RivalData::Music:
        return Endpoints::MusicData.path;
      case RivalData::Pictorial:
        return Endpoints::PictorialData.path;
      case RivalData::Login:
        return Endpoints::GetLoginBonusDataList.path;
      case RivalData::Deck:
        return Endpoints::DeckData.path;
      case RivalData::Card:
        return Endpoints::CardData.path;
      case RivalData::User:
        return Endpoints::UserData.path;
      default:
        return nullptr;
    }
  }

  static bool IsUnfinished(std::string_view path) {
    return std::ranges::any_of(RecoverApiRepository::Instance()->allRecordList(),
                               [&](const auto& row) { return row->url == path; });
  }
};

// A request record as it is made, empty lists and zero ids, is what a stranger may send: the handler answers it or
// refuses it with a reason. One that fails inside gives a server error, which reaches neither callback.
TEST_F(EveryDeclaredEndpoint, IsAnsweredByItsHandlerOnTheServer) {
  server->SetDevelopmentCalls(true);
  for (const Declared& declared : EveryEndpoint()) {
    SCOPED_TRACE(declared.name);
    ASSERT_TRUE(declared.post) << "no part of declared_endpoints.h posts it";
    server->ForgetRequests();
    bool answered = false;
    const Callback<> onAnswer = Guard([&] { answered = true; });
    const OnError onError = Guard([&](const Errors&) { answered = true; });
    const OnNetworkError onNetworkError = Guard([&](const ApiCall&, const TelmoHttpException& failure) {
      ADD_FAILURE() << "failed on the way: " << failure.what();
      answered = true;
    });
    declared.post(onError, onNetworkError, onAnswer);
    ASSERT_TRUE(RunUntil([&] { return answered; }, 5)) << "no answer from the handler";
    EXPECT_EQ(Requests(declared.endpoint.path).size(), 1u);
  }
}

TEST_F(EveryDeclaredEndpoint, LeftUnfinishedIsSettledAtTheNextStartByFetchingTheDataItNames) {
  int repairing = 0;
  for (const Declared& declared : EveryEndpoint()) {
    if (declared.endpoint.repairs.empty()) continue;
    SCOPED_TRACE(declared.name);
    ++repairing;
    ErrorApiSyncLogic::SetApiStart(declared.endpoint.path);
    // The calls that their screens settle by themselves are not recorded.
    if (!IsUnfinished(declared.endpoint.path)) continue;
    server->ForgetRequests();
    RepositoryCore::ClearAllCaches();
    TelmoCoroutine::Process(ErrorApiSyncManager::RetryApiCheck());
    RunFor(1);
    for (const RivalData group : declared.endpoint.repairs) {
      if (const char* fetch = FetchPath(group)) EXPECT_EQ(Requests(fetch).size(), 1u);
    }
    EXPECT_FALSE(IsUnfinished(declared.endpoint.path));
  }
  EXPECT_GT(repairing, 0);
}

}  // namespace
}  // namespace Lumo
