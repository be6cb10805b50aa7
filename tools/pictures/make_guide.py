#!/usr/bin/env python3
"""Writes sample/Database/Quarnell_Exam_Simulator_Guide.pdf.

A small PDF writer: standard Type 1 fonts (Helvetica, Helvetica-Bold,
Courier), word wrapping with the Helvetica character widths, and pictures
from the sample folder embedded as Flate-compressed RGB images (pixels read
with /usr/bin/convert).  Run draw.py first, so that the pictures exist.

    python3 tools/pictures/make_guide.py
"""

import os
import subprocess
import zlib

from picturelib import wrap_words

CONVERT = "/usr/bin/convert"
ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SAMPLE = os.path.join(ROOT, "sample")
OUT = os.path.join(SAMPLE, "Database", "Quarnell_Exam_Simulator_Guide.pdf")

PAGE_W, PAGE_H = 595, 842
MARGIN = 56
BLUE = (63 / 255, 84 / 255, 139 / 255)
DARK = (43 / 255, 59 / 255, 102 / 255)
ACCENT = (242 / 255, 178 / 255, 51 / 255)

# Helvetica and Helvetica-Bold widths (1/1000 em) for the characters 32..126.
_HELV = [278, 278, 355, 556, 556, 889, 667, 222, 333, 333, 389, 584, 278, 333, 278, 278,
         556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
         1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
         667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
         222, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
         556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584]
_HELV_BOLD = [278, 333, 474, 556, 556, 889, 722, 278, 333, 333, 389, 584, 278, 333, 278, 278,
              556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
              975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
              667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
              278, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
              611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584]


def text_width(s, font, size):
    if font == "F3":
        return 0.6 * size * len(s)
    table = _HELV_BOLD if font == "F2" else _HELV
    return sum(table[ord(c) - 32] if 32 <= ord(c) <= 126 else 556 for c in s) * size / 1000


def pdf_string(s):
    return "(" + s.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)") + ")"


def wrap(text, font, size, width):
    return wrap_words(text, width, lambda line: text_width(line, font, size))


def load_picture(rel):
    path = os.path.join(SAMPLE, rel)
    size = subprocess.run([CONVERT, path, "-format", "%w %h", "info:"], check=True,
                          capture_output=True).stdout.decode().split()
    w, h = int(size[0]), int(size[1])
    rgb = subprocess.run([CONVERT, path, "-background", "white", "-flatten", "-depth", "8",
                          "rgb:-"], check=True, capture_output=True).stdout
    assert len(rgb) == w * h * 3, rel
    return w, h, rgb


class Guide:
    def __init__(self):
        self.pages = []          # list of content-stream strings
        self.images = {}         # name -> (w, h, rgb)
        self.ops = []
        self.y = 0
        self.page_no = 0

    # ---- page handling ---------------------------------------------------
    def new_page(self):
        if self.ops:
            self.pages.append("\n".join(self.ops))
        self.ops = []
        self.page_no += 1
        self.rect(0, PAGE_H - 34, PAGE_W, 34, BLUE)
        self.rect(0, PAGE_H - 37, PAGE_W, 3, ACCENT)
        self.text(MARGIN, PAGE_H - 22, "Quarnell Exam Simulator - User Guide", "F2", 10,
                  (1, 1, 1))
        self.text(PAGE_W - MARGIN - 60, 30, "Page %d" % self.page_no, "F1", 8,
                  (0.4, 0.45, 0.55))
        self.line(MARGIN, 42, PAGE_W - MARGIN, 42, (0.77, 0.81, 0.88))
        self.y = PAGE_H - 70

    def finish(self):
        if self.ops:
            self.pages.append("\n".join(self.ops))
            self.ops = []

    def need(self, height):
        if self.y - height < 60:
            self.new_page()

    # ---- drawing primitives ---------------------------------------------
    def rect(self, x, y, w, h, rgb):
        self.ops.append("%.3f %.3f %.3f rg %.2f %.2f %.2f %.2f re f" % (rgb + (x, y, w, h)))

    def line(self, x1, y1, x2, y2, rgb, width=0.6):
        self.ops.append("%.3f %.3f %.3f RG %.2f w %.2f %.2f m %.2f %.2f l S"
                        % (rgb + (width, x1, y1, x2, y2)))

    def text(self, x, y, s, font="F1", size=10, rgb=(0.12, 0.15, 0.2)):
        self.ops.append("BT %.3f %.3f %.3f rg /%s %.1f Tf %.2f %.2f Td %s Tj ET"
                        % (rgb + (font, size, x, y, pdf_string(s))))

    def image(self, rel, width):
        if rel not in self.images:
            self.images[rel] = load_picture(rel)
        w, h, _ = self.images[rel]
        height = width * h / w
        self.need(height + 10)
        name = "Im%d" % (list(self.images).index(rel) + 1)
        x = (PAGE_W - width) / 2
        self.ops.append("q %.2f 0 0 %.2f %.2f %.2f cm /%s Do Q"
                        % (width, height, x, self.y - height, name))
        self.y -= height + 12

    # ---- flow elements ---------------------------------------------------
    def h1(self, s):
        self.need(40)
        self.y -= 8
        self.text(MARGIN, self.y, s, "F2", 16, DARK)
        self.y -= 8
        self.line(MARGIN, self.y, PAGE_W - MARGIN, self.y, BLUE, 1.2)
        self.y -= 18

    def h2(self, s):
        self.need(30)
        self.y -= 4
        self.text(MARGIN, self.y, s, "F2", 11.5, BLUE)
        self.y -= 16

    def para(self, s, indent=0, bullet=None, size=10):
        width = PAGE_W - 2 * MARGIN - indent
        lines = wrap(s, "F1", size, width)
        for k, ln in enumerate(lines):
            self.need(14)
            if k == 0 and bullet:
                self.text(MARGIN + indent - 12, self.y, bullet, "F2", size, BLUE)
            self.text(MARGIN + indent, self.y, ln, "F1", size)
            self.y -= size + 3.5
        self.y -= 4

    def bullets(self, items):
        for s in items:
            self.para(s, indent=18, bullet="-")

    def numbered(self, items):
        for k, s in enumerate(items, start=1):
            self.para(s, indent=20, bullet="%d." % k)

    def code(self, lines):
        height = 14 * len(lines) + 10
        self.need(height + 6)
        self.rect(MARGIN, self.y - height + 10, PAGE_W - 2 * MARGIN, height, (0.063, 0.094, 0.125))
        y = self.y - 4
        for ln in lines:
            self.text(MARGIN + 10, y, ln, "F3", 9, (0.9, 0.94, 0.9))
            y -= 14
        self.y -= height + 8

    def table(self, rows, widths):
        for r, row in enumerate(rows):
            wrapped = [wrap(cell, "F2" if r == 0 else "F1", 9, w - 10)
                       for cell, w in zip(row, widths)]
            h = max(len(c) for c in wrapped) * 12 + 6
            self.need(h)
            x = MARGIN
            fill = BLUE if r == 0 else ((0.933, 0.949, 0.98) if r % 2 else (1, 1, 1))
            self.rect(MARGIN, self.y - h + 10, sum(widths), h, fill)
            for cell, w in zip(wrapped, widths):
                yy = self.y
                for ln in cell:
                    self.text(x + 5, yy, ln, "F2" if r == 0 else "F1", 9,
                              (1, 1, 1) if r == 0 else (0.12, 0.15, 0.2))
                    yy -= 12
                x += w
            self.y -= h
        self.y -= 10

    # ---- output ------------------------------------------------------------
    def write(self, path):
        self.finish()
        objects = []

        def add(body):
            objects.append(body)
            return len(objects)

        catalog = add(None)
        pages = add(None)
        f1 = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica "
                 b"/Encoding /WinAnsiEncoding >>")
        f2 = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold "
                 b"/Encoding /WinAnsiEncoding >>")
        f3 = add(b"<< /Type /Font /Subtype /Type1 /BaseFont /Courier "
                 b"/Encoding /WinAnsiEncoding >>")
        img_ids = []
        for rel, (w, h, rgb) in self.images.items():
            data = zlib.compress(rgb, 9)
            img_ids.append(add(b"<< /Type /XObject /Subtype /Image /Width %d /Height %d "
                               b"/ColorSpace /DeviceRGB /BitsPerComponent 8 "
                               b"/Filter /FlateDecode /Length %d >>\nstream\n"
                               % (w, h, len(data)) + data + b"\nendstream"))
        xobjects = " ".join("/Im%d %d 0 R" % (k + 1, i) for k, i in enumerate(img_ids))
        resources = ("<< /Font << /F1 %d 0 R /F2 %d 0 R /F3 %d 0 R >> /XObject << %s >> >>"
                     % (f1, f2, f3, xobjects)).encode()
        page_ids = []
        for content in self.pages:
            data = zlib.compress(content.encode("latin-1"), 9)
            cid = add(b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(data)
                      + data + b"\nendstream")
            page_ids.append(add(b"<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] "
                                b"/Resources %s /Contents %d 0 R >>"
                                % (pages, PAGE_W, PAGE_H, resources, cid)))
        objects[catalog - 1] = b"<< /Type /Catalog /Pages %d 0 R >>" % pages
        objects[pages - 1] = (b"<< /Type /Pages /Kids [%s] /Count %d >>"
                              % (" ".join("%d 0 R" % p for p in page_ids).encode(),
                                 len(page_ids)))
        info = add(b"<< /Title (Quarnell Exam Simulator - User Guide) "
                   b"/Author (Quarnell Exam Simulator) /Creator (make_guide.py) >>")
        out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
        offsets = []
        for k, body in enumerate(objects, start=1):
            offsets.append(len(out))
            out += b"%d 0 obj\n" % k + body + b"\nendobj\n"
        xref = len(out)
        out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
        for off in offsets:
            out += b"%010d 00000 n \n" % off
        out += (b"trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n"
                % (len(objects) + 1, catalog, info, xref))
        with open(path, "wb") as f:
            f.write(out)


def build():
    g = Guide()
    # title page
    g.new_page()
    g.y -= 40
    g.image("images/productimages/header.gif", PAGE_W - 2 * MARGIN)
    g.y -= 30
    g.text(MARGIN, g.y, "Quarnell Exam Simulator", "F2", 28, DARK)
    g.y -= 30
    g.text(MARGIN, g.y, "User Guide - CCNA 200-301 mock exams", "F1", 15, BLUE)
    g.y -= 40
    g.para("This guide explains how to prepare for the Cisco CCNA 200-301 exam with Quarnell "
           "Exam Simulator: the kinds of exam, the seven kinds of question, the router "
           "simulations, the reports and the reading material that come with the program.")
    g.y -= 10
    g.table([["Chapter", "Contents"],
             ["1. Getting started", "Installation folder, start page, menus"],
             ["2. The kinds of exam", "Trial, Diagnostic, Practice, Customized, Quiz, Final"],
             ["3. Taking an exam", "Navigation, marking, review list, clock, finishing"],
             ["4. Kinds of question", "How to answer each of the seven kinds"],
             ["5. Router simulations", "Topology, console, command rules"],
             ["6. Reports", "Exam report, answer review, history, objectives"],
             ["7. Reading material", "Revision notes, tips, help"],
             ["8. A study plan", "How to use the simulator week by week"]],
            [170, PAGE_W - 2 * MARGIN - 170])

    g.new_page()
    g.h1("1. Getting started")
    g.para("Quarnell Exam Simulator runs on a desktop computer and needs no network "
           "connection. All content lies beside the program:")
    g.table([["Folder or file", "Contents"],
             ["Database", "System messages, product data, question bank, quiz bank, answer "
              "bank, revision notes, this guide and the saved reports (Database/Report)"],
             ["Images/QuestionImage", "Exhibits and pictures of the questions"],
             ["images/productimages", "Splash screen, icon, header strips, flags, cursors"],
             ["Help", "The help pages"]],
            [150, PAGE_W - 2 * MARGIN - 150])
    g.h2("The start page")
    g.para("The start page lists the kinds of exam. Select one, choose a practice exam when "
           "you select Practice, and click Start. The tabs Quick Revision Notes and Tips N "
           "Tricks open the reading material, and the header strip links to the Cisco web "
           "site, the CCNA exam page, the exam topics, the Cisco Learning Network and Cisco "
           "support. The same exams can be started from the File - Mock Exam menu; File - "
           "Report opens the performance history or deletes all saved reports.")

    g.h1("2. The kinds of exam")
    g.table([["Exam", "Questions", "Time", "Purpose"],
             ["Trial", "8", "15 min", "A short sample with every kind of question"],
             ["Diagnostic", "12", "90 min", "Shows the objectives that need more work"],
             ["Practice 1 - 3", "12 each", "90 min", "Full practice exams over all six topics"],
             ["Customized", "your choice", "your choice", "Built from the practice questions "
              "by objective and level"],
             ["Quiz", "4 per objective", "1 - 99 s each", "Quick drill on one objective"],
             ["Final", "17", "90 min", "The last check before the real exam"]],
            [90, 70, 70, PAGE_W - 2 * MARGIN - 230])
    g.para("The exams cover the six CCNA 200-301 exam topics: Network Fundamentals, Network "
           "Access, IP Connectivity, IP Services, Security Fundamentals, and Automation and "
           "Programmability. Each question has the level Beginner, Intermediate or Expert. "
           "You pass an exam with 70 per cent of its marks.")

    g.h1("3. Taking an exam")
    g.bullets([
        "Next and Prev move between the questions; type a number and click Go to jump.",
        "The flag beside Mark marks a question for later; Review lists all questions with "
        "their marked and answered state. Double-click a row to go to that question.",
        "Reset clears the answer of a choice or fill-in question. View Image opens the "
        "exhibit, View Full Question shows a long text in its own window.",
        "The clock counts down; in the last five minutes it blinks. When it reaches zero "
        "the exam ends.",
        "Finish offers three choices: Finish and See Report, Finish and Save Report, or "
        "Finish."])
    g.para("Every question is scored all or nothing. Choice, fill-in and hot-spot questions "
           "are worth one mark, text drag-and-drop questions and router simulations two "
           "marks; diagram drag-and-drop questions are worth one mark, or one mark per piece "
           "where the question says so.")

    g.h1("4. Kinds of question")
    g.table([["Kind", "How to answer"],
             ["Single choice", "Select one option."],
             ["Multiple choice", "Tick the number of options shown; only the exact set of "
              "correct options scores."],
             ["Fill in the blank", "Type the answer. Case does not matter, spelling and inner "
              "spaces do."],
             ["Hot spot", "Open the picture with Hot Spot, click the correct place, click Ok."],
             ["Text drag and drop", "Drag the selections onto the answer boxes of the "
              "statements, click Done."],
             ["Diagram drag and drop", "Drag the pieces onto the boxes of the diagram, "
              "click Ok."],
             ["Router simulation", "Configure a router through its console in the simulator, "
              "click OK."]],
            [130, PAGE_W - 2 * MARGIN - 130])

    g.h1("5. Router simulations")
    g.para("Every simulation uses the same small network: three routers connected in a line "
           "and two hosts on the LAN of each router.")
    g.image("images/productimages/topology.gif", 330)
    g.numbered([
        "Click the host named in the task (the pointer becomes a hand over a host).",
        "Choose Cisco Terminal in the Options dialog and click OK; IP Configuration shows "
        "the host's address, mask and gateway.",
        "Press Enter at 'Press RETURN to get started' and type the commands one per line.",
        "After the last command the simulator returns to the topology; click OK to record "
        "your work."])
    g.para("Rules of the console: type every command in full and in the order of the task "
           "(only enable may be shortened to en); upper and lower case matter; a wrong line "
           "answers 'Command not found.' and can be corrected with Backspace; disable starts "
           "the sequence again. Example:")
    g.code(["R1>enable",
            "R1#configure terminal",
            "R1(config)#interface GigabitEthernet0/0",
            "R1(config-if)#ip address 192.168.1.1 255.255.255.0",
            "R1(config-if)#no shutdown",
            "R1(config-if)#end"])

    g.h1("6. Reports")
    g.para("The exam report shows the maximum marks, the passing score and your score, and "
           "one row per question with its objective, level, outcome, type and score. "
           "Double-click a row to review the question with your answer, the correct answer "
           "and the explanation. Save stores the report; Performance History lists all saved "
           "reports, and Objectivewise shows your score for every exam objective, so you can "
           "see at a glance where to study next.")

    g.h1("7. Reading material")
    g.bullets([
        "Quick Revision Notes: compact notes on all six exam topics with tables and "
        "configuration examples, shown inside the program.",
        "Tips N Tricks: a study plan, hints for the simulator and exam-day tricks, opened "
        "in your web browser.",
        "Help: Help - Quarnell Help Content explains every window of the program."])
    g.image("Images/QuestionImage/osi_model.gif", 300)

    g.h1("8. A study plan")
    g.numbered([
        "Take the Trial exam to learn how each kind of question works.",
        "Take the Diagnostic exam and open the objective-wise report.",
        "Read the revision notes of your weakest objectives and drill them with quizzes.",
        "Work through Practice Exams 1 to 3, reviewing every wrong answer.",
        "Build Customized exams from the Expert questions of the objectives you still find "
        "hard.",
        "Take the Final exam a few days before your exam date."])
    g.para("Good luck with your CCNA exam!")
    g.write(OUT)
    print("guide written:", OUT, "pages:", len(g.pages))


if __name__ == "__main__":
    build()
