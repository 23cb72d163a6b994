#!/usr/bin/env python3
"""How often QUENDRA and KESTRILON name the sighted body when the DR is off:
real sights (PyEphem) of stars and planets 10 to 75 deg up, the azimuth
estimate within 3 deg, the DR 0, 10 and 20 miles from the true position in a
random direction. A star the catalogue holds twice counts under either row.

Usage: identification_dr.py --probe build-accuracy/accuracy_probe [--sights N]
(N sights per decade of 1950-2050, for each distance)."""
import argparse
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_accuracy as acc  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--probe", required=True)
    ap.add_argument("--sights", type=int, default=150)
    ap.add_argument("--seed", type=int, default=26)
    args = ap.parse_args()
    ref = acc.Reference()
    catalogue = acc.catalogue_differences(args.probe, ref)
    left_out = {n for n, sep, _, _ in catalogue if sep > 0.5}
    print("| DR off [miles] | sights | QUENDRA named right | KESTRILON named right |")
    print("|---|---|---|---|")
    misses = []
    for miles in (0.0, 10.0, 20.0):
        rng = np.random.default_rng(args.seed)
        idr = acc.measure_identification(args.probe, ref, rng, args.sights, left_out, miles)
        q = acc.identification_rates(idr, "quendra")
        k = acc.identification_rates(idr, "kestrilon")
        print("| %g | %d | %.1f %% | %.1f %% |" % (miles, q[1], q[0], k[0]))
        for i, (n, right, name) in enumerate(idr["quendra"]):
            if not right:
                misses.append("%g mi: %s taken for %s" % (miles, name, idr["name"][i]))
    print()
    for m in misses:
        print("-", m)


if __name__ == "__main__":
    main()
