// Fuzzes the gstwall2d data-file reader. Any bytes are read as a data file
// by a window-less form, as Open reads one (reset to the defaults, then
// read), and the form writes its data file back, once as it stands and once
// as Save writes it (every box read back and the checks before a run asked
// first). The sanitizers catch crashes and undefined behaviour. On top of
// that:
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

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/headless.h"
#include "core/mainform.h"
#include "stwall2d/gui/wallfile.h"

namespace {

// The data file lives in an anonymous memory file, opened by name through
// /proc so that the reader sees an ordinary path.
class MemoryFile {
 public:
  MemoryFile() : fd_(memfd_create("stwall2d.dat", 0)) {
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

MemoryFile& File() {
  static MemoryFile file;
  return file;
}

// A form that reads one file after another, reset before each as Open
// resets it. Each input gets a form of its own, so that a failure does not
// depend on the inputs before it.
class Form {
 public:
  Form() : h_(&korvel::stwall2d::MakeForm, /*readSettings=*/false), defaults_(h_.form->DataFileText()) {}

  enum class Write { AsRead, AsSaved };

  // Reads the bytes as a data file and returns the text the form writes.
  std::string ReadAndWrite(const std::string& bytes, Write how) {
    korvel::TForm1Base& form = *h_.form;
    form.setdefaults();
    const std::string reset = form.DataFileText();
    if (reset != defaults_) Fail("the reset before a read left data behind", defaults_, reset);
    File().Put(bytes.data(), bytes.size());
    h_.Load(File().path());
    if (how == Write::AsSaved) {
      form.ReadAllEdits();
      form.CheckBeforeRun();
    }
    return form.DataFileText();
  }

 private:
  korvel::Headless h_;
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

void CheckStable(Form& form, const std::string& first, Form::Write how) {
  const std::string second = form.ReadAndWrite(first, how);
  const std::string third = form.ReadAndWrite(second, how);
  if (WithoutTitleCRs(third) != WithoutTitleCRs(second))
    Fail(how == Form::Write::AsRead ? "the written data file changes when read and written again"
                                    : "the saved data file changes when opened and saved again",
         second, third);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Form form;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckStable(form, form.ReadAndWrite(bytes, Form::Write::AsRead), Form::Write::AsRead);
  CheckStable(form, form.ReadAndWrite(bytes, Form::Write::AsSaved), Form::Write::AsSaved);
  return 0;
}
