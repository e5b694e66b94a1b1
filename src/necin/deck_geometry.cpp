/*
 * Copies a deck line by line up to and including the first GE card, then adds an EN line; each
 * copied line ends in a bare line feed, a carriage return before it being dropped.
 */
#include "necin/deck_geometry.h"

#include <cctype>

namespace lobemap {

std::optional<std::string> GeometryOnlyDeck(std::string_view deck) {
  std::string out;
  std::size_t pos = 0;
  while (pos < deck.size()) {
    std::size_t end = deck.find('\n', pos);
    if (end == std::string_view::npos) end = deck.size();
    std::string_view line = deck.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    const std::string_view card = first == std::string_view::npos ? "" : line.substr(first);
    out.append(line);
    out += '\n';
    // The name matches in either case after leading blanks and must not run on into a letter or
    // digit, so "ge,0" or a lone "GE" ends the geometry while "GEO" does not.
    if (card.size() >= 2 && std::toupper(static_cast<unsigned char>(card[0])) == 'G' &&
        std::toupper(static_cast<unsigned char>(card[1])) == 'E' &&
        (card.size() == 2 || !std::isalnum(static_cast<unsigned char>(card[2])))) {
      return out + "EN\n";
    }
  }
  return std::nullopt;
}

}  // namespace lobemap
