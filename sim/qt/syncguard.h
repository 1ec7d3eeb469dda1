// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Marks the stretches in which the window shows model state in its widgets.
// Widget signals raised meanwhile are the program's own doing, not user
// input, so the bindings must not feed them back into the model.
#pragma once

namespace korvel::qt {

class SyncGuard {
 public:
  bool active() const { return depth_ > 0; }

  class Scope {
   public:
    explicit Scope(SyncGuard& guard) : guard_(guard) { ++guard_.depth_; }
    ~Scope() { --guard_.depth_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    SyncGuard& guard_;
  };

 private:
  int depth_ = 0;
};

}  // namespace korvel::qt
