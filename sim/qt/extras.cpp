// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/extras.h"

#include <dlfcn.h>

#include <QMessageBox>
#include <filesystem>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

struct Loaded {
  const ExtrasApi* api = nullptr;
  std::string error;
};

namespace fs = std::filesystem;

// The module beside the program: in the build tree's module folder for a
// program of the build tree, else where the installation puts it relative
// to the program's folder. An installed program never looks in the build
// tree. (The path is given whole: a search by name would follow the run path
// of whoever calls dlopen, which a sanitizer's interceptor changes.)
std::string ModulePath() {
  std::error_code error;
  const fs::path program = fs::weakly_canonical(fs::read_symlink("/proc/self/exe", error), error);
  if (error || !program.is_absolute()) return {};
  const fs::path buildRoot = fs::weakly_canonical(KORVEL_BUILD_ROOT, error);
  const fs::path relative = program.lexically_relative(buildRoot);
  const bool inBuildTree = !relative.empty() && *relative.begin() != "..";
  const fs::path folder = inBuildTree ? fs::path(KORVEL_EXTRAS_BUILD_DIR)
                                      : program.parent_path() / KORVEL_EXTRAS_FROM_BINDIR;
  return (folder / kExtrasModule).lexically_normal().string();
}

Loaded Load() {
  const std::string path = ModulePath();
  if (path.empty()) return {nullptr, "the program's own path is unknown"};
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return {nullptr, dlerror()};
  using Entry = const ExtrasApi* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(module, kExtrasEntry));
  if (!entry) return {nullptr, dlerror()};
  return {entry(), {}};
}

}  // namespace

const ExtrasApi* Extras() {
  static const Loaded loaded = Load();
  if (!loaded.api) {
    QMessageBox box(QMessageBox::Critical, "Error",
                    toQt("Unable to load " + std::string(kExtrasModule) + ": " + loaded.error), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  }
  return loaded.api;
}

}  // namespace korvel::qt
