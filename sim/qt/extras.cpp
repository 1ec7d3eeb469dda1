// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "qt/extras.h"

#include <dlfcn.h>

#include <QMessageBox>

#include "qt/textconv.h"

namespace korvel::qt {

namespace {

struct Loaded {
  const ExtrasApi* api = nullptr;
  std::string error;
};

// dlopen is called from this program's own code, so the search follows the
// program's run path.
Loaded Load() {
  void* module = dlopen(kExtrasModule, RTLD_NOW | RTLD_LOCAL);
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
