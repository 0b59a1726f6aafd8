// What lumo-hand-wait reads of a file (tools/tidy/hand_wait_check.cpp says what it fails): the waits, the loops
// that await at each turn, the writes and references of state, each with the scopes that it stands in, the calls
// that each function makes, the aliases that pointers and references make, and the waits kept in a variable or a
// member. Only hand_wait_check.cpp includes it: the plugin is one translation unit.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clang/AST/RecursiveASTVisitor.h"
#include "clang/ASTMatchers/ASTMatchFinder.h"
#include "llvm/ADT/StringRef.h"
#include "llvm/Support/raw_ostream.h"

namespace lumo {

using namespace clang;
using namespace clang::ast_matchers;

namespace {

// Where a node stands: inside the arguments of a call, the initialiser of a local, or the body of a function.
struct Scope {
  enum Kind { Call, Local, Function } kind;
  const Decl* decl;
};
using Chain = std::vector<Scope>;

struct Wait {
  SourceLocation at;
  const Stmt* test;   // the body that the wait's test runs, or a loop's condition
  bool endsWhenTrue;  // Until's test ends the wait when it holds; While's and a loop's, when it no longer holds
};

// What ends a wait whose test reads one flag as it stands, or its negation: the flag set (+1) or put back (-1). A test
// that reads more, or compares, is 0: any write may end it.
int Ending(const Stmt* test, bool endsWhenTrue) {
  if (const auto* body = dyn_cast_or_null<CompoundStmt>(test); body && body->size() == 1) test = body->body_front();
  if (const auto* returned = dyn_cast_or_null<ReturnStmt>(test)) test = returned->getRetValue();
  const auto* value = dyn_cast_or_null<Expr>(test);
  bool set = endsWhenTrue;
  for (int step = 0; step < 8 && value; ++step) {
    value = value->IgnoreParenImpCasts();
    if (const auto* unary = dyn_cast<UnaryOperator>(value); unary && unary->getOpcode() == UO_LNot) {
      set = !set;
      value = unary->getSubExpr();
    } else if (const auto* conversion = dyn_cast<CXXMemberCallExpr>(value);
               conversion && isa_and_nonnull<CXXConversionDecl>(conversion->getMethodDecl())) {
      value = conversion->getImplicitObjectArgument();  // an optional or a pointer read as true or false
    } else {
      break;
    }
  }
  if (const auto* unary = dyn_cast_or_null<UnaryOperator>(value); unary && unary->getOpcode() == UO_Deref) {
    value = unary->getSubExpr()->IgnoreParenImpCasts();
  }
  const auto* name = dyn_cast_or_null<DeclRefExpr>(value);
  const auto* member = dyn_cast_or_null<MemberExpr>(value);
  if (!(name && isa<VarDecl>(name->getDecl())) && !(member && isa<FieldDecl>(member->getMemberDecl()))) return 0;
  return set ? 1 : -1;
}

// A co_await of a call, which waits where the function called is the file's own helper around Until or While.
struct HelperWait {
  SourceLocation at;
  const CallExpr* call;
};

// A wait that this file alone cannot tell, for the table of every file's facts: what it reads, and what ends it.
struct Pending {
  SourceLocation at;
  const Stmt* test;
  int ending;
};

// A declaration's plain name; "" for an operator, a constructor or a conversion, which have none.
StringRef Identifier(const NamedDecl* decl) {
  const IdentifierInfo* identifier = decl ? decl->getIdentifier() : nullptr;
  return identifier ? identifier->getName() : StringRef();
}

const Decl* Canonical(const Decl* decl) { return decl ? decl->getCanonicalDecl() : nullptr; }

// The function as written, for a call of a template's instance.
const FunctionDecl* Written(const FunctionDecl* function) {
  if (!function) return nullptr;
  if (const FunctionDecl* pattern = function->getTemplateInstantiationPattern()) function = pattern;
  return cast<FunctionDecl>(function->getCanonicalDecl());
}

// A callback of the game's own, or a standard function object.
bool IsCallbackType(QualType type) {
  const auto* record = type.getNonReferenceType().getCanonicalType()->getAsCXXRecordDecl();
  const StringRef name = Identifier(record);
  if (name == "Callback") return true;
  return record && record->isInStdNamespace() && (name == "function" || name == "move_only_function");
}

// Whether a parameter is declared as one of the callbacks that only endpoint functions take.
bool IsEndpointCallbackType(QualType type, const ASTContext& context) {
  type = type.getNonReferenceType();
  for (int step = 0; step < 8 && !type.isNull(); ++step) {
    if (const auto* alias = type->getAs<TypedefType>()) {
      const StringRef name = Identifier(alias->getDecl());
      if (name == "OnError" || name == "OnNetworkError") return true;
    }
    if (const auto* special = type->getAs<TemplateSpecializationType>()) {
      if (const TemplateDecl* name = special->getTemplateName().getAsTemplateDecl()) {
        if (Identifier(name) == "OnSuccess") return true;
      }
    }
    const QualType next = type.getSingleStepDesugaredType(context);
    if (next == type) break;
    type = next;
  }
  return false;
}

std::string NameOf(const FunctionDecl* function) {
  std::string name = function->getQualifiedNameAsString();
  const StringRef plain(name);
  return plain.starts_with("Lumo::") ? plain.drop_front(6).str() : name;
}

// A call of std::addressof, which takes the address of its argument as & does, or null.
const Expr* AddressOfArgument(const Expr* expression) {
  const auto* call = dyn_cast_or_null<CallExpr>(expression);
  const FunctionDecl* callee = call ? call->getDirectCallee() : nullptr;
  if (!callee || call->getNumArgs() != 1 || !callee->isInStdNamespace()) return nullptr;
  return Identifier(callee) == "addressof" ? call->getArg(0) : nullptr;
}

// The function of the standard library that a call calls, by its plain name; "" for any other call.
StringRef StdCallee(const Expr* expression) {
  const auto* call = dyn_cast_or_null<CallExpr>(expression);
  const FunctionDecl* callee = call ? call->getDirectCallee() : nullptr;
  return callee && callee->isInStdNamespace() ? Identifier(callee) : StringRef();
}

// A std::reference_wrapper, which std::ref makes: it stands for what it refers to, as a reference does.
bool IsReferenceWrapper(QualType type) {
  const auto* record = type.getNonReferenceType().getCanonicalType()->getAsCXXRecordDecl();
  return record && record->isInStdNamespace() && Identifier(record) == "reference_wrapper";
}

// The object of a std::reference_wrapper's get() or conversion, which reads or writes what it refers to, or null.
const Expr* ReferredThrough(const Expr* expression) {
  const auto* call = dyn_cast_or_null<CXXMemberCallExpr>(expression);
  if (!call || !call->getMethodDecl()) return nullptr;
  const Expr* object = call->getImplicitObjectArgument();
  return object && IsReferenceWrapper(object->getType()) ? object : nullptr;
}

// The expression that a write changes, as the declaration of the variable or field that holds it.
const Decl* Target(const Expr* expression) {
  for (int step = 0; step < 8 && expression; ++step) {
    expression = expression->IgnoreParenImpCasts();
    if (const Expr* taken = AddressOfArgument(expression)) {
      expression = taken;
      continue;
    }
    if (const auto* name = dyn_cast<DeclRefExpr>(expression)) {
      return isa<VarDecl>(name->getDecl()) ? Canonical(name->getDecl()) : nullptr;
    }
    if (const auto* member = dyn_cast<MemberExpr>(expression)) {
      return isa<FieldDecl>(member->getMemberDecl()) ? Canonical(member->getMemberDecl()) : nullptr;
    }
    if (const auto* unary = dyn_cast<UnaryOperator>(expression);
        unary && (unary->getOpcode() == UO_Deref || unary->getOpcode() == UO_AddrOf)) {
      expression = unary->getSubExpr();
    } else if (const auto* call = dyn_cast<CXXOperatorCallExpr>(expression);
               call &&
               (call->getOperator() == OO_Star || call->getOperator() == OO_Arrow ||
                call->getOperator() == OO_Subscript) &&
               call->getNumArgs() > 0) {
      expression = call->getArg(0);  // a pointer's, an optional's or a container's element
    } else if (const Expr* referred = ReferredThrough(expression)) {
      expression = referred;
    } else if (const auto* subscript = dyn_cast<ArraySubscriptExpr>(expression)) {
      expression = subscript->getBase();
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

// Whether an assigned value puts a flag back to where it started: false, zero, none or empty.
bool IsReset(const Expr* value) {
  if (!value) return false;
  value = value->IgnoreImplicit()->IgnoreParenImpCasts();
  if (const auto* construct = dyn_cast<CXXConstructExpr>(value); construct && construct->getNumArgs() == 1) {
    value = construct->getArg(0)->IgnoreImplicit()->IgnoreParenImpCasts();
  }
  if (const auto* truth = dyn_cast<CXXBoolLiteralExpr>(value)) return !truth->getValue();
  if (const auto* number = dyn_cast<IntegerLiteral>(value)) return number->getValue() == 0;
  if (isa<CXXNullPtrLiteralExpr>(value) || isa<GNUNullExpr>(value)) return true;
  if (const auto* list = dyn_cast<InitListExpr>(value)) return list->getNumInits() == 0;
  if (isa<CXXScalarValueInitExpr>(value)) return true;
  if (const auto* construct = dyn_cast<CXXConstructExpr>(value)) return construct->getNumArgs() == 0;
  if (const auto* name = dyn_cast<DeclRefExpr>(value)) return Identifier(name->getDecl()) == "nullopt";
  return false;
}

// A write of some state, and where it stands. A reset counts only where an endpoint's callbacks make it: a flag that
// the answer puts back to false is what a wait `While` it holds waits for.
struct Write {
  Chain chain;
  bool reset;
  SourceLocation at;
};

// A reference to a function, a local or a member, and where it stands.
struct Reference {
  Chain chain;
  SourceLocation at;
};

class Collector : public RecursiveASTVisitor<Collector> {
  using Base = RecursiveASTVisitor<Collector>;

 public:
  explicit Collector(ASTContext& context) : context(context), sources(context.getSourceManager()) {}

  std::map<const Decl*, std::vector<Write>> writes;                      // by variable or field
  std::map<const Decl*, std::vector<Reference>> references;              // by function, local or field
  std::map<const FunctionDecl*, std::set<const FunctionDecl*>> callees;  // by function defined here
  std::map<const FunctionDecl*, const FunctionDecl*> definitions;
  std::map<const Decl*, const Decl*> aliases;  // a local pointer or reference, by what it points to
  std::vector<Wait> waits;
  std::vector<HelperWait> helperWaits;
  // A wait kept in a variable or a member (an optional, an array, a member of the class) and awaited from there: what
  // was stored into each, and each await of one, with whether it is a While.
  std::map<const Decl*, std::vector<const Expr*>> storedWaits;
  struct HeldAwait {
    SourceLocation at;
    const Decl* holder;
    bool isWhile;
  };
  std::vector<HeldAwait> heldAwaits;
  // An `if` that jumps back with a goto while its condition holds, and where the label stands: a loop if a co_await
  // lies between them.
  struct GotoLoop {
    SourceLocation at;
    const Expr* condition;
    SourceLocation label, end;
  };
  std::vector<GotoLoop> gotoLoops;
  std::vector<SourceLocation> awaitsAt;
  std::vector<std::pair<const FunctionDecl*, const CXXConstructExpr*>> untils;  // each Until or While, by function

  // The variable or member that an expression reads or writes: through a reference, or a dereferenced pointer (or a
  // pointer handed on as one, `through`), what it was made to refer to.
  const Decl* Resolved(const Expr* expression, bool through) const {
    if (!expression) return nullptr;
    const Expr* top = expression->IgnoreParenImpCasts();
    if (const auto* unary = dyn_cast<UnaryOperator>(top); unary && unary->getOpcode() == UO_Deref) through = true;
    if (const auto* call = dyn_cast<CXXOperatorCallExpr>(top); call && call->getOperator() == OO_Star) through = true;
    if (isa<ArraySubscriptExpr>(top) || ReferredThrough(top)) through = true;
    const Decl* target = Target(expression);
    const auto* value = dyn_cast_or_null<ValueDecl>(target);
    if (through || (value && value->getType()->isReferenceType())) return Aliased(target);
    return target;
  }

  // What a variable stands for: the target of a local pointer or reference, else itself.
  const Decl* Aliased(const Decl* decl) const {
    for (int step = 0; step < 8 && decl; ++step) {
      const auto found = aliases.find(decl);
      if (found == aliases.end()) break;
      decl = found->second;
    }
    return decl;
  }

  bool TraverseDecl(Decl* decl) {
    if (!decl) return true;
    if (decl->getLocation().isValid() && sources.isInSystemHeader(decl->getLocation())) return true;
    const auto* function = dyn_cast<FunctionDecl>(decl);
    if (!function || !function->doesThisDeclarationHaveABody() ||
        (isa<CXXMethodDecl>(function) && cast<CXXMethodDecl>(function)->getParent()->isLambda())) {
      return Base::TraverseDecl(decl);
    }
    const FunctionDecl* written = Written(function);
    definitions[written] = function;
    callees[written];
    scopes.push_back({Scope::Function, written});
    const bool result = Base::TraverseDecl(decl);
    scopes.pop_back();
    return result;
  }

  // A lambda's call operator is a helper around a wait like a function, when its body makes one.
  // Its body is traversed at once, not queued, so that what it holds is known to be in it.
  bool TraverseLambdaExpr(LambdaExpr* lambda, DataRecursionQueue* = nullptr) {
    const CXXMethodDecl* call = lambda->getCallOperator();
    if (call) definitions[Written(call)] = call;
    if (call) lambdas.push_back(Written(call));
    const bool result = Base::TraverseLambdaExpr(lambda, nullptr);
    if (call) lambdas.pop_back();
    return result;
  }

  bool TraverseVarDecl(VarDecl* variable) {
    const bool local = variable->isLocalVarDecl() || variable->isInitCapture();
    if (!local || !variable->hasInit()) return Base::TraverseVarDecl(variable);
    NoteAlias(variable, variable->getInit());
    NoteStoredWait(variable, variable->getInit());
    scopes.push_back({Scope::Local, Canonical(variable)});
    const bool result = Base::TraverseVarDecl(variable);
    scopes.pop_back();
    return result;
  }

  // A member's initialiser runs where the member is called, as a local's does.
  bool TraverseFieldDecl(FieldDecl* field) {
    if (!field->hasInClassInitializer()) return Base::TraverseFieldDecl(field);
    NoteAlias(field, field->getInClassInitializer());
    NoteStoredWait(field, field->getInClassInitializer());
    scopes.push_back({Scope::Local, Canonical(field)});
    const bool result = Base::TraverseFieldDecl(field);
    scopes.pop_back();
    return result;
  }

  bool TraverseConstructorInitializer(CXXCtorInitializer* init) {
    const FieldDecl* field = init->getMember();
    if (!field) return Base::TraverseConstructorInitializer(init);
    NoteAlias(field, init->getInit());
    NoteStoredWait(field, init->getInit());
    scopes.push_back({Scope::Local, Canonical(field)});
    const bool result = Base::TraverseConstructorInitializer(init);
    scopes.pop_back();
    return result;
  }

  bool TraverseCallExpr(CallExpr* call, DataRecursionQueue* = nullptr) { return TraverseCall(call); }
  bool TraverseCXXMemberCallExpr(CXXMemberCallExpr* call, DataRecursionQueue* = nullptr) { return TraverseCall(call); }
  bool TraverseCXXOperatorCallExpr(CXXOperatorCallExpr* call, DataRecursionQueue* = nullptr) {
    if (call->getOperator() == OO_Equal && call->getNumArgs() == 2) {
      if (!WalkUpFromCXXOperatorCallExpr(call)) return false;
      NoteOperator(call);
      return TraverseStore(call->getArg(0), call->getArg(1));
    }
    return TraverseCall(call);
  }

  bool TraverseBinaryOperator(BinaryOperator* operation, DataRecursionQueue* = nullptr) {
    if (operation->getOpcode() != BO_Assign) return Base::TraverseBinaryOperator(operation);
    if (!WalkUpFromBinaryOperator(operation)) return false;
    return TraverseStore(operation->getLHS(), operation->getRHS());
  }

  bool VisitBinaryOperator(BinaryOperator* operation) {
    if (!operation->isAssignmentOp()) return true;
    NoteWrite(operation->getLHS(), operation->getOpcode() == BO_Assign && IsReset(operation->getRHS()));
    return true;
  }

  bool VisitUnaryOperator(UnaryOperator* operation) {
    if (operation->isIncrementDecrementOp()) NoteWrite(operation->getSubExpr());
    return true;
  }

  bool VisitDeclRefExpr(DeclRefExpr* name) {
    if (const auto* function = dyn_cast<FunctionDecl>(name->getDecl())) {
      references[Written(function)].push_back({scopes, name->getLocation()});
    } else if (const auto* variable = dyn_cast<VarDecl>(name->getDecl());
               variable && (variable->isLocalVarDecl() || variable->isInitCapture())) {
      references[Canonical(variable)].push_back({scopes, name->getLocation()});
    }
    return true;
  }

  bool VisitMemberExpr(MemberExpr* member) {
    if (const auto* method = dyn_cast<CXXMethodDecl>(member->getMemberDecl())) {
      references[Written(method)].push_back({scopes, member->getMemberLoc()});
    } else if (isa<FieldDecl>(member->getMemberDecl()) && member != stored) {
      references[Canonical(member->getMemberDecl())].push_back({scopes, member->getMemberLoc()});
    }
    return true;
  }

  bool VisitCXXConstructExpr(CXXConstructExpr* construct) {
    if (!IsWaitType(construct) || construct->getNumArgs() != 1) return true;
    for (auto at = scopes.rbegin(); at != scopes.rend(); ++at) {
      if (at->kind != Scope::Function) continue;
      untils.emplace_back(cast<FunctionDecl>(at->decl), construct);
      break;
    }
    if (!lambdas.empty()) untils.emplace_back(lambdas.back(), construct);
    return true;
  }

  bool VisitCoawaitExpr(CoawaitExpr* await) {
    awaitsAt.push_back(await->getBeginLoc());
    const Expr* operand = await->getOperand();
    // A wait made first and awaited after: the local's initialiser.
    if (const auto* name = dyn_cast<DeclRefExpr>(operand->IgnoreImplicit()->IgnoreParenImpCasts())) {
      const auto* variable = dyn_cast<VarDecl>(name->getDecl());
      if (variable && variable->isLocalVarDecl() && variable->getInit()) operand = variable->getInit();
    }
    if (const CXXConstructExpr* until = FindUntil(operand)) {
      if (until->getNumArgs() != 1) return true;
      bool negated = false;
      if (const Stmt* test = TestBody(until->getArg(0), &negated)) {
        waits.push_back({await->getBeginLoc(), test, IsWhile(until) == negated});
      }
    } else if (const Decl* holder = HolderOf(await->getOperand())) {
      heldAwaits.push_back({await->getBeginLoc(), holder, IsWhileType(await->getOperand()->getType())});
    } else if (const CallExpr* call = CallIn(operand)) {
      helperWaits.push_back({await->getBeginLoc(), call});
    }
    return true;
  }

  // A loop without a loop statement: an `if` whose branch jumps back to a label before it with a goto, or awaits the
  // routine that it stands in again, goes on while its condition holds.
  bool VisitIfStmt(IfStmt* branch) {
    if (branch->getElse() || branch->hasInitStorage() || branch->hasVarStorage()) return true;
    const Stmt* then = branch->getThen();
    const auto* block = dyn_cast<CompoundStmt>(then);
    const Stmt* last = block && !block->body_empty() ? block->body_back() : then;
    if (const auto* jump = dyn_cast_or_null<GotoStmt>(last); jump && jump->getLabel()->getStmt()) {
      const SourceLocation label = jump->getLabel()->getStmt()->getBeginLoc();
      if (sources.isBeforeInTranslationUnit(label, branch->getBeginLoc())) {
        gotoLoops.push_back({branch->getBeginLoc(), branch->getCond(), label, jump->getBeginLoc()});
      }
      return true;
    }
    for (auto at = scopes.rbegin(); at != scopes.rend(); ++at) {
      if (at->kind != Scope::Function) continue;
      if (AwaitsCallOf(then, cast<FunctionDecl>(at->decl)))
        waits.push_back({branch->getBeginLoc(), branch->getCond(), false});
      break;
    }
    return true;
  }

  // Whether a statement awaits a call of the function, outside a lambda.
  static bool AwaitsCallOf(const Stmt* node, const FunctionDecl* function) {
    if (!node || isa<LambdaExpr>(node)) return false;
    if (const auto* await = dyn_cast<CoawaitExpr>(node)) {
      const CallExpr* call = CallIn(await->getOperand());
      if (call && Written(call->getDirectCallee()) == function) return true;
    }
    for (const Stmt* child : node->children()) {
      if (AwaitsCallOf(child, function)) return true;
    }
    return false;
  }

  // Once the file is read: each wait awaited from where it was kept waits for the test of what was stored there, and
  // each goto that jumps back over a co_await makes a loop.
  void JoinHeldWaits() {
    for (const GotoLoop& loop : gotoLoops) {
      for (const SourceLocation await : awaitsAt) {
        if (sources.isBeforeInTranslationUnit(loop.label, await) &&
            sources.isBeforeInTranslationUnit(await, loop.end)) {
          waits.push_back({loop.at, loop.condition, false});
          break;
        }
      }
    }
    for (const HeldAwait& await : heldAwaits) {
      const auto stored = storedWaits.find(await.holder);
      if (stored == storedWaits.end()) continue;
      for (const Expr* value : stored->second) {
        if (const Stmt* test = TestBody(value)) waits.push_back({await.at, test, !await.isWhile});
      }
    }
  }

  static bool IsWaitRecord(QualType type) {
    const StringRef name = Identifier(type.getNonReferenceType().getCanonicalType()->getAsCXXRecordDecl());
    return name == "Until" || name == "While";
  }
  static bool IsWhileType(QualType type) {
    return Identifier(type.getNonReferenceType().getCanonicalType()->getAsCXXRecordDecl()) == "While";
  }

  // The variable or member that an awaited wait is kept in: a local or a member, moved or not, or an optional's or an
  // array's element. Null for a wait made where it is awaited.
  static const Decl* HolderOf(const Expr* operand) {
    if (!operand || !IsWaitRecord(operand->getType())) return nullptr;
    for (int step = 0; step < 8 && operand; ++step) {
      operand = operand->IgnoreImplicit()->IgnoreParenImpCasts();
      if (const StringRef name = StdCallee(operand);
          (name == "move" || name == "forward") && cast<CallExpr>(operand)->getNumArgs() == 1) {
        operand = cast<CallExpr>(operand)->getArg(0);
      } else if (const auto* member = dyn_cast<CXXMemberCallExpr>(operand);
                 member && member->getMethodDecl() && member->getMethodDecl()->getParent()->isInStdNamespace()) {
        operand = member->getImplicitObjectArgument();  // value(), front(), back()
      } else if (isa<CXXOperatorCallExpr>(operand) || isa<ArraySubscriptExpr>(operand) || isa<DeclRefExpr>(operand) ||
                 isa<MemberExpr>(operand)) {
        return Target(operand);
      } else {
        return nullptr;
      }
    }
    return nullptr;
  }

  // A value stored into a variable or member whose type holds a wait, for the awaits of it.
  void NoteStoredWait(const ValueDecl* holder, const Expr* value) {
    if (!value || !holder) return;
    const std::string type = holder->getType().getCanonicalType().getAsString();
    if (type.find("Until<") == std::string::npos && type.find("While<") == std::string::npos) return;
    storedWaits[Canonical(holder)].push_back(value);
  }

  // A loop that waits a frame or more at each turn waits for its condition.
  bool VisitWhileStmt(WhileStmt* loop) { return NoteLoop(loop, loop->getCond(), loop->getBody()); }
  bool VisitDoStmt(DoStmt* loop) { return NoteLoop(loop, loop->getCond(), loop->getBody()); }
  bool VisitForStmt(ForStmt* loop) { return NoteLoop(loop, loop->getCond(), loop->getBody(), loop->getInc()); }

  static bool IsWaitType(const CXXConstructExpr* construct) {
    const StringRef name = Identifier(construct->getConstructor()->getParent());
    return name == "Until" || name == "While";
  }
  static bool IsWhile(const CXXConstructExpr* construct) {
    return Identifier(construct->getConstructor()->getParent()) == "While";
  }

  // The body that a wait's test runs: a lambda's, a function's, a local callable's or an object's call operator; for
  // a test that chooses between two, the choice itself, which reads both. `negated` is flipped for std::not_fn.
  static const Stmt* TestBody(const Expr* test, bool* negated = nullptr) {
    for (int step = 0; step < 8 && test; ++step) {
      test = test->IgnoreImplicit()->IgnoreParenImpCasts();
      if (const auto* lambda = dyn_cast<LambdaExpr>(test)) return lambda->getBody();
      if (isa<ConditionalOperator>(test) || isa<BinaryConditionalOperator>(test)) return test;
      if (const Stmt* called = CallOperatorBody(test)) return called;
      if (const auto* list = dyn_cast<InitListExpr>(test)) {
        test = list->getNumInits() == 1 ? list->getInit(0) : nullptr;
        continue;
      }
      if (const auto* made = dyn_cast<CXXFunctionalCastExpr>(test)) {
        test = made->getSubExpr();
        continue;
      }
      const StringRef made = StdCallee(test);
      if ((made == "bind_front" || made == "bind" || made == "not_fn") && cast<CallExpr>(test)->getNumArgs() >= 1) {
        if (made == "not_fn" && negated) *negated = !*negated;
        test = cast<CallExpr>(test)->getArg(0);
        continue;
      }
      if (const auto* construct = dyn_cast<CXXConstructExpr>(test); construct && construct->getNumArgs() == 1) {
        test = construct->getArg(0);
      } else if (const auto* unary = dyn_cast<UnaryOperator>(test); unary && unary->getOpcode() == UO_AddrOf) {
        test = unary->getSubExpr();
      } else if (const auto* name = dyn_cast<DeclRefExpr>(test)) {
        if (const auto* function = dyn_cast<FunctionDecl>(name->getDecl())) {
          const FunctionDecl* defined = nullptr;
          return function->hasBody(defined) ? defined->getBody() : nullptr;
        }
        const auto* variable = dyn_cast<VarDecl>(name->getDecl());
        test = variable && variable->isLocalVarDecl() ? variable->getInit() : nullptr;
      } else {
        return nullptr;
      }
    }
    return nullptr;
  }

  // The body of the call operator of an object of the game's own class, which a wait calls as its test, or null.
  static const Stmt* CallOperatorBody(const Expr* test) {
    const auto* record = test->getType()->getAsCXXRecordDecl();
    if (!record || record->isLambda() || !record->hasDefinition()) return nullptr;
    for (const CXXMethodDecl* method : record->methods()) {
      const FunctionDecl* defined = nullptr;
      if (method->getOverloadedOperator() == OO_Call && method->hasBody(defined)) {
        return defined->getLocation().isValid() &&
                       !defined->getASTContext().getSourceManager().isInSystemHeader(defined->getLocation())
                   ? defined->getBody()
                   : nullptr;
      }
    }
    return nullptr;
  }

  // The parameter that an expression hands on as it is, through copies and std::move: its index, or -1.
  static int HandedParameter(const Expr* expression, const FunctionDecl* function) {
    for (int step = 0; step < 8 && expression; ++step) {
      expression = expression->IgnoreImplicit()->IgnoreParenImpCasts();
      if (const auto* name = dyn_cast<DeclRefExpr>(expression)) {
        const auto* parameter = dyn_cast<ParmVarDecl>(name->getDecl());
        if (!parameter) return -1;
        for (unsigned index = 0; index < function->getNumParams(); ++index) {
          if (Canonical(function->getParamDecl(index)) == Canonical(parameter)) return static_cast<int>(index);
        }
        return -1;
      }
      if (const auto* construct = dyn_cast<CXXConstructExpr>(expression); construct && construct->getNumArgs() == 1) {
        expression = construct->getArg(0);
      } else if (const auto* call = dyn_cast<CallExpr>(expression); call && call->getNumArgs() == 1 &&
                                                                    call->getDirectCallee() &&
                                                                    call->getDirectCallee()->isInStdNamespace()) {
        expression = call->getArg(0);  // std::move, std::forward
      } else {
        return -1;
      }
    }
    return -1;
  }

 private:
  const ASTContext& context;
  SourceManager& sources;
  Chain scopes;
  std::vector<const FunctionDecl*> lambdas;  // the call operators of the lambdas being traversed
  const MemberExpr* stored = nullptr;        // the member that an assignment being traversed stores into

  bool TraverseCall(CallExpr* call) {
    if (!WalkUpFromCallExpr(call)) return false;
    if (const auto* operation = dyn_cast<CXXOperatorCallExpr>(call)) NoteOperator(operation);
    const FunctionDecl* callee = Written(CalleeOf(call));
    if (callee && !scopes.empty()) {
      for (auto at = scopes.rbegin(); at != scopes.rend(); ++at) {
        if (at->kind == Scope::Function) {
          callees[cast<FunctionDecl>(at->decl)].insert(callee);
          break;
        }
      }
    }
    if (const auto* member = dyn_cast<CXXMemberCallExpr>(call)) NoteMemberCall(member);
    NoteStandardWrites(call);
    if (callee && !Invoked(call)) NoteReferenceArguments(call, CalleeOf(call));

    auto arguments = call->arguments();
    auto first = arguments.begin();
    // An operator's object is its first argument; a member call's object is part of its callee.
    if (!TraverseStmt(call->getCallee())) return false;
    if (callee) scopes.push_back({Scope::Call, callee});
    for (auto at = first; at != arguments.end(); ++at) {
      if (!TraverseStmt(*at)) return false;
    }
    if (callee) scopes.pop_back();
    return true;
  }

  // The function that std::invoke is handed to call, or null.
  static const FunctionDecl* Invoked(const CallExpr* call) {
    const StringRef name = StdCallee(call);
    if ((name != "invoke" && name != "invoke_r") || call->getNumArgs() == 0) return nullptr;
    return PointedFunction(call->getArg(0));
  }

  // The function that a call calls; in a template, the one function that a call of a name yet unresolved can call.
  // A call of std::invoke calls the function that it is handed.
  static const FunctionDecl* CalleeOf(const CallExpr* call) {
    if (const FunctionDecl* invoked = Invoked(call)) return invoked;
    if (const FunctionDecl* direct = call->getDirectCallee()) return direct;
    if (const FunctionDecl* pointed = PointedFunction(call->getCallee())) return pointed;
    const auto* lookup = dyn_cast_or_null<UnresolvedLookupExpr>(call->getCallee()->IgnoreParenImpCasts());
    if (!lookup || lookup->getNumDecls() != 1) return nullptr;
    return dyn_cast<FunctionDecl>((*lookup->decls_begin())->getUnderlyingDecl());
  }

  // The function that a local pointer to a function, made once, points to: `auto fetch = &CardApi::Bar; fetch(...)`.
  static const FunctionDecl* PointedFunction(const Expr* callee) {
    for (int step = 0; step < 8 && callee; ++step) {
      callee = callee->IgnoreParenImpCasts();
      if (const auto* unary = dyn_cast<UnaryOperator>(callee);
          unary && (unary->getOpcode() == UO_Deref || unary->getOpcode() == UO_AddrOf)) {
        callee = unary->getSubExpr();
        continue;
      }
      const auto* name = dyn_cast<DeclRefExpr>(callee);
      if (!name) return nullptr;
      if (const auto* function = dyn_cast<FunctionDecl>(name->getDecl())) return function;
      // A const pointer, or a reference, which no later line makes point elsewhere.
      const auto* variable = dyn_cast<VarDecl>(name->getDecl());
      if (!variable || !variable->isLocalVarDecl() ||
          !(variable->getType().isConstQualified() || variable->getType()->isReferenceType())) {
        return nullptr;
      }
      callee = variable->getInit();
    }
    return nullptr;
  }

  // An assignment: what is stored into a member runs where the member is called, as a local's initialiser does.
  bool TraverseStore(Expr* into, Expr* value) {
    if (const auto* held = dyn_cast_or_null<ValueDecl>(Target(into))) NoteStoredWait(held, value);
    const auto* member = dyn_cast<MemberExpr>(into->IgnoreParenImpCasts());
    const bool toField = member && isa<FieldDecl>(member->getMemberDecl());
    const MemberExpr* outer = stored;
    stored = toField ? member : nullptr;
    const bool traversed = TraverseStmt(into);
    stored = outer;
    if (!traversed) return false;
    if (toField) NoteAlias(member->getMemberDecl(), value);
    if (toField) scopes.push_back({Scope::Local, Canonical(member->getMemberDecl())});
    const bool result = TraverseStmt(value);
    if (toField) scopes.pop_back();
    return result;
  }

  // A pointer or a reference, local or a member, stands for what it is made to point to.
  void NoteAlias(const ValueDecl* alias, const Expr* value) {
    const QualType type = alias->getType();
    if (!value) return;
    // A std::reference_wrapper that std::ref makes refers to its argument.
    if (IsReferenceWrapper(type)) {
      for (int step = 0; step < 4 && value; ++step) {
        value = value->IgnoreImplicit()->IgnoreParenImpCasts();
        const auto* construct = dyn_cast<CXXConstructExpr>(value);
        value = construct && construct->getNumArgs() == 1 ? construct->getArg(0) : value;
        if (!construct || construct->getNumArgs() != 1) break;
      }
      const StringRef made = StdCallee(value);
      if (made != "ref" && made != "cref") return;
      value = cast<CallExpr>(value)->getArg(0);
    } else if (!(type->isReferenceType() || type->isPointerType())) {
      return;
    }
    const Decl* target = Target(value);
    if (target && target != Canonical(alias)) aliases[Canonical(alias)] = target;
  }

  // A loop with no condition, or one that always holds, waits for the test of its one way out: an `if` of its body
  // that breaks or returns.
  bool NoteLoop(const Stmt* loop, const Expr* condition, const Stmt* body, const Stmt* step = nullptr) {
    if (!AwaitsIn(body) && !AwaitsIn(step)) return true;
    bool holds = false;
    if (!condition ||
        (!condition->isValueDependent() && condition->EvaluateAsBooleanCondition(holds, context) && holds)) {
      if (const Expr* test = WayOut(body)) {
        waits.push_back({loop->getBeginLoc(), test, true});
      } else if (const Expr* goesOn = GoesOnWhile(body)) {
        waits.push_back({loop->getBeginLoc(), goesOn, false});
      }
    } else {
      waits.push_back({loop->getBeginLoc(), condition, false});
    }
    return true;
  }

  // The condition of the one `if` of a loop's body that leaves it, or null.
  static const Expr* WayOut(const Stmt* body) {
    const auto* block = dyn_cast_or_null<CompoundStmt>(body);
    if (!block) return nullptr;
    const Expr* found = nullptr;
    for (const Stmt* statement : block->body()) {
      const auto* branch = dyn_cast<IfStmt>(statement);
      if (!branch || branch->getElse() || branch->hasInitStorage() || branch->hasVarStorage()) continue;
      const Stmt* then = branch->getThen();
      if (const auto* inner = dyn_cast<CompoundStmt>(then); inner && inner->size() == 1) then = inner->body_front();
      if (!isa<BreakStmt>(then) && !isa<ReturnStmt>(then) && !isa<CoreturnStmt>(then)) continue;
      if (found) return nullptr;
      found = branch->getCond();
    }
    return found;
  }

  // The condition of a loop's body that goes on to the next turn while it holds, where the body leaves after it and
  // nothing else leaves: `if (!flag) { co_await NextFrame(); continue; }` and then a break or a return. Or null.
  static const Expr* GoesOnWhile(const Stmt* body) {
    const auto* block = dyn_cast_or_null<CompoundStmt>(body);
    if (!block || block->size() < 2) return nullptr;
    const Stmt* last = block->body_back();
    if (!isa<BreakStmt>(last) && !isa<ReturnStmt>(last) && !isa<CoreturnStmt>(last)) return nullptr;
    const Expr* found = nullptr;
    for (const Stmt* statement : block->body()) {
      if (statement == last) break;
      if (Leaves(statement)) return nullptr;
      const auto* branch = dyn_cast<IfStmt>(statement);
      if (!branch || branch->getElse() || branch->hasInitStorage() || branch->hasVarStorage()) continue;
      const auto* then = dyn_cast<CompoundStmt>(branch->getThen());
      const Stmt* end = then && !then->body_empty() ? then->body_back() : branch->getThen();
      if (!isa<ContinueStmt>(end)) continue;
      if (found) return nullptr;
      found = branch->getCond();
    }
    return found;
  }

  // Whether a statement may leave the loop that holds it: a break, a return or a co_return outside a nested loop.
  static bool Leaves(const Stmt* node) {
    if (!node || isa<LambdaExpr>(node) || isa<ForStmt>(node) || isa<WhileStmt>(node) || isa<DoStmt>(node) ||
        isa<SwitchStmt>(node)) {
      return isa_and_nonnull<ReturnStmt>(node) || isa_and_nonnull<CoreturnStmt>(node);
    }
    if (isa<BreakStmt>(node) || isa<ReturnStmt>(node) || isa<CoreturnStmt>(node)) return true;
    for (const Stmt* child : node->children()) {
      if (Leaves(child)) return true;
    }
    return false;
  }

  static bool AwaitsIn(const Stmt* node) {
    if (!node || isa<LambdaExpr>(node)) return false;
    if (isa<CoawaitExpr>(node)) return true;
    for (const Stmt* child : node->children()) {
      if (AwaitsIn(child)) return true;
    }
    return false;
  }

  void NoteWrite(const Expr* changed, bool reset = false, bool through = false) {
    if (const Decl* target = Resolved(changed, through))
      writes[target].push_back({scopes, reset, changed->getExprLoc()});
  }

  // The standard library's calls that write their arguments: std::exchange its first (a reset where it puts back),
  // std::swap both.
  void NoteStandardWrites(const CallExpr* call) {
    const StringRef name = StdCallee(call);
    if (name == "exchange" && call->getNumArgs() == 2) {
      NoteWrite(call->getArg(0), IsReset(call->getArg(1)));
    } else if ((name == "swap" || name == "iter_swap") && call->getNumArgs() == 2) {
      NoteWrite(call->getArg(0));
      NoteWrite(call->getArg(1));
    }
  }

  void NoteOperator(const CXXOperatorCallExpr* operation) {
    const OverloadedOperatorKind kind = operation->getOperator();
    if (operation->getNumArgs() == 0) return;
    // An assignment to std::tie(...) writes each variable that it ties.
    if (const auto* tie = dyn_cast<CallExpr>(operation->getArg(0)->IgnoreImplicit()->IgnoreParenImpCasts());
        kind == OO_Equal && StdCallee(tie) == "tie") {
      for (const Expr* tied : tie->arguments()) NoteWrite(tied);
      return;
    }
    if (kind == OO_Equal) {
      NoteWrite(operation->getArg(0), operation->getNumArgs() == 2 && IsReset(operation->getArg(1)));
    } else if (kind == OO_PlusEqual || kind == OO_MinusEqual || kind == OO_PlusPlus || kind == OO_MinusMinus ||
               kind == OO_StarEqual || kind == OO_PipeEqual || kind == OO_AmpEqual) {
      NoteWrite(operation->getArg(0));
    }
  }

  // A call of a method that changes its object: emplace, push_back, insert, and the like. Clearing is a reset.
  void NoteMemberCall(const CXXMemberCallExpr* call) {
    const CXXMethodDecl* method = call->getMethodDecl();
    if (!method || method->isConst() || isa<CXXConversionDecl>(method)) return;
    const StringRef name = Identifier(method);
    if (name.empty() || name == "operator=") return;
    // Only the standard containers and optionals of a flag are changed by a call; a method of the game's own is a
    // call of its own, followed through its body.
    if (!sources.isInSystemHeader(method->getLocation())) return;
    NoteWrite(call->getImplicitObjectArgument(), name == "reset" || name == "clear");
    if (const auto* held = dyn_cast_or_null<ValueDecl>(Target(call->getImplicitObjectArgument()))) {
      for (const Expr* argument : call->arguments()) NoteStoredWait(held, argument);
    }
  }

  // A variable handed to a parameter that is a reference or a pointer to something that may change.
  void NoteReferenceArguments(const CallExpr* call, const FunctionDecl* callee) {
    if (sources.isInSystemHeader(callee->getLocation())) return;
    const unsigned offset = isa<CXXOperatorCallExpr>(call) && isa<CXXMethodDecl>(callee) ? 1 : 0;
    for (unsigned index = offset; index < call->getNumArgs() && index - offset < callee->getNumParams(); ++index) {
      const QualType type = callee->getParamDecl(index - offset)->getType();
      if (type->getPointeeType().isNull() || type->getPointeeType().isConstQualified() || IsCallbackType(type))
        continue;
      // A pointer is followed where it is taken there, or is a local that points to something.
      const Expr* argument = call->getArg(index)->IgnoreParenImpCasts();
      const auto* taken = dyn_cast<UnaryOperator>(argument);
      const auto* local = dyn_cast<DeclRefExpr>(argument);
      if (type->isLValueReferenceType() || (taken && taken->getOpcode() == UO_AddrOf) ||
          (local && aliases.count(Canonical(local->getDecl())))) {
        NoteWrite(call->getArg(index), false, type->isPointerType());
      }
    }
  }

  static const CXXConstructExpr* FindUntil(const Expr* operand) {
    const Stmt* node = operand;
    for (int step = 0; step < 8 && node; ++step) {
      if (const auto* construct = dyn_cast<CXXConstructExpr>(node); construct && IsWaitType(construct)) {
        return construct;
      }
      auto children = node->children();
      auto first = children.begin();
      if (first == children.end() || std::next(first) != children.end()) return nullptr;
      node = *first;
    }
    return nullptr;
  }

  // The call that a co_await's operand makes, through temporaries and copies.
  static const CallExpr* CallIn(const Expr* operand) {
    for (int step = 0; step < 8 && operand; ++step) {
      operand = operand->IgnoreImplicit()->IgnoreParenImpCasts();
      if (const auto* call = dyn_cast<CallExpr>(operand)) return call->getDirectCallee() ? call : nullptr;
      const auto* construct = dyn_cast<CXXConstructExpr>(operand);
      operand = construct && construct->getNumArgs() == 1 ? construct->getArg(0) : nullptr;
    }
    return nullptr;
  }
};

}  // namespace

}  // namespace lumo
