#pragma once
// What the NEC input dialogue does with each answer, apart from the screen:
// the checks that refuse an answer and the values an accepted one sets.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/plane.h"
#include "necin/nec_deck.h"
#include "necin/nec_input_settings.h"

namespace lobemap {

// The characters a numeric answer may hold.
inline constexpr const char* kNumberChars = "0123456789.-";

// The plot record the dialogue also fills, for later plots and Save Plot
// Data: the pattern set, or anything with its frequency text, wavelength and
// antenna height.
template <typename Record>
concept DialoguePlotRecord = requires(Record r) {
  r.FrequencyText = std::string();
  r.Wavelength = 0.0;
  r.AntennaHeight = 0.0;
};

// Starts a dialogue afresh: no comments, no wire cards, no ground, height,
// conductivity or dielectric, no cards of an earlier deck.
void ResetNecInputSettings(NecInputSettings& settings, NecDeck& deck);
template <DialoguePlotRecord Record>
void ResetNecInput(NecInputSettings& settings, NecDeck& deck, Record& patterns) {
  ResetNecInputSettings(settings, deck);
  patterns.AntennaHeight = 0;
  patterns.Wavelength = 0;
}

// A comment card: "CM", then blanks so that the text centres about column 28.
std::string CommentCard(std::string_view text);

// Frequency in MHz: sets the frequency text (".0" added when it has no point),
// the frequency and the wavelength. False (refused) when its value is not above 0.
std::string FrequencyAnswerText(std::string_view answer);
double WavelengthOf(double mhz);
template <DialoguePlotRecord Record>
bool TakeFrequency(std::string_view answer, NecInputSettings& settings, Record& patterns) {
  patterns.FrequencyText = FrequencyAnswerText(answer);
  settings.Frequency = NumericValue(patterns.FrequencyText);
  // NEC never finishes a sweep that starts at 0 or below.
  if (!(settings.Frequency > 0)) return false;
  patterns.Wavelength = WavelengthOf(settings.Frequency);
  return true;
}

// The sweep after the frequency: "COUNT,SPAN" (2 to 9999 frequencies over
// SPAN MHz centred on the frequency, all above 0), or empty for the one
// frequency. False (refused) for anything else.
inline constexpr const char* kSweepPrompt = "Sweep: No. of Frequencies,Span (MHz), or <ENTER>";
inline constexpr int kMaxSweepCount = 9999;
bool TakeSweep(std::string_view answer, NecInputSettings& settings);
// The FR card of the sweep; empty without one.
std::string SweepCard(const NecInputSettings& settings);

// INT(150 / element count); run-time error 11 for a count of 0.
std::int16_t MaxSegmentsFor(std::int16_t element_count);
// The largest count TakeSegments accepts: the odd number at or below the maximum.
int LargestSegments(int max_segments);
// The prompt names that largest count.
std::string SegmentsPrompt(int max_segments);
std::string DrivenElementPrompt(int element_count);

// Segments per element against settings.MaxSegments. Even (0 and the empty
// answer included) gets its own message; a fraction, a value below 1 or above
// the maximum is refused.
enum class SegmentsAnswer { kAccepted, kEven, kRefused };
SegmentsAnswer TakeSegments(std::string_view answer, NecInputSettings& settings);

// The driven element: digits only, 1 to the element count.
bool TakeDrivenElement(std::string_view answer, int element_count, NecInputSettings& settings);

// Y or y asks for the extended thin-wire kernel; false for the empty answer.
bool TakeKernel(std::string_view answer, NecInputSettings& settings);

// Height in wavelengths; 0 or empty means free space, which also drops every
// ground setting of an earlier pass so a free-space deck has no GN card. A
// height below 0 (wires under the ground) is refused and changes nothing.
enum class HeightAnswer { kFreeSpace, kOverGround, kRefused };
void TakeFreeSpace(NecInputSettings& settings);
void TakeHeightOverGround(double height, double wavelength, NecInputSettings& settings);
template <DialoguePlotRecord Record>
HeightAnswer TakeHeight(std::string_view answer, NecInputSettings& settings, Record& patterns) {
  const double height = NumericValue(answer);
  if (height < 0) return HeightAnswer::kRefused;
  patterns.AntennaHeight = height;
  if (height == 0) {
    TakeFreeSpace(settings);
    return HeightAnswer::kFreeSpace;
  }
  TakeHeightOverGround(height, patterns.Wavelength, settings);
  return HeightAnswer::kOverGround;
}

// Ground conductivity in millimhos per metre; empty means perfect ground. A
// value below 0 is refused and changes nothing.
enum class ConductivityAnswer { kPerfectGround, kFiniteGround, kRefused };
ConductivityAnswer TakeConductivity(std::string_view answer, NecInputSettings& settings,
                                    std::optional<Plane>& plane);

// Relative dielectric constant; forms the finite-ground card. False (refused,
// nothing changed) when empty or below 1, which no ground has.
bool TakeDielectric(std::string_view answer, NecInputSettings& settings,
                    std::optional<Plane>& plane);

// Pattern plane in free space: empty means the E-plane.
void TakePlane(std::string_view answer, std::optional<Plane>& plane);

// Conductor material: A aluminum, C copper, anything else no loading.
void TakeMaterial(std::string_view answer, NecInputSettings& settings);

}  // namespace lobemap
