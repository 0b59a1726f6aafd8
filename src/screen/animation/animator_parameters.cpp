/*
 * Sets animator parameters only where the animator has one of the same name and type. The deferred
 * setter wraps such a call in a callback. It runs the callback at once on an active object, and
 * otherwise stores it in a component on the animator's object, whose OnEnable plays the stored
 * calls back in order.
 */
#include "screen/animation/animator_parameters.h"

#include "base/seq.h"

namespace Lumo {

namespace AnimatorParameterExtension {

using Type = AnimatorParameterType;

// Both name and type have to match: a Float parameter "speed" is not found when asked for as an
// Int.
bool ExistNameParameter(const Ref<Animator>& animator, std::string_view name, Type type) {
  return seq::Any(animator->Parameters(),
                  [&](const AnimatorParameter& parameter) { return parameter.name == name && parameter.type == type; });
}

namespace {

// The value pack holds one value for Int, Float and Bool and is empty for triggers, so one
// template serves setters with and without a value.
template <class Setter, class... Value>
bool SetIfExist(const Ref<Animator>& animator, std::string_view name, Type type, Setter set, Value... value) {
  const bool exists = ExistNameParameter(animator, name, type);
  if (exists) (*animator.*set)(name, value...);
  return exists;
}

}  // namespace

bool SetIntegerIfExist(const Ref<Animator>& animator, std::string_view name, int value) {
  return SetIfExist(animator, name, Type::Int, &Animator::SetInteger, value);
}

bool SetFloatIfExist(const Ref<Animator>& animator, std::string_view name, float value) {
  return SetIfExist(animator, name, Type::Float, &Animator::SetFloat, value);
}

bool SetBoolIfExist(const Ref<Animator>& animator, std::string_view name, bool value) {
  return SetIfExist(animator, name, Type::Bool, &Animator::SetBool, value);
}

bool SetTriggerIfExist(const Ref<Animator>& animator, std::string_view name) {
  return SetIfExist(animator, name, Type::Trigger, &Animator::SetTrigger);
}

bool ResetTriggerIfExist(const Ref<Animator>& animator, std::string_view name) {
  return SetIfExist(animator, name, Type::Trigger, &Animator::ResetTrigger);
}

}  // namespace AnimatorParameterExtension

using namespace AnimatorParameterExtension;

void AnimatorParametersDeferredSetter::SetDeferredInt(const Ref<Animator>& animator, const std::string& name,
                                                      int value) {
  // The lambda copies the reference, the name and the value, since it may run long after the
  // arguments are gone. Whether the parameter exists is checked when the call runs, not when it is
  // queued, and the answer is dropped, so the caller does not learn of a missing parameter.
  SetDeferredParameter(animator, animator->Guard([=] { SetIntegerIfExist(animator, name, value); }));
}

void AnimatorParametersDeferredSetter::SetDeferredFloat(const Ref<Animator>& animator, const std::string& name,
                                                        float value) {
  SetDeferredParameter(animator, animator->Guard([=] { SetFloatIfExist(animator, name, value); }));
}

void AnimatorParametersDeferredSetter::SetDeferredBool(const Ref<Animator>& animator, const std::string& name,
                                                       bool value) {
  SetDeferredParameter(animator, animator->Guard([=] { SetBoolIfExist(animator, name, value); }));
}

void AnimatorParametersDeferredSetter::SetDeferredTrigger(const Ref<Animator>& animator, const std::string& name) {
  SetDeferredParameter(animator, animator->Guard([=] { SetTriggerIfExist(animator, name); }));
}

// Does not take an earlier set out of the queue. Both calls are kept, and the reset runs after the
// set.
void AnimatorParametersDeferredSetter::ResetDeferredTrigger(const Ref<Animator>& animator, const std::string& name) {
  SetDeferredParameter(animator, animator->Guard([=] { ResetTriggerIfExist(animator, name); }));
}

void AnimatorParametersDeferredSetter::SetDeferredParameter(const Ref<Animator>& animator, Callback<> set) {
  if (animator->Object()->IsActiveInHierarchy()) return set();
  // The component is added at the first deferral and reused after that, so changes of all kinds
  // share one queue and keep their order.
  animator->Object()->GetOrAddComponent<AnimatorParametersDeferredSetter>()->reservedParams.push_back(std::move(set));
}

void AnimatorParametersDeferredSetter::OnEnable() {
  // The queue is emptied before the calls run. A later enabling does not repeat them, and a call
  // that queues another change does not disturb the loop.
  for (const Callback<>& set : std::exchange(reservedParams, {})) set();
}

}  // namespace Lumo
