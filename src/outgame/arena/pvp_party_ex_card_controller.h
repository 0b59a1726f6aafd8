// The scene "PvpPartyExCard": the support members of one page of the arena party editor, the damage bonus they give
// and the support skill of the first. A place opens the selection; OK takes the members back to the editor.
#pragma once

#include <vector>

#include "data/entity/party/party_data_entity.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class ExCardCoverPrefab;
class SkillInformation;
class UiText;

class PvpPartyExCardController : public BaseController {
 public:
  static constexpr int kPlaces = 6;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void SetExCardList();
  void OnClickExCard();
  void OnClickOk();

  std::vector<Ref<ExCardCoverPrefab>> objExCardCoverList;
  Ref<UiText> textPartyEffect;
  Ref<SkillInformation> exSkillInformation;
  Shared<PartyDataEntity> deckData;

 private:
  Ref<SceneObject> objSkillSection;
};

}  // namespace Lumo
