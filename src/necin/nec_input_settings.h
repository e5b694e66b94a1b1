#pragma once
// The answers of the NEC input dialogue, kept for the deck builder. The
// frequency text, wavelength and height live in PatternSet and the plane
// letter in ProgramState, because later plots and Save Plot Data use them.
#include <array>
#include <cstdint>
#include <string>

namespace lobemap {

struct NecInputSettings {
  static constexpr int kCommentSlots = 16;

  // Comment cards, already formed ("CM", blanks, text); entries 1..16, the
  // ones after the last line entered empty. Other indices raise error 9.
  std::string& CommentLines(int index);
  const std::string& CommentLines(int index) const;

  double Frequency = 0;  // MHz
  // A sweep centred on Frequency: this many frequencies (0: the one
  // frequency alone) over this span.
  int SweepCount = 0;
  double SweepSpanMhz = 0;
  std::int16_t MaxSegments = 0;  // largest segment count the prompt offers
  double Segments = 0;           // segments per element
  std::string CentreSegment;     // segment of the feed, as text
  std::string DrivenTag;         // tag of the driven element, as typed
  std::string KernelCard;        // "EK" or empty
  std::string HeightText;        // height in metres; "0.0" in free space
  std::string ConductivityText;  // mhos per metre, with its leading blank
  std::string DielectricText;    // as typed, ".0" appended when it had no point
  std::string GroundCard;        // empty in free space
  std::string MaterialLetter;    // "A", "C", "P" or empty
  std::string LoadConductivity;  // "4.310E+07", "5.800E+07" or empty

 private:
  std::array<std::string, kCommentSlots + 1> comment_lines_{};
};

}  // namespace lobemap
