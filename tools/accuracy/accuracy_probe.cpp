// The accuracy probe: answers requests read from standard input, one per line,
// with what the computation library gives for them, one line per request in
// the same order. tools/accuracy/make_accuracy.py sets these answers against a
// precise ephemeris.
//
// Requests (fields separated by spaces; angles in degrees, north and east
// positive; the date is the GMT calendar date, the time GMT):
//
//   HC body index month day year hour minute second latitude longitude
//     -> HC ghaAries sha declination hc zn
//   PRECISEHC body index month day year hour minute second latitude longitude
//     -> the same from the precise ephemeris (--precise), for SUN, MOON,
//        STAR, CATALOGUE and PLANET
//   EVENTS SUN|MOON month day year latitude longitude
//     -> EVENTS crossing transit rise set, then state and time of civil
//        twilight's morning and evening and of nautical twilight's morning
//        and evening, then the printed hours and minutes of transit, rise,
//        set and the four twilights, then the states of the rising and
//        the setting
//   FIX month day year hour minute second apLatitude apLongitude
//       body index ho  body index ho  body index ho
//     -> FIX then, for the average of the three crossings and for the pairs
//        12, 13 and 23 in turn, "held latitude longitude"; then the three
//        lines' intercept and Zn
//   IDENTIFY month day year hour minute second latitude longitude
//       hsDegrees hsMinutes indexCorrection heightOfEye azimuthEstimate
//     -> IDENTIFY quendraTaken quendraFits kestrilonTaken kestrilonFits
//        quendraName kestrilonName
//        (QUENDRA's search with the standard weather, and KESTRILON's
//        comparison with a list of every star, the planets and the Moon: the
//        number of the body each takes, 0 for none, how many bodies fit, and
//        the names taken with _ for a space, - for none; KESTRILON's Moon is
//        295)
//
// Bodies: SUN 0, MOON 0, MOONLIST 0 (the Moon of a body list, as seen from
// the position), STAR 1..58 (the navigational stars as the sight reduction
// reads them), CATALOGUE 1..290 (every star of PLANNER's copy of the
// catalogue), PLANET 1..4 (Venus .. Saturn by the perturbation theory, turned
// equatorial as a sight of a planet is), PLANETLIST 1..4 (the same planets as
// a body list and the chart's marks take them: the place of the chart's mark,
// Hc and Zn of the list's line). HC places: ghaAries, sha, declination and hc
// in degrees; the Moon of a list has no place of its own and prints nan for
// sha and declination.
// EVENTS: crossing 0 rises or sets (the rising's and the setting's states
// tell which, coded as the twilight's), 1 below all day, 2 above all day; times
// in hours from 0 h GMT of the date (below 0 or from 24 on a neighbouring
// date); twilight state 0 crosses (the time is set), 1 stays below, 2 stays
// above the depression on that half day; the twilight fields only mean
// something for the Sun (the Moon's are 0 0). The printed fields are the clock
// time PLANNER shows, on the GMT date the time falls on. FIX: held is 1 when the fix exists, 0
// when it does not (its latitude and longitude are then 0).
//
// A line that cannot be read gives "ERROR" and the reason, so that every
// request keeps its answer line. Blank lines and lines starting with # are
// skipped without an answer.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue.h"
#include "bodies.h"
#include "body_place.h"
#include "event_times.h"
#include "moon_phase.h"
#include "fix.h"
#include "horizon.h"
#include "identification.h"
#include "kestrilon.h"
#include "moon.h"
#include "planets.h"
#include "sight.h"
#include "star_place.h"
#include "sun.h"
#include "nutation.h"
#include "time_quantities.h"
#include "twilight.h"

namespace {

using namespace nav;

// A request that cannot be answered; what() is the reason printed.
struct RequestError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The GMT instant of a request, as the library takes it.
using Instant = CalendarInstant;

float readNumber(std::istringstream& in, const char* what) {
  std::string token;
  if (!(in >> token)) throw RequestError(std::string("missing ") + what);
  std::size_t used = 0;
  float value = 0;
  try {
    value = std::stof(token, &used);
  } catch (const std::exception&) {
    throw RequestError(std::string("not a number for ") + what + ": " + token);
  }
  if (used != token.size() || !std::isfinite(value))
    throw RequestError(std::string("not a number for ") + what + ": " + token);
  return value;
}

std::string readWord(std::istringstream& in, const char* what) {
  std::string token;
  if (!(in >> token)) throw RequestError(std::string("missing ") + what);
  return token;
}

Instant readDate(std::istringstream& in) {
  Instant t;
  t.month = readNumber(in, "month");
  t.day = readNumber(in, "day");
  t.year = readNumber(in, "year");
  if (t.month < 1 || t.month > 12) throw RequestError("month outside 1..12");
  if (t.day < 1 || t.day > 31) throw RequestError("day outside 1..31");
  return t;
}

Instant readInstant(std::istringstream& in) {
  Instant t = readDate(in);
  t.hour = readNumber(in, "hour");
  t.minute = readNumber(in, "minute");
  t.second = readNumber(in, "second");
  return t;
}

// The observation record of an instant and a position in decimal degrees,
// filled as the dialogue fills it (whole degrees, no minutes).
Observation observationOf(const Instant& t, float latitudeDeg, float longitudeDeg) {
  if (std::fabs(latitudeDeg) > 90.0f) throw RequestError("latitude outside -90..90");
  if (std::fabs(longitudeDeg) > 180.0f) throw RequestError("longitude outside -180..180");
  return observationAt(t, latitudeDeg, 0.0f, longitudeDeg, 0.0f);
}

// Which body a request names.
enum class ProbeBody { Sun, Moon, MoonList, Star, Catalogue, Planet, PlanetList };

struct BodyChoice {
  ProbeBody kind = ProbeBody::Sun;
  int index = 0;                  // star 1..58 (1..290), or planet 1 Venus .. 4 Saturn
  Planet planet = Planet::Venus;  // the planet of a planet index
};

BodyChoice readBody(std::istringstream& in) {
  const std::string word = readWord(in, "body");
  const float index = readNumber(in, "body index");
  if (index != std::floor(index) || std::fabs(index) > 1000.0f)
    throw RequestError("body index is not a whole number of a body");
  BodyChoice b;
  b.index = static_cast<int>(index);
  if (word == "SUN") {
    b.kind = ProbeBody::Sun;
  } else if (word == "MOON") {
    b.kind = ProbeBody::Moon;
  } else if (word == "MOONLIST") {
    b.kind = ProbeBody::MoonList;
  } else if (word == "STAR") {
    b.kind = ProbeBody::Star;
    if (b.index < 1 || b.index > kNavigationalStarCount)
      throw RequestError("star number outside 1..58");
  } else if (word == "CATALOGUE") {
    b.kind = ProbeBody::Catalogue;
    if (b.index < 1 || b.index > kCatalogueRows)
      throw RequestError("catalogue number outside 1..290");
  } else if (word == "PLANET" || word == "PLANETLIST") {
    b.kind = word == "PLANET" ? ProbeBody::Planet : ProbeBody::PlanetList;
    if (b.index < 1 || b.index > 4) throw RequestError("planet index outside 1..4");
    b.planet = kPlanets[b.index - 1];
  } else {
    throw RequestError("unknown body: " + word);
  }
  return b;
}

// The body's place for the instant, as the sight reduction forms it.
BodyPosition bodyPosition(const BodyChoice& b, const TimeQuantities& t) {
  switch (b.kind) {
    case ProbeBody::Sun:
      return sunBodyPosition(t);
    case ProbeBody::Moon:
      return moonBodyPosition(t);
    case ProbeBody::Star: {
      const StarRecord record = starRecordFromRow(catalogueRow(kTalvorinStars, b.index));
      return bodyAt(starPosition(record, t.t2000));
    }
    case ProbeBody::Catalogue: {
      const StarRecord record = starRecordFromRow(catalogueRow(kPlannerStars, b.index));
      return bodyAt(starPosition(record, t.t2000));
    }
    case ProbeBody::Planet: {
      // As TALVORIN reduces a sight of a planet.
      const PlanetPosition planet = planetPosition(b.planet, t);
      return bodyAt(eclipticToEquatorial(planet.longitudeDeg, planet.latitudeRad, t.jd,
                                         nutation(t.jd).deltaEpsDeg));
    }
    case ProbeBody::PlanetList:
      return planetBodyPosition(b.planet, t);
    case ProbeBody::MoonList:
      break;
  }
  throw RequestError("the Moon of a list has no place of its own");
}

std::string number(double x) {
  if (std::isnan(x)) return "nan";
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", x);
  return text;
}

std::string answerHc(std::istringstream& in) {
  const BodyChoice b = readBody(in);
  const Instant when = readInstant(in);
  const float lat = readNumber(in, "latitude");
  const float lon = readNumber(in, "longitude");
  const Observation obs = observationOf(when, lat, lon);
  const TimeQuantities t = computeTimeQuantities(obs);
  std::string out = "HC " + number(t.ghaAriesDeg);
  if (b.kind == ProbeBody::MoonList) {
    const ListLine line = moonListLine(t, obs.latitudeDeg, obs.longitudeDeg);
    return out + " nan nan " + number(line.hcDeg) + " " + number(line.znDeg);
  }
  if (b.kind == ProbeBody::PlanetList) {
    const BodyPosition p = planetBodyPosition(b.planet, t);
    const ListLine line = planetListLine(b.planet, t, obs.latitudeDeg, obs.longitudeDeg);
    return out + " " + number(p.shaDeg) + " " + number(p.declinationRad * kDegPerRad) + " " +
           number(line.hcDeg) + " " + number(line.znDeg);
  }
  const BodyPosition p = bodyPosition(b, t);
  const HorizonCoordinates h = horizonCoordinates(p, t.ghaAriesDeg, obs.latitudeDeg, obs.longitudeDeg);
  return out + " " + number(p.shaDeg) + " " + number(p.declinationRad * kDegPerRad) + " " +
         number(h.hcDeg) + " " + number(h.znDeg);
}

// Hc as the precise mode reduces a sight of the body.
std::string answerPreciseHc(std::istringstream& in) {
  const BodyChoice b = readBody(in);
  const Instant when = readInstant(in);
  const float lat = readNumber(in, "latitude");
  const float lon = readNumber(in, "longitude");
  const Observation obs = observationOf(when, lat, lon);
  const SkyInstant sky = skyInstant(Ephemeris::Precise, computeTimeQuantities(obs));
  EphemerisBody body;
  switch (b.kind) {
    case ProbeBody::Sun: body.kind = EphemerisBodyKind::Sun; break;
    case ProbeBody::Moon: body.kind = EphemerisBodyKind::Moon; break;
    case ProbeBody::Star:
    case ProbeBody::Catalogue: body = ephemerisBodyOfNumber(b.index); break;
    case ProbeBody::Planet: body = ephemerisBodyOfNumber(bodyNumber(b.planet)); break;
    case ProbeBody::PlanetList:
    case ProbeBody::MoonList: throw RequestError("the precise mode has no body lists here");
  }
  const BodyPosition p = bodyPlace(sky, body);
  const HorizonCoordinates h =
      horizonCoordinates(p, sky.ghaAriesDeg, obs.latitudeDeg, obs.longitudeDeg);
  return "HC " + number(sky.ghaAriesDeg) + " " + number(p.shaDeg) + " " +
         number(p.declinationRad * kDegPerRad) + " " + number(h.hcDeg) + " " + number(h.znDeg);
}

int crossingCode(HorizonCrossing c) {
  switch (c) {
    case HorizonCrossing::RisesAndSets:
      return 0;
    case HorizonCrossing::BelowAllDay:
      return 1;
    case HorizonCrossing::AboveAllDay:
      return 2;
  }
  return 0;
}

int twilightCode(TwilightState state) {
  switch (state) {
    case TwilightState::Crosses:
      return 0;
    case TwilightState::StaysBelow:
      return 1;
    case TwilightState::StaysAbove:
      return 2;
  }
  return 0;
}

// " state hours" of one twilight time.
std::string twilightFields(const TwilightTime& t) {
  return " " + std::to_string(twilightCode(t.state)) + " " + number(t.hours);
}

// " hours minutes" of a time as PLANNER prints it, on its own GMT date.
std::string printedFields(const ClockTime& c) {
  return " " + number(c.hours) + " " + number(c.minutes);
}

std::string answerEvents(std::istringstream& in) {
  const std::string body = readWord(in, "body");
  if (body != "SUN" && body != "MOON") throw RequestError("events are for SUN or MOON");
  const Instant date = readDate(in);
  const float lat = readNumber(in, "latitude");
  const float lon = readNumber(in, "longitude");
  const Observation obs = observationOf(date, lat, lon);
  EventResult e;
  Twilight tw;
  if (body == "SUN") {
    const SunDay d = sunDay(obs);
    e = d.events;
    tw = d.twilight;
  } else {
    e = moonDay(obs).events;
  }
  std::string out = "EVENTS " + std::to_string(crossingCode(e.crossing)) + " " +
                    number(e.transitHours) + " " + number(e.riseHours) + " " + number(e.setHours);
  for (const TwilightTime& t :
       {tw.civil.morning, tw.civil.evening, tw.nautical.morning, tw.nautical.evening})
    out += twilightFields(t);
  // The printed clock times: transit, rise, set, then the four twilights.
  out += printedFields(eventClock(e.transitHours)) + printedFields(eventClock(e.riseHours)) +
         printedFields(eventClock(e.setHours));
  for (const TwilightTime& t :
       {tw.civil.morning, tw.civil.evening, tw.nautical.morning, tw.nautical.evening})
    out += printedFields(twilightClock(t.hours));
  // Whether the rising and the setting each cross on their half days.
  out += " " + std::to_string(twilightCode(e.riseState)) + " " +
         std::to_string(twilightCode(e.setState));
  return out;
}

std::string fixText(const FixState& state, float apLat, float apLon) {
  float lat = 0, lon = 0;
  const bool held = fixPosition(state, apLat, apLon, lat, lon);
  return held ? " 1 " + number(lat) + " " + number(lon) : std::string(" 0 0 0");
}

std::string answerFix(std::istringstream& in) {
  const Instant when = readInstant(in);
  const float apLat = readNumber(in, "assumed latitude");
  const float apLon = readNumber(in, "assumed longitude");
  const Observation obs = observationOf(when, apLat, apLon);
  const TimeQuantities t = computeTimeQuantities(obs);

  FixState all;
  for (int k = 0; k < 3; ++k) {
    const BodyChoice b = readBody(in);
    const float ho = readNumber(in, "ho");
    if (b.kind == ProbeBody::MoonList) throw RequestError("a sight needs a body place");
    const BodyPosition p = bodyPosition(b, t);
    const HorizonCoordinates h = horizonCoordinates(p, t.ghaAriesDeg, obs.latitudeDeg, obs.longitudeDeg);
    all.slots[k] = LineOfPosition{signedIntercept(ho, h.hcDeg), h.znDeg, "BODY " + std::to_string(k + 1)};
  }
  const int pairSlots[3][2] = {{0, 1}, {0, 2}, {1, 2}};  // pairs 12, 13, 23
  for (int p = 0; p < 3; ++p) {
    const PairCrossing c = crossLines(all.slots[pairSlots[p][0]], all.slots[pairSlots[p][1]]);
    all.pairs[p] = c.result;
  }
  std::string out = "FIX" + fixText(all, apLat, apLon);
  for (int p = 0; p < 3; ++p) {
    FixState one = all;
    for (int q = 0; q < 3; ++q)
      if (q != p) one.pairs[q] = PairResult{};
    out += fixText(one, apLat, apLon);
  }
  for (const LineOfPosition& line : all.slots)
    out += " " + number(line.interceptDeg) + " " + number(line.znDeg);
  return out;
}

// KESTRILON's number of the Moon, after the planets.
constexpr int kKestrilonMoon = kSaturn + 1;

// The name of a body taken, as one field: a star's name without its trailing
// spaces and with _ for a space inside, a planet's, MOON, or - for none.
std::string nameField(int n) {
  Planet planet{};
  std::string name = n == 0                      ? "-"
                     : n == kKestrilonMoon       ? "MOON"
                     : planetOfNumber(n, planet) ? planetName(planet)
                                                 : std::string(catalogueRow(kPlannerStars, n).name);
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
}

std::string answerIdentify(std::istringstream& in) {
  const Instant when = readInstant(in);
  const float lat = readNumber(in, "latitude");
  const float lon = readNumber(in, "longitude");
  const float hsDeg = readNumber(in, "sextant degrees");
  const float hsMin = readNumber(in, "sextant minutes");
  const float ic = readNumber(in, "index correction");
  const float eye = readNumber(in, "height of eye");
  const float estimate = readNumber(in, "azimuth estimate");
  const Observation obs = observationOf(when, lat, lon);
  const TimeQuantities t = computeTimeQuantities(obs);
  const ObserverFrame frame = observerFrame(t.ghaAriesDeg, obs.latitudeDeg, obs.longitudeDeg);

  // QUENDRA: ho by the sextant corrections with the standard weather; every
  // body that fits, the best taken.
  const SightData sight{hsDeg, hsMin, ic, eye, kUsualTempF, kUsualTempF,
                        kUsualPressureInHg, Limb::Upper, estimate};
  const SearchInput input{t, obs.latitudeDeg, obs.longitudeDeg,
                          observedAltitude(sight, BodyKind::Other, BodyPosition{}),
                          estimate};
  const std::vector<SearchFit> found = searchFits(input, frame, 1);
  const int quendra = found.empty() ? 0 : found[bestFit(fitsOf(found))].number;

  // KESTRILON: the apparent altitude against the lines of a list of every
  // star, the planets and the Moon.
  const float ha = apparentAltitude(hsDeg, hsMin, ic, eye);
  std::vector<SightFit> fitted;
  std::vector<int> numbers;
  const auto compare = [&](const ListLine& line, int n) {
    if (!isListed(line)) return;
    SightFit fit = listLineFit(line, ha, estimate);
    fit.magnitude = n <= kLastStar ? starMagnitude(n)
                    : n <= kSaturn ? typicalPlanetMagnitude(static_cast<Planet>(n))
                                   : 0.0f;
    if (!fits(fit)) return;
    fitted.push_back(fit);
    numbers.push_back(n);
  };
  for (int n = 1; n <= kLastStar; ++n)
    compare(starListLine(starRecordFromRow(catalogueRow(kPlannerStars, n)), t, obs.latitudeDeg,
                         obs.longitudeDeg),
            n);
  for (Planet p : kPlanets)
    compare(planetListLine(p, t, obs.latitudeDeg, obs.longitudeDeg), bodyNumber(p));
  compare(moonListLine(t, obs.latitudeDeg, obs.longitudeDeg), kKestrilonMoon);
  const int kestrilon = numbers.empty() ? 0 : numbers[bestFit(fitted)];

  return "IDENTIFY " + std::to_string(quendra) + " " + std::to_string(found.size()) + " " +
         std::to_string(kestrilon) + " " + std::to_string(numbers.size()) + " " +
         nameField(quendra) + " " + nameField(kestrilon);
}

std::string answer(const std::string& line) {
  std::istringstream in(line);
  std::string request;
  in >> request;
  std::string out;
  if (request == "HC") {
    out = answerHc(in);
  } else if (request == "PRECISEHC") {
    out = answerPreciseHc(in);
  } else if (request == "EVENTS") {
    out = answerEvents(in);
  } else if (request == "FIX") {
    out = answerFix(in);
  } else if (request == "IDENTIFY") {
    out = answerIdentify(in);
  } else {
    throw RequestError("unknown request: " + request);
  }
  std::string rest;
  if (in >> rest) throw RequestError("unexpected field: " + rest);
  return out;
}

}  // namespace

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      std::cout << answer(line) << '\n';
    } catch (const std::exception& e) {
      std::cout << "ERROR " << e.what() << '\n';
    }
  }
  return std::cout.good() ? 0 : 1;
}
