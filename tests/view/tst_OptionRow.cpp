/*
 * Checks that both kinds of option row answer heightForWidth() for the option just set, before
 * validateNow() puts its text on the label. Each row shows one text, is given another, is asked
 * for its height, and is asked again once the new text stands. The two answers must agree, and the
 * first asking must leave the label alone.
 */
#include "DeviceLook.h"

#include "dto/Option.h"
#include "platform/ui/StyledLabel.h"
#include "view/renderers/OptionRenderer.h"
#include "view/renderers/OptionRevisionRenderer.h"

#include <QTest>

#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// One of the two option rows with the label that shows its option's text.
struct Row {
    // Any kind other than "question" makes the revision row.
    explicit Row(const QString& kind) {
        if (kind == QLatin1String("question")) {
            auto* row = new OptionRenderer;
            widget.reset(row);
            // The label's getter has a different name in each class, so the typed pointer is kept
            // in the function. It stays valid as long as widget owns the row.
            text = [row] { return row->optionLabel(); };
        } else {
            auto* row = new OptionRevisionRenderer;
            widget.reset(row);
            text = [row] { return row->responseTxt(); };
        }
    }
    std::unique_ptr<OptionRow> widget;
    std::function<StyledLabel*()> text;
};

} // namespace

class tst_OptionRow : public QObject {
    Q_OBJECT

private slots:
    void heightForWidthMeasuresTheComingText_data();
    void heightForWidthMeasuresTheComingText();
};

void tst_OptionRow::heightForWidthMeasuresTheComingText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("coming");

    const QString shortText = QStringLiteral("Cytosine");
    const QString longText =
        QStringLiteral("An answer that takes several lines in a row of a phone. ").repeated(4);
    for (const char* kind : {"question", "revision"}) {
        const QString at = QString::fromLatin1(kind);
        QTest::newRow(qPrintable(at + QStringLiteral(", short to long, 240")))
            << at << 240 << QSize(480, 800) << shortText << longText;
        QTest::newRow(qPrintable(at + QStringLiteral(", long to short, 240")))
            << at << 240 << QSize(480, 800) << longText << shortText;
        QTest::newRow(qPrintable(at + QStringLiteral(", short to long, old phone")))
            << at << 160 << QSize(320, 480) << shortText << longText;
        // An empty coming text means no option at all: the test then hands the row a null pointer.
        QTest::newRow(qPrintable(at + QStringLiteral(", long to none, 480")))
            << at << 480 << QSize(1080, 1920) << longText << QString();
    }
}

// Given another option, the row answers the height its new text needs before it shows that text,
// and the asking leaves what it shows as it was.
void tst_OptionRow::heightForWidthMeasuresTheComingText() {
    QFETCH(QString, kind);
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(QString, shown);
    QFETCH(QString, coming);
    const DeviceLook look(densityClass, size);
    const int width = size.width() - 24;

    Row row(kind);
    row.widget->setData(QVariant::fromValue(std::make_shared<Option>(shown)));
    // Applies the pending data now, so the label holds the first text before the second option
    // arrives.
    row.widget->validateNow();
    QCOMPARE(row.text()->text(), shown);

    const OptionPtr next = coming.isEmpty() ? nullptr : std::make_shared<Option>(coming);
    // A null option still travels as an OptionPtr inside the variant, so the row gets the same
    // type in both cases.
    row.widget->setData(QVariant::fromValue(next));
    const int height = row.widget->heightForWidth(width);
    QCOMPARE(row.text()->text(), shown);

    row.widget->validateNow();
    QCOMPARE(row.text()->text(), coming);
    // Had the first answer measured the old text, going from the short to the long one would give
    // a greater height here.
    QCOMPARE(row.widget->heightForWidth(width), height);
}

QTEST_MAIN(tst_OptionRow)
#include "tst_OptionRow.moc"
