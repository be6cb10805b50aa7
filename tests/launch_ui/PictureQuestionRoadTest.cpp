/*
 * Runs the Trial Test assessment from the bundled question bank through the application's real
 * windows and checks that every item earns its full marks in the report. For each item it reads
 * the correct answer from the XML, then clicks the matching option, check boxes or answer box on
 * the question window. Hot spot, text drag-and-drop and picture drag-and-drop items instead queue
 * a DialogHands action, which the fixture runs on the dialog opened by cmdPopUp. Each action is
 * built before its dialog opens and captures only plain values taken from the XML.
 */
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "launch_ui/ExamRoadFixture.h"

namespace quarnell::test {
namespace {

QWidget* part(QDialog& dialog, const QString& name) {
    QWidget* found = dialog.findChild<QWidget*>(name);
    // The failure names both the control and the dialog, and the test goes on so later checks
    // still report.
    if (!found) ADD_FAILURE() << name.toStdString() << " in " << dialog.objectName().toStdString();
    return found;
}

// Builds names in the indexed-control form; e.g. indexed("opt", 2) gives "opt(2)".
QString indexed(const char* group, size_t index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

// Left click with no modifiers at a point in the widget's own coordinates.
void clickAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

// The index of the node whose `attribute` equals `wanted`.
size_t indexOf(pugi::xpath_node_set nodes, std::string_view attribute, std::string_view wanted) {
    // Returns the first match; with no match it records a failure and returns 0, so the test goes
    // on against the first node.
    for (size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k].node().attribute(attribute.data()).value() == wanted) return k;
    }
    ADD_FAILURE() << "no " << wanted;
    return 0;
}

// The candidate answers each kind from the item's own correct answer, through its window.
DialogHands::Action clickHotRectangle(pugi::xml_node item) {
    // The label text holds the hot rectangle as "x,y,width,height".
    const std::string rectangle =
        item.select_node("presentation/response_xy/render_hotspot/response_label")
            .node()
            .text()
            .get();
    return [rectangle](QDialog& dialog) {
        int x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(rectangle.c_str(), "%d,%d,%d,%d", &x, &y, &width, &height), 4);
        // Clicks the rectangle's centre, e.g. "10,20,40,30" gives (30,35), then clicks OK at a
        // point inside the button.
        clickAt(part(dialog, QStringLiteral("picImage")), {x + width / 2, y + height / 2});
        clickAt(part(dialog, QStringLiteral("cmdOK")), {5, 5});
    };
}

DialogHands::Action fillTextBoxes(pugi::xml_node item) {
    // Per box, the selection that answers it; nothing where the box may stay empty ("TEMP").
    std::vector<std::optional<size_t>> selectionPerBox;
    const auto selections = item.select_nodes(
        "presentation/response_lid/render_right_choice/flow_mat/material/mattext");
    for (const pugi::xpath_node varequal :
         item.select_nodes("resprocessing/respcondition/conditionvar/varequal")) {
        const QString answer = QString::fromStdString(varequal.node().child("Ansval").text().get());
        std::optional<size_t> match;
        // There is no break, so when several selections match case-insensitively the last one
        // wins.
        for (size_t t = 0; t < selections.size(); ++t) {
            if (QString::fromStdString(selections[t].node().text().get())
                    .compare(answer, Qt::CaseInsensitive) == 0) {
                match = t;
            }
        }
        if (!match && answer.compare(QStringLiteral("TEMP"), Qt::CaseInsensitive) != 0) {
            ADD_FAILURE() << "no selection answers " << answer.toStdString();
        }
        // An unmatched answer still takes its place, so box indices stay aligned with the order of
        // the varequal conditions.
        selectionPerBox.push_back(match);
    }
    return [selectionPerBox](QDialog& dialog) {
        for (size_t box = 0; box < selectionPerBox.size(); ++box) {
            // Boxes without a selection are left untouched; for the rest the image is clicked
            // before its box, e.g. selection 2 for box 0 clicks img(2), then txtBox(0).
            if (!selectionPerBox[box]) continue;
            clickAt(part(dialog, indexed("img", *selectionPerBox[box])), {4, 4});
            clickAt(part(dialog, indexed("txtBox", box)), {4, 4});
        }
        clickAt(part(dialog, QStringLiteral("cmdClose")), {5, 5});
    };
}

// Each piece, held by its middle, is put down on the middle of the area titled with its ident.
DialogHands::Action placePieces(pugi::xml_node item) {
    std::vector<QPoint> targets;
    const auto areas = item.select_nodes("resprocessing/respcondition");
    for (const pugi::xpath_node label :
         item.select_nodes("presentation/response_xy/render_hotspot/response_label")) {
        // Each response_label's ident names the respcondition whose title matches it, and the
        // label's position gives its picChild index.
        const size_t area = indexOf(areas, "title", label.node().attribute("ident").value());
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const std::string corners =
            areas[area].node().select_node("conditionvar/varinside").node().text().get();
        // The varinside text holds two corners "x1,y1 x2,y2", and the target is their midpoint;
        // e.g. "10,10 50,30" gives (30,20).
        EXPECT_EQ(std::sscanf(corners.c_str(), "%d,%d %d,%d", &x1, &y1, &x2, &y2), 4);
        targets.push_back({(x1 + x2) / 2, (y1 + y2) / 2});
    }
    return [targets](QDialog& dialog) {
        for (size_t k = 0; k < targets.size(); ++k) {
            QWidget* piece = part(dialog, indexed("picChild", k));
            // A drop is two clicks, piece centre then target on picImage, rather than a drag.
            clickAt(piece, piece->rect().center());
            clickAt(part(dialog, QStringLiteral("picImage")), targets[k]);
        }
        clickAt(part(dialog, QStringLiteral("cmdOk")), {5, 5});
    };
}

// The Trial exam of the bundled content, answered right through the real windows: every item but
// the simulation earns its full marks.
TEST_F(ExamRoadTest, TrialExamAnsweredRightThroughThePictureWindowsEarnsFullMarks) {
    pugi::xml_document bank;
    ASSERT_TRUE(bank.load_file(
        (std::filesystem::path(QUARNELL_SAMPLE_DIR) / "Database/QuestionBank.xml").c_str()));
    const pugi::xml_node trial = bank.select_node("//assessment[@title='Trial Test']").node();
    ASSERT_TRUE(trial);

    openApplication();
    // Queued before Start, so the instructions dialog that Start opens is answered from this
    // queue.
    hands.then(acceptInstructions(true));
    choose(QStringLiteral("optTrial"));
    pressStart();
    ASSERT_EQ(inFrontName(), "frmQuestion");

    std::vector<std::string> kinds;
    // Items are walked in document order, one cmdNext per item, so the exam must show them in that
    // same order.
    for (const pugi::xml_node item : trial.children("item")) {
        const std::string kind = item.attribute("type").value();
        const auto answers = item.select_nodes("resprocessing/respcondition/conditionvar/varequal");
        const auto options =
            item.select_nodes("presentation/response_lid/render_choice/response_label");
        if (kind == "Single Choice") {
            // The option index is the position of the label whose ident equals the first varequal
            // text.
            click(indexed("opt", indexOf(options, "ident", answers[0].node().text().get())));
        } else if (kind == "Multiple Choice") {
            for (const pugi::xpath_node answer : answers) {
                click(indexed("Check1", indexOf(options, "ident", answer.node().text().get())));
            }
        } else if (kind == "Fill In Blanks") {
            type("txtYourAns", QString::fromStdString(answers[0].node().text().get()));
        } else if (kind != "CCNA Network") {
            hands.then(kind == "HOT SPOT"         ? clickHotRectangle(item)
                       : kind == "Text Drag Drop" ? fillTextBoxes(item)
                                                  : placePieces(item));
            // cmdPopUp opens the item's dialog, which runs the action just queued; a waiting() of
            // 0 shows the action was used.
            click(QStringLiteral("cmdPopUp"));
            EXPECT_EQ(hands.waiting(), 0u) << kind;
        }
        kinds.push_back(kind);
        // No cmdNext follows the last item, so finishExam starts from the final question.
        if (item.next_sibling("item")) click(QStringLiteral("cmdNext"));
    }
    finishExam(kSeeReport);
    ASSERT_EQ(inFrontName(), "frmReport");
    // Column 7 of the report list holds each row's marks as "earned/possible", e.g. "1/1".
    const QStringList scores = column("lvwEach", 7);
    ASSERT_EQ(static_cast<size_t>(scores.size()), kinds.size());
    for (size_t row = 0; row < kinds.size(); ++row) {
        const QStringList marks = scores[static_cast<qsizetype>(row)].split('/');
        ASSERT_EQ(marks.size(), 2);
        EXPECT_GT(marks[1].toInt(), 0) << kinds[row];
        // The unanswered CCNA Network row must score 0, and every other row must earn all its
        // possible marks.
        EXPECT_EQ(marks[0], kinds[row] == "CCNA Network" ? QStringLiteral("0") : marks[1])
            << kinds[row];
    }
    // Skips the first dialog opened and expects the three picture windows after it, in the order
    // of their items.
    EXPECT_EQ(hands.opened().mid(1, 3),
              (QStringList{"frmRedhot", "frmTextDragDrop", "frmDragDrop"}));
}

}  // namespace
}  // namespace quarnell::test
