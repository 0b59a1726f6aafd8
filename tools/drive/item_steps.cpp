// Steps that read the record a screen was entered with, for the screens that items lead to.
#include "base/format.h"
#include "outgame/gacha/gacha_transition_data.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/transition/shop_transition_data.h"
#include "tools/drive/client.h"

namespace Lumo::Drive {
namespace {

template <class Record>
const Record& CurrentRecord() {
  const auto* record = dynamic_cast<const Record*>(SceneLoader::Instance()->GetCurrentSceneParam().Get());
  if (!record) throw Failure("The screen was entered without such a record");
  return *record;
}

template <class Value>
void Compare(const char* field, Value shown, Value wanted) {
  if (shown != wanted) throw Failure(Format("{0} is {1}", field, shown));
}

bool ReadFlag(Arguments& arguments) {
  const std::string word = arguments.Word();
  if (word != "true" && word != "false") throw Failure("True or false, not " + word);
  return word == "true";
}

// expect chapter record QUEST_TYPE true|false: the quest chapters were entered for that quest type, with their tabs
// closed or not.
void ExpectChapterRecord(Client&, Arguments& arguments) {
  const auto& record = CurrentRecord<QuestChapterTransitionData>();
  Compare("QuestType", record.QuestType, arguments.Integer());
  Compare("IsCloseTab", record.IsCloseTab, ReadFlag(arguments));
}

// expect shop record SHOP_TYPE ITEM_ID: the shop was entered on that kind of shop, for that item.
void ExpectShopRecord(Client&, Arguments& arguments) {
  const auto& record = CurrentRecord<ShopTransitionData>();
  Compare("ShopType", static_cast<int>(record.ShopType), arguments.Integer());
  Compare("ItemMstId", record.ItemMstId, arguments.Integer());
}

// expect gacha record TICKET_ID: the gachas were entered to show the one that takes that ticket.
void ExpectGachaRecord(Client&, Arguments& arguments) {
  Compare("TicketItemMstId", CurrentRecord<GachaTransitionData>().TicketItemMstId, arguments.Integer());
}

const Step<Client> kSteps[] = {
    {"expect chapter record",
     "QUEST_TYPE true|false: the quest chapters were entered with that quest type, their tabs closed or not",
     ExpectChapterRecord},
    {"expect shop record", "SHOP_TYPE ITEM_ID: the shop was entered for that kind of shop and item", ExpectShopRecord},
    {"expect gacha record", "TICKET_ID: the gachas were entered to show the one that takes that ticket",
     ExpectGachaRecord}};

}  // namespace
}  // namespace Lumo::Drive
