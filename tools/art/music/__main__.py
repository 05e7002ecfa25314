"""Makes the music: sounds/music/<name>.wav."""

import sys
from pathlib import Path

from kit.sound import levelled, write_wav
from music import tunes

for name, compose in tunes.TUNES.items():
    write_wav(Path(sys.argv[1], "sounds", "music", f"{name}.wav"), levelled(compose(), -17))
