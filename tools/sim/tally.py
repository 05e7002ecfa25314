#!/usr/bin/env python3
"""Plays many whole matches with railhead-sim, a few at a time, and tallies how they went.

    tools/sim/tally.py [--seeds 1-20] [--jobs 3] [--twice] [--operators A,B,...] [-- MATCH OPTIONS]

Each seed is played on each map, with and without a bad line (150 ms each way and 5 % loss); with --operators,
all of that once for each operator, which the hand picks, and the hand's damage, kills and wins are tallied
by operator. A match fails
when the program says so, or when it ends without kills on both sides or with a client outside the menu.
With --twice every match is played again and its digest compared.
"""

import argparse
import json
import subprocess
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

MAPS = ("Westland", "RedGulch")
LINES = {"clean": [], "bad": ["--latency", "150", "--loss", "0.05"]}
SIM = Path(__file__).resolve().parents[2] / "build" / "bin" / "railhead-sim"


def play(seed, map_name, line, operator, extra):
    picked = ["--operators", operator] if operator else []
    words = [str(SIM), "match", "--seed", str(seed), "--map", map_name, *LINES[line], *picked, *extra]
    run = subprocess.run(words, capture_output=True, text=True)
    lines = run.stdout.strip().splitlines()
    report = json.loads(lines[-1]) if lines else {}
    return {"seed": seed, "map": map_name, "line": line, "operator": operator, "code": run.returncode,
            "report": report, "said": run.stderr.strip().splitlines()[-3:]}


def hand(match):
    """The first player's line of the report."""
    return next((c for c in match["report"].get("clients", []) if not c["bot"]), None)


def by_operator(played):
    tally = {}
    for match in played:
        own = hand(match)
        if not match["operator"] or not own:
            continue
        row = tally.setdefault(match["operator"], {"matches": 0, "damage": [], "kills": 0, "deaths": 0,
                                                   "ultimates": 0, "wins": 0})
        row["matches"] += 1
        row["damage"].append(own.get("damage", 0))
        row["kills"] += own["kills"]
        row["deaths"] += own["deaths"]
        row["ultimates"] += own.get("ultimates", 0)
        row["wins"] += match["report"].get("result") == own["team"]
    for row in tally.values():
        damage = sorted(row["damage"])
        row["damage"] = {"median": round(damage[len(damage) // 2]), "min": round(damage[0])}
    return tally


def failure(match):
    report = match["report"]
    if not report:
        return "no report: " + " / ".join(match["said"])
    clients = report.get("clients", [])
    kills = Counter()
    for client in clients:
        kills[client["team"]] += client["kills"]
    causes = []
    if match["code"] != 0:
        causes.append(f"exit {match['code']}")
    if not report.get("agree"):
        causes.append("clients disagree")
    if report.get("errors"):
        causes.append(f"{report['errors']} errors")
    if report.get("map") != match["map"]:
        causes.append(f"played {report.get('map')}")
    if kills["Blue"] == 0 or kills["Red"] == 0:
        causes.append(f"kills {dict(kills)}")
    if any(client["scene"] != "MatchMaking" for client in clients):
        causes.append("not everyone is back in the menu")
    for stuck in report.get("stuck", []):
        causes.append(f"{stuck['name']} stuck {stuck['seconds']:.0f} s at ({stuck['x']:.1f}, {stuck['z']:.1f})")
    return "; ".join(causes)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", default="1-20", help="a range A-B")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--twice", action="store_true", help="play each match again and compare digests")
    parser.add_argument("--operators", default="", help="the hand's operators, each played on its own")
    parser.add_argument("extra", nargs="*", help="more options for railhead-sim match")
    options = parser.parse_args()
    first, last = (int(part) for part in options.seeds.split("-"))
    operators = [name for name in options.operators.split(",") if name] or [""]
    plan = [(seed, map_name, line, operator) for operator in operators for line in LINES for map_name in MAPS
            for seed in range(first, last + 1)]
    rounds = 2 if options.twice else 1
    with ThreadPoolExecutor(options.jobs) as pool:
        played = [list(pool.map(lambda step: play(*step, options.extra), plan)) for _ in range(rounds)]

    wins = Counter()
    failed = []
    for match in played[0]:
        report = match["report"]
        wins[(match["line"], report.get("result", "none"))] += 1
        if cause := failure(match):
            failed.append(f"seed {match['seed']} {match['map']} {match['line']} {match['operator']}: {cause}")
    if options.twice:
        for once, again in zip(*played):
            if once["report"].get("digest") != again["report"].get("digest"):
                failed.append(f"seed {once['seed']} {once['map']} {once['line']} {once['operator']}: "
                              "the digest differs")
    play_to_full = {}
    for match in played[0]:
        play_to_full.setdefault(match["line"], []).append(match["report"].get("play_to_full_s") or 0)
    summary = {
        "matches": len(plan) * rounds,
        "wins": {f"{line} {result}": count for (line, result), count in sorted(wins.items())},
        "hand_wins": sum(1 for m in played[0] if hand(m) and m["report"].get("result") == hand(m)["team"]),
        "play_to_full_s": {line: {"median": sorted(times)[len(times) // 2], "max": max(times)}
                           for line, times in play_to_full.items()},
        "failed": failed,
    }
    if options.operators:
        summary["operators"] = by_operator(played[0])
    print(json.dumps(summary, indent=2))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
