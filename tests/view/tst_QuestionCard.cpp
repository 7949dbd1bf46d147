/*
 * Checks that the text of a QuestionCard's statement begins exactly under the number of the header
 * line, at several densities and screen sizes. Each data row sets a device look, builds a card on
 * a fresh stage, gives it one question and lays it out at the row's full size. Some rows first lay
 * the card out at zero width while the stage is still hidden.
 */
#include "DeviceLook.h"

#include "dto/Question.h"
#include "platform/ui/StyledLabel.h"
#include "view/components/QuestionCard.h"

#include <QTest>

#include <memory>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

QuestionPtr question() {
    auto shown = std::make_shared<Question>();
    shown->setStatement(QStringLiteral("Which base pairs with adenine in DNA? ").repeated(3));
    shown->setNumber(47);
    shown->setExamSession(QStringLiteral("2021"));
    shown->setSubject(QStringLiteral("Biology"));
    return shown;
}

} // namespace

class tst_QuestionCard : public QObject {
    Q_OBJECT

private slots:
    void statementStartsUnderTheHeaderLine_data();
    void statementStartsUnderTheHeaderLine();
};

void tst_QuestionCard::statementStartsUnderTheHeaderLine_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("laidOutBeforeShown");
    QTest::newRow("240, shown first") << 240 << QSize(480, 800) << false;
    QTest::newRow("240, laid out at no width before it shows") << 240 << QSize(480, 800) << true;
    QTest::newRow("old phone, laid out at no width before it shows") << 160 << QSize(320, 480) << true;
    QTest::newRow("480, laid out at no width before it shows") << 480 << QSize(1080, 1920) << true;
}

// The statement's text keeps the card's inset on both sides, starting where the number of the header
// line starts, however the card was laid out before it first showed.
void tst_QuestionCard::statementStartsUnderTheHeaderLine() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(bool, laidOutBeforeShown);
    // Declared before the stage, the look is in place when the card is built and is destroyed
    // after the stage.
    const DeviceLook look(densityClass, size);
    StageRoot stage;
    auto* card = new QuestionCard({.numberKey = "question.number",
                                   .sessionKey = "question.session",
                                   .imageKey = "question.image",
                                   .imageButtonStyle = QStringLiteral("actionBtn"),
                                   .listStyle = QString()},
                                  stage.root.get());
    card->showQuestion(question());
    if (laidOutBeforeShown)
        card->layOut(0, 0, false);
    stage.root->show();
    card->layOut(size.width(), size.height(), false);

    const StyledLabel* statement = card->statementTA();
    const QMargins margins = statement->contentsMargins();
    // With a margin of zero the comparisons below could pass with no inset at all.
    QVERIFY(margins.left() > 0);
    // Text begins at the label's x plus its left margin, so a label at 0 with a margin of 12
    // matches a number at 12.
    QCOMPARE(statement->x() + margins.left(), card->numberLb()->x());
    QCOMPARE(margins.right(), margins.left());
}

QTEST_MAIN(tst_QuestionCard)
#include "tst_QuestionCard.moc"
