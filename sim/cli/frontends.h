// The front-ends the command-line companion serves.
#pragma once

#include <string_view>
#include <vector>

#include "core/headless.h"
#include "soil/properties.h"

namespace korvel::cli {

struct FieldControl {
  const char* field;
  const char* control;
};

struct FrontEnd {
  const char* id;  // "gstwall2d"
  Headless::Factory make;
  const soil::PropertyList* properties;  // null: no soil properties
  std::vector<FieldControl> fields;      // record fields and their controls
};

const std::vector<FrontEnd>& FrontEnds();
const FrontEnd* FindFrontEnd(std::string_view id);

}  // namespace korvel::cli
