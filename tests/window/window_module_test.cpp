// The module the program loads to open a window: it must be found beside
// the program and give the entry point the program asks it for.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/os/window.h"

namespace lobemap::testing {
namespace {

TEST(WindowModule, TheBuiltModuleExportsTheEntryTheProgramLooksUp) {
  const std::string program_directory = std::filesystem::path(LOBEMAP_BINARY).parent_path();
  const std::string path = WindowModulePaths(program_directory).front();
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << ::dlerror();
  EXPECT_NE(::dlsym(module, kWindowEntryName), nullptr) << path << " lacks " << kWindowEntryName;
  ::dlclose(module);
}

}  // namespace
}  // namespace lobemap::testing
