/*
 * Shows the ex cards of one arena party page with their effect and skill, and leads on to the card
 * choice or back to the editor. Initialize settles which page is meant, and the other methods work
 * on that `deckData`. The page belongs to QuestPartySingleton, so cards chosen here are already in
 * the editor's pages before OK is pressed.
 */
#include "outgame/arena/pvp_party_ex_card_controller.h"

#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/skill_information.h"
#include "data/entity/card/skill_utility.h"
#include "data/entity/party/quest_party_singleton.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_party_ex_card_transition_data.h"
#include "outgame/party/ex_card/ex_card_select_controller.h"
#include "outgame/party/party_screen.h"
#include "outgame/party/party_transition_data.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/card/card_icon_generator.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

void PvpPartyExCardController::Initialize(const Shared<BaseInitialData>& data) {
  BgmCallLogic::PlayBgmArenaSelect();
  const Ref<QuestPartySingleton> party = QuestPartySingleton::Instance();
  // ExCardTransitionData is used in both directions, so the kind is tested too:
  // PartyReturn::ExCards brings a choice to this screen, while OnClickOk sends "PvpPartyExCard" on
  // to the editor.
  if (const auto chosen = data.As<ExCardTransitionData>(); chosen && data->InitParamType == PartyReturn::ExCards) {
    deckData = party->GetDeckByDeckDataId(chosen->deckDataId);
    if (deckData) deckData->GenerateExCardDeck(chosen->cardDataId);
    // The page now differs from what is stored, also when the player goes back by the header.
    PartyScreen::IsEdited() = true;
  } else if (const auto entry = data.As<PvpPartyExCardTransitionData>()) {
    const auto& pages = party->deckDataList;
    // An index outside the list leaves the page unset, and the fallback below takes the first one:
    // with three pages, index 3 ends on page 0.
    if (entry->deckIndex >= 0 && entry->deckIndex < seq::Size(pages)) deckData = pages[entry->deckIndex];
  }
  if (!deckData) deckData = seq::FirstOrDefault(party->deckDataList);
  if (deckData) SetExCardList();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

// Needs `deckData` to be set; Initialize skips the call when the party has no pages.
void PvpPartyExCardController::SetExCardList() {
  const auto& members = deckData->exCardEntityList;
  for (int i = 0; i < seq::Size(objExCardCoverList); ++i) {
    const Ref<ExCardCoverPrefab>& place = objExCardCoverList[i];
    // Bound before the check for a card, so that an empty place can be tapped to choose one. With
    // three places and two members, the third gets this action but no icon.
    place->GetLongTapView()->actionClick = Method(this, &PvpPartyExCardController::OnClickExCard);
    if (i >= seq::Size(members) || members[i]->cardDataId <= 0) continue;
    const auto icon = CardIconGenerator::GenerateCard(place->GetCover(), ClassCardCommonData::Of(members[i]));
    icon->GetComponent<CardIconBaseView>()->SetActiveAll(false);
    place->SetData({.index = i, .deckIndex = deckData->deckIndex});
  }
  textPartyEffect->SetText(Localize("{0}によって与えるダメージを{1}%増加する", Localize(CommonConst::EX_ATTACK_NAME),
                                    ToText(deckData->partyEffectValue)));
  // The skill shown is that of the first member, standing for the whole group; without members the
  // section is hidden and there is no card to read.
  objSkillSection->SetActive(!members.empty());
  if (members.empty()) return;
  const auto& first = members.front();
  SkillUtility skills;
  skills.Initialize(first, first->originalParameter);
  exSkillInformation->SetUI(skills.GetSkillIconPath2(), skills.GetSkillName2(), skills.GetSkillNote2(),
                            skills.GetSkillLevel2(), first->IsLimitBreakMaxLevel());
}

// Without a page, as when the party has none, each button leads back to where the player came from.
void PvpPartyExCardController::OnClickExCard() {
  if (!deckData) return SceneLoader::Instance()->StartBackScene();
  const auto data = MakeShared<ExCardSelectInitData>();
  data->partyData = deckData;
  data->returnSceneName = SceneName::PvpPartyExCard;
  data->InitParamType = "PvpPartyUnitSelect";
  // The lambda holds the record by value, which keeps it alive until the closing animation has
  // ended.
  SceneCloseAnim(Unowned([data] {
    SceneLoader::Instance()->StartAddScene(SceneName::ExCardSelect, data, SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  }));
}

// Carries the page's deck id and its current card ids back to the editor, where ApplyReturn hands
// the cards to GenerateExCardDeck.
void PvpPartyExCardController::OnClickOk() {
  if (!deckData) return SceneLoader::Instance()->StartBackScene();
  const auto data = MakeShared<ExCardTransitionData>();
  data->deckDataId = deckData->deck->deckDataId;
  data->cardDataId = deckData->GetExCardCardDataIdList();
  data->InitParamType = "PvpPartyExCard";
  SceneCloseAnim(
      Unowned([data] { SceneLoader::Instance()->StartChangeSceneRemovePageBackHistory(SceneName::PvpParty, data); }));
}

}  // namespace Lumo
