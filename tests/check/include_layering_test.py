#!/usr/bin/env python3
"""The include check on a small tree of its own: which includes the link graph allows and the
one-line message of each fault."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_layering  # noqa: E402


class Tree:
    """Files under a temporary root and a link graph in the format cmake/LinkGraph.cmake writes."""

    def __init__(self, root):
        self.root = root
        self.lines = []

    def file(self, path, *includes):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as out:
            out.write("".join(f"#include {i}\n" for i in includes))

    def target(self, name, folder, sources, links=(), interface_links=(), kind="STATIC_LIBRARY"):
        fields = [name, kind, os.path.join(self.root, folder), ";".join(sources), ";".join(links),
                  ";".join(interface_links), os.path.join(self.root, "src")]
        self.lines.append("\t".join(fields))

    def faults(self):
        graph = os.path.join(self.root, "graph.txt")
        with open(graph, "w", encoding="utf-8") as out:
            out.write("\n".join(self.lines) + "\n")
        return include_layering.Checker(self.root, include_layering.read_graph(graph)).run()


class IncludeLayering(unittest.TestCase):
    def setUp(self):
        self._dir = tempfile.TemporaryDirectory()
        self.tree = Tree(self._dir.name)
        # base <- core (PUBLIC) <- game (PRIVATE core); tools/gen links base only.
        self.tree.file("src/base/Value.h")
        self.tree.file("src/base/Value.cpp", '"base/Value.h"')
        self.tree.file("src/core/World.h", '"base/Value.h"')
        self.tree.file("src/core/World.cpp", '"core/World.h"')
        self.tree.file("tools/gen/Gen.h")
        self.tree.target("lib_base", "src/base", ["Value.cpp"])
        self.tree.target("lib_core", "src/core", ["World.cpp"], links=["lib_base"], interface_links=["lib_base"])
        self.tree.target("lib_gen", "tools/gen", ["Gen.cpp"], links=["lib_base"], interface_links=["lib_base"])
        self.tree.file("tools/gen/Gen.cpp", '"gen/Gen.h"')

    def tearDown(self):
        self._dir.cleanup()

    def game(self, *includes, links=("lib_core",), interface_links=()):
        self.tree.file("src/game/Play.cpp", *includes)
        self.tree.target("lib_game", "src/game", ["Play.cpp"], links=list(links), interface_links=list(interface_links))
        return self.tree.faults()

    def test_includes_the_links_allow_pass(self):
        cases = [
            ("a direct link", ['"core/World.h"'], ["lib_core"]),
            ("through a PUBLIC link of a link", ['"base/Value.h"'], ["lib_core"]),
            ("a package the target links", ["<nlohmann/json.hpp>"], ["lib_core", "nlohmann_json::nlohmann_json"]),
            ("a package reached through a PUBLIC link", ["<nlohmann/json.hpp>"], ["lib_json"]),
            ("the standard library", ["<vector>"], []),
        ]
        self.tree.target("lib_json", "src/json", [], interface_links=["nlohmann_json::nlohmann_json"])
        for name, includes, links in cases:
            with self.subTest(name):
                self.assertEqual(self.game(*includes, links=links), [])

    def test_each_fault_is_one_line_naming_file_include_and_missing_link(self):
        self.tree.target("lib_private_base", "src/hidden", ["Hidden.cpp"], links=["lib_base"],
                         interface_links=["$<LINK_ONLY:lib_base>"])
        self.tree.file("src/hidden/Hidden.cpp")
        cases = [
            ("no link at all", '"core/World.h"', [], "lib_game does not link lib_core"),
            ("a PRIVATE link of a link gives no headers", '"base/Value.h"', ["lib_private_base"],
             "lib_game does not link lib_base"),
            ("a package not linked", "<SDL.h>", ["lib_core"], "lib_game does not link SDL2::SDL2"),
            ("src/ including tools/", '"gen/Gen.h"', ["lib_core", "lib_gen"], "src/ never includes a header of tools/"),
        ]
        for name, include, links, problem in cases:
            with self.subTest(name):
                self.assertEqual(self.game(include, links=links), [f"src/game/Play.cpp:1: #include {include}: {problem}"])

    def test_an_engine_header_keeps_third_party_headers_out(self):
        self.tree.file("src/platform/draw/Window.h", "<SDL.h>", "<nlohmann/json_fwd.hpp>")
        self.tree.file("src/platform/draw/Window.cpp", "<SDL.h>", "<nlohmann/json.hpp>")
        self.tree.target("engine_draw", "src/platform/draw", ["Window.cpp"],
                         links=["SDL2::SDL2", "nlohmann_json::nlohmann_json"])
        self.assertEqual(self.tree.faults(), [
            "src/platform/draw/Window.h:1: #include <SDL.h>: an engine header keeps third-party headers to its .cpp files"])

    def test_a_header_belongs_to_the_target_that_builds_its_source(self):
        # Two libraries in one folder: Harness.h is checked against the one that builds Harness.cpp.
        self.tree.file("tests/support/Log.cpp")
        self.tree.file("tests/support/Harness.h", '"core/World.h"')
        self.tree.file("tests/support/Harness.cpp", '"support/Harness.h"')
        self.tree.target("support_log", "tests/support", ["Log.cpp"])
        self.tree.target("support_harness", "tests/support", ["Harness.cpp"], links=["lib_core"],
                         interface_links=["lib_core"])
        self.assertEqual(self.tree.faults(), [])

    def test_a_source_of_another_configuration_is_left_to_the_build_that_compiles_it(self):
        # The web build's runner beside the game's sources: a desktop graph has no link to its
        # library, so only the graph of the build that compiles it can judge its includes.
        self.tree.file("src/core/WebRunner.cpp", '"web/Page.h"', "<SDL.h>")
        self.tree.file("src/web/Page.h")
        self.assertEqual(self.tree.faults(), [])
        self.tree.file("src/core/Stray.h", '"web/Page.h"')
        self.assertEqual(self.tree.faults(), ["src/core/Stray.h:1: #include \"web/Page.h\": "
                                              "src/web/Page.h is in no library and lib_core does not build it"])


if __name__ == "__main__":
    unittest.main()
