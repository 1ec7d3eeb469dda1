// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// The model of the stseep3d engine (engine/seepage.h) from the data file as
// gstseep3d's reader read it.
#pragma once

#include <memory>

#include "demo/engine.h"

namespace korvel {
class TForm1Base;
}

namespace korvel::stseep3d {

// Fills the block, soil and simulation of the input and makes the model;
// form is the gstseep3d form that read the data file.
std::unique_ptr<demo::Model> EngineModel(TForm1Base& form, demo::EngineInput& input);

}  // namespace korvel::stseep3d
