// The scene "WorldBossResult": what a world-boss battle brought, from the score's rank rewards to the player's level,
// the offer to follow the helper, and the way back to the world-boss top.
#pragma once

#include <vector>

#include "outgame/world_boss/world_boss_result_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

struct FriendRequestRes;
struct WorldBossResultTransitionData;

class WorldBossResultController : public BaseController {
 public:
  ui::Node Layout();
  void BeforeInit() override;
  void Initialize(const Shared<BaseInitialData>& data) override;

  // The first rank, in table order, whose score the battle reached.
  static std::vector<AutoLapRewardClassItemData> GetScoreRewardList(int worldBossMstId, int score);
  void LoadLeaderCard();
  void OnClickFollow();
  // The end of the sequence.
  void OnClickTouch();

 private:
  void SetUI();
  WorldBossResultStatusView::ClassStatusData StatusData() const;
  void PlayAnim();
  Routine DoRequestProcess(Callback<void(const std::vector<std::string>&)> callback);

  Ref<WorldBossResultView> view;
  Shared<WorldBossResultTransitionData> Parameter;
};

}  // namespace Lumo
