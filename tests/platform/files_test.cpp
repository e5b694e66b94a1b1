// The PC's file services: the current directory, listing, changing directory,
// and writes that never leave a half-written file behind.
#include "platform/os/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/png/png_file.h"
#include "support/e2e_session.h"
#include "support/printers.h"

namespace lobemap::testing {
namespace {

// Matching ignores case and wants the extension after the final dot, so hidden files, the
// directory dir.OUT, d.OUTX and a bare OUT are all skipped, and what remains comes back in name
// order.
TEST(Files, ListsOrdinaryVisibleFilesOfAnExtensionInNameOrder) {
  TempDirectory dir;
  for (const char* name : {"b.OUT", "A.out", "c.OuT", ".hidden.OUT", "d.OUTX", "e.PLD", "OUT"})
    dir.Write(name, "x");
  std::filesystem::create_directory(dir.File("dir.OUT"));
  const Files files(dir.Path());
  EXPECT_EQ(files.List("OUT"), (std::vector<std::string>{"A.out", "b.OUT", "c.OuT"}));
  EXPECT_EQ(files.List("pld"), (std::vector<std::string>{"e.PLD"}));
  EXPECT_TRUE(files.List("INP").empty());
}

// A failed change leaves the current directory as it was; a trailing slash and .. are resolved, so
// the reported path is the plain directory path.
TEST(Files, ChangeDirectoryReportsWhatWentWrong) {
  TempDirectory dir;
  std::filesystem::create_directory(dir.File("sub"));
  dir.Write("plain.txt", "x");
  Files files(dir.Path());
  EXPECT_EQ(files.ChangeDirectory("missing"), FileStatus::kNotFound);
  EXPECT_EQ(files.ChangeDirectory("plain.txt"), FileStatus::kNotFound);
  EXPECT_EQ(files.ChangeDirectory(""), FileStatus::kNotFound);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path());
  EXPECT_EQ(files.ChangeDirectory("sub"), FileStatus::kOk);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path() + "/sub");
  EXPECT_EQ(files.ChangeDirectory(".."), FileStatus::kOk);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path());
  EXPECT_EQ(files.ChangeDirectory(dir.Path() + "/sub/"), FileStatus::kOk);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path() + "/sub");
}

// SetHome supplies the directory that ~ stands for, so the test does not depend on the real HOME.
TEST(Files, TildeStandsForTheHomeDirectory) {
  TempDirectory dir;
  Files files("/");
  files.SetHome(dir.Path());
  EXPECT_EQ(files.ChangeDirectory("~"), FileStatus::kOk);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path());
}

// SimulateWriteFailure makes writes fail with the given status until it is cleared with nullopt,
// and the failed write must keep the old content; the 304-character name is over the system's name
// limit, giving kBadName.
TEST(Files, WritesReplaceWholeFilesAndFailuresKeepTheOldOne) {
  TempDirectory dir;
  Files files(dir.Path());
  EXPECT_EQ(StatusOf(files.WriteFile("A.PLD", "first")), FileStatus::kOk);
  EXPECT_EQ(dir.Read("A.PLD"), "first");
  EXPECT_EQ(StatusOf(files.WriteFile("A.PLD", "second")), FileStatus::kOk);
  EXPECT_EQ(dir.Read("A.PLD"), "second");
  EXPECT_EQ(StatusOf(files.WriteFile("no/such/dir/A.PLD", "x")), FileStatus::kNotFound);
  EXPECT_EQ(StatusOf(files.WriteFile(std::string(300, 'a') + ".PLD", "x")), FileStatus::kBadName);
  files.SimulateWriteFailure(FileStatus::kNoSpace);
  EXPECT_EQ(StatusOf(files.WriteFile("A.PLD", "third")), FileStatus::kNoSpace);
  EXPECT_EQ(dir.Read("A.PLD"), "second");
  files.SimulateWriteFailure(std::nullopt);
  // No temporary file is left behind.
  int entries = 0;
  // Only A.PLD may remain, so a failed write must remove its temporary file.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// Bytes come back unchanged, CR LF included, and Read returns the 5 bytes available even though 16
// were asked for.
TEST(Files, ReadsWhatWasWritten) {
  TempDirectory dir;
  Files files(dir.Path());
  ASSERT_EQ(StatusOf(files.WriteFile("T.OUT", "abc\r\n")), FileStatus::kOk);
  auto source = files.OpenRead("T.OUT");
  ASSERT_TRUE(source);
  char buf[16];
  EXPECT_EQ(source->Read(buf, sizeof buf), 5u);
  EXPECT_EQ(std::string(buf, 5), "abc\r\n");
  EXPECT_EQ(files.OpenRead("missing.OUT"), nullptr);
  EXPECT_EQ(files.OpenRead("."), nullptr) << "a directory is not a file";
}

namespace fs = std::filesystem;

// Every name in a directory, hidden ones too: temporary files must not stay.
std::set<std::string> Names(const std::string& directory) {
  // A set, so comparisons do not depend on the order the directory lists its entries.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(directory)) names.insert(e.path().filename());
  return names;
}

// lstat does not follow links, so a symbolic link reports its own type rather than that of its
// target.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode;
}

// Sets the creation mask for one test.
class Umask {
 public:
  // umask returns the previous mask, which the destructor puts back so later tests see the usual
  // mask; copying is deleted so that restore happens exactly once.
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

// Each target is something a plain write could block on, fail into or replace: a FIFO, a
// directory, a bound Unix socket, a link to the FIFO and, where mknod is permitted, a character
// device numbered like the null device. WriteFile must answer kNotRegular for each and leave no
// new name behind.
TEST(FileWriting, RefusesTargetsThatAreNotRegularFilesAndLeavesThemAlone) {
  TempDirectory dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.File("dir"));
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string sock_path = dir.File("sock");
  // sun_path is a fixed array, so the path must fit in it with its terminating zero before strcpy.
  ASSERT_LT(sock_path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, sock_path.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::vector<std::string> targets = {"fifo", "dir", "sock", "to_fifo"};
  fs::create_symlink("fifo", dir.File("to_fifo"));
  // A character device like the system's null device, where the system allows making one.
  if (::mknod(dir.File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
    targets.push_back("null");
  const std::set<std::string> before = Names(dir.Path());

  Files files(dir.Path());
  for (const std::string& name : targets) {
    // The type is recorded before the write so the check after it can tell whether the target was
    // replaced.
    const mode_t type = ModeOf(dir.File(name)) & S_IFMT;
    EXPECT_EQ(StatusOf(files.WriteFile(name, "x")), FileStatus::kNotRegular) << name;
    EXPECT_EQ(ModeOf(dir.File(name)) & S_IFMT, type) << name << " is what it was";
  }
  EXPECT_TRUE(S_ISFIFO(ModeOf(dir.File("fifo"))));
  EXPECT_EQ(Names(dir.Path()), before) << "nothing added, nothing replaced";
  ::close(sock);
}

TEST(FileWriting, LinksAreFollowedToTheFileTheyNameInItsOwnDirectory) {
  TempDirectory dir;
  fs::create_directory(dir.File("sub"));
  dir.Write("sub/real.PLD", "old");
  fs::permissions(dir.File("sub/real.PLD"), fs::perms(0640));
  fs::create_symlink("sub/real.PLD", dir.File("link.PLD"));
  fs::create_symlink("link.PLD", dir.File("chain.PLD"));
  fs::create_symlink("../top.PLD", dir.File("sub/up.PLD"));  // taken from sub/, not from here
  fs::create_symlink(dir.File("sub/made.PLD"), dir.File("dangling.PLD"));
  Files files(dir.Path());

  const struct {
    const char* Written;
    const char* LandsIn;
  } cases[] = {{"link.PLD", "sub/real.PLD"},
               {"chain.PLD", "sub/real.PLD"},
               {"sub/up.PLD", "top.PLD"},
               {"dangling.PLD", "sub/made.PLD"}};
  for (const auto& c : cases) {
    const std::string text = std::string("through ") + c.Written;
    ASSERT_EQ(StatusOf(files.WriteFile(c.Written, text)), FileStatus::kOk) << c.Written;
    EXPECT_EQ(dir.Read(c.LandsIn), text) << c.Written;
    EXPECT_TRUE(S_ISLNK(ModeOf(dir.File(c.Written)))) << c.Written << " stays a link";
  }
  EXPECT_EQ(ModeOf(dir.File("sub/real.PLD")) & 07777, 0640u);
  EXPECT_EQ(Names(dir.Path()),
            (std::set<std::string>{"chain.PLD", "dangling.PLD", "link.PLD", "sub", "top.PLD"}));
  EXPECT_EQ(Names(dir.File("sub")), (std::set<std::string>{"made.PLD", "real.PLD", "up.PLD"}));

  // A link naming itself never resolves, so the write must fail instead of looping.
  fs::create_symlink("loop.PLD", dir.File("loop.PLD"));
  EXPECT_NE(StatusOf(files.WriteFile("loop.PLD", "x")), FileStatus::kOk);
}

// With a mask of 027 a new file gets 0666 & ~027 = 0640, while a replaced file keeps its own mode,
// even read-only 0444.
TEST(FileWriting, ReplacedFilesKeepTheirModeAndNewOnesFollowTheMask) {
  TempDirectory dir;
  const Umask mask(027);
  Files files(dir.Path());
  ASSERT_EQ(StatusOf(files.WriteFile("NEW.PLD", "x")), FileStatus::kOk);
  EXPECT_EQ(ModeOf(dir.File("NEW.PLD")) & 07777, 0640u);
  for (const mode_t mode : {0600u, 0755u, 0444u}) {
    dir.Write("OLD.PLD", "old");
    ::chmod(dir.File("OLD.PLD").c_str(), mode);
    ASSERT_EQ(StatusOf(files.WriteFile("OLD.PLD", "new")), FileStatus::kOk);
    EXPECT_EQ(dir.Read("OLD.PLD"), "new");
    EXPECT_EQ(ModeOf(dir.File("OLD.PLD")) & 07777, mode);
  }
  // A file with a second name is replaced under the name written; the other
  // name keeps the whole old content.
  dir.Write("A.PLD", "old");
  ::chmod(dir.File("A.PLD").c_str(), 0600);
  // The second name shares the file, so B.PLD still holding the old content shows the write
  // replaced A.PLD by name rather than rewriting the shared file.
  fs::create_hard_link(dir.File("A.PLD"), dir.File("B.PLD"));
  ASSERT_EQ(StatusOf(files.WriteFile("A.PLD", "new")), FileStatus::kOk);
  EXPECT_EQ(dir.Read("A.PLD"), "new");
  EXPECT_EQ(ModeOf(dir.File("A.PLD")) & 07777, 0600u);
  EXPECT_EQ(dir.Read("B.PLD"), "old");
}

// The intercept runs while the temporary file exists, so it sees names starting with .lobemap- in
// the target's directory; its first call lets the write finish and its second returns kNoSpace, so
// the second write must fail, keep first and leave only A.PLD.
TEST(FileWriting, TheTemporaryFileIsNewEachTimeAndGoneAfterAFailure) {
  TempDirectory dir;
  Files files(dir.Path());
  std::vector<std::string> seen;
  files.InterceptWrites([&] {
    for (const std::string& name : Names(dir.Path())) {
      if (name.rfind(".lobemap-", 0) != 0) continue;
      seen.push_back(name);
      EXPECT_TRUE(S_ISREG(ModeOf(dir.File(name))));
    }
    return seen.size() < 2 ? FileStatus::kOk : FileStatus::kNoSpace;
  });
  EXPECT_EQ(StatusOf(files.WriteFile("A.PLD", "first")), FileStatus::kOk);
  EXPECT_EQ(StatusOf(files.WriteFile("A.PLD", "second")), FileStatus::kNoSpace);
  ASSERT_EQ(seen.size(), 2u) << "one temporary file in the target's directory per write";
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(dir.Read("A.PLD"), "first");
  EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"A.PLD"});
}

// WriteNewFile refuses any existing name, a link included even when its target is missing, and
// must not create that target. The intercept makes RACE.PNG while the write is under way, so the
// final step must still refuse to replace it.
TEST(FileWriting, NewFileWritesNeverReplace) {
  TempDirectory dir;
  dir.Write("TAKEN.PNG", "mine");
  fs::create_symlink("elsewhere", dir.File("LINK.PNG"));
  Files files(dir.Path());
  EXPECT_EQ(StatusOf(files.WriteNewFile("TAKEN.PNG", "x")), FileStatus::kExists);
  EXPECT_EQ(StatusOf(files.WriteNewFile("LINK.PNG", "x")), FileStatus::kExists);
  // Taken by someone else while the file is being written.
  files.InterceptWrites([&] {
    dir.Write("RACE.PNG", "theirs");
    return FileStatus::kOk;
  });
  EXPECT_EQ(StatusOf(files.WriteNewFile("RACE.PNG", "ours")), FileStatus::kExists);
  files.InterceptWrites(nullptr);
  EXPECT_EQ(StatusOf(files.WriteNewFile("FREE.PNG", "ours")), FileStatus::kOk);
  EXPECT_EQ(dir.Read("TAKEN.PNG"), "mine");
  EXPECT_EQ(dir.Read("RACE.PNG"), "theirs");
  EXPECT_EQ(dir.Read("FREE.PNG"), "ours");
  EXPECT_FALSE(dir.Exists("elsewhere"));
  EXPECT_EQ(Names(dir.Path()),
            (std::set<std::string>{"FREE.PNG", "LINK.PNG", "RACE.PNG", "TAKEN.PNG"}));
}

// Names of 252 to 255 bytes must work although the temporary file sits beside the target, so its
// name cannot be the target's name plus a suffix; 256 bytes is over the limit.
TEST(FileWriting, NamesUpToTheSystemsLimitWork) {
  TempDirectory dir;
  Files files(dir.Path());
  for (const std::size_t length : {252u, 253u, 254u, 255u}) {
    const std::string name = std::string(length - 4, 'n') + ".PNG";
    EXPECT_EQ(StatusOf(WritePng(files, name, Image{1, 1, {0xFF0000}})), FileStatus::kOk) << length;
    EXPECT_TRUE(dir.Exists(name)) << length;
  }
  EXPECT_EQ(StatusOf(files.WriteFile(std::string(256, 'n'), "x")), FileStatus::kBadName);
  EXPECT_EQ(Names(dir.Path()).size(), 4u);
}

// The directory's path is longer than 4096 bytes, the usual Linux PATH_MAX, so it cannot be joined
// with a name and opened in one call; both ways of reaching it, opening Files there and changing
// into it, must still let writes, lists and reads work.
TEST(FileWriting, RelativeNamesWorkInADirectoryOfAnyLength) {
  TempDirectory top;
  const std::string deep = MakeDeepDirectory(top);
  ASSERT_GT(deep.size(), 4096u);
  for (int how = 0; how < 2; ++how) {
    Files files("/");
    if (how == 0) {
      files = Files(deep);
    } else {
      ASSERT_EQ(files.ChangeDirectory(deep), FileStatus::kOk);
    }
    ASSERT_EQ(StatusOf(files.WriteFile("A.PLD", "deep")), FileStatus::kOk) << how;
    EXPECT_TRUE(files.Exists("A.PLD")) << how;
    EXPECT_EQ(files.List("PLD"), std::vector<std::string>{"A.PLD"}) << how;
    auto source = files.OpenRead("A.PLD");
    ASSERT_TRUE(source) << how;
    char buf[8];
    EXPECT_EQ(std::string(buf, source->Read(buf, sizeof buf)), "deep") << how;
  }
}

// Files holds on to the directory it was given: once that is removed, writes and reads fail with
// kNotFound, and a new directory made under the same name is not used, so it stays empty.
TEST(FileWriting, AVanishedDirectoryIsAnErrorNotAnotherPlace) {
  TempDirectory top;
  fs::create_directory(top.File("gone"));
  Files files(top.File("gone"));
  fs::remove(top.File("gone"));
  EXPECT_EQ(StatusOf(files.WriteFile("A.PLD", "x")), FileStatus::kNotFound);
  EXPECT_EQ(files.OpenRead("A.PLD"), nullptr);
  // Made again under the same name, it is another directory.
  fs::create_directory(top.File("gone"));
  EXPECT_EQ(StatusOf(files.WriteFile("A.PLD", "x")), FileStatus::kNotFound);
  EXPECT_TRUE(fs::is_empty(top.File("gone")));
}

// Raising each signal from inside the write kills the child process with that signal, and the
// temporary file must already be gone, leaving the directory empty.
TEST(FileWritingDeathTest, SigintSigtermAndSighupRemoveTheTemporaryFile) {
  TempDirectory dir;
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          Files files(dir.Path());
          files.InterceptWrites([signal_number] {
            std::raise(signal_number);
            return FileStatus::kOk;
          });
          (void)files.WriteFile("A.PLD", "x");
        },
        ::testing::KilledBySignal(signal_number), "");
    EXPECT_TRUE(Names(dir.Path()).empty()) << signal_number;
  }
}

// Handlers stand only during the write and are put back afterwards; a signal already ignored stays
// ignored throughout.
TEST(FileWriting, SignalHandlersStandOnlyWhileATemporaryFileExists) {
  TempDirectory dir;
  Files files(dir.Path());
  // Keeps the runner's SIGINT disposition so the test can restore it at the end.
  struct sigaction saved {};
  ::sigaction(SIGINT, nullptr, &saved);
  auto handler = [](int signal_number) {
    struct sigaction now {};
    ::sigaction(signal_number, nullptr, &now);
    return now.sa_handler;
  };
  // An ignored signal stays ignored; a default one gets the handler meanwhile.
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGTERM, SIG_DFL);
  files.InterceptWrites([&] {
    EXPECT_EQ(handler(SIGINT), SIG_IGN);
    EXPECT_NE(handler(SIGTERM), SIG_DFL);
    return FileStatus::kOk;
  });
  ASSERT_EQ(StatusOf(files.WriteFile("A.PLD", "x")), FileStatus::kOk);
  EXPECT_EQ(handler(SIGINT), SIG_IGN);
  EXPECT_EQ(handler(SIGTERM), SIG_DFL);
  ::sigaction(SIGINT, &saved, nullptr);
}

}  // namespace
}  // namespace lobemap::testing
