/*
 * Builds the NEC input cards for a Yagi from DesignData and NecInputSettings and lays them out as
 * a file or a preview. BuildNecDeck fills the NecDeck slots, DeckPreviewLines fixes the card
 * order, and DeckFileText writes that same list with CR LF endings. Numbers go through NumberText,
 * so a value below 1 has no leading 0 and single-form values keep at most 7 significant digits.
 */
#include "necin/nec_deck.h"

#include <charconv>
#include <cstdio>

#include "core/floating_chars.h"
#include "core/number_text.h"
#include "core/run_time_error.h"

namespace lobemap {

namespace {

int CheckIndex(int index, int low, int high) {
  if (index < low || index > high) throw RunTimeError(error::kSubscriptOutOfRange);
  return index;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number of the design table; one beyond a double is the overflow error.
double Number(const std::optional<double>& value) {
  // An empty cell means the file's number was beyond a double; the error rises only when a wire
  // card needs that cell.
  if (!value) throw RunTimeError(error::kOverflow);
  return *value;
}

std::string SingleText(double value) { return Trim(NumberText(value, NumberForm::kSingle)); }

// The height of the wires: "0.0" in free space.
std::string HeightText(const NecInputSettings& settings) {
  return settings.HeightMetres ? SingleText(*settings.HeightMetres) : "0.0";
}

std::string WithPoint(std::string text) {
  if (text.find('.') == std::string::npos) text += ".0";
  return text;
}

std::string WireCard(const DesignData& design, const NecInputSettings& settings,
                     const UnitFactors& factors, int element) {
  // Element 1 sits at the origin of the boom whatever the file says.
  const std::string x =
      element == 1 ? std::string("0.0")
                   : SingleText(Number(design.DesignTable(2, element)) * factors.PositionFactor);
  const std::string y =
      SingleText(Number(design.DesignTable(1, element)) * factors.HalfLengthFactor);
  const std::string r = SingleText(Number(design.DesignTable(3, element)) * factors.RadiusFactor);
  const std::string segments = Trim(NumberText(settings.Segments, NumberForm::kDouble));
  const std::string tag = Trim(NumberText(element, NumberForm::kInteger));
  const std::string z = HeightText(settings);
  // Each element becomes a wire along Y from -y to +y at boom position x and height z; example:
  // code E, position 2, length 10, diameter 0.5, 21 segments and no height give
  // GW2,21,.6096,-1.524,0.0,.6096,1.524,0.0,.00635, for element 2.
  return "GW" + tag + "," + segments + "," + x + ",-" + y + "," + z + "," + x + "," + y + "," + z +
         "," + r + ",";
}

void AddLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

}  // namespace

// Comment slots start at 1; wire slots also accept 0, though building and preview use only 1
// upward.
std::string& NecDeck::CommentLines(int index) {
  return comment_lines_[CheckIndex(index, 1, kCommentSlots)];
}
const std::string& NecDeck::CommentLines(int index) const {
  return comment_lines_[CheckIndex(index, 1, kCommentSlots)];
}
std::string& NecDeck::WireCards(int index) { return wire_cards_[CheckIndex(index, 0, kWireSlots)]; }
const std::string& NecDeck::WireCards(int index) const {
  return wire_cards_[CheckIndex(index, 0, kWireSlots)];
}

// FrequencyLine, GeometryEndCard and EndCard are left as they are.
void NecDeck::Reset() {
  for (std::string& line : comment_lines_) line.clear();
  for (std::string& card : wire_cards_) card.clear();
  KernelCard.clear();
  GroundCard.clear();
  LoadingCard.clear();
  FrequencyCard.clear();
  ExcitationCard.clear();
  PatternCard.clear();
}

std::string SweepFrequencyCard(double from, double to, int steps) {
  // Ten significant digits: a step such as 0.35 / 7 prints as 0.05.
  const auto text = [](double value) {
    char buffer[64];
    const auto end =
        FormatDouble(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::general, 10);
    return std::string(buffer, end.ptr);
  };
  // Dividing by steps - 1 makes the last of the steps frequencies land on to; adding 0.0 turns a
  // -0.0 into 0.0 before printing.
  return "FR0," + std::to_string(steps) + ",0,0," + text(from) + "," +
         text((to - from) / (steps - 1)) + ",";
}

std::string FrequencyCommentLine(double frequency) {
  std::string number = NumberPicture(frequency, "####.###");
  // The picture drops the 0 of a value below 1 MHz; ".500 MHz" reads badly.
  const std::size_t point = number.find('.');
  // Example: a padded "    .500" becomes "   0.500", the dropped blank keeping the width; "-.500"
  // becomes "-0.500" and keeps its sign.
  if (point != std::string::npos && (point == 0 || !IsDigit(number[point - 1]))) {
    number.insert(point, 1, '0');
    if (number[0] == ' ') number.erase(0, 1);
  }
  return "CM              Frequency = " + number + " MHz";
}

std::string GroundCardOf(const NecInputSettings& settings) {
  switch (settings.GroundKind) {
    case NecInputSettings::Ground::kPerfect:
      return "GN1,0,0,0,";
    case NecInputSettings::Ground::kReal: {
      // A missing conductivity leaves its field empty; a given one gains ".0" when it has no
      // point, so 1 prints as 1.0 and 0.005 as .005.
      const std::string conductivity =
          settings.ConductivityMhosPerMetre
              ? WithPoint(NumberText(*settings.ConductivityMhosPerMetre, NumberForm::kSingle))
              : std::string();
      return "GN0,0,0,0," + TrimLeft(settings.DielectricText) + "," + TrimLeft(conductivity) + ",";
    }
    case NecInputSettings::Ground::kFreeSpace:
      break;
  }
  return "";
}

std::string LoadingCardOf(const NecInputSettings& settings) {
  if (!settings.WireSiemensPerMetre) return "";
  char text[32];
  // Example: 5.8e7 prints as 5.800E+07, giving LD5,0,0,0,5.800E+07,.
  std::snprintf(text, sizeof text, "%.3E", *settings.WireSiemensPerMetre);
  return "LD5,0,0,0," + std::string(text) + ",";
}

void BuildNecDeck(const DesignData& design, const NecInputSettings& settings,
                  const std::string& frequency_text, Plane plane, UnitFactors& factors,
                  NecDeck& deck) {
  // Runs first because each wire card reads factors; an unknown units code leaves the factors from
  // the previous call.
  SetUnitFactors(design, factors);
  for (int i = 1; i <= NecDeck::kCommentSlots; ++i) deck.CommentLines(i) = settings.CommentLines(i);
  // Slots above ElementCount keep their old cards and the preview lists wire slots up to the first
  // empty one, so only Reset drops the cards of a longer earlier design.
  for (int element = 1; element <= design.ElementCount; ++element) {
    deck.WireCards(element) = WireCard(design, settings, factors, element);
  }
  deck.FrequencyLine = FrequencyCommentLine(settings.Frequency);
  deck.KernelCard = settings.ExtendedKernel ? "EK" : "";
  deck.GroundCard = GroundCardOf(settings);
  deck.LoadingCard = LoadingCardOf(settings);
  deck.FrequencyCard = "FR0,1,0,0," + frequency_text + ",";
  deck.ExcitationCard = "EX0," + settings.DrivenTag + "," +
                        TrimLeft(NumberText(settings.FeedSegment, NumberForm::kDouble)) +
                        ",00,1.0,0.0,0.0,";
  // In NEC's RP layout the E-plane card takes 181 azimuth points, phi 0 to 180 in 1-degree steps
  // at theta 90; the H-plane card takes 181 elevation points, theta -90 to 90 at phi 0.
  deck.PatternCard =
      plane == Plane::kE ? "RP0,1,181,1001,90.0,0.0,0.0,1.0," : "RP0,181,1,1001,-90.0,0.0,1.0,0.0,";
}

std::string DeckFileText(const NecDeck& deck) {
  std::string text;
  for (const PreviewLine& line : DeckPreviewLines(deck)) AddLine(text, line.Text);
  return text;
}

// The preview is built from the same list as the file, so it shows the file
// card for card.
std::vector<PreviewLine> DeckPreviewLines(const NecDeck& deck) {
  std::vector<PreviewLine> lines;
  for (int i = 1; i <= NecDeck::kCommentSlots && !deck.CommentLines(i).empty(); ++i) {
    lines.push_back({deck.CommentLines(i)});
  }
  lines.push_back({deck.FrequencyLine});
  lines.push_back({"CE"});
  // Wire cards are the only lines marked with true.
  for (int i = 1; i <= NecDeck::kWireSlots && !deck.WireCards(i).empty(); ++i) {
    lines.push_back({deck.WireCards(i), true});
  }
  lines.push_back({deck.GeometryEndCard});
  // Kernel, ground and loading cards are left out when empty; the frequency, excitation, pattern
  // and end cards are always listed, even empty.
  for (const std::string* card : {&deck.KernelCard, &deck.GroundCard, &deck.LoadingCard}) {
    if (!card->empty()) lines.push_back({*card});
  }
  for (const std::string* card :
       {&deck.FrequencyCard, &deck.ExcitationCard, &deck.PatternCard, &deck.EndCard}) {
    lines.push_back({*card});
  }
  return lines;
}

}  // namespace lobemap
