// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The KORVEL developers
// Saving keeps the file the user saved: its links, mode, owner and group,
// refuses read-only files, and survives a size limit. Each case builds its
// own scratch folder; the cases hold for root too (mode bits decide).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "core/safesave.h"
#include "support/text.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) { return testing::ReadFile(p); }
void Write(const fs::path& p, const std::string& text) { testing::WriteFile(p, text); }

struct stat Stat(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st;
}

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  return out;
}

class SafeSaveTest : public ::testing::Test {
 public:
  SafeSaveTest() {
    static int counter = 0;
    dir =
        fs::temp_directory_path() / ("korvel-safesave-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(dir);
    file = dir / "a.dat";
    Write(file, "old\n");
  }
  ~SafeSaveTest() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  fs::path dir, file;
};

TEST_F(SafeSaveTest, ASymbolicLinkSavesIntoTheFileItNamesAndStays) {
  fs::create_directories(dir / "real");
  Write(dir / "real" / "b.dat", "old\n");
  fs::create_symlink("real/b.dat", dir / "link.dat");  // relative, as users make them
  fs::create_symlink(dir / "link.dat", dir / "chain.dat");
  ASSERT_TRUE(SafeSave((dir / "chain.dat").string(), "new\n"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.dat"));
  EXPECT_TRUE(fs::is_symlink(dir / "chain.dat"));
  EXPECT_EQ(Read(dir / "real" / "b.dat"), "new\n");
  EXPECT_EQ(Names(dir), (std::set<std::string>{"a.dat", "chain.dat", "link.dat", "real"}));
  // A dangling link creates the file it names.
  fs::create_symlink("real/c.dat", dir / "dangling.dat");
  ASSERT_TRUE(SafeSave((dir / "dangling.dat").string(), "made\n"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling.dat"));
  EXPECT_EQ(Read(dir / "real" / "c.dat"), "made\n");
}

// A rename would split a hard link and cannot be done in a read-only
// folder: the file itself is rewritten, and stays the same file.
TEST_F(SafeSaveTest, WhereARenameWouldChangeTheFileItIsWrittenInPlace) {
  const struct {
    const char* name;
    std::function<void(SafeSaveTest&)> prepare;
  } cases[] = {
      {"hard link", [](SafeSaveTest& t) { fs::create_hard_link(t.file, t.dir / "twin.dat"); }},
      {"read-only folder",
       [](SafeSaveTest& t) { fs::permissions(t.dir, fs::perms::owner_read | fs::perms::owner_exec); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(dir, fs::perms::owner_all);
    for (const auto& name : Names(dir)) fs::remove(dir / name);
    Write(file, "a longer old text\n");
    c.prepare(*this);
    const auto before = Names(dir);
    const ino_t inode = Stat(file).st_ino;
    std::string why;
    ASSERT_TRUE(SafeSave(file.string(), "new\n", &why)) << why;
    EXPECT_EQ(Read(file), "new\n");
    EXPECT_EQ(Stat(file).st_ino, inode);
    EXPECT_EQ(Names(dir), before) << "nothing created in the folder";
    if (fs::exists(dir / "twin.dat")) {
      EXPECT_EQ(Read(dir / "twin.dat"), "new\n");
    }
  }
}

TEST_F(SafeSaveTest, AReadOnlyFileIsRefusedAndLeftAlone) {
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string why;
  EXPECT_FALSE(SafeSave(file.string(), "new\n", &why));
  EXPECT_EQ(why, "the file is read-only: Permission denied");
  EXPECT_EQ(Read(file), "old\n");
  EXPECT_EQ(Stat(file).st_mode & 07777, 0444u);
  EXPECT_EQ(Names(dir), std::set<std::string>{"a.dat"});
  // Nor is a new file made in a read-only folder, nor a folder written.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(SafeSave((dir / "new.dat").string(), "x"));
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_FALSE(SafeSave(dir.string(), "x"));
  EXPECT_FALSE(SafeSave((dir / "nofolder" / "x.dat").string(), "x"));
  EXPECT_EQ(Names(dir), std::set<std::string>{"a.dat"});
}

TEST_F(SafeSaveTest, TheFilesModeOwnerAndGroupAreKept) {
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  }
  const struct stat before = Stat(file);
  ASSERT_TRUE(SafeSave(file.string(), "new\n"));
  const struct stat after = Stat(file);
  EXPECT_EQ(Read(file), "new\n");
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  if (!root) GTEST_SKIP() << "giving a file to another owner needs root; mode checked";
}

// A size limit (ulimit -f) kills a writer that does not expect it. Run in a
// child, since the limit is the whole process's.
TEST_F(SafeSaveTest, ASizeLimitFailsTheSaveWithoutKillingOrLeavingATemporary) {
  fs::create_hard_link(file, dir / "twin.dat");
  const std::string big(64 * 1024, 'x');
  for (const char* name : {"b.dat", "a.dat"}) {  // by rename, and in place (hard link)
    SCOPED_TRACE(name);
    if (!fs::exists(dir / name)) Write(dir / name, "old\n");
    const auto before = Names(dir);
    pid_t pid = ::fork();
    if (pid == 0) {
      struct rlimit limit {
        4096, 4096
      };
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::_exit(SafeSave((dir / name).string(), big) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(Read(dir / name), "old\n");
    EXPECT_EQ(Names(dir), before);
  }
}

}  // namespace
}  // namespace korvel
