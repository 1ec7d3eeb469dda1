// Readers for the line shapes that recur in every program's data file. Each
// takes its messages from the caller; a null message means none is shown.
// They return false once the reading has stopped.
#pragma once

#include <cstdint>

#include "core/datareader.h"
#include "core/forms/controls.h"

namespace korvel {

// One flag, ParseFlag on the whole value text; no value text keeps the flag.
bool ReadFlagLine(DataReader& r, const char* eofMessage, uint8_t& flag, forms::CheckBox* box);

// Messages of a numeric line: end of file (stops), no value text, and too few
// values converted.
struct LineMessages {
  const char* eof;
  const char* noValue;
  const char* error;
};

// "%d %d": one value sets both.
bool ReadIntPairLine(DataReader& r, const LineMessages& m, int32_t& a, int32_t& b, forms::Edit* boxA,
                     forms::Edit* boxB);
// "%f %f": one value sets both.
bool ReadRealPairLine(DataReader& r, const LineMessages& m, float& a, float& b, forms::Edit* boxA,
                      forms::Edit* boxB);
// "%d": one integer.
bool ReadIntLine(DataReader& r, const LineMessages& m, int32_t& v, forms::Edit* box);

}  // namespace korvel
