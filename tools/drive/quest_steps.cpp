// Steps for the quest screens: ways in that no tap leads to yet, and the device's position.
#include <fstream>

#include "api/endpoints/quest_api.h"
#include "api/endpoints/user_api.h"
#include "base/seq.h"
#include "base/strings.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "kits/device/device.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/quest/quest_transition_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "tools/drive/client.h"
#include "tools/drive/sight.h"

namespace Lumo::Drive {

namespace {

// open chapters KIND
void OpenChapters(Client&, Arguments& arguments) {
  // The kind is passed on as a bare number, and the list scene receives it through this transition
  // data.
  const auto data = MakeShared<QuestChapterTransitionData>();
  data->QuestType = arguments.Integer();
  SceneLoader::Instance()->StartAddScene(SceneName::QuestChapterList, data);
}

// open stage STAGE: its list, centred on it.
void OpenStage(Client&, Arguments& arguments) {
  SceneLoader::Instance()->StartAddScene(SceneName::QuestSceneList,
                                         QuestTransitionLogic::CreateSceneTransitionData(arguments.Integer()));
}

// open received rewards COUNT: the last one went to the present box.
void OpenReceivedRewards(Client&, Arguments& arguments) {
  SharedList<ItemIconData> rewards;
  // Counts down, so each reward differs in amount and the item ids stay within 1 to 6. COUNT 3
  // gives item 4 with 3, item 3 with 2 and item 2 with 1; COUNT 6 begins at item 1, since 6 % 6 is
  // 0.
  for (int count = arguments.Integer(); count > 0; --count)
    rewards.push_back(ItemIconData::Of("item", 1 + count % 6, count));
  // Needs a COUNT of at least 1, as an empty list has no last element.
  rewards.back()->isInPresentBox = true;
  const Ref<SceneObject> popup = PopupManager::Instance()->MakePrefab(ui::View<MissionReceiveAllResultPopup>());
  // The popup is not opened here but in the callback given to SetUI, which holds its own reference
  // to the object.
  popup->GetComponent<MissionReceiveAllResultPopup>()->SetUI(
      rewards, Unowned([popup] { PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popup); }));
}

// press until text TEXT TARGET: keeps the finger down until the text shows.
void PressUntilText(Client& client, Arguments& arguments) {
  // TEXT is a single word and is taken first; everything after it names the target.
  const std::string text = arguments.Word();
  // Found once, before the press, so the finger goes down and comes up at the same point even if
  // the target moves or vanishes meanwhile.
  const Vec2 place = Sight().Locate(arguments.Rest()).value();
  // The label's whole text must be equal; containing the word is not enough.
  const auto showsIt = [&](const Ref<UiText>& label) { return label->Text() == text; };
  Pointer::Press(place);
  // Any label in the scenes may satisfy this, not just one near the target. The wait is limited to
  // 2 seconds.
  client.RunUntil([&] { return seq::Any(Scenes::FindComponents<UiText>(), showsIt); }, "The text did not show", 2);
  Pointer::Release(place);
}

// location readings LATITUDE LONGITUDE ACCURACY[, ...]: one a second.
void SetReadings(Client&, Arguments& arguments) {
  // Opening the file this way empties it first, so new readings replace the old ones. Each comma
  // becomes a line break: "35.1 139.2 10, 35.2 139.3 10" makes two lines, the second starting with
  // a space. The stream is a temporary, so the file is written and closed by the end of this
  // statement.
  std::ofstream(Folders::Root() / "location.txt") << str::Replace(arguments.Rest(), ",", "\n");
}

// location permission granted|denied
void SetPermission(Client&, Arguments& arguments) {
  using State = device::PermissionState;
  // Kept in the preferences as the state's number. Any word other than "granted" stores the denied
  // state.
  Preferences::SetInt("permission.location",
                      static_cast<int>(arguments.Word() == "granted" ? State::Granted : State::Denied));
}

// The fetch steps pass no callback and do not wait for the reply, so a script that depends on the
// new data must wait for it in a later step.
const Step<Client> kSteps[] = {
    {"open chapters", "KIND: the quest chapters of that kind", OpenChapters},
    {"fetch items", "the client fetches its items again", [](Client&, Arguments&) { UserApi::GetItemData(nullptr); }},
    {"fetch player", "the client fetches the player's record again",
     [](Client&, Arguments&) { UserApi::GetUserData(nullptr); }},
    {"fetch progress", "the client fetches the player's quest progress again",
     [](Client&, Arguments&) { QuestApi::GetQuestProgressDataList(nullptr); }},
    {"press until text", "TEXT TARGET: keeps the finger down on TARGET until TEXT shows", PressUntilText},
    {"open stage", "STAGE: the stage list of that stage, centred on it", OpenStage},
    {"open received rewards", "COUNT: the rewards received of a stage, the last gone to the present box",
     OpenReceivedRewards},
    {"location readings", "LATITUDE LONGITUDE ACCURACY[, ...]: the device's location, one reading a second",
     SetReadings},
    {"location permission", "granted|denied: what the device answers when the game asks for the location",
     SetPermission}};

}  // namespace

}  // namespace Lumo::Drive
