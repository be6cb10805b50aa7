#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "launch_ui/ExamRoadFixture.h"
#include "questions/ItemReading.h"
#include "simulation_ui/TopologyPointing.h"
#include "testing/ExamLaunch.h"

namespace quarnell::test {
namespace {

QWidget* part(QDialog& dialog, const QString& name) {
    QWidget* found = dialog.findChild<QWidget*>(name);
    if (!found) ADD_FAILURE() << name.toStdString() << " in " << dialog.objectName().toStdString();
    return found;
}

QString indexed(const char* group, size_t index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

void clickAt(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, {}, at); }

// The index of the node whose `attribute` equals `wanted`.
size_t indexOf(pugi::xpath_node_set nodes, std::string_view attribute, std::string_view wanted) {
    for (size_t k = 0; k < nodes.size(); ++k) {
        if (nodes[k].node().attribute(attribute.data()).value() == wanted) return k;
    }
    ADD_FAILURE() << "no " << wanted;
    return 0;
}

// The candidate answers each kind from the item's own correct answer, through its window.
DialogHands::Action clickHotRectangle(pugi::xml_node item) {
    const std::string rectangle =
        item.select_node("presentation/response_xy/render_hotspot/response_label")
            .node()
            .text()
            .get();
    return [rectangle](QDialog& dialog) {
        int x = 0, y = 0, width = 0, height = 0;
        ASSERT_EQ(std::sscanf(rectangle.c_str(), "%d,%d,%d,%d", &x, &y, &width, &height), 4);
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
        for (size_t t = 0; t < selections.size(); ++t) {
            if (QString::fromStdString(selections[t].node().text().get())
                    .compare(answer, Qt::CaseInsensitive) == 0) {
                match = t;
            }
        }
        if (!match && answer.compare(QStringLiteral("TEMP"), Qt::CaseInsensitive) != 0) {
            ADD_FAILURE() << "no selection answers " << answer.toStdString();
        }
        selectionPerBox.push_back(match);
    }
    return [selectionPerBox](QDialog& dialog) {
        for (size_t box = 0; box < selectionPerBox.size(); ++box) {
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
        const size_t area = indexOf(areas, "title", label.node().attribute("ident").value());
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const std::string corners =
            areas[area].node().select_node("conditionvar/varinside").node().text().get();
        EXPECT_EQ(std::sscanf(corners.c_str(), "%d,%d %d,%d", &x1, &y1, &x2, &y2), 4);
        targets.push_back({(x1 + x2) / 2, (y1 + y2) / 2});
    }
    return [targets](QDialog& dialog) {
        for (size_t k = 0; k < targets.size(); ++k) {
            QWidget* piece = part(dialog, indexed("picChild", k));
            clickAt(piece, piece->rect().center());
            clickAt(part(dialog, QStringLiteral("picImage")), targets[k]);
        }
        clickAt(part(dialog, QStringLiteral("cmdOk")), {5, 5});
    };
}

// The first host whose console the item lets the candidate work, then the commands of its track;
// `leaveLast` leaves the last command untyped, which leaves the track unfinished.
DialogHands::Action workTrack(pugi::xml_node item, bool leaveLast) {
    std::string host;
    for (const pugi::xpath_node component :
         item.select_nodes("presentation/Components/Component[@type='Host']")) {
        const pugi::xml_node terminal = component.node().child("Terminal");
        if (host.empty() && terminal.attribute("valid").as_bool() &&
            terminal.attribute("enable").as_bool()) {
            host = component.node().attribute("name").value();
        }
    }
    EXPECT_FALSE(host.empty()) << "no working console in " << item.attribute("ident").value();
    QStringList commands;
    for (const pugi::xpath_node command :
         item.select_nodes("presentation/SupportedCommands/Track[1]/Step/command")) {
        commands << QString::fromStdString(nodeText(command.node()));
    }
    if (leaveLast && !commands.isEmpty()) commands.removeLast();
    return [host, commands](QDialog& simulator) {
        QWidget* picture = part(simulator, QStringLiteral("Picture1"));
        pointAt(*picture, middleOf(host));
        clickAt(picture, middleOf(host));
        auto* console = simulator.findChild<QPlainTextEdit*>(QStringLiteral("txtCisco"));
        ASSERT_NE(console, nullptr);
        QTest::keyClick(console, Qt::Key_Return);
        for (const QString& command : commands) {
            QTest::keyClicks(console, command);
            QTest::keyClick(console, Qt::Key_Return);
        }
        clickAt(part(simulator, QStringLiteral("cmdOK")), {5, 5});
    };
}

DialogHands::Action chooseCiscoTerminal() {
    return [](QDialog& options) {
        options.findChild<QRadioButton*>(QStringLiteral("optCiscoTerminal"))->setChecked(true);
        clickAt(part(options, QStringLiteral("cmdOK")), {5, 5});
    };
}

struct RoadExam {
    const char* name;
    ExamKind kind;
    int16_t practiceNumber;
};

// One exam of the bundled content taken from the start page, every item answered through the
// window the candidate uses for its kind.
class EveryExamRoadTest : public ExamRoadTest, public ::testing::WithParamInterface<RoadExam> {
  protected:
    void SetUp() override {
        openApplication();
        launch = ExamLaunch::of(GetParam().kind, GetParam().practiceNumber);
        assessment = launch.assessment(*app);
        ASSERT_TRUE(assessment);
    }

    void startExam() {
        hands.then(acceptInstructions(true));
        switch (GetParam().kind) {
            case ExamKind::Trial:
                choose(QStringLiteral("optTrial"));
                break;
            case ExamKind::Diagnostic:
                choose(QStringLiteral("optDiagnostic"));
                break;
            case ExamKind::Final:
                choose(QStringLiteral("optFinal"));
                break;
            case ExamKind::Practice:
                startPracticeFromStartPage(GetParam().practiceNumber);
                ASSERT_EQ(inFrontName(), "frmQuestion");
                return;
        }
        pressStart();
        ASSERT_EQ(inFrontName(), "frmQuestion");
    }

    // The correct answers of a choice or fill-in item as the program scores them: the item's own
    // for the Trial exam, the answer bank's for the others.
    std::vector<std::string> correctAnswers(pugi::xml_node item) const {
        if (launch.answersInItems) return varequalTexts(item);
        std::vector<std::string> answers;
        for (const std::optional<std::string>& answer :
             bankAnswers(*app, item.attribute("ident").value())) {
            EXPECT_TRUE(answer.has_value()) << item.attribute("ident").value();
            if (answer) answers.push_back(*answer);
        }
        return answers;
    }

    // Answers the item in front right, or (`wrong`, a simulation) leaves its track unfinished.
    void answer(pugi::xml_node item, bool wrong) {
        const std::string kind = item.attribute("type").value();
        const auto options =
            item.select_nodes("presentation/response_lid/render_choice/response_label");
        if (kind == "Single Choice") {
            click(
                indexed("opt", indexOf(options, "ident", trimSpaces(correctAnswers(item).at(0)))));
        } else if (kind == "Multiple Choice") {
            for (const std::string& answer : correctAnswers(item)) {
                click(indexed("Check1", indexOf(options, "ident", trimSpaces(answer))));
            }
        } else if (kind == "Fill In Blanks") {
            type(QStringLiteral("txtYourAns"), QString::fromStdString(correctAnswers(item).at(0)));
        } else {
            if (kind == "CCNA Network") {
                hands.then(workTrack(item, wrong));
                hands.then(chooseCiscoTerminal());
            } else {
                hands.then(kind == "HOT SPOT"         ? clickHotRectangle(item)
                           : kind == "Text Drag Drop" ? fillTextBoxes(item)
                                                      : placePieces(item));
            }
            click(QStringLiteral("cmdPopUp"));
            EXPECT_EQ(hands.waiting(), 0u) << kind << " " << item.attribute("ident").value();
        }
    }

    // Takes the exam to its report, answering the item `wrongIdent` wrong and every other one
    // right. The kind of each item, in the exam's order.
    std::vector<std::string> takeExam(std::string_view wrongIdent) {
        startExam();
        std::vector<std::string> kinds;
        for (const pugi::xml_node item : assessment.children("item")) {
            answer(item, wrongIdent == item.attribute("ident").value());
            kinds.emplace_back(item.attribute("type").value());
            if (item.next_sibling("item")) click(QStringLiteral("cmdNext"));
        }
        finishExam(kSeeReport);
        EXPECT_EQ(inFrontName(), "frmReport");
        return kinds;
    }

    // Each row of the report's list: the marks earned and the marks the item is worth.
    std::vector<std::pair<int, int>> reportedMarks() const {
        std::vector<std::pair<int, int>> rows;
        for (const QString& cell : column(QStringLiteral("lvwEach"), 7)) {
            const QStringList parts = cell.split('/');
            EXPECT_EQ(parts.size(), 2) << cell.toStdString();
            if (parts.size() == 2) rows.emplace_back(parts[0].toInt(), parts[1].toInt());
        }
        return rows;
    }

    // Walks the answer review opened from the report's Explanation button: every choice shown
    // checked is the one painted correct, every typed answer is one of those accepted. The
    // number of pages seen.
    int reviewShowsEveryAnswerCorrect() {
        click(QStringLiteral("Command1"));
        EXPECT_EQ(inFrontName(), "frmResponse");
        int pages = 0;
        for (bool more = true; more; ++pages) {
            const QString title =
                inFront()->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title();
            const QString where = text(QStringLiteral("Label6"));
            if (title == "Single Choice" || title == "Multiple Choices") {
                for (QAbstractButton* option : inFront()->findChildren<QAbstractButton*>()) {
                    const QString name = option->objectName();
                    if (!name.startsWith("opt(") && !name.startsWith("Check1(")) continue;
                    const QString label =
                        QStringLiteral("Label1(%1)").arg(name.section('(', 1).chopped(1));
                    const bool painted =
                        inFront()->findChild<QLabel*>(label)->styleSheet().contains(
                            QStringLiteral("#cdcd99"));
                    EXPECT_EQ(option->isChecked(), painted)
                        << where.toStdString() << " " << name.toStdString();
                }
            } else if (title == "Fill in the Blanks") {
                const QString typed =
                    inFront()->findChild<QLineEdit*>(QStringLiteral("txtYourAns"))->text();
                QStringList accepted;
                for (const QLabel* line : inFront()->findChildren<QLabel*>()) {
                    if (line->objectName().startsWith("Label2(")) accepted << line->text();
                }
                EXPECT_TRUE(accepted.contains(typed))
                    << where.toStdString() << " " << typed.toStdString();
            }
            auto* next = inFront()->findChild<QPushButton*>(QStringLiteral("cmdNext"));
            more = next->isEnabled();
            if (more) click(QStringLiteral("cmdNext"));
        }
        return pages;
    }

    std::string label(const char* name) const { return text(QLatin1String(name)).toStdString(); }

    ExamLaunch launch;
    pugi::xml_node assessment;
};

// Every item answered right through the real windows: each earns its full marks, the exam the
// full mark and "Pass", and the review shows every answer as the correct one.
TEST_P(EveryExamRoadTest, EveryItemAnsweredRightEarnsTheFullMarkAndPasses) {
    const std::vector<std::string> kinds = takeExam({});
    const auto rows = reportedMarks();
    ASSERT_EQ(rows.size(), kinds.size());
    int total = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_GT(rows[row].second, 0) << kinds[row];
        EXPECT_EQ(rows[row].first, rows[row].second) << "row " << row << " " << kinds[row];
        total += rows[row].second;
    }
    EXPECT_EQ(label("lblMaxMarks"), "Maximum Score: " + std::to_string(total));
    EXPECT_EQ(label("lblYourScore1"), "Your Score: " + std::to_string(total));
    EXPECT_EQ(label("lblGrade"), "Result: Pass");
    EXPECT_EQ(reviewShowsEveryAnswerCorrect(), static_cast<int>(kinds.size()));
}

// A simulation left one command short is wrong: the exam loses exactly that item's marks.
TEST_P(EveryExamRoadTest, OneWrongAnswerCostsExactlyItsMarks) {
    const pugi::xml_node simulation =
        assessment.find_child_by_attribute("item", "type", "CCNA Network");
    ASSERT_TRUE(simulation);
    const int worth = simulation.attribute("MaxMarks").as_int();
    const std::vector<std::string> kinds = takeExam(simulation.attribute("ident").value());
    const auto rows = reportedMarks();
    ASSERT_EQ(rows.size(), kinds.size());
    const auto wrongRow =
        static_cast<size_t>(std::find(kinds.begin(), kinds.end(), "CCNA Network") - kinds.begin());
    ASSERT_LT(wrongRow, rows.size());
    EXPECT_EQ(rows[wrongRow].second, worth);
    int total = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row].first, row == wrongRow ? 0 : rows[row].second) << "row " << row;
        total += rows[row].second;
    }
    EXPECT_EQ(label("lblMaxMarks"), "Maximum Score: " + std::to_string(total));
    EXPECT_EQ(label("lblYourScore1"), "Your Score: " + std::to_string(total - worth));
}

INSTANTIATE_TEST_SUITE_P(BundledContent, EveryExamRoadTest,
                         ::testing::Values(RoadExam{"Trial", ExamKind::Trial, 0},
                                           RoadExam{"Diagnostic", ExamKind::Diagnostic, 0},
                                           RoadExam{"Practice1", ExamKind::Practice, 1},
                                           RoadExam{"Practice2", ExamKind::Practice, 2},
                                           RoadExam{"Practice3", ExamKind::Practice, 3},
                                           RoadExam{"Final", ExamKind::Final, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarnell::test
