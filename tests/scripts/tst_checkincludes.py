#!/usr/bin/env python3
"""The include check on small trees: what it lets through and what it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-includes.py")

FLOORS = """\
10 include
100 app/core
110 app/widgets
130 app/live app/playback
140 app/shell
"""


def tree(root, files, floors=FLOORS):
    os.makedirs(os.path.join(root, "scripts", "floors"))
    with open(os.path.join(root, "scripts", "floors", "t.txt"), "w") as f:
        f.write(floors)
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w") as f:
            f.write(text)


def check(files, floors=FLOORS):
    # The tree goes with the folder, whatever the run does.
    with tempfile.TemporaryDirectory() as root:
        tree(root, files, floors)
        run = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return run.returncode, run.stdout


class CheckIncludes(unittest.TestCase):
    def test_downward_and_sibling_includes_pass(self):
        code, out = check({
            "include/zabrel_client.h": "",
            "app/core/CGlobal.h": '#include "zabrel_client.h"\n#include <QString>\n',
            "app/widgets/CSkin.h": '#include "core/CGlobal.h"\n',
            "app/live/CLive.cpp": '#include "widgets/CSkin.h"\n#include "CLive.h"\n',
            "app/live/CLive.h": "",
            "app/playback/CPlay.cpp": '#include "live/CLive.h"\n',
            "app/shell/CMain.cpp": '#include "live/CLive.h"\n#include "playback/CPlay.h"\n',
            "app/playback/CPlay.h": "",
        })
        self.assertEqual(code, 0, out)

    def test_reports_each_upward_include_with_its_line(self):
        code, out = check({
            "app/core/CGlobal.cpp": '// start\n#include "shell/CMain.h"\n',
            "app/shell/CMain.h": "",
            "app/widgets/CSkin.cpp": '#include "CMain.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("app/core/CGlobal.cpp:2: includes app/shell/CMain.h from a higher floor", out)
        self.assertIn("app/widgets/CSkin.cpp:1: includes app/shell/CMain.h from a higher floor", out)

    def test_reports_a_circle_between_sibling_folders(self):
        code, out = check({
            "app/live/CLive.h": '#include "playback/CPlay.h"\n',
            "app/playback/CPlay.h": '#include "live/CLive.h"\n',
        })
        self.assertEqual(code, 1)
        self.assertIn("include circle across 2 folders: app/live, app/playback", out)

    def test_paths_of_one_floor_that_include_each_other_are_reported(self):
        # No two folders form a circle in any of these: the tie runs through a folder inside a path.
        floors = FLOORS + "130 app/alarm\n"
        cases = [
            ("both ways through a folder inside one", {
                "app/live/CLive.h": '#include "playback/kit/CKit.h"\n',
                "app/playback/kit/CKit.h": "",
                "app/playback/CPlay.h": '#include "live/CLive.h"\n',
            }, FLOORS, "app/live, app/playback (floor 130) include each other; edges: "
               "app/live -> app/playback (app/live/CLive.h:1); app/playback -> app/live (app/playback/CPlay.h:1)"),
            ("a ring of three", {
                "app/live/CLive.h": '#include "playback/kit/CKit.h"\n',
                "app/playback/kit/CKit.h": "",
                "app/playback/CPlay.h": '#include "alarm/kit/CAlarmKit.h"\n',
                "app/alarm/kit/CAlarmKit.h": "",
                "app/alarm/CAlarm.h": '#include "live/kit/CLiveKit.h"\n',
                "app/live/kit/CLiveKit.h": "",
            }, floors, "app/alarm, app/live, app/playback (floor 130) include each other round a circle"),
        ]
        for name, files, floor_list, fault in cases:
            with self.subTest(name):
                code, out = check(files, floor_list)
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out)
                self.assertNotIn("include circle across", out)

    def test_folders_side_by_side_include_each_other_with_their_sub_folders(self):
        # app/playback/kit is a path of its own, so no two paths and no two folders form a
        # circle; app/live and app/playback, each with what is inside it, still do.
        floors = FLOORS + "130 app/playback/kit\n"
        code, out = check({
            "app/live/CLive.h": '#include "playback/kit/CKit.h"\n',
            "app/playback/kit/CKit.h": "",
            "app/playback/CPlay.h": '#include "live/CLive.h"\n#include "kit/CKit.h"\n',
        }, floors)
        self.assertEqual(code, 1, out)
        self.assertIn("app/live:1: folders side by side include each other, each with its sub-folders: "
                      "app/live, app/playback; edges: app/live -> app/playback (app/live/CLive.h:1); "
                      "app/playback -> app/live (app/playback/CPlay.h:1)", out)
        self.assertNotIn("include circle across", out)
        self.assertNotIn("(floor 130) include each other", out)

    def test_families_inside_a_folder_include_each_other_one_way(self):
        # A window with its page families inside its folder: the window includes them, one
        # family includes another, a family beside the window's folder includes one of them.
        floors = FLOORS + "130 app/config app/config/alarm app/config/recognition\n"
        code, out = check({
            "app/config/CWindow.cpp": '#include "config/recognition/CFace.h"\n#include "config/alarm/CBase.h"\n',
            "app/config/alarm/CBase.h": "",
            "app/config/recognition/CFace.h": '#include "config/alarm/CBase.h"\n',
            "app/live/CLive.cpp": '#include "config/recognition/CFace.h"\n',
            "app/shell/CMain.cpp": '#include "config/CWindow.h"\n',
            "app/config/CWindow.h": "",
        }, floors)
        self.assertEqual(code, 0, out)

    def test_a_circle_inside_one_folder_is_allowed(self):
        code, out = check({
            "app/live/A.h": '#include "B.h"\n',
            "app/live/B.h": '#include "A.h"\n',
        })
        self.assertEqual(code, 0, out)

    def test_a_file_on_no_floor_is_reported(self):
        code, out = check({"app/stray/X.cpp": ""})
        self.assertEqual(code, 1)
        self.assertIn("app/stray/X.cpp:1: on no floor", out)

    def test_a_file_entry_lifts_one_file_above_its_folder(self):
        floors = FLOORS + "150 app/core/main.cpp\n"
        code, out = check({"app/core/main.cpp": '#include "shell/CMain.h"\n', "app/shell/CMain.h": ""}, floors)
        self.assertEqual(code, 0, out)

    def test_a_folder_with_files_on_two_floors_is_reported(self):
        floors = FLOORS + "130 app/mixed\n110 app/mixed/CKit.h\n"
        code, out = check({
            "app/mixed/CKit.h": "",
            "app/mixed/CPage.cpp": '#include "CKit.h"\n',
            "app/mixed/CPage.h": "",
        }, floors)
        self.assertEqual(code, 1)
        self.assertIn("app/mixed:1: folder holds files on 2 floors: 110 (CKit.h); 130 (CPage.cpp, CPage.h)", out)

    def test_a_folder_above_the_files_of_the_folder_over_it_is_reported(self):
        floors = FLOORS + "120 app/devices\n130 app/devices/pages\n"
        for child in ("app/devices/pages/CPage.cpp", "app/devices/pages/dialogs/CPage.cpp"):
            with self.subTest(child=child):
                code, out = check({"app/devices/CModel.h": "", child: '#include "devices/CModel.h"\n'}, floors)
                self.assertEqual(code, 1)
                folder = os.path.dirname(child)
                self.assertIn(f"{folder}:1: folder on a higher floor than the files of app/devices "
                              f"({folder} is on 130, app/devices on 120)", out)

    def test_folders_on_lower_floors_than_the_folder_over_them_pass(self):
        floors = FLOORS + "150 app/main.cpp\n"
        code, out = check({
            "app/main.cpp": '#include "shell/CMain.h"\n',
            "app/shell/CMain.h": '#include "core/CGlobal.h"\n',
            "app/core/CGlobal.h": "",
            "app/core/sub/CClock.h": "",
        }, floors)
        self.assertEqual(code, 0, out)

    def test_a_stand_in_with_a_public_folder_is_seen_through_it_alone(self):
        floors = "30 platform/vispel platform/ambrey platform/trevel platform/carrow platform/hiklayer\n" + FLOORS
        files = {
            "platform/vispel/include/Vispel.h": "",
            "platform/vispel/src/VispelPort.h": '#include "Vispel.h"\n',
            "platform/vispel/src/VispelPort.cpp": '#include "VispelPort.h"\n',
            "platform/ambrey/src/AmbreyStream.cpp": '#include "Vispel.h"\n#include "VispelPort.h"\n',
            # A flat folder has no public folder to keep to.
            "platform/trevel/TrevelParser.h": "",
            "platform/carrow/include/Carrow.h": "",
            "platform/carrow/src/CarrowClientSlot.h": "",
            "platform/carrow/src/CarrowLink.h": "",
            "platform/hiklayer/HikLayer.cpp": '#include "CarrowClientSlot.h"\n#include "CarrowLink.h"\n',
            "app/core/CGlobal.cpp": '#include "Vispel.h"\n#include "TrevelParser.h"\n#include "VispelPort.h"\n',
        }
        code, out = check(files, floors)
        self.assertEqual(code, 1)
        faults = sorted(line for line in out.splitlines() if "internal file" in line)
        self.assertEqual(faults, [
            "app/core/CGlobal.cpp:3: includes platform/vispel/src/VispelPort.h, an internal file of platform/vispel "
            "(outside it, include only platform/vispel/include)",
            "platform/ambrey/src/AmbreyStream.cpp:2: includes platform/vispel/src/VispelPort.h, an internal file of "
            "platform/vispel (outside it, include only platform/vispel/include)",
            "platform/hiklayer/HikLayer.cpp:2: includes platform/carrow/src/CarrowLink.h, an internal file of "
            "platform/carrow (outside it, include only platform/carrow/include)",
        ])


if __name__ == "__main__":
    unittest.main(verbosity=2)
