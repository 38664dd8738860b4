#!/usr/bin/env python3
"""Round trips of real bibliographies through lexora-cli, judged by bibutils.

For each .bib file that the TeX packages of the machine ship (a few of
them), imports it with the BibTeX method, exports the records as BibTeX
again, and compares what bib2xml makes of both files: the same MODS
records, apart from their order and white space. The same for RIS: the
file as bibutils writes it in RIS (bib2xml, then xml2ris), imported with
the RIS method and exported again, both sides through ris2xml.

Before bib2xml reads the original, its @preamble and @comment blocks are
taken out, a space after "@" closed up, an entry begun on a line of its
own, a space put after a comma that begins a line and entries in
parentheses put in braces: the import passes over the first, as BibTeX does, and bib2xml
reads the other two forms otherwise than BibTeX and the import do.

A database holds Windows-1252: a RIS record that bibutils writes with a
character outside it (from TeX notation the character set has no place
for) is not compared, and said so.

Exits 77 (skipped) with a message when bibutils or the files are missing.
usage: bibutils_round_trip.py LEXORA_CLI STOPWORD_LIST
"""

import collections
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SKIP = 77
BIB_GLOBS = [
    "/usr/share/texlive/texmf-dist/bibtex/bib/**/*.bib",
    "/usr/share/doc/texlive-doc/bibtex/**/*.bib",
]
MAX_FILES = 12

# Records where bib2xml reads the original otherwise than BibTeX does, so
# that it cannot judge them: file, citation key, why.
BIB2XML_DIFFERS = {
    ("btxdoc.bib", "scribe"):
        "its note is an @string named in capitals and used in small "
        "letters, which bib2xml does not take for the same name",
}


def skip(why):
    print("skipped: " + why)
    sys.exit(SKIP)


def tool(name):
    path = shutil.which(name)
    if path is None:
        skip(name + " is not installed (Debian package bibutils)")
    return path


def run(args, cwd, stdin=None):
    result = subprocess.run(args, cwd=cwd, input=stdin, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError("%s failed: %s" % (args[0], result.stderr[-2000:]))
    return result.stdout


def skip_group(text, at):
    """The end of the balanced group that opens at text[at] ('{' or '(')."""
    close = "}" if text[at] == "{" else ")"
    depth = 0
    for i in range(at, len(text)):
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        if depth == 0 and c == close:
            return i + 1
    return len(text)


def paren_end(text, at):
    """The ")" closing the entry that opens with "(" at text[at]."""
    depth = 0
    quoted = False
    for i in range(at + 1, len(text)):
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif c == '"' and depth == 0:
            quoted = not quoted
        elif c == ")" and depth == 0 and not quoted:
            return i
    return -1


def for_bibutils(text):
    text = re.sub(r"@\s+(?=\w)", "@", text)
    text = re.sub(r"(?<=\S)@(?=\w+\s*[{(])", "\n@", text)
    text = re.sub(r"(\n\s*),(?=\w)", "\\1, ", text)
    # Entries in parentheses are written in braces.
    for m in reversed(list(re.finditer(r"@\w+\s*\(", text))):
        end = paren_end(text, m.end() - 1)
        if end > 0:
            text = (text[:m.end() - 1] + "{" + text[m.end():end] + "}" +
                    text[end + 1:])
    out = []
    pos = 0
    for m in re.finditer(r"@(preamble|comment)\s*([{(])", text, re.I):
        if m.start() < pos:
            continue
        out.append(text[pos:m.start()])
        pos = skip_group(text, m.end() - 1)
    out.append(text[pos:])
    return "".join(out)


def records(xml):
    """The MODS records of bibutils' output, each as a canonical text."""
    root = ET.fromstring(xml)
    texts = []
    for mods in root:
        for element in mods.iter():
            if element.text is not None:
                element.text = " ".join(element.text.split())
            element.tail = None
        texts.append(ET.tostring(mods, encoding="unicode"))
    return collections.Counter(texts)


def lexora(cli, work, method, source, export_method, out):
    for name in os.listdir(work):
        if name.startswith("db.") or name.startswith("out."):
            os.remove(os.path.join(work, name))
    env = dict(os.environ)
    env["HOME"] = os.path.join(work, "..", "home")
    env["LEXORA_WINDIR"] = os.path.join(work, "..", "settings")
    for key in ("qLex", "QLEX", "qlex"):
        env.pop(key, None)
    # The output goes to UTF-8 (flag 0x1000), as bibutils reads it.
    result = subprocess.run(
        [cli, "-c", "FileNew(db) Import(%d, %s) FindAllRecords()" % (method, source),
         "-c", 'Export(3,,,,"%s",0x1000,%d)' % (out, export_method)],
        cwd=work, env=env, capture_output=True, stdin=subprocess.DEVNULL)
    lines = result.stdout.decode("latin-1").splitlines()
    imported = [l for l in lines if l.startswith("[470]")]
    if not imported:
        raise RuntimeError("the import did not finish:\n" + "\n".join(lines))
    return imported[0]


def record_id(text):
    m = re.search(r' ID="([^"]*)"', text)
    return m.group(1) if m else ""


def fits_windows_1252(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def compare(name, left, right, windows_1252_only=False, known=()):
    a, b = records(left), records(right)
    for key in known:
        a = collections.Counter({t: n for t, n in a.items()
                                 if record_id(t) != key})
        b = collections.Counter({t: n for t, n in b.items()
                                 if record_id(t) != key})
    if windows_1252_only:
        outside = [t for t in a if not fits_windows_1252(t)]
        if outside:
            print("%s: not compared, for they hold characters outside "
                  "Windows-1252: %s" % (name, ", ".join(sorted(
                      record_id(t) for t in outside))))
        ids = {record_id(t) for t in outside}
        a = collections.Counter({t: n for t, n in a.items()
                                 if record_id(t) not in ids})
        b = collections.Counter({t: n for t, n in b.items()
                                 if record_id(t) not in ids})
    if a == b:
        return True
    print("%s: the MODS records differ" % name)
    after = {record_id(t): t for t in (b - a)}
    for text in sorted(a - b):
        other = after.pop(record_id(text), None)
        if other is None:
            print("  only before: " + text)
            continue
        # The first place where the two records part.
        at = next((i for i, (x, y) in enumerate(zip(text, other)) if x != y),
                  min(len(text), len(other)))
        print("  %s before: ...%s" % (record_id(text), text[max(0, at - 80):at + 120]))
        print("  %s after:  ...%s" % (record_id(text), other[max(0, at - 80):at + 120]))
    for text in after.values():
        print("  only after:  " + text)
    return False


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    cli, stopwords = sys.argv[1], sys.argv[2]
    bib2xml, ris2xml, xml2ris = tool("bib2xml"), tool("ris2xml"), tool("xml2ris")
    files = []
    for pattern in BIB_GLOBS:
        files += sorted(glob.glob(pattern, recursive=True))
    if not files:
        skip("no .bib file of the TeX packages is installed "
             "(Debian package texlive-base)")
    files = files[:MAX_FILES]

    failed = 0
    top = tempfile.mkdtemp()
    try:
        work = os.path.join(top, "work")
        for d in (work, os.path.join(top, "home"), os.path.join(top, "settings")):
            os.makedirs(d)
        shutil.copy(stopwords, work)
        for path in files:
            name = os.path.basename(path)
            with open(path, "rb") as f:
                original = f.read().decode("latin-1")
            with open(os.path.join(work, "in.bib"), "wb") as f:
                f.write(original.encode("latin-1"))
            line = lexora(cli, work, 10, "in.bib", 5, "out.bib")
            before = run([bib2xml], work,
                         for_bibutils(original).encode("latin-1"))
            after = run([bib2xml, "out.bib"], work)
            known = []
            for (file, key), why in BIB2XML_DIFFERS.items():
                if file == name:
                    print("%s: %s not compared: %s" % (name, key, why))
                    known.append(key)
            ok = compare(name + " (BibTeX)", before, after, known=known)

            ris = run([xml2ris], work, before)
            with open(os.path.join(work, "in.ris"), "wb") as f:
                f.write(ris)
            lexora(cli, work, 11, "in.ris", 6, "out.ris")
            ok = compare(name + " (RIS)", run([ris2xml, "in.ris"], work),
                         run([ris2xml, "out.ris"], work),
                         windows_1252_only=True) and ok
            print("%s %s: %s" % ("ok" if ok else "FAILED", name, line))
            failed += 0 if ok else 1
    finally:
        shutil.rmtree(top, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
