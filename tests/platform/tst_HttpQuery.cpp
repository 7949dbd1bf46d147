/*
 * Checks how parameter values become query text and how they are joined to an address. The
 * functions are pure, so each test is a table of inputs and exact expected strings.
 */
#include "platform/net/HttpQuery.h"

#include <QTest>

using lumeth::HttpParameters;
namespace HttpQuery = lumeth::HttpQuery;

class tst_HttpQuery : public QObject {
    Q_OBJECT

private slots:
    void encodeValue_data();
    void encodeValue();
    void withQuery_data();
    void withQuery();
};

// Text is percent-encoded byte by byte in UTF-8, so "í" becomes the two escapes %C3%AD, while
// numbers are written as whole numbers without an exponent.
void tst_HttpQuery::encodeValue_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("unreserved stay") << QVariant("aZ09-._~") << "aZ09-._~";
    QTest::newRow("blank") << QVariant("right triangle.png") << "right%20triangle.png";
    QTest::newRow("ampersand") << QVariant("HIST&GEO") << "HIST%26GEO";
    QTest::newRow("query delimiters") << QVariant("a=b+c?d#e/f") << "a%3Db%2Bc%3Fd%23e%2Ff";
    QTest::newRow("percent sign") << QVariant("100%") << "100%25";
    QTest::newRow("non-ASCII as UTF-8") << QVariant(QString::fromUtf8("Física")) << "F%C3%ADsica";
    QTest::newRow("empty text") << QVariant(QString("")) << "";
    QTest::newRow("whole real") << QVariant(50.0) << "50";
    QTest::newRow("integer") << QVariant(3) << "3";
    // Larger than 32 bits can hold, so a conversion through int would change the digits.
    QTest::newRow("large id") << QVariant(qint64(1234567890123)) << "1234567890123";
    // Fractions are rounded, not cut off: 36.6 gives 37 where truncation would give 36.
    QTest::newRow("real with fraction rounds") << QVariant(36.6) << "37";
    // The variant's type decides, not its look: a string of digits keeps its leading zeros.
    QTest::newRow("digits as text stay text") << QVariant("007") << "007";
}

void tst_HttpQuery::encodeValue() {
    QFETCH(QVariant, value);
    QFETCH(QString, encoded);

    QCOMPARE(HttpQuery::encodeValue(value), encoded);
}

// Names may repeat and their order counts, so the two asignatura entries must both appear, in the
// order given. An empty list leaves the address without a trailing "?".
void tst_HttpQuery::withQuery_data() {
    QTest::addColumn<HttpParameters>("parameters");
    QTest::addColumn<QString>("url");

    const QString base = "http://127.0.0.1:8750/kovda/DruvelDemo";
    QTest::newRow("no parameters, no question mark") << HttpParameters{} << base;
    QTest::newRow("one parameter") << HttpParameters{{"id", 112.0}} << base + "?id=112";
    QTest::newRow("repeated names in order")
        << HttpParameters{{"nPreguntas", 50},
                          {"dificultad", 2},
                          {"asignatura", "MAT"},
                          {"asignatura", "HIST&GEO"}}
        << base + "?nPreguntas=50&dificultad=2&asignatura=MAT&asignatura=HIST%26GEO";
}

void tst_HttpQuery::withQuery() {
    QFETCH(HttpParameters, parameters);
    QFETCH(QString, url);

    QCOMPARE(HttpQuery::withQuery("http://127.0.0.1:8750/kovda/DruvelDemo", parameters), url);
}

// No application object is needed, since nothing here uses an event loop.
QTEST_APPLESS_MAIN(tst_HttpQuery)
#include "tst_HttpQuery.moc"
