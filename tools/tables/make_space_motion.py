#!/usr/bin/env python3
"""Writes lib/astro/space_motion_table.cpp and lib/astro/delta_t_table.cpp from
the Hipparcos space motions of the catalogue rows and the observed Delta T
values (tab-separated files with a '#' comment block and a header line).

Usage: make_space_motion.py SPACE_MOTION.tsv DELTA_T.tsv OUT_DIR
"""
import sys


def rows(path):
    lines = [l.rstrip("\n") for l in open(path, encoding="utf-8")]
    body = [l for l in lines if l and not l.startswith("#")]
    header = body[0].split("\t")
    return [dict(zip(header, l.split("\t"))) for l in body[1:]]


# Rows whose values are mended. ANKAA (HIP 2081, alpha Phe): the row read
# 6.5716020 -42.3070430, 199.9 -396.2 mas/yr, 42.9 mas, 4" from the Hipparcos
# place at J2000 and 55 mas/yr from its proper motion (6" by 2050); the
# Hipparcos catalogue (ESA SP-1200) gives RA 00h 26m 17.05s, Dec -42 18' 21.5",
# 232.76 -353.64 mas/yr, parallax 42.14 mas, which the bright-star list of
# PyEphem also holds.
MENDED = {14: {"raDeg": "6.5710458", "decDeg": "-42.3059814", "pmRaCosDecMasYr": "232.8",
               "pmDecMasYr": "-353.6", "parallaxMas": "42.1"}}


def main():
    motion, delta_t, out = sys.argv[1], sys.argv[2], sys.argv[3]
    m = rows(motion)
    assert [int(r["number"]) for r in m] == list(range(1, 291))
    for n, values in MENDED.items():
        m[n - 1].update(values)
    with open(out + "/space_motion_table.cpp", "w", encoding="utf-8") as f:
        f.write("""// The Hipparcos astrometry of the star each catalogue row stands for (ESA
// SP-1200, 1997, epoch J1991.25, ICRS): the brightest Hipparcos star within 3'
// of the row's own J2000 place, carried from J1991.25 to J2000.0 (TT) by
// rigorous space motion with the radial velocity taken as zero. Rows 3 and 171
// (ACRUX, AL2-CRU) and 49 and 195 (RIGIL KENTAURUS, AL2-CEN) are the same stars.
// Row 14, ANKAA, is mended to the Hipparcos catalogue's values (it was 4" and
// 55 mas/yr away from them; see the generator).
// Written by tools/tables/make_space_motion.py; edit the generator, not this file.
#include "space_motion.h"

namespace nav {

// clang-format off
const StarSpaceMotion kStarSpaceMotion[kCatalogueRows] = {
    // raDeg         decDeg        pmRaCosDec  pmDec    parallax  [mas/yr, mas]
""")
        for r in m:
            f.write("    {%13s, %13s, %9s, %9s, %7s},  // %3s %s\n" % (
                r["raDeg"], r["decDeg"], r["pmRaCosDecMasYr"], r["pmDecMasYr"],
                r["parallaxMas"], r["number"], r["name"]))
        f.write("};\n// clang-format on\n\n}  // namespace nav\n")
    d = rows(delta_t)
    with open(out + "/delta_t_table.cpp", "w", encoding="utf-8") as f:
        f.write("""// Delta T = TT - UT1 [s] at the start of each fifth year from 1950, observed
// values as published by the IERS and the USNO (lunar occultations, and since
// 1962 atomic time and Earth-rotation measurements).
// Written by tools/tables/make_space_motion.py; edit the generator, not this file.
#include "delta_t.h"

namespace nav {

const DeltaTRow kObservedDeltaT[kObservedDeltaTRows] = {
""")
        for r in d:
            f.write("    {%s, %s},\n" % (r["year"], r["deltaTSeconds"]))
        f.write("};\n\n}  // namespace nav\n")
    print(len(m), "stars,", len(d), "Delta T rows")


main()
