#include "core/lineshapes.h"

#include <cstdio>

#include "core/fields.h"

namespace korvel {

bool ReadFlagLine(DataReader& r, const char* eofMessage, uint8_t& flag, forms::CheckBox* box) {
  if (!r.next(eofMessage)) return false;
  if (const char* v = r.value()) {
    ParseFlag(v, flag);
    if (box) ShowFlag(*box, flag);
  }
  return true;
}

namespace {
template <class T>
bool ReadPair(DataReader& r, const LineMessages& m, const char* format, T& a, T& b, forms::Edit* boxA,
              forms::Edit* boxB, void (*show)(forms::Edit&, T)) {
  if (!r.next(m.eof)) return false;
  const char* v = r.value();
  if (!v) {
    if (m.noValue) r.message(m.noValue);
    return true;
  }
  T x{}, y{};
  int n = std::sscanf(v, format, &x, &y);
  if (n < 1) {
    if (m.error) r.message(m.error);
    return true;
  }
  a = x;
  b = n >= 2 ? y : x;
  if (boxA) show(*boxA, a);
  if (boxB) show(*boxB, b);
  return true;
}
}  // namespace

bool ReadIntPairLine(DataReader& r, const LineMessages& m, int32_t& a, int32_t& b, forms::Edit* boxA,
                     forms::Edit* boxB) {
  return ReadPair<int32_t>(r, m, "%d %d", a, b, boxA, boxB, &ShowInt);
}

bool ReadRealPairLine(DataReader& r, const LineMessages& m, float& a, float& b, forms::Edit* boxA,
                      forms::Edit* boxB) {
  return ReadPair<float>(r, m, "%f %f", a, b, boxA, boxB, &ShowReal);
}

bool ReadIntLine(DataReader& r, const LineMessages& m, int32_t& v, forms::Edit* box) {
  if (!r.next(m.eof)) return false;
  const char* text = r.value();
  if (!text) {
    if (m.noValue) r.message(m.noValue);
    return true;
  }
  int32_t x = 0;
  if (std::sscanf(text, "%d", &x) < 1) {
    if (m.error) r.message(m.error);
    return true;
  }
  v = x;
  if (box) ShowInt(*box, v);
  return true;
}

}  // namespace korvel
