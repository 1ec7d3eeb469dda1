// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "soil/properties.h"

#include <cstring>

#include "core/dataline.h"

namespace korvel::soil {

// Only the first letter is looked at, so "normal", "norm" and "n" all give Normal. An empty name
// gives nothing, since its first character is the terminator. Without fphiAllowed, a name starting
// with 'f' is refused like an unknown one.
std::optional<DistributionType> TypeOfName(const char* name, bool fphiAllowed) {
  switch (name[0]) {
    case 'd':
      return DistributionType::Deterministic;
    case 'n':
      return DistributionType::Normal;
    case 'l':
      return DistributionType::Lognormal;
    case 'b':
      return DistributionType::Bounded;
    case 'f':
      if (fphiAllowed) return DistributionType::FPhi;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Cuts name at the buffer's capacity and always terminates it. "deterministic", the longest
// selector item at 13 characters, fits whole.
void SetDistName(PropertyDistribution& d, const char* name) {
  std::size_t n = std::strlen(name);
  if (n > sizeof d.DistName - 1) n = sizeof d.DistName - 1;
  std::memcpy(d.DistName, name, n);
  d.DistName[n] = '\0';
}

// The 0.1 absorbs a code stored slightly under its whole value. 0.999 gives 1.099 and index 1
// (sin), and 2.0 gives 2 (tan). 3.0 gives 3.1 and -1, and -0.5 gives -0.4 and -1.
int PhiFunctionIndex(float location) {
  const float code = location + 0.1f;
  // Written as a negated test so that NaN, for which both comparisons are false, also takes the -1
  // path.
  if (!(code >= 0.0f && code < static_cast<float>(kPhiFunctionItems.size()))) return -1;
  return static_cast<int>(code);
}

void WritePropertyLine(std::string& out, const PropertyList& list, int index, const PropertyDistribution& d,
                       uint8_t tanPhi, int fphiItem) {
  const PropertySpec& row = list[index];
  // Widened to double for the %g conversions of the variadic writef.
  const double mean = d.Mean, sd = d.SD, lower = d.Lower, upper = d.Upper;
  const char* name = d.DistName;
  const char key = name[0];
  if (row.isFriction()) {
    // The mark goes in the %c just before the name. A tan(phi) normal friction line therefore
    // carries "tnormal", which PropertyBlock::Read strips back to "normal".
    const char mark = tanPhi ? 't' : ' ';
    if (key == 'b') {
      writef(out, row.boundedFormat, mean, sd, mark, name, lower, upper, double(d.Location), double(d.Scale));
    } else {
      writef(out, row.shortFormat, mean, sd, mark, name);
    }
  } else if (key == 'b') {
    writef(out, row.boundedFormat, mean, sd, name, lower, upper, double(d.Location), double(d.Scale));
  } else if (key == 'f' && list.hasFPhi(index)) {
    if (fphiItem < 0 || fphiItem >= static_cast<int>(kPhiFunctionWords.size())) fphiItem = 0;
    writef(out, row.fphiFormat, mean, sd, name, lower, upper, kPhiFunctionWords[static_cast<std::size_t>(fphiItem)]);
  } else {
    writef(out, row.shortFormat, mean, sd, name);
  }
}

// Walks the specs in order, so the index is the program's own. UnitWeight is 5 in the wall list
// but 3 in the bank list.
int PropertyList::indexOf(Property p) const {
  for (int i = 0; i < size(); ++i) {
    if ((*this)[i].id == p) return i;
  }
  return -1;
}

// For the codes c, phi and psi this builds "c, phi, or psi". One code gives just "c", and two give
// "c, or phi".
std::string PropertyList::codeListText() const {
  std::string text;
  for (int i = 0; i < size(); ++i) {
    if (i > 0) text += ", ";
    if (i > 0 && i == size() - 1) text += "or ";
    text += (*this)[i].code;
  }
  return text;
}

// Each writer label, with its two trailing blanks, is 50 characters wide.
// clang-format off
constexpr PropertySpec kCohesion{
    .id = Property::Cohesion,
    .prefix = "C",
    .code = "c",
    .writtenCode = "c  ",
    .name = "cohesion",
    .distCaption = "Cohesion distribution:",
    .corHeading1 = "Cohesion",
    .corHeading2 = "Cohesion",
    .plotItem = "Cohesion",
    .boundedFormat = "Cohesion mean/SD, dist, lower/upper/loc/scale  .  %g %g %s %g %g %g %g\n",
    .fphiFormat = "Cohesion mean/SD, dist, a, b, f(phi) . . . . . .  %g %g %s %g %g %s\n",
    .shortFormat = "Cohesion mean, SD, dist  . . . . . . . . . . . .  %g %g %s\n",
    .exactWord = "c",
    .wordPrefixes = {"coh", nullptr},
};

// Friction has no f(phi) line, because hasFPhi excludes it. The table names it only by the exact
// word "phi".
constexpr PropertySpec kFriction{
    .id = Property::Friction,
    .prefix = "Phi",
    .code = "phi",
    .writtenCode = "phi",
    .name = "friction angle",
    .distCaption = "Friction angle distribution:",
    .corHeading1 = "Friction",
    .corHeading2 = "Friction",
    .plotItem = "Friction angle",
    .boundedFormat = "Friction mean/SD, dist, lower/upper/loc/scale  .  %g %g %c%s %g %g %g %g\n",
    .fphiFormat = nullptr,
    .shortFormat = "Friction angle mean, SD, dist  . . . . . . . . .  %g %g %c%s\n",
    .exactWord = "phi",
    .wordPrefixes = {nullptr, nullptr},
};

constexpr PropertySpec kDilation{
    .id = Property::Dilation,
    .prefix = "Psi",
    .code = "psi",
    .writtenCode = "psi",
    .name = "dilation angle",
    .distCaption = "Dilation angle distribution:",
    .corHeading1 = "Dilation",
    .corHeading2 = "Dilation",
    .plotItem = "Dilation angle",
    .boundedFormat = "Dilation mean/SD, dist, lower/upper/loc/scale  .  %g %g %s %g %g %g %g\n",
    .fphiFormat = "Dilation mean/SD, dist, a, b, f(phi) . . . . . .  %g %g %s %g %g %s\n",
    .shortFormat = "Dilation angle mean, SD, dist  . . . . . . . . .  %g %g %s\n",
    .exactWord = "psi",
    .wordPrefixes = {nullptr, nullptr},
};

constexpr PropertySpec kElastic{
    .id = Property::Elastic,
    .prefix = "E",
    .code = "e",
    .writtenCode = "e  ",
    .name = "elastic modulus",
    .distCaption = "Elastic modulus distribution:",
    .corHeading1 = "Elastic Mod",
    .corHeading2 = "Elastic Mod",
    .plotItem = "Elastic modulus",
    .boundedFormat = "Elastic mean/SD, dist, lower/upper/loc/scale . .  %g %g %s %g %g %g %g\n",
    .fphiFormat = "Elastic mean/SD, dist, a, b, f(phi). . . . . . .  %g %g %s %g %g %s\n",
    .shortFormat = "Elastic modulus mean, SD, dist . . . . . . . . .  %g %g %s\n",
    .exactWord = "e",
    .wordPrefixes = {"ela", nullptr},
};

// Both "Poi" and "poi" are listed because StartsWith compares case-sensitively.
constexpr PropertySpec kPoisson{
    .id = Property::Poisson,
    .prefix = "V",
    .code = "v",
    .writtenCode = "v  ",
    .name = "Poisson's ratio",
    .distCaption = "Poisson's ratio distribution:",
    .corHeading1 = "Poisson's",
    .corHeading2 = "Poisson's ratio",
    .plotItem = "Poisson's ratio",
    .boundedFormat = "Poisson's mean/SD, dist, lower/upper/loc/scale .  %g %g %s %g %g %g %g\n",
    .fphiFormat = "Poisson's mean/SD, dist, a, b, f(phi). . . . . .  %g %g %s %g %g %s\n",
    .shortFormat = "Poisson's ratio mean, SD, dist . . . . . . . . .  %g %g %s\n",
    .exactWord = "v",
    .wordPrefixes = {"Poi", "poi"},
};

// There is no exact word: the prefix "gam" takes "gam" itself as well as any longer word that
// starts with it.
constexpr PropertySpec kUnitWeight{
    .id = Property::UnitWeight,
    .prefix = "Gam",
    .code = "gam",
    .writtenCode = "gam",
    .name = "unit weight",
    .distCaption = "Unit weight distribution:",
    .corHeading1 = "Unit Weight",
    .corHeading2 = "Unit Weight",
    .plotItem = "Unit weight",
    .boundedFormat = "Unit weight mean/SD, dist, lower/upper/loc/scale  %g %g %s %g %g %g %g\n",
    .fphiFormat = "Unit weight mean/SD, dist, a, b, f(phi). . . . .  %g %g %s %g %g %s\n",
    .shortFormat = "Unit weight mean, SD, dist . . . . . . . . . . .  %g %g %s\n",
    .exactWord = nullptr,
    .wordPrefixes = {"gam", nullptr},
};

// Like unit weight, k0 is taken by prefix only, so "k0" and any word beginning with it name this
// property.
constexpr PropertySpec kK0{
    .id = Property::K0,
    .prefix = "K0",
    .code = "k0",
    .writtenCode = "k0 ",
    .name = "pressure coefficient",
    .distCaption = "Pressure coeff distribution:",
    .corHeading1 = "k0",
    .corHeading2 = "k0",
    .plotItem = "k0",
    .boundedFormat = "Pressure mean/SD, dist, lower/upper/loc/scale  .  %g %g %s %g %g %g %g\n",
    .fphiFormat = "Pressure coeff mean/SD, dist, a, b, f(phi) . . .  %g %g %s %g %g %s\n",
    .shortFormat = "Pressure coeff mean, SD, dist  . . . . . . . . .  %g %g %s\n",
    .exactWord = nullptr,
    .wordPrefixes = {"k0", nullptr},
};

// clang-format on

static constexpr PropertySpec ExactGam() {
  // Copies the full unit-weight row, then narrows the reader's words to exactly "gam". A word such
  // as "gamma" then matches no spec and is refused as unknown.
  PropertySpec s = kUnitWeight;
  s.exactWord = "gam";
  s.wordPrefixes = {nullptr, nullptr};
  return s;
}
constexpr PropertySpec kUnitWeightExact = ExactGam();

// Array order fixes each property's index, and so its matrix position and its CorBox names.
// Elastic is index 3 in the wall and foot lists but 4 in the bank list.
static constexpr PropertySpec kWallSpecs[] = {kCohesion, kFriction, kDilation, kElastic, kPoisson, kUnitWeight, kK0};
static constexpr PropertySpec kFootSpecs[] = {kCohesion, kFriction, kDilation, kElastic, kPoisson};
static constexpr PropertySpec kBankSpecs[] = {kCohesion, kFriction, kDilation, kUnitWeightExact, kElastic, kPoisson};

// Only the wall list uses the full variant, so only its properties other than friction offer
// f(phi).
constexpr PropertyList kStwall2dProperties{kWallSpecs, Variant::Full};
constexpr PropertyList kStfoot2dProperties{kFootSpecs, Variant::Reduced};
constexpr PropertyList kStbank2dProperties{kBankSpecs, Variant::Reduced};

}  // namespace korvel::soil
