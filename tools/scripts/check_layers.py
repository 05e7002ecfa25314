"""Checks that includes under src/ point only down the layers, and that libraries stay in their places."""

import re
import sys
from pathlib import Path

DIRECTLY_BELOW = {
    "base": [],
    "engine": ["base"],
    "protocol": ["base"],
    "services": ["protocol"],
    "online": ["engine", "protocol"],
    "game": ["online"],
    "content": ["game"],
    "apps": ["content", "services"],
}

# The start of a library's header names, and the folders that may include them.
LIBRARY_HOMES = {
    ("SDL", "libsecret/"): ["engine/device"],
    ("GLES", "EGL/", "GL/"): ["engine/render", "engine/device"],
    ("bt", "Bullet", "LinearMath/", "bullet/"): ["engine/physics"],
    ("recastnavigation/",): ["engine/navigation"],
    ("AL/", "sndfile"): ["engine/audio"],
    ("ft2build", "freetype/", "hb", "linebreak", "graphemebreak"): ["engine/ui"],
    ("tiny_gltf", "stb"): ["engine"],
    ("enet/", "msgpack", "curl/", "event2/", "openssl/"): ["protocol"],
    ("sodium",): ["protocol", "services"],
    ("sqlite3",): ["services/accounts"],
    ("opus",): ["online/voice"],
    ("spdlog/", "nlohmann/"): ["base"],
    ("CLI/",): ["base", "apps"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)', re.MULTILINE)


def reach(layer):
    return {layer}.union(*(reach(below) for below in DIRECTLY_BELOW[layer]))


def homes_of(header):
    return next((homes for starts, homes in LIBRARY_HOMES.items() if header.startswith(starts)), None)


def libraries_behind(name, includes, seen):
    """Yields (library header, file that names it) for all that a file includes, however indirectly."""
    for bracket, header in includes.get(name, []):
        if bracket == "<":
            yield header, name
        elif header not in seen:
            seen.add(header)
            yield from libraries_behind(header, includes, seen)


def problems_of(name, includes):
    layer = name.split("/")[0]
    if layer not in DIRECTLY_BELOW:
        yield f"{layer} is not a layer"
        return
    for bracket, header in includes[name]:
        target = header.split("/")[0]
        is_ours = bracket == '"' or target in DIRECTLY_BELOW
        if is_ours and (target not in reach(layer) or ".." in header):
            yield f"{layer} may not include {header}"
    for header, through in libraries_behind(name, includes, set()):
        homes = homes_of(header)
        if homes and not any(name.startswith(home + "/") for home in homes):
            route = "" if through == name else f" (through {through})"
            yield f"<{header}>{route} belongs in {' or '.join(homes)}"


def main(root):
    files = sorted(path for path in root.rglob("*") if path.suffix in (".h", ".cpp"))
    includes = {path.relative_to(root).as_posix(): INCLUDE.findall(path.read_text()) for path in files}
    problems = [f"src/{name}: {problem}" for name in includes for problem in problems_of(name, includes)]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(Path(__file__).resolve().parents[2] / "src"))
