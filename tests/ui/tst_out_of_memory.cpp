// Memory that cannot be had, inside a handler of the window: the error box says
// so in plain words instead of showing the exception's name.

#include <QTest>
#include <new>

#include "tests/ui/UiTestSupport.h"

namespace {

class TNoMemoryChooser : public TDataFileChooser {
public:
    std::optional<QString> ChooseDataFile(const QString&) override { throw std::bad_alloc(); }
};

}  // namespace

class OutOfMemory : public QObject {
    Q_OBJECT
private slots:
    void isShownInPlainWords() {
        TScratchDirectory scratch;
        TRecordedMessages messages;
        TNoMemoryChooser chooser;
        TForm1 form{messages, chooser};
        form.BitBtn3Click();
        QCOMPARE(messages.errors,
                 QStringList{"Out of memory: the system could not give the program the memory it needs."});
        QVERIFY(messages.messages.isEmpty());
    }
};

QTEST_MAIN(OutOfMemory)
#include "tst_out_of_memory.moc"
