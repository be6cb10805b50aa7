#!/usr/bin/env python3
"""Checks the sample content against the layout tables of the picture scripts.

    python3 tools/pictures/check_content.py

Reads the bank's sources (sample/bank/items/*.xml) when they exist, else
sample/Database/QuestionBank.xml and Quiz.xml:
- every source is well-formed;
- hot-spot rectangles, drag-and-drop areas, text drag-and-drop answers and
  router command tracks agree with draw.py and the bank's picture modules;
- simulation texts and banners read as the simulator shows them;
- the quiz holds only choice and fill-in items; the System file holds its
  messages.
Everything else about the items (structure, idents, marks, pictures present,
outcome tests, answers, the System file's practice count) is checked by
`qbank lint`, which every build runs.
Prints one line per problem and a summary; exits 1 when a problem was found.
Only the Python standard library is used (draw.py is imported for its
layout tables; no picture is written).
"""

import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
DB = os.path.join(ROOT, "sample", "Database")
ITEMS = os.path.join(ROOT, "sample", "bank", "items")

problems = []


def bad(msg):
    problems.append(msg)
    print("PROBLEM:", msg)


def layouts():
    """Run draw.py's picture functions without writing any file."""
    import picturelib
    import draw
    save = picturelib.Pic.save
    picturelib.Pic.save = lambda self, path: None
    try:
        for f in draw.QUESTION_PICTURES:
            f()
        for module in draw.bank_modules():
            module.draw_pictures()
    finally:
        picturelib.Pic.save = save
    return draw


def text(el, path):
    node = el.find(path)
    return None if node is None else (node.text or "")


def check_hotspot(item, where, draw):
    img = item.find("presentation/response_xy/render_hotspot/material/matimage")
    uri = None if img is None else img.get("uri")
    rect = text(item, "presentation/response_xy/render_hotspot/response_label")
    try:
        vals = tuple(int(v) for v in rect.split(","))
    except (AttributeError, ValueError):
        bad(where + ": response_label %r is not X,Y,width,height" % rect)
        return
    if draw.HOTSPOTS.get(uri) != vals:
        bad(where + ": rectangle %r differs from draw.py %r" % (vals, draw.HOTSPOTS.get(uri)))


def check_textdrag(item, where, draw):
    cond = item.find("resprocessing/respcondition/conditionvar")
    uri = None if cond is None else cond.get("uri")
    left = item.findall("presentation/response_lid/render_left_choice/flow_mat/material/mattext")
    right = [m.text for m in item.findall(
        "presentation/response_lid/render_right_choice/flow_mat/material/mattext")]
    vareq = item.findall("resprocessing/respcondition/conditionvar/varequal")
    for v in vareq:
        vals = [a.text for a in v.findall("Ansval")]
        if not vals or not any(a in right or a.upper() == "TEMP" for a in vals):
            bad(where + ": accepted values %r are no selection" % vals)
    stem = uri[:-5] if uri else ""
    table = draw.TEXTDRAGS.get(stem)
    if table is None:
        bad(where + ": no table %r in draw.py" % stem)
    else:
        want = [a for _, ans in table["rows"] for a in ans]
        have = [v.find("Ansval").text for v in vareq]
        if want != have or [m.text for m in left] != [s for s, _ in table["rows"]]:
            bad(where + ": answers differ from the picture table in draw.py")


def check_dragdrop(item, where, draw):
    img = item.find("presentation/response_xy/render_hotspot/material/matimage")
    uri = None if img is None else img.get("uri")
    lay = draw.DRAGDROPS.get(uri)
    areas = []
    for rc in item.findall("resprocessing/respcondition"):
        vi = text(rc, "conditionvar/varinside")
        a, b = vi.split(" ")
        x1, y1 = (int(v) for v in a.split(","))
        x2, y2 = (int(v) for v in b.split(","))
        areas.append((rc.get("title"), x1, y1, x2, y2))
    if lay is None or areas != lay["areas"]:
        bad(where + ": areas differ from draw.py")


def check_simulation(item, where, draw):
    pres = item.find("presentation")
    for tag in ("Tasks", "Directions", "Instructions"):
        if text(pres, tag + "/mattext") in (None, ""):
            bad(where + ": %s missing" % tag)
    instr = text(pres, "Instructions/mattext") or " "
    task = text(pres, "Tasks/mattext") or ""
    if instr[0] in task:
        bad(where + ": the first character of the instructions occurs in the task text")
    for term in pres.iter("Terminal"):
        if term.get("enable") == "true":
            banner = term.text or ""
            if not banner.endswith("Press RETURN to get started.") or "." not in banner[:-28]:
                bad(where + ": banner %r" % banner)
    steps = pres.findall("SupportedCommands/Track/Step")
    track = [(s.get("PromptBegin"), text(s, "command"), text(s, "message")) for s in steps]
    for s in steps:
        if list(s.attrib)[:2] != ["value", "PromptBegin"]:
            bad(where + ": Step attributes must be value, PromptBegin")
    want = draw.SIM_TRACKS.get(int(item.get("ident")))
    if want is None or [(p, c, m) for p, c, m in want[3]] != track:
        bad(where + ": command track differs from draw.py")


def check_item(item, where, draw):
    """The agreement of an item with its pictures' layout; qbank lint checks the rest."""
    checks = {"HOT SPOT": check_hotspot, "Text Drag Drop": check_textdrag,
              "Drag Drop": check_dragdrop, "CCNA Network": check_simulation}
    check = checks.get(item.get("type"))
    if check:
        check(item, where, draw)


def parsed(path):
    try:
        return ET.parse(path).getroot()
    except (ET.ParseError, OSError) as e:
        bad("%s is not well-formed: %s" % (os.path.relpath(path, ROOT), e))
        return None


def bank_items():
    """(where, item, exam code) of every item: the bank's sources when sample/bank/items exists,
    else today's QuestionBank.xml and Quiz.xml."""
    if os.path.isdir(ITEMS):
        for name in sorted(os.listdir(ITEMS)):
            if not name.endswith(".xml"):
                continue
            root = parsed(os.path.join(ITEMS, name))
            for item in [] if root is None else root:
                if isinstance(item.tag, str):
                    yield "items/%s %s %s" % (name, item.tag, item.get("ident")), item, item.get("exams")
        return
    bank = parsed(os.path.join(DB, "QuestionBank.xml"))
    practice = 0
    for a in [] if bank is None else bank.findall("questestinterop/assessment"):
        title = a.get("title")
        practice += title == "PracticeTest"
        code = {"Trial Test": "T", "Diagnostic Test": "D", "Final Test": "F"}.get(title, "P%d" % practice)
        for item in a.findall("item"):
            yield "assessment %r item %s" % (title, item.get("ident")), item, code
    quiz = parsed(os.path.join(DB, "Quiz.xml"))
    for item in [] if quiz is None else quiz.findall("Main/item"):
        yield "quiz item %s" % item.get("ident"), item, "Q"


def main():
    for name in ("System.xml", "Product.xml"):
        if parsed(os.path.join(DB, name)) is None:
            return
    draw = layouts()
    system = ET.parse(os.path.join(DB, "System.xml")).getroot()
    codes = [m.findtext("CODE") for m in system.iter("Message")]
    if len(codes) != len(set(codes)):
        bad("duplicate message codes")
    for c in ("qe1", "qe2", "qe5", "qe7", "qc1", "qc2", "qc4", "re2", "rc1", "rc2"):
        if c not in codes:
            bad("message %s missing" % c)
    total = 0
    for where, item, code in bank_items():
        total += 1
        check_item(item, where, draw)
        if code == "Q" and item.tag == "item" and item.get("type") not in (
                "Single Choice", "Multiple Choice", "Fill In Blanks"):
            bad(where + ": the quiz shows only choice and fill-in questions")
    print("%d items checked against the pictures' layout, %d problem(s)" % (total, len(problems)))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
