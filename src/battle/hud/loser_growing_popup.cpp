/*
 * Turns a tap on the advice into a change of scene. Layout builds the popup hidden and takes hold
 * of its objects, so SetUI, which uses them to open it, must come after. The menu buttons all end
 * in Leave, which closes the popup and starts the change.
 */
#include "battle/hud/loser_growing_popup.h"

#include "battle/hud/hud_parts.h"
#include "outgame/quest/quest_transition_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/widgets.h"

namespace Lumo {

ui::Node LoserGrowingPopup::Layout() {
  using namespace ui;
  // Serves the scenes that open with null data; the training quest needs data made from its id, so
  // it has a handler of its own.
  const auto leaveFor = [this](const char* scene) { return Guard([this, scene] { Leave(scene, nullptr); }); };
  return Stack({PopupBody(760, 0,
                          Column({
                                     Ribbon("もっと強くなろう！"),
                                     MenuButton(Glyph::Sparkle, "ガチャ", "新しい仲間を迎えよう", Hue::Gold)
                                         .OnTap(leaveFor(SceneName::GachaTop)),
                                     MenuButton(Glyph::Cards, "カード強化", "レベルを上げて覚醒させよう")
                                         .OnTap(leaveFor(SceneName::CardTop)),
                                     MenuButton(Glyph::Sword, "育成クエスト", "素材と経験値を集めよう", Hue::Green)
                                         .OnTap(this, &LoserGrowingPopup::GotoTraining)
                                         .As(objGotoTraining),
                                 })
                              .Gap(10),
                          {CloseButton()})
                    .Named("Advice")
                    .As(objPopupLoser)})
      .Hidden();
}

void LoserGrowingPopup::SetUI(int trainingQuestSceneMstId) {
  TrainingQuestSceneMstId = trainingQuestSceneMstId;
  // A negative id hides the button just as 0 does, so no tap can reach GotoTraining with either.
  objGotoTraining->SetActive(trainingQuestSceneMstId > 0);
  isOpenGrowPopup = true;
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoTitle, objPopupLoser, "", &PlayBattleButtonSound);
}

void LoserGrowingPopup::GotoTraining() {
  Leave(SceneName::QuestSceneList, QuestTransitionLogic::CreateSceneTransitionData(TrainingQuestSceneMstId));
}

void LoserGrowingPopup::Leave(const std::string& sceneName, const Shared<BaseInitialData>& data) {
  PlayBattleButtonSound();
  objPopupLoser->GetComponent<PopupInner>()->ClosePopup();
  // Home is entered as the back scene before the change starts, and both calls get the same data.
  SceneLoader::Instance()->AddBackScene(SceneName::Home, sceneName, data);
  SceneLoader::Instance()->StartChangeScene(sceneName, data);
}

}  // namespace Lumo
