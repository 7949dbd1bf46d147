#pragma once

#include "NavigationModelTestAccess.h"
#include "TestScreen.h"

#include "configuration/EditionConfiguration.h"
#include "Lumeth.h"
#include "platform/container/Container.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/ui/popups/PopUpManager.h"
#include "platform/ui/Stage.h"
#include "utils/LumethSpecificConstants.h"
#include "view/ScreenTable.h"
#include "view/ViewManager.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <memory>

namespace lumeth::testing {

using StoredItems = QMap<QString, QByteArray>;

// An edition at a test's own service address, with the sign-in switch the test chooses.
class ShellConstants final : public LumethSpecificConstants {
public:
    ShellConstants(const QString& baseUrl, bool loginEnabled)
        : LumethSpecificConstants(baseUrl)
        , m_loginEnabled(loginEnabled) {}
    [[nodiscard]] bool IS_LOGIN_ENABLED() const override { return m_loginEnabled; }

private:
    bool m_loginEnabled;
};

// An in-memory store that writes down every item it is asked for, and the thread it was asked on.
// A read waits for a release of `held`, when set; with a wait, it answers only after a nested event
// loop of that length, as a keychain that is slow to answer does.
class RecordingStore final : public MemoryLocalStore {
public:
    [[nodiscard]] std::optional<QByteArray> item(const QString& name) override {
        {
            const QMutexLocker lock(&m_mutex);
            m_reads << name;
            m_readOnWindowThread =
                m_readOnWindowThread || QThread::currentThread() == QCoreApplication::instance()->thread();
        }
        if (held)
            held->acquire();
        if (waitMs > 0) {
            QEventLoop loop;
            QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        return MemoryLocalStore::item(name);
    }
    [[nodiscard]] QStringList reads() const {
        const QMutexLocker lock(&m_mutex);
        return m_reads;
    }
    [[nodiscard]] bool readOnWindowThread() const {
        const QMutexLocker lock(&m_mutex);
        return m_readOnWindowThread;
    }
    QSemaphore* held = nullptr;
    int waitMs = 0;

private:
    mutable QMutex m_mutex;
    QStringList m_reads;
    bool m_readOnWindowThread = false;
};

// Where a ShellConfiguration puts its store: straight into the container, where the start reads it at
// once; or through the edition's own arrangement (read ahead on the secret store's thread, the start
// waiting for it), as the app does.
enum class StorePath { Direct, Edition };

// The edition's container with the test's constants and a recording store filled beforehand.
class ShellConfiguration final : public EditionConfiguration {
public:
    ShellConfiguration(const QString& baseUrl, bool loginEnabled = true, StoredItems stored = {},
                       StorePath path = StorePath::Direct)
        : EditionConfiguration(baseUrl.isNull() ? QStringLiteral("http://127.0.0.1:9") : baseUrl)
        , m_loginEnabled(loginEnabled)
        , m_stored(std::move(stored))
        , m_path(path) {}

    // The last store made, and how many were made.
    mutable RecordingStore* store = nullptr;
    mutable int storesMade = 0;
    QSemaphore* storeHeld = nullptr;
    int storeWaitMs = 0;

protected:
    [[nodiscard]] std::unique_ptr<LumethSpecificConstants>
    makeSpecificConstants(const QString& baseUrl) const override {
        return std::make_unique<ShellConstants>(baseUrl, m_loginEnabled);
    }
    void addLocalStore(Container& container) const override {
        if (m_path == StorePath::Edition) {
            EditionConfiguration::addLocalStore(container);
            return;
        }
        container.add<RecordingStore, EncryptedLocalStore>(makeRecordingStore());
    }
    [[nodiscard]] std::unique_ptr<EncryptedLocalStore> makeLocalStore() const override {
        return makeRecordingStore();
    }

private:
    [[nodiscard]] std::unique_ptr<RecordingStore> makeRecordingStore() const {
        auto made = std::make_unique<RecordingStore>();
        made->held = storeHeld;
        made->waitMs = storeWaitMs;
        for (auto it = m_stored.cbegin(); it != m_stored.cend(); ++it)
            made->setItem(it.key(), it.value());
        store = made.get();
        ++storesMade;
        return made;
    }

    bool m_loginEnabled;
    StoredItems m_stored;
    StorePath m_path;
};

enum class Screens { Test, Real };

// The real application object on a stage of its own, its back key's default action recorded
// instead of closing the window, with test screens in its slots (or the app's own). One per test:
// the navigation model is process-wide, and is put back to its start for each.
class ShellFixture {
public:
    explicit ShellFixture(std::unique_ptr<CommonConfiguration> configuration, QSize size = {480, 800},
                          Screens screens = Screens::Test) {
        NavigationModelTestAccess::reset();
        TestScreen::constructed.clear();
        TestScreen::wired.clear();
        app = std::make_unique<Lumeth>(std::move(configuration));
        app->resize(size);
        app->initialize();
        if (screens == Screens::Test) {
            for (const ScreenEntry& entry : screenTable())
                app->vm()->setScreenFactory(entry.name, [name = entry.name] { return new TestScreen(name); });
        }
    }
    ~ShellFixture() {
        app.reset();
        NavigationModelTestAccess::reset();
    }

    // Puts the application on its stage, which starts it.
    Stage* start() {
        stage = new Stage(app.get());
        stage->setBackKeyDefaultAction([this] { ++backDefaults; });
        return stage;
    }

    [[nodiscard]] QString current() const {
        return app->currentView() ? app->currentView()->objectName() : QString();
    }

    template <class T> [[nodiscard]] QList<T*> open() const {
        QList<T*> found;
        for (QWidget* popUp : PopUpManager::popUps(app.get())) {
            if (auto* typed = qobject_cast<T*>(popUp))
                found << typed;
        }
        return found;
    }

    std::unique_ptr<Lumeth> app;
    QPointer<Stage> stage;
    int backDefaults = 0;
};

} // namespace lumeth::testing
