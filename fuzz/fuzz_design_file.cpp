// Feeds arbitrary bytes to the design file reader and, when a file loads,
// builds a deck from it: neither may crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/run_time_error.h"
#include "necin/design_file_reader.h"
#include "necin/nec_deck.h"
#include "necin/nec_input_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobemap;
  MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  const Result<DesignData> read = ReadDesignFile(source);
  if (!read) return 0;
  const DesignData& design = *read;
  NecInputSettings settings;
  settings.Segments = 11;
  settings.FeedSegment = 6;
  settings.DrivenTag = "1";
  settings.HeightMetres = 10.55609f;
  settings.Frequency = 14.2;
  UnitFactors factors;
  NecDeck deck;
  try {
    BuildNecDeck(design, settings, "14.2", lobemap::Plane::kH, factors, deck);
  } catch (const RunTimeError&) {
    return 0;  // a number beyond a double in the table: the program's overflow error
  }
  const std::string text = DeckFileText(deck);
  if (text.size() < 4 || text.compare(text.size() - 4, 4, "EN\r\n") != 0) __builtin_trap();
  return 0;
}
