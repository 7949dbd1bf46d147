#include "DeviceLook.h"
#include "ServiceQuestions.h"

#include "commands/ObtainQuestionCommand.h"
#include "dto/Question.h"
#include "messages/LoadImageMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/lists/ItemList.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/StyledLabel.h"
#include "utils/Constants.h"
#include "utils/LayoutUtils.h"
#include "utils/LumethSpecificConstants.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/components/CommentTextField.h"
#include "view/QuestionRevisionView.h"
#include "view/renderers/OptionRevisionRenderer.h"
#include "view/renderers/OptionRevisionRendererBkg.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

constexpr double kUnanswered = std::numeric_limits<double>::quiet_NaN();

// What the screen sent.
struct Recorder {
    void wire(Injector& injector) {
        injector.handle<NavigationMessage>(
            [this](const NavigationMessage& m) { navigations << m.navigationString; });
        injector.handle<LoadImageMessage>([this](const LoadImageMessage& m) { images << m.image; });
    }
    QList<QStringList> navigations;
    QStringList images;
};

// A finished slot: options "A", "B", ... with the correct one and the student's answer (1-based,
// NaN for none).
QuestionDataPtr slot(int optionCount, double correct, double chosen,
                     const QString& comment = QStringLiteral("Why."), const QString& image = QString(),
                     const QString& statement = QStringLiteral("Which one?")) {
    auto options = std::make_shared<OptionList>();
    for (int i = 0; i < optionCount; ++i)
        options->append(std::make_shared<Option>(QString(QChar(u'A' + i))));
    auto question = std::make_shared<Question>();
    question->setStatement(statement);
    question->setOptions(options);
    question->setCorrect(correct);
    question->setNumber(17);
    question->setExamSession(QStringLiteral("2012"));
    question->setSubject(QStringLiteral("Chemistry"));
    question->setComment(comment);
    question->setImage(image);
    auto data = std::make_shared<QuestionData>(1);
    data->setQuestion(question);
    data->setOptionSelected(chosen);
    return data;
}

// The screen on a stage of the application's size, wired to a container with the model and a
// recorder of its messages.
class Revision {
public:
    explicit Revision(int densityClass = 240, QSize size = {480, 800})
        : look(densityClass, size) {
        container.add(std::make_unique<PravikModel>());
        container.add<LumethSpecificConstants, ISpecificConstants>(
            std::make_unique<LumethSpecificConstants>(QStringLiteral("http://127.0.0.1:9")),
            QStringLiteral("specificConstants"));
        container.build();
        container.wire(recorder);
        model = container.get<PravikModel>();
        view = new QuestionRevisionView(stage.root.get());
        view->resize(stage.root->size());
        container.wire(*view);
        stage.root->show();
        view->validateNow();
    }
    ~Revision() { delete view.data(); }

    void revise(const QuestionDataPtr& data) {
        model->setQuestionData(data);
        settle();
    }
    void settle() const {
        QCoreApplication::processEvents();
        view->validateNow();
    }
    [[nodiscard]] QList<OptionRevisionRenderer*> rows() const {
        QList<OptionRevisionRenderer*> found;
        for (ItemRenderer* row : view->optionsList()->renderers())
            found << qobject_cast<OptionRevisionRenderer*>(row);
        return found;
    }

    DeviceLook look;
    StageRoot stage;
    Container container;
    Recorder recorder;
    PravikModel* model = nullptr;
    QPointer<QuestionRevisionView> view;
};

QColor textColour(const StyledLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

} // namespace

class tst_QuestionRevisionView : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { DeviceInfo::clearOverrides(); }
    void marks_data();
    void marks();
    void marksByTheServiceNumbering_data();
    void marksByTheServiceNumbering();
    void rowLetsGoOfItsEarlierOptions();
    void wrongThenUnansweredKeepsNoColours();
    void sameSlotAgainRebuildsNothing();
    void changedOptionRebuilds();
    void replacedQuestionIsNoLongerFollowed();
    void listRefusesTaps();
    void newSlotScrollsToTheTop();
    void buttons();
    void commentPopUpReopened();
    void nothingWithoutModelOrSlot();
    void shortenYear_data();
    void shortenYear();
    void statementHeight_data();
    void statementHeight();
    void widths();
};

void tst_QuestionRevisionView::marks_data() {
    QTest::addColumn<double>("correct");
    QTest::addColumn<double>("chosen");
    // One letter per row: c correct, w wrong choice, n normal.
    QTest::addColumn<QString>("backgrounds");

    QTest::newRow("wrong") << 3.0 << 2.0 << "nwcn";
    QTest::newRow("right") << 3.0 << 3.0 << "nncn";
    QTest::newRow("unanswered") << 1.0 << kUnanswered << "cnnn";
    QTest::newRow("wrong, correct last") << 4.0 << 1.0 << "wnnc";
    // A right option that names no row marks none as correct; the choice is still shown wrong.
    QTest::newRow("correct between two rows") << 2.5 << 3.0 << "nnwn";
    QTest::newRow("correct past the last row") << 5.0 << 1.0 << "wnnn";
    QTest::newRow("correct 0") << 0.0 << 2.0 << "nwnn";
    QTest::newRow("correct not a number") << kUnanswered << kUnanswered << "nnnn";
}

// The correct row is selected with the correct background; a wrong choice has the wrong
// background and the choice's colours; nothing else is marked.
void tst_QuestionRevisionView::marks() {
    QFETCH(double, correct);
    QFETCH(double, chosen);
    QFETCH(QString, backgrounds);

    Revision revision;
    revision.revise(slot(4, correct, chosen));
    const QList<OptionRevisionRenderer*> rows = revision.rows();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(revision.view->optionsList()->selectedIndex(), int(backgrounds.indexOf(u'c')));

    const StyledLabel reference(QStringLiteral("responseNumberTxt"));
    for (int i = 0; i < rows.size(); ++i) {
        OptionRevisionRenderer* row = rows[i];
        QVERIFY(row);
        QCOMPARE(row->index(), i + 1);
        QCOMPARE(row->indexTxt()->text(), QString::number(i + 1));
        const QString expected = backgrounds.at(i) == u'c'   ? QStringLiteral("correct")
                                 : backgrounds.at(i) == u'w' ? QStringLiteral("wrong")
                                                             : QStringLiteral("normal");
        QTRY_COMPARE(row->optionBkg()->currentSkinState(), expected);
        const bool wrongChoice = backgrounds.at(i) == u'w';
        QCOMPARE(row->indexTxt()->palette().color(QPalette::WindowText) == QColor(0xFFC8C8), wrongChoice);
        if (wrongChoice)
            QCOMPARE(textColour(row->responseTxt()), QColor(0xFFFFFF));
        if (backgrounds.at(i) == u'n')
            QCOMPARE(textColour(row->indexTxt()), textColour(&reference));
        // Light on the correct option's green, not the question screen's blue of a chosen answer.
        if (backgrounds.at(i) == u'c') {
            QCOMPARE(textColour(row->responseTxt()), QColor(0xFFFFFF));
            QVERIFY(textColour(row->indexTxt()).lightness() > 200);
        }
    }
}

void tst_QuestionRevisionView::marksByTheServiceNumbering_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("right");
    for (const ServiceQuestion& question : numberedQuestions())
        QTest::newRow(question.name) << question.answer << question.right;
}

// A question as the service sent it, answered with its first option (never the right one here):
// the row marked correct is the one the service marks right, none where that one is not set.
void tst_QuestionRevisionView::marksByTheServiceNumbering() {
    QFETCH(QByteArray, answer);
    QFETCH(int, right);
    auto data = std::make_shared<QuestionData>(1);
    data->setQuestion(ObtainQuestionCommand::questionFrom(QJsonDocument::fromJson(answer).object(), 0));
    data->setOptionSelected(1);

    Revision revision;
    revision.revise(data);
    const QList<OptionRevisionRenderer*> rows = revision.rows();
    QCOMPARE(rows.size(), int(data->question()->options()->size()));
    QCOMPARE(revision.view->optionsList()->selectedIndex(), right);
    for (int i = 0; i < rows.size(); ++i) {
        const QString expected = i == right ? QStringLiteral("correct")
                                 : i == 0   ? QStringLiteral("wrong")
                                            : QStringLiteral("normal");
        QTRY_COMPARE(rows[i]->optionBkg()->currentSkinState(), expected);
    }
}

// A row given one option, then another, then none follows neither of them any more.
void tst_QuestionRevisionView::rowLetsGoOfItsEarlierOptions() {
    const DeviceLook look(240, {480, 800});
    OptionRevisionRenderer row;
    row.validateNow();
    auto first = std::make_shared<Option>(QStringLiteral("First"));
    auto second = std::make_shared<Option>(QStringLiteral("Second"));
    row.setData(QVariant::fromValue(first));
    row.setData(QVariant::fromValue(second));
    row.setData(QVariant());
    QVERIFY(!row.option());

    first->setSelected(true);
    second->setSelected(true);
    second->setValue(QStringLiteral("Second, changed"));
    row.validateNow();
    QVERIFY(!row.optionBkg()->isSelected());
    QCOMPARE(row.optionBkg()->currentSkinState(), QStringLiteral("normal"));
    QVERIFY(!row.marksChoice());
}

// The rows of the second question are new ones, and none keeps the first one's choice.
void tst_QuestionRevisionView::wrongThenUnansweredKeepsNoColours() {
    Revision revision;
    revision.revise(slot(4, 3, 2));
    QList<QPointer<OptionRevisionRenderer>> first;
    for (OptionRevisionRenderer* row : revision.rows())
        first << row;
    QVERIFY(revision.rows().at(1)->marksChoice());

    revision.revise(slot(4, 1, kUnanswered));
    const QList<OptionRevisionRenderer*> second = revision.rows();
    QCOMPARE(second.size(), 4);
    for (OptionRevisionRenderer* row : second) {
        QVERIFY(!row->marksChoice());
        QVERIFY(textColour(row->indexTxt()) != QColor(0xFFC8C8));
        for (const QPointer<OptionRevisionRenderer>& old : first)
            QVERIFY(row != old.data());
    }
    QTRY_COMPARE(second.at(0)->optionBkg()->currentSkinState(), QStringLiteral("correct"));
    QCOMPARE(second.at(1)->optionBkg()->currentSkinState(), QStringLiteral("normal"));
}

void tst_QuestionRevisionView::sameSlotAgainRebuildsNothing() {
    Revision revision;
    const QuestionDataPtr data = slot(3, 2, 1);
    revision.revise(data);
    const int rebuilds = revision.view->rebuildCount();
    const QList<OptionRevisionRenderer*> rows = revision.rows();

    revision.view->setQuestionData(data);
    revision.settle();
    QCOMPARE(revision.view->rebuildCount(), rebuilds);
    QCOMPARE(revision.rows(), rows);
}

// A change of a field of an option is a change of the options: the list is made anew.
void tst_QuestionRevisionView::changedOptionRebuilds() {
    Revision revision;
    const QuestionDataPtr data = slot(3, 2, 1);
    revision.revise(data);
    const int rebuilds = revision.view->rebuildCount();
    data->question()->options()->at(2)->setValue(QStringLiteral("A longer third option"));
    revision.settle();
    QCOMPARE(revision.view->rebuildCount(), rebuilds + 1);
    QCOMPARE(revision.rows().at(2)->responseTxt()->text(), QStringLiteral("A longer third option"));
    QCOMPARE(revision.view->optionsList()->selectedIndex(), 1);
}

// Once the slot holds another question, changes to the one it held before change nothing shown.
void tst_QuestionRevisionView::replacedQuestionIsNoLongerFollowed() {
    Revision revision;
    const QuestionDataPtr data = slot(3, 2, 1);
    revision.revise(data);
    const QuestionPtr former = data->question();
    const QuestionPtr current = slot(4, 1, 1)->question();
    data->setQuestion(current);
    revision.settle();
    QCOMPARE(revision.view->options(), current->options());
    const int rebuilds = revision.view->rebuildCount();

    former->setCorrect(3);
    former->setOptions(std::make_shared<OptionList>());
    former->setStatement(QStringLiteral("Gone"));
    revision.settle();
    QCOMPARE(revision.view->options(), current->options());
    QCOMPARE(revision.view->rebuildCount(), rebuilds);
    QCOMPARE(revision.view->optionsList()->selectedIndex(), 0);
}

// A tap on another row must not move the correct mark.
void tst_QuestionRevisionView::listRefusesTaps() {
    Revision revision;
    revision.revise(slot(4, 2, 3));
    QSignalSpy changes(revision.view.data(), &QuestionRevisionView::optionsChanged);
    OptionRevisionRenderer* other = revision.rows().at(3);
    QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
    revision.settle();
    QCOMPARE(revision.view->optionsList()->selectedIndex(), 1);
    QCOMPARE(revision.rows().at(1)->optionBkg()->currentSkinState(), QStringLiteral("correct"));
    QCOMPARE(revision.rows().at(3)->optionBkg()->currentSkinState(), QStringLiteral("normal"));
    QCOMPARE(changes.size(), 0);
}

void tst_QuestionRevisionView::newSlotScrollsToTheTop() {
    Revision revision(240, {480, 400});
    const QString longStatement = QStringLiteral("A statement that goes on and on. ").repeated(40);
    revision.revise(slot(5, 1, 2, QString(), QString(), longStatement));
    QScrollBar* bar = revision.view->contentVG()->verticalScrollBar();
    QVERIFY(bar->maximum() > 100);
    bar->setValue(bar->maximum());
    QVERIFY(bar->value() > 0);
    revision.revise(slot(5, 2, 1, QString(), QString(), longStatement));
    QCOMPARE(bar->value(), 0);
}

// Back leads to the result list (not the summary); the picture button asks for the question's
// picture and shows only where there is one; the comment button works only where there is a comment.
void tst_QuestionRevisionView::buttons() {
    Revision revision;
    QCOMPARE(revision.view->actionBarContent(),
             (QList<QWidget*>{revision.view->backBtn(), revision.view->commentBtn()}));
    QVERIFY(!revision.view->showTime());

    revision.revise(slot(3, 1, 2, QStringLiteral("c"), QStringLiteral("forces & levers.png")));
    emit revision.view->backBtn()->clicked();
    QCOMPARE(revision.recorder.navigations, QList<QStringList>{Constants::NAVIGATION_RESULT_DETAIL_VIEW});
    QVERIFY(revision.view->imageBtn()->isVisibleTo(revision.view));
    QTest::mouseClick(revision.view->imageBtn(), Qt::LeftButton);
    QCOMPARE(revision.recorder.images, QStringList{QStringLiteral("forces & levers.png")});
    QVERIFY(revision.view->commentBtn()->isEnabled());

    revision.revise(slot(3, 1, 2, QString(), QString()));
    QVERIFY(!revision.view->imageBtn()->isVisibleTo(revision.view));
    QVERIFY(!revision.view->commentBtn()->isEnabled());
}

// One pop-up for the screen's life: each opening shows the new comment at the application's size
// less 14 by less 24, modal and centred.
void tst_QuestionRevisionView::commentPopUpReopened() {
    Revision revision;
    QWidget* root = revision.stage.root.get();
    revision.revise(slot(3, 1, 2, QStringLiteral("First &aacute;")));
    emit revision.view->commentBtn()->clicked();
    QPointer<CommentPopUpContainer> popUp = revision.view->commentPopUpContainer();
    QVERIFY(popUp);
    QVERIFY(popUp->isOpen());
    QVERIFY(PopUpManager::backdropOf(popUp));
    QCOMPARE(popUp->size(), QSize(466, 776));
    QCOMPARE(popUp->geometry().center(), root->rect().center());
    popUp->validateNow();
    QCOMPARE(popUp->commentTextField()->plainText(), QStringLiteral("First \u00E1"));
    popUp->back();
    QVERIFY(!popUp->isOpen());

    root->resize(320, 480);
    revision.revise(slot(3, 1, 2, QStringLiteral("Second")));
    emit revision.view->commentBtn()->clicked();
    QCOMPARE(revision.view->commentPopUpContainer(), popUp.data());
    QCOMPARE(popUp->size(), QSize(306, 456));
    popUp->validateNow();
    QCOMPARE(popUp->commentTextField()->plainText(), QStringLiteral("Second"));
    popUp->back();

    delete revision.view.data();
    QVERIFY(!popUp);
}

// The list is made anew only with the list, the model and the slot present.
void tst_QuestionRevisionView::nothingWithoutModelOrSlot() {
    const DeviceLook look(240, {480, 800});
    QuestionRevisionView unwired;
    unwired.setQuestionData(slot(3, 1, 2));
    QCOMPARE(unwired.rebuildCount(), 0);
    QCOMPARE(unwired.optionsList()->count(), 0);

    Revision revision;
    revision.view->setQuestionData(slot(3, 1, 2));
    QCOMPARE(revision.view->rebuildCount(), 0);
}

void tst_QuestionRevisionView::shortenYear_data() {
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2012") << "2012"
                          << "12";
    QTest::newRow("three characters") << "201"
                                      << "1";
    QTest::newRow("two characters") << "20"
                                    << "";
    QTest::newRow("default session") << "001998"
                                     << "19";
}

void tst_QuestionRevisionView::shortenYear() {
    QFETCH(QString, session);
    QFETCH(QString, shown);
    QCOMPARE(QuestionRevisionView::shortenYear(session, 3, QStringLiteral("x")), shown);
}

void tst_QuestionRevisionView::statementHeight_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<double>("height");
    QTest::newRow("no picture") << "" << 330.0;
    QTest::newRow("picture") << "cell.png" << 440.0;
}

// At 240 a statement label 200.6 high: its whole pixels plus the padding for a question with or
// without a picture.
void tst_QuestionRevisionView::statementHeight() {
    QFETCH(QString, image);
    QFETCH(double, height);
    Revision revision;
    revision.revise(slot(2, 1, 1, QString(), image));
    QCOMPARE(revision.view->calculateStatementHeight(qint32(200.6), QString()), height);
}

// After the layout the statement and the options take the width less the column's paddings; the
// subject is held to its share of the application's width.
void tst_QuestionRevisionView::widths() {
    Revision revision(160, {320, 480});
    revision.revise(slot(3, 1, 2));
    const int content = revision.view->contentWidth();
    QVERIFY(content > 0 && content < 320);
    QCOMPARE(revision.view->statementTA()->width(), content);
    QCOMPARE(revision.view->optionsList()->width(), content);
    QCOMPARE(revision.view->questionSubjectLb()->maximumWidth(), int(LayoutUtils::getSubjectWidth(320)));

    // Taken off and added again on a wider application: the subject follows the new width.
    QWidget* stage = revision.view->parentWidget();
    revision.view->setParent(nullptr);
    DeviceInfo::setApplicationSizeOverride(QSize(520, 480));
    revision.view->setParent(stage);
    revision.view->show();
    revision.settle();
    QCOMPARE(revision.view->questionSubjectLb()->maximumWidth(), int(LayoutUtils::getSubjectWidth(520)));
}

QTEST_MAIN(tst_QuestionRevisionView)
#include "tst_QuestionRevisionView.moc"
