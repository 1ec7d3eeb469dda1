// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// The reading frame shared by every data-file reader: one line at a time,
// a message and a stop at the end of the file, the value column.
#pragma once

#include <cstdio>
#include <string>

#include "core/dataline.h"

namespace korvel {

class Dialogs;

class DataReader {
 public:
  // Takes ownership of an open file; closes it on stop or destruction.
  DataReader(std::FILE* file, Dialogs& dialogs) : file_(file), dialogs_(dialogs) {}
  ~DataReader() { close(); }
  DataReader(const DataReader&) = delete;
  DataReader& operator=(const DataReader&) = delete;

  // Reads the next line, at most size-1 characters of it (the rest is
  // dropped). At end of file: shows eofMessage (none when null), closes the
  // file, and returns false. Also false once stopped.
  bool next(const char* eofMessage, std::size_t size = kDataLineSize);
  const char* line() const { return buf_; }
  int length() const { return length_; }
  // The line's value text, or nullptr when the line has none.
  const char* value() const { return ValueText(buf_); }

  // Shows a message; reading goes on.
  void message(const std::string& text);
  // Shows the message (if any), closes the file, ends the reading.
  void stop(const std::string& text = {});
  bool stopped() const { return file_ == nullptr; }
  // The message that ended the reading, empty when none did.
  const std::string& stopMessage() const { return stopMessage_; }
  Dialogs& dialogs() { return dialogs_; }

 private:
  void close();
  std::FILE* file_;
  Dialogs& dialogs_;
  char buf_[kLongDataLineSize] = {};
  int length_ = 0;
  std::string stopMessage_;
};

}  // namespace korvel
