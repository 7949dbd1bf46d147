/*
 * Sets up an application root in which a test can place one screen at a time, with the model, the
 * edition's constants and an in-memory store behind it. The container watches the root, so a
 * screen is wired by being put there and not by a separate call. What the screen then sends is
 * written down as short texts by SentMessages, which a test takes and compares. Tests can also
 * read the store, the model and the stage through plain pointers in ScreenFixture.
 */
#pragma once

#include "dto/PravikConfig.h"
#include "dto/Subject.h"
#include "messages/ChangeConfigMessage.h"
#include "messages/LoadQuestionsMessage.h"
#include "messages/LoadSubjectsMessage.h"
#include "messages/LoginMessage.h"
#include "messages/NavigationMessage.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UIComponent.h"
#include "utils/LumethSpecificConstants.h"
#include "view/PravikView.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>
#include <utility>

namespace lumeth::testing {

// Writes down, in order, the messages a screen sends.
class SentMessages {
public:
    void wire(Injector& injector) {
        injector.handle<LoginMessage>([this](const LoginMessage& message) {
            // The three values go in with one arg() call, so a percent sign and digit typed as
            // user or password is not taken for a placeholder. A login to be kept reads "login
            // 'ana' 'x' persist".
            sent << QStringLiteral("login '%1' '%2'%3")
                        .arg(message.user, message.password, message.persist ? QStringLiteral(" persist") : QString());
        });
        injector.handle<NavigationMessage>([this](const NavigationMessage& message) {
            sent << QStringLiteral("navigate ") + message.navigationString.join(QLatin1Char('/'));
        });
        injector.handle<LoadQuestionsMessage>([this](const LoadQuestionsMessage&) { sent << QStringLiteral("start"); });
        injector.handle<LoadSubjectsMessage>([this](const LoadSubjectsMessage&) { sent << QStringLiteral("subjects?"); });
        injector.handle<ChangeConfigMessage>([this](const ChangeConfigMessage& message) {
            // Stays empty for a value that is none of the three types below, so the entry then
            // ends at the equals sign.
            QString value;
            if (const auto* number = std::get_if<double>(&message.value))
                value = QString::number(*number);
            else if (const auto* text = std::get_if<QString>(&message.value))
                value = *text;
            else if (const auto* subjects = std::get_if<QList<SubjectPtr>>(&message.value)) {
                QStringList codes;
                for (const SubjectPtr& subject : *subjects)
                    codes << subject->abreviation();
                // Subjects are written by code, as in [A,B]; an empty selection gives [], which
                // differs from an empty text.
                value = QLatin1Char('[') + codes.join(QLatin1Char(',')) + QLatin1Char(']');
            }
            sent << message.property + QLatin1Char('=') + value;
            // Keeps the value with its type, which the text loses: the number 25 and the text "25"
            // are written alike. take() leaves it in place.
            lastChange = message.value;
        });
    }

    QStringList take() { return std::exchange(sent, {}); }

    QStringList sent;
    ConfigValue lastChange;
};

// A container with the model (settings as at start: 50 questions, medium), the edition's constants,
// an in-memory store and a message recorder, watching an application root of the given size that
// stands on a stage of its own. A screen put into the root with show() is wired there.
class ScreenFixture {
public:
    explicit ScreenFixture(QSize size = {480, 800}) {
        // The container owns the store, the constants and the model; the fixture keeps pointers to
        // the first and last for the tests.
        auto* added = &container.add<MemoryLocalStore, EncryptedLocalStore>(std::make_unique<MemoryLocalStore>());
        store = added;
        container.add<LumethSpecificConstants, ISpecificConstants>(std::make_unique<LumethSpecificConstants>(),
                                                                   QStringLiteral("specificConstants"));
        model = &container.add(std::make_unique<PravikModel>(), QStringLiteral("pravikModel"));
        container.addViewType<PravikView>();
        container.build();
        container.wire(messages);
        // The settings are in the model before a screen can arrive, so a screen under test does
        // not start without them.
        auto settings = std::make_shared<PravikConfig>();
        settings->setNumQuestions(50);
        settings->setDifficulty(QStringLiteral("difficultyMedium"));
        model->setPravikConfig(settings);

        root.resize(size);
        root.setObjectName(QStringLiteral("application"));
        stage = new Stage(&root);
        // Counts how often the back key's default action runs, so a test can tell whether a screen
        // kept the key for itself.
        stage->setBackKeyDefaultAction([this] { ++backDefaults; });
        // Comes last: a screen that is wired on arrival finds the model, its settings and the
        // stage ready.
        container.watchDisplay(&root);
    }

    // Puts the screen into the application, filling it; it is wired as it arrives.
    template <class T> T* show(T* screen) {
        // Reparenting hides a widget in Qt, so show() has to follow it. The root's own visibility
        // is left alone; a test that needs the screen really visible shows the root too.
        screen->setParent(&root);
        screen->setGeometry(root.rect());
        screen->show();
        // Lets posted events run, so that work the screen put off on arrival is done before the
        // test looks at it.
        QCoreApplication::processEvents();
        return screen;
    }

    UIComponent root;
    // Declared after root and therefore destroyed before it, so the root it watches is there for
    // its whole life.
    Container container;
    SentMessages messages;
    MemoryLocalStore* store = nullptr;
    PravikModel* model = nullptr;
    Stage* stage = nullptr;
    int backDefaults = 0;
};

} // namespace lumeth::testing
