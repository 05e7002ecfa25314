"""Runs one asset generator for the build: run_generator.py NAME OUTPUT_FOLDER STAMP

The generator is the package tools/art/NAME, run as a program with the output folder as its argument.
Every file of the repository that it imports or reads is listed in STAMP.d for the build system.
"""

import os
import runpy
import sys
from pathlib import Path

# The generators already run side by side; NumPy's own threads would only compete with them.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")

ROOT = Path(__file__).resolve().parents[2]


def main(name, output, stamp):
    opened = {Path(__file__)}
    listed_folders = set()

    def remember(event, arguments):
        if event == "open" and isinstance(arguments[0], (str, Path)):
            opened.add(Path(arguments[0]).absolute())
        # A folder that it lists: a file added there changes the folder's time, and the generator runs again.
        if event in ("os.scandir", "os.listdir") and isinstance(arguments[0], (str, Path)):
            listed_folders.add(Path(arguments[0]).absolute())
        if event == "glob.glob" and isinstance(arguments[0], (str, Path)):
            listed_folders.add(Path(os.path.dirname(arguments[0]) or ".").absolute())

    sys.addaudithook(remember)
    sys.argv = [name, output]
    try:
        runpy.run_module(name, run_name="__main__")
    except SystemExit as end:
        if end.code:
            raise

    sources = (ROOT / "tools", ROOT / "assets")
    inputs = {path.resolve() for path in set(opened) if path.is_file()}
    inputs |= {path.resolve() for path in set(listed_folders) if path.is_dir()}
    listed = [str(path) for path in sorted(inputs) if any(path.is_relative_to(folder) for folder in sources)]
    Path(stamp).parent.mkdir(parents=True, exist_ok=True)
    Path(stamp + ".d").write_text(" ".join(text.replace(" ", "\\ ") for text in [stamp + ":", *listed]) + "\n")
    Path(stamp).touch()


if __name__ == "__main__":
    main(*sys.argv[1:])
