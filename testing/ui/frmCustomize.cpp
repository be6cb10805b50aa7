/*
 * Runs the custom exam builder. It has a scrollable grid with one number box per objective and
 * level cell of the question pool, a read-only total, a minutes box, three buttons and a status
 * bar of panels. An event filter on the grid boxes and the time box refuses keys the form rejects,
 * selects the text on focus and fills the panels with hints. Each edit of a grid box is checked
 * against its cell and the total recomputed. cmdOk_Click checks total and time before accepting,
 * while minutes and createCustomXML read the entries, in cell order, to build the exam through the
 * pool.
 */
#include "testing/ui/frmCustomize.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>

#include "content/ReportStore.h"
#include "platform/ui/QtText.h"
#include "testing/CustomExamForm.h"
#include "testing/ui/TypedKey.h"
#include "util/MarkNumbers.h"
#include "util/TextTrim.h"
#include "util/ui/ButtonRow.h"
#include "util/ui/ProgramIcon.h"
#include "util/ui/ScreenRoom.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace form = custom_exam_form;

namespace {

// The builder's grid of objectives and levels as it was laid out; a smaller screen gets it all.
constexpr QSize kDesignSize(880, 620);

QString indexedName(const char* group, size_t index) {
    // For example "lblName" and 2 give "lblName(2)"; the grid boxes and panels count from 1 here,
    // the objective and level labels from 0.
    return QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(index);
}

QLabel* namedLabel(const QString& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// Boxes that hold a number: what cannot be typed cannot be pasted either.
QLineEdit* numberBox(const QString& name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), box));
    box->setAlignment(Qt::AlignCenter);
    // Five digits' width plus 22 pixels for padding and border.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 22);
    return box;
}

QString builderStyleSheet() {
    return QStringLiteral(
        "#frmCustomize { background: {window}; }"
        "#fraMain12 { background: {card}; border: 1px solid {border}; border-radius: 8px;"
        "  padding-top: 30px; font-weight: bold; color: {emphasis}; }"
        "#fraMain12::title { subcontrol-origin: padding; left: 14px; top: 10px; }"
        "#fraQuestion { background: {card}; }"
        "#fraQuestion QLabel { color: {text}; font-weight: normal; }"
        "#fraQuestion QLabel[level=\"true\"] { color: {emphasis}; font-weight: bold; }"
        "QLineEdit { padding: 4px 6px; border: 1px solid {fieldBorder}; border-radius: 4px;"
        "  background: {card}; }"
        "QLineEdit:focus { border: 2px solid {emphasis}; }"
        "QLineEdit[readOnly=\"true\"] { background: {disabledFace}; }");
}

}  // namespace

frmCustomize::frmCustomize(AppState& app, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      app_(app),
      platform_(platform),
      pool_(app.contentStore.domQBank(), ReportStore(app.dataFolder).loadReportStore()) {
    setObjectName(QStringLiteral("frmCustomize"));
    setWindowTitle(toQString(app.system.customizationCaption()));
    setProgramIcon(*this, app.folder);
    setModal(true);
    setThemedStyleSheet(*this, builderStyleSheet());

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(10);
    page->addWidget(buildHeader());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 0, 16, 0);
    body->setSpacing(10);
    body->addWidget(buildGrid(), 1);
    body->addWidget(buildTotals());
    body->addWidget(buildButtons());
    page->addLayout(body, 1);
    sbrMaximumQuestions_ = new QStatusBar(this);
    sbrMaximumQuestions_->setObjectName(QStringLiteral("sbrMaximumQuestions"));
    sbrMaximumQuestions_->setSizeGripEnabled(false);
    for (size_t panel = 0; panel < panels_.size(); ++panel) {
        panels_[panel] = namedLabel(QString(), indexedName("Panel", panel + 1), this);
        // The first panel gets twice the stretch of each other panel.
        sbrMaximumQuestions_->addWidget(panels_[panel], panel == 0 ? 2 : 1);
    }
    page->addWidget(sbrMaximumQuestions_);
    fitToScreen(*this, {0, 0}, kDesignSize);
}

QWidget* frmCustomize::buildHeader() {
    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    setThemedStyleSheet(*picture1, QStringLiteral("background: {strip};"));
    // The picture is loaded from the program folder; if the file is missing the pixmap is null and
    // only the strip colour shows, at least 8 pixels high.
    picture1->setPixmap(QPixmap(toQString(app_.folder.resolve(kInfoHeader).string())));
    picture1->setMinimumHeight(8);
    return picture1;
}

QWidget* frmCustomize::buildGrid() {
    auto* fraMain12 = new QGroupBox(QStringLiteral("Questions"), this);
    fraMain12->setObjectName(QStringLiteral("fraMain12"));
    fraMain_ = new QScrollArea(fraMain12);
    fraMain_->setObjectName(QStringLiteral("fraMain"));
    fraMain_->setFrameShape(QFrame::NoFrame);
    fraMain_->setWidgetResizable(true);
    // The grid follows the box that has the keyboard; it is no stop of its own.
    fraMain_->setFocusPolicy(Qt::NoFocus);
    fraMain_->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    fraMain_->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    auto* fraQuestion = new QWidget;
    fraQuestion->setObjectName(QStringLiteral("fraQuestion"));
    // The grid is filled before the scroll area takes it, and setWidgetResizable lets it grow with
    // the area.
    Setup(fraQuestion);
    fraMain_->setWidget(fraQuestion);
    auto* frame = new QVBoxLayout(fraMain12);
    frame->setContentsMargins(8, 4, 8, 8);
    frame->addWidget(fraMain_);
    return fraMain12;
}

// One row per objective, one column per level; the boxes come level by level, as the pool
// lists its cells.
void frmCustomize::Setup(QWidget* grid) {
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(12, 8, 24, 16);
    layout->setHorizontalSpacing(26);
    layout->setVerticalSpacing(10);
    const auto& objectives = pool_.objectives();
    const auto& levels = pool_.levels();
    for (size_t i = 0; i < objectives.size(); ++i) {
        // Objectives are numbered from 1 in their captions, so the first reads "1. " followed by
        // its name.
        const QString caption = QStringLiteral("%1. %2").arg(i + 1).arg(toQString(objectives[i]));
        layout->addWidget(namedLabel(caption, indexedName("lblName", i), grid),
                          static_cast<int>(i) + 1, 0);
    }
    for (size_t j = 0; j < levels.size(); ++j) {
        QLabel* level = namedLabel(toQString(levels[j]), indexedName("lblLevel", j), grid);
        // The dynamic property level selects the bold emphasis rule of builderStyleSheet.
        level->setProperty("level", true);
        layout->addWidget(level, 0, static_cast<int>(j) + 1, Qt::AlignHCenter);
    }
    const auto& cells = pool_.cells();
    for (size_t k = 0; k < cells.size(); ++k) {
        QLineEdit* box = numberBox(indexedName("txtQuestionNumber", k + 1), grid);
        box->setProperty("tag", toQString(cells[k].tag()));
        // The dialog filters each box's events, which eventFilter uses for refusing keys,
        // selecting text and showing hints.
        box->installEventFilter(this);
        // textEdited fires only on the candidate's edits, not on setText or clear, so clearing a
        // refused entry does not start another check.
        connect(box, &QLineEdit::textEdited, this, [this, k] { entryChecked(k); });
        // Cells run level by level, so with 4 objectives, cell k = 6 goes to row 6 % 4 + 1 = 3 and
        // column 6 / 4 + 1 = 2, the third objective at the second level. Row 0 and column 0 hold
        // the labels.
        const int row = static_cast<int>(k % objectives.size()) + 1;
        const int column = static_cast<int>(k / objectives.size()) + 1;
        layout->addWidget(box, row, column, Qt::AlignHCenter);
        boxes_.push_back(box);
    }
    // The stretch after the last column and row keeps the grid packed into the top left corner.
    layout->setColumnStretch(static_cast<int>(levels.size()) + 1, 1);
    layout->setRowStretch(static_cast<int>(objectives.size()) + 1, 1);
}

QWidget* frmCustomize::buildTotals() {
    auto* totals = new QWidget(this);
    txtTotalQuestion_ = new QLineEdit(QStringLiteral("0"), totals);
    txtTotalQuestion_->setObjectName(QStringLiteral("txtTotalQuestion"));
    txtTotalQuestion_->setReadOnly(true);
    txtTotalQuestion_->setAlignment(Qt::AlignCenter);
    txtTotalQuestion_->setFixedWidth(80);
    txttime_ = numberBox(QStringLiteral("txttime"), totals);
    // The default time is filled in only when the system's test time, blanks trimmed, is a whole
    // 16-bit number; otherwise the box starts empty.
    const std::optional<int16_t> testTime = wholeInt16(trimBlanks(app_.system.testTime()));
    if (testTime) txttime_->setText(QString::number(*testTime));
    // The time box is filtered too, but it is not in boxes_, which is how eventFilter tells it
    // apart.
    txttime_->installEventFilter(this);
    auto* row = new QHBoxLayout(totals);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(namedLabel(QStringLiteral("Total Questions"), QStringLiteral("Label1"), totals));
    row->addWidget(txtTotalQuestion_);
    row->addSpacing(30);
    row->addWidget(namedLabel(QStringLiteral("Time (minutes)"), QStringLiteral("Label2"), totals));
    row->addWidget(txttime_);
    row->addStretch();
    return totals;
}

QWidget* frmCustomize::buildButtons() {
    auto* fraButton = new QWidget(this);
    fraButton->setObjectName(QStringLiteral("fraButton"));
    QPushButton* cmdClear = footButton(QStringLiteral("&Reset"), "cmdClear", fraButton);
    QPushButton* cmdOk = footButton(QStringLiteral("&OK"), "cmdOk", fraButton);
    QPushButton* cmdCancel = footButton(QStringLiteral("&Cancel"), "cmdCancel", fraButton);
    // As the default button, OK is pressed by Enter from any box, since Enter types nothing and
    // passes the filter.
    cmdOk->setDefault(true);
    connect(cmdClear, &QPushButton::clicked, this, &frmCustomize::cmdClear_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmCustomize::cmdOk_Click);
    // Cancel rejects without any check.
    connect(cmdCancel, &QPushButton::clicked, this, &frmCustomize::reject);
    auto* row = new QHBoxLayout(fraButton);
    row->setContentsMargins(0, 0, 0, 4);
    row->addStretch();
    row->addWidget(cmdClear);
    row->addWidget(cmdOk);
    row->addWidget(cmdCancel);
    return fraButton;
}

QString frmCustomize::panelText(int panel) const {
    // Callers count panels from 1; at throws for a number outside the panels, 0 included.
    return panels_.at(static_cast<size_t>(panel) - 1)->text();
}

bool frmCustomize::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Only line edits are handled here; other watched objects go straight to the base filter.
    if (!box) return QDialog::eventFilter(watched, event);
    // entry is end() for the time box, which the cases below use to tell it from a grid box.
    const auto entry = std::find(boxes_.begin(), boxes_.end(), box);
    switch (event->type()) {
        case QEvent::KeyPress: {
            const std::optional<char> typed = typedCharacter(*static_cast<QKeyEvent*>(event));
            // A key whose character the form refuses is eaten with a beep; keys that type nothing,
            // and accepted ones, go on to the box.
            if (typed && !form::acceptsKey(*typed)) {
                QApplication::beep();
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            // The selection is put off with a zero-time timer so it runs after the box has handled
            // the focus, which could otherwise leave a cursor in place of the selection.
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
            if (entry != boxes_.end()) {
                entryFocused(static_cast<size_t>(entry - boxes_.begin()));
            } else {
                // The time box puts its hint in the first panel and clears the other two.
                showPanels({std::string(form::kTimeHint), {}, {}});
            }
            break;
        case QEvent::FocusOut: {
            // Only the candidate moving on checks the time, not a message box taking the focus.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const bool movedOn = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                 reason == Qt::MouseFocusReason;
            if (entry != boxes_.end()) {
                // Leaving a grid box clears only the first panel.
                panels_[0]->clear();
            } else if (movedOn) {
                txttime_LostFocus();
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCustomize::entryFocused(size_t k) { showPanels(form::statusPanels(pool_.cells()[k])); }

void frmCustomize::entryChecked(size_t k) {
    QLineEdit* box = boxes_[k];
    // When maximumMessage refuses the entry for this cell, the message is shown and the box
    // emptied before the total is counted, so the refused number never reaches it.
    if (const auto refusal = form::maximumMessage(pool_.cells()[k], toStdString(box->text()))) {
        platform_.messages.inform(*refusal, app_.strAppTitle, PromptIcon::Information);
        box->clear();
    }
    std::vector<std::string> entries;
    entries.reserve(boxes_.size());
    for (const QLineEdit* each : boxes_) entries.push_back(toStdString(each->text()));
    // The total is recomputed from every box's text, not adjusted by the change.
    txtTotalQuestion_->setText(QString::number(form::totalQuestions(entries)));
}

void frmCustomize::txttime_LostFocus() {
    // The time stays when form::minutes accepts it; otherwise the error is shown and the box
    // emptied.
    if (form::minutes(toStdString(txttime_->text()))) return;
    platform_.messages.inform(form::kInvalidTime, app_.strAppTitle, PromptIcon::Error);
    txttime_->clear();
}

void frmCustomize::showPanels(const std::array<std::string, 3>& texts) {
    for (size_t panel = 0; panel < panels_.size(); ++panel) {
        panels_[panel]->setText(toQString(texts[panel]));
    }
}

void frmCustomize::cmdClear_Click() {
    for (QLineEdit* box : boxes_) box->clear();
    txtTotalQuestion_->setText(QStringLiteral("0"));
    // Passing {} gives three empty strings, so the panels are cleared.
    showPanels({});
}

void frmCustomize::cmdOk_Click() {
    for (QLineEdit* box : {txtTotalQuestion_, txttime_}) {
        // An empty total or time becomes "0" before the check, so okRefusal never sees an empty
        // field; the time box keeps the 0 afterwards.
        if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
    }
    const std::string_view refusal =
        form::okRefusal(toStdString(txtTotalQuestion_->text()), toStdString(txttime_->text()));
    // The no-questions refusal is shown under its own title; any other non-empty refusal uses the
    // program's title and keeps the dialog open.
    if (refusal == form::kNoQuestions) {
        platform_.messages.inform(refusal, kNoQuestionsTitle, PromptIcon::Information);
        return;
    }
    if (!refusal.empty()) {
        platform_.messages.inform(refusal, app_.strAppTitle, PromptIcon::Information);
        return;
    }
    accept();
}

int16_t frmCustomize::minutes() const {
    // An empty or refused time reads as 0 minutes.
    return form::minutes(toStdString(txttime_->text())).value_or(0);
}

pugi::xml_node frmCustomize::createCustomXML(pugi::xml_document& exam) {
    std::vector<int> wanted;
    wanted.reserve(boxes_.size());
    for (const QLineEdit* box : boxes_) {
        // Each box's trimmed text becomes its wanted count. The order is the cell order the pool
        // used for the grid, so index k here is cell k there.
        wanted.push_back(form::wantedQuestions(trimBlanks(toStdString(box->text()))));
    }
    return pool_.createCustomXML(wanted, exam);
}

}  // namespace quarnell
