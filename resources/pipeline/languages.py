"""Copies the language files."""

from pipeline.jobs import Generated
from pipeline.sources import ROOT


def jobs():
    return [Generated(path.name, path.read_bytes, "Languages", inputs=(path,))
            for path in sorted(ROOT.glob("languages/*.json"))]
