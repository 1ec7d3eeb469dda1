// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/headless.h"

#include "core/mainform.h"

namespace korvel {

Headless::Headless(const Factory& make, bool readSettings)
    : env{PathStyle::Native(), dialogs, runner, printer, readSettings} {
  form = make(env);
}

Headless::~Headless() = default;

void Headless::Load(const std::string& path) {
  form->DataFileName = path;
  form->ReadDataFile();
  form->FormChanged = false;
}

}  // namespace korvel
