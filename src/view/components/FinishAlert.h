#pragma once

#include "platform/ui/PopUpManager.h"

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace lumeth {

class ActionBar;
class AlertLayout;
class BitmapImage;
class CalloutCanvas;
class KeyboardEvent;
class SkinnableButton;
class Stage;
class StyledLabel;

// The modal yes/no confirmation: a title, the question (message) and a further line, and the yes
// and no buttons. It closes with commit true and YES or NO; the back key counts as no (and its
// default action is cancelled) from the dialog's arrival on the stage until it closes.
class FinishAlert : public PopUpContainer {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FinishAlert)

public:
    static inline const QString YES = QStringLiteral("Yes");
    static inline const QString NO = QStringLiteral("No");

    explicit FinishAlert(QWidget* parent = nullptr);
    ~FinishAlert() override;

    [[nodiscard]] const QString& message() const { return m_message; }
    void setMessage(const QString& message);

    [[nodiscard]] CalloutCanvas* headerGroup() const;
    [[nodiscard]] BitmapImage* icon() const;
    [[nodiscard]] StyledLabel* titleLabel() const;
    [[nodiscard]] StyledLabel* messageLabel() const { return m_messageLabel; }
    [[nodiscard]] StyledLabel* message2Label() const { return m_message2Label; }
    [[nodiscard]] ActionBar* actionBar() const;
    [[nodiscard]] SkinnableButton* yesButton() const { return m_yesButton; }
    [[nodiscard]] SkinnableButton* noButton() const { return m_noButton; }
    [[nodiscard]] quint32 headerColor() const { return m_headerColor; }

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void messageChanged(const QString& message);

protected:
    void createChildren() override;
    void addedToStageHandler(Event& event);
    void onKey(KeyboardEvent& event);
    // Stops listening for keys, then closes with commit true and result.
    void back(const QString& result);
    void updateDisplayList(int width, int height) override;
    // Fills the header band.
    void creationCompleteHandler() override;

private:
    void fillHeader();

    std::unique_ptr<AlertLayout> m_layout;
    StyledLabel* m_messageLabel = nullptr;
    StyledLabel* m_message2Label = nullptr;
    SkinnableButton* m_yesButton = nullptr;
    SkinnableButton* m_noButton = nullptr;
    quint32 m_headerColor = 0;
    QString m_message;
    // The stage whose keys the dialog listens to, while it does.
    QPointer<Stage> m_keyStage;
};

} // namespace lumeth
