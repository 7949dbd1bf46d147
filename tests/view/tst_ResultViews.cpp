/*
 * Checks the two result screens, the rows of the result list, the percentage bar and the number
 * format beneath them. The screen tests build an ExamViewFixture for a given density and screen
 * size, show a view in it, put slots and counters into fixture.model and then read the view's
 * widgets. validateNow() stands between a change to the model and the reading of labels, so the
 * checks need no timers there. Rows are tested alone, with index and data set by hand, and again
 * inside a real list, where their creation has to be waited for. Clicks are judged by the messages
 * the fixture records.
 */
#include "ExamViewFixture.h"
#include "ServiceQuestions.h"

#include "commands/ObtainQuestionCommand.h"
#include "commands/OptionSelectedCommand.h"

#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/StyledLabel.h"
#include "skin/ImageAssets.h"
#include "utils/Constants.h"
#include "utils/LayoutUtils.h"
#include "utils/TextFormatUtils.h"
#include "view/components/PercentageBar.h"
#include "view/renderers/DetailQuestionRenderer.h"
#include "view/ResultDetailView.h"
#include "view/ResultSummaryView.h"
#include "widgets/ExtendedStyleableTextField.h"
#include "widgets/KorvTextField.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QTest>

#include <cmath>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

// A finished exam of slotCount slots: the first right, the second wrong, the rest fetched or not
// as fetchedCount says, unanswered.
void finishExam(ExamViewFixture& fixture, int slotCount, int fetchedCount) {
    // startExam() has to run first, because the loop below edits the slots it put into the model.
    // slotCount must be at least 2, or the remaining count set further down turns negative.
    fixture.startExam(slotCount);
    auto fetched = std::make_shared<QuestionDataList>();
    for (int i = 0; i < slotCount; ++i) {
        const QuestionDataPtr slot = fixture.model->questionsData()->at(i);
        // Slots from fetchedCount on lose their question and stay out of the fetched list. With 6
        // slots and 4 fetched, the model keeps 6 slots but the result list gets 4 rows.
        if (i >= fetchedCount) {
            slot->setQuestion(nullptr);
            continue;
        }
        // Selected options are counted from 1, since 0 means unanswered to the row renderer.
        if (i == 0)
            slot->setOptionSelected(2);
        if (i == 1)
            slot->setOptionSelected(4);
        fetched->append(slot);
    }
    // The counters are set by hand and not derived from the slots above: 1 right, 1 wrong and the
    // rest, so 48 of 50. Tests that need different figures overwrite them after this call.
    fixture.model->setCorrectQuestions(1);
    fixture.model->setWrongQuestions(1);
    fixture.model->setQuestionsRemaining(slotCount - 2);
    fixture.model->setTimeValue(QStringLiteral("12:34"));
    // The list is new on each call, but its entries are the very slots of questionsData(), so a
    // change made through one list shows in the other.
    fixture.model->setLoadedQuestions(fetched);
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The class has no fields, so a test gets its state from the objects it builds itself
// and leaves none here for the next.
class tst_ResultViews : public QObject {
    Q_OBJECT

private slots:
    void getPercentage_data();
    void getPercentage();
    void summaryShowsTheCounters();
    void shareTexts_data();
    void shareTexts();
    void summaryWithoutAnswersIsAllWhite();
    void summaryButtons();
    void resultsByTheServiceNumbering_data();
    void resultsByTheServiceNumbering();
    void percentageBarSegments_data();
    void percentageBarSegments();

    void truncateText_data();
    void truncateText();
    void outcomes_data();
    void outcomes();
    void rowSizes_data();
    void rowSizes();
    void statementEndsClearOfTheIcon_data();
    void statementEndsClearOfTheIcon();
    void resultNumberFormat_data();
    void resultNumberFormat();
    void rowNumbers_data();
    void rowNumbers();
    void listRowsAndTaps();
    void detailButtons();
};

void tst_ResultViews::getPercentage_data() {
    QTest::addColumn<int>("slotCount");
    // The value streamed into a row must have exactly the column's type, hence 3.0 and not 3 in a
    // double column.
    QTest::addColumn<double>("count");
    QTest::addColumn<double>("share");
    QTest::newRow("3 right of 50") << 50 << 3.0 << 6.0;
    QTest::newRow("1 wrong of 50") << 50 << 1.0 << 2.0;
    QTest::newRow("46 unanswered of 50") << 50 << 46.0 << 92.0;
    // getPercentage() must return the raw quotient, 33.333...; rounding to one decimal belongs to
    // the label texts.
    QTest::newRow("a third, not rounded") << 3 << 1.0 << 100.0 / 3;
    // Dividing 0 by 0 would give NaN, so an empty exam has to be handled apart. QCOMPARE on
    // doubles is relative, so an expected 0 must be met exactly.
    QTest::newRow("an exam without slots") << 0 << 0.0 << 0.0;
}

void tst_ResultViews::getPercentage() {
    QFETCH(int, slotCount);
    QFETCH(double, count);
    QFETCH(double, share);
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new ResultSummaryView);
    auto slotList = std::make_shared<QuestionDataList>();
    for (int i = 0; i < slotCount; ++i)
        slotList->append(std::make_shared<QuestionData>(i));
    // The slots carry no questions: the share depends only on the argument and on how many slots
    // there are, as in 3 / 50 * 100 = 6.
    fixture.model->setQuestionsData(slotList);
    QCOMPARE(view->getPercentage(count), share);
}

void tst_ResultViews::summaryShowsTheCounters() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new ResultSummaryView);
    // 50 slots, 4 of them fetched: the shares are of the 50.
    finishExam(fixture, 50, 4);
    // Replaces the 1, 1 and 48 from finishExam() so that 3 + 1 + 46 = 50. Measured against the 4
    // fetched slots, 3 right would read 75% and not 6%.
    fixture.model->setCorrectQuestions(3);
    fixture.model->setWrongQuestions(1);
    fixture.model->setQuestionsRemaining(46);
    view->validateNow();
    QCOMPARE(view->rightColumn().count->text(), QStringLiteral("3"));
    QCOMPARE(view->wrongColumn().count->text(), QStringLiteral("1"));
    QCOMPARE(view->unansweredColumn().count->text(), QStringLiteral("46"));
    QCOMPARE(view->rightColumn().share->text(), QStringLiteral("6%"));
    QCOMPARE(view->wrongColumn().share->text(), QStringLiteral("2%"));
    QCOMPARE(view->unansweredColumn().share->text(), QStringLiteral("92%"));
    // The bar receives the shares as numbers, apart from the formatted label texts, so both routes
    // are checked.
    QCOMPARE(view->percentageBar()->greenPercentage(), 6.0);
    QCOMPARE(view->percentageBar()->redPercentage(), 2.0);
    QCOMPARE(view->percentageBar()->whitePercentage(), 92.0);
    QCOMPARE(view->timeCounterLabel()->text(), QStringLiteral("12:34"));
    QVERIFY(!view->showTime());

    // A later finish: the same screen shows the new counters.
    fixture.model->setCorrectQuestions(10);
    // The wrong count stays at 1, so the sum is again 50: 10 + 1 + 39. The right share becomes 10
    // / 50 = 20%.
    fixture.model->setQuestionsRemaining(39);
    fixture.model->setTimeValue(QStringLiteral("20:00"));
    view->validateNow();
    QCOMPARE(view->rightColumn().count->text(), QStringLiteral("10"));
    QCOMPARE(view->rightColumn().share->text(), QStringLiteral("20%"));
    QCOMPARE(view->timeCounterLabel()->text(), QStringLiteral("20:00"));
}

void tst_ResultViews::shareTexts_data() {
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("texts");
    // To one decimal; a whole share without one.
    QTest::newRow("two thirds") << 3 << QList<int>{2, 1, 0} << QStringList{"66.7%", "33.3%", "0%"};
    // 1 / 6 is 16.666...% and rounds up to 16.7%, 5 / 6 is 83.333...% and rounds down to 83.3%. A
    // count of zero still gets a text, 0%.
    QTest::newRow("one of six") << 6 << QList<int>{1, 0, 5} << QStringList{"16.7%", "0%", "83.3%"};
    QTest::newRow("whole shares") << 4 << QList<int>{1, 1, 2} << QStringList{"25%", "25%", "50%"};
    QTest::newRow("one of eight") << 8 << QList<int>{1, 2, 5} << QStringList{"12.5%", "25%", "62.5%"};
}

// The share texts under the three counts.
void tst_ResultViews::shareTexts() {
    QFETCH(int, slotCount);
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, texts);
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new ResultSummaryView);
    finishExam(fixture, slotCount, slotCount);
    // These counts replace the ones finishExam() set; each row's three counts add up to its
    // slotCount.
    fixture.model->setCorrectQuestions(counts[0]);
    fixture.model->setWrongQuestions(counts[1]);
    fixture.model->setQuestionsRemaining(counts[2]);
    view->validateNow();
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{view->rightColumn().share->text(), view->wrongColumn().share->text(),
                          view->unansweredColumn().share->text()}),
             texts);
}

void tst_ResultViews::summaryWithoutAnswersIsAllWhite() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new ResultSummaryView);
    finishExam(fixture, 10, 3);
    fixture.model->setCorrectQuestions(0);
    fixture.model->setWrongQuestions(0);
    fixture.model->setQuestionsRemaining(10);
    view->validateNow();
    PercentageBar* bar = view->percentageBar();
    // The bar has a validation pass of its own: the view hands it the shares, and this call lays
    // out the segments before their widths are read.
    bar->validateNow();
    QCOMPARE(view->unansweredColumn().share->text(), QStringLiteral("100%"));
    // Without this check a bar of width 0 would pass the next comparison as 0 == 0.
    QVERIFY(bar->width() > 0);
    QCOMPARE(bar->whiteBar()->width(), bar->width());
    QVERIFY(bar->greenBar()->isHidden());
    QVERIFY(bar->redBar()->isHidden());
}

void tst_ResultViews::summaryButtons() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new ResultSummaryView);
    QCOMPARE(view->actionBarContent(), (QList<QWidget*>{view->repeatBtn(), view->listBtn()}));
    QTest::mouseClick(view->repeatBtn(), Qt::LeftButton);
    QTest::mouseClick(view->listBtn(), Qt::LeftButton);
    // take() returns the recorded messages in click order and empties the record. The exact list
    // also shows that opening the view and clicking sent nothing else.
    QCOMPARE(fixture.messages.take(), (QStringList{"repeat", "navigate vm/resultDetail"}));
}

void tst_ResultViews::resultsByTheServiceNumbering_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("chosen"); // 0-based
    QTest::addColumn<bool>("right");
    for (const ServiceQuestion& question : numberedQuestions()) {
        // A negative index means that no option is marked right; such a question gets only the
        // "another chosen" row.
        if (question.right >= 0)
            QTest::addRow("%s, the right one chosen", question.name)
                << question.answer << question.right << true;
        // Where none is right, the last option: the one the service's number would name if the
        // options were counted as shown.
        const int other = question.right >= 0 ? (question.right + 1) % 3 : 2;
        // With the right one at index 2 the other is (2 + 1) % 3 = 0, with it at 0 the other is 1.
        // This relies on the questions having at least three options.
        QTest::addRow("%s, another chosen", question.name) << question.answer << other << false;
    }
}

// A question as the service sent it, answered through the real command: the summary counts it and
// the result list draws it by the option the service marks right.
void tst_ResultViews::resultsByTheServiceNumbering() {
    QFETCH(QByteArray, answer);
    QFETCH(int, chosen);
    QFETCH(bool, right);
    ExamViewFixture fixture(240, {480, 800});
    // The mapping has to exist before the dispatch below, because the command it names is what
    // turns the message into an answer and new counters.
    fixture.container.map<OptionSelectedMessage, OptionSelectedCommand>();
    auto* view = fixture.show(new ResultSummaryView);
    // Two slots, so that one stays unanswered and the third counter has something to show.
    fixture.startExam(2);
    const QuestionDataPtr slot = fixture.model->questionsData()->at(0);
    slot->setQuestion(ObtainQuestionCommand::questionFrom(QJsonDocument::fromJson(answer).object(), 0));
    // Slot 0 is shown before the option is sent, so that the answer lands in the slot the checks
    // below read.
    fixture.showSlot(0);
    fixture.container.dispatcher().dispatch(OptionSelectedMessage(chosen, -1));
    // finishExam() is avoided here since it would set the counters by hand; these have to come
    // from the command.
    fixture.model->setLoadedQuestions(fixture.model->questionsData());
    view->validateNow();

    QCOMPARE(view->rightColumn().count->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(view->wrongColumn().count->text(), right ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(view->unansweredColumn().count->text(), QStringLiteral("1"));
    const auto outcome =
        right ? DetailQuestionRenderer::Outcome::Right : DetailQuestionRenderer::Outcome::Wrong;
    QCOMPARE(DetailQuestionRenderer::outcomeOf(*slot), outcome);
    // A row outside a list needs by hand what a list would give it: its index, its data and the
    // passes that lay it out.
    DetailQuestionRenderer row;
    row.validateNow();
    row.setItemIndex(0);
    row.setData(QVariant::fromValue(slot));
    row.validateNow();
    QCOMPARE(row.iconDisplay()->source().densitySource()->sourceFor(240),
             right ? ImageAssets::ICON_RESPONSE_GOOD_240 : ImageAssets::ICON_RESPONSE_BAD_240);
}

void tst_ResultViews::percentageBarSegments_data() {
    QTest::addColumn<QList<double>>("shares");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("6 / 2 / 92 of 400") << QList<double>{6, 2, 92} << QList<int>{24, 8, 368};
    // The edges are rounded, not the widths: 133.33 becomes 133, 266.67 becomes 267 and 400 stays,
    // which gives 133, 134 and 133. Rounding each width alone would give 3 * 133 = 399 and leave a
    // pixel open.
    QTest::newRow("thirds of 400 meet")
        << QList<double>{100.0 / 3, 100.0 / 3, 100.0 / 3} << QList<int>{133, 134, 133};
    QTest::newRow("all right") << QList<double>{100, 0, 0} << QList<int>{400, 0, 0};
    // NaN stands for a share that was not set and counts as zero width. Red then begins at x 0 and
    // fills 200 of the 400 pixels.
    QTest::newRow("unset shares take nothing")
        << QList<double>{std::nan(""), 50, std::nan("")} << QList<int>{0, 200, 0};
}

void tst_ResultViews::percentageBarSegments() {
    QFETCH(QList<double>, shares);
    QFETCH(QList<int>, widths);
    ScopedDeviceOverride device(240, QSize(480, 800));
    PercentageBar bar;
    bar.setGreenPercentage(shares[0]);
    bar.setRedPercentage(shares[1]);
    bar.setWhitePercentage(shares[2]);
    // The size has to be set before the pass, because the segment widths are fractions of the
    // bar's width.
    bar.resize(400, 30);
    bar.validateNow();
    const QList<BitmapImage*> segments{bar.greenBar(), bar.redBar(), bar.whiteBar()};
    // Expected left edge of the next visible segment. Adding up the widths proves that the
    // segments touch without gap or overlap.
    int x = 0;
    for (int i = 0; i < 3; ++i) {
        // isHidden() looks at the segment's own flag. isVisible() would be false for all three,
        // since the bar itself is never shown here.
        QCOMPARE(segments[i]->isHidden(), widths[i] == 0);
        if (widths[i] == 0)
            continue;
        QCOMPARE(segments[i]->x(), x);
        QCOMPARE(segments[i]->width(), widths[i]);
        x += widths[i];
    }
    // Each colour is asked for a different density; sourceFor() goes by its argument, not by the
    // 240 device set above.
    QCOMPARE(bar.greenBar()->source().sourceFor(240), ImageAssets::RESULT_CHART_GREEN_BAR_240);
    QCOMPARE(bar.redBar()->source().sourceFor(480), ImageAssets::RESULT_CHART_RED_BAR_480);
    QCOMPARE(bar.whiteBar()->source().sourceFor(160), ImageAssets::RESULT_CHART_WHITE_BAR_160);
}

void tst_ResultViews::truncateText_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    const QString ten = QStringLiteral("abcde fghi");
    QTest::newRow("shorter than L") << "short one" << 10 << "short one";
    QTest::newRow("exactly L") << ten << 10 << ten;
    // The blank at index 10 still counts as a cutting point, so all ten characters before it
    // survive. The ellipsis comes on top of the limit: the result has 13 characters for a length
    // of 10.
    QTest::newRow("L + 1, blank at L") << "abcde fghi jk" << 10 << "abcde fghi...";
    // The blanks are at 2, 5 and 12. The last one not beyond 10 is at 5, which leaves "ab cd".
    QTest::newRow("cut at the last blank before L") << "ab cd efghij kl" << 10 << "ab cd...";
    // The first blank is at index 11, past the limit, so no whole word fits and only the ellipsis
    // remains.
    QTest::newRow("no blank in the first L + 1") << "abcdefghijk lm" << 10 << "...";
    QTest::newRow("blank only at the start") << " bcdefghijkl" << 10 << "...";
    // The cut falls on the blank at index 5, and the two blanks left before it are dropped as
    // well.
    QTest::newRow("a run of blanks before the cut") << "abc   defghijkl" << 10 << "abc...";
    QTest::newRow("empty") << "" << 10 << "";
}

void tst_ResultViews::truncateText() {
    QFETCH(QString, statement);
    QFETCH(int, length);
    QFETCH(QString, shown);
    const QString cut = DetailQuestionRenderer::truncateText(statement, length);
    QCOMPARE(cut, shown);
    // Holds for every row: however the text was cut, the ellipsis follows a letter or stands
    // alone.
    QVERIFY(!cut.endsWith(QStringLiteral(" ...")));
}

void tst_ResultViews::outcomes_data() {
    QTest::addColumn<double>("optionSelected");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QList<quint32>>("gradient");
    // The u suffix on the colours in the rows below matters: a plain hexadecimal literal of this
    // size is an int and would not match this column's type.
    QTest::addColumn<quint32>("numberColor");
    QTest::addColumn<QString>("icon");
    const QList<quint32> grey{0xDFDFDF, 0xC9C9C9, 0xC9C9C9}, white{0xFFFFFF, 0xF4F4F4, 0x868686},
        red{0xE19292, 0xD88989, 0x868686};
    const int unanswered = int(DetailQuestionRenderer::Outcome::Unanswered);
    QTest::newRow("not a number: unanswered")
        << std::nan("") << unanswered << grey << 0x959595u << ImageAssets::ICON_RESPONSE_SKIPPED_240;
    QTest::newRow("0: unanswered") << 0.0 << unanswered << grey << 0x959595u
                                   << ImageAssets::ICON_RESPONSE_SKIPPED_240;
    QTest::newRow("the correct option: right") << 2.0 << int(DetailQuestionRenderer::Outcome::Right) << white
                                               << 0x959595u << ImageAssets::ICON_RESPONSE_GOOD_240;
    QTest::newRow("another option: wrong") << 3.0 << int(DetailQuestionRenderer::Outcome::Wrong) << red
                                           << 0x432B2Bu << ImageAssets::ICON_RESPONSE_BAD_240;
}

void tst_ResultViews::outcomes() {
    QFETCH(double, optionSelected);
    QFETCH(int, outcome);
    QFETCH(QList<quint32>, gradient);
    QFETCH(quint32, numberColor);
    QFETCH(QString, icon);
    ExamViewFixture fixture(240, {480, 800});
    auto slot = std::make_shared<QuestionData>(5);
    // The last argument makes option 2 the correct one, which the rows with 2.0 and 3.0 rely on.
    slot->setQuestion(makeQuestion(5, 4, 2));
    slot->setOptionSelected(optionSelected);
    QCOMPARE(int(DetailQuestionRenderer::outcomeOf(*slot)), outcome);

    DetailQuestionRenderer row;
    row.validateNow();
    row.setItemIndex(0);
    row.setData(QVariant::fromValue(slot));
    row.validateNow();
    // The drawing is the gradient alone, whatever the row's states.
    QCOMPARE(row.drawing().size(), 2);
    const QGradient* drawn = row.drawing().first().brush.gradient();
    // QBrush::gradient() returns null for a brush that is not a gradient, so this has to stop the
    // test before the stops are read.
    QVERIFY(drawn);
    const QGradientStops stops = drawn->stops();
    QCOMPARE(stops.size(), 3);
    // The middle stop lies at 249 / 255, about 0.976: the first colour runs into the second over
    // nearly the whole range, and the third comes in over the last 2.4%.
    const double ratios[3] = {0, 249.0 / 255, 1};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(stops[i].first, ratios[i]);
        // QColor built from a number ignores the top byte, so 0xDFDFDF is an opaque grey.
        QCOMPARE(stops[i].second, QColor(gradient[i]));
    }
    QCOMPARE(row.numberLabel()->textFormat().color, std::optional<QColor>(QColor(numberColor)));
    // The expected icon is the 240 one even when asked for 160 and 480: the row uses a single
    // bitmap for these densities and takes its drawn size from the metrics.
    QCOMPARE(row.iconDisplay()->source().densitySource()->sourceFor(160), icon);
    QCOMPARE(row.iconDisplay()->source().densitySource()->sourceFor(480), icon);
}

void tst_ResultViews::rowSizes_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("rowHeight");
    QTest::addColumn<double>("iconSide");
    QTest::addColumn<double>("statementX");
    QTest::addColumn<double>("clipInset");
    QTest::addColumn<double>("numberOffset");
    QTest::addColumn<double>("statementOffset");
    // Icon side, statement x, clip inset and number offset are the 320 values times 0.65 at 160,
    // 0.8 at 240 and 1.5 at 480, for example 26 * 0.65 = 16.9. The row height follows this at 240
    // and 480 only; at 160 it depends on the screen, 54 or 72.
    QTest::newRow("160 old phone") << 160 << QSize(320, 480) << 54.0 << 16.9 << 45.5 << 65.0 << 1.95 << 5.0;
    QTest::newRow("160 other") << 160 << QSize(480, 800) << 72.0 << 16.9 << 45.5 << 65.0 << 1.95 << 8.0;
    QTest::newRow("240") << 240 << QSize(480, 800) << 86.4 << 20.8 << 56.0 << 80.0 << 2.4 << 8.0;
    QTest::newRow("320") << 320 << QSize(720, 1280) << 108.0 << 26.0 << 70.0 << 100.0 << 3.0 << 11.0;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << 162.0 << 39.0 << 105.0 << 150.0 << 4.5 << 16.0;
}

void tst_ResultViews::rowSizes() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(double, rowHeight);
    QFETCH(double, iconSide);
    QFETCH(double, statementX);
    QFETCH(double, clipInset);
    QFETCH(double, numberOffset);
    QFETCH(double, statementOffset);
    ExamViewFixture fixture(densityClass, size);
    // Read after the fixture is built, because the metrics depend on the density and screen size
    // it sets.
    const DetailQuestionRenderer::Metrics sizes = DetailQuestionRenderer::metrics();
    QCOMPARE(sizes.rowHeight, rowHeight);
    QCOMPARE(sizes.iconSide, iconSide);
    QCOMPARE(sizes.statementX, statementX);
    QCOMPARE(sizes.statementClipInset, clipInset);
    QCOMPARE(sizes.numberYOffset, numberOffset);
    QCOMPARE(sizes.statementYOffset, statementOffset);

    DetailQuestionRenderer row;
    QCOMPARE(row.width(), size.width());
    row.validateNow();
    const int w = row.width();
    const double h = rowHeight;
    // Centring drops the fraction before halving and again after. At 240, 86.4 - 20.8 = 65.6
    // becomes 65, then 32.5, then 32, so the icon's top is 32 + 3 = 35.
    const auto half = [](double length) { return std::floor(std::trunc(length) / 2); };
    const QRectF icon = row.iconDisplay()->layoutBounds();
    QCOMPARE(icon, QRectF(w - (iconSide + 20), half(h - iconSide) + 3, iconSide, iconSide));
    ExtendedStyleableTextField* statement = row.statementLabel();
    // Widget positions are whole pixels, so a statement x of 45.5 lands on 46. The icon's layout
    // bounds above keep their fractions.
    QCOMPARE(statement->x(), int(std::lround(statementX)));
    // The mask, not the label's own width, limits what is seen of the statement: 480 - 80 = 400
    // pixels at 240.
    QCOMPARE(statement->mask().boundingRect().width(), int(std::lround(w - clipInset)));
    QCOMPARE(statement->y(), int(std::lround(statementOffset + half(h - statement->height()))));
    KorvTextField* number = row.numberLabel();
    QCOMPARE(number->y(), int(std::lround(half(h - number->textHeight()) - numberOffset)));
    // Indices count from 0, so 11 is shown as 12. Text and position are read without another pass,
    // so setItemIndex() must update both at once.
    row.setItemIndex(11);
    QCOMPARE(number->text(), QStringLiteral("12"));
    QCOMPARE(number->x(), int(std::lround(statement->x() - (number->textWidth() + 12))));
}

void tst_ResultViews::statementEndsClearOfTheIcon_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("statement");
    const QString kinetic = QStringLiteral("What is the kinetic energy of a 1000 kg car moving at 20 m/s?");
    // Letters this wide test the pixel width: a cut that counts characters can fit with ordinary
    // text and still run into the icon here.
    const QString wide = QStringLiteral("WWWW MMMM WWWW MMMM WWWW MMMM WWWW MMMM WWWW MMMM WWWW MMMM");
    QTest::newRow("160 old phone") << 160 << QSize(320, 480) << kinetic;
    QTest::newRow("160 old phone, wide letters") << 160 << QSize(320, 480) << wide;
    QTest::newRow("160 other") << 160 << QSize(480, 800) << kinetic;
    QTest::newRow("240") << 240 << QSize(480, 800) << kinetic;
    QTest::newRow("320") << 320 << QSize(720, 1280) << kinetic;
    QTest::newRow("480") << 480 << QSize(1080, 1920) << kinetic;
}

// The cut statement, whole words and the ellipsis, ends before the outcome icon.
void tst_ResultViews::statementEndsClearOfTheIcon() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(QString, statement);
    ExamViewFixture fixture(densityClass, size);
    DetailQuestionRenderer row;
    row.validateNow();
    auto question = std::make_shared<Question>();
    question->setStatement(statement);
    auto slot = std::make_shared<QuestionData>(1.0);
    slot->setQuestion(question);
    row.setData(QVariant::fromValue(slot));
    ExtendedStyleableTextField* label = row.statementLabel();
    const QString shown = label->text();
    // Each statement in the table must be long enough to be cut at its screen size; a text that
    // fits gets no ellipsis and fails here.
    QVERIFY2(shown.endsWith(Constants::ELLIPSIS), qPrintable(shown));
    const QString kept = shown.chopped(Constants::ELLIPSIS.size());
    // The blank after the kept part proves that the cut came at the end of a word.
    QVERIFY(statement.startsWith(kept + u' '));
    QVERIFY(kept.size() <= int(LayoutUtils::getDetailStatementLenght(size.width())));
    // The limit above is in characters, this one in pixels. The width of the text is used because
    // the label may be wider than what it draws.
    QVERIFY2(label->x() + label->textWidth() <= row.iconDisplay()->layoutBounds().left(),
             qPrintable(QStringLiteral("%1 ends at %2, the icon starts at %3")
                            .arg(shown)
                            .arg(label->x() + label->textWidth())
                            .arg(row.iconDisplay()->layoutBounds().left())));
}

void tst_ResultViews::resultNumberFormat_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fontSize");
    // At 160 the width decides: 320 gives 20 and 480 gives 30, with the same height of 800 in both
    // rows.
    QTest::newRow("160 small old phone") << 160 << 320 << 20;
    QTest::newRow("160 wider than 320") << 160 << 480 << 30;
    QTest::newRow("240") << 240 << 480 << 24;
    QTest::newRow("320") << 320 << 720 << 30;
    QTest::newRow("480") << 480 << 1080 << 48;
    // A density without a size of its own gets 24, the same as 240.
    QTest::newRow("another class") << 213 << 800 << 24;
}

void tst_ResultViews::resultNumberFormat() {
    QFETCH(int, densityClass);
    QFETCH(int, width);
    QFETCH(int, fontSize);
    ScopedDeviceOverride device(densityClass, QSize(width, 800));
    const TextFormat format = TextFormatUtils::makeResultNumberTxt();
    // The fields are optionals, so a format that leaves one unset fails the comparison.
    QCOMPARE(format.size, std::optional<int>(fontSize));
    QCOMPARE(format.color, std::optional<QColor>(QColor(0x959595)));
    QCOMPARE(format.weight, std::optional<QFont::Weight>(QFont::Bold));
    QCOMPARE(format.italic, std::optional<bool>(false));
    QCOMPARE(format.align, std::optional<Qt::Alignment>(Qt::AlignRight));
    QVERIFY(format.font && !format.font->isEmpty());
    // Made once: later changes of the device do not reach it.
    const TextFormat& once = TextFormatUtils::RESULT_NUMBER_TXT();
    // Compares addresses, not values: the shared format keeps the device of its first use in the
    // process, which may have been a different test's.
    QCOMPARE(&once, &TextFormatUtils::RESULT_NUMBER_TXT());
}

void tst_ResultViews::rowNumbers_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("firstQuestionNumber");
    QTest::newRow("240, questions numbered from 41") << 240 << QSize(480, 800) << 6 << 41;
    // The row counts 9, 99 and 200 give widest numbers of one, two and three digits, which need
    // different room to the left of the statement.
    QTest::newRow("160 old phone, 200 rows") << 160 << QSize(320, 480) << 200 << 1;
    QTest::newRow("160 other, 200 rows") << 160 << QSize(480, 800) << 200 << 1;
    QTest::newRow("160 other, 9 rows") << 160 << QSize(480, 800) << 9 << 1;
    QTest::newRow("240, 200 rows") << 240 << QSize(480, 800) << 200 << 1;
    QTest::newRow("240, 99 rows") << 240 << QSize(480, 800) << 99 << 1;
    QTest::newRow("320, 200 rows") << 320 << QSize(720, 1280) << 200 << 1;
    QTest::newRow("480, 200 rows") << 480 << QSize(1080, 1920) << 200 << 1;
}

// The rows count from 1 whatever the questions' own numbers, and every number, the list's widest
// included, is drawn whole inside the row, right-aligned before one statement column.
void tst_ResultViews::rowNumbers() {
    QFETCH(int, densityClass);
    QFETCH(QSize, size);
    QFETCH(int, rowCount);
    QFETCH(int, firstQuestionNumber);
    ExamViewFixture fixture(densityClass, size);
    fixture.container.addViewType<DetailQuestionRenderer>();
    // The view type is registered and the display watched before the view is shown, so that rows
    // are wired as they enter it.
    fixture.container.watchDisplay(fixture.root.root.get());
    auto* view = fixture.show(new ResultDetailView);
    finishExam(fixture, rowCount, rowCount);
    // Starting at 41 makes the questions' own numbers differ from the row positions, so a row that
    // showed the former would be caught.
    for (int i = 0; i < rowCount; ++i)
        fixture.model->loadedQuestions()->at(i)->question()->setNumber(firstQuestionNumber + i);
    view->validateNow();
    ItemList* list = view->list();
    QCOMPARE(list->count(), rowCount);
    const double statementX = DetailQuestionRenderer::metrics().statementX;
    // Statement x of the first row looked at, -1 until then. The lambda captures it by reference,
    // so rows at the top and at the bottom are held to the same column.
    int column = -1;
    const auto checkRowsInView = [&] {
        // Only rows that currently have a renderer are checked, which is why the check runs again
        // after scrolling.
        const QList<ItemRenderer*> rows = list->renderers();
        QVERIFY(!rows.isEmpty());
        for (ItemRenderer* renderer : rows) {
            auto* row = qobject_cast<DetailQuestionRenderer*>(renderer);
            QVERIFY(row);
            const KorvTextField* number = row->numberLabel();
            const int statement = row->statementLabel()->x();
            const QString at = QStringLiteral("row %1").arg(row->itemIndex() + 1);
            QCOMPARE(number->text(), QString::number(row->itemIndex() + 1));
            QVERIFY2(number->x() >= 0, qPrintable(at + QStringLiteral(" starts at %1").arg(number->x())));
            QCOMPARE(number->x() + number->textWidth() + int(DetailQuestionRenderer::kNumberGap), statement);
            // A lower bound only: a wide number may push the whole column to the right of the
            // metrics' x, but never to the left.
            QVERIFY(statement >= int(std::lround(statementX)));
            if (column < 0)
                column = statement;
            QVERIFY2(
                statement == column,
                qPrintable(at +
                           QStringLiteral(" puts its statement at %1, not %2").arg(statement).arg(column)));
        }
    };
    // Renderers appear while events are processed, so this runs the event loop until the first one
    // exists or the wait times out.
    QTRY_VERIFY(list->rendererAt(0));
    checkRowsInView();
    // A failed check inside the lambda returns from the lambda alone; without this test the
    // function would go on scrolling.
    if (QTest::currentTestFailed())
        return;
    // The highest number, and so the widest, is in the last row, which is out of view until the
    // list is scrolled to its end.
    list->setScrollPosition(list->maxScrollPosition());
    QTRY_VERIFY(list->rendererAt(rowCount - 1));
    checkRowsInView();
}

void tst_ResultViews::listRowsAndTaps() {
    ExamViewFixture fixture(240, {480, 800});
    fixture.container.addViewType<DetailQuestionRenderer>();
    fixture.container.watchDisplay(fixture.root.root.get());
    auto* view = fixture.show(new ResultDetailView);
    // Six slots, four fetched: a row for each fetched one, numbered from 1.
    finishExam(fixture, 6, 4);
    view->validateNow();
    ItemList* list = view->list();
    QCOMPARE(list->count(), 4);
    QTRY_VERIFY(list->rendererAt(3));
    auto* row = qobject_cast<DetailQuestionRenderer*>(list->rendererAt(1));
    QVERIFY(row);
    QCOMPARE(row->numberLabel()->text(), QStringLiteral("2"));
    // Pointers are compared: the row must hold the model's own slot, not an equal copy.
    QCOMPARE(row->questionData(), fixture.model->loadedQuestions()->at(1));
    // Wired by the container when it came into the display: a tap asks for its revision.
    QTRY_VERIFY(fixture.container.isWired(*row));
    // The click goes where a finger would: childAt() finds the widget under the row's centre, and
    // it has to be the row itself, so that no label or icon on it takes the tap.
    QWidget* window = fixture.root.root.get();
    const QPoint point = row->mapTo(window, row->rect().center());
    QWidget* target = window->childAt(point);
    QCOMPARE(target, row);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    QCOMPARE(fixture.messages.take(), QStringList{"revise"});
    // last() still finds the message after take() has emptied the list of names. The pointer is
    // checked before it is read.
    QVERIFY(fixture.messages.last<ReviseQuestionMessage>());
    QCOMPARE(fixture.messages.last<ReviseQuestionMessage>()->questionData,
             fixture.model->loadedQuestions()->at(1));
    // A second tap on the same row asks again.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
    // take() cleared the first entry, so a single "revise" here belongs to the second tap; a row
    // that stayed selected must not swallow it.
    QCOMPARE(fixture.messages.take(), QStringList{"revise"});

    // A new finish replaces the list.
    finishExam(fixture, 3, 3);
    view->validateNow();
    QCOMPARE(list->count(), 3);
}

void tst_ResultViews::detailButtons() {
    ExamViewFixture fixture(240, {480, 800});
    auto* view = fixture.show(new ResultDetailView);
    QCOMPARE(view->actionBarContent(), (QList<QWidget*>{view->repeatBtn(), view->summaryBtn()}));
    QTest::mouseClick(view->repeatBtn(), Qt::LeftButton);
    QTest::mouseClick(view->summaryBtn(), Qt::LeftButton);
    // The counterpart of the summary's buttons: both screens offer repeat, and each leads to the
    // other.
    QCOMPARE(fixture.messages.take(), (QStringList{"repeat", "navigate vm/resultSummary"}));
}

// Supplies main() with the application object that widgets need. The moc file has to be included
// below because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_ResultViews)
#include "tst_ResultViews.moc"
