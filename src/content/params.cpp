/*
 * Compares a symbol's params with the declarations of its class and returns the first mismatch as
 * message text, an empty string meaning none. The declarations are gathered first, then the given
 * names are matched against them, then each declaration against its value. A value passes the kind
 * test before the declaration's own rule sees it.
 */
#include "content/params.h"

#include <algorithm>

namespace content {

namespace {

using stage::ParamDecl;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string kindProblem(const ParamDecl& p, const stage::Value& v, const stage::SymbolDef& def) {
  const std::string head = "parameter " + inQuotes(p.name);
  switch (p.kind) {
    case ParamDecl::Kind::Int:
      if (!v.isInt()) return head + " must be a whole number, got " + stage::toString(v);
      break;
    case ParamDecl::Kind::Text:
      if (!v.isText()) return head + " must be a text, got " + stage::toString(v);
      break;
    case ParamDecl::Kind::Bool:
      if (!v.isBool()) return head + " must be true or false, got " + stage::toString(v);
      break;
    case ParamDecl::Kind::IntList:
      // The empty list is refused explicitly, since any_of over no elements is false and would let
      // it through.
      if (!v.isList() || v.asList().empty() ||
          std::any_of(v.asList().begin(), v.asList().end(), [](const stage::Value& e) { return !e.isInt(); }))
        return head + " must be a list of whole numbers, got " + stage::toString(v);
      break;
    case ParamDecl::Kind::Texts:
      if (!v.isText() && (!v.isList() || v.asList().empty() ||
                          std::any_of(v.asList().begin(), v.asList().end(), [](const stage::Value& e) { return !e.isText(); })))
        return head + " must be a text or a list of texts, got " + stage::toString(v);
      break;
    case ParamDecl::Kind::Frame:
      if (!v.isInt()) return head + " must be a frame number, got " + stage::toString(v);
      // Frames count from 1 and the last is included: with 10 frames, 1 and 10 pass while 0 and 11
      // fail.
      if (v.asInt() < 1 || v.asInt() > def.frames)
        return head + " is frame " + std::to_string(v.asInt()) + ", outside the symbol's frames 1 to " +
               std::to_string(def.frames);
      break;
  }
  return {};
}

}  // namespace

std::string paramsProblem(const stage::SymbolDef& def, const stage::ClassInfo* info) {
  const std::string cls = def.className.empty() ? "a symbol without a class" : "class " + inQuotes(def.className);
  std::vector<ParamDecl> decls;
  // paramsOf takes precedence over the fixed params list; a result without a value means the class
  // does not fit this symbol's scope.
  if (info && info->paramsOf) {
    auto scoped = info->paramsOf(def);
    if (!scoped) return cls + " is not one for a symbol of scope " + inQuotes(def.scope);
    decls = std::move(*scoped);
  } else if (info) {
    decls = info->params;
  }
  // Runs before the search for missing parameters, so a misspelt name is reported itself, not as
  // the absence of the right one. Without info, decls is empty and any parameter is refused.
  for (const auto& entry : def.params) {
    const std::string& name = entry.first;
    const bool declared = std::any_of(decls.begin(), decls.end(), [&](const ParamDecl& p) { return p.name == name; });
    if (!declared) return "parameter " + inQuotes(name) + " is not one that " + cls + " reads";
  }
  for (const auto& p : decls) {
    auto it = def.params.find(p.name);
    if (it == def.params.end()) {
      if (p.optional) continue;
      return cls + " needs parameter " + inQuotes(p.name) + "; the symbol's params lack it";
    }
    if (auto k = kindProblem(p, it->second, def); !k.empty()) return k;
    if (!p.check) continue;
    // A list of texts is checked one text at a time; an IntList goes to the rule whole.
    const bool each = p.kind == ParamDecl::Kind::Texts && it->second.isList();
    for (const auto& v : each ? it->second.asList() : stage::List{it->second})
      if (auto c = p.check(v); !c.empty()) return "parameter " + inQuotes(p.name) + " " + c;
  }
  return {};
}

}  // namespace content
