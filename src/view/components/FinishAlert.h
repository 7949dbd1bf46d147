#pragma once

#include "view/components/AlertPopUp.h"

#include <QPointer>
#include <QString>

namespace lumeth {

class Event;
class KeyboardEvent;
class SkinnableButton;
class Stage;

// The modal yes/no confirmation: a title, the question (message) and a further line, and the yes
// and no buttons. It closes with commit true and YES or NO; the back key counts as no (and its
// default action is cancelled) from the dialog's arrival on the stage until it closes.
class FinishAlert : public AlertPopUp {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinishAlert)

public:
    static inline const QString YES = QStringLiteral("Yes");
    static inline const QString NO = QStringLiteral("No");

    explicit FinishAlert(QWidget* parent = nullptr);
    ~FinishAlert() override;

    [[nodiscard]] const QString& message() const { return m_message; }
    void setMessage(const QString& message);

    [[nodiscard]] SkinnableButton* yesButton() const { return m_yesButton; }
    [[nodiscard]] SkinnableButton* noButton() const { return m_noButton; }

signals:
    void messageChanged(const QString& message);

protected:
    void createChildren() override;
    void addedToStageHandler(Event& event);
    void onKey(KeyboardEvent& event);
    // Stops listening for keys, then closes with commit true and result.
    void back(const QString& result);

private:
    SkinnableButton* m_yesButton = nullptr;
    SkinnableButton* m_noButton = nullptr;
    QString m_message;
    // The stage whose keys the dialog listens to, while it does.
    QPointer<Stage> m_keyStage;
};

} // namespace lumeth
