#include "utils/LumethSpecificConstants.h"

#include <QTest>

using lumeth::ISpecificConstants;
using lumeth::LumethSpecificConstants;

class tst_LumethSpecificConstants : public QObject {
    Q_OBJECT

private slots:
    void serviceAddresses_data();
    void serviceAddresses();
    void editionValues();
};

void tst_LumethSpecificConstants::serviceAddresses_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("compiledIn");

    QTest::newRow("compiled-in base") << QStringLiteral(LUMETH_SERVICE_BASE_URL) << true;
    QTest::newRow("given base") << QStringLiteral("http://127.0.0.1:40123") << false;
}

void tst_LumethSpecificConstants::serviceAddresses() {
    QFETCH(QString, base);
    QFETCH(bool, compiledIn);

    const LumethSpecificConstants edition =
        compiledIn ? LumethSpecificConstants() : LumethSpecificConstants(base);
    QCOMPARE(edition.LOGIN_SERVICE_URL(), base + "/campus/Account");
    QCOMPARE(edition.QUESTIONS_SERVICE_URL(), base + "/kovda/DruvelDemo");
    QCOMPARE(edition.QUESTIONS_ALUMNS_SERVICE_URL(), base + "/kovda/DruvelAlumnos");
}

void tst_LumethSpecificConstants::editionValues() {
    const LumethSpecificConstants edition;
    const ISpecificConstants& constants = edition;
    QCOMPARE(constants.NUM_QUESTIONS().items(), (QList<double>{10, 25, 50, 100, 150, 200}));
    QCOMPARE(constants.DEFAULT_NUM_QUESTIONS(), 50.0);
    QVERIFY(constants.NUM_QUESTIONS().indexOf(constants.DEFAULT_NUM_QUESTIONS()) >= 0);
    QCOMPARE(constants.PROPERTIES(), QStringLiteral("kovda"));
    QVERIFY(constants.IS_LOGIN_ENABLED());
    QVERIFY(constants.BANNER_URL().startsWith(QStringLiteral("https://")));
}

QTEST_APPLESS_MAIN(tst_LumethSpecificConstants)
#include "tst_LumethSpecificConstants.moc"
