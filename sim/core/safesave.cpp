// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
#include "core/safesave.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace korvel {

namespace {

constexpr int kMaxLinks = 40;  // as the kernel's own limit on link chains

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The path with every symbolic link on its last component followed; a
// dangling link gives the path of the file it would create.
std::optional<std::string> FollowLinks(std::string path) {
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0 || static_cast<std::size_t>(n) >= buf.size()) return std::nullopt;
    std::string link(buf.data(), static_cast<std::size_t>(n));
    path = link.front() == '/' ? link : FolderOf(path) + "/" + link;
  }
  errno = ELOOP;
  return std::nullopt;
}

// Whether the user may write path. root may write anything, so for root the
// mode bits decide: a file or folder without any write bit is treated as
// read-only, as careful editors treat it.
bool MayWrite(const std::string& path, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & 0222) != 0;
  const int need = S_ISDIR(st.st_mode) ? (W_OK | X_OK) : W_OK;
  return ::faccessat(AT_FDCWD, path.c_str(), need, AT_EACCESS) == 0;
}

// A file size limit raises SIGXFSZ, which would end the program; while a
// save runs it is ignored, so the write fails with EFBIG instead.
class SizeLimitSignalIgnored {
 public:
  SizeLimitSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &old_);
  }
  ~SizeLimitSignalIgnored() { ::sigaction(SIGXFSZ, &old_, nullptr); }

 private:
  struct sigaction old_ {};
};

bool WriteAllAt(int fd, const std::string& content, off_t at = 0) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::pwrite(fd, p, left, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool ReadAll(int fd, std::string& out) {
  char buf[65536];
  off_t at = 0;
  for (;;) {
    ssize_t n = ::pread(fd, buf, sizeof buf, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    out.append(buf, static_cast<std::size_t>(n));
    at += n;
  }
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

class Saver {
 public:
  Saver(std::string target, std::string* why) : target_(std::move(target)), why_(why) {}

  bool Save(const std::string& content) {
    struct stat st;
    if (::stat(target_.c_str(), &st) != 0) {
      if (errno != ENOENT) return Fail("cannot examine the file");
      return Create(content);
    }
    if (!S_ISREG(st.st_mode)) return Fail("not a regular file", EISDIR);
    if (!MayWrite(target_, st)) return Fail("the file is read-only", EACCES);
    struct stat folder;
    const bool folderWritable = ::stat(FolderOf(target_).c_str(), &folder) == 0 && MayWrite(FolderOf(target_), folder);
    if (st.st_nlink == 1 && folderWritable) {
      switch (Replace(content, &st)) {
        case Outcome::Saved:
          return true;
        case Outcome::Failed:
          return false;
        case Outcome::KeepIdentity:
          break;
      }
    }
    return Overwrite(content, st);
  }

 private:
  enum class Outcome { Saved, Failed, KeepIdentity };

  bool Fail(const char* what, int error = 0) {
    if (error == 0) error = errno;
    if (why_) *why_ = std::string(what) + ": " + std::strerror(error);
    return false;
  }

  bool Create(const std::string& content) {
    struct stat folder;
    if (::stat(FolderOf(target_).c_str(), &folder) != 0) return Fail("cannot reach the folder");
    if (!MayWrite(FolderOf(target_), folder)) return Fail("the folder is read-only", EACCES);
    return Replace(content, nullptr) == Outcome::Saved;
  }

  // Writes a temporary file beside the target and renames it over the
  // target. old: the target's status, or null for a new file.
  Outcome Replace(const std::string& content, const struct stat* old) {
    std::string tmpl = FolderOf(target_) + "/.korvel-save-XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
      if (old && (errno == EACCES || errno == EPERM)) return Outcome::KeepIdentity;
      Fail("cannot create a file in the folder");
      return Outcome::Failed;
    }
    auto drop = [&](Outcome outcome) {
      const int error = errno;
      ::close(fd);
      ::unlink(name.data());
      errno = error;
      return outcome;
    };
    mode_t mode;
    if (old) {
      // The owner first: a change of owner clears the set-id bits.
      if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) && ::fchown(fd, old->st_uid, old->st_gid) != 0)
        return drop(Outcome::KeepIdentity);
      mode = old->st_mode & 07777;
    } else {
      mode_t mask = ::umask(0);
      ::umask(mask);
      mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
      Fail("cannot set the file's mode");
      return drop(Outcome::Failed);
    }
    if (!WriteAllAt(fd, content) || ::fsync(fd) != 0) {
      Fail("cannot write the file");
      return drop(Outcome::Failed);
    }
    if (::close(fd) != 0) {
      Fail("cannot write the file");
      ::unlink(name.data());
      return Outcome::Failed;
    }
    if (::rename(name.data(), target_.c_str()) != 0) {
      Fail("cannot replace the file");
      ::unlink(name.data());
      return Outcome::Failed;
    }
    SyncFolder(FolderOf(target_));
    return Outcome::Saved;
  }

  // Rewrites the file itself, keeping its identity.
  bool Overwrite(const std::string& content, const struct stat& st) {
    int fd = ::open(target_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return Fail("cannot open the file to write");
    std::string old;
    if (!ReadAll(fd, old)) return Close(fd, Fail("cannot read the old contents"));
    const off_t newSize = static_cast<off_t>(content.size());
    // Reserve the space first, so that a full disk or a size limit refuses
    // the save before anything changes. File systems without reservation
    // go on unreserved.
    if (newSize > st.st_size) {
      int r = ::posix_fallocate(fd, 0, newSize);
      if (r != 0 && r != EOPNOTSUPP && r != ENOSYS && r != EINVAL) {
        [[maybe_unused]] int t = ::ftruncate(fd, st.st_size);
        return Close(fd, Fail("no room for the new contents", r));
      }
    }
    if (!WriteAllAt(fd, content) || ::ftruncate(fd, newSize) != 0 || ::fsync(fd) != 0) {
      Fail("cannot write the file");
      // Put the old contents back.
      if (WriteAllAt(fd, old) && ::ftruncate(fd, st.st_size) == 0) ::fsync(fd);
      return Close(fd, false);
    }
    if (::close(fd) != 0) return Fail("cannot write the file");
    return true;
  }

  static bool Close(int fd, bool result) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
  }

  std::string target_;
  std::string* why_;
};

}  // namespace

bool SafeSave(const std::string& path, const std::string& content, std::string* why) {
  if (path.empty()) {
    if (why) *why = "no file name";
    return false;
  }
  std::optional<std::string> target = FollowLinks(path);
  if (!target) {
    if (why) *why = std::string("cannot follow the link: ") + std::strerror(errno);
    return false;
  }
  SizeLimitSignalIgnored guard;
  return Saver(*target, why).Save(content);
}

}  // namespace korvel
