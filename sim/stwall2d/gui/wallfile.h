// The gstwall2d form for use without a window (the command-line companion
// and the demo engine read and write data files with it), and the names of
// its record fields with the controls that set them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/headless.h"
#include "soil/properties.h"
#include "stwall2d/gui/Mainform.h"

namespace korvel::stwall2d {

std::unique_ptr<TForm1Base> MakeForm(Environment& env);

// A record field and the control a user sets it with.
struct FieldControl {
  const char* field;    // "Nsim"
  const char* control;  // "NsimBox"
};
// The record's own fields (the property blocks and correlations are named
// through the property list).
const std::vector<FieldControl>& FieldControls();

}  // namespace korvel::stwall2d
