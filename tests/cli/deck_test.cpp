// lobemap deck writes the deck the "Create NEC Input File" dialogue writes for
// the same design and answers, and refuses what the dialogue refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_rig.h"

namespace lobemap::testing {
namespace {

using Deck = CliTest;

// The wires all sit at z 10.55609, about half of the roughly 21.11 m wavelength at 14.2 MHz, which
// matches --height 0.5. With a height given, a GN1 card is written, material A adds the LD5 card,
// and EX0,2 feeds the second element.
TEST_F(Deck, WorkedExampleOverPerfectGround) {
  Copy({"designs/EXAMPLE.INP"});
  const CliRun run =
      Run({"deck", "EXAMPLE.INP", "--comment", "TEST RUN1", "--freq", "14.2", "--segments", "11",
           "--driven", "2", "--height", "0.5", "--material", "A", "-o", "EXAMPLE.NEC"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out + run.Err, "");
  // Comments are centred about column 28 with 26 blanks less half the length. "TEST RUN1" has 9
  // characters, so 26 - 4 = 22 blanks follow CM.
  EXPECT_EQ(dir_.Read("EXAMPLE.NEC"),
            "CM                      TEST RUN1\r\n"
            "CM              Frequency =   14.200 MHz\r\n"
            "CE\r\n"
            "GW1,11,0.0,-2.65176,10.55609,0.0,2.65176,10.55609,.00635,\r\n"
            "GW2,11,1.9812,-2.52984,10.55609,1.9812,2.52984,10.55609,.00635,\r\n"
            "GW3,11,4.20624,-2.42316,10.55609,4.20624,2.42316,10.55609,.00635,\r\n"
            "GE0\r\n"
            "GN1,0,0,0,\r\n"
            "LD5,0,0,0,4.310E+07,\r\n"
            "FR0,1,0,0,14.2,\r\n"
            "EX0,2,6,00,1.0,0.0,0.0,\r\n"
            "RP0,181,1,1001,-90.0,0.0,1.0,0.0,\r\n"
            "EN\r\n");
}

// Without --height, the wires lie at z 0.0 and no GN card appears. --kernel writes EK, and
// material P writes no LD card.
TEST_F(Deck, FreeSpaceTakesThePlaneAndNoGround) {
  Copy({"designs/EXAMPLE.INP"});
  ASSERT_EQ(Run({"deck", "EXAMPLE.INP", "--freq", "14.2", "--segments", "11", "--driven", "1",
                 "--kernel", "--material", "p", "-o", "E.NEC"})
                .Status,
            0);
  // No comment given is the dialogue's empty comment line; plane E by default.
  EXPECT_EQ(dir_.Read("E.NEC"), "CM" + std::string(26, ' ') +
                                    "\r\n"
                                    "CM              Frequency =   14.200 MHz\r\n"
                                    "CE\r\n"
                                    "GW1,11,0.0,-2.65176,0.0,0.0,2.65176,0.0,.00635,\r\n"
                                    "GW2,11,1.9812,-2.52984,0.0,1.9812,2.52984,0.0,.00635,\r\n"
                                    "GW3,11,4.20624,-2.42316,0.0,4.20624,2.42316,0.0,.00635,\r\n"
                                    "GE0\r\n"
                                    "EK\r\n"
                                    "FR0,1,0,0,14.2,\r\n"
                                    "EX0,1,6,00,1.0,0.0,0.0,\r\n"
                                    "RP0,1,181,1001,90.0,0.0,0.0,1.0,\r\n"
                                    "EN\r\n");
  // Height 0 writes no GN card. Plane H gives the same RP card as the run over ground, starting at
  // -90.0 with 181 steps in the first count.
  ASSERT_EQ(Run({"deck", "EXAMPLE.INP", "--freq", "14.2", "--segments", "11", "--driven", "1",
                 "--height", "0", "--plane", "h", "-o", "H.NEC"})
                .Status,
            0);
  const std::string h = dir_.Read("H.NEC");
  EXPECT_NE(h.find("\r\nRP0,181,1,1001,-90.0,0.0,1.0,0.0,\r\n"), std::string::npos) << h;
  EXPECT_EQ(h.find("GN"), std::string::npos) << h;
}

// The dialogue's keys for a design (n-th in the list), comment lines and the
// answers to its prompts in order, ending with the proposed file name.
std::string DialogueKeys(int list_position, const std::vector<std::string>& comments,
                         const std::vector<std::string>& answers) {
  // The script presses F8 and then moves Down list_position - 1 times, so the first design in the
  // list needs no Down.
  std::string keys = "key F8\n";
  for (int i = 1; i < list_position; ++i) keys += "key Down\n";
  keys += "key Enter\n";
  for (std::size_t i = 0; i < comments.size(); ++i) {
    // An empty comment sends only Enter, which leaves a blank comment line.
    if (!comments[i].empty()) keys += "type " + comments[i] + "\n";
    keys += "key Enter\n";
    // Enter keeps adding comments. After the last comment, Tab then Enter ends the list.
    keys += i + 1 < comments.size() ? "key Enter\n" : "key Tab\nkey Enter\n";  // Another? YES/NO
  }
  for (const std::string& a : answers)
    keys += (a.empty() ? "" : "type " + a + "\n") + "key Enter\n";
  return keys + "key Space\nkey Enter\n";  // past the preview; the proposed name
}

TEST_F(Deck, SameDeckAsTheDialogue) {
  // Listed as EXAMPLE.INP, YAGI3.INP, YAGI5M.INP, ZSWEEP.INP (the same as
  // YAGI5M.INP: each dialogue writes a deck of its own name).
  Copy({"designs/EXAMPLE.INP", "designs/YAGI3.INP", "designs/YAGI5M.INP"});
  // The copy is listed fourth. It gives the sweep case its own design name, so its dialogue deck
  // does not overwrite YAGI5M.NEC.
  dir_.Write("ZSWEEP.INP", dir_.Read("YAGI5M.INP"));
  struct Case {
    const char* Design;
    int Position;
    std::vector<std::string> Comments;
    std::vector<std::string> Answers;  // frequency, sweep, segments, driven, kernel, height, ...
    std::vector<std::string> Options;
  };
  // Each case pairs the dialogue answers with the options that should give the same deck. In
  // ZSWEEP the blank answer after height 1.5 means no --conductivity or --dielectric. The sweep
  // answer 11,1 becomes 28.4 ± 0.5 with 11 steps.
  const Case cases[] = {
      {"YAGI5M",
       3,
       {"FIVE ELEMENTS", "FINITE GROUND"},
       {"28.4", "", "29", "2", "y", "1.5", "5", "13", "c"},
       {"--comment", "FIVE ELEMENTS", "--comment", "FINITE GROUND", "--freq", "28.4", "--segments",
        "29", "--driven", "2", "--kernel", "--height", "1.5", "--conductivity", "5", "--dielectric",
        "13", "--material", "c"}},
      // A sweep of 11 frequencies over 1 MHz about 28.4.
      {"ZSWEEP",
       4,
       {"SWEPT"},
       {"28.4", "11,1", "29", "2", "y", "1.5", "", "c"},
       {"--comment", "SWEPT", "--freq", "28.4", "--sweep", "27.9,28.9,11", "--segments", "29",
        "--driven", "2", "--kernel", "--height", "1.5", "--material", "c"}},
      {"YAGI3",
       2,
       {""},
       {"7", "", "9", "3", "n", "", "h", ""},
       {"--freq", "7", "--segments", "9", "--driven", "3", "--plane", "H"}},
      {"EXAMPLE",
       1,
       {"PERFECT"},
       {"14.15", "", "1", "1", "N", ".25", "", "a"},
       {"--comment", "PERFECT", "--freq", "14.15", "--segments", "1", "--driven", "1", "--height",
        ".25", "--material", "A"}},
  };
  for (const Case& c : cases) {
    const std::string design(c.Design);
    // The interactive session runs in the same directory and saves its deck under the proposed
    // name, design + ".NEC".
    RunSession(DialogueKeys(c.Position, c.Comments, c.Answers), dir_);
    ASSERT_TRUE(dir_.Exists(design + ".NEC")) << design;
    std::vector<std::string> args = {"deck", design + ".INP", "-o", "CLI.NEC"};
    args.insert(args.end(), c.Options.begin(), c.Options.end());
    const CliRun run = Run(args);
    ASSERT_EQ(run.Status, 0) << design << run.Err;
    // The two decks are compared byte for byte. Each pass overwrites CLI.NEC, so every comparison
    // sees only this case's output.
    EXPECT_EQ(dir_.Read("CLI.NEC"), dir_.Read(design + ".NEC")) << design;
  }
}

// Fifteen lines and fifty characters are the limits accepted here. RefusedAnswers shows 16 lines
// and 51 characters being refused.
TEST_F(Deck, FifteenCommentLinesOfFiftyCharacters) {
  Copy({"designs/YAGI3.INP"});
  std::vector<std::string> args = {"deck", "YAGI3.INP", "--freq", "14", "--segments",
                                   "3",    "--driven",  "1",      "-o", "C.NEC"};
  const std::string text(50, 'C');
  for (int i = 0; i < 15; ++i) args.insert(args.end(), {"--comment", text});
  ASSERT_EQ(Run(args).Status, 0);
  const std::string deck = dir_.Read("C.NEC");
  // Centred about column 28: 26 blanks less half the length.
  std::size_t lines = 0;
  // With 50 characters, 26 - 25 leaves one blank, so each line reads "CM " plus the text. Moving
  // at forward by one after each hit counts every occurrence once.
  for (std::size_t at = 0; (at = deck.find("CM " + text + "\r\n", at)) != std::string::npos; ++at)
    ++lines;
  EXPECT_EQ(lines, 15u);
}

// The single-frequency deck is the reference, and the swept deck may differ from it only in the FR
// card.
TEST_F(Deck, SweepWritesTheFrequencyCardOnly) {
  Copy({"designs/EXAMPLE.INP"});
  const std::vector<std::string> args = {"deck",       "EXAMPLE.INP", "--freq",   "14.2",
                                         "--segments", "11",          "--driven", "2",
                                         "--height",   "0.5",         "-o",       "ONE.NEC"};
  ASSERT_EQ(Run(args).Status, 0);
  std::vector<std::string> swept = args;
  swept.back() = "SWEEP.NEC";
  swept.insert(swept.end(), {"--sweep", "14,14.35,8"});
  const CliRun run = Run(swept);
  ASSERT_EQ(run.Status, 0) << run.Err;
  // 0.35 / 7 is 0.04999999999999994 in binary: the card says 0.05.
  std::string expected = dir_.Read("ONE.NEC");
  const std::string single = "FR0,1,0,0,14.2,";
  ASSERT_NE(expected.find(single), std::string::npos);
  // Eight frequencies from 14 to 14.35 span 7 steps, so the card gives the count 8, the start 14
  // and a step of 0.35 / 7.
  expected.replace(expected.find(single), single.size(), "FR0,8,0,0,14,0.05,");
  EXPECT_EQ(dir_.Read("SWEEP.NEC"), expected);
}

TEST_F(Deck, RefusedAnswers) {
  Copy({"designs/YAGI5M.INP"});  // 5 elements: at most 29 segments (odd)
  dir_.Write("EMPTY.INP", "");
  const std::vector<std::string> before = Listing();
  const std::vector<std::string> base = {"deck", "YAGI5M.INP", "-o", "X.NEC"};
  // These three options are valid on their own for a 5-element design: 11 segments is odd and no
  // more than 29, and element 2 exists.
  const std::vector<std::string> ok = {"--freq", "28.4", "--segments", "11", "--driven", "2"};
  // with appends extra after the valid options, or alone when keep_ok is false. That way each case
  // fails on exactly one named problem, and the missing-option cases can leave one option out.
  auto with = [&](std::vector<std::string> extra, bool keep_ok = true) {
    std::vector<std::string> args = base;
    if (keep_ok) args.insert(args.end(), ok.begin(), ok.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  // This builds 16 comment options, one more than the limit.
  const std::vector<std::string> more_than_15 = [] {
    std::vector<std::string> v;
    for (int i = 0; i < 16; ++i) v.insert(v.end(), {"--comment", "X"});
    return v;
  }();
  // Argument refusals return 2 and file refusals return 1. The order of the checks shows in the
  // messages: '10' fails the odd test before the range test, an empty --segments is called not
  // odd, and the odd '31' and '-3' fail only the range.
  const Refusal cases[] = {
      {{"deck", "-o", "X.NEC", "--freq", "28.4", "--segments", "11", "--driven", "2"},
       2,
       "deck takes one design file"},
      {with({"--segments", "11", "--driven", "2"}, false), 2, "missing --freq MHZ"},
      {with({"--freq", "28.4", "--driven", "2"}, false), 2, "missing --segments N"},
      {with({"--freq", "28.4", "--segments", "11"}, false), 2, "missing --driven K"},
      {{"deck", "YAGI5M.INP", "--freq", "28.4", "--segments", "11", "--driven", "2"},
       2,
       "missing -o NAME.NEC"},
      {with({"--freq", "0", "--segments", "11", "--driven", "2"}, false), 2,
       "--freq: the frequency must be above 0"},
      {with({"--freq", "-14.2", "--segments", "11", "--driven", "2"}, false), 2,
       "--freq: the frequency must be above 0"},
      {with({"--freq", "14,2", "--segments", "11", "--driven", "2"}, false), 2,
       "--freq: '14,2' is not a number"},
      {with({"--freq", "123456789", "--segments", "11", "--driven", "2"}, false), 2,
       "longer than 8 characters"},
      {with({"--freq", "28.4", "--segments", "10", "--driven", "2"}, false), 2,
       "--segments: '10' is not odd"},
      {with({"--freq", "28.4", "--segments", "", "--driven", "2"}, false), 2,
       "--segments: '' is not odd"},
      {with({"--freq", "28.4", "--segments", "31", "--driven", "2"}, false), 2,
       "--segments: '31' must be an odd whole number from 1 to 29"},
      {with({"--freq", "28.4", "--segments", "-3", "--driven", "2"}, false), 2,
       "--segments: '-3' must be an odd whole number from 1 to 29"},
      {with({"--freq", "28.4", "--segments", "11", "--driven", "6"}, false), 2,
       "--driven: '6' must be a whole number from 1 to 5"},
      {with({"--freq", "28.4", "--segments", "11", "--driven", "0"}, false), 2,
       "--driven: '0' must be"},
      {with({"--conductivity", "5", "--dielectric", "13"}), 2,
       "--conductivity: needs a --height above 0"},
      {with({"--height", "0", "--conductivity", "5", "--dielectric", "13"}), 2,
       "--conductivity: needs a --height above 0"},
      {with({"--height", ".5", "--conductivity", "5"}), 2, "--conductivity: needs --dielectric"},
      {with({"--height", ".5", "--dielectric", "13"}), 2, "--dielectric: needs --conductivity"},
      {with({"--height", ".5", "--conductivity", "", "--dielectric", "13"}), 2,
       "--conductivity: needs a number"},
      {with({"--height", ".5", "--conductivity", "5", "--dielectric", ""}), 2,
       "--dielectric: needs a number"},
      {with({"--height", ".5", "--plane", "E"}), 2, "--plane: over ground"},
      {with({"--height", "-1"}), 2, "--height: '-1' is below 0"},
      {with({"--height", ".5", "--conductivity", "-5", "--dielectric", "13"}), 2,
       "--conductivity: '-5' is below 0"},
      {with({"--height", ".5", "--conductivity", "5", "--dielectric", "0"}), 2,
       "--dielectric: '0' is below 1"},
      {with({"--height", ".5", "--conductivity", "5", "--dielectric", "-2"}), 2,
       "--dielectric: '-2' is below 1"},
      {with({"--plane", "X"}), 2, "--plane: 'X' is not E|H"},
      {with({"--material", "Z"}), 2, "--material: 'Z' is not A|C|P"},
      {with({"--kernel=yes"}), 2, "--kernel: takes no value"},
      {with(more_than_15), 2, "--comment: at most 15 comment lines"},
      {with({"--comment", std::string(51, 'x')}), 2, "is longer than 50 characters"},
      {with({"--comment", "tab\there"}), 2, "--comment: holds a control character"},
      {with({"--sweep", "28,29"}), 2, "--sweep: '28,29' is not FROM,TO,STEPS"},
      {with({"--sweep", "28,29,5,"}), 2, "is not FROM,TO,STEPS"},
      {with({"--sweep", "28,,5"}), 2, "is not FROM,TO,STEPS"},
      {with({"--sweep", "28,29,2.5"}), 2, "is not FROM,TO,STEPS"},
      {with({"--sweep", "29,28,5"}), 2,
       "--sweep: the frequencies must be above 0, the lower first"},
      {with({"--sweep", "0,28,5"}), 2, "the frequencies must be above 0"},
      {with({"--sweep", "28,29,1"}), 2,
       "--sweep: the number of frequencies must be from 2 to 9999"},
      {with({"--sweep", "28,29,10000"}), 2, "from 2 to 9999"},
      {{"deck", "NONE.INP", "-o", "X.NEC", "--freq", "28.4", "--segments", "11", "--driven", "2"},
       1,
       "NONE.INP: no such file"},
      {{"deck", "EMPTY.INP", "-o", "X.NEC", "--freq", "28.4", "--segments", "11", "--driven", "2"},
       1,
       "EMPTY.INP: cannot be read as a design file"},
  };
  // NONE.INP and EMPTY.INP are in the table, so a missing and an unreadable design both give
  // status 1.
  for (const Refusal& r : cases) ExpectRefused(Run(r.Args), r);
  // All options here are valid, so only the simulated write failure refuses the command, and its
  // reason is shown in parentheses.
  ExpectRefused(Run(with({}), [](Files& f) { f.SimulateWriteFailure(FileStatus::kPermission); }),
                {{}, 1, "X.NEC: cannot be written (permission denied)"});
  // The listing is still the same as before, so neither a refused command nor the failed write
  // left X.NEC behind.
  EXPECT_EQ(Listing(), before);
}

}  // namespace
}  // namespace lobemap::testing
