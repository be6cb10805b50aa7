/*
 * The start page of the mock tests: a tab strip linking to revision notes and tips, a column of
 * exam kinds with a detail pane beside it, and a testimonials card. Choosing a kind fills the pane
 * with its description and sets which options apply: the practice-test list, Study mode and
 * Shuffle. The Study and Shuffle choices are read from and written to AttemptSettings. Start
 * reloads the answer bank and then emits one request signal for the chosen kind, or the chosen
 * practice number, for the owning window to act on.
 */
#include "testing/ui/frmFirstScreen.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "platform/ui/QtText.h"
#include "testing/AttemptSettings.h"
#include "testing/ui/AnswerBankReload.h"
#include "util/ui/CaptionWording.h"
#include "util/ui/ClickableLabel.h"
#include "util/ui/HeaderStrip.h"
#include "util/ui/TabChain.h"
#include "util/ui/Theme.h"

namespace quarnell {

namespace {

// Shown until a kind of exam is chosen.
const QString kChooseHint =
    QStringLiteral("Choose a kind of exam on the left to read what it offers, then press Start.");
// Each description is placed in lblTestwise_ as plain text when its kind is checked.
const QString kTrialDescription = QStringLiteral(
    "This is a sample exam, not a complete mock exam. It makes you familiar with the testing "
    "environment before you take the full mock exams.");
const QString kDiagnosticDescription = QStringLiteral(
    "This mock exam facilitates you in diagnosing your weaknesses that need to be worked upon.");
const QString kPracticeDescription = QStringLiteral(
    "These mock exams are useful for practice and will help you to constantly improve your score "
    "with every practice exam.");
const QString kCustomizedDescription = QStringLiteral(
    "You can customize this exam according to your requirements. You can choose the number of "
    "questions in the exam, topic of all the questions, difficulty level of  all the questions "
    "and the time for the exam.");
const QString kQuizDescription = QStringLiteral(
    "The quiz is a useful and effective way of revision. You have the option to choose the number "
    "of questions from various exam objectives and the time for which the question will be "
    "displayed.");
const QString kFinalDescription = QStringLiteral(
    "This exam is meant to be taken just before you go for the actual exam. If you clear this "
    "exam with good marks, you are ready!");

// Practice choices 1..3 show from the start; the menu build shows the others the content has.
constexpr int kPracticeChoicesShownAtFirst = 3;
// The practice grid fills downwards in columns of five; for example, choice 7 goes to row (7-1)%5
// = 1, column (7-1)/5 = 1.
constexpr int kPracticeChoicesPerColumn = 5;
// The bullet's side in device-independent pixels; bulletPicture scales the backing pixmap by the
// screen's pixel ratio.
constexpr int kBulletSize = 22;

// The look of the page; the strip-coloured labels and the Start button follow the product strip.
QString pageStyleSheet() {
    // Each selector matches an object name set in the build methods below, and the braced names
    // are filled by setThemedStyleSheet. Label1 marks the current tab with the accent underline,
    // while Label6 and Label7 react to hover because they are clickable.
    return QStringLiteral(
        "#frmFirstScreen { background: {window}; }"
        "#Label1, #Label6, #Label7 { background: {strip}; color: {onStrip}; font-weight: bold;"
        "  padding: 8px 22px 6px 22px; border-top-left-radius: 6px;"
        "  border-top-right-radius: 6px; border-bottom: 3px solid {strip}; }"
        "#Label1 { border-bottom: 3px solid {accent}; }"
        "#Label6:hover, #Label7:hover { background: {stripShade}; border-bottom-color: "
        "{stripShade}; }"
        "#Label13, #Label10, #Label12 { background: {strip}; }"
        "#choicesCard, #testimonialsCard { background: {card}; border: 1px solid {border};"
        "  border-radius: 8px; }"
        "#Label2 { color: {emphasis}; font-size: {pt:12}; font-weight: bold; }"
        "#kindsColumn QRadioButton { font-size: {pt:10.5}; padding: 7px 12px;"
        "  background: {card}; border: 1px solid {border}; border-radius: 6px; }"
        "#kindsColumn QRadioButton:hover { background: {tint}; }"
        "#kindsColumn QRadioButton:checked { background: {selectedTint}; border-color: {strip};"
        "  color: {emphasis}; font-weight: bold; }"
        "#detailPane { background: {tint}; border-left: 4px solid {strip};"
        "  border-top-right-radius: 6px; border-bottom-right-radius: 6px; }"
        "#lblKindTitle { color: {emphasis}; font-size: {pt:15}; font-weight: bold; }"
        "#lblTestwise { color: {text}; font-size: {pt:10.5}; }"
        "#fraPracticeTest { background: transparent; }"
        "#fraPracticeTest QRadioButton { font-size: {pt:10}; padding: 5px 4px; }"
        "#cmdStart { background: {strip}; color: {onStrip}; font-weight: bold; font-size: "
        "{pt:10.5};"
        "  border: none; border-radius: 5px; padding: 10px 40px; }"
        "#cmdStart:hover { background: {stripHover}; }"
        "#cmdStart:disabled { background: {disabledFace}; color: {disabledText}; border: 1px solid "
        "{border}; }"
        "#cmdStart:pressed { background: {stripShade}; }"
        "#cmdStart:focus { border: 2px solid {accent}; }"
        "#Label3 { color: {heading}; font-size: {pt:10.5}; font-style: italic; }"
        "#Label4 { color: {muted}; }"
        "#Label5 { color: {emphasis}; text-decoration: underline; }");
}

// The bullet beside each kind of exam: a strip-coloured badge with a white arrow head.
QPixmap bulletPicture(qreal pixelRatio) {
    // The pixmap holds size times ratio real pixels, and the ratio is recorded, so drawing stays
    // in the 22-unit logical space; at ratio 2 it is 44x44 pixels shown at 22x22.
    QPixmap picture(QSize(kBulletSize, kBulletSize) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The colours are taken from the theme current when the picture is painted, which happens once
    // per kind in addKind.
    painter.setBrush(Theme::current().colours().strip);
    // Inset by one unit on each side so the antialiased edge is not clipped at the pixmap border.
    painter.drawRoundedRect(QRectF(1, 1, kBulletSize - 2, kBulletSize - 2), 5, 5);
    QPainterPath arrow;
    // An open chevron from (9, 6.5) to (14.5, 11) and back to (9, 15.5), centred on the badge's
    // middle row at 11.
    arrow.moveTo(9, 6.5);
    arrow.lineTo(14.5, 11);
    arrow.lineTo(9, 15.5);
    painter.setPen(
        QPen(Theme::current().colours().onStrip, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    return picture;
}

// An empty label that gets its whole look from the stylesheet, through the object name.
QLabel* stripLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

// The order matters: buildChoices creates cmdStart_, the checkboxes and the kind buttons, and
// buildTabs creates label6_ and label7_. All of them must exist before the Enter shortcuts and the
// tab chain below use them.
frmFirstScreen::frmFirstScreen(AppState& app, Platform& platform, QWidget* parent)
    : QWidget(parent), app_(app), platform_(platform) {
    setObjectName(QStringLiteral("frmFirstScreen"));
    // Without this attribute, a plain QWidget does not paint the stylesheet background given to
    // #frmFirstScreen.
    setAttribute(Qt::WA_StyledBackground);
    setThemedStyleSheet(*this, pageStyleSheet());

    auto* body = new QVBoxLayout;
    body->setContentsMargins(28, 14, 28, 16);
    body->setSpacing(12);
    body->addWidget(buildChoices(), 1);
    body->addWidget(buildTestimonials());

    // A thin strip-coloured bar closing the bottom of the page.
    auto* label10 = stripLabel("Label10", this);
    label10->setFixedHeight(6);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new HeaderStrip(app, platform, this));
    page->addWidget(buildTabs());
    page->addLayout(body, 1);
    page->addWidget(label10);

    // Start is the page's default button: Enter starts the chosen exam.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        // With this context, Enter starts an exam only while the focus is inside this page.
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, cmdStart_, &QPushButton::click);
    }

    // Reading order: the page tabs, the kind, the practice exam, Start, then the testimonials.
    const QList<QAbstractButton*> kinds = kinds_->buttons();
    std::vector<QWidget*> choices(kinds.begin(), kinds.end());
    // Every practice option joins the chain, including those still hidden or disabled.
    choices.insert(choices.end(), optTest_.begin(), optTest_.end());
    setTabChain({{label6_, label7_}, choices, {chkShuffle_, chkStudy_, cmdStart_, label5_}});

    applyCaptionWording(this);
    // The testimonials are content and keep their own wording.
    findChild<QLabel*>(QStringLiteral("Label3"))->setText(toQString(app.product.testimonial1));
    findChild<QLabel*>(QStringLiteral("Label4"))->setText(toQString(app.product.testimonial2));
    // All kinds end up enabled; the public method exists so the owner can enable them again later.
    enableTestChoices();
}

void frmFirstScreen::enableTestChoices() {
    // Only the kind buttons are touched; the practice choices and the checkboxes keep their own
    // states.
    for (QAbstractButton* option : kinds_->buttons()) option->setEnabled(true);
}

void frmFirstScreen::showPracticeChoice(int number) {
    // Numbers outside 1..kPracticeChoices are ignored. Showing a choice does not enable it, so the
    // last choice stays disabled as buildPracticeChoices left it.
    if (number >= 1 && number <= kPracticeChoices) optTest_[number - 1]->show();
}

void frmFirstScreen::setTipsNTricksShown(bool shown) { label7_->setVisible(shown); }

void frmFirstScreen::setRevisionNotesShown(bool shown) { label6_->setVisible(shown); }

// Ignoring the close keeps the page alive when something asks it to close.
void frmFirstScreen::closeEvent(QCloseEvent* event) {
    // The page goes only with the main window, which deletes it rather than closing it.
    event->ignore();
}

// Label1 is a plain label for the page shown now. Label6 only emits revisionNotesRequested for the
// owner, while Label7 opens the tips page itself. makeKeyboardReachable lets both labels take part
// in the tab chain.
QWidget* frmFirstScreen::buildTabs() {
    auto* tabs = new QWidget(this);
    auto* label1 = new QLabel(QStringLiteral("Mock Test"), tabs);
    label1->setObjectName(QStringLiteral("Label1"));
    label6_ = new ClickableLabel(QStringLiteral("Quick Revision Notes"), tabs);
    label6_->setObjectName(QStringLiteral("Label6"));
    label7_ = new ClickableLabel(QStringLiteral("Tips N Tricks"), tabs);
    label7_->setObjectName(QStringLiteral("Label7"));
    label6_->makeKeyboardReachable();
    label7_->makeKeyboardReachable();
    connect(label6_, &ClickableLabel::clicked, this, &frmFirstScreen::revisionNotesRequested);
    connect(label7_, &ClickableLabel::clicked, this, [this] { openPage(kTipsNTricksPage); });

    // A thin strip under the tab row, from which the strip-coloured tabs appear to rise.
    auto* label13 = stripLabel("Label13", tabs);
    label13->setFixedHeight(4);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(28, 14, 28, 0);
    row->setSpacing(6);
    row->addWidget(label1);
    row->addWidget(label6_);
    row->addWidget(label7_);
    row->addStretch();
    auto* column = new QVBoxLayout(tabs);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(row);
    column->addWidget(label13);
    return tabs;
}

QWidget* frmFirstScreen::buildChoices() {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("choicesCard"));

    auto* label2 = new QLabel(
        QStringLiteral("From the options below please select the test you want to take now:"),
        card);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(28);
    // The kinds column and the detail pane share spare width 2 to 5.
    columns->addWidget(buildKinds(), 2);
    columns->addWidget(buildDetails(), 5);

    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(28, 18, 28, 20);
    layout->setSpacing(14);
    layout->addWidget(label2);
    layout->addLayout(columns, 1);
    return card;
}

// kinds_ is exclusive by default, so checking one kind unchecks the last one. The bullet numbers
// 3..8 only name the picture labels, Image3 to Image8.
QWidget* frmFirstScreen::buildKinds() {
    auto* kindsColumn = new QWidget(this);
    kindsColumn->setObjectName(QStringLiteral("kindsColumn"));
    auto* kinds = new QVBoxLayout(kindsColumn);
    kinds->setContentsMargins(0, 0, 0, 0);
    kinds->setSpacing(6);
    kinds_ = new QButtonGroup(this);
    optTrial_ = addKind(kinds, 3, "optTrial", QStringLiteral("Trial"), kTrialDescription);
    optDiagnostic_ =
        addKind(kinds, 4, "optDiagnostic", QStringLiteral("Diagnostic"), kDiagnosticDescription);
    optPractice_ =
        addKind(kinds, 5, "optPractice", QStringLiteral("Practice"), kPracticeDescription);
    optCustomized_ =
        addKind(kinds, 6, "optCustomized", QStringLiteral("Customized"), kCustomizedDescription);
    optQuiz_ = addKind(kinds, 7, "optQuiz", QStringLiteral("Quiz"), kQuizDescription);
    optFinal_ = addKind(kinds, 8, "optFinal", QStringLiteral("Final"), kFinalDescription);
    kinds->addStretch();
    return kindsColumn;
}

// The pane beside the kinds: the chosen kind, what it offers, the practice exams and Start.
QWidget* frmFirstScreen::buildDetails() {
    auto* pane = new QFrame(this);
    pane->setObjectName(QStringLiteral("detailPane"));

    kindTitle_ = new QLabel(pane);
    kindTitle_->setObjectName(QStringLiteral("lblKindTitle"));
    // The title stays hidden until a kind is chosen; until then only kChooseHint shows.
    kindTitle_->hide();

    lblTestwise_ = new QLabel(kChooseHint, pane);
    lblTestwise_->setObjectName(QStringLiteral("lblTestwise"));
    lblTestwise_->setWordWrap(true);
    // Plain text, so a description is never read as markup.
    lblTestwise_->setTextFormat(Qt::PlainText);
    lblTestwise_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdStart_ = new QPushButton(QStringLiteral("&Start"), pane);
    cmdStart_->setObjectName(QStringLiteral("cmdStart"));
    cmdStart_->setDefault(true);
    cmdStart_->setCursor(Qt::PointingHandCursor);
    connect(cmdStart_, &QPushButton::clicked, this, &frmFirstScreen::cmdStart_Click);
    // The row is right-aligned: Shuffle, then Study mode, then Start.
    auto* startRow = new QHBoxLayout;
    startRow->addStretch();
    startRow->addWidget(buildShuffleChoice(pane));
    startRow->addWidget(buildStudyChoice(pane));
    startRow->addWidget(cmdStart_);

    auto* details = new QVBoxLayout(pane);
    details->setContentsMargins(26, 22, 26, 22);
    details->setSpacing(14);
    details->addWidget(kindTitle_);
    details->addWidget(lblTestwise_);
    details->addWidget(buildPracticeChoices());
    details->addStretch();
    details->addLayout(startRow);
    return pane;
}

QWidget* frmFirstScreen::buildTestimonials() {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("testimonialsCard"));
    // Label12 is a thin strip-coloured bar down the card's left side; Label3 and Label4 get their
    // text in the constructor.
    auto* label12 = stripLabel("Label12", card);
    label12->setFixedWidth(4);
    auto* label3 = stripLabel("Label3", card);
    label3->setTextFormat(Qt::PlainText);
    label3->setWordWrap(true);
    auto* label4 = stripLabel("Label4", card);
    label4->setTextFormat(Qt::PlainText);
    label5_ = new ClickableLabel(QStringLiteral("...more"), card);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->makeKeyboardReachable();
    connect(label5_, &ClickableLabel::clicked, this, [this] { openPage(kTestimonialsPage); });

    auto* source = new QHBoxLayout;
    source->addWidget(label4);
    source->addStretch();
    source->addWidget(label5_);
    auto* quote = new QVBoxLayout;
    quote->setSpacing(6);
    quote->addWidget(label3);
    quote->addLayout(source);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(0, 0, 22, 0);
    layout->setSpacing(18);
    layout->addWidget(label12);
    layout->addLayout(quote, 1);
    quote->setContentsMargins(0, 12, 0, 12);
    return card;
}

// The row widget takes its parent when it is added to the column layout. Clicking the bullet
// clicks the radio button. The lambda keeps its own copy of the description. Only toggled(true)
// acts, because the kind being unchecked also emits toggled(false).
QRadioButton* frmFirstScreen::addKind(QLayout* column, int bullet, const char* name,
                                      const QString& caption, const QString& description) {
    auto* row = new QWidget;
    auto* option = new QRadioButton(caption, row);
    option->setObjectName(QLatin1String(name));
    kinds_->addButton(option);
    auto* image = new ClickableLabel(QString(), row);
    image->setObjectName(QStringLiteral("Image%1").arg(bullet));
    image->setPixmap(bulletPicture(devicePixelRatioF()));
    connect(image, &ClickableLabel::clicked, option, &QRadioButton::click);
    connect(option, &QRadioButton::toggled, this, [this, option, description](bool checked) {
        if (checked) chooseKind(option, description);
    });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(image);
    layout->addWidget(option, 1);
    column->addWidget(row);
    return option;
}

// Button ids equal the practice numbers, so checkedId() gives the number directly, or -1 when none
// is checked. This group is separate from kinds_, so a practice choice stays checked while the
// kind changes.
QFrame* frmFirstScreen::buildPracticeChoices() {
    fraPracticeTest_ = new QFrame(this);
    fraPracticeTest_->setObjectName(QStringLiteral("fraPracticeTest"));
    practiceTests_ = new QButtonGroup(this);
    auto* grid = new QGridLayout(fraPracticeTest_);
    grid->setContentsMargins(4, 0, 0, 0);
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(2);
    for (int number = 1; number <= kPracticeChoices; ++number) {
        // The last choice carries the mock-exam caption; every other one is numbered.
        const QString caption = number == kPracticeChoices
                                    ? QStringLiteral("TKRV4M Mock Exam")
                                    : QStringLiteral("Practice Test %1").arg(number);
        auto* option = new QRadioButton(caption, fraPracticeTest_);
        option->setObjectName(QStringLiteral("optTest(%1)").arg(number));
        option->setVisible(number <= kPracticeChoicesShownAtFirst);
        practiceTests_->addButton(option, number);
        grid->addWidget(option, (number - 1) % kPracticeChoicesPerColumn,
                        (number - 1) / kPracticeChoicesPerColumn);
        optTest_[number - 1] = option;
    }
    // Spare width goes to column 2, which keeps the first two columns packed to the left.
    grid->setColumnStretch(2, 1);
    // The last choice starts disabled; nothing on this page enables it.
    optTest_[kPracticeChoices - 1]->setEnabled(false);
    // The frame stays hidden until chooseKind picks Practice.
    fraPracticeTest_->hide();
    return fraPracticeTest_;
}

QCheckBox* frmFirstScreen::buildStudyChoice(QWidget* parent) {
    chkStudy_ = new QCheckBox(QStringLiteral("Stud&y mode"), parent);
    chkStudy_->setObjectName(QStringLiteral("chkStudy"));
    chkStudy_->setToolTip(
        QStringLiteral("No clock; Check shows at once whether an answer is right, with the "
                       "correct answer and the explanation."));
    // The stored state is set before the toggled connection below, so loading it does not write it
    // back.
    chkStudy_->setChecked(AttemptSettings(platform_.settings).studyMode());
    // Study mode stays disabled until chooseKind picks a kind that allows it.
    chkStudy_->setEnabled(false);
    connect(chkStudy_, &QCheckBox::toggled, this,
            [this](bool on) { AttemptSettings(platform_.settings).setStudyMode(on); });
    return chkStudy_;
}

QCheckBox* frmFirstScreen::buildShuffleChoice(QWidget* parent) {
    chkShuffle_ = new QCheckBox(QStringLiteral("Shu&ffle"), parent);
    chkShuffle_->setObjectName(QStringLiteral("chkShuffle"));
    chkShuffle_->setToolTip(QStringLiteral(
        "Each attempt asks the questions, and the options within them, in a fresh order."));
    chkShuffle_->setEnabled(false);
    // clicked, unlike toggled, fires only on user action. The setChecked calls in chooseKind
    // therefore never overwrite the setting, and each click is saved under the current kind's key.
    connect(chkShuffle_, &QCheckBox::clicked, this,
            [this](bool on) { AttemptSettings(platform_.settings).setShuffles(shuffleKey(), on); });
    return chkShuffle_;
}

// Customized, Quiz and no choice at all give the empty key; chooseKind then disables Shuffle.
std::string_view frmFirstScreen::shuffleKey() const {
    if (optTrial_->isChecked()) return "Trial";
    if (optDiagnostic_->isChecked()) return "Diagnostic";
    if (optPractice_->isChecked()) return "Practice";
    if (optFinal_->isChecked()) return "Final";
    return {};
}

void frmFirstScreen::chooseKind(QRadioButton* option, const QString& description) {
    // Study mode applies only to Diagnostic, Practice and Customized. Disabling the box leaves its
    // checked state unchanged.
    chkStudy_->setEnabled(option == optDiagnostic_ || option == optPractice_ ||
                          option == optCustomized_);
    const std::string_view key = shuffleKey();
    chkShuffle_->setEnabled(!key.empty());
    // The box shows the saved choice for this kind. For example, if Trial saved true, choosing
    // Trial checks it; then choosing Quiz unchecks and disables it without saving anything.
    chkShuffle_->setChecked(!key.empty() && AttemptSettings(platform_.settings).shuffles(key));
    kindTitle_->setText(option->text());
    kindTitle_->show();
    lblTestwise_->setText(description);
    const bool practice = option == optPractice_;
    fraPracticeTest_->setVisible(practice);
    // The first practice choice takes the focus, so a keyboard user can pick a test straight away.
    if (practice) optTest_[0]->setFocus();
}

// The kinds are tested in a fixed order, and a practice number is emitted only when no other kind
// is checked. If Practice is chosen with no test picked, checkedId() is -1 and nothing is emitted.
// The bank is reloaded even in that case.
void frmFirstScreen::cmdStart_Click() {
    // Every start reads the answer bank afresh; one that cannot be used starts nothing.
    if (!reloadAnswerBank(app_, platform_)) return;
    if (optTrial_->isChecked()) {
        emit trialRequested();
    } else if (optDiagnostic_->isChecked()) {
        emit diagnosticRequested();
    } else if (optCustomized_->isChecked()) {
        emit customizedRequested();
    } else if (optQuiz_->isChecked()) {
        emit quizRequested();
    } else if (optFinal_->isChecked()) {
        emit finalRequested();
    } else if (practiceTests_->checkedId() > 0) {
        emit practiceRequested(practiceTests_->checkedId());
    }
}

// The page path is taken relative to the application folder and handed to the platform shell to
// open.
void frmFirstScreen::openPage(std::string_view page) {
    openWithShell(platform_.shell, app_.folder.resolve(page).string());
}

}  // namespace quarnell
