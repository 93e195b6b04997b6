#!/usr/bin/env python3
"""Checks every #include of src/, tools/, server/ and tests/ against the CMake link graph.

A file may include a header of its own folder, of a library its target links, of a library
reached from those through PUBLIC (interface) links, or of a folder its target names as an
include folder. A file belongs to every target that builds
a source of its folder; a source that no target of this configuration builds is not checked. Third-party headers need a link to their package the same way, and
further rules hold for the layering: nothing in src/ includes tools/, and the public headers of
the engine (src/platform/) include no SDL2, Box2D, SQLite, FreeType, PCRE2 or full JSON header.
Prints one line per fault (file:line, the include, what is missing) and exits 1 when any.

Usage: include_layering.py SOURCE_DIR LINK_GRAPH (the file cmake/LinkGraph.cmake writes)
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SCANNED_TOPS = ("src", "tools", "server", "tests")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")

# Third-party headers by the start of their include path, and the imported target that grants them.
PACKAGES = [
    ("nlohmann/", "nlohmann_json::nlohmann_json"),
    ("SDL_image.h", "SDL2_image::SDL2_image"),
    ("SDL_mixer.h", "SDL2_mixer::SDL2_mixer"),
    ("SDL", "SDL2::SDL2"),
    ("box2d/", "box2d::box2d"),
    ("sqlite3.h", "SQLite::SQLite3"),
    ("ft2build.h", "Freetype::Freetype"),
    ("freetype/", "Freetype::Freetype"),
    ("pcre2.h", "PkgConfig::PCRE2"),
    ("httplib.h", "PkgConfig::HTTPLIB"),
    ("gtest/", "GTest::gtest"),
    ("gmock/", "GTest::gmock"),
    ("benchmark/", "benchmark::benchmark"),
    ("pqxx/", "PkgConfig::PQXX"),
    ("openssl/", "OpenSSL::Crypto"),
]
# Kept out of the engine's headers: only its .cpp files talk to these libraries.
ENGINE_PRIVATE_PACKAGES = {"SDL2::SDL2", "SDL2_image::SDL2_image", "SDL2_mixer::SDL2_mixer", "box2d::box2d",
                           "SQLite::SQLite3", "Freetype::Freetype", "PkgConfig::PCRE2",
                           "PkgConfig::HTTPLIB"}
FULL_JSON_HEADERS = {"nlohmann/json.hpp"}


class Target:
    def __init__(self, fields):
        self.name, self.type, self.source_dir = fields[0], fields[1], fields[2]
        self.sources = [os.path.normpath(os.path.join(self.source_dir, s)) for s in split_list(fields[3])]
        self.links = [link_name(x) for x in split_list(fields[4])]
        # $<LINK_ONLY:x> is a static library's private link: it gives no headers.
        self.interface_links = [link_name(x) for x in split_list(fields[5]) if not x.startswith("$<LINK_ONLY:")]
        self.include_dirs = split_list(fields[6])

    @property
    def is_library(self):
        return self.type in ("STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY")


def split_list(field):
    return [x for x in field.split(";") if x]


def link_name(entry):
    match = re.fullmatch(r"\$<LINK_ONLY:(.+)>", entry)
    return match.group(1) if match else entry


def read_graph(path):
    with open(path, encoding="utf-8") as graph:
        return {t.name: t for t in (Target(line.rstrip("\n").split("\t")) for line in graph if line.strip())}


def reachable(targets, target):
    """The target itself, its direct links and everything their interface links reach."""
    reached = {target.name}
    pending = list(target.links)
    while pending:
        name = pending.pop()
        if name in reached:
            continue
        reached.add(name)
        if name in targets:
            pending.extend(targets[name].interface_links)
    return reached


def package_of(include):
    for prefix, package in PACKAGES:
        if include.startswith(prefix):
            return package
    return None


class Checker:
    def __init__(self, root, targets):
        self.root = root
        self.targets = targets
        self.reach = {name: reachable(targets, t) for name, t in targets.items()}
        self.file_targets = defaultdict(set)  # source file -> targets that build it
        self.folder_targets = defaultdict(set)  # folder -> targets that build a source there
        for t in targets.values():
            for source in t.sources:
                self.file_targets[source].add(t.name)
                self.folder_targets[os.path.dirname(source)].add(t.name)
        self.faults = []

    def owners(self, path):
        """The targets a file belongs to: those that build it, or for a header those that build
        its .cpp of the same name, or else every target that builds a source of its folder. A
        source no target builds belongs to another configuration (the web build's on a desktop)
        and to none here."""
        if path in self.file_targets:
            return self.file_targets[path]
        if path.endswith((".cpp", ".cc")):
            return set()
        stem = os.path.splitext(path)[0]
        for suffix in SOURCE_SUFFIXES:
            if stem + suffix in self.file_targets:
                return self.file_targets[stem + suffix]
        return self.folder_targets.get(os.path.dirname(path), set())

    def relative(self, path):
        return os.path.relpath(path, self.root)

    def resolve(self, including_file, include, targets):
        candidates = [os.path.dirname(including_file)]
        for name in sorted(targets):
            candidates.extend(self.targets[name].include_dirs)
        candidates.extend(os.path.join(self.root, top) for top in SCANNED_TOPS)
        for folder in candidates:
            path = os.path.normpath(os.path.join(folder, include))
            if os.path.isfile(path):
                return path
        return None

    def fault(self, file, line, include, problem):
        self.faults.append(f"{self.relative(file)}:{line}: #include {include}: {problem}")

    def check_file(self, path):
        owners = self.owners(path)
        if not owners:
            return
        in_src = self.relative(path).startswith("src" + os.sep)
        engine_header = path.endswith((".h", ".hpp")) and self.relative(path).startswith(os.path.join("src", "platform"))
        with open(path, encoding="utf-8") as source:
            for number, text in enumerate(source, 1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                quoted, include = match.group(1) == '"', match.group(2)
                shown = f'"{include}"' if quoted else f"<{include}>"
                header = self.resolve(path, include, owners) if quoted else None
                if header:
                    self.check_project_include(path, number, shown, header, owners, in_src)
                else:
                    self.check_package_include(path, number, shown, include, owners, engine_header)

    def check_project_include(self, path, number, shown, header, owners, in_src):
        if in_src and self.relative(header).startswith("tools" + os.sep):
            self.fault(path, number, shown, "src/ never includes a header of tools/")
            return
        if os.path.dirname(header) == os.path.dirname(path):
            return
        header_owners = self.owners(header)
        libraries = sorted(name for name in header_owners if self.targets[name].is_library)
        for owner in sorted(owners):
            if owner in header_owners or any(library in self.reach[owner] for library in libraries):
                continue
            if os.path.dirname(header) in self.targets[owner].include_dirs:
                continue  # a folder the target adds to its include path by name
            if libraries:
                self.fault(path, number, shown, f"{owner} does not link {' or '.join(libraries)}")
            else:
                self.fault(path, number, shown, f"{self.relative(header)} is in no library and {owner} does not build it")

    def check_package_include(self, path, number, shown, include, owners, engine_header):
        package = package_of(include)
        if package is None:
            return
        if engine_header and (package in ENGINE_PRIVATE_PACKAGES or include in FULL_JSON_HEADERS):
            self.fault(path, number, shown, "an engine header keeps third-party headers to its .cpp files")
            return
        for owner in sorted(owners):
            if package not in self.reach[owner]:
                self.fault(path, number, shown, f"{owner} does not link {package}")

    def run(self):
        for top in SCANNED_TOPS:
            for folder, _, files in os.walk(os.path.join(self.root, top)):
                for name in sorted(files):
                    if name.endswith(SOURCE_SUFFIXES):
                        self.check_file(os.path.join(folder, name))
        return self.faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root, graph = os.path.abspath(argv[1]), argv[2]
    faults = Checker(root, read_graph(graph)).run()
    for fault in faults:
        print(fault)
    if faults:
        print(f"include layering: {len(faults)} include(s) the link graph does not allow")
        return 1
    print("include layering: every include is allowed by the link graph")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
