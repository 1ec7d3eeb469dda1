// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
//
// Fuzzes a front-end's data-file reader; built once per registered front-end,
// KORVEL_FUZZ_PROGRAM naming it. Any bytes are read as a data file by a
// window-less form, as Open reads one (reset to the defaults, then read), and
// the form writes its data file back, once as it stands and once as Save
// writes it (every box read back and the checks before a run asked first).
// The sanitizers catch crashes and undefined behaviour. On top of that:
//
// - the reset before each read restores the default data file, so nothing
//   of one file leaks into the next;
// - the written text is stable: read back and written again, it gives the
//   same text. The first text written need not be that fixed point yet,
//   because the format itself loses something on the first round: numbers
//   pass through single precision and the writer's "%g" (and the
//   correlations' "%f", which writes a tiny coefficient as 0.000000, read
//   back as no entry), and a bounded line's mean is derived from its
//   rounded bounds. So the check is that the second text written equals the
//   third. One more loss never settles: the reader drops one CR before the
//   LF, and the title is written back as it was read, so a title that ends
//   in CRs loses one per round; titles are compared without their
//   trailing CRs.
//
// One form serves every input and is reset with setdefaults before each
// read, as Open resets it; the reset check above makes sure that nothing of
// one read survives into the next. (The reduced frame sets its defaults only
// once; its programs get a new form per read.) A read costs a reset, the
// reading and two writes, so a text is read once: what it gave is kept for
// the texts of the same input and, in a bounded cache, for later inputs,
// since most mutations are written back as a text an earlier input already
// gave (the defaults, a file that stopped at the same line).

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/headless.h"
#include "core/mainform.h"
#include "kit/registry.h"

#ifndef KORVEL_FUZZ_PROGRAM
#error "KORVEL_FUZZ_PROGRAM names the front-end to fuzz"
#endif

namespace {

// The data file lives in an anonymous memory file, opened by name through
// /proc so that the reader sees an ordinary path.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("datafile.dat", 0)) {
    if (fd_ < 0) {
      std::perror("memfd_create");
      std::abort();
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  const std::string& path() const { return path_; }

  void Put(const void* data, std::size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    const char* p = static_cast<const char*>(data);
    for (std::size_t done = 0; done < size;) {
      ssize_t n = pwrite(fd_, p + done, size - done, static_cast<off_t>(done));
      if (n <= 0) std::abort();
      done += static_cast<std::size_t>(n);
    }
  }

 private:
  int fd_;
  std::string path_;
};

void Fail(const char* what, const std::string& a, const std::string& b) {
  std::fprintf(stderr, "%s\n--- expected\n%s--- got\n%s---\n", what, a.c_str(), b.c_str());
  std::abort();
}

const korvel::kit::FrontEnd& Program() {
  static const korvel::kit::FrontEnd* entry = [] {
    const korvel::kit::FrontEnd* e = korvel::kit::FindFrontEnd(KORVEL_FUZZ_PROGRAM);
    if (!e) {
      std::fprintf(stderr, "%s is not a registered front-end\n", KORVEL_FUZZ_PROGRAM);
      std::abort();
    }
    return e;
  }();
  return *entry;
}

// What a form writes after reading a file: the text as it stands, and the
// text Save writes (every box read back and the checks asked first).
struct Written {
  std::string asRead, asSaved;
};

// A form that reads one file after another, reset before each as Open
// resets it.
class Form {
 public:
  Form() { Build(); }

  // Reads the bytes as a data file.
  Written Read(const std::string& bytes) {
    Reset();
    file_.Put(bytes.data(), bytes.size());
    h_->Load(file_.path());
    korvel::TForm1Base& form = *h_->form;
    Written out;
    out.asRead = form.DataFileText();
    form.ReadAllEdits();
    form.CheckBeforeRun();
    out.asSaved = form.DataFileText();
    return out;
  }

 private:
  // Back to the defaults, as New or Open resets the form.
  void Reset() {
    if (Program().info.minimalFrame) {
      Build();
      return;
    }
    // The messages of the last read are of no further use.
    h_->dialogs.messages.clear();
    h_->form->setdefaults();
    const std::string reset = h_->form->DataFileText();
    if (reset != defaults_) Fail("the reset before a read left data behind", defaults_, reset);
  }

  void Build() {
    h_ = std::make_unique<korvel::Headless>(Program().make, /*readSettings=*/false);
    defaults_ = h_->form->DataFileText();
  }

  MemoryFile file_;
  std::unique_ptr<korvel::Headless> h_;
  std::string defaults_;
};

// The text with the trailing CRs of its first line (the title) removed.
std::string WithoutTitleCRs(const std::string& text) {
  std::size_t end = text.find('\n');
  if (end == std::string::npos) return text;
  std::size_t cut = end;
  while (cut > 0 && text[cut - 1] == '\r') --cut;
  return text.substr(0, cut) + text.substr(end);
}

void ExpectStable(const std::string& second, const std::string& third, const char* what) {
  if (WithoutTitleCRs(third) != WithoutTitleCRs(second)) Fail(what, second, third);
}


// What the texts read lately gave, in two generations: when the newer one
// is full it becomes the older one, and a text found in the older one moves
// back to the newer.
class ReadCache {
 public:
  const Written& Get(Form& form, const std::string& text) {
    if (auto it = newer_.find(text); it != newer_.end()) return it->second;
    if (newer_.size() >= kGeneration) {
      older_ = std::move(newer_);
      newer_.clear();
    }
    auto old = older_.find(text);
    Written result = old != older_.end() ? std::move(old->second) : form.Read(text);
    return newer_.emplace(text, std::move(result)).first->second;
  }

 private:
  static constexpr std::size_t kGeneration = 1024;
  std::unordered_map<std::string, Written> newer_, older_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static Form form;
  static ReadCache cache;
  // The form is reset before each read, so the same text gives the same
  // result: a text already read (the input that is already a written file,
  // the written file that reads back to itself, the saved text that is the
  // written one, a text an earlier input gave) is not read again. Each text
  // is copied out of the cache, which may drop it at the next read.
  auto Read = [](const std::string& text) -> Written { return cache.Get(form, text); };
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const Written first = Read(bytes);
  const std::string written2 = Read(first.asRead).asRead;
  ExpectStable(written2, Read(written2).asRead, "the written data file changes when read and written again");
  const std::string saved2 = Read(first.asSaved).asSaved;
  ExpectStable(saved2, Read(saved2).asSaved, "the saved data file changes when opened and saved again");
  return 0;
}
