/*
 * Checks the bar at the edge of a screen that borrows buttons from their owners, lays them out
 * side by side and gives them back. The first tests cover looks: background and height for each
 * density class, and how the width is shared. The rest cover ownership: a button on the bar has
 * the bar's group as its Qt parent, yet it must return to its former parent, end with its owner
 * and keep its owner's choice to hide it. Nothing is shown on a display; validateNow() does
 * creation and layout on the spot, so it comes before a measurement.
 */
#include "DeviceLook.h"

#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SkinnableButton.h"
#include "skin/ImageAssets.h"
#include "view/components/ActionBar.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace lumeth;
using lumeth::testing::DeviceLook;

class tst_ActionBar : public QObject {
    Q_OBJECT

private slots:
    void backgroundAndHeightPerClass_data();
    void backgroundAndHeightPerClass();
    void buttonsShareTheWidth_data();
    void buttonsShareTheWidth();
    void newListTakesOldButtonsOut();
    void emptyListLeavesOnlyTheBackground();
    void buttonsHandedOverBeforeChildCreation();
    void buttonsOutliveTheBar();
    void buttonsEndWithTheirOwner();
    void dialogEndingWithItsBar();
    void hiddenButtonsKeepTheirOwnersChoice();
};

void tst_ActionBar::backgroundAndHeightPerClass_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("height");

    QTest::newRow("160") << 160 << ImageAssets::ACTIONBAR_BKG_160 << 84;
    QTest::newRow("240") << 240 << ImageAssets::ACTIONBAR_BKG_240 << 112;
    QTest::newRow("320") << 320 << ImageAssets::ACTIONBAR_BKG_320 << 148;
    QTest::newRow("480") << 480 << ImageAssets::ACTIONBAR_BKG_480 << 222;
    // A density that has no look of its own gets the image and height of class 240.
    QTest::newRow("another class is served as 240") << 213 << ImageAssets::ACTIONBAR_BKG_240 << 112;
}

void tst_ActionBar::backgroundAndHeightPerClass() {
    QFETCH(int, density);
    QFETCH(QString, image);
    QFETCH(int, height);
    // Made before the bar and kept to the end of the test, since the bar takes its image and
    // height from the density set here.
    const DeviceLook look(density, QSize(480, 800));

    ActionBar bar;
    // The height of 300 is wrong on purpose: the bar must bring itself to the height of its class,
    // 84 for 160.
    bar.resize(480, 300);
    bar.validateNow();

    QVERIFY(bar.isCreationComplete());
    QCOMPARE(bar.height(), height);
    // Equal limits fix the height, so a layout around the bar cannot stretch or squeeze it.
    QCOMPARE(bar.minimumHeight(), height);
    QCOMPARE(bar.maximumHeight(), height);
    QVERIFY(bar.background());
    QCOMPARE(bar.background()->currentImage(), image);
    QVERIFY(!bar.background()->currentPixmap().isNull());
    // Index 0: behind the button group.
    QCOMPARE(bar.children().value(0), bar.background());
    // Above 0 also proves that the group is a child of the bar, as indexOf gives -1 for one that
    // is not.
    QVERIFY(bar.children().indexOf(bar.buttonGroup()) > 0);
    QCOMPARE(bar.background()->geometry(), QRect(0, 0, 480, height));
}

void tst_ActionBar::buttonsShareTheWidth_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<QSize>("application");
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<int>("ownMaximumWidth"); // of the first button; 0: none
    QTest::addColumn<int>("hidden");          // index of a button its owner hid; -1: none
    // Only x and width are compared, so the zeros for y and height in the rows stand for nothing.
    QTest::addColumn<QList<QRect>>("shares"); // the horizontal share of each shown button

    const QStringList row{"prevBtn", "middleBtn", "nextBtn"};
    QTest::newRow("three segments, 240") << 240 << QSize(480, 800) << row << 0 << -1
                                         << QList<QRect>{{0, 0, 160, 0}, {160, 0, 160, 0}, {320, 0, 160, 0}};
    // 320 does not divide by 3. The edges lie at 106, 213 and 320, rounded down, so the widths are
    // 106, 107 and 107 and no pixel is left over.
    QTest::newRow("three segments on an old phone")
        << 160 << QSize(320, 480) << row << 0 << -1
        << QList<QRect>{{0, 0, 106, 0}, {106, 0, 107, 0}, {213, 0, 107, 0}};
    QTest::newRow("two action buttons, 480")
        << 480 << QSize(1080, 1920) << QStringList{"actionBtn", "actionBtn"} << 0 << -1
        << QList<QRect>{{0, 0, 540, 0}, {540, 0, 540, 0}};
    // Index 1 is hidden, so two buttons share 720 and the third begins at 360, without a gap.
    QTest::newRow("a hidden button takes no share")
        << 320 << QSize(720, 1280) << row << 0 << 1 << QList<QRect>{{0, 0, 360, 0}, {360, 0, 360, 0}};
    // The share is the whole 480, but the button may be 160 wide at most: (480 - 160) / 2 = 160 is
    // its left edge.
    QTest::newRow("a button's own width stands centred in its share")
        << 240 << QSize(480, 800) << QStringList{"nextBtn"} << 160 << -1 << QList<QRect>{{160, 0, 160, 0}};
}

void tst_ActionBar::buttonsShareTheWidth() {
    QFETCH(int, density);
    QFETCH(QSize, application);
    QFETCH(QStringList, styles);
    QFETCH(int, ownMaximumWidth);
    QFETCH(int, hidden);
    QFETCH(QList<QRect>, shares);
    const DeviceLook look(density, application);

    QWidget screen;
    QList<QWidget*> buttons;
    for (const QString& style : styles) {
        auto* button = new SkinnableButton(style, &screen);
        button->setLabel(QStringLiteral("Finish"));
        buttons.append(button);
    }
    if (ownMaximumWidth > 0)
        buttons.first()->setMaximumWidth(ownMaximumWidth);
    if (hidden >= 0)
        buttons[hidden]->hide();

    ActionBar bar;
    bar.setButtonGroupContent(buttons);
    bar.resize(application.width(), 10);
    bar.validateNow();
    // The second pass is there to catch a layout that moves when it is done again; the values
    // below are read after both.
    bar.validateNow();

    QList<QWidget*> shown;
    for (QWidget* button : buttons) {
        // isHidden() tells a button's own state. isVisible() would be false for every button here,
        // because the bar itself is never shown.
        if (!button->isHidden())
            shown.append(button);
    }
    QCOMPARE(shown.size(), shares.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QWidget* button = shown[i];
        QCOMPARE(button->parentWidget(), bar.buttonGroup());
        QCOMPARE(button->x(), shares[i].x());
        QCOMPARE(button->width(), shares[i].width());
        // As high as its skin asks, centred on the bar.
        const int height = std::min(button->sizeHint().height(), bar.height());
        // A button taller than the bar is cut to the bar's height and then sits at y 0. One of 80
        // on a bar of 112 sits at 16.
        QCOMPARE(button->height(), height);
        QCOMPARE(button->y(), (bar.height() - height) / 2);
        QVERIFY(bar.buttonGroup()->rect().contains(button->geometry()));
    }
}

void tst_ActionBar::newListTakesOldButtonsOut() {
    const DeviceLook look(240, QSize(480, 800));
    QWidget screen;
    // QPointer turns null when its widget is deleted, so the checks below can tell a button given
    // back from one destroyed.
    QPointer<QWidget> previous = new SkinnableButton(QStringLiteral("prevBtn"), &screen);
    QPointer<QWidget> finish = new SkinnableButton(QStringLiteral("middleBtn"), &screen);
    QWidget dialog;
    QPointer<QWidget> accept = new SkinnableButton(QStringLiteral("actionBtn"), &dialog);

    ActionBar bar;
    bar.resize(480, 112);
    bar.validateNow();
    QSignalSpy changed(&bar, &ActionBar::buttonGroupContentChanged);

    bar.setButtonGroupContent(QList<QWidget*>{previous, finish});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(bar.buttonGroupContent(), (QList<QWidget*>{previous, finish}));
    QCOMPARE(previous->parentWidget(), bar.buttonGroup());
    QCOMPARE(finish->parentWidget(), bar.buttonGroup());

    bar.setButtonGroupContent(QList<QWidget*>{previous, finish});
    QCOMPARE(changed.count(), 1); // the same list is no change

    // One button changes and one stays: previous must leave, accept must come in, and finish must
    // remain on the bar.
    bar.setButtonGroupContent(QList<QWidget*>{accept, finish});
    QCOMPARE(changed.count(), 2);
    QCOMPARE(bar.buttonGroupContent(), (QList<QWidget*>{accept, finish}));
    QVERIFY(previous);
    // Back with the parent it had before the bar took it, and hidden, so that it does not turn up
    // on the screen by itself.
    QCOMPARE(previous->parentWidget(), &screen);
    QVERIFY(previous->isHidden());
    QCOMPARE(accept->parentWidget(), bar.buttonGroup());
    QCOMPARE(finish->parentWidget(), bar.buttonGroup());
    bar.validateNow();
    // Places follow the order of the list, not the order of arrival: accept came later but stands
    // first, and finish starts at 480 / 2.
    QCOMPARE(accept->x(), 0);
    QCOMPARE(finish->x(), 240);

    // Back on a bar, a button that the bar hid shows again.
    bar.setButtonGroupContent(QList<QWidget*>{previous});
    // Both left the bar alive. accept returns to the dialog and not to the screen, so the former
    // parent is remembered for each button.
    QVERIFY(accept && finish);
    QCOMPARE(accept->parentWidget(), &dialog);
    QCOMPARE(previous->parentWidget(), bar.buttonGroup());
    QVERIFY(!previous->isHidden());
}

void tst_ActionBar::emptyListLeavesOnlyTheBackground() {
    const DeviceLook look(240, QSize(480, 800));
    QWidget screen;
    QPointer<QWidget> start = new SkinnableButton(QStringLiteral("nextBtn"), &screen);
    ActionBar bar;
    bar.setButtonGroupContent(QList<QWidget*>{start});
    bar.resize(480, 112);
    bar.validateNow();

    bar.setButtonGroupContent(QList<QWidget*>{});
    bar.validateNow();

    QVERIFY(bar.buttonGroupContent().isEmpty());
    // Searches at every depth, so a button left inside some inner widget would be found too.
    QVERIFY(bar.buttonGroup()->findChildren<QWidget*>().isEmpty());
    // The exact list, in order: the background stays below the group, and the bar keeps no other
    // child.
    QCOMPARE(bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly),
             (QList<QWidget*>{bar.background(), bar.buttonGroup()}));
    QVERIFY(start);
    QCOMPARE(start->parentWidget(), &screen);
}

void tst_ActionBar::buttonsHandedOverBeforeChildCreation() {
    const DeviceLook look(240, QSize(480, 800));
    QWidget screen;
    auto* yes = new SkinnableButton(QStringLiteral("actionBtn"), &screen);
    auto* no = new SkinnableButton(QStringLiteral("actionBtn"), &screen);
    ActionBar bar;
    QSignalSpy changed(&bar, &ActionBar::buttonGroupContentChanged);
    // A list of the concrete button type is accepted as well, without a conversion by the caller.
    bar.setButtonGroupContent(QList<SkinnableButton*>{yes, no});
    QCOMPARE(changed.count(), 1);
    // The list was taken and announced although the bar has not made its children yet. It has to
    // be kept until the group exists, which the next validateNow() brings about.
    QVERIFY(!bar.isInitialized());

    bar.resize(480, 112);
    bar.validateNow();
    QCOMPARE(yes->parentWidget(), bar.buttonGroup());
    QCOMPARE(no->parentWidget(), bar.buttonGroup());
    QVERIFY(yes->x() < no->x());
}

void tst_ActionBar::buttonsOutliveTheBar() {
    const DeviceLook look(240, QSize(480, 800));
    QWidget screen;
    QPointer<QWidget> next = new SkinnableButton(QStringLiteral("nextBtn"), &screen);
    // Has no parent, so there is nobody to return it to: the bar must let it go with a null
    // parent, and the test deletes it itself.
    QPointer<QWidget> loose = new SkinnableButton(QStringLiteral("prevBtn"));
    {
        // Ends with the inner block. As Qt deletes a widget's children with it, the bar has to
        // hand its buttons back before its group goes.
        ActionBar bar;
        bar.setButtonGroupContent(QList<QWidget*>{next, loose});
        bar.validateNow();
    }
    QVERIFY(next);
    QCOMPARE(next->parentWidget(), &screen);
    QVERIFY(loose);
    QCOMPARE(loose->parentWidget(), nullptr);
    delete loose;
}

void tst_ActionBar::buttonsEndWithTheirOwner() {
    const DeviceLook look(240, QSize(480, 800));
    // On the heap, so that the test can end the owner while the bar lives on.
    auto* screen = new QWidget;
    QPointer<QWidget> previous = new SkinnableButton(QStringLiteral("prevBtn"), screen);
    QPointer<QWidget> next = new SkinnableButton(QStringLiteral("nextBtn"), screen);
    ActionBar bar;
    bar.setButtonGroupContent(QList<QWidget*>{previous, next});
    bar.resize(480, 112);
    bar.validateNow();

    // A button deleted by its owner leaves the bar.
    delete next;
    bar.validateNow();
    // The deleted button is out of the list without a call to the setter, and the one left takes
    // the full 480.
    QCOMPARE(bar.buttonGroupContent(), QList<QWidget*>{previous});
    QCOMPARE(previous->width(), 480);

    // While on the bar, previous is not a child of screen, so Qt alone would not delete it here.
    // The bar has to end it together with its former parent.
    delete screen;
    QVERIFY(!previous);
    QVERIFY(bar.buttonGroupContent().isEmpty());
    // Changing the list after the owner's end must not touch the buttons that went with it.
    bar.setButtonGroupContent(QList<QWidget*>{});
    bar.validateNow();
}

void tst_ActionBar::dialogEndingWithItsBar() {
    const DeviceLook look(240, QSize(480, 800));
    // The dialog owns the bar and is also the former parent of both buttons.
    auto* dialog = new QWidget;
    QPointer<QWidget> cancel = new SkinnableButton(QStringLiteral("actionBtn"), dialog);
    QPointer<QWidget> accept = new SkinnableButton(QStringLiteral("actionBtn"), dialog);
    QPointer<ActionBar> bar = new ActionBar(dialog);
    bar->setButtonGroupContent(QList<QWidget*>{cancel, accept});
    bar->validateNow();

    // The buttons can be reached in two ways, through the bar that holds them and through the
    // dialog they came from, and each must be deleted exactly once.
    delete dialog;
    QVERIFY(!bar);
    QVERIFY(!cancel);
    QVERIFY(!accept);
}

void tst_ActionBar::hiddenButtonsKeepTheirOwnersChoice() {
    const DeviceLook look(240, QSize(480, 800));
    QWidget screen;
    auto* image = new SkinnableButton(QStringLiteral("actionBtn"), &screen);
    auto* comment = new SkinnableButton(QStringLiteral("actionBtn"), &screen);
    // In Qt a child widget that was never shown reads as hidden too. The bar must tell the two
    // apart: comment, never shown, appears on the bar, while image, hidden by a call, does not.
    image->hide();

    ActionBar bar;
    bar.setButtonGroupContent(QList<QWidget*>{image, comment});
    bar.resize(480, 112);
    bar.validateNow();
    QVERIFY(image->isHidden());
    QCOMPARE(comment->width(), 480);

    // Shown by its owner while on the bar: the two share the bar.
    image->show();
    // The owner's show() changes the number of shown buttons, so the layout is done again before
    // measuring: 480 / 2 = 240 each.
    bar.validateNow();
    QCOMPARE(image->width(), 240);
    QCOMPARE(comment->x(), 240);

    // Hidden by its owner, off the bar and on again: still hidden.
    image->hide();
    // Leaving the bar hides both buttons. On return the bar may undo just its own hiding, so
    // comment shows again and image does not.
    bar.setButtonGroupContent(QList<QWidget*>{});
    bar.setButtonGroupContent(QList<QWidget*>{image, comment});
    QVERIFY(image->isHidden());
    QVERIFY(!comment->isHidden());
}

// Widgets need an application object, which this macro creates before the tests run.
QTEST_MAIN(tst_ActionBar)
#include "tst_ActionBar.moc"
