/*
 * Checks ItemReader, which splits a ByteSource into items separated by commas and line ends,
 * trimming blanks and letting a leading quote take everything up to its closing quote. Items feeds
 * a whole MemorySource through ReadItem until it returns nullopt, and TrickleSource hands out a
 * few bytes per Read so line ends fall across reads. Further tests cover AtEnd, SearchFor, raw
 * ReadBlock and the cap on item length.
 */
#include "core/text_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobemap {
namespace {

// All items of a text, until the reader reports the end.
std::vector<std::string> Items(std::string_view text) {
  MemorySource source(text);
  ItemReader reader(source);
  std::vector<std::string> items;
  while (auto item = reader.ReadItem()) items.push_back(*item);
  return items;
}

// Hands out its data a few bytes at a time, so line ends fall across reads.
class TrickleSource final : public ByteSource {
 public:
  TrickleSource(std::string_view data, std::size_t step) : data_(data), step_(step) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // The smallest of the request, the step and what is left, so Read returns 0 once all data is
    // handed out.
    const std::size_t n = std::min({size, step_, data_.size() - pos_});
    data_.copy(buffer, n, pos_);
    pos_ += n;
    return n;
  }

 private:
  std::string_view data_;
  std::size_t step_;
  std::size_t pos_ = 0;
};

using V = std::vector<std::string>;

// A quote at an item's start takes everything to the closing quote, commas and line ends included,
// and the text after it up to the next comma or line end is dropped ("rest"); a quote later in an
// item stays a character. "" gives no items but "   " gives one empty one, and a lone CR ends an
// item, so "\r\r\n" gives an empty item between.
TEST(ItemReader, ItemRules) {
  struct Case {
    const char* Text;
    V Items;
  } cases[] = {
      {"", {}},
      {"abc", {"abc"}},
      {"  abc  \r\n", {"abc"}},
      {"\t x y \r\nz\r\n", {"x y", "z"}},
      {"a,b , c\r\n", {"a", "b", "c"}},
      {"a,\r\nb", {"a", "", "b"}},
      {"\r\n\r\nx", {"", "", "x"}},
      {"   ", {""}},
      {"  \"a, b\r\nc \" rest,next\r\nlast", {"a, b\r\nc ", "next", "last"}},
      {"\"unclosed, to the end", {"unclosed, to the end"}},
      {"x\"y\",z", {"x\"y\"", "z"}},
      {"a\rb", {"a", "b"}},
      {"a\r\r\nb", {"a", "", "b"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Items(c.Text), c.Items) << '"' << c.Text << '"';
}

TEST(ItemReader, BareLineFeedsReadLikeCrLf) {
  // A bare LF is read as CR LF everywhere, so the quoted "q\nq" gives the same item as "q\r\nq".
  const V crlf = Items("  one  \r\n\r\ntwo,three\r\n\"q\r\nq\"\r\n");
  EXPECT_EQ(Items("  one  \n\ntwo,three\n\"q\nq\"\n"), crlf);
  EXPECT_EQ(Items("\nx"), (V{"", "x"}));
  EXPECT_EQ(Items("a,\nb"), (V{"a", "", "b"}));
}

TEST(ItemReader, LineEndsAcrossReadBoundaries) {
  const std::string text = "ab\r\ncd\n\nef,gh\r\n\"i\nj\"\r\nk";
  const V expected = Items(text);
  // The quoted "i\nj" comes back as "i\r\nj": inside quotes too the bare LF turns into CR LF.
  ASSERT_EQ(expected, (V{"ab", "cd", "", "ef", "gh", "i\r\nj", "k"}));
  // Steps of 1 to 4 bytes cut the CR LF pairs, bare LFs and quotes at different offsets across
  // reads.
  for (std::size_t step = 1; step <= 4; ++step) {
    TrickleSource source(text, step);
    ItemReader reader(source);
    V items;
    while (auto item = reader.ReadItem()) items.push_back(*item);
    EXPECT_EQ(items, expected) << "step " << step;
  }
}

// AtEnd is true only once nothing follows the last item's line end; an extra CR LF first gives one
// more empty item.
TEST(ItemReader, AtEndAndFailedRead) {
  MemorySource source("x\r\n");
  ItemReader reader(source);
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadItem(), "x");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadItem(), std::nullopt);
  MemorySource extra("x\r\n\r\n");
  ItemReader reader2(extra);
  reader2.ReadItem();
  EXPECT_FALSE(reader2.AtEnd());
  EXPECT_EQ(reader2.ReadItem(), "");
  EXPECT_TRUE(reader2.AtEnd());
}

// SearchFor reads items until one contains the text, stores it trimmed and consumes it, so reading
// resumes after it; with no match left it returns false.
TEST(ItemReader, SearchConsumesTheFoundItem) {
  MemorySource source("one\r\n  the KEY here  \r\nafter\r\n");
  ItemReader reader(source);
  std::string found;
  ASSERT_TRUE(reader.SearchFor("KEY", &found));
  EXPECT_EQ(found, "the KEY here");
  EXPECT_EQ(reader.ReadItem(), "after");
  EXPECT_FALSE(reader.SearchFor("KEY"));
}

// A block counts characters as they stand, blanks and commas included, except that a bare LF reads
// as CR LF: "  a \n" gives the six characters "  a \r\n". With only a line end left, a block of
// three gives nullopt.
TEST(ItemReader, BlockTakesCharactersAsTheyStand) {
  for (const char* text : {"head\r\n  a \r\nb,c\r\n", "head\n  a \nb,c\n"}) {
    for (std::size_t step : {1, 3, 100}) {
      TrickleSource source(text, step);
      ItemReader reader(source);
      ASSERT_EQ(reader.ReadItem(), "head");
      EXPECT_EQ(reader.ReadBlock(6), "  a \r\n") << step;
      EXPECT_EQ(reader.ReadBlock(3), "b,c") << step;
      EXPECT_EQ(reader.ReadBlock(3), std::nullopt) << step;
    }
  }
  // A bare line feed split by the block's end still gives its LF next.
  MemorySource source("a\nb");
  ItemReader reader(source);
  // "a\n" is read as "a\r\n", so two characters end after the CR and the next block starts with
  // the LF.
  EXPECT_EQ(reader.ReadBlock(2), "a\r");
  EXPECT_EQ(reader.ReadBlock(2), "\nb");
}

// An item longer than kMaxItem keeps its first kMaxItem characters; the rest up to the line end is
// dropped, so the next item still reads whole.
TEST(ItemReader, LongItemKeepsItsStart) {
  std::string text(ItemReader::kMaxItem + 5000, 'x');
  text[0] = 'A';
  text += "\r\nnext";
  MemorySource source(text);
  ItemReader reader(source);
  const auto item = reader.ReadItem();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->size(), ItemReader::kMaxItem);
  EXPECT_EQ((*item)[0], 'A');
  EXPECT_EQ(reader.ReadItem(), "next");
}

}  // namespace
}  // namespace lobemap
