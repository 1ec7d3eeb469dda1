// Fuzzes the gstwall2d data-file reader. Any bytes are read as a data file
// by a window-less form, exactly as Open reads one, and the form then writes
// its data file. The sanitizers catch crashes and undefined behaviour; on top
// of that the writer's text must be stable: read back and written again, it
// gives the same text.
//
// The first text written need not be that fixed point yet: the file's
// numbers pass once through single precision and the writer's formats
// ("%g", the correlations' "%f"), a bounded line's mean is derived from its
// bounds, and a title ending in two CRs loses one of them per read. After
// that one round nothing may change any more.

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

MemoryFile& File() {
  static MemoryFile file;
  return file;
}

// Reads the file into a fresh form at its defaults and returns what the form
// writes.
std::string ReadAndWrite(const void* data, std::size_t size) {
  File().Put(data, size);
  korvel::Headless h(&korvel::stwall2d::MakeForm, /*readSettings=*/false);
  h.Load(File().path());
  return h.form->DataFileText();
}

void Fail(const char* what, const std::string& a, const std::string& b) {
  std::fprintf(stderr, "%s\n--- first\n%s--- then\n%s---\n", what, a.c_str(), b.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string first = ReadAndWrite(data, size);
  const std::string second = ReadAndWrite(first.data(), first.size());
  const std::string third = ReadAndWrite(second.data(), second.size());
  if (third != second) Fail("the written data file changes when read and written again", second, third);
  return 0;
}
