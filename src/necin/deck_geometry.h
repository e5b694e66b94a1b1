#pragma once
// The geometry of a deck alone: its comment and geometry cards up to the
// card that ends the geometry (GE), then EN, so that the engine builds and
// prints the structure and does no frequency work.
#include <optional>
#include <string>
#include <string_view>

namespace lobemap {

// Empty when the deck has no GE card.
std::optional<std::string> GeometryOnlyDeck(std::string_view deck);

}  // namespace lobemap
