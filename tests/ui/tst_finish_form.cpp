// The finish dialog: what it says after each kind of run and how it closes.

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/common/BevelPanel.h"
#include "ui/form/FinishForm.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Reads the colour the palette gives for the label's text, not drawn pixels.
QColor TextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class FinishDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { UseProgramStyle(); }

    void thePanelSaysHowTheRunEnded_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("converged") << int(fluvane::SolveOutcome::Converged)
                                   << "Calculation is successfully finished !" << QColor(Qt::blue);
        QTest::newRow("gave up") << int(fluvane::SolveOutcome::NotConverged)
                                 << "Finished without convergence !" << QColor(Qt::red);
    }

    // Shown after the other kind of run first, so a text left from before shows up.
    void thePanelSaysHowTheRunEnded() {
        QFETCH(int, outcome);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        TFinishForm finish([] {});
        const auto other = outcome == int(fluvane::SolveOutcome::Converged) ? fluvane::SolveOutcome::NotConverged
                                                                           : fluvane::SolveOutcome::Converged;
        // The first showing is closed the moment it opens; it only leaves the other outcome's text
        // behind.
        WhenModalOpens([&](QWidget*) { finish.BitBtn1->click(); });
        finish.ShowModal(other);

        QString shownText;
        QColor shownColor;
        QWidget* focus = nullptr;
        // Reads the label, colour and focus while the dialog is modal, then clicks OK so ShowModal
        // returns.
        WhenModalOpens([&](QWidget*) {
            shownText = finish.Label1->text();
            shownColor = TextColor(finish.Label1);
            focus = finish.focusWidget();
            finish.BitBtn1->click();
        });
        finish.ShowModal(fluvane::SolveOutcome(outcome));
        QCOMPARE(shownText, text);
        QCOMPARE(shownColor, color);
        // The focus starts on OK, which is why Enter in a later test closes through it.
        QCOMPARE(focus, finish.BitBtn1);
        // The label's right edge must not pass the panel's, so the longer message is not cut off.
        QVERIFY(finish.Label1->x() + finish.Label1->width() <= finish.Panel1->width());
    }

    void captionAndFixedTexts() {
        TFinishForm finish([] {});
        QCOMPARE(finish.windowTitle(), QStringLiteral("Finsh"));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(finish.size(), QSize(334, 205));
        QCOMPARE(finish.minimumSize(), finish.maximumSize());
        QCOMPARE(finish.Label4->text(), QStringLiteral("Fluvane (Ver. 1.0)"));
        QCOMPARE(TextColor(finish.Label4), QColor(Qt::red));
        QCOMPARE(finish.Label2->text(), QStringLiteral("2008.6.10"));
        QCOMPARE(TextColor(finish.Label2), QColor(Qt::black));
    }

    void howItClosesDecidesWhetherTheListIsRefreshed_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("refreshes");
        // OK and Enter each refresh the list once; the close box closes without a refresh.
        QTest::newRow("OK clicked") << "click" << 1;
        QTest::newRow("Enter") << "enter" << 1;
        QTest::newRow("close box") << "close" << 0;
    }

    void howItClosesDecidesWhetherTheListIsRefreshed() {
        QFETCH(QString, how);
        QFETCH(int, refreshes);
        int refreshed = 0;
        bool openWhileRefreshing = true;
        TFinishForm* shown = nullptr;
        // The callback reaches the dialog through shown, which is set right after construction. It
        // is first called only once the dialog is showing.
        TFinishForm finish([&] {
            ++refreshed;
            // The list is read while the dialog still stands, so a failure to
            // read it is reported before the run is over.
            openWhileRefreshing = openWhileRefreshing && shown->isVisible();
        });
        shown = &finish;
        WhenModalOpens([&](QWidget* modal) {
            if (how == "click") QTest::mouseClick(finish.BitBtn1, Qt::LeftButton);
            // Enter goes to the focused widget, which starts as OK.
            if (how == "enter") QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
            if (how == "close") modal->close();
        });
        finish.ShowModal(fluvane::SolveOutcome::Converged);
        QVERIFY(!finish.isVisible());
        QCOMPARE(refreshed, refreshes);
        QVERIFY(openWhileRefreshing);
    }

    void escapeDoesNotCloseIt() {
        int refreshed = 0;
        TFinishForm finish([&refreshed] { ++refreshed; });
        bool stillOpen = false;
        WhenModalOpens([&](QWidget* modal) {
            // Escape is sent first, the visibility is read at once, and OK then ends the modal
            // loop so ShowModal returns.
            QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
            stillOpen = finish.isVisible();
            finish.BitBtn1->click();
        });
        finish.ShowModal(fluvane::SolveOutcome::Converged);
        QVERIFY(stillOpen);
    }
};

QTEST_MAIN(FinishDialog)
#include "tst_finish_form.moc"
