/*
 * Splits a command's words into file names and options, checking each option against the rules.
 * Options are kept in the order given, with their values, in given_, and names are kept in names_.
 * The lookups scan given_ in order, so Value and Required return the first value given.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "cli/cli_error.h"

namespace lobemap {

namespace {
const OptionRule* Find(const std::vector<OptionRule>& rules, std::string_view name) {
  const auto it =
      std::find_if(rules.begin(), rules.end(), [&](const OptionRule& s) { return s.Name == name; });
  return it == rules.end() ? nullptr : &*it;
}
}  // namespace

Arguments::Arguments(const std::vector<std::string>& args, const std::vector<OptionRule>& rules) {
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" counts as a name. After "--", every word is a name, even one that starts with a
    // dash.
    if (options_ended || arg.size() < 2 || arg[0] != '-') {
      names_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    std::string name = arg;
    std::optional<std::string> inline_value;
    // Only words starting with "--" are split at '=': "--freq=14.2" gives "--freq" and "14.2".
    // "-o=x" is looked up whole and is rejected as unknown.
    if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = arg.substr(0, eq);
      inline_value = arg.substr(eq + 1);
    }
    const OptionRule* rule = Find(rules, name);
    if (rule == nullptr) throw UsageError("unknown option " + name);
    // Has sees only the options already recorded, so the second occurrence is the one that throws.
    if (!rule->Repeatable && Has(name)) throw UsageError(name + ": given more than once");
    std::string value;
    if (rule->TakesValue) {
      if (inline_value) {
        value = *inline_value;
      } else if (i + 1 < args.size()) {
        // This also takes "--" or any option name as the value.
        value = args[++i];  // taken as it stands, so "--freq -7" works
      } else {
        throw UsageError(name + ": needs a value");
      }
    } else if (inline_value) {
      throw UsageError(name + ": takes no value");
    }
    // A flag is recorded with an empty value.
    given_.push_back({name, value});
  }
}

bool Arguments::Has(std::string_view name) const {
  return std::any_of(given_.begin(), given_.end(), [&](const Given& g) { return g.Name == name; });
}

std::optional<std::string> Arguments::Value(std::string_view name) const {
  for (const Given& g : given_) {
    if (g.Name == name) return g.Value;
  }
  return std::nullopt;
}

std::vector<std::string> Arguments::Values(std::string_view name) const {
  std::vector<std::string> values;
  for (const Given& g : given_) {
    if (g.Name == name) values.push_back(g.Value);
  }
  return values;
}

std::string Arguments::Required(std::string_view name, std::string_view what) const {
  if (auto v = Value(name)) return *v;
  throw UsageError("missing " + std::string(name) + " " + std::string(what));
}

}  // namespace lobemap
