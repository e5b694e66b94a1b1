/*
 * Loads the window front end from a separate module at run time. ProgramDirectory finds the
 * running executable's directory, WindowModulePaths turns it into candidate module paths, and
 * OpenWindow tries each path with dlopen in that order. It calls the exported entry of the first
 * module that loads and exports it. If none succeeds, the reason kept is the last failure from a
 * path where a file actually exists.
 */
#include "platform/os/window.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace lobemap {

namespace {
using WindowEntry = FrontEnd* (*)(std::string*);

// readlink does not add a terminator, so the string is built from the length n. /usr/bin/lobemap
// gives /usr/bin, /lobemap gives "/", and a link that cannot be read gives ".".
std::string ProgramDirectory() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  std::string p(path, static_cast<std::size_t>(n));
  const std::size_t slash = p.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash);
}
}  // namespace

std::vector<std::string> WindowModulePaths(const std::string& program_directory) {
  std::vector<std::string> paths = {program_directory + "/" + kWindowModuleName};
  const std::string architecture = LOBEMAP_LIBRARY_ARCHITECTURE;
  if (!architecture.empty())
    paths.push_back(program_directory + "/../lib/" + architecture + "/lobemap/" +
                    kWindowModuleName);
  paths.push_back(program_directory + "/../lib/lobemap/" + kWindowModuleName);
  return paths;
}

std::unique_ptr<FrontEnd> OpenWindow(std::string* error) {
  std::string reasons;
  for (const std::string& path : WindowModulePaths(ProgramDirectory())) {
    // Kept loaded to the end of the process: the window lives as long.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      // A path with no file is skipped silently. So when the module is missing everywhere, the
      // error is "no lobemap-window.so" rather than a loader message.
      if (::access(path.c_str(), F_OK) == 0) reasons = ::dlerror();
      continue;
    }
    void* entry = ::dlsym(module, kWindowEntryName);
    if (entry == nullptr) {
      reasons = path + ": not a window module";
      continue;
    }
    // The entry's result is returned even when it is nullptr (no display), with its reason in
    // error; the later paths are not tried then.
    return std::unique_ptr<FrontEnd>(reinterpret_cast<WindowEntry>(entry)(error));
  }
  if (error) *error = reasons.empty() ? std::string("no ") + kWindowModuleName : reasons;
  return nullptr;
}

}  // namespace lobemap
