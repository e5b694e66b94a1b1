/*
 * Maps the detected adapter to its class and picks the plot graphics mode for a class and monitor.
 */
#include "shell/program_state.h"

namespace lobemap {

AdapterClass AdapterClassOf(AdapterType adapter_type) {
  switch (adapter_type) {
    case AdapterType::kHercules:
    case AdapterType::kCga:
      return AdapterClass::kHerculesOrCga;
    case AdapterType::kEga:
      return AdapterClass::kEga;
    case AdapterType::kVga:
      return AdapterClass::kVga;
    // Any adapter not listed counts as monochrome text, for which GraphicsModeFor keeps the
    // current mode.
    default:
      return AdapterClass::kMonoText;
  }
}

int GraphicsModeFor(AdapterClass adapter_class, bool color_monitor, int current) {
  switch (adapter_class) {
    case AdapterClass::kHerculesOrCga:
      return 2;
    case AdapterClass::kEga:
      return color_monitor ? 9 : 10;
    case AdapterClass::kVga:
      return color_monitor ? 12 : 11;
    default:
      return current;
  }
}

}  // namespace lobemap
