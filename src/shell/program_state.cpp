#include "shell/program_state.h"

namespace lobemap {

int AdapterClassOf(int adapter_type) {
  switch (adapter_type) {
    case 2:
    case 3:
      return 1;
    case 4:
      return 2;
    case 5:
      return 3;
    default:
      return 0;
  }
}

int GraphicsModeFor(int adapter_class, bool color_monitor, int current) {
  switch (adapter_class) {
    case 1:
      return 2;
    case 2:
      return color_monitor ? 9 : 10;
    case 3:
      return color_monitor ? 12 : 11;
    default:
      return current;
  }
}

}  // namespace lobemap
