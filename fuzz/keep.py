#!/usr/bin/env python3
"""Picks the few inputs of a fuzzer's corpus that reach the most code, and copies them to the kept cases.

    fuzz/keep.py build/fuzz/bin/fuzz_NAME CORPUS_FOLDER tests/fuzz/NAME [--most 30]

It asks the fuzzer which edges each input covers (a merge into a scratch folder), then takes inputs greedily, each the
one that adds the most edges not yet covered, until another would add none or --most are kept. Kept cases stay.
"""
import argparse
import hashlib
import pathlib
import shutil
import subprocess
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("fuzzer")
    parser.add_argument("corpus")
    parser.add_argument("kept")
    parser.add_argument("--most", type=int, default=30)
    args = parser.parse_args()
    kept = pathlib.Path(args.kept)

    with tempfile.TemporaryDirectory() as scratch:
        control = pathlib.Path(scratch) / "control"
        (pathlib.Path(scratch) / "out").mkdir()
        subprocess.run([args.fuzzer, "-merge=1", f"-merge_control_file={control}", str(pathlib.Path(scratch) / "out"),
                        str(kept), args.corpus], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       check=False)
        lines = control.read_text().splitlines()
        count = int(lines[0])
        files = lines[2:2 + count]
        edges = {}
        for line in lines[2 + count:]:
            words = line.split()
            if words and words[0] == "COV":
                edges[int(words[1])] = set(words[2:])

    covered = set()
    for index, name in enumerate(files):
        if pathlib.Path(name).parent == kept:
            covered |= edges.get(index, set())
    every = set().union(*edges.values()) if edges else set()
    added = 0
    while added < args.most:
        best = max(edges, key=lambda index: len(edges[index] - covered), default=None)
        if best is None or not edges[best] - covered:
            break
        covered |= edges.pop(best)
        source = pathlib.Path(files[best])
        if source.parent != kept:
            data = source.read_bytes()
            shutil.copy(source, kept / ("found_" + hashlib.sha1(data).hexdigest()[:12]))
            added += 1
    print(f"kept {added} more; they cover {len(covered)} of the {len(every)} edges that the corpus reaches")


if __name__ == "__main__":
    main()
