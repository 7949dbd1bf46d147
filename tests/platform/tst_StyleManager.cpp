/*
 * Checks which declaration wins when a style property is looked up, how raw values turn into
 * colours and fonts, and when a client is told of a change. The lookup, font and signal tests
 * share m_sheet, which init() fills, and reach it directly or through StyleClient objects given
 * its raw pointer. The two colour tests call StyleValue alone and leave the sheet untouched. The
 * signal tests edit declarations while a client is alive and compare what it emitted and what it
 * now reads.
 */
#include "platform/style/StyleClient.h"
#include "platform/style/StyleDeclaration.h"
#include "platform/style/StyleManager.h"
#include "platform/style/StyleValue.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace lumeth;

class tst_StyleManager : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so a test may
    // change or clear the sheet without affecting the next one.
    void init();

    void lookUp_data();
    void lookUp();
    void colours_data();
    void colours();
    void colourLists_data();
    void colourLists();
    void fontFromDeclarations();
    void clientsHearChangesOfTheirSelectorsOnly();
    void controlsMadeBeforeAndAfterSeeAChange();
    void clearDropsEveryDeclaration();

private:
    // Clients hold a plain pointer to this sheet, so they must not outlive a test: the next init()
    // destroys it. Here they are all locals.
    std::unique_ptr<StyleManager> m_sheet;
};

// The values overlap so that a result shows where it came from: "color" differs in all four
// declarations, "fontFamily" is only in global and "backgroundAlpha" only in Callout. Changing a
// value here changes the expected results of the lookup, font and signal tests.
void tst_StyleManager::init() {
    m_sheet = std::make_unique<StyleManager>();
    m_sheet->declare("global", {{"color", QColor(0x111111)}, {"fontSize", 10}, {"fontFamily", "Open Sans"}});
    m_sheet->declare("Callout", {{"color", QColor(0x222222)}, {"backgroundAlpha", 0.5}});
    m_sheet->declare(".actionIconBtn",
                     {{"color", QColor(0x333333)}, {"fontSize", 12}, {"icon", "plain.png"}});
    m_sheet->declare(".difficultyLowBtn", {{"color", QColor(0x444444)}, {"icon", "low.png"}});
}

// The rows pin the search order: class names from last to first, then the type selector, then
// global. For "actionIconBtn difficultyLowBtn" and "fontSize", .difficultyLowBtn has no value,
// .actionIconBtn answers 12, and global's 10 is not reached.
void tst_StyleManager::lookUp_data() {
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QString>("typeSelector");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("class over global") << "actionIconBtn"
                                       << ""
                                       << "color" << QVariant(QColor(0x333333));
    QTest::newRow("later class wins") << "actionIconBtn difficultyLowBtn"
                                      << ""
                                      << "icon" << QVariant("low.png");
    // .difficultyLowBtn is declared after .actionIconBtn in init(), yet plain.png must win because
    // actionIconBtn comes last in the style name.
    QTest::newRow("order decides, not the sheet") << "difficultyLowBtn actionIconBtn"
                                                  << ""
                                                  << "icon" << QVariant("plain.png");
    QTest::newRow("earlier class fills what the later lacks") << "actionIconBtn difficultyLowBtn"
                                                              << ""
                                                              << "fontSize" << QVariant(12);
    QTest::newRow("global fills what no class has") << "actionIconBtn difficultyLowBtn"
                                                    << ""
                                                    << "fontFamily" << QVariant("Open Sans");
    QTest::newRow("type over global") << ""
                                      << "Callout"
                                      << "color" << QVariant(QColor(0x222222));
    QTest::newRow("class over type") << "actionIconBtn"
                                     << "Callout"
                                     << "color" << QVariant(QColor(0x333333));
    QTest::newRow("type fills what the class lacks") << "actionIconBtn"
                                                     << "Callout"
                                                     << "backgroundAlpha" << QVariant(0.5);
    QTest::newRow("unknown class falls through") << "noSuchClass"
                                                 << ""
                                                 << "color" << QVariant(QColor(0x111111));
    QTest::newRow("extra spaces") << "  actionIconBtn   difficultyLowBtn "
                                  << ""
                                  << "icon" << QVariant("low.png");
    // The other rows name classes without the dot that the sheet's selectors carry; both spellings
    // must reach the same declaration.
    QTest::newRow("dotted name") << ".difficultyLowBtn"
                                 << ""
                                 << "icon" << QVariant("low.png");
    // The expected value is an invalid QVariant, from which lookUp() also derives that isDefined()
    // must be false.
    QTest::newRow("undeclared property") << "actionIconBtn"
                                         << ""
                                         << "iconDown" << QVariant();
    QTest::newRow("no name, no type") << ""
                                      << ""
                                      << "fontSize" << QVariant(10);
}

void tst_StyleManager::lookUp() {
    QFETCH(QString, styleName);
    QFETCH(QString, typeSelector);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);

    // The property and the type selector are both strings, so swapping them would still compile;
    // the client below takes its arguments in another order.
    QCOMPARE(m_sheet->getStyle(styleName, property, typeSelector), expected);
    const StyleClient client(styleName, nullptr, typeSelector, m_sheet.get());
    QCOMPARE(client.getStyle(property), expected);
    QCOMPARE(client.isDefined(property), expected.isValid());
}

void tst_StyleManager::colours_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<uint>("rgb");
    QTest::addColumn<bool>("readable");

    QTest::newRow("QColor") << QVariant(QColor(0x1F3F73)) << 0x1F3F73u << true;
    QTest::newRow("integer") << QVariant(0xF4F4F4) << 0xF4F4F4u << true;
    // 0xFF191919 without its top eight bits is 0x191919.
    QTest::newRow("alpha bits dropped") << QVariant(0xFF191919u) << 0x191919u << true;
    QTest::newRow("hash text") << QVariant("#3E9E57") << 0x3E9E57u << true;
    QTest::newRow("0x text") << QVariant("0xCF4B46") << 0xCF4B46u << true;
    QTest::newRow("colour name") << QVariant("white") << 0xFFFFFFu << true;
    QTest::newRow("undeclared reads black") << QVariant() << 0u << false;
    QTest::newRow("unreadable text reads black") << QVariant("not a colour") << 0u << false;
    // Cut down to an integer, 0.5 would give 0 as well, so only the readable column tells a
    // rejected value from a real black.
    QTest::newRow("a number is no colour") << QVariant(0.5) << 0u << false;
}

void tst_StyleManager::colours() {
    QFETCH(QVariant, value);
    QFETCH(uint, rgb);
    QFETCH(bool, readable);

    QCOMPARE(StyleValue::toRgb(value), rgb);
    QCOMPARE(StyleValue::toColor(value).has_value(), readable);
}

void tst_StyleManager::colourLists_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QList<uint>>("rgbs");

    QTest::newRow("names and numbers") << QVariant(QVariantList{"white", 0x191919, QColor(0x1F3F73)})
                                       << QList<uint>{0xFFFFFF, 0x191919, 0x1F3F73};
    QTest::newRow("string list") << QVariant(QStringList{"#F4F4F4", "black"}) << QList<uint>{0xF4F4F4, 0};
    QTest::newRow("single colour is a list of one") << QVariant(0xDFDFDF) << QList<uint>{0xDFDFDF};
    // Two entries go in and one comes out, so positions in the result need not match positions in
    // the declared list.
    QTest::newRow("unreadable entries skipped")
        << QVariant(QVariantList{"nonsense", "red"}) << QList<uint>{0xFF0000};
    QTest::newRow("empty list") << QVariant(QVariantList{}) << QList<uint>{};
    QTest::newRow("undeclared") << QVariant() << QList<uint>{};
}

void tst_StyleManager::colourLists() {
    QFETCH(QVariant, value);
    QFETCH(QList<uint>, rgbs);

    QList<uint> read;
    // QColor::rgb() sets the alpha bits of an opaque colour, giving 0xFFFFFFFF for white; the mask
    // leaves the 0xFFFFFF that the rows list.
    for (const QColor& colour : StyleValue::toColorList(value))
        read << (colour.rgb() & 0xFFFFFF);
    QCOMPARE(read, rgbs);
}

void tst_StyleManager::fontFromDeclarations() {
    // The size must be rounded, not cut: 19.6 becomes 20 pixels, where truncation would give 19.
    // No "fontStyle" is declared, which must read as upright.
    m_sheet->declare(".headerSubTitle",
                     {{"fontFamily", "Lato"}, {"fontSize", 19.6}, {"fontWeight", "light"}});
    m_sheet->declare(".headerTitle",
                     {{"fontFamily", "Lato"}, {"fontWeight", "bold"}, {"fontStyle", "italic"}});

    const QFont subtitle = StyleClient("headerSubTitle", nullptr, {}, m_sheet.get()).font();
    QCOMPARE(subtitle.families(), QStringList{"Lato"});
    QCOMPARE(subtitle.pixelSize(), 20);
    QCOMPARE(subtitle.weight(), QFont::Light);
    QVERIFY(!subtitle.italic());

    const QFont title = StyleClient("headerTitle", nullptr, {}, m_sheet.get()).font();
    QCOMPARE(title.pixelSize(), 10); // from global
    QCOMPARE(title.weight(), QFont::Bold);
    QVERIFY(title.italic());
}

void tst_StyleManager::clientsHearChangesOfTheirSelectorsOnly() {
    StyleClient client("actionIconBtn difficultyLowBtn", nullptr, "Callout", m_sheet.get());
    QSignalSpy heard(&client, &StyleClient::styleChanged);

    m_sheet->getStyleDeclaration(".difficultyLowBtn")->setStyle("iconDown", "low-down.png");
    m_sheet->getStyleDeclaration("Callout")->setStyle("backgroundAlpha", 0.8);
    // Heard although .actionIconBtn's own 12 hides global's size from this client: a signal means
    // that one of its selectors changed, not that the value it reads did.
    m_sheet->getStyleDeclaration("global")->setStyle("fontSize", 11);
    // This selector is not in the sheet yet, so it is reached with declaration(), whose result is
    // used without a null check.
    m_sheet->declaration(".somebodyElse")->setStyle("fontSize", 30);
    m_sheet->getStyleDeclaration(".actionIconBtn")->setStyle("fontSize", 12); // unchanged: silent
    m_sheet->getStyleDeclaration(".actionIconBtn")->clearStyle("icon");
    m_sheet->getStyleDeclaration(".actionIconBtn")->clearStyle("icon"); // already gone: silent

    QStringList properties;
    for (const QList<QVariant>& emission : heard)
        properties << emission.at(0).toString();
    // The order counts too: seven edits were made, and the one to a foreign selector and the two
    // that changed nothing must leave no entry.
    QCOMPARE(properties, (QStringList{"iconDown", "backgroundAlpha", "fontSize", "icon"}));

    heard.clear();
    client.setStyleName("actionIconBtn difficultyLowBtn");
    QCOMPARE(heard.size(), 0);
    // A new name may alter any property, so one signal with an empty property name stands for them
    // all. "iconDown" was set only on .difficultyLowBtn and is therefore gone afterwards.
    client.setStyleName("actionIconBtn difficultyHighBtn");
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), QString()); // all styles
    QCOMPARE(client.getStyle("iconDown"), QVariant());

    // The client took this class name before the selector was declared, and must still hear its
    // first value. The count of 2 includes the name change above.
    m_sheet->declaration(".difficultyHighBtn")->setStyle("icon", "high.png");
    QCOMPARE(heard.size(), 2);
    QCOMPARE(client.text("icon"), QStringLiteral("high.png"));
}

void tst_StyleManager::controlsMadeBeforeAndAfterSeeAChange() {
    StyleClient before("actionIconBtn", nullptr, {}, m_sheet.get());
    double shownBefore = before.number("fontSize");
    // The variable is refreshed only by the signal, so reading 16 later proves both that it
    // arrived and that the new value was already in place when the handler ran.
    connect(&before, &StyleClient::styleChanged, this, [&] { shownBefore = before.number("fontSize"); });

    m_sheet->getStyleDeclaration(".actionIconBtn")->setStyle("fontSize", 16.0);
    const StyleClient after("actionIconBtn", nullptr, {}, m_sheet.get());

    QCOMPARE(shownBefore, 16.0);
    QCOMPARE(after.number("fontSize"), 16.0);
    QCOMPARE(StyleClient("difficultyLowBtn", nullptr, {}, m_sheet.get()).number("fontSize"), 10.0);
}

// The client draws on two declared selectors, .actionIconBtn and global, but clearing must reach
// it as a single signal with an empty property name. It stays usable afterwards and reads invalid
// values.
void tst_StyleManager::clearDropsEveryDeclaration() {
    StyleClient client("actionIconBtn", nullptr, {}, m_sheet.get());
    QSignalSpy heard(&client, &StyleClient::styleChanged);
    m_sheet->clear();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.at(0).at(0).toString(), QString());
    QVERIFY(m_sheet->selectors().isEmpty());
    QVERIFY(!m_sheet->getStyleDeclaration(".actionIconBtn"));
    QCOMPARE(client.getStyle("color"), QVariant());
}

QTEST_MAIN(tst_StyleManager)
#include "tst_StyleManager.moc"
