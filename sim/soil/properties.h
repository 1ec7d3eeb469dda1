// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The soil properties a front-end describes by distributions: the record of
// one property, the distribution types, the f(phi) functions, and one table
// row per property with every text that belongs to it (control prefix, codes,
// captions, writer formats). A program declares its properties once as a
// PropertyList, in its own order, and hands that list to PropertyBlock,
// CorrelationGrid and SimulationBlock:
//
//   const soil::PropertyList& list = soil::kStwall2dProperties;  // 7, full variant
//   list[1].prefix == "Phi", list.indexOf(soil::Property::UnitWeight) == 5
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace korvel::soil {

// Item order of every distribution selector. The type of a record is decided
// by the first letter of its name (the key letter).
enum class DistributionType : int { Deterministic = 0, Normal = 1, Lognormal = 2, Bounded = 3, FPhi = 4 };

inline constexpr std::array<const char*, 5> kDistributionItems = {"deterministic", "normal", "lognormal", "bounded",
                                                                  "f(phi)"};

// The type a name stands for by its key letter ("norm" is Normal), or nothing
// for an unknown letter. "f" counts only when fphiAllowed.
std::optional<DistributionType> TypeOfName(const char* name, bool fphiAllowed);

// Normal, lognormal and bounded properties are random (selector index 1 to 3);
// deterministic and f(phi) ones are not. Only random pairs may correlate.
inline bool IsRandomIndex(int selectorIndex) { return selectorIndex >= 1 && selectorIndex <= 3; }

// The f(phi) function: selector items and data-file words, by code.
enum class PhiFunction : int { Phi = 0, Sin = 1, Tan = 2 };
inline constexpr std::array<const char*, 3> kPhiFunctionItems = {"phi", "sin(phi)", "tan(phi)"};
inline constexpr std::array<const char*, 3> kPhiFunctionWords = {"1", "sin", "tan"};

// The f(phi) selector item that a Location encodes: the integer part of
// Location + 0.1, or -1 when that is none of the three codes (NaN included).
int PhiFunctionIndex(float location);

// One property's distribution. For f(phi) the intercept a and slope b live in
// Lower and Upper, and the PhiFunction code (as 0.0, 1.0, 2.0) in Location.
struct PropertyDistribution {
  char DistName[16] = "deterministic";
  float Mean = 0, SD = 0, Lower = 0, Upper = 0, Location = 0, Scale = 1;
};

// Copies at most 15 characters of name into DistName.
void SetDistName(PropertyDistribution& d, const char* name);

enum class Property { Cohesion, Friction, Dilation, Elastic, Poisson, UnitWeight, K0 };

// Everything that names or writes one property.
struct PropertySpec {
  Property id;
  const char* prefix;       // control and handler prefix: "C", "Phi", ... "K0"
  const char* code;         // "c", "phi", ... in messages and the plot lists
  const char* writtenCode;  // padded to three characters in the correlation table
  const char* name;         // in reader messages: "cohesion", "pressure coefficient"
  const char* distCaption;  // "Cohesion distribution:"
  const char* corHeading1;  // column heading of the correlation grid
  const char* corHeading2;  // row heading of the correlation grid
  const char* plotItem;     // item of the plot-property lists: "Cohesion"
  // Writer formats. Friction's carry "%c%s" for the tan(phi) mark and name;
  // fphiFormat is null where the property has no f(phi) line.
  const char* boundedFormat;
  const char* fphiFormat;
  const char* shortFormat;
  // Words the correlation reader takes for this property: exactly
  // exactWord, or any word that begins with one of the prefixes.
  const char* exactWord;
  std::array<const char*, 2> wordPrefixes;

  bool isFriction() const { return id == Property::Friction; }
};

// Full: every property but friction may be f(phi), and its line is scanned
// with a sixth word. Reduced: no f(phi) anywhere.
enum class Variant { Full, Reduced };

struct PropertyList {
  std::span<const PropertySpec> specs;  // in the program's order
  Variant variant;

  int size() const { return static_cast<int>(specs.size()); }
  const PropertySpec& operator[](int i) const { return specs[static_cast<std::size_t>(i)]; }
  // Index of a property in this program, or -1 when it does not carry it.
  int indexOf(Property p) const;
  // Whether property i may take the f(phi) type (selector of five items).
  bool hasFPhi(int i) const { return variant == Variant::Full && !(*this)[i].isFriction(); }
  // The codes for messages: "c, phi, psi, e, v, gam, or k0".
  std::string codeListText() const;
};

// Appends property index's data-file line, chosen by the key letter of
// DistName: bounded, f(phi) (where the property has it) or short. The
// friction name carries the tan(phi) mark ("t" or a blank). An f(phi) line
// ends with the word of fphiItem ("1" when it is none of the three).
void WritePropertyLine(std::string& out, const PropertyList& list, int index, const PropertyDistribution& d,
                       uint8_t tanPhi, int fphiItem);

// The rows of the table, one per property.
extern const PropertySpec kCohesion, kFriction, kDilation, kElastic, kPoisson, kUnitWeight, kK0;
// gstbank2d's unit weight: the same row, but the correlation reader takes only
// the exact word "gam".
extern const PropertySpec kUnitWeightExact;

// c, phi, psi, e, v, gam, k0; full variant.
extern const PropertyList kStwall2dProperties;
// c, phi, psi, e, v; reduced variant (gstfoot2d, gstcol3d, gstcol2d).
extern const PropertyList kStfoot2dProperties;
// c, phi, psi, gam, e, v; reduced variant (gstbank2d, gstbank).
extern const PropertyList kStbank2dProperties;

}  // namespace korvel::soil
