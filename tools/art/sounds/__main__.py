"""Makes the one-shots and short loops: sounds/<module>/<name>.wav for each entry of a module's SOUNDS."""

import sys
from pathlib import Path

from kit.sound import levelled, write_wav
from sounds import interface, match, weapons

for module in (interface, match, weapons):
    folder = Path(sys.argv[1], "sounds", module.__name__.split(".")[-1])
    for name, (sound, decibels) in module.SOUNDS.items():
        write_wav(folder / f"{name}.wav", levelled(sound, decibels))
