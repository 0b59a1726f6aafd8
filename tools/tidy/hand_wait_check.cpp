// A clang-tidy check of the game's own, loaded by scripts/tidy.sh: lumo-hand-wait.
//
// It fails a routine that waits by hand for a server call: `co_await Until(test)` where the state that the test reads
// is set only by the callbacks of an endpoint function. On a refusal those callbacks may never run and the routine
// waits for ever, where `co_await Answer(...)` resumes. The check reads the syntax tree, so a flag set through a
// helper, a test that calls a function, or a callback held in a local of its own type are seen for what they are.
//
// An endpoint function is a static function of an API class (CardApi::Bar, VoskDataAPI::Post), one that takes an
// OnSuccess, OnError or OnNetworkError, or one that takes a callback and calls an endpoint function. That last kind is
// found in the file that defines it; the files that only see its declaration learn of it from the check's option
// Wrappers (.clang-tidy), which the defining file's check keeps complete.
//
// A write of some state counts as made by an endpoint's callbacks when it lies in the arguments of an endpoint call,
// or in a local or a function that is referred to only there, however deep. Declarations and resets (to false, zero,
// none or empty) count as no write. A wait that must stay says why, in a comment on its line or the line above that
// holds "by hand".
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
  const Stmt* test;  // the body that the wait's test runs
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

bool IsCallbackType(QualType type) {
  const auto* record = type.getNonReferenceType().getCanonicalType()->getAsCXXRecordDecl();
  return Identifier(record) == "Callback";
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

// The expression that a write changes, as the declaration of the variable or field that holds it.
const Decl* Target(const Expr* expression) {
  for (int step = 0; step < 8 && expression; ++step) {
    expression = expression->IgnoreParenImpCasts();
    if (const auto* name = dyn_cast<DeclRefExpr>(expression)) {
      return isa<VarDecl>(name->getDecl()) ? Canonical(name->getDecl()) : nullptr;
    }
    if (const auto* member = dyn_cast<MemberExpr>(expression)) {
      return isa<FieldDecl>(member->getMemberDecl()) ? Canonical(member->getMemberDecl()) : nullptr;
    }
    if (const auto* unary = dyn_cast<UnaryOperator>(expression); unary && unary->getOpcode() == UO_Deref) {
      expression = unary->getSubExpr();
    } else if (const auto* call = dyn_cast<CXXOperatorCallExpr>(expression);
               call && (call->getOperator() == OO_Star || call->getOperator() == OO_Arrow) && call->getNumArgs() > 0) {
      expression = call->getArg(0);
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

class Collector : public RecursiveASTVisitor<Collector> {
  using Base = RecursiveASTVisitor<Collector>;

 public:
  explicit Collector(ASTContext& context) : sources(context.getSourceManager()) {}

  std::map<const Decl*, std::vector<Chain>> writes;                      // by variable or field
  std::map<const Decl*, std::vector<Chain>> references;                  // by function, or by local
  std::map<const FunctionDecl*, std::set<const FunctionDecl*>> callees;  // by function defined here
  std::map<const FunctionDecl*, const FunctionDecl*> definitions;
  std::vector<Wait> waits;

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

  bool TraverseVarDecl(VarDecl* variable) {
    if (!variable->isLocalVarDecl() || !variable->hasInit()) return Base::TraverseVarDecl(variable);
    scopes.push_back({Scope::Local, Canonical(variable)});
    const bool result = Base::TraverseVarDecl(variable);
    scopes.pop_back();
    return result;
  }

  bool TraverseCallExpr(CallExpr* call, DataRecursionQueue* = nullptr) { return TraverseCall(call); }
  bool TraverseCXXMemberCallExpr(CXXMemberCallExpr* call, DataRecursionQueue* = nullptr) { return TraverseCall(call); }
  bool TraverseCXXOperatorCallExpr(CXXOperatorCallExpr* call, DataRecursionQueue* = nullptr) {
    return TraverseCall(call);
  }

  bool VisitBinaryOperator(BinaryOperator* operation) {
    if (!operation->isAssignmentOp()) return true;
    if (operation->getOpcode() == BO_Assign && IsReset(operation->getRHS())) return true;
    NoteWrite(operation->getLHS());
    return true;
  }

  bool VisitUnaryOperator(UnaryOperator* operation) {
    if (operation->isIncrementDecrementOp()) NoteWrite(operation->getSubExpr());
    return true;
  }

  bool VisitDeclRefExpr(DeclRefExpr* name) {
    if (const auto* function = dyn_cast<FunctionDecl>(name->getDecl())) {
      references[Written(function)].push_back(scopes);
    } else if (const auto* variable = dyn_cast<VarDecl>(name->getDecl()); variable && variable->isLocalVarDecl()) {
      references[Canonical(variable)].push_back(scopes);
    }
    return true;
  }

  bool VisitMemberExpr(MemberExpr* member) {
    if (const auto* method = dyn_cast<CXXMethodDecl>(member->getMemberDecl())) {
      references[Written(method)].push_back(scopes);
    }
    return true;
  }

  bool VisitCoawaitExpr(CoawaitExpr* await) {
    const CXXConstructExpr* until = FindUntil(await->getOperand());
    if (!until || until->getNumArgs() != 1) return true;
    if (const Stmt* test = TestBody(until->getArg(0))) waits.push_back({await->getBeginLoc(), test});
    return true;
  }

 private:
  SourceManager& sources;
  Chain scopes;

  bool TraverseCall(CallExpr* call) {
    if (!WalkUpFromCallExpr(call)) return false;
    if (const auto* operation = dyn_cast<CXXOperatorCallExpr>(call)) NoteOperator(operation);
    const FunctionDecl* callee = Written(call->getDirectCallee());
    if (callee && !scopes.empty()) {
      for (auto at = scopes.rbegin(); at != scopes.rend(); ++at) {
        if (at->kind == Scope::Function) {
          callees[cast<FunctionDecl>(at->decl)].insert(callee);
          break;
        }
      }
    }
    if (const auto* member = dyn_cast<CXXMemberCallExpr>(call)) NoteMemberCall(member);
    if (callee) NoteReferenceArguments(call, call->getDirectCallee());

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

  void NoteWrite(const Expr* changed) {
    if (const Decl* target = Target(changed)) writes[target].push_back(scopes);
  }

  void NoteOperator(const CXXOperatorCallExpr* operation) {
    const OverloadedOperatorKind kind = operation->getOperator();
    if (operation->getNumArgs() == 0) return;
    if (kind == OO_Equal) {
      if (operation->getNumArgs() == 2 && IsReset(operation->getArg(1))) return;
      NoteWrite(operation->getArg(0));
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
    if (name == "reset" || name == "clear") return;
    if (name.empty() || name == "operator=") return;
    // Only the standard containers and optionals of a flag are changed by a call; a method of the game's own is a
    // call of its own, followed through its body.
    if (!sources.isInSystemHeader(method->getLocation())) return;
    NoteWrite(call->getImplicitObjectArgument());
  }

  // A variable handed to a parameter that is a reference to something that may change.
  void NoteReferenceArguments(const CallExpr* call, const FunctionDecl* callee) {
    if (sources.isInSystemHeader(callee->getLocation())) return;
    const unsigned offset = isa<CXXOperatorCallExpr>(call) && isa<CXXMethodDecl>(callee) ? 1 : 0;
    for (unsigned index = offset; index < call->getNumArgs() && index - offset < callee->getNumParams(); ++index) {
      const QualType type = callee->getParamDecl(index - offset)->getType();
      if (type->isLValueReferenceType() && !type.getNonReferenceType().isConstQualified() && !IsCallbackType(type)) {
        NoteWrite(call->getArg(index));
      }
    }
  }

  static const CXXConstructExpr* FindUntil(const Expr* operand) {
    const Stmt* node = operand;
    for (int step = 0; step < 8 && node; ++step) {
      if (const auto* construct = dyn_cast<CXXConstructExpr>(node)) {
        const CXXRecordDecl* made = construct->getConstructor()->getParent();
        if (Identifier(made) == "Until") return construct;
      }
      auto children = node->children();
      auto first = children.begin();
      if (first == children.end() || std::next(first) != children.end()) return nullptr;
      node = *first;
    }
    return nullptr;
  }

  // The body that a wait's test runs: a lambda's, a function's or a local callable's.
  static const Stmt* TestBody(const Expr* test) {
    for (int step = 0; step < 8 && test; ++step) {
      test = test->IgnoreImplicit()->IgnoreParenImpCasts();
      if (const auto* lambda = dyn_cast<LambdaExpr>(test)) return lambda->getBody();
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
};

// The verdict on where a write or a reference stands.
struct Verdict {
  bool byEndpoint = false;
  std::string endpoint;  // the endpoint function whose callbacks make it
};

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

  // The endpoint whose callbacks alone set the state that a test reads, or nothing.
  std::string HandWaitOn(const Stmt* test, std::string& state) {
    std::set<const Decl*> read;
    Reads(test, read, 0);
    std::string endpoint;
    for (const Decl* decl : read) {
      const auto written = facts.writes.find(decl);
      if (written == facts.writes.end()) continue;
      for (const Chain& chain : written->second) {
        const Verdict verdict = Judge(chain, 0);
        if (!verdict.byEndpoint) return "";
        if (endpoint.empty()) {
          endpoint = verdict.endpoint;
          state = cast<NamedDecl>(decl)->getNameAsString();
        }
      }
    }
    return endpoint;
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

  static bool TakesCallback(const FunctionDecl* function) {
    for (const ParmVarDecl* parameter : function->parameters()) {
      if (IsCallbackType(parameter->getType())) return true;
    }
    return false;
  }

  // The variables and fields that a test reads, through the functions defined here that it calls.
  void Reads(const Stmt* node, std::set<const Decl*>& read, int depth) const {
    if (!node || depth > 3) return;
    if (const auto* name = dyn_cast<DeclRefExpr>(node)) {
      if (const auto* variable = dyn_cast<VarDecl>(name->getDecl())) read.insert(Canonical(variable));
      if (const auto* function = dyn_cast<FunctionDecl>(name->getDecl())) Follow(function, read, depth);
    } else if (const auto* member = dyn_cast<MemberExpr>(node)) {
      if (isa<FieldDecl>(member->getMemberDecl())) read.insert(Canonical(member->getMemberDecl()));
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
  Verdict Judge(const Chain& chain, int depth) {
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
      if (at->kind == Scope::Call) {
        const auto* callee = cast<FunctionDecl>(at->decl);
        if (endpoints.count(callee)) return {true, NameOf(callee)};
        continue;
      }
      // A routine runs its own course, however it was started: what it sets, it sets.
      if (at->kind == Scope::Function && IsRoutine(cast<FunctionDecl>(at->decl))) return {};
      return JudgeReferences(at->decl, depth);
    }
    return {};
  }

  bool IsRoutine(const FunctionDecl* function) const {
    const auto defined = facts.definitions.find(function);
    return defined != facts.definitions.end() && isa_and_nonnull<CoroutineBodyStmt>(defined->second->getBody());
  }

  Verdict JudgeReferences(const Decl* decl, int depth) {
    if (const auto known = judged.find(decl); known != judged.end()) return known->second;
    if (depth > 6 || judging.count(decl)) return {};
    const auto referred = facts.references.find(decl);
    if (referred == facts.references.end() || referred->second.empty()) return judged[decl] = {};
    judging.insert(decl);
    Verdict verdict;
    for (const Chain& chain : referred->second) {
      const Verdict one = Judge(chain, depth + 1);
      if (!one.byEndpoint) {
        verdict = {};
        break;
      }
      if (!verdict.byEndpoint) verdict = one;
    }
    judging.erase(decl);
    return judged[decl] = verdict;
  }
};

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
    Analysis analysis(facts, context, wrappers);
    for (const FunctionDecl* function : analysis.Unlisted()) {
      diag(function->getLocation(),
           "%0 takes a callback and calls the server: add it to the Wrappers of lumo-hand-wait in .clang-tidy, so "
           "that the files that only see its declaration know it for an endpoint function")
          << NameOf(function);
    }
    for (const Wait& wait : facts.waits) {
      if (!sources.isInMainFile(sources.getExpansionLoc(wait.at))) continue;
      std::string state;
      const std::string endpoint = analysis.HandWaitOn(wait.test, state);
      if (endpoint.empty() || SaysWhy(sources, wait.at)) continue;
      diag(wait.at,
           "waits by hand for a server call: only the callbacks of %0 set '%1', and a refusal may leave it waiting; "
           "let co_await Answer(...) wait for it, or say why beside the wait in a comment that holds \"by hand\"")
          << endpoint << state;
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
