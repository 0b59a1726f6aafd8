// Steps that rig the gachas and the player's means on the server, and look at the outcome of a draw.
#include "api/recovery/error_api_sync_logic.h"
#include "base/format.h"
#include "base/seq.h"
#include "data/master/records/evolution.h"
#include "data/player/card_repositories.h"
#include "engine/scene/scenes.h"
#include "server/tables.h"
#include "tools/drive/client.h"
#include "tools/drive/supervisor.h"

namespace Lumo::Drive {
namespace {

void ExpectCount(int count, int wanted) {
  if (count != wanted) throw Failure(Format("There are {0}", count));
}

// "GACHA_TYPE CARD_MST_ID...": the gacha gives only these, none of them a pick-up.
const Step<Supervisor> kSetPool("server gacha pool", "GACHA_TYPE CARD_MST_ID...: the gacha gives only these",
                                [](Supervisor& supervisor, Arguments& arguments) {
                                  SharedList<Server::GachaPoolRecord> pool;
                                  const std::string gachaType = arguments.Word();
                                  while (!arguments.AtEnd())
                                    pool.push_back(MakeShared<Server::GachaPoolRecord>(RecordBase(), gachaType,
                                                                                       arguments.Integer(), 1));
                                  supervisor.Server().EditData([&](Server::GameData& data) { data.SetTable(pool); });
                                });

// "SERIAL": the master data names a picture for that card which does not exist.
const Step<Supervisor> kLosePicture("server lose card picture",
                                    "SERIAL: the master data names a picture for that card that does not exist",
                                    [](Supervisor& supervisor, Arguments& arguments) {
                                      const int serial = arguments.Integer();
                                      supervisor.Server().EditData([&](Server::GameData& data) {
                                        data.SetTable(
                                            seq::Select(data.Table<EvolutionCardMstRecord>(), [&](const auto& row) {
                                              const auto stage = MakeShared<EvolutionCardMstRecord>(*row);
                                              if (stage->serial == serial) stage->image = "missing.png";
                                              return stage;
                                            }));
                                      });
                                    });

// "UPPER LOWER MARKS": the cards in the result's two rows, and how many of them are marked as in the present box.
const Step<Client> kExpectResult(
    "expect draw result",
    "UPPER LOWER MARKS: the cards of the draw result's two rows, and how many are marked as sent to the present box",
    [](Client&, Arguments& arguments) {
      const Ref<SceneObject> screen = Scenes::FindObject("/GachaController");
      int marks = 0;
      for (const char* row : {"ResultRow1", "ResultRow2"}) {
        const std::vector<Ref<SceneObject>> cards = screen->FindDescendant(row)->Children();
        ExpectCount(seq::Size(cards), arguments.Integer());
        marks += seq::Count(
            cards, [](const auto& card) { return card->FindDescendant("InPresentBox")->IsActiveInHierarchy(); });
      }
      ExpectCount(marks, arguments.Integer());
    });

const Step<Client> kExpectCards("expect cards", "N: the client holds N cards", [](Client&, Arguments& arguments) {
  ExpectCount(seq::Size(CardDataModelRepository::Instance()->allRecordList()), arguments.Integer());
});

// "PATH COUNT": the records of a call that the title screen would find unfinished.
const Step<Client> kExpectUnfinished("expect unfinished",
                                     "PATH COUNT: the records of calls to PATH that the title would find unfinished",
                                     [](Client&, Arguments& arguments) {
                                       const std::string path = arguments.Word();
                                       const auto calls = RecoverApiRepository::Instance()->allRecordList();
                                       ExpectCount(
                                           seq::Count(calls, [&](const auto& call) { return call->url == path; }),
                                           arguments.Integer());
                                     });

}  // namespace
}  // namespace Lumo::Drive
