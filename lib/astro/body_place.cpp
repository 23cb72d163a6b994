/*
 * Gives the place of a body from either of two ephemerides. skyInstant records the choice together
 * with the GHA of Aries that belongs to it, and bodyPlace follows that record, reading the precise
 * frame only in the mode in which skyInstant fills it.
 */
#include "body_place.h"

#include "moon.h"
#include "planets.h"
#include "star_place.h"
#include "sun.h"

namespace nav {

SkyInstant skyInstant(Ephemeris ephemeris, const TimeQuantities& time) {
  SkyInstant instant;
  instant.ephemeris = ephemeris;
  instant.time = time;
  instant.ghaAriesDeg = time.ghaAriesDeg;
  if (ephemeris == Ephemeris::Precise) {
    instant.precise = preciseFrame(time.jd + time.utHours / 24.0);
    instant.ghaAriesDeg = instant.precise.ghaAriesDeg;
  }
  return instant;
}

namespace {

BodyPosition shortPlace(const TimeQuantities& time, const EphemerisBody& body) {
  switch (body.kind) {
    case EphemerisBodyKind::Sun: return sunBodyPosition(time);
    case EphemerisBodyKind::Moon: return moonBodyPosition(time);
    // The record is dereferenced here, so a star needs one in the short mode;
    // ephemerisBodyOfNumber leaves it null by default.
    case EphemerisBodyKind::Star: return bodyAt(starPosition(*body.record, time.t2000));
    case EphemerisBodyKind::Planet: break;
  }
  Planet planet = Planet::Venus;
  // A number outside 291..294 leaves planet as it was set, at Venus.
  planetOfNumber(body.number, planet);
  return planetBodyPosition(planet, time);
}

EquatorialPlace precisePlace(const PreciseFrame& frame, const EphemerisBody& body) {
  switch (body.kind) {
    case EphemerisBodyKind::Sun: return preciseSunPlace(frame);
    case EphemerisBodyKind::Moon: return preciseMoonPlace(frame);
    case EphemerisBodyKind::Star: return preciseStarPlace(body.number, frame);
    case EphemerisBodyKind::Planet: break;
  }
  Planet planet = Planet::Venus;
  planetOfNumber(body.number, planet);
  return precisePlanetPlace(planet, frame);
}

}  // namespace

BodyPosition bodyPlace(const SkyInstant& instant, const EphemerisBody& body) {
  if (instant.ephemeris == Ephemeris::Short) return shortPlace(instant.time, body);
  const EquatorialPlace place = precisePlace(instant.precise, body);
  BodyPosition position;
  // For a star or a planet the fields other than SHA and declination keep their BodyPosition
  // defaults.
  if (body.kind == EphemerisBodyKind::Sun || body.kind == EphemerisBodyKind::Moon)
    position = shortPlace(instant.time, body);  // its semi-diameter and parallax
  position.shaDeg = place.shaDeg;
  position.declinationRad = place.declinationRad;
  return position;
}

}  // namespace nav
