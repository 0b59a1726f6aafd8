// The developers' versus-screen preview quits the game without its presentation or without a unit to stand.
#include "presentation/creative/pvp_start_movie_starter.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "screen/scene/scene_loader.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

class VersusPreview : public RunningGame {
 protected:
  void SetUp() override {
    RunningGame::SetUp();
    LogIn();
  }

  // The preview scene as the catalogue has it, with `change` made to its starter before it starts.
  void Open(void (*change)(PvPStartMovieStarter&)) {
    Catalogue::Get().AddScene("ChangedPreview", {ui::View<PvPStartMovieStarter>().Set<PvPStartMovieStarter>(change)});
    SceneLoader::Instance()->StartAddScene("ChangedPreview");
  }
};

TEST_F(VersusPreview, WithoutItsPresentationTheGameQuits) {
  Open([](PvPStartMovieStarter& starter) { starter.controller = nullptr; });
  EXPECT_TRUE(RunUntil(Host::IsQuitRequested));
}

TEST_F(VersusPreview, WithoutAnyUnitNamedTheGameQuits) {
  Open([](PvPStartMovieStarter& starter) {
    for (std::string* name : {&starter.allyUnitA, &starter.allyUnitB, &starter.allyUnitC, &starter.allyUnitD,
                              &starter.allyUnitE, &starter.againstUnitA, &starter.againstUnitB, &starter.againstUnitC,
                              &starter.againstUnitD, &starter.againstUnitE})
      name->clear();
  });
  EXPECT_TRUE(RunUntil(Host::IsQuitRequested));
}

}  // namespace
}  // namespace Lumo
