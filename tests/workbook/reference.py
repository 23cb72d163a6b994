"""What the workbook tests share: PyEphem set up as the reference, and the
sextant altitude a navigator would read for a body's true altitude."""
import math

import ephem

DEG = math.pi / 180.0


def observer(lat_deg, lon_deg, when, refracted):
    o = ephem.Observer()
    o.lat = str(lat_deg)
    o.lon = str(lon_deg)
    o.elevation = 0
    o.date = when
    # 50 F and 29.93 inHg, the dialogue's weather when none is given.
    o.temp = 10.0 if refracted else 0.0
    o.pressure = 29.93 * 33.8639 if refracted else 0.0
    return o


def body(name):
    planets = {"SUN": ephem.Sun, "MOON": ephem.Moon, "VENUS": ephem.Venus, "MARS": ephem.Mars,
               "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn}
    if name.upper() in planets:
        return planets[name.upper()]()
    return ephem.star(name.capitalize())


def dip_arcmin(eye_ft):
    """The almanac's dip of the horizon, 0.97' sqrt(height in feet)."""
    return 0.97 * math.sqrt(eye_ft)


def sextant_altitude(name, lat_deg, lon_deg, when, eye_ft=9.0, ic_arcmin=0.0, limb=1):
    """Hs [deg] of a body seen from the position: PyEphem's refracted
    altitude of the centre (topocentric: the Moon's parallax is in it), less
    the semi-diameter for the limb, plus the dip, less the index correction."""
    b = body(name)
    b.compute(observer(lat_deg, lon_deg, when, True))
    apparent = b.alt / DEG
    sd = b.radius / DEG if name.upper() in ("SUN", "MOON") else 0.0
    return apparent - limb * sd + dip_arcmin(eye_ft) / 60.0 - ic_arcmin / 60.0
