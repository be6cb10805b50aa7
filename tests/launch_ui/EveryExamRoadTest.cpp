#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "launch_ui/ExamRoadFixture.h"
#include "platform/ui/QtText.h"
#include "questions/ItemReading.h"
#include "questions/QuestionPicture.h"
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

// The hot rectangle of a hot-spot item, in picture pixels.
QRect hotRectangle(pugi::xml_node item) {
    const std::string rectangle =
        item.select_node("presentation/response_xy/render_hotspot/response_label")
            .node()
            .text()
            .get();
    int x = 0, y = 0, width = 0, height = 0;
    EXPECT_EQ(std::sscanf(rectangle.c_str(), "%d,%d,%d,%d", &x, &y, &width, &height), 4);
    return {x, y, width, height};
}

// The candidate answers each interactive kind from the item's own correct answer, through its
// window; `wrong`, the answer misses it as a candidate would.
DialogHands::Action clickHotRectangle(pugi::xml_node item, bool wrong) {
    const QRect spot = hotRectangle(item);
    // A miss lands just above the rectangle, or just below it when it touches the top.
    const int missed = spot.top() >= 5 ? spot.top() - 5 : spot.bottom() + 5;
    return [spot, wrong, missed](QDialog& dialog) {
        clickAt(part(dialog, QStringLiteral("picImage")),
                wrong ? QPoint(spot.center().x(), missed) : spot.center());
        clickAt(part(dialog, QStringLiteral("cmdOK")), {5, 5});
    };
}

// In the review the marker stands on the middle of the hot rectangle: the picture shown differs
// from the plain picture only in a marker-sized patch around that point.
DialogHands::Action seeMarkerOnTheSpot(pugi::xml_node item, const QImage& plain) {
    return [spot = hotRectangle(item), plain](QDialog& dialog) {
        const QImage shown = part(dialog, QStringLiteral("picImage"))
                                 ->grab()
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage base = plain.convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(base.isNull());
        // The focus frame along the edges is no part of the answer.
        const QRect compared = (base.rect() & shown.rect()).adjusted(3, 3, -3, -3);
        QRect changed;
        for (int y = compared.top(); y <= compared.bottom(); ++y) {
            for (int x = compared.left(); x <= compared.right(); ++x) {
                if (shown.pixel(x, y) != base.pixel(x, y)) changed |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_TRUE(changed.contains(spot.center()))
            << "marker at " << changed.x() << "," << changed.y() << " " << changed.width() << "x"
            << changed.height();
        EXPECT_LE(changed.width(), 24);
        EXPECT_LE(changed.height(), 40);
        clickAt(part(dialog, QStringLiteral("cmdOK")), {5, 5});
    };
}

QStringList selectionTexts(pugi::xml_node item) {
    QStringList texts;
    for (const pugi::xpath_node selection : item.select_nodes(
             "presentation/response_lid/render_right_choice/flow_mat/material/mattext")) {
        texts << QString::fromStdString(selection.node().text().get());
    }
    return texts;
}

// Per box, the selection that answers it; nothing where the box may stay empty ("TEMP").
std::vector<std::optional<qsizetype>> selectionPerBox(pugi::xml_node item) {
    const QStringList selections = selectionTexts(item);
    std::vector<std::optional<qsizetype>> perBox;
    for (const pugi::xpath_node varequal :
         item.select_nodes("resprocessing/respcondition/conditionvar/varequal")) {
        const QString answer = QString::fromStdString(varequal.node().child("Ansval").text().get());
        std::optional<qsizetype> match;
        for (qsizetype t = 0; t < selections.size(); ++t) {
            if (selections[t].compare(answer, Qt::CaseInsensitive) == 0) match = t;
        }
        if (!match && answer.compare(QStringLiteral("TEMP"), Qt::CaseInsensitive) != 0) {
            ADD_FAILURE() << "no selection answers " << answer.toStdString();
        }
        perBox.push_back(match);
    }
    return perBox;
}

// `wrong`: the first box takes the next selection instead of its own.
DialogHands::Action fillTextBoxes(pugi::xml_node item, bool wrong) {
    std::vector<std::optional<qsizetype>> perBox = selectionPerBox(item);
    if (wrong && !perBox.empty()) {
        perBox[0] = perBox[0] ? (*perBox[0] + 1) % selectionTexts(item).size() : 0;
    }
    return [perBox](QDialog& dialog) {
        for (size_t box = 0; box < perBox.size(); ++box) {
            if (!perBox[box]) continue;
            clickAt(part(dialog, indexed("img", static_cast<size_t>(*perBox[box]))), {4, 4});
            clickAt(part(dialog, indexed("txtBox", box)), {4, 4});
        }
        clickAt(part(dialog, QStringLiteral("cmdClose")), {5, 5});
    };
}

// In the review the window shows what was saved: each box holds the selection that answers it.
DialogHands::Action seeTextBoxesRight(pugi::xml_node item) {
    QStringList expected;
    const QStringList selections = selectionTexts(item);
    for (const std::optional<qsizetype>& selection : selectionPerBox(item)) {
        expected << (selection ? selections[*selection] : QString());
    }
    return [expected](QDialog& dialog) {
        for (qsizetype box = 0; box < expected.size(); ++box) {
            const auto* shown =
                qobject_cast<QLineEdit*>(part(dialog, indexed("txtBox", static_cast<size_t>(box))));
            EXPECT_EQ(shown ? shown->text().toStdString() : "", expected[box].toStdString());
        }
        clickAt(part(dialog, QStringLiteral("cmdClose")), {5, 5});
    };
}

// Per piece, the area (picture pixels) titled with its ident: where it belongs.
std::vector<QRect> pieceAreas(pugi::xml_node item) {
    std::vector<QRect> belongs;
    const auto areas = item.select_nodes("resprocessing/respcondition");
    for (const pugi::xpath_node label :
         item.select_nodes("presentation/response_xy/render_hotspot/response_label")) {
        const size_t area = indexOf(areas, "title", label.node().attribute("ident").value());
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const std::string corners =
            areas[area].node().select_node("conditionvar/varinside").node().text().get();
        EXPECT_EQ(std::sscanf(corners.c_str(), "%d,%d %d,%d", &x1, &y1, &x2, &y2), 4);
        belongs.push_back(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    }
    return belongs;
}

// Each piece, held by its middle, is put down on the middle of its area; `wrong`, on the area of
// the next piece.
DialogHands::Action placePieces(pugi::xml_node item, bool wrong) {
    std::vector<QRect> areas = pieceAreas(item);
    if (wrong) {
        EXPECT_GT(areas.size(), 1u) << "no second area to swap with";
        std::rotate(areas.begin(), areas.begin() + 1, areas.end());
    }
    return [areas](QDialog& dialog) {
        for (size_t k = 0; k < areas.size(); ++k) {
            QWidget* piece = part(dialog, indexed("picChild", k));
            clickAt(piece, piece->rect().center());
            clickAt(part(dialog, QStringLiteral("picImage")), areas[k].center());
        }
        clickAt(part(dialog, QStringLiteral("cmdOk")), {5, 5});
    };
}

// In the review each piece lies on its area.
DialogHands::Action seePiecesInPlace(pugi::xml_node item) {
    return [areas = pieceAreas(item)](QDialog& dialog) {
        QWidget* picture = part(dialog, QStringLiteral("picImage"));
        for (size_t k = 0; k < areas.size(); ++k) {
            QWidget* piece = part(dialog, indexed("picChild", k));
            const QPoint middle =
                picture->mapFromGlobal(piece->mapToGlobal(piece->rect().center()));
            EXPECT_TRUE(areas[k].contains(middle)) << "piece " << k;
        }
        clickAt(part(dialog, QStringLiteral("cmdOk")), {5, 5});
    };
}

// The first host whose console the item lets the candidate work.
std::string workingHost(pugi::xml_node item) {
    for (const pugi::xpath_node component :
         item.select_nodes("presentation/Components/Component[@type='Host']")) {
        const pugi::xml_node terminal = component.node().child("Terminal");
        if (terminal.attribute("valid").as_bool() && terminal.attribute("enable").as_bool()) {
            return component.node().attribute("name").value();
        }
    }
    ADD_FAILURE() << "no working console in " << item.attribute("ident").value();
    return {};
}

QStringList trackCommands(pugi::xml_node item) {
    QStringList commands;
    for (const pugi::xpath_node command :
         item.select_nodes("presentation/SupportedCommands/Track[1]/Step/command")) {
        commands << QString::fromStdString(nodeText(command.node()));
    }
    return commands;
}

// Opens the console of the item's working host in the simulator in front.
QPlainTextEdit* openConsole(QDialog& simulator, pugi::xml_node item) {
    QWidget* picture = part(simulator, QStringLiteral("Picture1"));
    const QPoint host = middleOf(workingHost(item));
    pointAt(*picture, host);
    clickAt(picture, host);
    auto* console = simulator.findChild<QPlainTextEdit*>(QStringLiteral("txtCisco"));
    if (!console) ADD_FAILURE() << "no console";
    return console;
}

// Types the commands of the item's track; `leaveLast` leaves the last one untyped, which leaves
// the track unfinished.
DialogHands::Action workTrack(pugi::xml_node item, bool leaveLast) {
    QStringList commands = trackCommands(item);
    if (leaveLast && !commands.isEmpty()) commands.removeLast();
    return [item, commands](QDialog& simulator) {
        QPlainTextEdit* console = openConsole(simulator, item);
        ASSERT_NE(console, nullptr);
        QTest::keyClick(console, Qt::Key_Return);
        for (const QString& command : commands) {
            QTest::keyClicks(console, command);
            QTest::keyClick(console, Qt::Key_Return);
        }
        clickAt(part(simulator, QStringLiteral("cmdOK")), {5, 5});
    };
}

// In the review the host's console shows every command of the track, in order.
DialogHands::Action seeTrackWorked(pugi::xml_node item) {
    return [item, commands = trackCommands(item)](QDialog& simulator) {
        const QPlainTextEdit* console = openConsole(simulator, item);
        ASSERT_NE(console, nullptr);
        const QString transcript = console->toPlainText();
        qsizetype from = 0;
        for (const QString& command : commands) {
            const qsizetype at = transcript.indexOf(command, from);
            EXPECT_GE(at, 0) << command.toStdString() << " in " << transcript.toStdString();
            if (at >= 0) from = at + command.size();
        }
        simulator.reject();
    };
}

DialogHands::Action chooseCiscoTerminal() {
    return [](QDialog& options) {
        options.findChild<QRadioButton*>(QStringLiteral("optCiscoTerminal"))->setChecked(true);
        clickAt(part(options, QStringLiteral("cmdOK")), {5, 5});
    };
}

// The window of each interactive kind: how the candidate answers in it (right, or `wrong`) and
// how the review shows that the saved answer is right (the hot spot's needs its picture: see the
// review walk).
struct InteractiveKind {
    std::string_view type;
    DialogHands::Action (*answer)(pugi::xml_node item, bool wrong);
    DialogHands::Action (*seeRight)(pugi::xml_node item);
};

const InteractiveKind* interactiveKind(std::string_view type) {
    static const InteractiveKind kinds[] = {
        {"HOT SPOT", clickHotRectangle, nullptr},
        {"Text Drag Drop", fillTextBoxes, seeTextBoxesRight},
        {"Drag Drop", placePieces, seePiecesInPlace},
        {"CCNA Network", workTrack, seeTrackWorked},
    };
    for (const InteractiveKind& kind : kinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

struct RoadExam {
    const char* name;
    ExamKind kind;
    int16_t practiceNumber;
};

void PrintTo(const RoadExam& exam, std::ostream* out) { *out << exam.name; }

// One exam of the bundled content taken from the start page, every item answered through the
// window the candidate uses for its kind.
class BundledExamRoad : public ExamRoadTest {
  protected:
    BundledExamRoad() : ExamRoadTest(Bank::Bundled) {}

    void openExam(const RoadExam& taken) {
        exam = taken;
        openApplication();
        launch = ExamLaunch::of(exam.kind, exam.practiceNumber);
        assessment = launch.assessment(*app);
        ASSERT_TRUE(assessment);
    }

    void startExam() {
        hands.then(acceptInstructions(true));
        switch (exam.kind) {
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
                startPracticeFromStartPage(exam.practiceNumber);
                ASSERT_EQ(inFrontName(), "frmQuestion");
                return;
        }
        pressStart();
        ASSERT_EQ(inFrontName(), "frmQuestion");
    }

    // The correct answers of a choice or fill-in item as the program scores them: the item's own
    // for the Trial exam, the answer bank's for the others.
    std::vector<std::string> correctAnswers(pugi::xml_node item) const {
        if (launch.answers == AnswerSource::Items) return varequalTexts(item);
        std::vector<std::string> answers;
        for (const std::optional<std::string>& answer :
             bankAnswers(*app, item.attribute("ident").value())) {
            EXPECT_TRUE(answer.has_value()) << item.attribute("ident").value();
            if (answer) answers.push_back(*answer);
        }
        return answers;
    }

    // Answers the item in front right or, `wrong`, as a candidate gets it wrong: the next option,
    // every option ticked, a stray letter typed, a miss of the hot spot, a box or piece in the
    // wrong place, a simulation's track left one command short.
    void answer(pugi::xml_node item, bool wrong) {
        const std::string kind = item.attribute("type").value();
        const auto options =
            item.select_nodes("presentation/response_lid/render_choice/response_label");
        if (kind == "Single Choice") {
            const size_t right = indexOf(options, "ident", trimSpaces(correctAnswers(item).at(0)));
            click(indexed("opt", wrong ? (right + 1) % options.size() : right));
        } else if (kind == "Multiple Choice" && wrong) {
            for (size_t k = 0; k < options.size(); ++k) click(indexed("Check1", k));
        } else if (kind == "Multiple Choice") {
            for (const std::string& answer : correctAnswers(item)) {
                click(indexed("Check1", indexOf(options, "ident", trimSpaces(answer))));
            }
        } else if (kind == "Fill In Blanks") {
            const QString right = QString::fromStdString(correctAnswers(item).at(0));
            type(QStringLiteral("txtYourAns"), wrong ? right + QStringLiteral("x") : right);
        } else if (const InteractiveKind* interactive = interactiveKind(kind)) {
            workInteractive(item, interactive->answer(item, wrong));
        } else {
            ADD_FAILURE() << "unknown kind " << kind;
        }
    }

    // Opens the window of the interactive item on the page in front, where `action` plays the
    // candidate; a simulation's host is reached through the Options dialog.
    void workInteractive(pugi::xml_node item, DialogHands::Action action) {
        const std::string kind = item.attribute("type").value();
        hands.then(std::move(action));
        if (kind == "CCNA Network") hands.then(chooseCiscoTerminal());
        click(QStringLiteral("cmdPopUp"));
        EXPECT_EQ(hands.waiting(), 0u) << kind << " " << item.attribute("ident").value();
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
    // checked is the one painted correct, every typed answer is one of those accepted, and the
    // interactive windows show the right answer. The number of pages seen.
    int reviewShowsEveryAnswerCorrect() {
        click(QStringLiteral("Command1"));
        EXPECT_EQ(inFrontName(), "frmResponse");
        const auto items = assessment.children("item");
        const std::vector<pugi::xml_node> inOrder(items.begin(), items.end());
        int pages = 0;
        for (bool more = true; more && pages < static_cast<int>(inOrder.size()); ++pages) {
            const pugi::xml_node item = inOrder[static_cast<size_t>(pages)];
            EXPECT_EQ(label("Label6"), "Question " + std::to_string(pages + 1) + " of " +
                                           std::to_string(inOrder.size()));
            seeAnswerRight(item);
            more = inFront()->findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled();
            if (more) click(QStringLiteral("cmdNext"));
        }
        return pages;
    }

    void seeAnswerRight(pugi::xml_node item) {
        const std::string kind = item.attribute("type").value();
        const std::string where = label("Label6");
        if (kind == "Single Choice" || kind == "Multiple Choice") {
            for (QAbstractButton* option : inFront()->findChildren<QAbstractButton*>()) {
                const QString name = option->objectName();
                if (!name.startsWith("opt(") && !name.startsWith("Check1(")) continue;
                const QString caption =
                    QStringLiteral("Label1(%1)").arg(name.section('(', 1).chopped(1));
                const bool painted = inFront()->findChild<QLabel*>(caption)->styleSheet().contains(
                    QStringLiteral("#cdcd99"));
                EXPECT_EQ(option->isChecked(), painted) << where << " " << name.toStdString();
            }
        } else if (kind == "Fill In Blanks") {
            const QString typed =
                inFront()->findChild<QLineEdit*>(QStringLiteral("txtYourAns"))->text();
            QStringList accepted;
            for (const QLabel* line : inFront()->findChildren<QLabel*>()) {
                if (line->objectName().startsWith("Label2(")) accepted << line->text();
            }
            EXPECT_TRUE(accepted.contains(typed)) << where << " " << typed.toStdString();
        } else if (kind == "HOT SPOT") {
            const std::string picture =
                item.select_node("presentation/response_xy/render_hotspot/material/matimage")
                    .node()
                    .attribute("uri")
                    .value();
            const QImage plain(toQString(questionPicturePath(app->folder, picture).string()));
            workInteractive(item, seeMarkerOnTheSpot(item, plain));
        } else if (const InteractiveKind* interactive = interactiveKind(kind)) {
            workInteractive(item, interactive->seeRight(item));
        }
    }

    std::string label(const char* name) const { return text(QLatin1String(name)).toStdString(); }

    RoadExam exam{};
    ExamLaunch launch;
    pugi::xml_node assessment;
};

class EveryExamRoadTest : public BundledExamRoad, public ::testing::WithParamInterface<RoadExam> {
  protected:
    void SetUp() override { openExam(GetParam()); }
};

// An exam with the first item of one kind answered wrong.
class OneWrongAnswerRoadTest
    : public BundledExamRoad,
      public ::testing::WithParamInterface<std::tuple<RoadExam, const char*>> {
  protected:
    void SetUp() override { openExam(std::get<0>(GetParam())); }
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

// The item answered wrong earns nothing and the exam loses exactly that item's marks.
TEST_P(OneWrongAnswerRoadTest, CostsExactlyItsMarks) {
    const char* wrongKind = std::get<1>(GetParam());
    const pugi::xml_node wrongItem = assessment.find_child_by_attribute("item", "type", wrongKind);
    // Only the practice exams and the Trial are bound to hold every kind (qbank lint sees to it).
    if (!wrongItem) GTEST_SKIP() << "the exam holds no " << wrongKind;
    const std::vector<std::string> kinds = takeExam(wrongItem.attribute("ident").value());
    const auto rows = reportedMarks();
    ASSERT_EQ(rows.size(), kinds.size());
    const auto wrongRow =
        static_cast<size_t>(std::find(kinds.begin(), kinds.end(), wrongKind) - kinds.begin());
    ASSERT_LT(wrongRow, rows.size());
    // A simulation is worth the marks its item names.
    if (std::string_view(wrongKind) == "CCNA Network") {
        EXPECT_EQ(rows[wrongRow].second, wrongItem.attribute("MaxMarks").as_int());
    }
    int total = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_GT(rows[row].second, 0) << "row " << row;
        EXPECT_EQ(rows[row].first, row == wrongRow ? 0 : rows[row].second) << "row " << row;
        total += rows[row].second;
    }
    EXPECT_EQ(label("lblMaxMarks"), "Maximum Score: " + std::to_string(total));
    EXPECT_EQ(label("lblYourScore1"),
              "Your Score: " + std::to_string(total - rows[wrongRow].second));
}

const RoadExam kBundledExams[] = {
    {"Trial", ExamKind::Trial, 0},        {"Diagnostic", ExamKind::Diagnostic, 0},
    {"Practice1", ExamKind::Practice, 1}, {"Practice2", ExamKind::Practice, 2},
    {"Practice3", ExamKind::Practice, 3}, {"Final", ExamKind::Final, 0},
};

INSTANTIATE_TEST_SUITE_P(BundledContent, EveryExamRoadTest, ::testing::ValuesIn(kBundledExams),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(BundledContent, OneWrongAnswerRoadTest,
                         ::testing::Combine(::testing::ValuesIn(kBundledExams),
                                            ::testing::Values("Single Choice", "Multiple Choice",
                                                              "Fill In Blanks", "HOT SPOT",
                                                              "Text Drag Drop", "Drag Drop",
                                                              "CCNA Network")),
                         [](const auto& info) {
                             std::string name = std::string(std::get<0>(info.param).name) + "_";
                             for (const char c : std::string_view(std::get<1>(info.param))) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace quarnell::test
