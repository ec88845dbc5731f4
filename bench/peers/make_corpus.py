#!/usr/bin/env python3
"""Builds the benchmark corpus: the translated messages of the Chinese message catalogues
(zh_CN and zh_TW) installed under /usr/share/locale, extracted with msgunfmt.

Writes one message line per output line (lines with at least one Chinese character), the
simplified catalogues to corpus_zh_CN.txt and the traditional ones to corpus_zh_TW.txt."""

import glob
import os
import re
import subprocess
import sys

CJK = re.compile("[\u4e00-\u9fbb]")


def po_strings(mo_path):
    """The msgstr texts of one catalogue, decoded from the PO form msgunfmt prints."""
    try:
        po = subprocess.run(["msgunfmt", "--no-wrap", mo_path], check=True, capture_output=True).stdout
    except (subprocess.CalledProcessError, OSError):
        return []
    texts, current, in_msgstr = [], [], False
    for raw in po.decode("utf-8", "replace").splitlines():
        if raw.startswith("msgstr"):
            if current:
                texts.append("".join(current))
            current, in_msgstr = [], True
            raw = raw[raw.index('"'):] if '"' in raw else '""'
        elif raw.startswith("msgid") or raw.startswith("#") or not raw.strip():
            if in_msgstr and current:
                texts.append("".join(current))
            current, in_msgstr = [], False
            continue
        if in_msgstr and raw.startswith('"'):
            current.append(bytes(raw[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8", "replace"))
    if current:
        texts.append("".join(current))
    return texts


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out_dir, exist_ok=True)
    for locale in ("zh_CN", "zh_TW"):
        lines = []
        for mo in sorted(glob.glob(f"/usr/share/locale/{locale}/LC_MESSAGES/*.mo")):
            for text in po_strings(mo):
                for line in text.splitlines():
                    line = line.strip()
                    if CJK.search(line):
                        lines.append(line)
        path = os.path.join(out_dir, f"corpus_{locale}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print(f"{path}: {len(lines)} lines, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
