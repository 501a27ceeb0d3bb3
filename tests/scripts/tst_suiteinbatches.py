#!/usr/bin/env python3
"""The sanitized suite's runner on a small CMake tree: it builds what the tests need, runs the
tests a batch at a time, deletes each test executable after its last test, and fails on a failed
test."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "suite-in-batches.py")

# Each test runs its program through cmake -E env, as the suite's do (ctest names a command that
# is not built yet only so). Programs of the small tree: a helper that no test names in its command (as the emulator, which
# the tests start themselves), a program two tests run, one test of its own, and a benchmark
# that no test runs.
CMAKE = textwrap.dedent("""\
    cmake_minimum_required(VERSION 3.16)
    project(batches C)
    enable_testing()
    add_executable(helper helper.c)
    add_executable(shared_exe check.c)
    add_executable(own_exe check.c)
    add_executable(bench_thing check.c)
    set_target_properties(bench_thing PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    add_test(NAME first COMMAND ${CMAKE_COMMAND} -E env KIND=plain $<TARGET_FILE:shared_exe> ok)
    add_test(NAME second COMMAND ${CMAKE_COMMAND} -E env KIND=wrapped $<TARGET_FILE:shared_exe> ok)
    add_test(NAME failing COMMAND ${CMAKE_COMMAND} -E env KIND=plain $<TARGET_FILE:own_exe> fail)
    add_test(NAME helper_built COMMAND ${CMAKE_COMMAND} -E env KIND=plain $<TARGET_FILE:shared_exe> ok)
    add_test(NAME environment COMMAND ${CMAKE_COMMAND} -E env KIND=plain $<TARGET_FILE:shared_exe> env)
    add_test(NAME reporting COMMAND ${CMAKE_COMMAND} -E env KIND=plain $<TARGET_FILE:shared_exe> report)
    """)
# check ok: passes; check fail: fails; check env: passes when the runner gave the tests SEEN=yes;
# check report: passes, with a sanitizer's report on its standard error.
CHECK = textwrap.dedent("""\
    #include <stdio.h>
    #include <stdlib.h>
    #include <string.h>
    int main(int argc, char **argv)
    {
        const char *seen = getenv("SEEN");
        if (argc > 1 && strcmp(argv[1], "env") == 0)
            return seen && strcmp(seen, "yes") == 0 ? 0 : 1;
        if (argc > 1 && strcmp(argv[1], "report") == 0) {
            fprintf(stderr, "check.c:9:5: runtime error: a finding\\n");
            return 0;
        }
        return argc > 1 && strcmp(argv[1], "ok") == 0 ? 0 : 1;
    }
    """)
HELPER = "int main(void) { return 0; }\n"


class SuiteInBatches(unittest.TestCase):
    def test_runs_every_test_and_deletes_each_executable_after_its_last(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "src")
            tree = os.path.join(folder, "build")
            os.makedirs(source)
            for name, text in (("CMakeLists.txt", CMAKE), ("check.c", CHECK), ("helper.c", HELPER)):
                with open(os.path.join(source, name), "w") as out:
                    out.write(text)
            subprocess.run(["cmake", "-S", source, "-B", tree, "-G", "Ninja"], check=True, capture_output=True)
            run = subprocess.run([sys.executable, SCRIPT, tree, "2", "1", "SEEN=yes", "--report", "runtime error: ",
                                  "--", "--output-on-failure"], capture_output=True, text=True)
            out = run.stdout + run.stderr
            self.assertEqual(run.returncode, 1, out)
            # The failing test, and the passing one with a report in its output.
            failed = next(line for line in out.splitlines() if "suite-in-batches: failed:" in line)
            self.assertEqual(failed.split("failed: ")[1].split(), ["failing", "reporting", "(a", "report", "in",
                                                                    "its", "output)"], out)
            # The tests' own executables are gone after their last test; the helper stays, and the
            # benchmark that no test runs was never built.
            self.assertFalse(os.path.exists(os.path.join(tree, "shared_exe")), out)
            self.assertFalse(os.path.exists(os.path.join(tree, "own_exe")), out)
            self.assertTrue(os.path.exists(os.path.join(tree, "helper")), out)
            self.assertFalse(os.path.exists(os.path.join(tree, "bench", "bench_thing")), out)
            # Two tests run one executable: it stays until the last of them has run (in a later
            # batch, as the batches here hold four tests).
            self.assertIn("batch 2 of 2", out)


if __name__ == "__main__":
    unittest.main()
