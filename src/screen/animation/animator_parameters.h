// Careful ways to set an animator's parameters.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace Lumo {

// Each setter tells whether the animator has a parameter of that name and kind, and changes nothing otherwise.
namespace AnimatorParameterExtension {

bool ExistNameParameter(const Ref<Animator>& animator, std::string_view name, AnimatorParameterType type);
bool SetIntegerIfExist(const Ref<Animator>& animator, std::string_view name, int value);
bool SetFloatIfExist(const Ref<Animator>& animator, std::string_view name, float value);
bool SetBoolIfExist(const Ref<Animator>& animator, std::string_view name, bool value);
bool SetTriggerIfExist(const Ref<Animator>& animator, std::string_view name);
bool ResetTriggerIfExist(const Ref<Animator>& animator, std::string_view name);

}  // namespace AnimatorParameterExtension

// Changes made while the animated object is inactive wait, in their order, until it becomes active.
class AnimatorParametersDeferredSetter : public Component {
 public:
  static void SetDeferredInt(const Ref<Animator>& animator, const std::string& name, int value);
  static void SetDeferredFloat(const Ref<Animator>& animator, const std::string& name, float value);
  static void SetDeferredBool(const Ref<Animator>& animator, const std::string& name, bool value);
  static void SetDeferredTrigger(const Ref<Animator>& animator, const std::string& name);
  static void ResetDeferredTrigger(const Ref<Animator>& animator, const std::string& name);

 protected:
  void OnEnable() override;

 private:
  static void SetDeferredParameter(const Ref<Animator>& animator, Callback<> set);

  std::vector<Callback<>> reservedParams;
};

}  // namespace Lumo
