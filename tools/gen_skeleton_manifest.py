#!/usr/bin/env python3
"""Adds a placeholder entry to data/SkeletonManifest.json for every skeleton the Spine sheet names and the manifest
lacks.

Art does not exist: a skeleton is its name and the animations the sheet's action columns name, each one second
long. Entries already in the manifest are kept as they are, so hand-tuned lengths survive a run.
"""
import csv
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "data"
ACTION_COLUMNS = ["idle", "attack", "attack_critical", "move", "ready", "action", "hit"]


def sheet_skeletons():
    found = {}
    header = None
    with (DATA / "tables" / "Game" / "Spine.csv").open(encoding="utf-8", newline="") as f:
        for cells in csv.reader(f):
            if not cells or cells[0].startswith("//") or cells[0] == "DB_FIELD_TYPES":
                continue
            if cells[0] == "DB_FIELD_NAMES":
                header = cells
                continue
            row = dict(zip(header, cells))
            folder = row["path"] if row["path"].endswith("/") else row["path"] + "/"
            animations = {}
            for column in ACTION_COLUMNS:
                if row.get(column):
                    animations[row[column]] = 1.0
            found[folder + row["skeletonAssetDataName"]] = {"animations": animations}
    return found


def main():
    path = DATA / "SkeletonManifest.json"
    manifest = json.loads(path.read_text(encoding="utf-8"))
    skeletons = manifest.setdefault("skeletons", {})
    for key, entry in sheet_skeletons().items():
        skeletons.setdefault(key, entry)
    # One skeleton a line, as the hand-written entries are.
    lines = ['        %s: %s' % (json.dumps(key), json.dumps(entry)) for key, entry in skeletons.items()]
    path.write_text('{\n    "skeletons": {\n' + ",\n".join(lines) + "\n    }\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
