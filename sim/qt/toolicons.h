// The tool bar's icon for an action, chosen by the action's name.
#pragma once

#include <QIcon>

#include "core/forms/form.h"

class QStyle;

namespace korvel::qt {

QIcon ToolIcon(const forms::Action& action, const QStyle& style);

}  // namespace korvel::qt
