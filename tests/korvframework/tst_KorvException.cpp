#include "korvframework/exception/KorvException.h"

#include <QTest>

#include <optional>

using lumeth::KorvException;

class tst_KorvException : public QObject {
    Q_OBJECT

private slots:
    void message_data();
    void message();
};

void tst_KorvException::message_data() {
    QTest::addColumn<QString>("messageTemplate");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message"); // what() of the exception built for the row

    const auto row = [](const char* name, const QString& messageTemplate, const QString& expected,
                        const KorvException& exception) {
        const std::exception& standard = exception;
        QTest::newRow(name) << messageTemplate << expected << QString::fromUtf8(standard.what());
    };
    const QString refNull = KorvException::COMMAND_REF_NULL;
    const QString notFound = KorvException::COMMAND_NOT_FOUND;
    const QString implement = KorvException::COMMAND_SHOULD_IMPLEMENT_ICOMMAND;
    const QString container = KorvException::MAIN_CONTAINER_NEEDED;

    row("no argument: the template twice", refNull,
        "The 'commandRef' argument cannot be null: The 'commandRef' argument cannot be null",
        KorvException(refNull));
    row("misspelt template kept", container, "Main cointainer cannot be null: Main cointainer cannot be null",
        KorvException(container));
    row("one argument fills the placeholder", notFound,
        "Command not found for {0}: Command not found for modifyView",
        KorvException(notFound, QStringLiteral("modifyView")));
    row("several arguments joined by comma", notFound,
        "Command not found for {0}: Command not found for a,7,true", KorvException(notFound, "a", 7, true));
    row("absent arguments give empty texts", notFound, "Command not found for {0}: Command not found for ,x,",
        KorvException(notFound, nullptr, std::optional<QString>("x"), std::optional<int>()));
    row("template without placeholder ignores arguments", implement,
        "Command should implement ICommand interface: Command should implement ICommand interface",
        KorvException(implement, QStringLiteral("SomeClass")));
}

void tst_KorvException::message() {
    QFETCH(QString, messageTemplate);
    QFETCH(QString, expected);
    QFETCH(QString, message);

    QVERIFY(expected.startsWith(messageTemplate + ": "));
    QCOMPARE(message, expected);
}

QTEST_APPLESS_MAIN(tst_KorvException)
#include "tst_KorvException.moc"
