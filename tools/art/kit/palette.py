"""The game's colours. A colour is "#RRGGBB", "#RRGGBBAA" or a sequence of three or four sRGB floats."""

import numpy as np

SAND = "#E3B778"
DUST = "#C9955A"
ROCK = "#B5603A"
ROCK_DARK = "#8C4630"
TIMBER = "#8A5A36"
TIMBER_DARK = "#5E3B25"
IRON = "#4A4E57"
CACTUS = "#5B8C4A"
WHITEWASH = "#F1E4C8"
BRASS = "#F2B134"
SUN = "#FFF1D6"
SHADE = "#6C6FA8"
OWN_SIDE = "#3FA7F5"
OTHER_SIDE = "#F0483E"
LEATHER = "#2B1D16"
PARCHMENT = "#F6E9CF"
WHITE = "#FFFFFF"


def rgba(color):
    """Any colour as four floats."""
    if isinstance(color, str):
        color = [byte / 255 for byte in bytes.fromhex(color.lstrip("#"))]
    return np.array([*color, 1.0][:4], dtype=float)


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    return rgba(first) * (1 - amount) + rgba(second) * amount


def shade(color, factor):
    """A darker (factor below 1) or lighter version of a colour."""
    return np.clip(rgba(color) * (factor, factor, factor, 1), 0, 1)


def translucent(color, alpha):
    """A colour with the given opacity."""
    return np.append(rgba(color)[:3], alpha)
