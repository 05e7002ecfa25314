"""Renders every body in every item to one picture, to look at: python3 -m characters.sheet OUTPUT.png"""

import sys

from kit.png import write_png

from .pictures import contact_sheet

if __name__ == "__main__":
    write_png(sys.argv[1], contact_sheet())
