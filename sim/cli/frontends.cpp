/*
 * Builds the front-end list once, on first use, with a single gstwall2d entry that pairs its form
 * maker, its property table and its field-to-control pairs. FindFrontEnd searches that list by id
 * and returns null when no entry matches.
 */
#include "cli/frontends.h"

#include "stwall2d/gui/wallfile.h"

namespace korvel::cli {

namespace {
template <class Table>
std::vector<FieldControl> Fields(const Table& table) {
  std::vector<FieldControl> out;
  for (const auto& f : table) out.push_back({f.field, f.control});
  return out;
}
}  // namespace

const std::vector<FrontEnd>& FrontEnds() {
  static const std::vector<FrontEnd> kFrontEnds = {
      {"gstwall2d", &stwall2d::MakeForm, &soil::kStwall2dProperties, Fields(stwall2d::FieldControls())},
  };
  return kFrontEnds;
}

const FrontEnd* FindFrontEnd(std::string_view id) {
  for (const auto& f : FrontEnds())
    if (id == f.id) return &f;
  return nullptr;
}

}  // namespace korvel::cli
