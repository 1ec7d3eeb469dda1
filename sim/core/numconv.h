// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Text-to-number conversion of the number boxes: an empty box is 0, other
// text must be a whole number; bad text is reported the platform's way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace korvel {

class Dialogs;

std::optional<int32_t> TextToInt(const std::string& text);
std::optional<float> TextToReal(const std::string& text);

// The conversion error messages, naming the text.
std::string IntConversionMessage(const std::string& text);
std::string RealConversionMessage(const std::string& text);

// Box readers: empty gives 0; bad text shows the conversion error and gives
// nothing, so the field keeps its value.
std::optional<int32_t> BoxToInt(const std::string& text, Dialogs& dialogs);
std::optional<float> BoxToReal(const std::string& text, Dialogs& dialogs);

// Whether a box reader's new value counts as a change (NaN never equals).
inline bool RealChanged(float oldValue, float newValue) { return !(oldValue == newValue); }

}  // namespace korvel
