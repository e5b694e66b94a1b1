/*
 * Draws an antenna structure onto a canvas and works out the box and sphere the view is fitted to.
 * FactsOf counts wires, segments and patches and gathers segment ends and patch corners into a
 * min/max box. DrawStructureOnto builds its projection from those facts and then draws in layers:
 * ground grid, patch outlines, segments (coloured by current when asked), load and feed marks,
 * axes and texts. Later layers cover earlier ones. Loaded depends on a map from each tag to the
 * first segment number seen for it. DrawStructureWires reuses FactsOf to put the structure's own
 * centre at the origin of another scene.
 */
#include "plot/structure_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "plot/graph_text.h"
#include "plot/plot_setup.h"

namespace lobemap {

namespace {

constexpr int kWireColor = 14, kFeedColor = 12, kLoadColor = 13, kPatchColor = 11;
constexpr double kSpeedOfLightMMhz = 299.7925;

// The midpoint of a segment, where its load or feed mark is drawn.
Point3 Mid(const Segment& s) {
  return {(s.End1.X + s.End2.X) / 2, (s.End1.Y + s.End2.Y) / 2, (s.End1.Z + s.End2.Z) / 2};
}

// Returns a + k·b; stepping k half-sides along each tangent reaches a patch corner.
Point3 Plus(Point3 a, Point3 b, double k) { return {a.X + k * b.X, a.Y + k * b.Y, a.Z + k * b.Z}; }

// A small square about a point, filled or open.
void Mark(Canvas& canvas, ScreenPoint p, int half, int color, bool filled) {
  // A projected point far off the canvas is pulled to within 100 pixels of it, so the square's
  // pixel loop works on bounded coordinates.
  const int x = RoundPixel(std::clamp(p.X, -100.0, 740.0)),
            y = RoundPixel(std::clamp(p.Y, -100.0, 580.0));
  for (int dy = -half; dy <= half; ++dy) {
    for (int dx = -half; dx <= half; ++dx) {
      // Filled marks set every pixel of the (2·half+1)² square; open ones set only its border,
      // e.g. half 3 gives a 7×7 outline.
      if (filled || std::abs(dx) == half || std::abs(dy) == half) {
        canvas.SetPixel(x + dx, y + dy, color);
      }
    }
  }
}

// The segment a loaded span names: by tag and its own numbering, or absolute.
bool Loaded(const Segment& s, const std::vector<LoadSpan>& loads,
            const std::map<int, int>& first_of_tag) {
  for (const LoadSpan& l : loads) {
    // A span with tag 0 counts absolute segment numbers. A Thru below From makes the span From
    // alone, through the max.
    if (l.Tag == 0) {
      if (s.Number >= l.From && s.Number <= std::max(l.From, l.Thru)) return true;
      continue;
    }
    if (s.Tag != l.Tag) continue;
    const auto first = first_of_tag.find(s.Tag);
    // The segment's number within its tag counts from the tag's first segment. With a first number
    // of 11, segment 13 is own number 3; a tag missing from the map gives own number 1.
    const int own = s.Number - (first == first_of_tag.end() ? s.Number : first->second) + 1;
    // 0 for both ends of the span means the whole wire.
    if ((l.From == 0 && l.Thru == 0) || (own >= l.From && own <= std::max(l.From, l.Thru))) {
      return true;
    }
  }
  return false;
}

}  // namespace

StructureFacts FactsOf(const Structure& structure, bool with_ground) {
  StructureFacts f;
  f.Segments = static_cast<int>(structure.Segments.size());
  f.Patches = static_cast<int>(structure.Patches.size());
  // Starting at ±1e300 lets the first point taken replace both corners.
  Point3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
  const auto take = [&](Point3 p) {
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
  };
  for (const Segment& s : structure.Segments) {
    if (s.StartsWire) ++f.Wires;
    take(s.End1);
    take(s.End2);
  }
  for (const Patch& p : structure.Patches) {
    // A patch is treated as a square of its area, so half a side is sqrt(area)/2; area 0.04 gives
    // 0.1. A negative area gives a point.
    const double half = std::sqrt(std::max(0.0, p.AreaM2)) / 2;
    take(Plus(Plus(p.Centre, p.Tangent1, half), p.Tangent2, half));
    take(Plus(Plus(p.Centre, p.Tangent1, -half), p.Tangent2, -half));
  }
  // With no segments or patches, extent and radius stay 0 rather than coming from the ±1e300
  // corners.
  if (structure.Empty()) return f;
  // The extent is measured before the ground stretch below, so it is the structure's own size.
  f.ExtentM = std::max({hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z});
  if (with_ground) {
    // Over ground the box reaches z = 0: a wire from z 10 to 12 gives a box from 0 to 12 and a
    // centre at z 6.
    lo.Z = std::min(lo.Z, 0.0);
    hi.Z = std::max(hi.Z, 0.0);
  }
  f.Centre = {(lo.X + hi.X) / 2, (lo.Y + hi.Y) / 2, (lo.Z + hi.Z) / 2};
  // Half the box's diagonal: the radius of a sphere holding the whole box.
  f.RadiusM = std::hypot(hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z) / 2;
  return f;
}

// True only when there is a solution with at least one segment current.
bool HasCurrents(const StructureScene& scene) {
  return scene.Solution && !scene.Solution->Currents.empty();
}

int CurrentColor(double fraction, bool monochrome) {
  if (monochrome) return 15;
  constexpr int kSteps[] = {9, 11, 10, 14, 12};  // blue (least) to red (most)
  // Truncating fraction·5 picks the step: 0.45 gives step 2, and exactly 1.0 gives 5, which is
  // clamped to 4. Negative fractions fall to step 0.
  const int step = std::clamp(static_cast<int>(fraction * 5), 0, 4);
  return kSteps[step];
}

void DrawStructureWires(Canvas& canvas, const Structure& structure, const Projection& projection,
                        double scale, int color) {
  // The centre of the box without the ground stretch, so only the structure itself is centred at
  // the origin.
  const Point3 centre = FactsOf(structure).Centre;
  const auto moved = [&](Point3 p) {
    return Point3{(p.X - centre.X) * scale, (p.Y - centre.Y) * scale, (p.Z - centre.Z) * scale};
  };
  for (const Segment& s : structure.Segments) {
    SceneLine(canvas, projection.At(moved(s.End1)), projection.At(moved(s.End2)), color);
  }
}

// scene.Structure is dereferenced, so it must be set; scene.Solution may be null.
void DrawStructureOnto(Canvas& canvas, const StructureScene& scene, const ViewAngles& view) {
  const Structure& structure = *scene.Structure;
  const Solution* solution = scene.Solution;
  // Any ground other than free space stretches the box to z = 0 and adds the grid.
  const bool over_ground = solution && solution->Environment.Ground != GroundKind::kFreeSpace;
  const StructureFacts facts = FactsOf(structure, over_ground);
  const bool mono = canvas.IsMonochrome();
  // Flooring the radius keeps the projection from getting a zero radius when the structure is a
  // single point.
  const Projection projection(view, facts.Centre, std::max(facts.RadiusM, 1e-6), canvas.Height());
  const int text_row = canvas.Height() - 8;

  if (over_ground) {
    const StructureFacts own = FactsOf(structure);
    // The grid's half width is 0.6 times the larger of the own extent and the radius, and at least
    // 1e-3 m.
    const double half = std::max(std::max(own.ExtentM, facts.RadiusM) * 0.6, 1e-3);
    DrawGroundGrid(canvas, projection, facts.Centre.X, facts.Centre.Y, half, 10);
  }

  for (const Patch& p : structure.Patches) {
    const double half = std::sqrt(std::max(0.0, p.AreaM2)) / 2;
    const Point3 corners[] = {Plus(Plus(p.Centre, p.Tangent1, half), p.Tangent2, half),
                              Plus(Plus(p.Centre, p.Tangent1, -half), p.Tangent2, half),
                              Plus(Plus(p.Centre, p.Tangent1, -half), p.Tangent2, -half),
                              Plus(Plus(p.Centre, p.Tangent1, half), p.Tangent2, -half)};
    // The corners run around the square, and (i + 1) % 4 joins the last corner back to the first.
    for (int i = 0; i < 4; ++i) {
      SceneLine(canvas, projection.At(corners[i]), projection.At(corners[(i + 1) % 4]),
                mono ? canvas.MaxColor() : kPatchColor);
    }
  }

  // Currents by segment number, with the largest.
  std::map<int, double> current;
  // Points into solution->Currents, so it is valid only while the solution is.
  const SegmentCurrent* largest = nullptr;
  const bool coloured = scene.ShowCurrents && HasCurrents(scene);
  if (coloured) {
    for (const SegmentCurrent& c : solution->Currents) {
      current[c.Segment] = c.MagnitudeA;
      // The strict comparison keeps the first of equal maxima. If a segment number repeats, the
      // map keeps its last magnitude.
      if (!largest || c.MagnitudeA > largest->MagnitudeA) largest = &c;
    }
  }
  for (const Segment& s : structure.Segments) {
    int color = mono ? canvas.MaxColor() : kWireColor;
    // With no positive maximum there is nothing to divide by, so every segment keeps the plain
    // wire colour.
    if (coloured && largest && largest->MagnitudeA > 0) {
      const auto it = current.find(s.Number);
      // A segment without a current entry gets fraction 0, the lowest colour.
      color = CurrentColor(it == current.end() ? 0 : it->second / largest->MagnitudeA, mono);
    }
    SceneLine(canvas, projection.At(s.End1), projection.At(s.End2), color);
  }

  // Feeds filled, loads open.
  if (solution) {
    std::map<int, int> first_of_tag;
    // emplace keeps the first number met for each tag, in segment order; Loaded counts each tag's
    // own numbers from it.
    for (const Segment& s : structure.Segments) first_of_tag.emplace(s.Tag, s.Number);
    for (const Segment& s : structure.Segments) {
      // Loads are marked before feeds, so a fed and loaded segment shows the small filled feed
      // square inside the open load square.
      if (Loaded(s, solution->Loads, first_of_tag)) {
        Mark(canvas, projection.At(Mid(s)), 3, mono ? canvas.MaxColor() : kLoadColor, false);
      }
    }
    for (const int feed : solution->FeedSegments) {
      for (const Segment& s : structure.Segments) {
        if (s.Number == feed) Mark(canvas, projection.At(Mid(s)), 2, kFeedColor, true);
      }
    }
  }
  DrawAxes(canvas, projection);

  // Texts: what is shown at the top, the counts and the view at the bottom.
  DrawGraphText(canvas, "STRUCTURE", 0, 0);
  if (!scene.FileName.empty()) DrawGraphText(canvas, "FILE: " + scene.FileName, 0, 8);
  std::string size =
      "WIRES " + std::to_string(facts.Wires) + "  SEGMENTS " + std::to_string(facts.Segments);
  if (facts.Patches > 0) size += "  PATCHES " + std::to_string(facts.Patches);
  size += "  EXTENT " + FixedText(facts.ExtentM, 2) + " M";
  if (solution && solution->FrequencyMhz > 0) {
    // The extent in wavelengths is extent · f / c, with c in metres·MHz: 10 m at 14.2 MHz gives
    // about 0.47 WL.
    size +=
        " (" + FixedText(facts.ExtentM * solution->FrequencyMhz / kSpeedOfLightMMhz, 2) + " WL)";
    const std::string mhz = FixedText(solution->FrequencyMhz, 3) + " MHZ";
    DrawRightText(canvas, mhz, 0);
    DrawRightText(canvas, GroundText(solution->Environment.Ground), 8);
  }
  DrawGraphText(canvas, size, 0, text_row - 8);
  DrawGraphText(canvas, ViewText(view), 0, text_row);
  if (solution && !solution->FeedSegments.empty()) {
    // Legend samples sit at column 564 and their words at 574. The LOAD entry appears only
    // alongside FEED.
    Mark(canvas, {564, text_row - 5.0}, 2, kFeedColor, true);
    DrawGraphText(canvas, "FEED", 574, text_row - 8);
    if (!solution->Loads.empty()) {
      Mark(canvas, {564, text_row + 3.0}, 3, mono ? canvas.MaxColor() : kLoadColor, false);
      DrawGraphText(canvas, "LOAD", 574, text_row);
    }
  }
  if (coloured && largest) {
    // If segment numbers repeat, the last segment with the largest current's number is named.
    const Segment* where = nullptr;
    for (const Segment& s : structure.Segments) {
      if (s.Number == largest->Segment) where = &s;
    }
    // The magnitude in amperes, times 1000, is shown in mA.
    std::string max = "MAX " + FixedText(largest->MagnitudeA * 1000, 2) + " MA";
    if (where)
      max += " TAG " + std::to_string(where->Tag) + " SEG " + std::to_string(where->Number);
    DrawRightText(canvas, max, 24);
    const char* bands[] = {"  0-20%", " 20-40%", " 40-60%", " 60-80%", "80-100%"};
    // Bands are listed top-down from 80-100% at row 32 to 0-20% at row 64. Each swatch takes the
    // colour of its band's middle, e.g. i = 2 gives fraction 0.5 and step 2.
    for (int i = 4; i >= 0; --i) {
      const int row = 32 + 8 * (4 - i);
      const int color = CurrentColor((i + 0.5) / 5, mono);
      for (int x = 560; x < 574; ++x) {
        for (int y = row + 1; y < row + 7; ++y) canvas.SetPixel(x, y, color);
      }
      DrawGraphText(canvas, bands[i], 578, row);
    }
  }
}

}  // namespace lobemap
