/*
 * Turns each answer of the NEC input dialogue into values in NecInputSettings, and refuses answers
 * that are out of range. ResetNecInputSettings starts a pass. TakeFrequency must run before
 * TakeSweep, which checks the sweep's low end against Frequency, and before TakeHeight, which
 * scales by the wavelength. MaxSegments must be set before TakeSegments. Perfect ground, or an
 * accepted dielectric, forces the caller's plane to H.
 */
#include "necin/nec_input_answers.h"

#include <cmath>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace lobemap {

namespace {

// 299.7929 and the other constants of the dialogue were single precision.
constexpr double kSpeedOfLight = 299.7929f;
constexpr double kSegmentBudget = 150.0f;
// Stored from a float literal, so converting millimhos carries single-precision rounding of 0.001.
constexpr double kMillimhos = 0.001f;
constexpr double kAluminiumSiemensPerMetre = 4.31e7;
constexpr double kCopperSiemensPerMetre = 5.8e7;

// Only ASCII letters change, so the result does not depend on the locale.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// "14" becomes "14.0" and "14.2" is unchanged, so the cards always show a decimal point.
std::string WithPoint(std::string_view text) {
  std::string out(text);
  if (out.find('.') == std::string::npos) out += ".0";
  return out;
}

bool IsWhole(double value) { return std::floor(value) == value; }

}  // namespace

void ResetNecInputSettings(NecInputSettings& settings, NecDeck& deck) {
  settings.SweepCount = 0;
  settings.SweepSpanMhz = 0;
  for (int i = 1; i <= NecInputSettings::kCommentSlots; ++i) settings.CommentLines(i).clear();
  settings.GroundKind = NecInputSettings::Ground::kFreeSpace;
  settings.HeightMetres.reset();
  settings.ConductivityMhosPerMetre.reset();
  settings.DielectricText.clear();
  deck.Reset();
}

std::string CommentCard(std::string_view text) {
  // A 20-character text gives half 10 and 16 blanks, so it fills columns 19 to 38. Texts of 52 or
  // more characters get no blanks.
  const int half = RoundToInt16(static_cast<double>(text.size()) / 2.0);
  const int blanks = half < 26 ? 26 - half : 0;
  return "CM" + std::string(blanks, ' ') + std::string(text);
}

std::string FrequencyAnswerText(std::string_view answer) { return WithPoint(answer); }

double WavelengthOf(double mhz) { return kSpeedOfLight / mhz; }

std::int16_t MaxSegmentsFor(std::int16_t element_count) {
  // For 4 elements, 150 / 4 = 37.5, which floors to 37.
  return static_cast<std::int16_t>(std::floor(Divide(kSegmentBudget, element_count)));
}

int LargestSegments(int max_segments) {
  // 37 stays 37, and 38 drops to 37, because only odd counts put the feed on a middle segment.
  return max_segments % 2 == 0 ? max_segments - 1 : max_segments;
}

std::string SegmentsPrompt(int max_segments) {
  return "No. of Segments/Ele. (Max =" +
         NumberText(LargestSegments(max_segments), NumberForm::kInteger) + ")";
}

std::string DrivenElementPrompt(int element_count) {
  return "Element # to be Driven (1-" + TrimLeft(NumberText(element_count, NumberForm::kInteger)) +
         ")";
}

SegmentsAnswer TakeSegments(std::string_view answer, NecInputSettings& settings) {
  settings.Segments = NumericValue(answer);
  // Evenness is tested first, so 0 is reported as even rather than refused.
  if (IsWhole(settings.Segments / 2)) return SegmentsAnswer::kEven;
  if (!IsWhole(settings.Segments)) return SegmentsAnswer::kRefused;
  // For 7 segments, floor(3.5) + 1 = 4, the middle one. This is set even when the range check
  // below then refuses the count.
  settings.FeedSegment = std::floor(settings.Segments / 2) + 1;
  if (settings.Segments > 0 && settings.Segments <= settings.MaxSegments) {
    return SegmentsAnswer::kAccepted;
  }
  return SegmentsAnswer::kRefused;
}

bool TakeDrivenElement(std::string_view answer, int element_count, NecInputSettings& settings) {
  if (answer.empty()) return false;
  int value = 0;
  // Digits only. Stopping as soon as the value passes the element count also keeps it from
  // overflowing. With 10 elements, "007" is accepted and DrivenTag keeps "007".
  for (char c : answer) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > element_count) return false;
  }
  // An answer of all zeros is refused.
  if (value < 1) return false;
  settings.DrivenTag = std::string(answer);
  return true;
}

bool TakeKernel(std::string_view answer, NecInputSettings& settings) {
  if (answer.empty()) return false;
  // Only "Y" or "y" gives true. Any other non-empty answer is accepted as false.
  settings.ExtendedKernel = Upper(answer) == "Y";
  return true;
}

void TakeFreeSpace(NecInputSettings& settings) {
  // Every ground setting of an earlier pass is cleared, so no ground card survives.
  settings.HeightMetres.reset();
  settings.GroundKind = NecInputSettings::Ground::kFreeSpace;
  settings.ConductivityMhosPerMetre.reset();
  settings.DielectricText.clear();
}

void TakeHeightOverGround(double height, double wavelength, NecInputSettings& settings) {
  // 0.5 wavelengths at a 21.1 m wavelength gives 10.55 m, stored as a float.
  settings.HeightMetres = static_cast<float>(height * wavelength);
}

ConductivityAnswer TakeConductivity(std::string_view answer, NecInputSettings& settings,
                                    std::optional<Plane>& plane) {
  // Perfect ground drops any conductivity and forces the H-plane.
  if (answer.empty()) {
    settings.ConductivityMhosPerMetre.reset();
    settings.GroundKind = NecInputSettings::Ground::kPerfect;
    plane = Plane::kH;
    return ConductivityAnswer::kPerfectGround;
  }
  const double millimhos = NumericValue(answer);
  // Checked before anything is written, so a refusal changes nothing.
  if (millimhos < 0) return ConductivityAnswer::kRefused;
  // 10 millimhos gives 0.01 S/m. The ground becomes real only once a dielectric is accepted.
  settings.ConductivityMhosPerMetre = static_cast<float>(millimhos * kMillimhos);
  return ConductivityAnswer::kFiniteGround;
}

bool TakeDielectric(std::string_view answer, NecInputSettings& settings,
                    std::optional<Plane>& plane) {
  // GroundKind and the plane change only when this check passes.
  if (answer.empty() || NumericValue(answer) < 1) return false;
  settings.DielectricText = WithPoint(answer);
  settings.GroundKind = NecInputSettings::Ground::kReal;
  plane = Plane::kH;
  return true;
}

void TakePlane(std::string_view answer, std::optional<Plane>& plane) {
  plane = answer.empty() ? Plane::kE : PlaneOfLetter(answer);
}

void TakeMaterial(std::string_view answer, NecInputSettings& settings) {
  // The whole answer must be the one letter in either case, so "AL" gives no loading.
  const std::string material = Upper(answer);
  if (material == "A") {
    settings.WireSiemensPerMetre = kAluminiumSiemensPerMetre;
  } else if (material == "C") {
    settings.WireSiemensPerMetre = kCopperSiemensPerMetre;
  } else {
    settings.WireSiemensPerMetre.reset();
  }
}

bool TakeSweep(std::string_view answer, NecInputSettings& settings) {
  // Cleared first, so an empty or refused answer leaves no sweep from an earlier pass.
  settings.SweepCount = 0;
  settings.SweepSpanMhz = 0;
  if (answer.empty()) return true;
  const std::size_t comma = answer.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view count_text = answer.substr(0, comma);
  const double count = NumericValue(count_text);
  const double span = NumericValue(answer.substr(comma + 1));
  // The count must be plain digits, so "5.0" or " 5" is refused.
  const bool whole =
      !count_text.empty() && count_text.find_first_not_of("0123456789") == std::string_view::npos;
  // The lowest frequency must stay above 0: 14.2 MHz over 2 MHz runs from 13.2 to 15.2. A NaN span
  // fails !(span > 0).
  if (!whole || count < 2 || count > kMaxSweepCount || !(span > 0) ||
      !(settings.Frequency - span / 2 > 0)) {
    return false;
  }
  settings.SweepCount = static_cast<int>(count);
  settings.SweepSpanMhz = span;
  return true;
}

std::string SweepCard(const NecInputSettings& settings) {
  // SweepCount is 0 without a sweep, and TakeSweep never stores 1.
  if (settings.SweepCount < 2) return {};
  return SweepFrequencyCard(settings.Frequency - settings.SweepSpanMhz / 2,
                            settings.Frequency + settings.SweepSpanMhz / 2, settings.SweepCount);
}

}  // namespace lobemap
