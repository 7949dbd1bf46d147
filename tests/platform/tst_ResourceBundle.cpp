/*
 * Checks how bundle texts are looked up and filled in, and that the sources name no key a bundle
 * lacks. The look-up tests run rows against a small test bundle and the app's own "pravik" bundle.
 * The key check reads the .h and .cpp files under src, pulls literal keys out with keysUsed() and
 * asks ResourceBundle::contains() for each. Since that check is only as good as the scanner,
 * keysFound() tests keysUsed() on short snippets of source.
 */
#include "platform/i18n/ResourceBundle.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using lumeth::ResourceBundle;

namespace {

// One use of a key in a source. The equality operator lets QCOMPARE compare whole lists of them.
struct KeyUse {
    QString bundle;
    QString key;
    friend bool operator==(const KeyUse&, const KeyUse&) = default;
};

// Every bundle key that a source names: literal keys of ResourceBundle::text, literal keys of
// uiText and keys marked with QT_TRID_NOOP (both of which belong to "pravik").
QList<KeyUse> keysUsed(const QString& source) {
    // Both arguments must be string literals. The \s* parts also match line breaks, so a call
    // spread over several lines is found. This is a plain text search, so a call inside a comment
    // counts too.
    static const QRegularExpression lookUp(
        QStringLiteral("ResourceBundle::(?:text|contains)\\(\\s*\"([^\"]+)\"\\s*,\\s*\"([^\"]+)\""));
    // Takes the key bare or wrapped in QStringLiteral. The match ends at the key's closing quote,
    // so whatever parameters follow do not matter.
    static const QRegularExpression appLookUp(
        QStringLiteral("\\buiText\\(\\s*(?:QStringLiteral\\(\\s*)?\"([^\"]+)\""));
    // A key passed on through a constant or variable escapes the two patterns above; marking its
    // literal this way brings it into the check.
    static const QRegularExpression marked(QStringLiteral("QT_TRID_NOOP\\(\\s*\"([^\"]+)\"\\s*\\)"));
    // Uses are grouped by pattern, not by their place in the source, and a key used twice is
    // listed twice. An expected list with several forms has to follow that grouping.
    QList<KeyUse> uses;
    for (const QRegularExpressionMatch& match : lookUp.globalMatch(source))
        uses.append({match.captured(1), match.captured(2)});
    for (const QRegularExpressionMatch& match : appLookUp.globalMatch(source))
        uses.append({QStringLiteral("pravik"), match.captured(1)});
    for (const QRegularExpressionMatch& match : marked.globalMatch(source))
        uses.append({QStringLiteral("pravik"), match.captured(1)});
    return uses;
}

} // namespace

// Needed for the QList<KeyUse> column; it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(KeyUse)

class tst_ResourceBundle : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void pravikBundleLoads();
    void keysFound_data();
    void keysFound();
    void everyKeyInUseExists();
};

void tst_ResourceBundle::text_data() {
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no parameters") << "testbundle"
                                   << "test.plain" << QStringList{} << "No parameters";
    QTest::newRow("one parameter") << "testbundle"
                                   << "test.one" << QStringList{"Ana"} << "Hello Ana!";
    QTest::newRow("positions, not order, repeated")
        << "testbundle"
        << "test.two" << QStringList{"a", "b"} << "b before a, a again";
    // Parameter 0 is itself the text "{1}". Filling in one parameter after the other would turn it
    // into "x"; the expected result keeps it, so inserted text must not be scanned again.
    QTest::newRow("a parameter is not expanded again")
        << "testbundle"
        << "test.two" << QStringList{"{1}", "x"} << "x before {1}, {1} again";
    QTest::newRow("a placeholder without parameter stays")
        << "testbundle"
        << "test.two" << QStringList{"a"} << "{1} before a, a again";
    // All of these come back unchanged although two parameters are given: empty braces, a letter,
    // digits with a letter, a minus sign, a non-ASCII digit, a number too large for a 32-bit int
    // and a brace that is never closed.
    QTest::newRow("only braces around ASCII digits are placeholders")
        << "testbundle"
        << "test.notplaceholders" << QStringList{"A", "B"}
        << QString::fromUtf8("{} {x} {1a} {-1} {\u0663} {99999999999} {0");
    QTest::newRow("braces around a placeholder, placeholders side by side")
        << "testbundle"
        << "test.adjacent" << QStringList{"A", "B"} << "{A} ABA";
    QTest::newRow("extra parameters ignored") << "testbundle"
                                              << "test.one" << QStringList{"A", "B"} << "Hello A!";
    QTest::newRow("missing key: empty, not the key") << "testbundle"
                                                     << "test.none" << QStringList{} << "";
    QTest::newRow("missing bundle: empty") << "nobundle"
                                           << "test.plain" << QStringList{} << "";
}

void tst_ResourceBundle::text() {
    QFETCH(QString, bundle);
    QFETCH(QString, key);
    QFETCH(QStringList, params);
    QFETCH(QString, expected);

    // Expected warnings have to be announced before the call that logs them. The missing bundle
    // row announces two, this one and the one about the missing text, because its expected text is
    // empty as well.
    if (bundle == "nobundle")
        QTest::ignoreMessage(QtWarningMsg, "ResourceBundle: no bundle \"nobundle\"");
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ResourceBundle: no text "));
    QCOMPARE(ResourceBundle::text(bundle, key, params), expected);
}

void tst_ResourceBundle::pravikBundleLoads() {
    const QString text = ResourceBundle::text("pravik", "finishalert.questionsremaining", {"7"});
    QVERIFY2(text.contains("7") && !text.contains("{0}"), qPrintable(text));
    // The app's own lookup reads this bundle.
    QCOMPARE(lumeth::uiText("finishalert.questionsremaining", {"7"}), text);
}

void tst_ResourceBundle::keysFound_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<KeyUse>>("expected");

    QTest::newRow("literal look-up") << "label->setText(ResourceBundle::text(\"pravik\", \"menu.logout\"));"
                                     << QList<KeyUse>{{"pravik", "menu.logout"}};
    QTest::newRow("look-up with parameters across lines")
        << "ResourceBundle::text(\n    \"pravik\",\n    \"finishalert.questionsremaining\", {n})"
        << QList<KeyUse>{{"pravik", "finishalert.questionsremaining"}};
    QTest::newRow("marked key") << "static constexpr auto LOW = QT_TRID_NOOP(\"difficultyLow\");"
                                << QList<KeyUse>{{"pravik", "difficultyLow"}};
    QTest::newRow("key in a variable is not a literal")
        << "ResourceBundle::text(\"pravik\", Constants::OPTION_LOG_OUT)" << QList<KeyUse>{};
    QTest::newRow("app look-up") << "m_loginButton->setLabel(uiText(\"login.signin\"));"
                                 << QList<KeyUse>{{"pravik", "login.signin"}};
    QTest::newRow("app look-up of a literal string with parameters")
        << "uiText(QStringLiteral(\"config.numQuestionsValue\"), {n})"
        << QList<KeyUse>{{"pravik", "config.numQuestionsValue"}};
    QTest::newRow("app look-up of a key in a variable") << "uiText(kTitle, {n})" << QList<KeyUse>{};
}

void tst_ResourceBundle::keysFound() {
    QFETCH(QString, source);
    QFETCH(QList<KeyUse>, expected);
    QCOMPARE(keysUsed(source), expected);
}

void tst_ResourceBundle::everyKeyInUseExists() {
    QStringList missing;
    // LUMETH_SOURCE_DIR has to be a string literal, as it is joined with "/src" at compile time.
    QDirIterator files(QStringLiteral(LUMETH_SOURCE_DIR "/src"), {"*.h", "*.cpp"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const KeyUse& use : keysUsed(QString::fromUtf8(file.readAll()))) {
            // Misses are collected rather than failing at the first, so one run names each missing
            // key with its file and bundle.
            if (!ResourceBundle::contains(use.bundle, use.key))
                missing << QString("%1: %2 in %3").arg(file.fileName(), use.key, use.bundle);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
}

QTEST_APPLESS_MAIN(tst_ResourceBundle)
#include "tst_ResourceBundle.moc"
