// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Makes the binding (and so the widget) for a control of any kind.
#pragma once

#include <memory>

#include "qt/controlbinding.h"

namespace korvel::qt {

std::unique_ptr<ControlBinding> MakeBinding(forms::Control& control, QWidget* parent, SyncGuard& guard);

}  // namespace korvel::qt
