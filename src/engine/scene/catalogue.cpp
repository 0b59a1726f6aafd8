/*
 * Holds scenes and templates under their names, filled in by sections that queue a function first
 * and run it later. CatalogueSection only queues; Get runs what is queued and then hands out the
 * one catalogue. Adding a name again replaces its entry. The developers' variants also mark the
 * name, which HasScene, SceneRoots, SceneNames and Template check through IsHidden.
 */
#include "engine/scene/catalogue.h"

#include <stdexcept>

namespace Lumo {
namespace {

// A function's static is built on first use, so a section in another source file can register
// before this one is initialised.
std::vector<void (*)(Catalogue&)>& UnreadSections() {
  static std::vector<void (*)(Catalogue&)> sections;
  return sections;
}

}  // namespace

CatalogueSection::CatalogueSection(void (*fill)(Catalogue&)) { UnreadSections().push_back(fill); }

Catalogue& Catalogue::Get() {
  static Catalogue* catalogue = new Catalogue;
  // The list is emptied before a section runs, so each runs once, even if one calls Get itself; a
  // section registered later runs at the next Get.
  for (const auto fill : std::exchange(UnreadSections(), {})) fill(*catalogue);
  return *catalogue;
}

void Catalogue::AddScene(std::string name, std::vector<ui::Node> roots, SceneReach reach) {
  if (reach == SceneReach::ScreensOnly) {
    screensOnly.insert(name);
  } else {
    screensOnly.erase(name);
  }
  // A scene added again without a need must not keep its old one. The overload with a need
  // therefore sets it after this call.
  needs.erase(name);
  scenes[std::move(name)] = std::move(roots);
}

void Catalogue::AddScene(std::string name, std::vector<ui::Node> roots, SceneNeed need) {
  AddScene(name, std::move(roots), SceneReach::ScreensOnly);
  needs[std::move(name)] = std::move(need);
}
void Catalogue::AddTemplate(std::string name, TemplateFactory factory) { templates[std::move(name)] = factory; }

void Catalogue::AddTemplate(std::string name, ui::Node node) {
  templates[std::move(name)] = Unowned([node] { return node; });
}

void Catalogue::AddDeveloperScene(std::string name, std::vector<ui::Node> roots, SceneReach reach) {
  // Scenes and templates share this one set of names, and a mark is never taken back.
  developerNames.insert(name);
  AddScene(std::move(name), std::move(roots), reach);
}

void Catalogue::AddDeveloperScene(std::string name, std::vector<ui::Node> roots, SceneNeed need) {
  developerNames.insert(name);
  AddScene(std::move(name), std::move(roots), std::move(need));
}

void Catalogue::AddDeveloperTemplate(std::string name, ui::Node node) {
  developerNames.insert(name);
  AddTemplate(std::move(name), std::move(node));
}

bool Catalogue::HasScene(const std::string& name) const { return scenes.contains(name) && !IsHidden(name); }

std::optional<std::string> Catalogue::Lacks(const std::string& name, const SceneRecord* handed) const {
  const auto found = needs.find(name);
  if (found == needs.end() || found->second.isMet(handed)) return std::nullopt;
  return found->second.what;
}

const std::vector<ui::Node>& Catalogue::SceneRoots(const std::string& name) const {
  if (IsHidden(name)) throw std::out_of_range("There is no scene named " + name);
  return scenes.at(name);
}

std::vector<std::string> Catalogue::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, roots] : scenes) {
    if (!IsHidden(name)) names.push_back(name);
  }
  return names;
}

std::vector<std::string> Catalogue::EveryScene() const {
  std::vector<std::string> names;
  for (const auto& [name, roots] : scenes) names.push_back(name);
  return names;
}

ui::Node Catalogue::Template(const std::string& name, const TemplateArgs& args) const {
  if (IsHidden(name)) return ui::Node();
  const auto found = templates.find(name);
  return found != templates.end() ? found->second(args) : ui::Node();
}

}  // namespace Lumo
