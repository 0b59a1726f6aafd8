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
// called through a const local pointer, or a callback held in a local or a member are seen for what they are; and so
// are a wait kept in a member, an optional or an array, a flag in a member's member, an optional or an array's
// element, an endpoint through a reference or std::invoke, a loop made with a goto or a routine that awaits itself,
// writes by std::ref, std::exchange, std::swap or std::tie, and a test made by std::not_fn, a conditional or an
// object's call operator. tools/tidy/hand_wait_syntax.h reads the file; this judges what it read.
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

#include "hand_wait_syntax.h"

namespace lumo {

using namespace clang;
using namespace clang::ast_matchers;

namespace {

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
