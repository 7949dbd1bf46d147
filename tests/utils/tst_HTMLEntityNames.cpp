/*
 * Checks HTMLEntityNames::decode, which turns a fixed set of named references into characters and
 * leaves other text as it was. One test goes through the whole list of names and takes the
 * expected characters from Qt's HTML parser, so that no second table has to be kept by hand. The
 * other test pins the limits with whole texts: letter case, the closing semicolon, numeric
 * references, names outside the set, and a single pass over the text. A name added to the decoder
 * belongs in kDecodedNames too, and the count there must follow.
 */
#include "utils/HTMLEntityNames.h"

#include <QTest>
#include <QTextDocumentFragment>

using namespace lumeth;

namespace {

// The names that comments may hold, as the question service writes them.
const QStringList kDecodedNames = {
    "quot",   "apos",   "lt",     "gt",     "nbsp",   "iexcl",  "ordf",   "laquo",  "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14",
    "frac12", "frac34", "iquest", "times",  "divide", "Agrave", "Aacute", "Acirc",  "Atilde", "Auml",
    "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave", "Iacute", "Icirc",
    "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",   "Oslash", "Ugrave",
    "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute", "acirc",  "atilde",
    "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute",
    "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "oslash",
    "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",   "ldquo",  "rdquo"};

// The character that HTML gives a name, read from Qt's own HTML parser.
QString standardCharacter(const QString& name) {
    // The name is wrapped as a full reference, so deg is parsed from &deg; and comes back as the
    // degree sign.
    return QTextDocumentFragment::fromHtml(u'&' + name + u';').toPlainText();
}

} // namespace

class tst_HTMLEntityNames : public QObject {
    Q_OBJECT

private slots:
    void everyNameGivesItsCharacter_data();
    void everyNameGivesItsCharacter();
    void texts_data();
    void texts();
};

void tst_HTMLEntityNames::everyNameGivesItsCharacter_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("character");
    // Pins the length of the list, so that a name lost or added by accident fails here before a
    // row is made.
    QCOMPARE(kDecodedNames.size(), 89);
    for (const QString& name : kDecodedNames) {
        QString character = standardCharacter(name);
        // The three that the app writes plainly rather than as HTML has them.
        if (name == u"nbsp")
            character = QStringLiteral(" ");
        else if (name == u"ldquo" || name == u"rdquo")
            character = QStringLiteral("\"");
        QTest::newRow(qPrintable(name)) << name << character;
    }
}

void tst_HTMLEntityNames::everyNameGivesItsCharacter() {
    QFETCH(QString, name);
    QFETCH(QString, character);
    // Guards the expected value itself: a name that Qt's parser left undecoded would come back as
    // several characters, and the comparison below would then ask for the wrong text.
    QCOMPARE(character.size(), 1);
    QVERIFY(character != u"&");
    // The reference stands twice in the text, so a decoder that replaced just the first would
    // fail. For deg, x&deg;y&deg; must become x°y°.
    QCOMPARE(HTMLEntityNames::decode(QStringLiteral("x&%1;y&%1;").arg(name)),
             QStringLiteral("x%1y%1").arg(character));
}

void tst_HTMLEntityNames::texts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("acute capital") << "&Aacute;rbol" << "\u00C1rbol";
    // Case carries meaning in these names, as Aacute and aacute are two letters, so the decoder
    // must not fold case to find a match.
    QTest::newRow("name in capitals stays") << "&AACUTE;rbol" << "&AACUTE;rbol";
    QTest::newRow("first letter changed stays") << "&Times; &Quot;" << "&Times; &Quot;";
    QTest::newRow("nbsp is a plain space") << "two&nbsp;words" << "two words";
    QTest::newRow("curly quotes are straight") << "&ldquo;quoted&rdquo;" << "\"quoted\"";
    QTest::newRow("slashed o, both cases") << "&oslash; &Oslash;" << "\u00F8 \u00D8";
    QTest::newRow("apostrophe as in XML") << "it&apos;s" << "it's";
    QTest::newRow("no closing semicolon") << "&eacute &lt b" << "&eacute &lt b";
    QTest::newRow("amp stays") << "R&amp;D" << "R&amp;D";
    // The text holds lt; but the ampersand belongs to amp, which is not decoded. Were it decoded
    // first, a second look would turn the rest into a tag that the writer had escaped.
    QTest::newRow("escaped ampersand before lt stays") << "&amp;lt;b&amp;gt;" << "&amp;lt;b&amp;gt;";
    QTest::newRow("escaped tag becomes a tag") << "do &lt;b&gt;not&lt;/b&gt; cancel" << "do <b>not</b> cancel";
    QTest::newRow("numeric decimal stays") << "x&#8319; &#233;" << "x&#8319; &#233;";
    QTest::newRow("numeric hex stays") << "&#x00E9;&#X41;" << "&#x00E9;&#X41;";
    for (const char* name :
         {"cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "not", "shy", "reg", "macr", "para"}) {
        // These names are standard HTML too, but lie outside the decoder's set, so the expected
        // text is the input itself.
        const QString reference = u'&' + QLatin1String(name) + u';';
        QTest::newRow(qPrintable(QStringLiteral("latin-1 %1 stays").arg(QLatin1String(name))))
            << reference << reference;
    }
    QTest::newRow("other names stay") << "&euro; &minus; &Omega; &rarr;" << "&euro; &minus; &Omega; &rarr;";
    // The first reference stays whole because it begins with amp; the second becomes one quote.
    // The result is not read again.
    QTest::newRow("decoded once") << "&amp;quot;&quot;" << "&amp;quot;\"";
    QTest::newRow("a decoded character never starts a reference") << "&lt;&gt;&lt;" << "<><";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("no reference") << "plain text" << "plain text";
    // An ampersand and a later semicolon are not enough: the text between them must be a known
    // name.
    QTest::newRow("a lone ampersand") << "A & B; C" << "A & B; C";
}

void tst_HTMLEntityNames::texts() {
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(HTMLEntityNames::decode(text), decoded);
}

// Qt's rich text classes work with fonts, so this test runs under the application object that the
// macro makes.
QTEST_MAIN(tst_HTMLEntityNames)
#include "tst_HTMLEntityNames.moc"
