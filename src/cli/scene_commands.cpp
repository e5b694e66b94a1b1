/*
 * Draws an antenna's structure or its 3-D pattern to a PNG, and lists its segments as a text table
 * or CSV. A structure can come from a .NEC deck, whose geometry the engine is run on, or from a
 * NEC output file, from which ReadNecChoice picks one solution. A scene holds pointers to a
 * structure and a solution owned by locals of the calling function, so those locals must outlive
 * the drawing. The segment list joins the segmentation table with the chosen solution's currents
 * by segment number.
 */
#include "cli/scene_commands.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "cli/cli_error.h"
#include "cli/input_file.h"
#include "cli/pattern_input.h"
#include "cli/write_output.h"
#include "necin/deck_geometry.h"
#include "necout/nec_file.h"
#include "necout/nec_output_stream.h"
#include "platform/engine/engine_text.h"
#include "platform/engine/nec_engine.h"
#include "platform/pc/canvas.h"
#include "plot/pattern_3d_view.h"
#include "plot/structure_view.h"

namespace lobemap {

namespace {

// With `named` false (the 3-D view), top, side and front are refused even though ViewOfText
// accepts them; with no --view the oblique view is used.
ViewAngles ViewOption(const Arguments& a, bool named) {
  const auto value = a.Value("--view");
  if (!value) return kObliqueView;
  const auto view = ViewOfText(*value);
  if (!view || (!named && (*value == "top" || *value == "side" || *value == "front"))) {
    throw UsageError("--view: '" + *value + "' is not " + (named ? "top, side, front or " : "") +
                     "AZ,EL in degrees");
  }
  return *view;
}

// Compares the last four characters without regard to case, so "a.nec" and "A.NeC" count as decks;
// a name shorter than four characters never does.
bool IsDeckName(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".NEC";
}

// The structure of a deck, as the engine builds it from the deck's geometry.
Structure StructureOfDeck(const Files& files, const std::string& path,
                          const std::string& nec_engine) {
  // Reads the whole deck into memory in 64 KiB pieces until Read returns 0.
  auto source = OpenInput(files, path);
  std::string deck;
  char buffer[65536];
  for (std::size_t n; (n = source->Read(buffer, sizeof buffer)) > 0;) deck.append(buffer, n);
  const auto geometry = GeometryOnlyDeck(deck);
  if (!geometry) throw FileError(path, "has no GE card: no geometry to build");
  std::string failure;
  const std::string full = PathFrom(files, path);
  // The engine is handed the directory part of the deck's full path, everything before the last
  // '/'.
  const auto printout =
      EngineOutputOfText(nec_engine, full.substr(0, full.rfind('/')), *geometry, failure);
  if (!printout) throw FileError(path, "the engine could not build it (" + failure + ")");
  MemorySource text(*printout);
  // A printout of the geometry alone has no frequency block: the read fails,
  // and the structure read before that is what is wanted.
  NecRead read =
      ReadNecSolutions(text, [](const NecOutputHeader&, const Solution&) { return true; });
  if (read.Header.Structure.Empty()) throw FileError(path, "the engine built no structure");
  return std::move(read.Header.Structure);
}

// To the printed decimals, without a minus sign on zero.
double Shown(double value) { return std::round(value * 1e5) / 1e5 + 0.0; }

}  // namespace

void RenderStructure(const Arguments& a, Files& files, const std::string& nec_engine) {
  if (a.Names().size() != 1)
    throw UsageError("render --structure takes one NEC output file or deck");
  const std::string& input = a.Names()[0];
  const ViewAngles view = ViewOption(a, true);
  const std::string output = a.Required("-o", "OUT.png");
  // Mode "12" is used when --mode is not given.
  Canvas canvas(ModeOption(a.Value("--mode").value_or("12")));
  StructureScene scene;
  scene.FileName = BaseName(input);
  // Both holders live in this scope, not in the branches, because the scene keeps pointers into
  // them until DrawStructureOnto returns.
  std::optional<NecFile> file;
  Structure deck_structure;
  if (IsDeckName(input)) {
    // A deck has no solutions, so options that pick or show one are refused instead of ignored.
    if (a.Has("--currents") || a.Has("--freq")) {
      throw UsageError("--currents and --freq need a NEC output file, not a deck");
    }
    deck_structure = StructureOfDeck(files, input, nec_engine);
    scene.Structure = &deck_structure;
  } else {
    file = ReadNecChoice(files, input, NecChoiceOptions(a));
    if (file->Header.Structure.Empty()) throw FileError(input, "prints no segmentation table");
    scene.Structure = &file->Header.Structure;
    scene.Solution = &file->Chosen->Block;
    scene.ShowCurrents = a.Has("--currents");
    // Asking for currents that the chosen solution does not print is an error, not an empty
    // drawing.
    if (scene.ShowCurrents && !HasCurrents(scene)) {
      throw FileError(input, "prints no currents for this solution");
    }
  }
  DrawStructureOnto(canvas, scene, view);
  WriteCanvas(files, output, canvas);
}

void RenderPattern3d(const Arguments& a, Files& files) {
  if (a.Names().size() != 1) throw UsageError("render --3d takes one NEC output file");
  if (a.Has("--currents")) throw UsageError("--currents: only with --structure");
  const std::string& input = a.Names()[0];
  const ViewAngles view = ViewOption(a, false);
  const std::string output = a.Required("-o", "OUT.png");
  const NecFile file = ReadNecChoice(files, input, NecChoiceOptions(a));
  const Solution& block = file.Chosen->Block;
  // An empty reason means the chosen block offers a 3-D pattern.
  const std::string why = Why3dNotOffered(block);
  if (!why.empty()) throw FileError(input, "has no 3-D pattern: " + why);
  Canvas canvas(ModeOption(a.Value("--mode").value_or("12")));
  DrawPattern3dOnto(canvas, {&block, &file.Header.Structure, BaseName(input)}, view);
  WriteCanvas(files, output, canvas);
}

void RunSegmentsCommand(const std::vector<std::string>& args, const Files& files,
                        std::ostream& out) {
  // Only --freq and --csv are accepted; --freq picks the solution whose currents are listed.
  const Arguments a(args, {kFreqOption, {"--csv"}});
  if (a.Names().size() != 1) throw UsageError("segments takes one NEC output file");
  const std::string& input = a.Names()[0];
  const NecFile file = ReadNecChoice(files, input, NecChoiceOptions(a));
  const Structure& structure = file.Header.Structure;
  if (structure.Segments.empty()) throw FileError(input, "prints no segmentation table");
  // Currents are keyed by segment number; if a number repeats, the later entry wins.
  std::map<int, const SegmentCurrent*> currents;
  for (const SegmentCurrent& c : file.Chosen->Block.Currents) currents[c.Segment] = &c;
  const bool csv = a.Has("--csv");
  out << (csv ? "tag,segment,x1_m,y1_m,z1_m,x2_m,y2_m,z2_m,radius_m,current_ma,phase_deg\n"
              : "  TAG   SEG        X1        Y1        Z1        X2        Y2        Z2    RADIUS"
                "   CURR MA  PHASE DEG\n");
  char line[256];
  for (const Segment& s : structure.Segments) {
    // A segment with no current leaves both fields empty: blank in CSV, "-" in the table.
    const auto c = currents.find(s.Number);
    std::string current, phase;
    if (c != currents.end()) {
      // Converts amperes to milliamperes, so 0.0123 A prints as 12.3000.
      std::snprintf(line, sizeof line, "%.4f", c->second->MagnitudeA * 1000);
      current = line;
      std::snprintf(line, sizeof line, "%.3f", c->second->PhaseDeg);
      phase = line;
    }
    if (csv) {
      // Shown rounds to five decimals and adds 0.0, so a tiny negative such as -0.000001 becomes
      // -0.0, then 0.0, and prints as 0.00000 instead of -0.00000.
      std::snprintf(line, sizeof line, "%d,%d,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,%.5f,", s.Tag, s.Number,
                    Shown(s.End1.X), Shown(s.End1.Y), Shown(s.End1.Z), Shown(s.End2.X),
                    Shown(s.End2.Y), Shown(s.End2.Z), Shown(s.RadiusM));
      out << line << current << ',' << phase << '\n';
    } else {
      std::snprintf(line, sizeof line,
                    "%5d %5d %9.4f %9.4f %9.4f %9.4f %9.4f %9.4f %9.5f %9s %10s\n", s.Tag, s.Number,
                    Shown(s.End1.X), Shown(s.End1.Y), Shown(s.End1.Z), Shown(s.End2.X),
                    Shown(s.End2.Y), Shown(s.End2.Z), Shown(s.RadiusM),
                    current.empty() ? "-" : current.c_str(), phase.empty() ? "-" : phase.c_str());
      out << line;
    }
  }
}

}  // namespace lobemap
