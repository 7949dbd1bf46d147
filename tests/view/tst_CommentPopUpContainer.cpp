#include "DeviceLook.h"
#include "Input.h"

#include "platform/style/StyleClient.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/popups/CalloutCanvas.h"
#include "platform/ui/popups/PopUpManager.h"
#include "utils/LayoutUtils.h"
#include "view/components/CommentPopUpContainer.h"
#include "view/components/CommentTextField.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <optional>

using namespace lumeth;
using namespace lumeth::testing;

namespace {

const QString kComment = QStringLiteral(
    "The reaction releases heat because the bonds formed are stronger than the bonds broken, "
    "so the products hold less energy than the reactants did.");

// The pop-up as the revision screen opens it: the application less 14 by less 24, modal, centred.
class Comment {
public:
    Comment(int densityClass, QSize application)
        : look(densityClass, application) {
        stage.stage->setBackKeyDefaultAction([this] { ++backDefaults; });
        stage.root->show();
    }
    void open(const QString& comment, QSize size) {
        popUp.setComment(comment);
        popUp.resize(size);
        popUp.open(stage.root.get(), /*modal=*/true);
        PopUpManager::centerPopUp(&popUp);
        settle();
    }
    void settle() {
        QCoreApplication::processEvents();
        popUp.validateNow();
        QCoreApplication::processEvents();
        popUp.validateNow();
    }
    [[nodiscard]] CommentTextField* field() const { return popUp.commentTextField(); }

    DeviceLook look;
    StageRoot stage;
    CommentPopUpContainer popUp;
    int backDefaults = 0;
};

// The pop-up width at which the comment wraps to lines, searched from narrow to wide.
std::optional<int> widthFor(Comment& comment, int lines, int from) {
    for (int width = from; width < 2000; width += 4) {
        comment.popUp.resize(width, comment.popUp.height());
        comment.settle();
        if (comment.popUp.numLines() == lines)
            return width;
    }
    return std::nullopt;
}

} // namespace

class tst_CommentPopUpContainer : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { DeviceInfo::clearOverrides(); }
    void heightFollowsTheLines_data();
    void heightFollowsTheLines();
    void rendering_data();
    void rendering();
    void noComment();
    void backKeyClosesAndTheNextOpeningStartsAtTheTop();
    void closeButtonCloses();
    void everyCloseScrollsToTheTop_data();
    void everyCloseScrollsToTheTop();
    void closedOtherwiseLeavesTheKeyAlone();
    void newCommentWhileOpenLaysOutAgain();
    void field();
    void headerBand_data();
    void headerBand();
};

void tst_CommentPopUpContainer::heightFollowsTheLines_data() {
    QTest::addColumn<int>("densityClass");
    QTest::addColumn<QSize>("application");
    QTest::newRow("160") << 160 << QSize(480, 800);
    QTest::newRow("240") << 240 << QSize(480, 800);
    QTest::newRow("320") << 320 << QSize(720, 1280);
    QTest::newRow("480") << 480 << QSize(1080, 1920);
    QTest::newRow("small old phone") << 160 << QSize(320, 480);
}

// 30 pixels a line: a comment that wraps to 4 lines gets 120, and after a wider opening that needs
// 3, 90. Where the style's lines are taller than 30 they keep their own height, so that no line is
// cut off.
void tst_CommentPopUpContainer::heightFollowsTheLines() {
    QFETCH(int, densityClass);
    QFETCH(QSize, application);
    Comment comment(densityClass, application);
    comment.open(kComment, application - QSize(14, 24));
    const int lineHeight =
        std::max(CommentPopUpContainer::kLineHeight,
                 int(StyleClient(QStringLiteral("commentTxt")).number(QStringLiteral("lineHeight"))));

    const std::optional<int> three = widthFor(comment, 3, 120);
    const std::optional<int> four = widthFor(comment, 4, 120);
    QVERIFY(four && three && *three > *four);
    QCOMPARE(comment.field()->height(), 4 * lineHeight);
    comment.popUp.back();

    // Reopened wider.
    comment.open(kComment, QSize(*three, application.height() - 24));
    QCOMPARE(comment.popUp.numLines(), 3);
    QCOMPARE(comment.field()->height(), 3 * lineHeight);
    if (lineHeight == CommentPopUpContainer::kLineHeight)
        QCOMPARE(comment.field()->height(), 90);
    // The field stands 5 in from either side of its container, and the container holds it whole.
    QCOMPARE(comment.field()->x(), 5);
    QCOMPARE(comment.field()->width(), comment.popUp.commentContainer()->width() - 10);
    QCOMPARE(comment.popUp.commentContainer()->height(), comment.field()->height());
}

void tst_CommentPopUpContainer::rendering_data() {
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("bold");

    QTest::newRow("escaped tag is a tag") << "Do &lt;b&gt;not&lt;/b&gt; cancel." << "Do not cancel." << "not";
    QTest::newRow("escaped ampersand shows as one") << "&amp;lt;b&amp;gt;" << "&lt;b&gt;" << "";
    QTest::newRow("named references") << "&Aacute;rbol, 25&deg;C, &ldquo;x&rdquo;" << "\u00C1rbol, 25\u00B0C, \"x\""
                                      << "";
    QTest::newRow("nbsp is an ordinary space") << "a&nbsp;b" << "a b" << "";
    QTest::newRow("undecoded references left to the field") << "&copy; &euro;" << "\u00A9 \u20AC" << "";
    // A "<" that starts no tag shows as itself, and the text after it stays.
    QTest::newRow("&lt; 1") << "For |r| &lt; 1 the sum is 2." << "For |r| < 1 the sum is 2." << "";
    QTest::newRow("&#60; 1") << "For |r| &#60; 1 the sum is 2." << "For |r| < 1 the sum is 2." << "";
    QTest::newRow("a < b") << "a < b, so b > a." << "a < b, so b > a." << "";
    QTest::newRow("x &lt;y") << "x &lt;y holds." << "x <y holds." << "";
    QTest::newRow("&lt;b&gt;bold&lt;/b&gt;") << "&lt;b&gt;bold&lt;/b&gt; &lt; 2" << "bold < 2" << "bold";
    QTest::newRow("&lt; at the very end") << "Ends in &lt;" << "Ends in <" << "";
    QTest::newRow("&lt;br&gt; breaks the line") << "x &lt; 1&lt;br&gt;y &lt;= 2" << "x < 1\ny <= 2" << "";
    QTest::newRow("a name outside the subset is text") << "the mean &lt;v&gt; is 3" << "the mean <v> is 3" << "";
    QTest::newRow("a tag never closed is text") << "a &lt;b and c" << "a <b and c" << "";
}

// What the field shows: the comment decoded and then rendered as Qt's rich text.
void tst_CommentPopUpContainer::rendering() {
    QFETCH(QString, comment);
    QFETCH(QString, shown);
    QFETCH(QString, bold);
    Comment popUp(240, {480, 800});
    popUp.open(comment, {466, 776});
    QCOMPARE(popUp.field()->plainText(), shown);
    QString boldText;
    for (QTextBlock block = popUp.field()->document().begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                boldText += it.fragment().text();
        }
    }
    QCOMPARE(boldText, bold);
}

void tst_CommentPopUpContainer::noComment() {
    Comment popUp(240, {480, 800});
    popUp.open(QString(), {466, 776});
    QCOMPARE(popUp.field()->plainText(), QStringLiteral("This question has no comment."));
    popUp.popUp.back();
    popUp.open(QStringLiteral("&lt;i&gt;Now&lt;/i&gt; one"), {466, 776});
    QCOMPARE(popUp.field()->plainText(), QStringLiteral("Now one"));
}

// The back key closes it and its default action does not run; a comment of several screens
// scrolls, and the next opening starts at its top.
void tst_CommentPopUpContainer::backKeyClosesAndTheNextOpeningStartsAtTheTop() {
    Comment popUp(240, {480, 800});
    popUp.open(kComment.repeated(12), {466, 776});
    QScrollBar* bar = popUp.popUp.scroller()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    pressBack(popUp.stage.root.get());
    QVERIFY(!popUp.popUp.isOpen());
    QCOMPARE(popUp.backDefaults, 0);
    QCOMPARE(bar->value(), 0);

    // Closed, it no longer takes the key.
    pressBack(popUp.stage.root.get());
    QCOMPARE(popUp.backDefaults, 1);

    popUp.open(kComment.repeated(12), {466, 776});
    QCOMPARE(bar->value(), 0);
    pressBack(popUp.stage.root.get());
    QVERIFY(!popUp.popUp.isOpen());
    QCOMPARE(popUp.backDefaults, 1);
}

void tst_CommentPopUpContainer::closeButtonCloses() {
    Comment popUp(240, {480, 800});
    popUp.open(kComment, {466, 776});
    QVERIFY(popUp.popUp.closeButton()->isVisible());
    QTest::mouseClick(popUp.popUp.closeButton(), Qt::LeftButton);
    QVERIFY(!popUp.popUp.isOpen());
    QVERIFY(!PopUpManager::isPopUp(&popUp.popUp));
    pressBack(popUp.stage.root.get());
    QCOMPARE(popUp.backDefaults, 1);
}

enum class CloseBy { Button, Itself, PopUpContainer };
Q_DECLARE_METATYPE(CloseBy)

void tst_CommentPopUpContainer::everyCloseScrollsToTheTop_data() {
    QTest::addColumn<CloseBy>("closeBy");
    QTest::newRow("close button") << CloseBy::Button;
    QTest::newRow("close() on the pop-up") << CloseBy::Itself;
    QTest::newRow("close() through a PopUpContainer pointer") << CloseBy::PopUpContainer;
}

// However it is closed, the next opening shows the comment from its top.
void tst_CommentPopUpContainer::everyCloseScrollsToTheTop() {
    QFETCH(CloseBy, closeBy);
    Comment popUp(240, {480, 800});
    popUp.open(kComment.repeated(12), {466, 776});
    QScrollBar* bar = popUp.popUp.scroller()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());

    switch (closeBy) {
    case CloseBy::Button:
        QTest::mouseClick(popUp.popUp.closeButton(), Qt::LeftButton);
        break;
    case CloseBy::Itself:
        popUp.popUp.close();
        break;
    case CloseBy::PopUpContainer:
        static_cast<PopUpContainer&>(popUp.popUp).close();
        break;
    }
    QVERIFY(!popUp.popUp.isOpen());
    QCOMPARE(bar->value(), 0);
    popUp.open(kComment.repeated(12), {466, 776});
    QCOMPARE(bar->value(), 0);
}

// Closed by its container's close() rather than back(): the back key is the app's again.
void tst_CommentPopUpContainer::closedOtherwiseLeavesTheKeyAlone() {
    Comment popUp(240, {480, 800});
    popUp.open(kComment, {466, 776});
    popUp.popUp.close();
    QVERIFY(!popUp.popUp.isOpen());
    pressBack(popUp.stage.root.get());
    QCOMPARE(popUp.backDefaults, 1);
    popUp.open(kComment, {466, 776});
    pressBack(popUp.stage.root.get());
    QVERIFY(!popUp.popUp.isOpen());
    QCOMPARE(popUp.backDefaults, 1);
}

// A new text while open: the next passes find its lines and give the field their height.
void tst_CommentPopUpContainer::newCommentWhileOpenLaysOutAgain() {
    Comment popUp(240, {480, 800});
    popUp.open(QStringLiteral("One line."), {466, 776});
    QCOMPARE(popUp.popUp.numLines(), 1);
    popUp.popUp.setComment(kComment.repeated(3));
    popUp.settle();
    QVERIFY(popUp.popUp.numLines() > 3);
    QCOMPARE(popUp.field()->height(), popUp.popUp.numLines() * CommentPopUpContainer::kLineHeight);
}

// The field: multi-line, word wrap, styled "commentTxt", not selectable, deaf to the pointer.
void tst_CommentPopUpContainer::field() {
    Comment popUp(240, {480, 800});
    popUp.open(kComment, {466, 776});
    CommentTextField* field = popUp.field();
    QVERIFY(field->isMultiline());
    QVERIFY(field->wordWrap());
    QVERIFY(!field->isSelectable());
    QVERIFY(field->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(field->parentWidget(), popUp.popUp.commentContainer());
    QCOMPARE(field->y(), 0);
}

void tst_CommentPopUpContainer::headerBand_data() {
    QTest::addColumn<QSize>("first");
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<QSize>("then");
    QTest::newRow("first opening") << QSize(1066, 1896) << false << QSize(1066, 1896);
    // The window turned or made larger between two openings, or while open.
    QTest::newRow("reopened wider") << QSize(600, 1000) << true << QSize(1066, 1896);
    QTest::newRow("made wider while open") << QSize(600, 1000) << false << QSize(1066, 1896);
    QTest::newRow("reopened narrower") << QSize(1066, 1896) << true << QSize(600, 1000);
}

// The band is the header colour across the pop-up's whole width, whatever width it had before.
void tst_CommentPopUpContainer::headerBand() {
    QFETCH(QSize, first);
    QFETCH(bool, reopened);
    QFETCH(QSize, then);
    Comment popUp(480, {1080, 1920});
    popUp.open(kComment, first);
    if (reopened) {
        popUp.popUp.back();
        popUp.open(kComment, then);
    } else {
        popUp.popUp.resize(then);
        popUp.settle();
    }
    const QColor colour = *StyleClient(QStringLiteral("vmodalHeaderGroup")).color(QStringLiteral("backgroundColor"));
    const int bandHeight = int(LayoutUtils::getAlertHeaderHeight());
    QCOMPARE(popUp.popUp.headerGroup()->height(), bandHeight);
    QCOMPARE(popUp.popUp.width(), then.width());
    const QImage shot = popUp.popUp.grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() - 4, 3), colour);
    QCOMPARE(shot.pixelColor(shot.width() - 4, bandHeight - 3), colour);
}

QTEST_MAIN(tst_CommentPopUpContainer)
#include "tst_CommentPopUpContainer.moc"
