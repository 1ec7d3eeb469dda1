#include "soil/properties.h"

#include <cstring>

namespace korvel::soil {

std::optional<DistributionType> TypeOfName(const char* name, bool fphiAllowed) {
  switch (name[0]) {
    case 'd': return DistributionType::Deterministic;
    case 'n': return DistributionType::Normal;
    case 'l': return DistributionType::Lognormal;
    case 'b': return DistributionType::Bounded;
    case 'f':
      if (fphiAllowed) return DistributionType::FPhi;
      return std::nullopt;
    default: return std::nullopt;
  }
}

void SetDistName(PropertyDistribution& d, const char* name) {
  std::size_t n = std::strlen(name);
  if (n > sizeof d.DistName - 1) n = sizeof d.DistName - 1;
  std::memcpy(d.DistName, name, n);
  d.DistName[n] = '\0';
}

int PropertyList::indexOf(Property p) const {
  for (int i = 0; i < size(); ++i) {
    if ((*this)[i].id == p) return i;
  }
  return -1;
}

std::string PropertyList::codeListText() const {
  std::string text;
  for (int i = 0; i < size(); ++i) {
    if (i > 0) text += ", ";
    if (i > 0 && i == size() - 1) text += "or ";
    text += (*this)[i].code;
  }
  return text;
}

// Each label with its two trailing blanks is 50 characters wide.
constexpr PropertySpec kCohesion{
    Property::Cohesion, "C", "c", "c  ", "cohesion", "Cohesion distribution:", "Cohesion", "Cohesion", "Cohesion",
    "Cohesion mean/SD, dist, lower/upper/loc/scale  .  %g %g %s %g %g %g %g\n",
    "Cohesion mean/SD, dist, a, b, f(phi) . . . . . .  %g %g %s %g %g %s\n",
    "Cohesion mean, SD, dist  . . . . . . . . . . . .  %g %g %s\n",
    "c", {"coh", nullptr}};

constexpr PropertySpec kFriction{
    Property::Friction, "Phi", "phi", "phi", "friction angle", "Friction angle distribution:", "Friction", "Friction",
    "Friction angle",
    "Friction mean/SD, dist, lower/upper/loc/scale  .  %g %g %c%s %g %g %g %g\n",
    nullptr,
    "Friction angle mean, SD, dist  . . . . . . . . .  %g %g %c%s\n",
    "phi", {nullptr, nullptr}};

constexpr PropertySpec kDilation{
    Property::Dilation, "Psi", "psi", "psi", "dilation angle", "Dilation angle distribution:", "Dilation", "Dilation",
    "Dilation angle",
    "Dilation mean/SD, dist, lower/upper/loc/scale  .  %g %g %s %g %g %g %g\n",
    "Dilation mean/SD, dist, a, b, f(phi) . . . . . .  %g %g %s %g %g %s\n",
    "Dilation angle mean, SD, dist  . . . . . . . . .  %g %g %s\n",
    "psi", {nullptr, nullptr}};

constexpr PropertySpec kElastic{
    Property::Elastic, "E", "e", "e  ", "elastic modulus", "Elastic modulus distribution:", "Elastic Mod",
    "Elastic Mod", "Elastic modulus",
    "Elastic mean/SD, dist, lower/upper/loc/scale . .  %g %g %s %g %g %g %g\n",
    "Elastic mean/SD, dist, a, b, f(phi). . . . . . .  %g %g %s %g %g %s\n",
    "Elastic modulus mean, SD, dist . . . . . . . . .  %g %g %s\n",
    "e", {"ela", nullptr}};

constexpr PropertySpec kPoisson{
    Property::Poisson, "V", "v", "v  ", "Poisson's ratio", "Poisson's ratio distribution:", "Poisson's",
    "Poisson's ratio", "Poisson's ratio",
    "Poisson's mean/SD, dist, lower/upper/loc/scale .  %g %g %s %g %g %g %g\n",
    "Poisson's mean/SD, dist, a, b, f(phi). . . . . .  %g %g %s %g %g %s\n",
    "Poisson's ratio mean, SD, dist . . . . . . . . .  %g %g %s\n",
    "v", {"Poi", "poi"}};

constexpr PropertySpec kUnitWeight{
    Property::UnitWeight, "Gam", "gam", "gam", "unit weight", "Unit weight distribution:", "Unit Weight",
    "Unit Weight", "Unit weight",
    "Unit weight mean/SD, dist, lower/upper/loc/scale  %g %g %s %g %g %g %g\n",
    "Unit weight mean/SD, dist, a, b, f(phi). . . . .  %g %g %s %g %g %s\n",
    "Unit weight mean, SD, dist . . . . . . . . . . .  %g %g %s\n",
    nullptr, {"gam", nullptr}};

constexpr PropertySpec kK0{
    Property::K0, "K0", "k0", "k0 ", "pressure coefficient", "Pressure coeff distribution:", "k0", "k0", "k0",
    "Pressure mean/SD, dist, lower/upper/loc/scale  .  %g %g %s %g %g %g %g\n",
    "Pressure coeff mean/SD, dist, a, b, f(phi) . . .  %g %g %s %g %g %s\n",
    "Pressure coeff mean, SD, dist  . . . . . . . . .  %g %g %s\n",
    nullptr, {"k0", nullptr}};

static constexpr PropertySpec ExactGam() {
  PropertySpec s = kUnitWeight;
  s.exactWord = "gam";
  s.wordPrefixes = {nullptr, nullptr};
  return s;
}
constexpr PropertySpec kUnitWeightExact = ExactGam();

static constexpr PropertySpec kWallSpecs[] = {kCohesion, kFriction, kDilation, kElastic, kPoisson, kUnitWeight, kK0};
static constexpr PropertySpec kFootSpecs[] = {kCohesion, kFriction, kDilation, kElastic, kPoisson};
static constexpr PropertySpec kBankSpecs[] = {kCohesion, kFriction, kDilation, kUnitWeightExact, kElastic, kPoisson};

constexpr PropertyList kStwall2dProperties{kWallSpecs, Variant::Full};
constexpr PropertyList kStfoot2dProperties{kFootSpecs, Variant::Reduced};
constexpr PropertyList kStbank2dProperties{kBankSpecs, Variant::Reduced};

}  // namespace korvel::soil
