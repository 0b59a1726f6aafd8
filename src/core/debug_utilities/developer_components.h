// Components for developers' own scenes. The game places none of them.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/record.h"
#include "engine/scene/component.h"

namespace Lumo {

// One server environment of a host list.
struct HostGroupsRes {
  std::string env;
  std::vector<std::string> hosts;
};
LUMO_RECORD(HostGroupsRes, void, env, hosts);

class HostSelectorController : public Component {
 public:
  Event<const Ref<SceneObject>&> OnHostSelected;
};

// On the button of one host.
class HostMessage : public Component {
 public:
  Ref<HostSelectorController> controller;

  void OnHostClicked() { controller->OnHostSelected(Object()); }
};

class HostSelectorManager : public Component {
 public:
  void OpenSelector();

 protected:
  void OnCreate() override { SetActive(false); }
};

// Posts a message to a room of the team's chat service.
class Chatwork : public Component {
 public:
  std::string ServiceUrl;
  std::string Token;
  std::string RoomId;

  void PostAsync(const std::string& message);
};

}  // namespace Lumo
