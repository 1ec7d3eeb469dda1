// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include <map>

#include "core/documentfiles.h"
#include "core/mainform.h"
#include "kit/registry.h"

namespace korvel::kit {

namespace {

// Each program's default data file labels, made once: a form at its
// defaults, without settings, writes them.
const std::vector<std::string>& DefaultLabels(const FrontEnd& program) {
  static std::map<const FrontEnd*, std::vector<std::string>> made;
  auto it = made.find(&program);
  if (it == made.end()) {
    Headless h(program.make, /*readSettings=*/false);
    it = made.emplace(&program, DataFileLabels(h.form->DataFileText())).first;
  }
  return it->second;
}

}  // namespace

const ProgramInfo* OtherWriterAmong(const std::vector<const FrontEnd*>& programs, const ProgramInfo& reader,
                                    const std::string& text) {
  const std::vector<std::string> fileLabels = DataFileLabels(text);
  if (fileLabels.empty()) return nullptr;
  std::vector<ProgramLabels> labels;
  for (const FrontEnd* p : programs) labels.push_back({&p->info, DefaultLabels(*p)});
  return OtherWriterOf(labels, reader, fileLabels);
}

}  // namespace korvel::kit
