// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Whether a data file was read whole: every value that stands in it was
// taken by the reader, so writing the form back loses nothing.
#pragma once

#include <optional>
#include <string>

namespace korvel::cli {

// Compares a data file's text with the text the form writes right after
// reading it, and names the first text of the file that the reader did not
// take: a value token where the written line holds no value of its kind
// (a number for a number, the same word or flag otherwise), a title not
// read whole, lines after the last one read, or a last line without a line
// end. Labels are not compared: the reader skips them by design. Nothing
// when every value was taken. Blind spot: a number cut short by the reader
// ("2.5" where a whole number is read) still reads as a number.
std::optional<std::string> UnreadText(const std::string& original, const std::string& written);

}  // namespace korvel::cli
