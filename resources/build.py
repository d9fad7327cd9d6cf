#!/usr/bin/python3
"""Builds the pictures, sounds and language files that are out of date."""

import argparse
import sys
from pathlib import Path

from pipeline.builder import build


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("outdir", type=Path, help="where the built resources go")
    parser.add_argument("--only", metavar="PATTERN",
                        help="only jobs whose output or module matches this regular expression")
    parser.add_argument("--jobs", "-j", type=int, help="worker processes (default: all cores)")
    args = parser.parse_args()
    return 0 if build(args.outdir, args.only, args.jobs) else 1


if __name__ == "__main__":
    sys.exit(main())
