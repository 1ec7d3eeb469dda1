// The tool bar's icon for an action, chosen by the action's name. Every
// icon is one small pixmap drawn here, which keeps start-up cheap.
#pragma once

#include <QIcon>

#include "core/forms/form.h"

namespace korvel::qt {

QIcon ToolIcon(const forms::Action& action);

}  // namespace korvel::qt
