#include "support/fake_engine.h"

#include <sys/stat.h>

namespace lobemap::testing {

std::string WriteFakeEngine(const TempDirectory& dir, const std::string& name,
                            const std::string& body) {
  dir.Write(name, "#!/bin/sh\n[ $# = 4 ] && [ \"$1\" = -i ] && [ \"$3\" = -o ] || exit 9\n" + body);
  ::chmod(dir.File(name).c_str(), 0755);
  return dir.File(name);
}

std::string PrintsFixture(const std::string& relative) {
  return "cat '" LOBEMAP_SOURCE_DIR "/tests/fixtures/" + relative + "' > \"$4\"\n";
}

}  // namespace lobemap::testing
