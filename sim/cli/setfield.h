// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Setting a record field by name, as typing into its box (or choosing its
// item) would.
#pragma once

#include <optional>
#include <string>

#include "cli/frontends.h"
#include "core/mainform.h"

namespace korvel::cli {

// Sets field name to value on the form. Returns an error text naming the
// field when the name is unknown, its control is not in use, the value does
// not convert, holds a line break or a NUL, or (a title) is longer than a
// data-file line; nothing otherwise.
std::optional<std::string> SetField(TForm1Base& form, CollectingDialogs& dialogs, const std::string& name,
                                    const std::string& value);

}  // namespace korvel::cli
