#!/usr/bin/env python3
"""The check of the documents' names on small trees: what it lets through and what it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "scripts", "check-doc-names.py")

FILES = {
    "app/config/network/CNetFTPConfig.h": "class CNetFTPConfig;\n",
    "app/config/network/NetFtpRecord.h": "struct NET_FTP_CONFIG_INFO {};\n",
    "tests/app/config/tst_netpages.cpp": "",
    "tests/app/alarmcfg/tst_alarmpages.cpp": "",
    "corelib/util/LogicMessage.h": "enum { LOT_Request_Reboot = 355, LOT_Notify_Reboot = 26 };\n"
                                   "struct CWndInfo { bool Reconnect; };\n",
    "corelib/store/CThessorManager.cpp": "",
    "include/zabrel_api_live.h": "int Zabrel_Client_SetFluencylevel(int level);\n",
    "corelib/workers/CMonitorMdl.cpp": "void CMonitorMdl::open() { post(LOT_Request_StartPreview); }\n",
    "docs/threads.md": "The pump raises `LOT_Notify_Reboot` as event (1, 7).\n",
}

GLOSSARY = """\
# Glossary

Text that is no entry: `NoSuchName` and app/nowhere are not checked.

- **LOT_**: codes (`LOT_Request_*`, `LOT_Notify_Reboot`; corelib/util/LogicMessage.h).
- **reconnect**: the window flag `CWndInfo::Reconnect` (corelib/util).
- **record plan**: its store (corelib/store/CThessorManager; its texts "a quoted `text with spaces`").
- **fluency**: `Zabrel_Client_SetFluencylevel()` (include/zabrel_api_*.h).
- **live view**: the model `CMonitorMdl`, which sends `LOT_Request_StartPreview` (corelib/workers; its codes corelib/util/LogicMessage.h; docs/threads.md), and the level `Zabrel_Client_SetFluencylevel` (include/zabrel_api_live.h).
- **store**: corelib/store/CThessorManager.cpp, named after `CThessorManager`.
"""

TABLE = """\
| page | function | command | record | record file | tests |
|---|---|---|---|---|---|
| `CNetFTPConfig` (config/network) | 17 (tab) | 7 | `NET_FTP_CONFIG_INFO` | app/config/network/NetFtpRecord.h | tst_netpages.cpp, tests/app/alarmcfg/tst_alarmpages.cpp |
"""


def check(glossary=GLOSSARY, table=TABLE, files=FILES):
    # The tree goes with the folder, whatever the run does.
    with tempfile.TemporaryDirectory() as root:
        for path, text in dict(files, **{"docs/glossary.md": glossary, "docs/config-pages.md": table}).items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        run = subprocess.run([sys.executable, SCRIPT, "--root", root], capture_output=True, text=True)
    return run.returncode, run.stdout


class CheckDocNames(unittest.TestCase):
    def test_names_that_exist_pass(self):
        code, out = check()
        self.assertEqual(code, 0, out)

    def test_each_name_that_is_gone_is_reported_with_its_line(self):
        cases = [
            ("a name in backticks", GLOSSARY.replace("`LOT_Notify_Reboot`", "`LOT_Notify_Rebooted`"), TABLE,
             "docs/glossary.md:5: no `LOT_Notify_Rebooted` in the tree"),
            ("a part of a member name", GLOSSARY.replace("CWndInfo::Reconnect", "CWndInfo::Reconnects"), TABLE,
             "docs/glossary.md:6: no `CWndInfo::Reconnects` in the tree"),
            ("a name pattern", GLOSSARY.replace("`LOT_Request_*`", "`LOT_Ask_*`"), TABLE,
             "docs/glossary.md:5: no `LOT_Ask_*` in the tree"),
            ("a path without its ending", GLOSSARY.replace("CThessorManager", "CThessorStore"), TABLE,
             "docs/glossary.md:7: no corelib/store/CThessorStore in the tree"),
            ("a path pattern", GLOSSARY.replace("zabrel_api_*.h", "zabrel_cmd_*.h"), TABLE,
             "docs/glossary.md:8: no include/zabrel_cmd_*.h in the tree"),
            ("an entry that names nothing", GLOSSARY + "- **word**: a word of our own.\n", TABLE,
             "docs/glossary.md:11: the entry names no file or name of the tree"),
            ("a page in another folder", GLOSSARY, TABLE.replace("(config/network)", "(config/media)"),
             "docs/config-pages.md:3: no app/config/media/CNetFTPConfig.h"),
            ("a record type", GLOSSARY, TABLE.replace("`NET_FTP_CONFIG_INFO`", "`NET_FTP_CONFIG`"),
             "docs/config-pages.md:3: no `NET_FTP_CONFIG` in the tree"),
            ("a record file", GLOSSARY, TABLE.replace("NetFtpRecord.h", "FtpRecord.h"),
             "docs/config-pages.md:3: no app/config/network/FtpRecord.h"),
            ("a test of the config folder", GLOSSARY, TABLE.replace("tst_netpages.cpp", "tst_netpage.cpp"),
             "docs/config-pages.md:3: no tests/app/config/tst_netpage.cpp"),
            ("a test of another folder", GLOSSARY, TABLE.replace("alarmcfg/tst_alarmpages", "alarmcfg/tst_alarms"),
             "docs/config-pages.md:3: no tests/app/alarmcfg/tst_alarms.cpp"),
            ("a table that is gone", GLOSSARY, "# Device configuration pages\n",
             "docs/config-pages.md:1: no row of the table from page to tests"),
        ]
        for name, glossary, table, fault in cases:
            with self.subTest(name):
                code, out = check(glossary, table)
                self.assertEqual(code, 1, out)
                self.assertIn(fault, out.splitlines())

    def test_a_name_that_exists_elsewhere_than_where_it_is_pointed_is_reported(self):
        cases = [
            ("a name in a wrong folder", GLOSSARY.replace("(corelib/util).", "(corelib/store)."), TABLE,
             ["docs/glossary.md:6: `CWndInfo::Reconnect` is not in corelib/store"]),
            ("two names whose folders changed places", GLOSSARY.replace(
                "(corelib/workers; its codes corelib/util/LogicMessage.h; docs/threads.md), and the level "
                "`Zabrel_Client_SetFluencylevel` (include/zabrel_api_live.h)",
                "(include/zabrel_api_live.h), and the level `Zabrel_Client_SetFluencylevel` (corelib/workers)"), TABLE,
             ["docs/glossary.md:9: `CMonitorMdl` is not in include/zabrel_api_live.h",
              "docs/glossary.md:9: `LOT_Request_StartPreview` is not in include/zabrel_api_live.h",
              "docs/glossary.md:9: `Zabrel_Client_SetFluencylevel` is not in corelib/workers"]),
            ("a name pointed at a wrong file by the paths that follow it",
             GLOSSARY.replace("(include/zabrel_api_live.h)", "(corelib/util/LogicMessage.h)"), TABLE,
             ["docs/glossary.md:9: `Zabrel_Client_SetFluencylevel` is not in corelib/util/LogicMessage.h"]),
            ("a name after the last path, pointed by the paths before it",
             GLOSSARY.replace("corelib/store/CThessorManager.cpp,", "include/zabrel_api_live.h,"), TABLE,
             ["docs/glossary.md:10: `CThessorManager` is not in include/zabrel_api_live.h"]),
            ("a name only in the notes beside a source file",
             GLOSSARY.replace("(`LOT_Request_*`, `LOT_Notify_Reboot`; corelib/util/LogicMessage.h)",
                              "(`LOT_Notify_Reboot`; corelib/workers/CMonitorMdl.cpp; docs/threads.md)"), TABLE,
             ["docs/glossary.md:5: `LOT_Notify_Reboot` is not in corelib/workers/CMonitorMdl.cpp"]),
            ("a record type in another record file", GLOSSARY,
             TABLE.replace("app/config/network/NetFtpRecord.h", "app/config/network/CNetFTPConfig.h"),
             ["docs/config-pages.md:3: `NET_FTP_CONFIG_INFO` is not in app/config/network/CNetFTPConfig.h"]),
        ]
        for name, glossary, table, faults in cases:
            with self.subTest(name):
                code, out = check(glossary, table)
                self.assertEqual(code, 1, out)
                self.assertEqual(faults, out.splitlines())


if __name__ == "__main__":
    unittest.main(verbosity=2)
