// A clang-tidy check of the game's own, loaded by scripts/tidy.sh: lumo-hand-wait.
//
// It fails a routine that waits by hand for a server call: `co_await Until(test)` or `co_await While(test)`, a
// co_await of the file's own helper around one of them (a function, or a lambda held in a local) that is handed the
// test or the state that it reads, the same kept in a local first, or a loop that awaits at each turn
// (`while (!flag) co_await NextFrame();`, one whose only way out is an `if` that breaks or returns, or one that goes on
// with `continue` while an `if` holds and leaves after it), where the state that the test reads is set only by the
// callbacks of an endpoint function. On a refusal those callbacks may never run and the routine waits for ever, where
// `co_await Answer(...)` resumes. The check reads the syntax tree, so a flag set through a helper, a test that calls a
// function or binds a member (std::bind_front), a pointer or reference to the flag (& or std::addressof), an endpoint
// called through a const local pointer, or a callback held in a local or a member are seen for what they are.
//
// An endpoint function is a static function of an API class (CardApi::Bar, VoskDataAPI::Post), one that takes an
// OnSuccess, OnError or OnNetworkError, or one that takes a callback (a Callback, a std::function or a template's
// callable) and calls an endpoint function. That last kind is found in the file that defines it; the files that only
// see its declaration learn of it from the check's option Wrappers (.clang-tidy), which the defining file's check keeps
// complete.
//
// A write of some state counts as made by an endpoint's callbacks when it lies in the arguments of an endpoint call,
// or in a local, a member that holds a callback, or a function, that is referred to only there, a few levels deep.
// Declarations count as no write, and so do resets (to false, zero, none or empty) but where an endpoint's callbacks
// make them; where the test reads one flag as it stands, or its negation, a write that puts it where the wait goes on
// counts as none, such as a raise before a While, which waits for the reset. A class's members, and the variables of a
// namespace that its files share, are set and its functions called in its other files too: each file's check writes
// what it saw to the folder LUMO_HAND_WAIT_FACTS names, and tools/tidy/hand_wait_files.py judges the waits that one
// file could not tell, once every file is read. A wait that must stay says why, in a comment on its line or the line
// above that holds "by hand".
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clang-tidy/ClangTidyCheck.h"
#include "clang-tidy/ClangTidyModule.h"
#include "clang-tidy/ClangTidyModuleRegistry.h"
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

// The verdict on where a write or a reference stands.
struct Verdict {
  bool byEndpoint = false;
  std::string endpoint;  // the endpoint function whose callbacks make it
  // Judged across files: the functions and members that other files may call or refer to, whose every reference must
  // run in an endpoint's callbacks too. Then byEndpoint holds only if they do.
  std::set<const Decl*> needs;
};

// Whether other files may refer to a function or a member: one that is no lambda's and outside an unnamed namespace.
bool KnownElsewhere(const Decl* decl) {
  if (const auto* field = dyn_cast<FieldDecl>(decl)) {
    const RecordDecl* owner = field->getParent();
    return owner->getIdentifier() && !owner->isInAnonymousNamespace();
  }
  if (const auto* variable = dyn_cast<VarDecl>(decl)) {
    // A variable of a namespace that other files declare: a flag that the files of a class share.
    return variable->hasGlobalStorage() && !variable->isStaticLocal() && variable->isExternallyVisible() &&
           !variable->isInAnonymousNamespace() && !variable->isStaticDataMember();
  }
  if (const auto* method = dyn_cast<CXXMethodDecl>(decl); method && method->getParent()->isLambda()) return false;
  const auto* function = dyn_cast<FunctionDecl>(decl);
  return function && function->isExternallyVisible() && !function->isInAnonymousNamespace();
}

class Analysis {
 public:
  Analysis(const Collector& facts, const ASTContext& context, const std::set<std::string>& wrappers)
      : facts(facts), context(context), sources(context.getSourceManager()), listed(wrappers) {
    for (const auto& [function, calls] : facts.callees) ClassifyEndpoint(function);
    for (const auto& [function, calls] : facts.callees) {
      for (const FunctionDecl* callee : calls) ClassifyEndpoint(callee);
    }
    // Functions defined here that take a callback and call an endpoint function, until no more are found.
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& [function, calls] : facts.callees) {
        if (endpoints.count(function) || !TakesCallback(function)) continue;
        for (const FunctionDecl* callee : calls) {
          if (!endpoints.count(callee)) continue;
          endpoints.insert(function);
          found.insert(function);
          grew = true;
          break;
        }
      }
    }
    FindHelpers();
  }

  // Endpoint functions found here by what they call, that other files learn of only from the option.
  std::vector<const FunctionDecl*> Unlisted() const {
    std::vector<const FunctionDecl*> unlisted;
    for (const FunctionDecl* function : found) {
      if (listed.count(NameOf(function))) continue;
      // One declared only in this file is called only here.
      if (sources.isInMainFile(function->getLocation())) continue;
      const auto definition = facts.definitions.find(function);
      if (definition == facts.definitions.end() || !sources.isInMainFile(definition->second->getLocation())) continue;
      unlisted.push_back(definition->second);
    }
    return unlisted;
  }

  // The endpoint whose callbacks alone set the state that a test reads, or nothing. `ending` says what of it ends
  // the wait (Ending).
  std::string HandWaitOn(const Stmt* test, int ending, std::string& state) {
    std::set<const Decl*> read;
    Reads(test, read, 0);
    return SetOnlyByEndpoint(read, ending, state);
  }

  // The same for a wait through the file's own helper around Until or While: one that is handed the test, or the
  // state that its test reads, by a parameter.
  std::string HandWaitThrough(const CallExpr* call, std::string& state) {
    const auto helper = helpers.find(Written(call->getDirectCallee()));
    if (helper == helpers.end()) return "";
    const Helper& found = helper->second;
    const unsigned index = found.index + ObjectArguments(call);
    if (index >= call->getNumArgs()) return "";
    const Expr* argument = call->getArg(index);
    if (found.handsTest) {
      const Stmt* test = Collector::TestBody(argument);
      return test ? HandWaitOn(test, Ending(test, found.endsWhenTrue), state) : "";
    }
    std::set<const Decl*> read;
    const bool pointer = helper->first->getParamDecl(found.index)->getType()->isPointerType();
    if (const Decl* target = facts.Resolved(argument, pointer)) read.insert(target);
    return SetOnlyByEndpoint(read, found.ending, state);
  }

  // What of the state that a wait through a helper reads ends it (Ending); 0 for no helper of this file.
  int EndingThrough(const CallExpr* call) const {
    const auto helper = helpers.find(Written(call->getDirectCallee()));
    const unsigned index = helper == helpers.end() ? 0 : helper->second.index + ObjectArguments(call);
    if (helper == helpers.end() || index >= call->getNumArgs()) return 0;
    if (!helper->second.handsTest) return helper->second.ending;
    return Ending(Collector::TestBody(call->getArg(index)), helper->second.endsWhenTrue);
  }

  // A call of a lambda's or an object's operator() has the object for its first argument.
  static unsigned ObjectArguments(const CallExpr* call) {
    return isa<CXXOperatorCallExpr>(call) && isa_and_nonnull<CXXMethodDecl>(call->getDirectCallee()) ? 1 : 0;
  }

 private:
  const Collector& facts;
  const ASTContext& context;
  const SourceManager& sources;
  const std::set<std::string>& listed;
  std::set<const FunctionDecl*> endpoints;
  std::set<const FunctionDecl*> found;
  std::set<const FunctionDecl*> classified;
  std::map<const Decl*, Verdict> judged;
  std::set<const Decl*> judging;
  // The file's own helpers around a wait: the parameter that each is handed, and whether it is the test itself.
  struct Helper {
    unsigned index;
    bool handsTest;
    bool endsWhenTrue;  // an Until's, or a While's
    int ending;         // for a helper handed the state, what of it ends the wait (Ending)
  };
  std::map<const FunctionDecl*, Helper> helpers;

  // A write that puts the state where the wait goes on does not end it: a While on a flag that the routine raises
  // before the call waits for the write that puts it back. A reset that the routine makes before an Until, likewise.
  std::string SetOnlyByEndpoint(const std::set<const Decl*>& read, int ending, std::string& state) {
    std::string endpoint;
    for (const Decl* decl : read) {
      const auto written = facts.writes.find(decl);
      if (written == facts.writes.end()) continue;
      for (const Write& write : written->second) {
        if (ending < 0 && !write.reset) continue;
        const Verdict verdict = Judge(write.chain, 0);
        if (!verdict.byEndpoint && write.reset && ending >= 0) continue;
        if (!verdict.byEndpoint) return "";
        if (endpoint.empty()) {
          endpoint = verdict.endpoint;
          state = cast<NamedDecl>(decl)->getNameAsString();
        }
      }
    }
    return endpoint;
  }

  void FindHelpers() {
    for (const auto& [function, until] : facts.untils) {
      // The parameters that its body names are those of the definition, not of a declaration before it.
      const auto defined = facts.definitions.find(function);
      if (defined == facts.definitions.end()) continue;
      const FunctionDecl* definition = defined->second;
      const Expr* test = until->getArg(0);
      const bool endsWhenTrue = !Collector::IsWhile(until);
      if (const int handed = Collector::HandedParameter(test, definition); handed >= 0) {
        helpers[function] = {static_cast<unsigned>(handed), true, endsWhenTrue, 0};
        continue;
      }
      std::set<const Decl*> read;
      Reads(Collector::TestBody(test), read, 0);
      for (unsigned index = 0; index < definition->getNumParams(); ++index) {
        const ParmVarDecl* parameter = definition->getParamDecl(index);
        const QualType type = parameter->getType();
        if ((type->isReferenceType() || type->isPointerType()) && read.count(Canonical(parameter))) {
          helpers[function] = {index, false, endsWhenTrue, Ending(Collector::TestBody(test), endsWhenTrue)};
        }
      }
    }
  }

  void ClassifyEndpoint(const FunctionDecl* function) {
    if (!classified.insert(function).second) return;
    if (IsEndpointBySight(function)) endpoints.insert(function);
  }

  bool IsEndpointBySight(const FunctionDecl* function) const {
    if (const auto* method = dyn_cast<CXXMethodDecl>(function); method && method->isStatic()) {
      const StringRef owner = Identifier(method->getParent());
      if (owner.ends_with("Api") || owner.ends_with("API")) return true;
    }
    if (listed.count(NameOf(function))) return true;
    for (const ParmVarDecl* parameter : function->parameters()) {
      if (IsEndpointCallbackType(parameter->getType(), context)) return true;
    }
    return false;
  }

  // A parameter of a template's own type is taken for a callback too: what else a wrapper template is handed.
  static bool TakesCallback(const FunctionDecl* function) {
    for (const ParmVarDecl* parameter : function->parameters()) {
      const QualType type = parameter->getType().getNonReferenceType();
      if (IsCallbackType(type) || type->getAs<TemplateTypeParmType>()) return true;
    }
    return false;
  }

  // The variables and fields that a test reads, through the functions defined here that it calls.
  void Reads(const Stmt* node, std::set<const Decl*>& read, int depth) const {
    if (!node || depth > 3) return;
    if (const auto* unary = dyn_cast<UnaryOperator>(node); unary && unary->getOpcode() == UO_Deref) {
      if (const Decl* target = facts.Resolved(unary, true)) read.insert(target);
    } else if (const auto* name = dyn_cast<DeclRefExpr>(node)) {
      if (isa<VarDecl>(name->getDecl())) read.insert(facts.Resolved(name, false));
      if (const auto* function = dyn_cast<FunctionDecl>(name->getDecl())) Follow(function, read, depth);
    } else if (const auto* member = dyn_cast<MemberExpr>(node)) {
      if (isa<FieldDecl>(member->getMemberDecl())) read.insert(facts.Resolved(member, false));
      if (const auto* method = dyn_cast<CXXMethodDecl>(member->getMemberDecl())) Follow(method, read, depth);
    }
    for (const Stmt* child : node->children()) Reads(child, read, depth);
  }

  void Follow(const FunctionDecl* function, std::set<const Decl*>& read, int depth) const {
    const FunctionDecl* defined = nullptr;
    if (!function->hasBody(defined) || sources.isInSystemHeader(defined->getLocation())) return;
    if (endpoints.count(Written(function))) return;
    Reads(defined->getBody(), read, depth + 1);
  }

  // Whether a node with these scopes runs only in the callbacks of an endpoint function: the innermost scope that
  // tells is the arguments of an endpoint call, or a local or a function whose every reference runs there.
  // Across files, a function or member that other files may refer to is left to the table of every file's facts.
  Verdict Judge(const Chain& chain, int depth, bool across = false) {
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
      if (at->kind == Scope::Call) {
        const auto* callee = cast<FunctionDecl>(at->decl);
        if (endpoints.count(callee)) return {true, NameOf(callee), {}};
        continue;
      }
      // A routine runs its own course, however it was started: what it sets, it sets.
      if (at->kind == Scope::Function && IsRoutine(cast<FunctionDecl>(at->decl))) return {};
      if (across && KnownElsewhere(at->decl)) return {true, "", {at->decl}};
      return JudgeReferences(at->decl, depth, across);
    }
    return {};
  }

  bool IsRoutine(const FunctionDecl* function) const {
    const auto defined = facts.definitions.find(function);
    return defined != facts.definitions.end() && isa_and_nonnull<CoroutineBodyStmt>(defined->second->getBody());
  }

  Verdict JudgeReferences(const Decl* decl, int depth, bool across) {
    std::map<const Decl*, Verdict>& memo = across ? judgedAcross : judged;
    if (const auto known = memo.find(decl); known != memo.end()) return known->second;
    if (depth > 6 || judging.count(decl)) return {};
    const auto referred = facts.references.find(decl);
    if (referred == facts.references.end() || referred->second.empty()) return memo[decl] = {};
    judging.insert(decl);
    Verdict verdict;
    for (const Reference& reference : referred->second) {
      const Verdict one = Judge(reference.chain, depth + 1, across);
      if (!one.byEndpoint) {
        verdict = {};
        break;
      }
      if (verdict.endpoint.empty()) verdict.endpoint = one.endpoint;
      verdict.byEndpoint = true;
      verdict.needs.insert(one.needs.begin(), one.needs.end());
    }
    judging.erase(decl);
    return memo[decl] = verdict;
  }

 public:
  // The facts of this file that the table of every file's facts joins (tools/tidy/hand_wait_files.py), one a line:
  //   W|R NAME VERDICT PLACE   a write or reset of a member        C NAME VERDICT PLACE   a reference to it
  //   D FUNCTION NAME...       what a function's body refers to    T PLACE ENDING NAME... a wait and what it reads
  //   H FUNCTION INDEX         a helper around a wait, and the parameter that it is handed
  //   U PLACE FUNCTION INDEX=NAME,NAME...   a wait through a function of another file, and what each argument reads
  // A VERDICT is "-", or the endpoint whose callbacks make it and the names whose references must run there too,
  // "E=Endpoint;N=name,name". PLACE is file:line:col. ENDING is what ends the wait, "+" the state set, "-" put back, or
  // "?" either (Ending). Only the members and functions that other files know are named.
  std::string Facts(const std::vector<Pending>& pending, const std::vector<HelperWait>& elsewhere) {
    std::string out;
    for (const auto& [function, handed] : helpers) {
      if (KnownElsewhere(function)) out += "H " + Named(function) + " " + std::to_string(handed.index) + "\n";
    }
    // A wait through a function that another file may define as a helper: what each argument reads.
    for (const HelperWait& wait : elsewhere) {
      out += "U " + Place(wait.at) + " " + Named(CalleeOf(wait.call));
      for (unsigned index = 0; index < wait.call->getNumArgs(); ++index) {
        const Expr* argument = wait.call->getArg(index);
        const Stmt* test = Collector::TestBody(argument);
        out += " " + std::to_string(index) + "=" + Join(ReadNames(test ? test : argument));
      }
      out += "\n";
    }
    for (const auto& [decl, writes] : facts.writes) {
      if (!KnownElsewhere(decl) || sources.isInSystemHeader(decl->getLocation())) continue;
      for (const Write& write : writes) {
        out += std::string(write.reset ? "R " : "W ") + Named(decl) + " " + Said(Judge(write.chain, 0, true)) + " " +
               Place(write.at) + "\n";
      }
    }
    for (const auto& [decl, references] : facts.references) {
      // A member matters only as what holds a callback: what is stored there runs where it is called.
      const auto* field = dyn_cast<FieldDecl>(decl);
      if (!KnownElsewhere(decl) || sources.isInSystemHeader(decl->getLocation())) continue;
      if (field && !IsCallbackType(field->getType())) continue;
      for (const Reference& reference : references) {
        out += "C " + Named(decl) + " " + Said(Judge(reference.chain, 0, true)) + " " + Place(reference.at) + "\n";
      }
    }
    for (const auto& [function, defined] : facts.definitions) {
      if (!KnownElsewhere(function) || !defined->getBody() || sources.isInSystemHeader(function->getLocation())) {
        continue;
      }
      std::set<std::string> names;
      Mentions(defined->getBody(), names);
      out += "D " + Named(function);
      for (const std::string& name : names) out += " " + name;
      out += "\n";
    }
    for (const auto& [at, test, ending] : pending) {
      out += "T " + Place(at) + (ending > 0 ? " +" : ending < 0 ? " -" : " ?");
      for (const std::string& name : ReadNames(test)) out += " " + name;
      out += "\n";
    }
    return out;
  }

  // Whether a wait through this call is left to the other files: its function is no helper here, and known there.
  bool LeftToOtherFiles(const CallExpr* call) const {
    const FunctionDecl* callee = CalleeOf(call);
    return callee && !helpers.count(Written(callee)) && KnownElsewhere(callee) &&
           !sources.isInSystemHeader(callee->getLocation());
  }

  // The members and functions known elsewhere that a wait through a helper reads, as a test of its own.
  const Stmt* HelperTest(const CallExpr* call) const {
    const auto helper = helpers.find(Written(call->getDirectCallee()));
    const unsigned index = helper == helpers.end() ? 0 : helper->second.index + ObjectArguments(call);
    if (helper == helpers.end() || index >= call->getNumArgs()) return nullptr;
    const Expr* argument = call->getArg(index);
    return helper->second.handsTest ? Collector::TestBody(argument) : argument;
  }

 private:
  std::map<const Decl*, Verdict> judgedAcross;

  static const FunctionDecl* CalleeOf(const CallExpr* call) { return Written(call->getDirectCallee()); }

  // The members and functions known elsewhere that a test or an argument reads or calls.
  std::set<std::string> ReadNames(const Stmt* node) const {
    std::set<std::string> names;
    Mentions(node, names);
    std::set<const Decl*> read;
    Reads(node, read, 0);
    for (const Decl* decl : read) {
      if (KnownElsewhere(decl)) names.insert(Named(decl));
    }
    return names;
  }

  static std::string Join(const std::set<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
  }

  // A name as the facts write it, in one word.
  static std::string Named(const Decl* decl) {
    const auto* function = dyn_cast<FunctionDecl>(decl);
    std::string name =
        function ? Written(function)->getQualifiedNameAsString() : cast<NamedDecl>(decl)->getQualifiedNameAsString();
    std::erase_if(name, [](char c) { return c == ' ' || c == '\t'; });
    return name;
  }

  static std::string Said(const Verdict& verdict) {
    if (!verdict.byEndpoint) return "-";
    std::string said = "E=" + verdict.endpoint + ";N=";
    std::erase_if(said, [](char c) { return c == ' ' || c == '\t'; });
    bool first = true;
    for (const Decl* need : verdict.needs) {
      said += (first ? "" : ",") + Named(need);
      first = false;
    }
    return said;
  }

  std::string Place(SourceLocation at) const {
    const PresumedLoc presumed = sources.getPresumedLoc(sources.getExpansionLoc(at));
    if (presumed.isInvalid()) return "?";
    return std::string(presumed.getFilename()) + ":" + std::to_string(presumed.getLine()) + ":" +
           std::to_string(presumed.getColumn());
  }

  // The members and functions known elsewhere that a body refers to.
  void Mentions(const Stmt* node, std::set<std::string>& names) const {
    if (!node) return;
    const Decl* named = nullptr;
    if (const auto* name = dyn_cast<DeclRefExpr>(node)) named = name->getDecl();
    if (const auto* member = dyn_cast<MemberExpr>(node)) named = member->getMemberDecl();
    if (named && (isa<FieldDecl>(named) || isa<FunctionDecl>(named)) && KnownElsewhere(named) &&
        !sources.isInSystemHeader(named->getLocation())) {
      names.insert(Named(isa<FunctionDecl>(named) ? Written(cast<FunctionDecl>(named)) : Canonical(named)));
    }
    for (const Stmt* child : node->children()) Mentions(child, names);
  }
};

// Writes a file's facts to a file of its own in the folder, named for the file checked.
void WriteFacts(const std::string& folder, const SourceManager& sources, const std::string& facts) {
  const OptionalFileEntryRef main = sources.getFileEntryRefForID(sources.getMainFileID());
  const std::string name = main ? main->getName().str() : "unknown";
  char hashed[32];
  std::snprintf(hashed, sizeof hashed, "%016zx", std::hash<std::string>{}(name));
  std::error_code failed;
  llvm::raw_fd_ostream out(folder + "/" + hashed + ".facts", failed);
  if (!failed) out << facts;
}

// Whether the line of a wait, or the line above, holds a comment that says "by hand".
bool SaysWhy(const SourceManager& sources, SourceLocation at) {
  at = sources.getExpansionLoc(at);
  const FileID file = sources.getFileID(at);
  const unsigned line = sources.getExpansionLineNumber(at);
  const StringRef text = sources.getBufferData(file);
  for (unsigned look = line > 1 ? line - 1 : line; look <= line; ++look) {
    const SourceLocation start = sources.translateLineCol(file, look, 1);
    const StringRef rest = text.drop_front(sources.getFileOffset(start));
    const StringRef content = rest.take_until([](char c) { return c == '\n'; });
    const size_t comment = content.find("//");
    if (comment != StringRef::npos && content.drop_front(comment).contains("by hand")) return true;
  }
  return false;
}

}  // namespace

class HandWaitCheck : public tidy::ClangTidyCheck {
 public:
  HandWaitCheck(StringRef name, tidy::ClangTidyContext* context) : ClangTidyCheck(name, context) {
    SmallVector<StringRef> names;
    Options.get("Wrappers", "").split(names, ';', -1, false);
    for (StringRef one : names) wrappers.insert(one.trim().str());
  }

  void storeOptions(tidy::ClangTidyOptions::OptionMap& options) override {
    std::string joined;
    for (const std::string& one : wrappers) joined += (joined.empty() ? "" : ";") + one;
    Options.store(options, "Wrappers", joined);
  }

  bool isLanguageVersionSupported(const LangOptions& language) const override { return language.CPlusPlus20; }

  void registerMatchers(MatchFinder* finder) override { finder->addMatcher(translationUnitDecl().bind("unit"), this); }

  void check(const MatchFinder::MatchResult& result) override {
    ASTContext& context = *result.Context;
    const SourceManager& sources = context.getSourceManager();
    Collector facts(context);
    facts.TraverseAST(context);
    facts.JoinHeldWaits();
    Analysis analysis(facts, context, wrappers);
    for (const FunctionDecl* function : analysis.Unlisted()) {
      diag(function->getLocation(),
           "%0 takes a callback and calls the server: add it to the Wrappers of lumo-hand-wait in .clang-tidy, so "
           "that the files that only see its declaration know it for an endpoint function")
          << NameOf(function);
    }
    // The waits that this file alone does not tell for waits by hand, for the table of every file's facts.
    std::vector<Pending> pending;
    std::vector<HelperWait> elsewhere;
    const auto report = [&](SourceLocation at, const std::string& endpoint, const std::string& state, const Stmt* test,
                            int ending) {
      if (SaysWhy(sources, at)) return;
      if (endpoint.empty()) {
        if (test) pending.push_back({at, test, ending});
        return;
      }
      diag(at,
           "waits by hand for a server call: only the callbacks of %0 set '%1', and a refusal may leave it waiting; "
           "let co_await Answer(...) wait for it, or say why beside the wait in a comment that holds \"by hand\"")
          << endpoint << state;
    };
    for (const Wait& wait : facts.waits) {
      if (!sources.isInMainFile(sources.getExpansionLoc(wait.at))) continue;
      std::string state;
      const int ending = Ending(wait.test, wait.endsWhenTrue);
      const std::string endpoint = analysis.HandWaitOn(wait.test, ending, state);
      report(wait.at, endpoint, state, wait.test, ending);
    }
    for (const HelperWait& wait : facts.helperWaits) {
      if (!sources.isInMainFile(sources.getExpansionLoc(wait.at))) continue;
      std::string state;
      const std::string endpoint = analysis.HandWaitThrough(wait.call, state);
      report(wait.at, endpoint, state, analysis.HelperTest(wait.call), analysis.EndingThrough(wait.call));
      if (endpoint.empty() && !SaysWhy(sources, wait.at) && analysis.LeftToOtherFiles(wait.call)) {
        elsewhere.push_back(wait);
      }
    }
    if (const char* folder = std::getenv("LUMO_HAND_WAIT_FACTS"); folder && *folder) {
      WriteFacts(folder, sources, analysis.Facts(pending, elsewhere));
    }
  }

 private:
  std::set<std::string> wrappers;
};

class Module : public tidy::ClangTidyModule {
 public:
  void addCheckFactories(tidy::ClangTidyCheckFactories& factories) override {
    factories.registerCheck<HandWaitCheck>("lumo-hand-wait");
  }
};

}  // namespace lumo

static clang::tidy::ClangTidyModuleRegistry::Add<lumo::Module> registration("lumo", "The game's own checks.");
