// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Shared conventions of the labelled data files: the line reader, the flag
// parser, the value column, the base name and the number formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace korvel {

// Readers take a labelled line's value text from this 0-based column on.
inline constexpr std::size_t kValueColumn = 49;
// Buffer sizes of ReadDataLine: data files and the print window hold 255
// characters a line, help and summary files 511.
inline constexpr std::size_t kDataLineSize = 256;
inline constexpr std::size_t kTextLineSize = 512;
// Lines that list a variable number of items (such as 64 sample locations)
// can be longer than 255 characters as the writers write them; they are read
// with this buffer so that every file a front-end writes reads back whole.
inline constexpr std::size_t kLongDataLineSize = 2048;

// Reads one line into buf (at most size-1 characters, the rest of a longer
// line is dropped). A CR right before the LF is not stored. Returns the
// number of characters stored, or -1 at end of file: a last line without LF
// counts as end of file.
int ReadDataLine(std::FILE* file, char* buf, std::size_t size);

// Looks for "t", then "T", then "f", then "F" anywhere in text; the first
// search that finds its letter decides. No letter: flag unchanged.
void ParseFlag(const char* text, uint8_t& flag);

// The value text of a labelled line (from column 49), or nullptr when the
// line has 49 characters or fewer.
const char* ValueText(const char* line);

// The base name of a data file: the path without the last extension of its
// file name (x.v1.dat gives x.v1), the folder kept whole, dots and all. The
// front-ends, korvel and the engines all name result files by it.
std::string BaseNameOf(const std::string& path);

inline char FlagChar(uint8_t flag) { return flag ? 't' : 'f'; }

// General format with up to 7 significant digits and no trailing zeros, as
// number boxes show reals.
std::string FormatReal(float value);
std::string FormatInt(int32_t value);

// printf-style append, for the writers' exact format strings.
void appendf(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// appendf for data-file lines: a real (an f, e or g conversion) is written
// as its conversion writes it when that text reads back as the same single
// precision number; otherwise (1e-7 under "%f" is "0.000000", 1.2345678
// under "%g" is "1.23457") with the fewest significant digits of "%g" that
// read back exactly, so that the engine and the next reader get the value
// the form holds.
void writef(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text of one real conversion (such as "%f", "%.2f", "%g") of value, by
// the rule of writef.
std::string ExactReal(const char* conversion, double value);
std::string strformat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace korvel
