#include "messages/ChangeConfigMessage.h"
#include "messages/ErrorMessage.h"
#include "messages/FinishExamMessage.h"
#include "messages/LoadConfigMessage.h"
#include "messages/LoadImageMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/LoginMessage.h"
#include "messages/LogoutMessage.h"
#include "messages/NavigationMessage.h"
#include "messages/ObtainQuestionMessage.h"
#include "messages/OptionSelectedMessage.h"
#include "messages/RepeatExamMessage.h"
#include "messages/ReviseQuestionMessage.h"
#include "messages/SubjectsLoadedMessage.h"
#include "utils/Constants.h"

#include <QTest>

#include <type_traits>

using namespace lumeth;

// Receivers are chosen by the message's class, so every message must be a Message.
template <typename... Messages> constexpr bool allAreMessages = (std::is_base_of_v<Message, Messages> && ...);
static_assert(allAreMessages<LoadConfigMessage, NavigationMessage, ErrorMessage, LogoutMessage,
                             ObtainQuestionMessage, LoadSubjectsMessage, OptionSelectedMessage,
                             ReviseQuestionMessage, RepeatExamMessage, ChangeConfigMessage, FinishExamMessage,
                             LoadQuestionsMessage, SubjectsLoadedMessage, LoadImageMessage, LoginMessage>);

class tst_Messages : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void reviseQuestionCarriesTheSlotItself();
};

void tst_Messages::defaults() {
    const ErrorMessage generic;
    QVERIFY(generic.severity.isNull());
    QVERIFY(generic.errorMessage.isNull());

    const ErrorMessage info(Constants::ALERT_INFO, QStringLiteral("No questions"));
    QCOMPARE(info.severity, QStringLiteral("INFO"));
    QCOMPARE(info.errorMessage, QStringLiteral("No questions"));

    const LoginMessage login(QStringLiteral("ana"), QStringLiteral(""));
    QCOMPARE(login.user, QStringLiteral("ana"));
    QVERIFY(login.password.isEmpty());
    QVERIFY(!login.persist);
    QVERIFY(LoginMessage(QStringLiteral("ana"), QStringLiteral("pw"), true).persist);

    const OptionSelectedMessage firstAnswer(2, -1);
    QCOMPARE(firstAnswer.newIndex, 2.0);
    QCOMPARE(firstAnswer.oldIndex, -1.0);

    QCOMPARE(ChangeConfigMessage::NUM_QUESTIONS, QStringLiteral("numQuestions"));
    QCOMPARE(ChangeConfigMessage::DIFFICULTY, QStringLiteral("difficulty"));
    QCOMPARE(ChangeConfigMessage::SELECTED_SUBJECTS, QStringLiteral("selectedSubjects"));
}

void tst_Messages::reviseQuestionCarriesTheSlotItself() {
    const auto slot = std::make_shared<QuestionData>(9);
    const ReviseQuestionMessage message(slot);
    QCOMPARE(message.questionData.get(), slot.get());
    const ReviseQuestionMessage copy = message;
    QCOMPARE(copy.questionData.get(), slot.get());
}

QTEST_APPLESS_MAIN(tst_Messages)
#include "tst_Messages.moc"
