// Every scene and template by name. A feature adds its own in one file of src/app/catalogue/:
//
//   const CatalogueSection kFriends([](Catalogue& catalogue) {
//     catalogue.AddScene("PlayerSearch", {ui::View<PlayerSearchController>()});
//     catalogue.AddTemplate("Prefabs/FriendRow", ui::View<FriendRow>());
//   });
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "engine/scene/scene_record.h"
#include "engine/ui/node.h"

namespace Lumo {

// What a bundle says about one of its templates, beside the factory's name.
using TemplateArgs = std::map<std::string, std::string>;
using TemplateFactory = ui::Node (*)(const TemplateArgs&);

// Who may enter a scene. A link hands it no record, so links open only the scenes that need none; the others are
// entered by the game's own screens, which hand them what they need.
enum class SceneReach { Links, ScreensOnly };

// What a scene cannot start without: a record handed to it, or a choice made on the screen before it. Whoever enters
// the scene asks first, however the player was sent there. A scene with a need is never opened by a link.
struct SceneNeed {
  std::string what;  // in the warning of a refusal
  bool (*isMet)(const SceneRecord* handed) = nullptr;
};

// The need for a record of one kind, or of a kind derived from it.
template <class Record>
SceneNeed Needs() {
  return {TypeName(typeid(Record)),
          [](const SceneRecord* handed) { return dynamic_cast<const Record*>(handed) != nullptr; }};
}

// A scene that is loaded as it is and never entered as a screen: a battle as its party sets out, the shared scene.
inline SceneNeed LoadedDirectly() {
  return {"to be loaded directly, not entered as a screen", [](const SceneRecord*) { return false; }};
}

class Catalogue {
 public:
  static Catalogue& Get();

  void AddScene(std::string name, std::vector<ui::Node> roots, SceneReach reach = SceneReach::Links);
  void AddScene(std::string name, std::vector<ui::Node> roots, SceneNeed need);
  void AddTemplate(std::string name, ui::Node node);
  void AddTemplate(std::string name, TemplateFactory factory);
  // A large scene that replaces the others is built, held, in one frame while they still show, and takes their place
  // at the start of the next: no frame pays for both the tree and the change.
  void BuildAhead(std::string name) { builtAhead.insert(std::move(name)); }
  bool IsBuiltAhead(const std::string& name) const { return builtAhead.contains(name); }
  // The developers' own scenes and templates: unknown to every lookup until the developer tools are opened.
  void AddDeveloperScene(std::string name, std::vector<ui::Node> roots, SceneReach reach = SceneReach::Links);
  void AddDeveloperScene(std::string name, std::vector<ui::Node> roots, SceneNeed need);
  void AddDeveloperTemplate(std::string name, ui::Node node);
  // Sections may register before the switch is read, so the marks are kept and only the lookups look at this.
  void SetDeveloperToolsOpen(bool isOpen) { areDeveloperToolsOpen = isOpen; }

  bool HasScene(const std::string& name) const;
  // A developers' scene while their tools are closed: it is unknown to every lookup.
  bool IsHidden(const std::string& name) const { return !areDeveloperToolsOpen && developerNames.contains(name); }
  // A known scene that a link may open.
  bool OpensFromLinks(const std::string& name) const { return HasScene(name) && !screensOnly.contains(name); }
  // What the scene needs and lacks when it is handed `handed`: nullopt when it may start so, an unknown one too.
  std::optional<std::string> Lacks(const std::string& name, const SceneRecord* handed) const;
  // Throws std::out_of_range for an unknown name.
  const std::vector<ui::Node>& SceneRoots(const std::string& name) const;
  std::vector<std::string> SceneNames() const;
  // Every scene registered, the developers' hidden ones too.
  std::vector<std::string> EveryScene() const;
  // The empty node for an unknown name.
  ui::Node Template(const std::string& name, const TemplateArgs& args = {}) const;

 private:
  std::map<std::string, std::vector<ui::Node>> scenes;
  std::set<std::string> developerNames;
  std::set<std::string> screensOnly;
  std::map<std::string, SceneNeed> needs;
  std::set<std::string> builtAhead;
  bool areDeveloperToolsOpen = false;
  std::map<std::string, Callback<ui::Node(const TemplateArgs&)>> templates;
};

// Its function runs when the catalogue is first used, not during static initialisation.
struct CatalogueSection {
  explicit CatalogueSection(void (*fill)(Catalogue&));
};

}  // namespace Lumo
