#pragma once

#include "MessageRecorder.h"

#include "dto/PravikConfig.h"
#include "model/PravikModel.h"
#include "platform/container/Container.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UIComponent.h"
#include "utils/LumethSpecificConstants.h"
#include "view/PravikView.h"

#include <QCoreApplication>

#include <memory>

namespace lumeth::testing {

// What the front screens (login, set-up) send.
using FrontScreenMessages = MessageRecorder<LoginMessage, NavigationMessage, LoadQuestionsMessage,
                                            LoadSubjectsMessage, ChangeConfigMessage>;

// A container with the model (settings as at start: 50 questions, medium), the edition's constants,
// an in-memory store and a message recorder, watching an application root of the given size that
// stands on a stage of its own. A screen put into the root with show() is wired there.
class ScreenFixture {
public:
    explicit ScreenFixture(QSize size = {480, 800}) {
        auto* added =
            &container.add<MemoryLocalStore, EncryptedLocalStore>(std::make_unique<MemoryLocalStore>());
        store = added;
        container.add<LumethSpecificConstants, ISpecificConstants>(
            std::make_unique<LumethSpecificConstants>(), QStringLiteral("specificConstants"));
        model = &container.add(std::make_unique<PravikModel>(), QStringLiteral("pravikModel"));
        container.addViewType<PravikView>();
        container.build();
        container.wire(messages);
        auto settings = std::make_shared<PravikConfig>();
        settings->setNumQuestions(50);
        settings->setDifficulty(QStringLiteral("difficultyMedium"));
        model->setPravikConfig(settings);

        root.resize(size);
        root.setObjectName(QStringLiteral("application"));
        stage = new Stage(&root);
        stage->setBackKeyDefaultAction([this] { ++backDefaults; });
        container.watchDisplay(&root);
    }

    // Puts the screen into the application, filling it; it is wired as it arrives.
    template <class T> T* show(T* screen) {
        screen->setParent(&root);
        screen->setGeometry(root.rect());
        screen->show();
        QCoreApplication::processEvents();
        return screen;
    }

    UIComponent root;
    Container container;
    FrontScreenMessages messages;
    MemoryLocalStore* store = nullptr;
    PravikModel* model = nullptr;
    Stage* stage = nullptr;
    int backDefaults = 0;
};

} // namespace lumeth::testing
