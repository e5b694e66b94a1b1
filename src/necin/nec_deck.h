#pragma once
// The NEC input deck built from a design and the dialogue's answers: comment
// cards, one straight wire per element, ground, kernel and loading cards,
// frequency, excitation, one radiation-pattern card and the end card.
#include <array>
#include <string>
#include <vector>

#include "core/plane.h"
#include "necin/design_file_reader.h"
#include "necin/nec_input_settings.h"

namespace lobemap {

struct NecDeck {
  static constexpr int kCommentSlots = NecInputSettings::kCommentSlots;
  static constexpr int kWireSlots = DesignData::kMaxElements;

  // Entries 1..16; other indices raise run-time error 9.
  std::string& CommentLines(int index);
  const std::string& CommentLines(int index) const;
  // Entries 0..44, one GW card per element from 1; 0 stays empty.
  std::string& WireCards(int index);
  const std::string& WireCards(int index) const;

  std::string FrequencyLine;  // "CM              Frequency =   14.200 MHz"
  std::string GeometryEndCard = "GE0";
  std::string KernelCard;
  std::string GroundCard;
  std::string LoadingCard;
  std::string FrequencyCard;
  std::string ExcitationCard;
  std::string PatternCard;
  std::string EndCard = "EN";

  // Empties the comment and wire lists and the cards a new dialogue sets.
  void Reset();

 private:
  std::array<std::string, kCommentSlots + 1> comment_lines_{};
  std::array<std::string, kWireSlots + 1> wire_cards_{};
};

// The ground card of the answers: empty in free space.
std::string GroundCardOf(const NecInputSettings& settings);
// The loading card of the wires' metal: empty for perfectly conducting wires.
std::string LoadingCardOf(const NecInputSettings& settings);

// Fills `deck` from the design and the answers. `frequency_text` is the
// frequency as typed (PatternSet), `plane` the E-plane for the horizontal cut
// in free space, the H-plane for the vertical one. The unit factors are set from the
// design's units code first (an unknown code keeps the earlier ones).
void BuildNecDeck(const DesignData& design, const NecInputSettings& settings,
                  const std::string& frequency_text, Plane plane, UnitFactors& factors,
                  NecDeck& deck);

// The FR card of a linear sweep: `steps` frequencies (2 or more) from `from`
// to `to` MHz.
std::string SweepFrequencyCard(double from, double to, int steps);

// The frequency comment line; below 1 MHz it keeps a 0 before the point.
std::string FrequencyCommentLine(double frequency);

// The file's bytes: one card per line, CR LF line ends.
std::string DeckFileText(const NecDeck& deck);

// The lines of the deck in the file's order, as the preview prints them.
// `page_check` marks the wire cards, after which the preview may pause for a
// full screen.
struct PreviewLine {
  std::string Text;
  bool PageCheck = false;
};
std::vector<PreviewLine> DeckPreviewLines(const NecDeck& deck);

}  // namespace lobemap
