// The end of a key script: a session ends as after Ctrl+C, while a script
// that is still being written lets the virtual time pass and goes on.
#include "platform/headless/headless_front_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/pc/pc.h"

namespace lobemap {
namespace {

// A script that grows while it is read.
class GrowingScript final : public ByteSource {
 public:
  explicit GrowingScript(std::string* text) : text_(text) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, text_->size() - pos_);
    text_->copy(buffer, n, pos_);
    pos_ += n;
    return n;
  }

 private:
  // Points at the test's own string, which must outlive the script so that later appends are seen.
  std::string* text_;
  std::size_t pos_ = 0;
};

TEST(KeyScriptReader, AGrowingScriptGoesOnAfterItsEnd) {
  std::string text = "key a\n";
  KeyScriptReader reader(std::make_unique<GrowingScript>(&text));
  ASSERT_TRUE(*reader.Next());
  // An empty optional here means no command yet, not an error: the reader has reached the current
  // end of the text.
  EXPECT_FALSE(*reader.Next());
  text += "# a comment\ntype b\n";
  const auto next = reader.Next();
  ASSERT_TRUE(next && *next);
  EXPECT_EQ((*next)->Keys.at(0).Ch, 'b');
  EXPECT_EQ((*next)->Line, 3) << "lines are counted on";
  EXPECT_FALSE(*reader.Next());
}

TEST(HeadlessFrontEnd, AtTheEndOfTheScriptASessionBreaksAndAGrowingScriptWaits) {
  using ScriptEnd = HeadlessFrontEnd::ScriptEnd;
  for (const ScriptEnd at_end : {ScriptEnd::kBreak, ScriptEnd::kAwaitMore}) {
    SCOPED_TRACE(at_end == ScriptEnd::kBreak ? "break" : "await more");
    std::string text = "key a\n";
    HeadlessFrontEnd front(KeyScriptReader(std::make_unique<GrowingScript>(&text)), Files(),
                           1700000000, at_end);
    Pc pc(front, Files());
    int breaks = 0;
    // No help handler is given; the second handler counts the breaks that end the session.
    pc.SetKeyTraps(nullptr, [&] { ++breaks; });
    EXPECT_EQ(pc.NextEvent().Pressed.Ch, 'a');
    const double start = front.Clock();
    // Past the end of the script each event is a tick while the virtual clock moves on.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pc.NextEvent().What, Event::Kind::kTick);
    EXPECT_NEAR(front.Clock() - start, 0.3, 1e-9) << "a wait of a tenth of a second each";
    text += "key b\n";
    if (at_end == ScriptEnd::kBreak) {
      // In kBreak mode each of the three ticks raised a break, and the script counts as done, so
      // the appended "key b" is never read.
      EXPECT_EQ(breaks, 3);
      EXPECT_TRUE(front.ScriptDone());
      try {
        pc.NextEvent();
        ADD_FAILURE() << "the session went on";
      } catch (const ProgramExit& e) {
        EXPECT_EQ(e.Status, 0);
      }
    } else {
      EXPECT_EQ(breaks, 0);
      // In kAwaitMore mode the line appended after the end is read like any other.
      EXPECT_EQ(pc.NextEvent().Pressed.Ch, 'b');
      EXPECT_FALSE(front.ScriptDone());
    }
  }
}

}  // namespace
}  // namespace lobemap
