// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// File dialog filters: "Data files (*.dat)|*.dat|All files (*.*)|*.*"
// (description|patterns pairs) in Qt's name-filter form, one entry per
// pair: {"Data files (*.dat)", "All files (*)"}.
#pragma once

#include <QStringList>
#include <string>

namespace korvel::qt {

QStringList QtNameFilters(const std::string& filter);

}  // namespace korvel::qt
