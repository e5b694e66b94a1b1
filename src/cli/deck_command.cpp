/*
 * Builds an NEC input deck from a design file and command-line answers by replaying the
 * interactive dialogue's steps on its own records. CheckOptions first does every check that needs
 * no design (lengths, characters, which options must or must not come together) and gathers the
 * results in an Answers record. RunDeckCommand then reads the design and passes each answer to the
 * matching Take step on the settings, deck and pattern records that ResetNecInput prepared,
 * turning each refusal into a UsageError that names the option. The segment limit and the
 * driven-element range come from the design's element count, so those two are checked only after
 * the design is read. The deck is built, its frequency card is replaced when a sweep was given,
 * and the file is written only after every check has passed.
 */
#include "cli/deck_command.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/arguments.h"
#include "cli/cli_error.h"
#include "cli/input_file.h"
#include "cli/option_number.h"
#include "cli/write_output.h"
#include "core/number_text.h"
#include "core/run_time_error.h"
#include "necin/design_file_reader.h"
#include "necin/nec_deck.h"
#include "necin/nec_input_answers.h"
#include "necin/nec_input_settings.h"
#include "necout/pattern_set.h"

namespace lobemap {

namespace {

// What the dialogue's comment window and prompts let a person type.
constexpr int kMaxComments = 15;
// The longest text each kind of prompt takes: a comment line, a number such as a frequency or a
// height, and a count such as the segments or the driven element (two characters, so at most
// "99").
constexpr std::size_t kCommentLength = 50;
constexpr std::size_t kNumberLength = 8;
constexpr std::size_t kCountLength = 2;

// The value of a numeric option, held to the characters and length its
// prompt accepts.
std::string NumberOption(const std::string& name, const std::string& value,
                         std::size_t max_length) {
  // Only the characters and the length are checked here, not the form. An empty value passes and
  // is returned as is, which CheckOptions relies on for an absent --height; whether the text is a
  // usable number is left to the dialogue's Take steps.
  if (value.find_first_not_of(kNumberChars) != std::string::npos) {
    throw UsageError(name + ": '" + value + "' is not a number (digits, '.' and '-' only)");
  }
  if (value.size() > max_length) {
    throw UsageError(name + ": '" + value + "' is longer than " + std::to_string(max_length) +
                     " characters");
  }
  return value;
}

// One of the letters a one-letter prompt accepts; `letters` gives each upper
// case letter followed by its lower case ("EeHh").
std::string LetterOption(const std::string& name, const std::string& value,
                         std::string_view letters) {
  // For example, with "EeHh", "h" is accepted, while "x", "" and "EH" are refused with the message
  // "is not E|H".
  if (value.size() != 1 || letters.find(value[0]) == std::string_view::npos) {
    std::string choices;
    // Stepping by two picks only the upper-case letters, so "AaCcPp" lists its choices as "A|C|P".
    for (std::size_t i = 0; i < letters.size(); i += 2) {
      choices += (choices.empty() ? "" : "|") + std::string(1, letters[i]);
    }
    throw UsageError(name + ": '" + value + "' is not " + choices);
  }
  return value;
}

// The most frequencies the FR card's five-digit count field holds.
constexpr int kMaxSweepSteps = 9999;

// From and To are in MHz; Steps is the number of frequencies, including both ends.
struct Sweep {
  double From = 0, To = 0;
  int Steps = 0;
};

// "FROM,TO,STEPS": two frequencies in MHz, the lower first, and a whole
// number of frequencies from 2.
std::optional<Sweep> SweepOption(const std::optional<std::string>& given) {
  if (!given) return std::nullopt;
  const std::string& value = *given;
  const std::string rule = "--sweep: '" + value + "' is not FROM,TO,STEPS (MHz, MHz, a count)";
  const std::size_t first = value.find(',');
  // When the first comma is missing, the second search is skipped and npos carries through, so a
  // value with fewer than two commas is refused.
  const std::size_t second = first == std::string::npos ? first : value.find(',', first + 1);
  if (second == std::string::npos) throw UsageError(rule);
  // An empty field, as in "1,,3", has no digits, so DecimalNumber gives nothing and the whole
  // value is refused.
  const auto frequency = [&](std::size_t begin, std::size_t end) {
    const std::optional<double> mhz =
        DecimalNumber(std::string_view(value).substr(begin, end - begin));
    if (!mhz) throw UsageError(rule);
    return *mhz;
  };
  Sweep sweep;
  sweep.From = frequency(0, first);
  sweep.To = frequency(first + 1, second);
  const char* b = value.data() + second + 1;
  const char* e = value.data() + value.size();
  // from_chars takes no '+' and stops at the first character that is not a digit, so "+10", "10x"
  // and "3,4" are all refused by the check below; a count too large for an int sets ec.
  const auto result = std::from_chars(b, e, sweep.Steps);
  if (b == e || result.ec != std::errc() || result.ptr != e) throw UsageError(rule);
  // "14,14.35,8" passes; "0,14,8" and "14,14,3" are refused here, because the upper frequency must
  // be strictly above the lower.
  if (!(sweep.From > 0) || !(sweep.To > sweep.From) || !std::isfinite(sweep.To)) {
    throw UsageError("--sweep: the frequencies must be above 0, the lower first");
  }
  if (sweep.Steps < 2 || sweep.Steps > kMaxSweepSteps) {
    throw UsageError("--sweep: the number of frequencies must be from 2 to " +
                     std::to_string(kMaxSweepSteps));
  }
  return sweep;
}

// The count's text without leading blanks, so it can sit inside a message.
std::string CountText(int n) { return TrimLeft(NumberText(n, NumberForm::kInteger)); }

// The checked answers are kept as text, just as they were typed, so the Take steps receive the
// same strings a person would enter; OverGround is true when the height's value is not zero, and
// FrequencySweep is set only when --sweep was given.
struct Answers {
  std::vector<std::string> Comments;
  std::string Frequency, Segments, Driven;
  bool Kernel = false;
  std::string Height, Conductivity, Dielectric, Material;
  Plane PatternPlane = Plane::kE;
  bool OverGround = false;
  std::optional<Sweep> FrequencySweep;
};

// Every check that does not need the design.
Answers CheckOptions(const Arguments& a) {
  Answers ans;
  ans.Comments = a.Values("--comment");
  // The dialogue asks for at least one comment line; an empty one is a
  // comment card with no text.
  if (ans.Comments.empty()) ans.Comments.emplace_back();
  // Counted after the empty line was added, so zero lines become one and sixteen are refused.
  if (ans.Comments.size() > kMaxComments) {
    throw UsageError("--comment: at most " + std::to_string(kMaxComments) + " comment lines");
  }
  for (const std::string& c : ans.Comments) {
    if (c.size() > kCommentLength) {
      throw UsageError("--comment: '" + c + "' is longer than " + std::to_string(kCommentLength) +
                       " characters");
    }
    // Reading each byte as unsigned makes bytes above 127 positive, so they pass; only 0 to 31 and
    // 127 are refused.
    for (unsigned char ch : c) {
      if (ch < 32 || ch == 127) throw UsageError("--comment: holds a control character");
    }
  }
  ans.Frequency = NumberOption("--freq", a.Required("--freq", "MHZ"), kNumberLength);
  ans.FrequencySweep = SweepOption(a.Value("--sweep"));
  ans.Segments = NumberOption("--segments", a.Required("--segments", "N"), kCountLength);
  ans.Driven = NumberOption("--driven", a.Required("--driven", "K"), kCountLength);
  ans.Kernel = a.Has("--kernel");
  // An absent --height becomes empty text, and a height whose value is zero counts as free space,
  // so the ground options below are refused for it.
  ans.Height = NumberOption("--height", a.Value("--height").value_or(""), kNumberLength);
  ans.OverGround = NumericValue(ans.Height) != 0;
  // Conductivity and dielectric go together and only over ground. Each must be non-empty, because
  // NumberOption lets empty text through. The conductivity's own value is checked before the
  // missing --dielectric.
  if (a.Has("--conductivity")) {
    if (!ans.OverGround) throw UsageError("--conductivity: needs a --height above 0");
    ans.Conductivity = NumberOption("--conductivity", *a.Value("--conductivity"), kNumberLength);
    if (ans.Conductivity.empty()) throw UsageError("--conductivity: needs a number");
    if (!a.Has("--dielectric")) throw UsageError("--conductivity: needs --dielectric as well");
    ans.Dielectric = NumberOption("--dielectric", *a.Value("--dielectric"), kNumberLength);
    if (ans.Dielectric.empty()) throw UsageError("--dielectric: needs a number");
  } else if (a.Has("--dielectric")) {
    throw UsageError("--dielectric: needs --conductivity as well");
  }
  ans.PatternPlane =
      PlaneOfLetter(LetterOption("--plane", a.Value("--plane").value_or("E"), "EeHh"));
  // The default "E" is not refused over ground; only an explicit E (or e) is, and an explicit H
  // passes.
  if (ans.OverGround && ans.PatternPlane == Plane::kE && a.Has("--plane")) {
    throw UsageError("--plane: over ground the pattern is always the H-plane cut");
  }
  // Without --material, the material step receives empty text.
  ans.Material = a.Has("--material") ? LetterOption("--material", *a.Value("--material"), "AaCcPp")
                                     : std::string();
  return ans;
}

// Reads and checks the design: a file that does not parse, or that holds no elements, is refused,
// because the segment limit and the driven-element range both come from the element count.
DesignData ReadDesign(const Files& files, const std::string& path) {
  auto source = OpenInput(files, path);
  Result<DesignData> design = ReadDesignFile(*source);
  if (!design) throw FileError(path, "cannot be read as a design file");
  if (design->ElementCount < 1) throw FileError(path, "holds no elements");
  return *design;
}

}  // namespace

void RunDeckCommand(const std::vector<std::string>& args, Files& files) {
  const Arguments a(args, {{"--freq", true},
                           {"--segments", true},
                           {"--driven", true},
                           {"--kernel"},
                           {"--height", true},
                           {"--conductivity", true},
                           {"--dielectric", true},
                           {"--plane", true},
                           {"--material", true},
                           {"--comment", true, true},
                           {"--sweep", true},
                           {"-o", true}});
  // Exactly one name without an option is allowed: the design file.
  if (a.Names().size() != 1) throw UsageError("deck takes one design file");
  const std::string& input = a.Names()[0];
  // The output name and all the design-free checks come before the design is read, so a usage
  // mistake is reported without opening the input.
  const std::string output = a.Required("-o", "NAME.NEC");
  const Answers ans = CheckOptions(a);

  // The dialogue's steps, in its order, on its own records.
  NecInputSettings settings;
  NecDeck deck;
  PatternSet pattern;
  std::optional<Plane> plane;
  // Brings the three records to the dialogue's starting state before any answer; `plane` stays
  // empty until the height step decides it.
  ResetNecInput(settings, deck, pattern);
  for (std::size_t k = 0; k < ans.Comments.size(); ++k) {
    // Comment lines are numbered from 1, so the k-th entry goes to line k+1.
    settings.CommentLines(static_cast<int>(k) + 1) = CommentCard(ans.Comments[k]);
  }
  // The frequency is taken before the design is read, so a refused frequency is reported ahead of
  // any problem with the design file.
  if (!TakeFrequency(ans.Frequency, settings, pattern)) {
    throw UsageError("--freq: the frequency must be above 0");
  }

  const DesignData design = ReadDesign(files, input);
  settings.MaxSegments = MaxSegmentsFor(design.ElementCount);
  // The message shows the real upper bound, taken from the limit this design allows.
  const std::string segments_rule =
      "must be an odd whole number from 1 to " + CountText(LargestSegments(settings.MaxSegments));
  // An even count gets its own message, so the user learns that only oddness was wrong.
  switch (TakeSegments(ans.Segments, settings)) {
    case SegmentsAnswer::kAccepted:
      break;
    case SegmentsAnswer::kEven:
      throw UsageError("--segments: '" + ans.Segments + "' is not odd; it " + segments_rule);
    case SegmentsAnswer::kRefused:
      throw UsageError("--segments: '" + ans.Segments + "' " + segments_rule);
  }
  // For example, a three-element design accepts only 1, 2 or 3.
  if (!TakeDrivenElement(ans.Driven, design.ElementCount, settings)) {
    throw UsageError("--driven: '" + ans.Driven + "' must be a whole number from 1 to " +
                     CountText(design.ElementCount));
  }
  // The kernel step receives the same letter a person would type.
  TakeKernel(ans.Kernel ? "Y" : "N", settings);
  // There are three outcomes: refused (below 0), free space, where the user's plane is kept, or
  // over ground, where the conductivity step sets the plane.
  const HeightAnswer height = TakeHeight(ans.Height, settings, pattern);
  if (height == HeightAnswer::kRefused) {
    throw UsageError("--height: '" + ans.Height + "' is below 0: the wires would be underground");
  }
  if (height == HeightAnswer::kFreeSpace) {
    plane = ans.PatternPlane;
  } else if (ans.Conductivity.empty()) {
    // Over ground without --conductivity, the empty answer is passed, as when nothing is typed,
    // and the dielectric step is left out.
    TakeConductivity("", settings, plane);
  } else {
    if (TakeConductivity(ans.Conductivity, settings, plane) == ConductivityAnswer::kRefused) {
      throw UsageError("--conductivity: '" + ans.Conductivity + "' is below 0");
    }
    if (!TakeDielectric(ans.Dielectric, settings, plane)) {
      throw UsageError("--dielectric: '" + ans.Dielectric +
                       "' is below 1, the dielectric constant of empty space");
    }
  }
  TakeMaterial(ans.Material, settings);

  UnitFactors factors;
  try {
    // Each way above set the plane.
    BuildNecDeck(design, settings, pattern.FrequencyText, plane.value_or(Plane::kH), factors, deck);
  } catch (const RunTimeError& e) {
    // By this point every option has been checked, so a failure while building is blamed on a
    // value in the design file.
    throw FileError(input,
                    std::string("holds a value no deck can be built from (") + e.what() + ")");
  }
  // The sweep replaces only the frequency card after the build, so the build itself used the
  // single --freq frequency.
  if (ans.FrequencySweep)
    deck.FrequencyCard = SweepFrequencyCard(ans.FrequencySweep->From, ans.FrequencySweep->To,
                                            ans.FrequencySweep->Steps);
  // This is the only write, after every step that can throw, so a refused input leaves no output
  // file.
  WriteOutput(files, output, DeckFileText(deck));
}

}  // namespace lobemap
