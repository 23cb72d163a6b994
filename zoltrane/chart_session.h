// The record of one ZOLTRANE session, from the data entry to the end question,
// and the values fixed for its chart.
#pragma once
#include <array>
#include <string>

#include "bodies.h"
#include "body_place.h"
#include "star_file.h"
#include "time_quantities.h"

namespace nav {

// Values fixed for one chart (single precision; the chart converts degrees
// and radians with its own 57.3).
struct ChartGeometry {
  float observerSha = 0;  // [deg] 360 - lhaAries, above 360 brought down; may be negative
  float rotation = 0;     // [rad] (90 + lhaAries) / 57.3, one turn taken off above 2 pi
  float markAngle = 0;    // [deg] rotation * 57.3 + observerSha: the observer mark's angle
};

// One navigational star as the visible-star list holds it.
struct VisibleStar {
  bool listed = false;  // drawn on this chart and near the observer's position
  std::string name;     // 15 characters as read from the star file
  float shaDeg = 0;        // [deg] whole degrees, not reduced (360 can occur)
  float dec = 0;        // [deg] whole degrees
};

// The navigational stars 1..58 visible on the chart (entry n at index n - 1).
struct VisibleStarList {
  std::array<VisibleStar, kNavigationalStarCount> entries;
};

struct ChartSession {
  Observation observation;  // date, assumed position and GMT as entered
  Ephemeris ephemeris = Ephemeris::Short;  // chosen for the run
  TimeQuantities time;      // jd, t2000 and ghaAries are used
  SkyInstant sky;           // the instant in the session's ephemeris
  float lhaAries = 0;       // [deg] ghaAries + longitude, not reduced
  std::string projectionText;  // the reply to the projection question
  float projection = 0;        // 90 north polar, -90 south polar, 0 equatorial
  ChartGeometry chart;
  VisibleStarList visible;
  std::string bodyNumber;  // the last reply to the star- or planet-number question
  StarFile starFile;       // open from the drawing of the chart to the end of the session
  // The chart drawn for reading (ZOLTRANE.SVG) waits to be written, as it
  // stands: the chart, with the body last shown when there is one.
  bool readingPending = false;
  bool readingHasBody = false;
  std::string readingBodyName;
  float readingBodyShaDeg = 0, readingBodyDecDeg = 0;  // [deg]
  std::string readingWritten;  // what the file last written shows ("" none)
};

}  // namespace nav
