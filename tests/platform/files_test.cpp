// The PC's file services: the current directory, listing, changing directory,
// and writes that never leave a half-written file behind.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/e2e_session.h"

namespace lobemap::testing {
namespace {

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

TEST(Files, ChangeDirectoryReportsWhatWentWrong) {
  TempDirectory dir;
  std::filesystem::create_directory(dir.File("sub"));
  dir.Write("plain.txt", "x");
  Files files(dir.Path());
  EXPECT_EQ(files.ChangeDirectory("missing"), FileStatus::NotFound);
  EXPECT_EQ(files.ChangeDirectory("plain.txt"), FileStatus::NotFound);
  EXPECT_EQ(files.ChangeDirectory(""), FileStatus::NotFound);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path());
  EXPECT_EQ(files.ChangeDirectory("sub"), FileStatus::Ok);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path() + "/sub");
  EXPECT_EQ(files.ChangeDirectory(".."), FileStatus::Ok);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path());
  EXPECT_EQ(files.ChangeDirectory(dir.Path() + "/sub/"), FileStatus::Ok);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path() + "/sub");
}

TEST(Files, TildeStandsForTheHomeDirectory) {
  TempDirectory dir;
  Files files("/", dir.Path());
  EXPECT_EQ(files.ChangeDirectory("~"), FileStatus::Ok);
  EXPECT_EQ(files.CurrentDirectory(), dir.Path());
}

TEST(Files, WritesReplaceWholeFilesAndFailuresKeepTheOldOne) {
  TempDirectory dir;
  Files files(dir.Path());
  EXPECT_EQ(files.WriteFile("A.PLD", "first"), FileStatus::Ok);
  EXPECT_EQ(dir.Read("A.PLD"), "first");
  EXPECT_EQ(files.WriteFile("A.PLD", "second"), FileStatus::Ok);
  EXPECT_EQ(dir.Read("A.PLD"), "second");
  EXPECT_EQ(files.WriteFile("no/such/dir/A.PLD", "x"), FileStatus::NotFound);
  EXPECT_EQ(files.WriteFile(std::string(300, 'a') + ".PLD", "x"), FileStatus::BadName);
  files.SimulateWriteFailure(FileStatus::NoSpace);
  EXPECT_EQ(files.WriteFile("A.PLD", "third"), FileStatus::NoSpace);
  EXPECT_EQ(dir.Read("A.PLD"), "second");
  files.SimulateWriteFailure(std::nullopt);
  // No temporary file is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(Files, ReadsWhatWasWritten) {
  TempDirectory dir;
  Files files(dir.Path());
  ASSERT_EQ(files.WriteFile("T.OUT", "abc\r\n"), FileStatus::Ok);
  auto source = files.OpenRead("T.OUT");
  ASSERT_TRUE(source);
  char buf[16];
  EXPECT_EQ(source->Read(buf, sizeof buf), 5u);
  EXPECT_EQ(std::string(buf, 5), "abc\r\n");
  EXPECT_EQ(files.OpenRead("missing.OUT"), nullptr);
  EXPECT_EQ(files.OpenRead("."), nullptr) << "a directory is not a file";
}

}  // namespace
}  // namespace lobemap::testing
