// The bars and alerts as they look on each device: checks that every text fits its label, every
// image loaded and every dialog stands inside the application, and writes the grabs to
// <build>/screens/<device>/ for a look.
#include "DeviceLook.h"

#include "platform/i18n/ResourceBundle.h"
#include "platform/ui/images/BitmapImage.h"
#include "platform/ui/input/SkinnableButton.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/StyledLabel.h"
#include "utils/LumethSpecificConstants.h"
#include "view/components/ActionBar.h"
#include "view/components/AdvertisingBar.h"
#include "view/components/ErrorAlert.h"
#include "view/components/FinishAlert.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using namespace lumeth;
using lumeth::testing::DeviceLook;
using lumeth::testing::StageRoot;

namespace {

// Looks a text up in the "pravik" bundle, so the alerts are measured with the wording the
// application shows; params fill its placeholders.
QString pravik(const char* key, const QStringList& params = {}) {
    return ResourceBundle::text(QStringLiteral("pravik"), QString::fromLatin1(key), params);
}

// Where a text does not fit its label, and why; empty when it fits.
QString clipped(const QLabel* label) {
    // A label without text, or one hidden inside its window, cannot cut anything off.
    // isVisibleTo() asks about the window's own tree, so the answer does not depend on the window
    // being shown.
    if (label->text().isEmpty() || !label->isVisibleTo(label->window()))
        return {};
    // A wrapping label takes whatever width it is given, so only its height can fail and the
    // needed width is put at 0. For example, a wrapped label of 200x40 whose text takes 48 in
    // height is reported as "needs 0x48 in 200x40".
    const QSize needed =
        label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
    if (needed.width() <= label->width() && needed.height() <= label->height())
        return {};
    return QStringLiteral("\"%1\" needs %2x%3 in %4x%5")
        .arg(label->text())
        .arg(needed.width())
        .arg(needed.height())
        .arg(label->width())
        .arg(label->height());
}

// Collects every problem instead of stopping at the first. Callers compare the result with an
// empty list, so a failing check prints the texts and their sizes.
QStringList clippedTexts(const QWidget* widget) {
    QStringList found;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        if (const QString problem = clipped(label); !problem.isEmpty())
            found.append(problem);
    }
    return found;
}

// The owner deletes the button unless another parent takes it over later.
SkinnableButton* button(const QString& style, const char* text, QWidget* owner) {
    auto* made = new SkinnableButton(style, owner);
    made->setLabel(QString::fromLatin1(text));
    return made;
}

} // namespace

class tst_BarAndAlertLooks : public QObject {
    Q_OBJECT

private slots:
    void looks_data();
    void looks();

private:
    void save(QWidget* widget, const QString& name);

    QString m_folder;
};

// The row's name also names the folder of its grabs, so the two rows of density 160 need different
// names or the second would overwrite the first.
void tst_BarAndAlertLooks::looks_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<QSize>("application");

    QTest::newRow("160") << 160 << QSize(480, 800);
    QTest::newRow("240") << 240 << QSize(480, 800);
    QTest::newRow("320") << 320 << QSize(720, 1280);
    QTest::newRow("480") << 480 << QSize(1080, 1920);
    QTest::newRow("160-old") << 160 << QSize(320, 480);
}

// A failed write names the path and marks the row failed, but the return inside QVERIFY2 leaves
// only this function, and looks() goes on.
void tst_BarAndAlertLooks::save(QWidget* widget, const QString& name) {
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    QVERIFY2(widget->grab().save(path), qPrintable(path));
}

void tst_BarAndAlertLooks::looks() {
    QFETCH(int, density);
    QFETCH(QSize, application);
    // Stands before the first widget is made and lives until the row ends, so everything below is
    // built and measured under this density and size.
    const DeviceLook look(density, application);
    // The macro has to be a string literal, because it is joined with "/" at compile time.
    m_folder = QStringLiteral(LUMETH_SCREENS_DIR "/") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(m_folder));

    // The shell's bottom: the question screen's row above the banner.
    StageRoot app;
    auto* column = new QVBoxLayout(app.root.get());
    // Without margins the bars reach both edges, which the comparison of the banner's width with
    // the application's relies on.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Takes up the free height and so pushes both bars to the bottom.
    column->addStretch(1);
    QWidget screen;
    auto* questionBar = new ActionBar;
    questionBar->setButtonGroupContent(
        QList<QWidget*>{button(QStringLiteral("prevBtn"), "Previous", &screen),
                        button(QStringLiteral("middleEmphasizedBtn"), "Finish", &screen),
                        button(QStringLiteral("nextBtn"), "Next", &screen)});
    column->addWidget(questionBar);
    const LumethSpecificConstants constants;
    auto* banner = new AdvertisingBar;
    banner->setConstants(&constants);
    banner->setBannerSite(constants.BANNER_URL());
    column->addWidget(banner);
    app.root->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.root.get()));
    // Geometry and pixmaps mean something only after both bars have finished their creation; the
    // banner then still has to settle at the height that belongs to the full width.
    QTRY_VERIFY(questionBar->isCreationComplete() && banner->isCreationComplete());
    QTRY_COMPARE(banner->height(), banner->heightForWidth(application.width()));

    QVERIFY(!questionBar->background()->currentPixmap().isNull());
    QVERIFY(!banner->bannerImg()->currentPixmap().isNull());
    QCOMPARE(banner->width(), application.width());
    QVERIFY(banner->rect().contains(banner->bannerImg()->geometry()));
    QCOMPARE(clippedTexts(questionBar), QStringList());
    save(questionBar, QStringLiteral("ActionBar-question"));
    save(banner, QStringLiteral("AdvertisingBar"));

    // The set-up screen's one start button.
    questionBar->setButtonGroupContent(QList<QWidget*>{button(QStringLiteral("nextBtn"), "Start", &screen)});
    // A single button takes the whole row, 480 wide in the row "160". Waiting for that width also
    // ensures the new content is laid out before it is measured and grabbed.
    QTRY_COMPARE(questionBar->buttonGroupContent().first()->width(), application.width());
    QCOMPARE(clippedTexts(questionBar), QStringList());
    save(questionBar, QStringLiteral("ActionBar-setup"));

    struct Shown {
        QString name;
        PopUpContainer* alert;
    };
    // Gets neither severity nor message, so this one shows what the alert has by default.
    auto* generic = new ErrorAlert;
    auto* info = new ErrorAlert;
    info->setSeverity(QStringLiteral("INFO"));
    info->setMessage(pravik("erroralert.login.failure"));
    auto* leave = new FinishAlert;
    leave->setMessage(pravik("finishalert.loseexam"));
    auto* finish = new FinishAlert;
    finish->setMessage(pravik("finishalert.questionsremaining", {QStringLiteral("12")}));
    const QList<Shown> alerts{{QStringLiteral("ErrorAlert-generic"), generic},
                              {QStringLiteral("ErrorAlert-info"), info},
                              {QStringLiteral("FinishAlert-loseexam"), leave},
                              {QStringLiteral("FinishAlert-questionsremaining"), finish}};
    for (const Shown& shown : alerts) {
        // Deletes the alert when its pass ends, also when a check returns early, so no alert lies
        // over the next one's grab.
        const std::unique_ptr<PopUpContainer> owner(shown.alert);
        shown.alert->open(app.root.get(), true);
        PopUpManager::centerPopUp(shown.alert);
        QTRY_VERIFY(shown.alert->isCreationComplete());
        // Lets pending events run once more, so that late layout work is done before the geometry
        // is read.
        QTest::qWait(0);

        QVERIFY2(app.root->rect().contains(shown.alert->geometry()), qPrintable(shown.name));
        QCOMPARE(clippedTexts(shown.alert), QStringList());
        for (const BitmapImage* image : shown.alert->findChildren<BitmapImage*>()) {
            // An image without a source has nothing to load; only those that name one must have a
            // pixmap.
            if (!image->source().isEmpty())
                QVERIFY2(!image->currentPixmap().isNull(), qPrintable(shown.name + image->currentImage()));
        }
        // Two grabs, the alert by itself and the application with the alert over it, so both come
        // before close().
        save(shown.alert, shown.name);
        save(app.root.get(), shown.name + QStringLiteral("-open"));
        shown.alert->close();
    }
}

QTEST_MAIN(tst_BarAndAlertLooks)
#include "tst_BarAndAlertLooks.moc"
