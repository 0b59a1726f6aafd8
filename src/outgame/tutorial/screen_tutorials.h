// The tutorials that a screen shows once per device, on its first visit.
#pragma once

#include "data/save/flags.h"
#include "outgame/tutorial/tutorial_controller.h"

namespace Lumo {

// Holds what the one-time tutorials have in common: a derived class supplies little more than a
// flag and its commands. IsTutorial stays true until SaveTutorial sets the flag, so a tutorial
// broken off before that is still due on the next visit.
class SimpleContentTutorial : public TutorialController {
 public:
  bool IsTutorial() override { return !ViewedTutorial(); }
  void Initialize() override;
  void SaveTutorial(Callback<>) override { SaveViewedTutorial(); }

 protected:
  using Flag = bool TutorialStateOption::*;
  // Nothing is read from the save data here; the flag is looked up when IsTutorial is asked.
  SimpleContentTutorial(Flag flag, TutorialStepData commands) : viewed(flag), contentTutorial(std::move(commands)) {}

 private:
  bool ViewedTutorial() const;
  void SaveViewedTutorial() const;

  // Names which flag to use, not its value: a pointer to member has to be applied to a
  // TutorialStateOption to read or set it.
  Flag viewed;
  TutorialStepData contentTutorial;
};

// clang-format off
struct TutorialCardMenu : SimpleContentTutorial { TutorialCardMenu(); };
// Each of these needs a flag of its own, because two tutorials on one flag would mark each other
// as seen.
struct TutorialEnhanceCharacter : SimpleContentTutorial { TutorialEnhanceCharacter(); };
struct TutorialEvolutionCharacter : SimpleContentTutorial { TutorialEvolutionCharacter(); };
struct TutorialLimitBreakCharacter : SimpleContentTutorial { TutorialLimitBreakCharacter(); };
struct TutorialLimitBreakMagicItem : SimpleContentTutorial { TutorialLimitBreakMagicItem(); };
struct TutorialRarityBreakCharacter : SimpleContentTutorial { TutorialRarityBreakCharacter(); };
struct TutorialCardSell : SimpleContentTutorial { TutorialCardSell(); };
struct TutorialCharacterRoom : SimpleContentTutorial { TutorialCharacterRoom(); };
struct TutorialGuildSelect : SimpleContentTutorial { TutorialGuildSelect(); };
struct TutorialMission : SimpleContentTutorial { TutorialMission(); };
struct TutorialPresentBox : SimpleContentTutorial { TutorialPresentBox(); };
struct TutorialRaid : SimpleContentTutorial { TutorialRaid(); };
struct TutorialWorldBoss : SimpleContentTutorial { TutorialWorldBoss(); };
struct TutorialShop : SimpleContentTutorial { TutorialShop(); };
struct TutorialStory : SimpleContentTutorial { TutorialStory(); };
struct TutorialQuestBoard : SimpleContentTutorial { TutorialQuestBoard(); };
// clang-format on

// Only for the special store. It goes anywhere under the ShopListController.
struct TutorialShopList : SimpleContentTutorial {
  TutorialShopList();
  bool IsTutorial() override;
};

}  // namespace Lumo
