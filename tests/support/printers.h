/*
 * GoogleTest finds a PrintTo overload in the namespace of the value's type and uses it when it
 * prints that value. The operator<< overloads also serve text streamed into an expectation's
 * message. Most enum printers hand a table of names, listed in value order, to PrintEnumerator.
 * DialogEvent is spelled out case by case instead, and Key, Cell and MenuChoice print their
 * fields.
 */
#pragma once
// How the program's small value types read in a failed expectation (without
// these, GoogleTest prints them as raw bytes).
#include <cstddef>
#include <ostream>

#include "core/plane.h"
#include "necin/nec_input_answers.h"
#include "necout/nec_output.h"
#include "necout/polarization.h"
#include "platform/engine/nec_engine.h"
#include "platform/os/child_process.h"
#include "platform/os/configuration.h"
#include "platform/os/files.h"
#include "platform/pc/keys.h"
#include "platform/pc/text_screen.h"
#include "plot/file_kind.h"
#include "toolkit/toolkit.h"

namespace lobemap {

namespace testing {
// `type::name` of an enumerator, from the names in the order of their values.
template <typename E, std::size_t N>
void PrintEnumerator(std::ostream* os, const char* type, E value, const char* const (&names)[N]) {
  // A value outside the table prints as a number, such as "FileStatus::12". A negative value wraps
  // to a huge index here, so it also takes the number branch and prints as -1.
  const auto i = static_cast<std::size_t>(value);
  *os << type << "::";
  if (i < N) {
    *os << names[i];
  } else {
    *os << static_cast<long long>(value);
  }
}
}  // namespace testing

// What file, process and engine operations report, and what readers find.
inline void PrintTo(FileStatus s, std::ostream* os) {
  // The names must follow FileStatus in value order. An enumerator added there without a name in
  // the same place here shifts the names that follow it, or prints as a number.
  static constexpr const char* kNames[] = {"Ok",         "NotFound", "Permission",
                                           "IoError",    "NoSpace",  "BadName",
                                           "NotRegular", "Exists",   "Other"};
  testing::PrintEnumerator(os, "FileStatus", s, kNames);
}

inline void PrintTo(StartStatus s, std::ostream* os) {
  // The same holds for StartStatus and for each table below: the name order must match the
  // enumerator values.
  static constexpr const char* kNames[] = {"Started", "NotFound", "NotExecutable", "Failed"};
  testing::PrintEnumerator(os, "StartStatus", s, kNames);
}

inline void PrintTo(EngineStart s, std::ostream* os) {
  static constexpr const char* kNames[] = {"Started", "NotFound", "NotExecutable", "Failed",
                                           "OutputNotWritable"};
  testing::PrintEnumerator(os, "EngineStart", s, kNames);
}

inline void PrintTo(GroundKind g, std::ostream* os) {
  static constexpr const char* kNames[] = {"FreeSpace", "Perfect", "Finite"};
  testing::PrintEnumerator(os, "GroundKind", g, kNames);
}

inline void PrintTo(NecLayout l, std::ostream* os) {
  static constexpr const char* kNames[] = {"Classic", "Nec2c"};
  testing::PrintEnumerator(os, "NecLayout", l, kNames);
}

inline void PrintTo(SegmentsAnswer a, std::ostream* os) {
  static constexpr const char* kNames[] = {"Accepted", "Even", "Refused"};
  testing::PrintEnumerator(os, "SegmentsAnswer", a, kNames);
}

// The toolkit's results.
inline void PrintTo(const MenuChoice& c, std::ostream* os) {
  *os << "menu " << c.Menu << " item " << c.Item;
}

// Any value not listed falls out of the switch and prints as "event N".
inline void PrintTo(DialogEvent e, std::ostream* os) {
  switch (e) {
    case DialogEvent::kNone:
      *os << "none";
      return;
    case DialogEvent::kButtonClicked:
      *os << "button clicked";
      return;
    case DialogEvent::kFieldClicked:
      *os << "field clicked";
      return;
    case DialogEvent::kEnterPressed:
      *os << "Enter";
      return;
    case DialogEvent::kTabPressed:
      *os << "Tab";
      return;
    case DialogEvent::kShiftTabPressed:
      *os << "Shift+Tab";
      return;
    case DialogEvent::kEscPressed:
      *os << "Esc";
      return;
    case DialogEvent::kSpacePressed:
      *os << "Space";
      return;
  }
  *os << "event " << static_cast<int>(e);
}

inline void PrintTo(const Key& k, std::ostream* os) {
  *os << "Key{ch " << k.Ch << ", scan " << k.Scan << ", shift " << k.Shift << "}";
}

inline void PrintTo(const Cell& c, std::ostream* os) {
  *os << "Cell{" << static_cast<int>(c.Ch);
  // Printable ASCII also shows as its character, so 65 prints as Cell{65 'A', ...}.
  if (c.Ch >= 32 && c.Ch < 127) *os << " '" << static_cast<char>(c.Ch) << "'";
  *os << ", fore " << static_cast<int>(c.Fore) << ", back " << static_cast<int>(c.Back) << "}";
}

// Planes, polarizations, adapters and file kinds by the numbers, letters and
// extensions they stand for (also in messages streamed into an expectation).
inline std::ostream& operator<<(std::ostream& os, Plane plane) {
  os << "Plane " << static_cast<int>(plane);
  // Only the E and H planes get a letter; other planes print their number alone.
  if (plane == Plane::kE || plane == Plane::kH) os << " (" << PlaneLetterOf(plane) << ")";
  return os;
}

inline std::ostream& operator<<(std::ostream& os, Polarization polarization) {
  // The enumerator's value is printed as a character, so each Polarization prints as the letter
  // its value holds.
  return os << "Polarization '" << static_cast<char>(polarization) << "'";
}

inline std::ostream& operator<<(std::ostream& os, AdapterType adapter) {
  return os << "AdapterType " << static_cast<int>(adapter);
}

inline std::ostream& operator<<(std::ostream& os, FileKind kind) {
  return os << "FileKind \"" << ExtensionOf(kind) << "\"";
}

}  // namespace lobemap
