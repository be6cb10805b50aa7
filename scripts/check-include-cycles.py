#!/usr/bin/env python3
"""Fails when the folders of the program include each other in a circle.

Each folder (app, content, util, questions, testing, reports, simulation, platform, and each
of their ui/ folders) is a node; an #include "a/b.h" in a file of folder X is an edge X -> a
(a/ui when the header lives there).  A cycle between folders means the layers no longer read
downwards.  Prints every cycle found and exits 1; prints the layers and exits 0 otherwise.
"""

import os
import re
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FOLDERS = ["app", "content", "util", "questions", "testing", "reports", "simulation", "platform"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The layer a repository path belongs to: 'testing' or 'testing/ui'."""
    parts = path.split("/")
    if parts[0] not in FOLDERS:
        return None
    return parts[0] + "/ui" if len(parts) > 2 and parts[1] == "ui" else parts[0]


def edges():
    graph = {}
    for top in FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, top)):
            for name in files:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(base, name), ROOT)
                source = folder_of(path)
                with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                    for included in INCLUDE.findall(f.read()):
                        target = folder_of(included)
                        if target and target != source:
                            graph.setdefault(source, {}).setdefault(target, []).append(
                                "%s includes %s" % (path, included))
                graph.setdefault(source, {})
    return graph


def cycles(graph):
    """Strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, {}):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def layers(graph):
    """Folders grouped by height: each group includes only groups printed before it."""
    height = {}

    def measure(node):
        if node not in height:
            height[node] = 1 + max((measure(n) for n in graph.get(node, {})), default=-1)
        return height[node]

    for node in graph:
        measure(node)
    return [sorted(n for n in height if height[n] == h) for h in range(max(height.values()) + 1)]


def main():
    graph = edges()
    found = cycles(graph)
    for group in found:
        print("include cycle between folders:", " <-> ".join(group))
        for a in group:
            for b in group:
                for why in graph.get(a, {}).get(b, [])[:3]:
                    print("   ", why)
    if found:
        return 1
    print("no include cycle between folders; from the bottom up:")
    for layer in layers(graph):
        print("   ", ", ".join(layer))
    return 0


if __name__ == "__main__":
    sys.exit(main())
