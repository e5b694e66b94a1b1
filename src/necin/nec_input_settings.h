#pragma once
// The answers of the NEC input dialogue, kept for the deck builder as
// numbers; the deck builder forms the text of the cards from them. The
// frequency text, wavelength and height live in PatternSet and the plane
// letter in ProgramState, because later plots and Save Plot Data use them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lobemap {

struct NecInputSettings {
  static constexpr int kCommentSlots = 16;

  // Comment cards, already formed ("CM", blanks, text); entries 1..16, the
  // ones after the last line entered empty. Other indices raise error 9.
  std::string& CommentLines(int index);
  const std::string& CommentLines(int index) const;

  // Where the antenna stands: in free space, over perfect ground, or over
  // real ground of ConductivityMhosPerMetre and the dielectric constant.
  enum class Ground { kFreeSpace, kPerfect, kReal };

  double Frequency = 0;  // MHz
  // A sweep centred on Frequency: this many frequencies (0: the one
  // frequency alone) over this span.
  int SweepCount = 0;
  double SweepSpanMhz = 0;
  std::int16_t MaxSegments = 0;  // largest segment count the prompt offers
  double Segments = 0;           // segments per element
  double FeedSegment = 0;        // the segment of each element the feed is on
  // Tag of the driven element as typed (the excitation card repeats the
  // user's digits, leading zeros and all).
  std::string DrivenTag;
  bool ExtendedKernel = false;
  // Height of the antenna in metres, as the single-precision number the
  // wire cards print; nothing in free space.
  std::optional<float> HeightMetres;
  Ground GroundKind = Ground::kFreeSpace;
  std::optional<float> ConductivityMhosPerMetre;  // real ground
  // Dielectric constant of real ground as typed, ".0" appended when it had
  // no point (the ground card repeats the user's characters).
  std::string DielectricText;
  // Conductivity of the wires in siemens per metre (aluminium, copper);
  // nothing for perfectly conducting wires.
  std::optional<double> WireSiemensPerMetre;

 private:
  std::array<std::string, kCommentSlots + 1> comment_lines_{};
};

}  // namespace lobemap
