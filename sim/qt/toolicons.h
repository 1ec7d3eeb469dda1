// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The icons of the actions and of the application. The document, print,
// run, edit, exit and help actions take the desktop's icon theme's icon by
// its standard name where the theme has one, and a small picture drawn here
// otherwise; the result actions always keep their own drawn icons, so that
// each looks different. An action's icon follows its role, never its name
// or caption (a result action's picture carries the letter its caption
// marks). Drawn icons are drawn for the device pixels they are shown on, so
// they stay sharp at every scale factor.
#pragma once

#include <QIcon>

#include "core/forms/form.h"

namespace korvel::qt {

QIcon ToolIcon(const forms::Action& action);
// The standard icon name of an action in the desktop's icon theme, by its
// role or standard edit, or nullptr for the actions that are drawn only.
const char* ThemeIconName(const forms::Action& action);
// The drawn icon of an action, the theme's stand-in.
QIcon DrawnIcon(const forms::Action& action);
// The icon every window of a front-end carries.
QIcon ApplicationIcon();

}  // namespace korvel::qt
