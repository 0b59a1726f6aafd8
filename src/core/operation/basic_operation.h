// A unit of asynchronous work that a scheduler updates until it has a result. A derived operation works in update() and
// finishes by setting resultStatus, or SetError for a failure. A routine waits for one with co_await.
#pragma once

#include <exception>
#include <optional>

#include "base/shared.h"

namespace Lumo {

enum class OperationState { Unused, Waiting, Active, Done };
enum class OperationResultStatus { Succeeded, Failed, Cancelled };

class BasicOperation {
 public:
  virtual ~BasicOperation() = default;

  OperationState State = OperationState::Unused;  // the scheduler's; only the result says whether it is done

  std::optional<OperationResultStatus> ResultStatus() const { return resultStatus; }
  bool IsSucceeded() const { return resultStatus == OperationResultStatus::Succeeded; }
  bool HasError() const { return resultStatus == OperationResultStatus::Failed; }
  bool IsCancelled() const { return resultStatus == OperationResultStatus::Cancelled; }
  virtual bool IsDone() const { return resultStatus.has_value(); }

  std::exception_ptr Error() const { return error; }
  // Also fails the operation, unless it has a result already.
  void SetError(std::exception_ptr exception) {
    error = exception;
    if (!resultStatus) resultStatus = OperationResultStatus::Failed;
  }

  // Runs once, before the operation starts to wait.
  virtual void Prepare() {}
  void Update() {
    if (!resultStatus) update();
  }
  void Cancel() {
    if (!IsDone() && cancel()) resultStatus = OperationResultStatus::Cancelled;
  }
  // Makes the operation fit to be queued again.
  virtual void Reset() {
    error = nullptr;
    State = OperationState::Unused;
    resultStatus.reset();
  }

 protected:
  virtual void update() {}                // may run more than once in a frame
  virtual bool cancel() { return true; }  // false refuses

  std::optional<OperationResultStatus> resultStatus;

 private:
  std::exception_ptr error;
};

using IOperation = BasicOperation;

// An operation that produces a value.
template <class T>
class BasicValueOperation : public BasicOperation {
 public:
  virtual const T& CurrentValue() const { return value; }

 protected:
  T value{};
};

// Dispose lets go of what the operation holds ahead of time; a destructor does that for one that was never disposed.
template <class Base>
class Disposable : public Base {
 public:
  virtual void Dispose() {
    if (!std::exchange(disposed, true)) dispose();
  }

 protected:
  virtual void dispose() {}

  bool disposed = false;
};

using BasicDisposableOperation = Disposable<BasicOperation>;
template <class T>
using BasicDisposableValueOperation = Disposable<BasicValueOperation<T>>;

// An operation that has succeeded from the start.
template <class Base>
class Finished : public Base {
 public:
  Finished() { this->resultStatus = OperationResultStatus::Succeeded; }

  static Shared<Finished> Default() {
    static const Shared<Finished> shared = MakeShared<Finished>();
    return shared;
  }
};

using EmptyOperation = Finished<BasicOperation>;
using EmptyDisposableOperation = Finished<BasicDisposableOperation>;
template <class T>
using EmptyValueOperation = Finished<BasicValueOperation<T>>;
template <class T>
using EmptyDisposableValueOperation = Finished<BasicDisposableValueOperation<T>>;

}  // namespace Lumo
