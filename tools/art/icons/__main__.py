"""Makes the interface's pictures: pictures/icons/*.png and pictures/ui/*.png."""

import sys
from pathlib import Path

from icons.glyphs import icons
from icons.surfaces import stack, surfaces
from kit import palette
from kit.png import write_png

ICON_SIZE = 128

folder = Path(sys.argv[1]) / "pictures"
for name, figure in icons().items():
    write_png(folder / "icons" / f"{name}.png", stack(ICON_SIZE, (figure, palette.WHITE)))
for name, pixels in surfaces().items():
    write_png(folder / "ui" / f"{name}.png", pixels)
