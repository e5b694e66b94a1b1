#pragma once
// The options and file names of one command: "--name VALUE" (or
// "--name=VALUE"), flags, and the names in between. "--" ends the options.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lobemap {

struct OptionRule {
  std::string_view Name;  // with its dashes: "--pol", "-o"
  bool TakesValue = false;
  bool Repeatable = false;
};

class Arguments {
 public:
  // Throws a UsageError for an unknown option, a missing value,
  // or an option given twice that may be given once only.
  Arguments(const std::vector<std::string>& args, const std::vector<OptionRule>& rules);

  bool Has(std::string_view name) const;
  // The value of an option given once, or nothing.
  std::optional<std::string> Value(std::string_view name) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string> Values(std::string_view name) const;
  // The value of an option the command cannot do without; `what` names the
  // value in the message ("missing -o NAME.PLD").
  std::string Required(std::string_view name, std::string_view what) const;
  const std::vector<std::string>& Names() const { return names_; }

 private:
  struct Given {
    std::string Name;
    std::string Value;
  };
  std::vector<Given> given_;
  std::vector<std::string> names_;
};

}  // namespace lobemap
