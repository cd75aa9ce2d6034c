/*
 * Feeds SVG documents to normalize() and candidates() and checks the results in two ways: by the
 * text written, and by rendering source and result and counting the pixels that differ. The second
 * way needs rsvg-convert and ImageMagick's compare; without them a test leaves that part out or is
 * skipped. Most tests go through normalized(), which itself records a failure when a document is
 * not written back. They move from numbers and paths to whole documents, then to input that is
 * refused, malformed, cut short or very large.
 */
#include "pipelines/svg/svg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pipelines/svg/numbers.h"
#include "test_support/decimal_comma_locale.h"

namespace zendrel_core::pipelines::svg {
namespace {

namespace fs = std::filesystem;

// A view without a copy: the string has to outlive its use. A temporary passed within the same
// call expression lasts long enough.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Opened as binary so that line ends reach the parser untouched. A file that cannot be opened
// reads as an empty string, which is why callers check the content or rely on empty input being an
// error.
std::string read_fixture(const std::string& name) {
  std::ifstream in(std::string(ZENDREL_TESTDATA) + "/svg/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects standard output only; a command that reports on standard error needs "2>&1" in its
// text. If the pipe cannot be opened the result is empty, which never equals the "0" that the
// tests expect.
std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  pclose(pipe);
  return out;
}

// Both programs have to be present. The answer is kept in a static, so the shell is started once
// per process, however many tests ask.
bool have_renderer() {
  static const bool present =
      std::system("command -v rsvg-convert >/dev/null 2>&1 && command -v compare >/dev/null 2>&1") == 0;
  return present;
}

// Renders `page` with rsvg-convert twice, next to `name` holding `before` and then `after`, and counts the pixels
// that differ (ImageMagick's absolute error). `page` may be the document itself ("@") or one that uses it by name.
std::string render_difference_of(const std::string& page, const std::string& name, const std::string& before,
                                 const std::string& after) {
  // The process id keeps test processes running side by side out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("zendrel-svg-test-" + std::to_string(::getpid()));
  // Each side gets its own directory with the document under the same `name`, so a page's relative
  // reference such as icons.svg#home resolves to that side's version without the page changing.
  const auto render = [&](const std::string& side, const std::string& text) {
    fs::create_directories(dir / side);
    // The stream is a temporary, destroyed at the end of the statement; that flushes and closes
    // the file before the renderer opens it.
    std::ofstream(dir / side / name, std::ios::binary) << text;
    const fs::path drawn = page == "@" ? dir / side / name : dir / side / "page.svg";
    if (page != "@") std::ofstream(drawn, std::ios::binary) << page;
    const std::string png = (dir / side / "drawn.png").string();
    if (std::system(("rsvg-convert '" + drawn.string() + "' -o '" + png + "' 2>/dev/null").c_str()) != 0) return false;
    return true;
  };
  // Holds either a sentence or the count that compare printed, so a failed comparison with "0"
  // also tells which side did not render.
  std::string result;
  if (!render("a", before)) {
    result = "source does not render";
  } else if (!render("b", after)) {
    result = "candidate does not render";
  } else {
    // compare prints its metric on standard error, hence the redirection; "null:" throws the
    // difference image away.
    result = run("compare -metric AE '" + (dir / "a" / "drawn.png").string() + "' '" +
                 (dir / "b" / "drawn.png").string() + "' null: 2>&1");
  }
  fs::remove_all(dir);
  return result;
}

// Renders both documents and counts the pixels that differ.
std::string render_difference(const std::string& before, const std::string& after) {
  return render_difference_of("@", "drawing.svg", before, after);
}

// Whether the normaliser writes the document back (rather than leaving it alone or failing).
bool accepted(std::span<const std::uint8_t> data) {
  // Two conditions, because a document left alone is a success without a value, while a malformed
  // one is an error.
  const auto out = normalize(data, CancelFlag::never());
  return out.ok() && out->has_value();
}

// For documents that are expected to be written back. On failure it returns an empty string, so
// the calling test goes on and its own checks fail as well.
std::string normalized(const std::string& text) {
  const auto out = normalize(bytes_of(text), CancelFlag::never());
  // EXPECT is used since ASSERT cannot return from a function with a result. The message is cut at
  // 200 characters because some inputs run to megabytes.
  EXPECT_TRUE(out.ok() && out->has_value()) << text.substr(0, 200);
  return out.ok() ? out->value_or("") : "";
}

// ---------------------------------------------------------------------------------------------------------
// Numbers and path data

// Every pass over a drawing looks at the flag every few thousand nodes: a cancel at any look gives no document and
// a cancelled pipeline, and a run that looked writes what one that did not writes.
TEST(SvgCancel, ACancelAtAnyLookStopsTheNormaliser) {
  // Twenty thousand paths make the passes long enough to look at the flag many times. Colours and
  // coordinates vary with i: for i = 7 the path is filled with #070 and reads "M 7.25 1 L 3 7.5
  // Z".
  std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><defs>)"
                        R"(<linearGradient id="g"/></defs>)";
  for (int i = 0; i < 20000; ++i) {
    drawing += "\n  <path fill=\"#0" + std::to_string(i % 10) + "0\" d=\"M " + std::to_string(i % 97) + ".25 1 L 3 " +
               std::to_string(i % 89) + ".5 Z\"/>";
  }
  drawing += "\n</svg>\n";
  // This run is never cancelled; it only counts how often the flag is looked at, which gives the
  // points to cancel at below.
  ScriptedCancel counting;
  const auto whole = normalize(bytes_of(drawing), counting.flag());
  ASSERT_TRUE(whole.ok() && whole->has_value());
  EXPECT_EQ(**whole, normalized(drawing));
  const std::uint64_t looks = counting.looks();
  // With at least ten looks the four points below are distinct: for ten they would be 1, 3, 5 and
  // 10. The last one matters most, since a cancel there must not let a finished document through.
  ASSERT_GE(looks, 10u);
  for (const std::uint64_t at : {std::uint64_t{1}, looks / 3, looks / 2, looks}) {
    SCOPED_TRACE(at);
    ScriptedCancel script(at);
    const auto stopped = normalize(bytes_of(drawing), script.flag());
    ASSERT_FALSE(stopped.ok());
    EXPECT_EQ(stopped.error().kind, ErrorKind::Interrupted);
    // A second script, so that the run through candidates() counts its looks from the start.
    ScriptedCancel again(at);
    const auto listed = candidates(bytes_of(drawing), again.flag());
    ASSERT_FALSE(listed.ok());
    EXPECT_EQ(listed.error().kind, ErrorKind::Interrupted);
  }
}

// The ninth decimal rounds the eighth, so 0.123456789 ends in 79. A value that rounds to nothing
// is written "0" without a sign, the zero before the point is dropped, and large values are spelt
// out instead of taking an exponent.
TEST(SvgNumbers, EightDecimalsShortestForm) {
  const std::vector<std::pair<double, std::string>> cases = {{0.123456789, ".12345679"},
                                                             {10.0, "10"},
                                                             {-0.0000000001, "0"},
                                                             {-0.0, "0"},
                                                             {1e-3, ".001"},
                                                             {-0.5, "-.5"},
                                                             {123456789.123, "123456789.123"},
                                                             {1e21, "1000000000000000000000"},
                                                             {2.5e-9, "0"},
                                                             {7.000000005, "7.00000001"}};
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(format_number(value), text);
  }
  // A length keeps its unit while its number is shortened, and blanks around it are accepted. Two
  // numbers or a keyword are no length, and the empty result tells the caller to leave the value
  // alone.
  EXPECT_EQ(normalize_length(" 12.500px "), "12.5px");
  EXPECT_EQ(normalize_length("50.0%"), "50%");
  EXPECT_EQ(normalize_length("1e2"), "100");
  EXPECT_FALSE(normalize_length("12 13").has_value());
  EXPECT_FALSE(normalize_length("auto").has_value());
  // Commas become single spaces inside the brackets. A wrong number of arguments or an unknown
  // function refuses the whole list, as translate takes one or two numbers.
  EXPECT_EQ(normalize_transform("translate(10, -5.000) scale(2)"), "translate(10 -5) scale(2)");
  EXPECT_FALSE(normalize_transform("translate(1,2,3)").has_value());
  EXPECT_FALSE(normalize_transform("frobnicate(1)").has_value());
  EXPECT_EQ(normalize_number_list("0,0 10.50,20"), "0 0 10.5 20");
}

// First which spellings parse at all, then what some of them are written as. Refusal matters as
// much as acceptance, because data that cannot be read completely must not be rewritten in part.
TEST(SvgNumbers, PathGrammarCornerCases) {
  struct Case {
    std::string data;
    bool parses;
  };
  // A second point or a sign starts a new number. Refused are data that does not begin with a
  // move, a command without its numbers, an unknown letter, an arc flag other than 0 or 1, a
  // trailing comma, and 1e999, which is beyond the range of a double.
  for (const Case& c : {Case{"M1.5.5L2-3", true}, Case{"M0 0a25,25 0 1050,25", true}, Case{"m1e2,1E-1l.5.5.5.5z", true},
                        Case{"M0,0 L10,10 z m5 5 h3 v3 H0 V0 C1 2 3 4 5 6 S1 2 3 4 Q1 2 3 4 T5 6 Z", true},
                        Case{"", true}, Case{"L10 10", false}, Case{"M0 0 L", false}, Case{"M0 0 X1 2", false},
                        Case{"M0 0a25 25 0 2 0 50 25", false}, Case{"M0,0,", false}, Case{"M 1e999 0", false}}) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(normalize_path(c.data).has_value(), c.parses);
  }
  // "1.5.5" is two numbers and the arc flags need no separators.
  EXPECT_EQ(normalize_path("M1.5.5"), "M1.5.5");
  // "1050,25" reads as the flags 1 and 0 followed by x = 50 and y = 25; the output packs them the
  // same way.
  EXPECT_EQ(normalize_path("M0 0A25,25 0 1050,25"), "M0 0A25 25 0 1050 25");
  // The first line keeps y = 10 and becomes H20, the second keeps x = 20 and becomes V30.
  EXPECT_EQ(normalize_path("M10 10L20 10L20 30"), "M10 10H20V30");
  // The relative form wins here because the steps 1.5 and 2.5 are shorter to write than 101.5 and
  // 102.5.
  EXPECT_EQ(normalize_path("M100 100L101.5 102.5"), "M100 100l1.5 2.5");
}

TEST(SvgNumbers, PathsDrawTheSameShapes) {
  if (!have_renderer()) GTEST_SKIP() << "rsvg-convert or ImageMagick missing";
  // Chosen for state that carries from one command to the next: S and T reflect the previous
  // control point, further pairs after "m" are relative lines, and a move after "z" counts from
  // the start of the closed subpath. In the second path that start is 5 5, so "m10 10" lands on 15
  // 15.
  const std::vector<std::string> paths = {
      "M10.123456789 10.987654321C20 30 40 50 60.5.5S90 90 95 10Q50 50 5 95T10 10z",
      "m5 5 40 0 0 40-40 0zm10 10h20v20h-20z",
      "M50 10a40 40 0 1050 0 40 40 0 1 0-50 0Z",
      "M0,0 L100,100 M100,0 L0,100",
      "M 10 80 q 52.5 -50 95 0 t 95 0 a 2e1 2E1 0 0 1 -20 20",
  };
  for (const std::string& d : paths) {
    SCOPED_TRACE(d);
    // The stroke shows joins and closed ends, and the even-odd fill shows where subpaths overlap,
    // so a slip in either changes pixels.
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"120\"><path d=\"" + d +
                            "\" fill=\"#c30\" fill-rule=\"evenodd\" stroke=\"#036\" stroke-width=\"1.5\"/></svg>";
    EXPECT_EQ(render_difference(svg, normalized(svg)), "0");
  }
}

// ---------------------------------------------------------------------------------------------------------
// The document

TEST(SvgNormalize, OneLineWithoutCommentsMetadataOrEditorData) {
  // The sample mixes what has to go (comments, instructions, metadata, editor elements and
  // attributes) with one group and one rectangle that have to stay. Once the editor's names are
  // gone nothing uses their prefixes, so those namespace declarations go too.
  const std::string svg = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- made by hand -->
<?some-tool keep="no"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
     xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
     width="40.000" height="30" inkscape:version="1.2">
  <metadata><rdf:RDF><dc:title>Title</dc:title></rdf:RDF></metadata>
  <sodipodi:namedview pagecolor="#ffffff"/>
  <g inkscape:label="Layer 1" inkscape:groupmode="layer">
    <!-- a comment -->
    <rect x="1.0" y="2.25" width="10" height="10" fill="#FF0000"/>
  </g>
</svg>
)";
  const std::string out = normalized(svg);
  EXPECT_EQ(out.find('\n'), std::string::npos);
  // Comparing the whole text also catches leftovers that a search for single names would miss. The
  // group stays, although it has lost all its attributes.
  EXPECT_EQ(
      out,
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><g><rect x="1" y="2.25" width="10" height="10" fill="#f00"/></g></svg>)");
}

TEST(SvgNormalize, TextStaysTextAndLinksStayLinks) {
  const std::string data_url =
      "data:image/"
      "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==";
  // The first text has the default white space handling, the second asks for its blanks to be
  // preserved. The images link once to a file and once to embedded data, through the two spellings
  // of href.
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
      "  <text x=\"5\" y=\"20\">Hello,\n      <tspan>brave</tspan>  <tspan>new</tspan> world</text>\n"
      "  <text xml:space=\"preserve\" x=\"5\" y=\"40\">a  b\n c</text>\n"
      "  <image xlink:href=\"photo.png\" width=\"10\" height=\"10\"/>\n"
      "  <image href=\"" +
      data_url + "\" width=\"10\" height=\"10\"/>\n</svg>\n";
  const std::string out = normalized(svg);
  // A line break with its indentation shrinks to one space, but that space has to stay: without
  // the one between the two tspans the words would read "bravenew".
  EXPECT_NE(out.find("<text x=\"5\" y=\"20\">Hello, <tspan>brave</tspan> <tspan>new</tspan> world</text>"),
            std::string::npos)
      << out;
  // Preserved text keeps both blanks, and its line break is written as a character reference, so
  // the document still fits on one line.
  EXPECT_NE(out.find(">a  b&#10; c</text>"), std::string::npos) << out;
  EXPECT_NE(out.find("xlink:href=\"photo.png\""), std::string::npos);
  EXPECT_NE(out.find(data_url), std::string::npos);
  EXPECT_EQ(out.find('\n'), std::string::npos);
  if (have_renderer()) {
    EXPECT_EQ(render_difference(svg, out), "0");
  }
}

TEST(SvgNormalize, DropsOnlyDeclarationsThatChangeNothing) {
  // The second rectangle's style overrides its blue attribute with #FF0000, which in tidied form
  // equals the group's fill. Its stroke-width of 1px tidies to 1, the initial value. The first
  // rectangle loses opacity:1 despite its id, because opacity is not inherited and 1 is what it
  // gets anywhere.
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="60" height="30">
  <g style="fill:#ff0000;fill-opacity:1;stroke:none;-inkscape-font-specification:Sans">
    <rect id="used" width="10" height="10" style="fill:#ff0000;opacity:1"/>
    <rect x="12" width="10" height="10" style="fill:#FF0000;stroke-width:1px" fill="blue"/>
  </g>
  <use xlink:href="#used" x="30" style="fill:#00ff00"/>
</svg>)";
  const std::string out = normalized(svg);
  // The group's fill stays; its default-valued declarations and the editor's property go.
  EXPECT_NE(out.find("<g fill=\"#f00\">"), std::string::npos) << out;
  // The element drawn again by <use> keeps its own fill: there it inherits from the <use>, not the group.
  EXPECT_NE(out.find("<rect id=\"used\" width=\"10\" height=\"10\" fill=\"#f00\"/>"), std::string::npos) << out;
  // The overridden attribute goes with the declaration that repeated the inherited value.
  EXPECT_NE(out.find("<rect x=\"12\" width=\"10\" height=\"10\"/>"), std::string::npos) << out;
  if (have_renderer()) {
    EXPECT_EQ(render_difference(svg, out), "0");
  }

  // With a style sheet, declarations and attributes keep their places: rules sit between them.
  const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><style>
    rect { fill: blue; opacity: .5 }
  </style><rect width="10" height="10" style="opacity:1"/><rect x="10" width="10" height="10" fill="#000"/></svg>)";
  // Here opacity:1 is not redundant although it is the initial value: the sheet gives every rect
  // an opacity of .5, and only the style attribute overrides that rule.
  const std::string kept = normalized(sheet);
  EXPECT_NE(kept.find("<style>rect { fill: blue; opacity: .5 }</style>"), std::string::npos) << kept;
  EXPECT_NE(kept.find("style=\"opacity:1\""), std::string::npos) << kept;
  if (have_renderer()) {
    EXPECT_EQ(render_difference(sheet, kept), "0");
  }
}

// An inherited property that every child of a group declares alike is declared once, on the group; a child with
// an id keeps its own, as it may be drawn elsewhere. Values that read the declaring element stay where they are.
TEST(SvgNormalize, AGroupTakesWhatAllItsChildrenDeclare) {
  // In the first group all three rectangles have the fill #c00 and the width 2, while their
  // strokes differ and stay in place. The title draws nothing, so its lack of declarations does
  // not stand in the way. The literals use delimiters like svg because )" occurs in the markup and
  // would end a plain raw string.
  const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <g>
    <rect width="8" height="8" style="fill:#c00;stroke:#000;stroke-width:2"/>
    <title>not drawn</title>
    <rect x="10" width="8" height="8" fill="#c00" stroke="#00f" stroke-width="2"/>
    <rect id="kept" x="20" width="8" height="8" fill="#c00" stroke-width="2"/>
  </g>
  <g color="#00f" transform="translate(0 10)">
    <rect width="8" height="8" fill="currentColor" color="#f00"/>
    <rect x="10" width="8" height="8" fill="currentColor"/>
    <rect x="20" width="8" height="8" fill="currentColor"/>
  </g>
</svg>)svg";
  const std::string out = normalized(svg);
  EXPECT_NE(out.find(R"(<g fill="#c00" stroke-width="2"><rect width="8" height="8" stroke="#000"/>)"
                     R"(<title>not drawn</title><rect x="10" width="8" height="8" stroke="#00f"/>)"
                     R"(<rect id="kept" x="20" width="8" height="8" fill="#c00" stroke-width="2"/></g>)"),
            std::string::npos)
      << out;
  // The first rectangle has its own colour, so its currentColor is #f00 while its siblings get
  // #00f from the group. A fill moved up to the group would be resolved there, and the first one
  // would turn blue.
  EXPECT_NE(out.find(R"x(<g color="#00f" transform="translate(0 10)"><rect width="8" height="8" fill="currentColor")x"),
            std::string::npos)
      << out;
  if (have_renderer()) {
    EXPECT_EQ(render_difference(svg, out), "0");
  }
}

// A document that draws is a picture: a paint server or effect its picture does not reach, directly or through
// another definition, is an editor's leftover and goes with what it holds. Content a <use> can draw stays when it
// carries an id, since other documents may draw it by name.
TEST(SvgNormalize, DefinitionsNothingInADrawingReachesGo) {
  // The rectangle reaches "used" and through it "base"; the path reaches "dot", whose circle
  // reaches "dotPaint", and also "fade". "spare" does refer to "spareBase", but as nothing drawn
  // refers to "spare", that reference keeps neither of them.
  const std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="20">
  <defs>
    <linearGradient id="base"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
    <linearGradient id="used" xlink:href="#base" x2="1"/>
    <linearGradient id="spare" xlink:href="#spareBase"/>
    <radialGradient id="spareBase"><stop offset="0"/></radialGradient>
    <clipPath id="half"><rect width="30" height="10"/></clipPath>
    <clipPath id="unusedClip"><rect id="clipRect" width="5" height="5"/></clipPath>
    <filter id="unusedBlur"><feGaussianBlur stdDeviation="2"/></filter>
    <pattern id="unusedPattern" width="2" height="2"><rect id="tile" width="1" height="1"/></pattern>
    <marker id="dot" markerWidth="4" markerHeight="4" refX="2" refY="2"><circle cx="2" cy="2" r="2" fill="url(#dotPaint)"/></marker>
    <radialGradient id="dotPaint"><stop offset="0" stop-color="#0a0"/></radialGradient>
    <mask id="fade"><rect width="40" height="20" fill="#fff" opacity=".5"/></mask>
    <symbol id="icon"><rect width="1" height="1"/></symbol>
    <g id="badge"><circle cx="3" cy="3" r="3"/></g>
    <path id="arrow" d="M0 0h4v4z"/>
    <rect width="5" height="5"/>
  </defs>
  <rect width="20" height="20" style="fill:url(#used)" clip-path="url(#half)"/>
  <path d="M22 2h10v10" stroke="#000" fill="none" marker-end="url(#dot)" mask="url(#fade)"/>
</svg>)svg";
  const std::string out = normalized(svg);
  // Reached from the picture, through other definitions too (the marker's own paint, the gradient's stops).
  for (const char* id : {"base", "used", "half", "dot", "dotPaint", "fade"}) {
    // The quotes belong to the search: a bare "used" would also be found inside "unusedClip".
    EXPECT_NE(out.find("id=\"" + std::string(id) + "\""), std::string::npos) << id << ": " << out;
  }
  // What another document can draw by name.
  for (const char* id : {"icon", "badge", "arrow"}) {
    EXPECT_NE(out.find("id=\"" + std::string(id) + "\""), std::string::npos) << id << ": " << out;
  }
  // Reached by nothing here, or only by what goes itself; content inside such a definition is part of it.
  for (const char* id : {"spare", "spareBase", "unusedClip", "clipRect", "unusedBlur", "unusedPattern", "tile"}) {
    EXPECT_EQ(out.find("id=\"" + std::string(id) + "\""), std::string::npos) << id << ": " << out;
  }
  // This rectangle stands directly in defs without an id, so nothing can name it. The one inside
  // the unused clip path starts with its id and cannot match this search.
  EXPECT_EQ(out.find("<rect width=\"5\""), std::string::npos) << out;
  if (have_renderer()) {
    EXPECT_EQ(render_difference(svg, out), "0");
  }
  // References in their rarer spellings reach what they name.
  for (const auto& [id, reference] : std::vector<std::pair<std::string, std::string>>{
           {"g", R"x(xlink:href="#xpointer(id('g'))")x"}, {"caf\xC3\xA9", R"x(fill="url(#caf%C3%A9)")x"}}) {
    SCOPED_TRACE(reference);
    const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)"
                                "<defs><linearGradient id=\"" +
                                id + "\"/></defs><rect width=\"1\" height=\"1\" " + reference + "/></svg>";
    // To match the id, %C3%A9 has to be decoded to the bytes C3 A9; compared as written, the
    // gradient would look unreferenced and go.
    EXPECT_NE(normalized(drawing).find("id=\"" + id + "\""), std::string::npos);
  }
  // Animation timing refers to elements by bare name, event handlers by script: nothing is dropped then.
  for (const std::string& dynamic :
       {std::string(R"(<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="g"/></defs>)"
                    R"(<rect width="1" height="1"/><set attributeName="x" to="1" begin="g.click"/></svg>)"),
        std::string(R"(<svg xmlns="http://www.w3.org/2000/svg"><defs><linearGradient id="g"/></defs>)"
                    R"(<rect width="1" height="1" onclick="this.style.fill = 'url(' + 'g)'"/></svg>)")}) {
    SCOPED_TRACE(dynamic);
    // The timing value names "g" without '#' or url(), and the handler joins its reference from
    // two strings when it runs, so a search through attributes for references would find neither.
    EXPECT_NE(normalized(dynamic).find("id=\"g\""), std::string::npos);
  }
}

// A drawing's gradient that repeats a sibling in everything but names goes, and what referred to it refers to the
// sibling. Not where its stops inherit something else (another parent), nor where a reference to it is spelt in a
// way the writer does not rewrite.
TEST(SvgNormalize, RepeatedGradientsOfADrawingBecomeOne) {
  // The second pair only becomes equal through the first: across2 differs from across1 in its
  // link, until #stops2 is replaced by #stops1. The two "elsewhere" gradients have the same
  // markup, but their currentColor is #0a0 under one group and #a0a under the other.
  const std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="30">
  <defs>
    <linearGradient id="stops1"><stop id="s1" offset="0" stop-color="#f00"/><stop id="s2" offset="1" stop-color="#00f"/></linearGradient>
    <linearGradient id="stops2"><stop id="s3" offset="0" stop-color="#f00"/><stop id="s4" offset="1" stop-color="#00f"/></linearGradient>
    <linearGradient id="across1" xlink:href="#stops1" x2="1"/>
    <linearGradient id="across2" xlink:href="#stops2" x2="1"/>
    <linearGradient id="quoted" x2="1"><stop offset="0" stop-color="#0f0"/></linearGradient>
    <linearGradient id="quoted2" x2="1"><stop offset="0" stop-color="#0f0"/></linearGradient>
  </defs>
  <g color="#0a0">
    <defs><linearGradient id="elsewhere" x2="1"><stop offset="0" stop-color="currentColor"/></linearGradient></defs>
    <rect width="10" height="10" fill="url(#elsewhere)"/>
  </g>
  <g color="#a0a">
    <defs><linearGradient id="elsewhere2" x2="1"><stop offset="0" stop-color="currentColor"/></linearGradient></defs>
    <rect x="10" width="10" height="10" fill="url(#elsewhere2)"/>
  </g>
  <rect y="10" width="20" height="10" fill="url(#across1)"/>
  <rect x="20" y="10" width="20" height="10" style="fill:url(#across2);stroke:url(#stops2)"/>
  <rect y="20" width="10" height="10" fill="url(#quoted)"/>
  <rect x="10" y="20" width="10" height="10" fill="url('#quoted2')"/>
</svg>)svg";
  const std::string out = normalized(svg);
  // Searched for as bare names, so a reference left behind to a gradient that is gone fails the
  // test as well as the gradient itself.
  for (const char* gone : {"stops2", "across2", "s3"}) {
    EXPECT_EQ(out.find(gone), std::string::npos) << gone << ": " << out;
  }
  // "quoted2" repeats "quoted" but is referred to as url('#quoted2'), a spelling with quotes, so
  // both have to stay.
  for (const char* kept : {"id=\"stops1\"", "id=\"across1\"", "id=\"elsewhere\"", "id=\"elsewhere2\"", "id=\"quoted\"",
                           "id=\"quoted2\""}) {
    EXPECT_NE(out.find(kept), std::string::npos) << kept << ": " << out;
  }
  // One style held two references, and each is led to its own survivor: across2 to across1 and
  // stops2 to stops1.
  EXPECT_NE(out.find(R"x(fill="url(#across1)" stroke="url(#stops1)")x"), std::string::npos) << out;
  if (have_renderer()) {
    EXPECT_EQ(render_difference(svg, out), "0");
  }
}

// Whether a document draws decides whether its unreferenced gradient is a leftover or a library's entry. Anything
// that might draw nothing counts as drawing nothing: keeping an entry costs bytes, dropping one breaks a page.
TEST(SvgNormalize, OnlyADocumentThatDrawsLosesItsUnreferencedPaint) {
  // Each case puts a different body after the same gradient "brand", to which no case refers.
  // `draws` says whether the document counts as a picture, and so whether "brand" is expected to
  // go.
  struct Case {
    std::string label;
    std::string root_attributes;
    std::string body;
    bool draws;
  };
  // The doubtful cases lean towards keeping: a hidden group or root draws nothing, and a style
  // with !important is one that parse_style() gives up on. In the last four something visible
  // stands outside any definition, in one of them nested in a link and a switch.
  const std::vector<Case> cases = {
      {"symbols only", "", R"(<symbol id="a"><rect width="1" height="1"/></symbol>)", false},
      {"definitions only", "", R"(<defs><g id="a"><rect width="1" height="1"/></g></defs>)", false},
      {"root hidden by its style", R"( style="display: none")", R"(<rect width="1" height="1"/>)", false},
      {"root hidden by an attribute", R"( display="none")", R"(<rect width="1" height="1"/>)", false},
      {"everything in a hidden group", "", R"(<g visibility="hidden"><rect width="1" height="1"/></g>)", false},
      {"a style that cannot be read", "", R"(<g style="fill:red !important"><rect width="1" height="1"/></g>)", false},
      {"a shape", "", R"(<rect width="1" height="1"/>)", true},
      {"a use of a symbol", "", R"(<symbol id="a"><rect width="1" height="1"/></symbol><use xlink:href="#a"/>)", true},
      {"text", "", R"(<text y="10">hi</text>)", true},
      {"a shape under a link and a switch", "", R"(<a xlink:href="x.html"><switch><circle r="1"/></switch></a>)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")" +
                            c.root_attributes +
                            R"(><defs><linearGradient id="brand"><stop offset="1"/>)"
                            R"(</linearGradient></defs>)" +
                            c.body + "</svg>";
    const std::string out = normalized(svg);
    // Compares two truths: the gradient is gone exactly when the document draws. With symbols
    // alone it is found, the left side is false, and so is `draws`.
    EXPECT_EQ(out.find("id=\"brand\"") == std::string::npos, c.draws) << out;
  }
}

// A basic shape without children passes nothing on: declarations it never reads go whatever it inherits, even on a
// shape other documents draw by name. What it may read where it is drawn stays (the stroke's width sizes markers a
// <use> may give it; currentColor reads the colour; em lengths read the font).
TEST(SvgNormalize, ShapesLoseWhatTheyNeverRead) {
  // The group around the uses sets a value other than the initial one for nearly everything the
  // shapes could inherit, among them a stroke width of 3, a font size of 30 and an end marker. A
  // declaration dropped wrongly is replaced by one of these and shows in the pixels.
  const std::string svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="80" height="20">
  <defs>
    <marker id="m" markerWidth="3" markerHeight="3" refX="1.5" refY="1.5"><circle cx="1.5" cy="1.5" r="1.5" fill="#0a0"/></marker>
    <rect id="a" width="10" height="10" style="stroke:none;stroke-width:1;stroke-dasharray:none;stroke-linejoin:round;fill:#fc0;fill-rule:nonzero;clip-rule:nonzero;color:#000;marker:none;font-size:12px;overflow:visible;stop-color:#000"/>
    <path id="b" d="M0 0h10v10z" style="stroke:none;stroke-width:1;fill:#fc0;fill-rule:nonzero"/>
    <path id="c" d="M0 0h10v10z" style="fill:none;fill-opacity:1;fill-rule:nonzero;stroke:#036;stroke-linejoin:round;stroke-miterlimit:4"/>
    <rect id="d" width="2em" height="10" style="font-size:5px;fill:currentColor;color:#0f0;stroke:none"/>
  </defs>
  <g stroke="#c00" stroke-width="3" stroke-dasharray="2 1" fill-opacity=".5" fill-rule="evenodd" font-size="30" color="#00f" marker-end="url(#m)" stroke-miterlimit="1">
    <use xlink:href="#a" x="2" y="5"/><use xlink:href="#b" x="22" y="5"/><use xlink:href="#c" x="42" y="5"/><use xlink:href="#d" x="62" y="5"/>
  </g>
</svg>)svg";
  const std::string out = normalized(svg);
  // "a" is a rectangle, which takes no markers and never crosses itself, so stroke width and fill
  // rule go; "b" is a path and keeps both. "c" has no fill and round joins, which makes
  // fill-opacity, fill-rule and the mitre limit idle. "d" is 2em wide: 10 units with its own font
  // size of 5, but 60 with the group's 30.
  for (const char* kept :
       {R"(<rect id="a" width="10" height="10" stroke="none" fill="#fc0"/>)",
        R"(<path id="b" d="M0 0H10V10z" style="stroke:none;stroke-width:1;fill:#fc0;fill-rule:nonzero"/>)",
        R"(<path id="c" d="M0 0H10V10z" fill="none" stroke="#036" stroke-linejoin="round"/>)",
        R"(<rect id="d" width="2em" height="10" style="font-size:5px;fill:currentColor;color:#0f0;stroke:none"/>)"}) {
    EXPECT_NE(out.find(kept), std::string::npos) << kept << "\n" << out;
  }
  if (have_renderer()) {
    EXPECT_EQ(render_difference(svg, out), "0");
  }
}

// A sprite sheet draws nothing itself: its ids are what other documents draw (<use href="icons.svg#home"/>,
// fill="url(icons.svg#brand)"). Every element that carries an id stays, with its content and every property it
// declares, even one that repeats what it would inherit here: where it is used it inherits from the <use>.
TEST(SvgNormalize, ElementsWithAnIdAreKeptForTheDocumentsThatUseThem) {
  // The black fill on "home", "badge" and "star" repeats the initial value, yet it has to stay:
  // the page below sets fill="#0a0" on its root, and without their own fill the icons would be
  // drawn green there.
  const std::string sprite = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="20" height="20" display="none">
  <defs>
    <linearGradient id="brand" x2="1"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient>
    <g id="home" fill="#000"><path d="M2 10 L10 2 L18 10 V18 H2 Z"/></g>
    <g id="user"><circle cx="10" cy="6" r="4"/><rect x="4" y="11" width="12" height="7" fill="url(#brand)"/></g>
    <g><rect id="badge" width="8" height="8" fill="#000" stroke-width="1"/></g>
    <rect width="5" height="5"/>
  </defs>
  <metadata id="about"><g id="legacy"><circle cx="10" cy="10" r="9" fill="#00f"/></g></metadata>
  <metadata id="notes"><text>nothing drawn</text></metadata>
  <g id="star" fill="#000" opacity="1"><path d="M10 1 L13 8 L19 8 L14 12 L16 19 L10 15 L4 19 L6 12 L1 8 L7 8 Z"/></g>
</svg>
)svg";
  // Every reference names the file icons.svg, the name under which the test stores the sheet. The
  // uses are placed 20 units apart, so each icon has its own part of the picture and a lost one
  // cannot hide behind another.
  const std::string page =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="120" height="20" fill="#0a0">)svg"
      R"svg(<use xlink:href="icons.svg#home"/><use xlink:href="icons.svg#user" x="20"/>)svg"
      R"svg(<use xlink:href="icons.svg#badge" x="40"/><use xlink:href="icons.svg#star" x="60"/>)svg"
      R"svg(<use xlink:href="icons.svg#legacy" x="80"/><rect x="100" width="20" height="20" fill="url(icons.svg#brand)"/>)svg"
      R"svg(</svg>)svg";
  const std::string out = normalized(sprite);
  EXPECT_LT(out.size(), sprite.size());
  for (const char* id : {"brand", "home", "user", "badge", "legacy", "star"}) {
    EXPECT_NE(out.find("id=\"" + std::string(id) + "\""), std::string::npos) << id << ": " << out;
  }
  // A <g> without an id holding one with an id is kept with it; what holds no id anywhere goes, and so does
  // metadata whose content is never drawn.
  EXPECT_NE(out.find("<g><rect id=\"badge\""), std::string::npos) << out;
  EXPECT_EQ(out.find("<rect width=\"5\""), std::string::npos) << out;
  // An id alone does not save metadata. The other metadata element survives only for the group
  // "legacy" inside it, which a page can draw.
  EXPECT_EQ(out.find("notes"), std::string::npos) << out;
  if (!have_renderer()) GTEST_SKIP() << "rsvg-convert or ImageMagick missing";
  EXPECT_EQ(render_difference(sprite, out), "0");
  // The same page is rendered twice, first beside the source sheet and then beside the normalised
  // one, so any difference comes from the sheet.
  EXPECT_EQ(render_difference_of(page, "icons.svg", sprite, out), "0");
  // The page does draw every icon: a sprite that kept nothing would show here.
  EXPECT_NE(render_difference_of(page, "icons.svg", sprite, R"(<svg xmlns="http://www.w3.org/2000/svg"/>)"), "0");
}

// Whole drawings catch interactions that the small samples do not. The test goes through
// candidates() as the pipeline does, so the candidate's name and the count of one are checked
// along the way.
TEST(SvgNormalize, RealIconsAndClipArtRenderTheSame) {
  if (!have_renderer()) GTEST_SKIP() << "rsvg-convert or ImageMagick missing";
  for (const char* name : {"symbolic_icon_face.svg", "icon_with_style_sheet.svg", "graph_with_text_and_doctype.svg",
                           "arcs_and_groups.svg", "clipart_gradients_inkscape.svg", "clipart_star.svg"}) {
    SCOPED_TRACE(name);
    const std::string source = read_fixture(name);
    // Reports an unreadable fixture here, before it can appear as a decoding error further down.
    ASSERT_FALSE(source.empty());
    const auto list = candidates(bytes_of(source), CancelFlag::never());
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ(list->front().name, "svgnorm");
    const std::string out(list->front().bytes.begin(), list->front().bytes.end());
    EXPECT_EQ(out.find('\n'), std::string::npos);
    EXPECT_LE(out.size(), source.size());
    EXPECT_EQ(render_difference(source, out), "0");
  }
}

// The process runs under a decimal-comma locale (the test main sets it, as the application's toolkit does for a
// German or Spanish user); SVG's numbers are written with a point whatever the locale says.
TEST(SvgNormalize, NumbersKeepTheirPointUnderADecimalCommaLocale) {
  // Without this check the test could pass under a point locale and prove nothing about commas.
  ASSERT_TRUE(zendrel::testing::decimal_comma_in_effect());
  EXPECT_EQ(format_number(587.63806), "587.63806");
  const std::string source =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="587.63806" height="68.379463" viewBox="0 0 587.63806 68.379463">)svg"
      R"svg(<path d="M 10.25,20.5 L 30.125,40.0625" transform="translate(1.5 2.25)"/></svg>)svg";
  const std::string out = normalized(source);
  // The source path separates coordinates with commas, so this also asks the writer to replace
  // them all; any comma left would be either a separator or a number printed by the locale's
  // rules.
  EXPECT_EQ(out.find(','), std::string::npos) << out;
  EXPECT_NE(out.find(R"(width="587.63806")"), std::string::npos) << out;
  EXPECT_NE(out.find(R"(viewBox="0 0 587.63806 68.379463")"), std::string::npos) << out;
  if (have_renderer()) {
    EXPECT_EQ(render_difference(source, out), "0");
  }
}

// Whatever the writer does, the candidate is a document the normaliser itself accepts again: characters that
// need escaping, CDATA, preserved space and text outside the basic plane come back well-formed.
TEST(SvgNormalize, TheCandidateReadsBackAsAnAcceptedDocument) {
  // The Latin-1 case is an ordinary literal because raw strings do not process \xe9, and that byte
  // has to be in the input. The "]]&gt;" in the first case must be escaped again on output, since
  // a bare "]]>" in text is an error.
  const std::vector<std::string> cases = {
      R"svg(<svg xmlns="http://www.w3.org/2000/svg"><text x="1.50" title="a &lt;b&gt; &amp; &quot;c&quot; 'd'">x &lt; y &amp;&amp; ]]&gt;</text></svg>)svg",
      R"svg(<svg xmlns="http://www.w3.org/2000/svg"><style><![CDATA[ rect { fill: red } /* ]] > */ ]]></style><rect width="1" height="1"/></svg>)svg",
      R"svg(<svg xmlns="http://www.w3.org/2000/svg"><text xml:space="preserve">  two  spaces &#x1F600; &#233;</text></svg>)svg",
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><svg "
      "xmlns=\"http://www.w3.org/2000/svg\"><text>caf\xe9</text></svg>",
      R"svg(<?xml-stylesheet href="s.css" type="text/css"?><svg xmlns="http://www.w3.org/2000/svg" width="1e2"><g transform="rotate(45,50,50)"><path d="m0 0h10v10h-10z"/></g></svg>)svg",
  };
  for (const std::string& source : cases) {
    SCOPED_TRACE(source);
    const auto list = candidates(bytes_of(source), CancelFlag::never());
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(list->size(), 1u);
    const std::string out(list->front().bytes.begin(), list->front().bytes.end());
    // Asks for acceptance only, not for a second result equal to the first.
    EXPECT_TRUE(accepted(bytes_of(out))) << out;
  }
}

// ---------------------------------------------------------------------------------------------------------
// What is refused, and hostile input

TEST(SvgNormalize, RefusedDocumentsGetNoCandidate) {
  // Refused here means success with an empty list, not an error: the documents may be well-formed,
  // but rewriting them could change their meaning. The &nbsp; case shows the line between the two.
  // With a document type it may be declared elsewhere and the file is left alone; without one the
  // same reference is an error in the next test.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"billion laughs",
       "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;\">]>"
       "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&lol2;</text></svg>"},
      {"external entity",
       "<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><svg xmlns=\"http://www.w3.org/2000/svg\">"
       "<text>&x;</text></svg>"},
      {"entity a document type may declare elsewhere",
       "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">"
       "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&nbsp;</text></svg>"},
      {"not svg", "<html><body/></html>"},
      {"svg root in another namespace", "<svg xmlns=\"http://ns.adobe.com/Extensibility/1.0/\"><rect/></svg>"},
      {"entity declarations of a real file", read_fixture("entity_declarations.svg")},
      {"text in an encoding the parser does not read",
       "<?xml version=\"1.0\" encoding=\"windows-1252\"?><svg xmlns=\"http://www.w3.org/2000/svg\"><text>caf\xE9 "
       "\x80</text></svg>"},
  };
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    const auto list = candidates(bytes_of(text), CancelFlag::never());
    ASSERT_TRUE(list.ok());
    EXPECT_TRUE(list->empty());
  }
  // In UTF-16 the raw bytes never spell "<!ENTITY"; the declaration is still seen, and the same document
  // without it is accepted.
  for (const bool declares : {true, false}) {
    SCOPED_TRACE(declares);
    const std::string text = std::string(declares ? "<!DOCTYPE svg [<!ENTITY a \"x\">]>" : "<!DOCTYPE svg>") +
                             "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"1\" height=\"1\"/></svg>";
    // Starts with the little-endian byte-order mark; each ASCII character then takes two bytes, so
    // '<' becomes 3C 00.
    Bytes utf16 = {0xFF, 0xFE};
    for (char c : text) utf16.insert(utf16.end(), {static_cast<std::uint8_t>(c), 0});
    // The pair differs only in the entity declaration, so a refusal of UTF-16 as such would fail
    // the second round.
    EXPECT_EQ(accepted(utf16), !declares);
  }
}

// A document that is not well-formed XML opens in no renderer: it is an error, never "already optimal" (a file a
// writer has not finished looks like one, and gets its turn again once it is complete). Most cases break one
// rule the parser itself lets through.
TEST(SvgNormalize, DocumentsThatAreNotWellFormedAreErrors) {
  // The messages that several cases share are named once. Each is compared in full below, so
  // changing a wording in the normaliser means changing it here.
  const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
  const std::string rect = "<rect width=\"1\" height=\"1\"/>";
  const std::string undecodable = "bytes that do not decode as text";
  const std::string not_a_character = "a character XML does not allow";
  const std::string bad_reference = "a reference to a character XML does not allow";
  const std::string bad_declaration = "a malformed XML declaration";
  const std::string late_declaration = "a processing instruction with the reserved name xml";
  const std::string second_doctype = "a document type that is not the only one before the root";
  const std::string cut_short = "the document ends before it is complete";
  struct Case {
    std::string label;
    std::string text;
    std::string problem;
  };
  // Some byte sequences: C0 BC is '<' spelt in two bytes instead of one, ED A0 80 encodes the
  // surrogate U+D800 (55296 in decimal), and 110000 is one past the last code point. In the last
  // case the literal is split after \xB4 because the 'c' of "ct" is a hexadecimal digit and would
  // be read as part of the escape.
  const std::vector<Case> cases = {
      {"unclosed elements", open + "<g>" + rect, cut_short},
      {"cut inside an attribute", open + "<g><rect width=\"1", cut_short},
      {"cut inside a long attribute value", open + "<g><path d=\"M 258.15625,326.40625 L 258.15625,529.09375 C 25",
       cut_short},
      {"cut after a comment", open + "<g/><!-- more to come -->\n", cut_short},
      {"cut inside a tag", open + "<g><rect wid", cut_short},
      {"cut inside a comment", open + "<!-- a", cut_short},
      {"nothing but a declaration", "<?xml version=\"1.0\"?>", "no root element"},
      {"empty", "", "no root element"},
      {"mismatched end tag", open + "<g></svg>", "start-end tags mismatch"},
      {"two roots", open + "</svg>" + open + "</svg>", "more than one root element"},
      {"text after the root", open + "</svg>trailing", "text outside the root element"},
      {"repeated attribute", open + "<rect x=\"1\" x=\"2\"/></svg>", "an attribute given twice on one element"},
      {"bare ampersand", open + "<text>a & b</text></svg>", "an '&' that starts no reference"},
      {"ampersand in an attribute", open + "<rect id=\"a&b\" width=\"1\" height=\"1\"/></svg>",
       "an '&' that starts no reference"},
      {"undeclared entity without a document type", open + "<text>&nbsp;</text></svg>",
       "a reference to the undeclared entity 'nbsp'"},
      {"invalid UTF-8 in text", open + rect + "<text>caf\xC3</text></svg>", undecodable},
      {"invalid UTF-8 in an attribute", open + "<rect id=\"a\xFF\" width=\"1\" height=\"1\"/></svg>", undecodable},
      {"invalid UTF-8 in a comment", open + "<!-- \xE9t\xE9 -->" + rect + "</svg>", undecodable},
      {"invalid UTF-8 under a UTF-8 declaration",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + open + "<text>\xE9</text></svg>", undecodable},
      {"overlong UTF-8", open + rect + "<text>\xC0\xBC</text></svg>", undecodable},
      {"encoded surrogate", open + rect + "<text>\xED\xA0\x80</text></svg>", undecodable},
      {"noncharacter U+FFFE", open + rect + "<text>\xEF\xBF\xBE</text></svg>", not_a_character},
      {"control character in text", open + rect + "<text>a\x01</text></svg>", not_a_character},
      {"control character in an attribute", open + "<rect id=\"\x1B\" width=\"1\" height=\"1\"/></svg>",
       not_a_character},
      {"reference to a control character", open + rect + "<text>&#1;</text></svg>", bad_reference},
      {"reference to NUL", open + rect + "<text>&#x0;</text></svg>", bad_reference},
      {"reference past Unicode", open + rect + "<text>&#x110000;</text></svg>", bad_reference},
      {"reference to a surrogate", open + rect + "<text>&#55296;</text></svg>", bad_reference},
      {"'<' in an attribute value", open + "<rect id=\"a<b\" width=\"1\" height=\"1\"/></svg>",
       "'<' in an attribute value"},
      {"']]>' in text", open + rect + "<text>a]]>b</text></svg>", "']]>' in text"},
      {"'--' inside a comment", open + "<!-- a -- b -->" + rect + "</svg>", "'--' inside a comment"},
      {"comment ending in '--->'", open + "<!-- a --->" + rect + "</svg>", "'--' inside a comment"},
      {"declaration after white space", " <?xml version=\"1.0\"?>" + open + rect + "</svg>", late_declaration},
      {"declaration inside the root", open + "<?xml version=\"1.0\"?>" + rect + "</svg>", late_declaration},
      {"reserved target", open + "<?XML x?>" + rect + "</svg>", late_declaration},
      {"declaration without a version", "<?xml encoding=\"UTF-8\"?>" + open + rect + "</svg>", bad_declaration},
      {"declaration with a misspelt pseudo-attribute", "<?xml versio=\"1.0\"?>" + open + rect + "</svg>",
       bad_declaration},
      {"declaration with standalone maybe", "<?xml version=\"1.0\" standalone=\"maybe\"?>" + open + rect + "</svg>",
       bad_declaration},
      {"two document types", "<!DOCTYPE svg><!DOCTYPE svg>" + open + rect + "</svg>", second_doctype},
      {"document type after the root", open + rect + "</svg><!DOCTYPE svg>", second_doctype},
      {"name starting with a non-name character", open + "<rect \xC3\x97=\"1\" width=\"1\" height=\"1\"/></svg>",
       "a name that is not an XML name"},
      {"element name with a non-name character",
       open + "<re\xC2\xB4"
              "ct width=\"1\" height=\"1\"/></svg>",
       "a name that is not an XML name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto list = candidates(bytes_of(c.text), CancelFlag::never());
    ASSERT_FALSE(list.ok());
    // The whole text is compared, so a document that fails for a reason other than its label says
    // is caught.
    EXPECT_EQ(list.error().text(), "could not decode SVG: " + c.problem);
    EXPECT_EQ(list.error().kind, ErrorKind::InvalidData);
  }
}

// A copy broken off, or a file read while its writer pauses, is cut somewhere: wherever that is, the file is an
// error, never one that is already as small as it gets.
TEST(SvgNormalize, ADocumentCutAnywhereIsAnError) {
  // Two fixtures, one with a document type, so that cuts also fall inside the prologue.
  for (const char* name : {"arcs_and_groups.svg", "graph_with_text_and_doctype.svg"}) {
    SCOPED_TRACE(name);
    const std::string source = read_fixture(name);
    // One past the last '>', the end of the root's closing tag; white space after it is not
    // needed. If that '>' is at index 99, the lengths 0 to 99 are tried. For an empty file rfind
    // gives npos, and adding 1 wraps to 0.
    const std::size_t complete = source.rfind('>') + 1;
    // The uncut file has to be accepted, or errors for its pieces would prove nothing. It also
    // stops the test when the fixture could not be read and the loop below would not run once.
    ASSERT_TRUE(accepted(bytes_of(source)));
    for (std::size_t length = 0; length < complete; ++length) {
      const auto list = candidates(bytes_of(source.substr(0, length)), CancelFlag::never());
      ASSERT_FALSE(list.ok()) << length;
      const std::string& text = list.error().text();
      // Two messages are allowed because a cut before the root has begun leaves no root to be
      // incomplete; at length 0 it is "no root element".
      EXPECT_TRUE(text == "could not decode SVG: the document ends before it is complete" ||
                  text == "could not decode SVG: no root element")
          << length << ": " << text;
    }
  }
}

TEST(SvgNormalize, WellFormedDocumentsNearTheRulesAreAccepted) {
  const std::string open = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
  const std::string rect = "<rect width=\"1\" height=\"1\"/>";
  // The counterpart of the malformed cases: each stays just inside a rule that one of those
  // breaks. In the internal subset, "]>" stands inside a quoted default and "] >" inside a
  // comment, so a scan for the end of the document type has to skip both.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"multi-byte text and names",
       open + rect + "<text id=\"caf\xC3\xA9\">\xE2\x82\xAC \xF0\x9F\x98\x80</text></svg>"},
      {"'>', ']]' and '--' outside comments",
       open + "<rect id=\"a>b\" width=\"1\" height=\"1\"/><text>a]]b -- c &gt; ]]&gt;</text></svg>"},
      {"escaped '<' in an attribute", open + "<rect id=\"a&lt;b\" width=\"1\" height=\"1\"/></svg>"},
      {"'-' ending a comment's text", open + "<!-- a - b -->" + rect + "</svg>"},
      {"']]>' inside a comment and CDATA", open + "<!-- ]]> -->" + rect + "<text><![CDATA[a]]]]></text></svg>"},
      {"references to allowed characters", open + rect + "<text>&#9;&#x20;&#xE9;&#x1F600;</text></svg>"},
      {"full declaration",
       "<?xml version=\"1.0\" encoding='UTF-8' standalone=\"no\" ?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
       "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
           open + rect + "</svg>"},
      {"style sheet instruction",
       "<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.css\" type=\"text/css\"?>" + open + rect + "</svg>"},
      {"byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>" + open + rect + "</svg>"},
      {"internal subset with an attribute list",
       "<!DOCTYPE svg [<!ATTLIST svg a CDATA \"<]>\"><!-- ] > -->]>" + open + rect + "</svg>"},
      {"declared Latin-1",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + open + rect + "<text>caf\xE9</text></svg>"},
  };
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    const std::string out = normalized(text);
    // The rewritten form has to be accepted too, so a rule kept by the source cannot be broken by
    // the writer.
    EXPECT_TRUE(accepted(bytes_of(out)));
  }
  // Latin-1 is written back as UTF-8.
  const std::string latin =
      normalized("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + open + "<text>caf\xE9</text></svg>");
  // The single Latin-1 byte E9 becomes the two bytes C3 A9, which is the same letter in UTF-8.
  EXPECT_NE(latin.find("caf\xC3\xA9"), std::string::npos);
}

TEST(SvgNormalize, DeepNestingAndHugeValuesAreHandled) {
  // A hundred thousand nested groups: a pass that called itself for each level could run out of
  // stack here.
  std::string deep = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
  for (int i = 0; i < 100'000; ++i) deep += "<g>";
  deep += "<rect width=\"1\" height=\"1\"/>";
  for (int i = 0; i < 100'000; ++i) deep += "</g>";
  deep += "</svg>";
  const std::string out = normalized(deep);
  // The two lengths are equal and cancel out, so the output has to be exactly as long as the
  // input. There is nothing to shorten, and the bare groups are not removed.
  EXPECT_EQ(out.size(), deep.size() - std::string("\"1\"").size() + std::string("\"1\"").size());

  // The path gets 200,000 copies of a 17-character segment, about 3.4 million characters in one
  // attribute, followed by a text of five million.
  std::string huge = "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0";
  for (int i = 0; i < 200'000; ++i) huge += " L1.00000 2.00000";
  huge += "\"/><desc>" + std::string(5'000'000, 'x') + "</desc></svg>";
  const std::string big = normalized(huge);
  // Strictly smaller, as the trailing zeros of each number in the path can go.
  EXPECT_LT(big.size(), huge.size());
}

}  // namespace
}  // namespace zendrel_core::pipelines::svg
