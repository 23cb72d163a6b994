// The sight planner's picture: the sky of a body list as seen from the assumed
// position, like a radar screen. The zenith is at the centre and the horizon
// the outer circle, with circles at 30 and 60 deg of altitude; north is at the
// top and the azimuth runs clockwise (east to the right), ticked every 10 deg
// and labelled every 30. A body stands at the distance from the centre
// proportional to its zenith distance 90 - Hc, at its Zn. Stars are dots sized
// by their brightness, the navigational stars named; the planets and the Moon
// have marks of their own and their names, the Moon in its phase lit on the
// side toward the Sun. Each name carries the body's Hc and Zn in smaller
// figures; the names are placed clear of one another, of the marks and of the
// rim. The band below 15 deg, where sights are poor, is shaded; the Sun is
// drawn where it stands, or marked on the rim at its bearing when it is
// down. The best three and the best four for a fix are ringed, and a caption
// gives what the list is, its time, date and position, the best sights by
// name and the key of the marks with the scale of magnitudes.
// Drawn in the screen's colours for the PNG and in dark ink on white paper
// for printing, the same geometry in both.
#pragma once
#include <string>
#include <vector>

#include "best_sights.h"
#include "drawing.h"

namespace nav {

enum class SkyBodyKind { Star, Planet, Moon };

// One body of the list.
struct SkyBody {
  std::string name;  // as listed (a star's 15 characters; trailing spaces are not drawn)
  SkyBodyKind kind = SkyBodyKind::Star;
  bool navigational = false;  // a navigational star or Polaris: named in the picture
  float hcDeg = 0;            // [deg] computed altitude
  float znDeg = 0;            // [deg] true azimuth
  float magnitude = 0;        // visual magnitude
  float litFraction = 1;      // the Moon: the fraction of its disc lit, 0..1
};

// What the picture shows.
struct SkyView {
  std::string title;  // what the list is: "MORNING TWILIGHT", "SUNSET", "SPECIFIC TIME"
  float month = 0, day = 0, year = 0;  // GMT date
  float utHours = 0;                   // [h] GMT of the list
  float latitudeDeg = 0;               // [deg] north positive
  float longitudeDeg = 0;              // [deg] east positive
  std::vector<SkyBody> bodies;
  BestSights best;  // indices into bodies
  bool sunKnown = false;            // the Sun's place below is given
  float sunHcDeg = 0, sunZnDeg = 0;  // [deg] the Sun's altitude and azimuth
};

inline constexpr int kSkyWidth = 800;        // [px]
inline constexpr int kSkyHeight = 930;       // [px]
inline constexpr double kSkyCentreX = 400;   // [px] the zenith
inline constexpr double kSkyCentreY = 400;   // [px]
inline constexpr double kSkyRadius = 340;    // [px] the horizon

// Colours a reader of the picture can tell apart (tests look for them).
inline constexpr Colour kSkyStarColour{1, 1, 1};            // star dots: pure white
inline constexpr Colour kSkyLabelColour{0.70, 0.82, 1.0};   // names of stars
inline constexpr Colour kSkyPlanetColour{1.0, 0.62, 0.20};  // planet marks and names
inline constexpr Colour kSkyMoonColour{1.0, 0.95, 0.55};    // the Moon's mark and name
inline constexpr Colour kSkyBestThreeColour{0.30, 1.0, 0.45};  // ring round the best three
inline constexpr Colour kSkyBestFourColour{1.0, 0.35, 0.85};   // ring round the best four

// Where a body at altitude hc and azimuth zn [deg] stands in the picture [px].
void skyPoint(float hcDeg, float znDeg, double& x, double& y);

// The radius of a star's dot [px] for its magnitude: 6.5 for magnitude -1.5
// and brighter, 1 px smaller for each magnitude fainter, never under 2.
double starDotRadius(float magnitude);

// The body list's name in the picture: its name without trailing spaces.
std::string skyName(const SkyBody& body);

// The caption's first line: what the list is, its GMT date and time (a list
// time past 24 h or before 0 h on the date it falls on) and the position,
// "MORNING TWILIGHT   15 MARCH 1992   GMT 10:24   40°00.0'N  070°00.0'W".
std::string skyCaption(const SkyView& sky);

// The radius of the Moon's disc [px].
inline constexpr double kSkyMoonRadius = 11;
// The altitude below which sights are poor, shaded [deg].
inline constexpr double kSkyLowBandDeg = 15;

// What the picture places, in pixels: every mark (the outermost ring round it
// included), the texts that stay where they are (scale, rim), and each name
// where it went. Tests measure the picture from it.
inline constexpr int kSkyScaleLabel = -2;  // a circle's altitude, "30°"
struct SkyLabel {
  int body = -1;          // index into the bodies; -1 for the Sun, kSkyScaleLabel
  std::string name;       // the name as drawn in full
  std::string detail;     // "44° 123°": Hc and Zn, smaller, after the name
  std::vector<LabelText> forms;  // name and detail, the name alone, the name cut short
  PlacedLabel where;
};
struct SkyLayout {
  LabelBox frame;                               // the labels stay inside
  std::vector<LabelObstacles::Disc> marks;      // one per body (and the Sun's)
  LabelObstacles fixed;                         // what was there before the labels
  std::vector<SkyLabel> labels;
};
SkyLayout skyLayout(Canvas& canvas, const SkyView& sky, LabelPlacing placing = LabelPlacing::Clear);

// The direction from the Moon toward the Sun in the picture [deg, clockwise
// from up]: the side of the Moon that is lit.
double moonBrightSideDeg(const SkyView& sky, const SkyBody& moon);

// The picture of a sky, kSkyWidth x kSkyHeight (it keeps a copy of the sky).
Drawing drawSky(const SkyView& sky);
// What it draws, on a canvas of that size.
void paintSky(Canvas& canvas, const SkyView& sky);

}  // namespace nav
