#pragma once
// What choosing a menu item means to the program: a value of the program's
// own command type, given with the item and handed back, typed, when the item
// is chosen or highlighted. The toolkit keeps it without knowing its type.
#include <any>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace lobemap {

class ItemCommand {
 public:
  ItemCommand() = default;
  template <typename Command>
  requires(!std::same_as<std::decay_t<Command>, ItemCommand>) ItemCommand(Command command)
      : held_(std::move(command)) {}

  // The command when it is of type Command; nothing for another type or none.
  template <typename Command>
  std::optional<Command> As() const {
    if (const Command* command = std::any_cast<Command>(&held_)) return *command;
    return std::nullopt;
  }

 private:
  std::any held_;
};

}  // namespace lobemap
