/*
 * Holds the part of callbacks that does not depend on their signature: copies of a handle share
 * one body, and that body's owner decides whether it may still run.
 */
#include "base/callback.h"

namespace Lumo::detail {

CallbackBody::~CallbackBody() = default;

CallbackHandle::CallbackHandle() = default;
// The handle takes over the body, which must not be null, since the owner is written into it at
// once.
CallbackHandle::CallbackHandle(CallbackBody* adopted, const Liveness& owner) : body(adopted) { body->owner = owner; }
CallbackHandle::CallbackHandle(const CallbackHandle& other) = default;
CallbackHandle& CallbackHandle::operator=(const CallbackHandle& other) = default;
CallbackHandle::~CallbackHandle() = default;

CallbackBody* CallbackHandle::Live() const { return body && body->owner.IsAlive() ? body.get() : nullptr; }

bool CallbackHandle::IsSameAs(const CallbackHandle& other) const {
  if (body == other.body) return true;
  return body && other.body && body->owner.IsSameAs(other.body->owner) && body->IsSameAs(*other.body);
}

}  // namespace Lumo::detail
