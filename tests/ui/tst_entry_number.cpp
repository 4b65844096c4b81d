// Numbers typed into entry fields, read as a run stores them: the program's
// decimal separator, blanks around the number, an exponent; a text that is
// no number, or too large for a double, is named in the run's message.

#include <QTest>
#include <limits>

#include "textfiles/DecimalSeparator.h"
#include "ui/common/EntryNumber.h"

namespace {

// The exact overflow message a run gives. Every row that expects it compares it whole, so its
// wording and the wording ReadEntryNumber returns must stay the same.
const QString kOverflow = QStringLiteral("浮動小数点数のオーバーフロー");

// Puts the refused text inside the not-a-number message. The "empty" row expects the message even
// when nothing stands between the quotes.
QString NotANumber(const QString& text) { return QStringLiteral("'%1' は浮動小数点数ではありません").arg(text); }

// Sets the program's decimal separator for one test and puts back the one before.
class TSeparatorForTest {
public:
    // Reads the separator in force before setting the new one, so the destructor puts it back even
    // when a QCOMPARE leaves the test slot early.
    explicit TSeparatorForTest(char separator) : before_(fluvane::ProgramDecimalSeparator()) {
        fluvane::SetProgramDecimalSeparator(separator);
    }
    ~TSeparatorForTest() { fluvane::SetProgramDecimalSeparator(before_); }

private:
    char before_;
};

}  // namespace

class EntryNumber : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the separator in force, the typed text, the value expected and the problem
    // expected. An empty problem means the text must read as a number, and every row with a
    // problem expects 0.0.
    void readsTheNumberOrNamesTheProblem_data() {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("problem");
        const QChar point(u'.'), comma(u',');
        QTest::newRow("decimal") << point << "1.5" << 1.5 << QString();
        QTest::newRow("blanks around, minus") << point << "  -2.25  " << -2.25 << QString();
        QTest::newRow("plus and exponent") << point << "+3e2" << 300.0 << QString();
        QTest::newRow("upper-case exponent") << point << "25E-2" << 0.25 << QString();
        QTest::newRow("no whole part") << point << ".125" << 0.125 << QString();
        QTest::newRow("no fraction digits") << point << "7." << 7.0 << QString();
        // 1e308 still fits in a double, but 1e309 and -2e308 do not, so both signs must report
        // overflow rather than give an infinity.
        QTest::newRow("largest decade a double holds") << point << "1e308" << 1e308 << QString();
        QTest::newRow("too large for a double") << point << "1e309" << 0.0 << kOverflow;
        QTest::newRow("too large, negative") << point << "-2e308" << 0.0 << kOverflow;
        // 1e-310 lies below the normal range yet still reads as that literal. 1e-400 falls to 0.0
        // with no problem, so underflow, unlike overflow, is not refused.
        QTest::newRow("below the normal range") << point << "1e-310" << 1e-310 << QString();
        QTest::newRow("below every double") << point << "1e-400" << 0.0 << QString();
        QTest::newRow("empty") << point << "" << 0.0 << NotANumber("");
        QTest::newRow("letters") << point << "abc" << 0.0 << NotANumber("abc");
        QTest::newRow("infinity spelt out") << point << "inf" << 0.0 << NotANumber("inf");
        // Only the blanks around a number are skipped; a blank inside it refuses the whole text.
        QTest::newRow("thousands separated by a blank") << point << "1 000" << 0.0 << NotANumber("1 000");
        // A leading tab is not taken as a blank, so the text is refused.
        QTest::newRow("a tab is no blank") << point << "\t1" << 0.0 << NotANumber("\t1");
        QTest::newRow("comma with a decimal point") << point << "1,5" << 0.0 << NotANumber("1,5");
        // The message repeats the whole text as typed.
        QTest::newRow("non-ASCII text named whole") << point << "½" << 0.0 << NotANumber("½");
        QTest::newRow("comma as the separator") << comma << "1,5" << 1.5 << QString();
        QTest::newRow("point with a decimal comma") << comma << "1.5" << 0.0 << NotANumber("1.5");
    }

    void readsTheNumberOrNamesTheProblem() {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(QString, problem);
        // Narrows the QChar to char through its UTF-16 code, which is enough for '.' and ','. The
        // guard lives to the end of the slot, so ReadEntryNumber sees the row's separator.
        TSeparatorForTest separatorForTest(char(separator.unicode()));
        const TEntryNumber number = ReadEntryNumber(text);
        QCOMPARE(number.problem, problem);
        // IsNumber must agree with an empty problem text, so the two cannot disagree.
        QCOMPARE(number.IsNumber(), problem.isEmpty());
        // The value is checked for refused texts too, where it must be 0.0.
        QCOMPARE(number.value, value);
    }
};

QTEST_MAIN(EntryNumber)
#include "tst_entry_number.moc"
