/*
 * Builds the fixed-size finish dialog by hand, at absolute pixel positions, and ties its OK button
 * to a callback that refreshes the file list. ShowModal sets the outcome message, centres the
 * dialog on the primary screen and runs it modally. OK calls the callback before accepting, while
 * the close box only closes the dialog. Escape is swallowed.
 */
#include "ui/form/FinishForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "ui/common/BevelPanel.h"
#include "ui/common/BlackText.h"
#include "ui/common/Fonts.h"
#include "ui/common/Icons.h"
#include "ui/common/Palette.h"

namespace {

// The controls are placed by absolute coordinates inside this size, which setFixedSize keeps.
constexpr QSize kClientSize(334, 205);
constexpr int kButtonPictureSize = 20;

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

QLabel* AddLabel(QWidget* parent, const QString& text, int pixelSize, const QColor& color,
                 QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setFont(TahomaFont(pixelSize));
    UseReadableTone(label, QPalette::WindowText, color);
    label->move(at);
    // Sizes the label to its text in the font just set; it is needed again whenever the text
    // changes.
    label->adjustSize();
    return label;
}

}  // namespace

TFinishForm::TFinishForm(std::function<void()> refreshFileList)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      refreshFileList_(std::move(refreshFileList)) {
    setObjectName(QStringLiteral("FinishForm"));
    setWindowTitle(QStringLiteral("Finsh"));
    setWindowIcon(WindowIcon());
    setFixedSize(kClientSize);
    CreateControls();
    connect(BitBtn1, &QPushButton::clicked, this, &TFinishForm::BitBtn1Click);
}

void TFinishForm::CreateControls() {
    Panel1 = new TBevelPanel(TBevel::Raised, TBevel::None, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(24, 16, 289, 49);
    // Starts empty; ShowOutcome fills it just below.
    Label1 = AddLabel(Panel1, QString(), 15, kBlue, {26, 16});
    Label1->setObjectName(QStringLiteral("Label1"));
    Label4 = AddLabel(this, QStringLiteral("Fluvane (Ver. 1.0)"), 13, kRed, {70, 80});
    Label4->setObjectName(QStringLiteral("Label4"));
    Label2 = new QLabel(QStringLiteral("2008.6.10"), this);
    Label2->setFont(TahomaFont(13));
    Label2->move(129, 133);
    Label2->adjustSize();
    Label2->setObjectName(QStringLiteral("Label2"));
    UseBlackTextWhileReadable(Label2, QPalette::WindowText);

    BitBtn1 = new QPushButton(SharpIcon(CheckMarkPicture, kButtonPictureSize),
                              QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIconSize(QSize(kButtonPictureSize, kButtonPictureSize));
    BitBtn1->setFont(TahomaFont(13));
    BitBtn1->setGeometry(120, 159, 81, 34);
    BitBtn1->setDefault(true);
    // Gives the label a message and a colour even if the dialog is shown without ShowModal.
    ShowOutcome(fluvane::SolveOutcome::Converged);
}

// A run that gave up must not be reported as a success.
void TFinishForm::ShowOutcome(fluvane::SolveOutcome outcome) {
    const bool converged = outcome == fluvane::SolveOutcome::Converged;
    Label1->setText(converged ? QStringLiteral("Calculation is successfully finished !")
                              : QStringLiteral("Finished without convergence !"));
    // Calling UseReadableTone again replaces the earlier colour, so the dialog can be reused
    // across runs with different outcomes.
    UseReadableTone(Label1, QPalette::WindowText, converged ? kBlue : kRed);
    Label1->adjustSize();
}

void TFinishForm::ShowModal(fluvane::SolveOutcome outcome) {
    ShowOutcome(outcome);
    // primaryScreen can be null when no screen is present, and then the position is left as it is.
    // alignedRect centres the size in the area not taken by panels.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, kClientSize,
                                        screen->availableGeometry()));
    BitBtn1->setFocus();
    exec();
}

void TFinishForm::BitBtn1Click() {
    // The callback may be empty, and calling an empty std::function throws, so it is checked
    // first.
    if (refreshFileList_) refreshFileList_();
    accept();
}

// The dialog has no Cancel button, so Esc closes nothing; Enter is left to the
// default button.
void TFinishForm::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handler would reject the dialog on Escape; accepting the event here ends it
    // without closing anything.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
