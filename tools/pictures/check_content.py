#!/usr/bin/env python3
"""Checks the plain sample content against the pictures and the item layouts.

    python3 tools/pictures/check_content.py

- every XML source under sample/Database is well-formed;
- every picture named by the question bank and the quiz bank exists;
- hot-spot rectangles, drag-and-drop areas, text drag-and-drop answers and
  router command tracks agree with draw.py;
- each item kind has the elements the program reads;
- identifiers are decimal, without leading zeros, within 16 bits, and an
  identifier used twice outside the Trial exam stands for the same item;
- outcome tests point at existing assessfeedback elements.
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
QDIR = os.path.join(ROOT, "sample", "Images", "QuestionImage")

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


def pic(name, where):
    if not name or not os.path.exists(os.path.join(QDIR, name)):
        bad("%s: picture %r missing" % (where, name))


def check_common(item, where):
    for a in ("ident", "type", "topic", "level"):
        if not item.get(a):
            bad("%s: attribute %s missing" % (where, a))
    ident = item.get("ident", "")
    if not ident.isdigit() or ident != str(int(ident)) or int(ident) > 32767:
        bad("%s: ident %r is not a decimal 16-bit number without leading zeros" % (where, ident))
    if item.get("level") not in ("Beginner", "Intermediate", "Expert"):
        bad("%s: level %r" % (where, item.get("level")))


def marks_add(item):
    total = 0
    for rc in item.findall("resprocessing/respcondition"):
        sv = rc.find("setvar")
        if sv is not None and sv.get("action") == "Add":
            total += int(sv.text)
    return total


def check_choice(item, where, multiple):
    if text(item, "presentation/material/mattext") is None:
        bad(where + ": question text missing")
    labels = item.findall("presentation/response_lid/render_choice/response_label")
    if len(labels) < 2:
        bad(where + ": fewer than two options")
    idents = []
    for lab in labels:
        if list(lab.attrib) != ["ident"]:
            bad(where + ": response_label must carry only its ident")
        idents.append(lab.get("ident"))
        if text(lab, "material/mattext") is None:
            bad(where + ": option text missing")
    answers = [v.text for v in item.findall("resprocessing/respcondition/conditionvar/varequal")]
    if not answers or any(a not in idents for a in answers):
        bad(where + ": correct answers %r not among options %r" % (answers, idents))
    if not multiple and len(answers) != 1:
        bad(where + ": single choice needs exactly one correct answer")
    if multiple and len(answers) < 2:
        bad(where + ": multiple choice with fewer than two correct answers")
    if marks_add(item) < 1:
        bad(where + ": no marks")
    img = item.find("presentation/render_exhibit/material/matimage")
    if img is not None:
        pic(img.get("uri"), where)
    if text(item, "presentation/explanation/mattext") in (None, ""):
        bad(where + ": explanation missing")


def check_fib(item, where):
    first = item.find("presentation").find(".//mattext")
    if first is None or not first.text:
        bad(where + ": question text missing")
    elif "explanation" in [c.tag for c in item.find("presentation")][:1]:
        bad(where + ": explanation must follow the question")
    answers = item.findall("resprocessing/respcondition/conditionvar/varequal")
    if not answers:
        bad(where + ": no accepted answer")
    if marks_add(item) != 1:
        bad(where + ": marks should be 1")
    if item.find("presentation").find(".//explanation/mattext") is None:
        bad(where + ": explanation missing")


def check_hotspot(item, where, draw):
    if text(item, "presentation/response_xy/material/mattext") in (None, ""):
        bad(where + ": question text missing")
    img = item.find("presentation/response_xy/render_hotspot/material/matimage")
    uri = None if img is None else img.get("uri")
    pic(uri, where)
    pic(uri and uri.replace(".", "1."), where + " (answer picture)")
    rect = text(item, "presentation/response_xy/render_hotspot/response_label")
    try:
        vals = tuple(int(v) for v in rect.split(","))
    except (AttributeError, ValueError):
        bad(where + ": response_label %r is not X,Y,width,height" % rect)
        return
    if draw.HOTSPOTS.get(uri) != vals:
        bad(where + ": rectangle %r differs from draw.py %r" % (vals, draw.HOTSPOTS.get(uri)))
    if marks_add(item) != 1:
        bad(where + ": marks should be 1")


def check_textdrag(item, where, draw):
    if text(item, "presentation/material/mattext") in (None, ""):
        bad(where + ": question text missing")
    cond = item.find("resprocessing/respcondition/conditionvar")
    uri = None if cond is None else cond.get("uri")
    pic(uri, where + " (answer picture)")
    if uri:
        dot = uri.find(".")
        pic(uri[:dot - 1] + uri[dot:], where + " (question picture)")
    left = item.findall("presentation/response_lid/render_left_choice/flow_mat/material/mattext")
    right = [m.text for m in item.findall(
        "presentation/response_lid/render_right_choice/flow_mat/material/mattext")]
    boxes = sum(int(m.get("Ans")) for m in left)
    vareq = item.findall("resprocessing/respcondition/conditionvar/varequal")
    if len(vareq) != boxes:
        bad(where + ": %d answer boxes but %d varequal" % (boxes, len(vareq)))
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
    if not item.get("MaxMarks", "").isdigit():
        bad(where + ": MaxMarks missing")


def check_dragdrop(item, where, draw):
    if text(item, "presentation/material/mattext") in (None, ""):
        bad(where + ": question text missing")
    img = item.find("presentation/response_xy/render_hotspot/material/matimage")
    uri = None if img is None else img.get("uri")
    pic(uri, where)
    pic(uri and uri.replace(".", "1."), where + " (answer picture)")
    pieces = item.findall("presentation/response_xy/render_hotspot/response_label")
    for p in pieces:
        m = p.find("material/matimage")
        pic(None if m is None else m.get("uri"), where + " (piece)")
    lay = draw.DRAGDROPS.get(uri)
    areas = []
    total = 0
    for rc in item.findall("resprocessing/respcondition"):
        vi = text(rc, "conditionvar/varinside")
        a, b = vi.split(" ")
        x1, y1 = (int(v) for v in a.split(","))
        x2, y2 = (int(v) for v in b.split(","))
        areas.append((rc.get("title"), x1, y1, x2, y2))
        total += int(text(rc, "setvar"))
    if lay is None or areas != lay["areas"]:
        bad(where + ": areas differ from draw.py")
    ids = [p.get("ident") for p in pieces]
    if sorted(ids) != sorted(a[0] for a in areas):
        bad(where + ": every piece needs exactly one area")
    if str(total) != item.get("MaxMarks"):
        bad(where + ": MaxMarks %r but the areas add up to %d" % (item.get("MaxMarks"), total))


def check_simulation(item, where, draw):
    names = list(item.attrib)
    if len(names) < 6 or not item.get(names[5], "").isdigit():
        bad(where + ": the sixth attribute must hold the maximum marks")
    pres = item.find("presentation")
    for tag in ("Tasks", "Directions", "Instructions"):
        if text(pres, tag + "/mattext") in (None, ""):
            bad(where + ": %s missing" % tag)
    expl = pres.find("Explanation")
    if expl is None or not expl.get("image"):
        bad(where + ": Explanation image missing")
    else:
        pic(expl.get("image"), where + " (answer picture)")
    instr = text(pres, "Instructions/mattext") or " "
    task = text(pres, "Tasks/mattext") or ""
    if instr[0] in task:
        bad(where + ": the first character of the instructions occurs in the task text")
    for k in range(1, 7):
        comp = [c for c in pres.iter("Component") if c.get("name") == "Host_%d" % k]
        if not comp:
            bad(where + ": Host_%d missing" % k)
            continue
        c = comp[0]
        term = c.find("Terminal")
        if term is None:
            bad(where + ": Host_%d has no Terminal" % k)
            continue
        if term.get("enable") == "true":
            banner = term.text or ""
            if not banner.endswith("Press RETURN to get started.") or "." not in banner[:-28]:
                bad(where + ": Host_%d banner %r" % (k, banner))
        props = {p.get("type") for p in c.findall("Properties/Property")}
        if props != {"IP address", "Subnet mask", "Default gateway"}:
            bad(where + ": Host_%d properties %r" % (k, props))
    steps = pres.findall("SupportedCommands/Track/Step")
    nums = [int(s.get("value")) for s in steps]
    if nums != list(range(1, len(steps) + 1)):
        bad(where + ": steps are not numbered 1..N")
    track = [(s.get("PromptBegin"), text(s, "command"), text(s, "message")) for s in steps]
    for s in steps:
        if list(s.attrib)[:2] != ["value", "PromptBegin"]:
            bad(where + ": Step attributes must be value, PromptBegin")
    want = draw.SIM_TRACKS.get(int(item.get("ident")))
    if want is None or [(p, c, m) for p, c, m in want[3]] != track:
        bad(where + ": command track differs from draw.py")


def check_assessment(a, draw, seen):
    title = a.get("title")
    items = a.findall("item")
    where0 = "assessment %r" % title
    fb = {f.get("ident") for f in a.findall("assessfeedback")}
    tests = a.findall("outcomes_processing/outcomes_feedback_test")
    if not tests:
        bad(where0 + ": no outcome tests")
    for t in tests:
        v = t.find("test_variable/variable_test")
        if v is None or v.get("testoperator") not in ("LTE", "GTE") or not v.text.strip().isdigit():
            bad(where0 + ": bad outcome test")
        link = t.find("displayfeedback").get("linkrefid")
        if link not in fb:
            bad(where0 + ": linkrefid %r has no assessfeedback" % link)
    if title == "PracticeTest":
        first_two = [f.get("ident") for f in a.findall("assessfeedback")[:2]]
        for t in tests:
            if t.find("displayfeedback").get("linkrefid") not in first_two:
                bad(where0 + ": outcome tests must use the first two assessfeedback elements")
    for item in items:
        where = "%s item %s" % (where0, item.get("ident"))
        check_item(item, where, draw)
        if title != "Trial Test":
            key = item.get("ident")
            tail, item.tail = item.tail, None
            xml = ET.tostring(item)
            item.tail = tail
            if key in seen and seen[key] != xml:
                bad(where + ": ident reused for a different question")
            seen[key] = xml
    return items


def check_item(item, where, draw):
    check_common(item, where)
    kind = item.get("type")
    if kind == "Single Choice":
        check_choice(item, where, False)
    elif kind == "Multiple Choice":
        check_choice(item, where, True)
    elif kind == "Fill In Blanks":
        check_fib(item, where)
    elif kind == "HOT SPOT":
        check_hotspot(item, where, draw)
    elif kind == "Text Drag Drop":
        check_textdrag(item, where, draw)
    elif kind == "Drag Drop":
        check_dragdrop(item, where, draw)
    elif kind == "CCNA Network":
        check_simulation(item, where, draw)
    else:
        bad(where + ": unknown type %r" % kind)


def main():
    for name in ("System.xml", "Product.xml", "QuestionBank.xml", "Quiz.xml"):
        try:
            ET.parse(os.path.join(DB, name))
        except ET.ParseError as e:
            bad("%s is not well-formed: %s" % (name, e))
            return
    draw = layouts()
    bank = ET.parse(os.path.join(DB, "QuestionBank.xml")).getroot()
    titles = [a.get("title") for a in bank.findall("questestinterop/assessment")]
    for t in ("Trial Test", "Diagnostic Test", "Final Test"):
        if titles.count(t) != 1:
            bad("assessment %r found %d times" % (t, titles.count(t)))
    system = ET.parse(os.path.join(DB, "System.xml")).getroot()
    count = int(system.find("CAPTION/TEST[@type='PracticeTest']").get("Count"))
    if titles.count("PracticeTest") != count:
        bad("System file announces %d practice exams, the bank has %d"
            % (count, titles.count("PracticeTest")))
    codes = [m.findtext("CODE") for m in system.iter("Message")]
    if len(codes) != len(set(codes)):
        bad("duplicate message codes")
    for c in ("qe1", "qe2", "qe5", "qe7", "qc1", "qc2", "qc4", "re2", "rc1", "rc2"):
        if c not in codes:
            bad("message %s missing" % c)
    seen = {}
    total = 0
    for a in bank.findall("questestinterop/assessment"):
        total += len(check_assessment(a, draw, seen))
    quiz = ET.parse(os.path.join(DB, "Quiz.xml")).getroot()
    qids = []
    for item in quiz.findall("Main/item"):
        where = "quiz item %s" % item.get("ident")
        check_item(item, where, draw)
        qids.append(item.get("ident"))
        if item.get("type") not in ("Single Choice", "Multiple Choice", "Fill In Blanks"):
            bad(where + ": the quiz shows only choice and fill-in questions")
    if len(qids) != len(set(qids)):
        bad("quiz identifiers are not unique")
    print("%d bank items, %d quiz items checked, %d problem(s)" % (total, len(qids), len(problems)))
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
