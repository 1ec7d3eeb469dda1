// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/datareader.h"

#include "core/dialogs.h"

namespace korvel {

bool DataReader::next(const char* eofMessage, std::size_t size) {
  if (!file_) return false;
  // The size is capped at the buffer's own, so no call reads more than kLongDataLineSize-1
  // characters.
  length_ = ReadDataLine(file_, buf_, size < sizeof buf_ ? size : sizeof buf_);
  if (length_ >= 0) return true;
  // The buffer is cleared so that line() and value() show nothing of the previous line after the
  // end of the file.
  buf_[0] = '\0';
  stop(eofMessage ? eofMessage : "");
  return false;
}

void DataReader::message(const std::string& text) { dialogs_.showError(text); }

void DataReader::stop(const std::string& text) {
  if (!text.empty()) {
    stopMessage_ = text;
    dialogs_.showError(text);
  }
  close();
}

void DataReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace korvel
