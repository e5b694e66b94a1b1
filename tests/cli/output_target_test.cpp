// What every writer of the command line does with its -o target: the same
// safe writes for plot data, decks and pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_rig.h"

namespace lobemap::testing {
namespace {

namespace fs = std::filesystem;

using OutputTarget = CliTest;

// The arguments of each writer with the output `name`.
std::vector<std::vector<std::string>> WritersTo(const std::string& name) {
  // The render entries give -o before the input file and the others after it; the deck entry reads
  // EXAMPLE.INP, so every test using these must copy that design as well as Y3REAL.OUT.
  return {
      {"pld", "Y3REAL.OUT", "-o", name},
      {"render", "-o", name, "Y3REAL.OUT"},
      {"render", "--mode", "9", "-o", name, "Y3REAL.OUT"},
      {"deck", "EXAMPLE.INP", "--freq", "14.2", "--segments", "11", "--driven", "2", "-o", name}};
}

TEST_F(OutputTarget, OneThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
  Copy({"nec2/Y3REAL.OUT", "designs/EXAMPLE.INP"});
  // Under POSIX, opening a FIFO for writing with no reader blocks, so this test only finishes if
  // each writer refuses the pipe before it opens it.
  ASSERT_EQ(::mkfifo(dir_.File("fifo").c_str(), 0600), 0);
  fs::create_directory(dir_.File("dir"));
  // The link points at the pipe, so a writer that follows links still meets a file that is not
  // regular and must refuse it too.
  fs::create_symlink("fifo", dir_.File("link"));
  // Taken before the twelve refused runs (three targets times four writers), so the final
  // comparison shows that none of them left a temporary or partial file behind.
  const std::vector<std::string> before = Listing();
  for (const char* target : {"fifo", "dir", "link"}) {
    for (const auto& args : WritersTo(target)) {
      ExpectRefused(Run(args),
                    {args, 1, std::string(target) + ": cannot be written (not a regular file)"});
    }
  }
  EXPECT_TRUE(fs::is_fifo(dir_.File("fifo")));
  EXPECT_TRUE(fs::is_symlink(dir_.File("link")));
  EXPECT_TRUE(fs::is_empty(dir_.File("dir")));
  EXPECT_EQ(Listing(), before);
}

// Each writer in turn writes through a link into private/file; the file, its link and its mode are
// reset before every run.
TEST_F(OutputTarget, LinksAreFollowedAndModesKept) {
  Copy({"nec2/Y3REAL.OUT", "designs/EXAMPLE.INP"});
  fs::create_directory(dir_.File("private"));
  for (const auto& args : WritersTo("link")) {
    dir_.Write("private/file", "old");
    ::chmod(dir_.File("private/file").c_str(), 0600);
    fs::remove(dir_.File("link"));
    fs::create_symlink("private/file", dir_.File("link"));
    ASSERT_EQ(Run(args).Status, 0) << args[0];
    EXPECT_NE(dir_.Read("private/file"), "old") << args[0];
    EXPECT_TRUE(fs::is_symlink(dir_.File("link"))) << args[0];
    EXPECT_EQ(fs::status(dir_.File("private/file")).permissions(), fs::perms(0600)) << args[0];
    // The entry read from private must be file; a temporary left beside the link's target could be
    // the entry returned instead.
    EXPECT_EQ(fs::directory_iterator(dir_.File("private"))->path().filename(), "file");
  }
}

TEST_F(OutputTarget, APictureIgnoresALinkPlantedBesideItsTarget) {
  Copy({"nec2/Y3REAL.OUT"});
  dir_.Write("victim", "private");
  // A link sits under the name out.png.tmp, pointing at victim; the render must not write through
  // it, so victim keeps its text while out.png is still made.
  fs::create_symlink("victim", dir_.File("out.png.tmp"));
  ASSERT_EQ(Run({"render", "-o", "out.png", "Y3REAL.OUT"}).Status, 0);
  EXPECT_EQ(dir_.Read("victim"), "private");
  EXPECT_TRUE(dir_.Exists("out.png"));
}

TEST_F(OutputTarget, NamesOfUpTo255CharactersWork) {
  Copy({"nec2/Y3REAL.OUT", "designs/EXAMPLE.INP"});
  // 255 characters is the usual longest file name on Linux file systems, so each writer must cope
  // with a target name at that limit.
  for (const auto& args : WritersTo(std::string(255, 'n'))) {
    // Removed before each writer so that the Exists check shows this writer made the file, not an
    // earlier one.
    fs::remove(dir_.File(std::string(255, 'n')));
    const CliRun run = Run(args);
    EXPECT_EQ(run.Status, 0) << args[0] << run.Err;
    EXPECT_TRUE(dir_.Exists(std::string(255, 'n'))) << args[0];
  }
}

}  // namespace
}  // namespace lobemap::testing
